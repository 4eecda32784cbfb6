// SPDX-License-Identifier: GPL-3.0-or-later
#include "manual/manual_text.h"

#include <QRegularExpression>

#include "frontend/key_list.h"
#include "frontend/shell_text.h"

namespace manual {

// Supplies the manual's rich text and its look from constants held in the code. A single HTML text
// serves both shells: bracketed markers enclose the passages that belong to one shell, and
// manualHtml cuts the text to the shell asked for before filling in the key list and the settings
// file's path. The picture names are collected from that same uncut text, so a picture added there
// is listed without a second list to keep. Nothing is cached between calls except the compiled
// search pattern; each call builds its result afresh.
QString manualStyleSheet() {
    // The class selectors lead, picture and caption match class attributes in the HTML below, so
    // renaming one means changing both. Qt's rich text knows only a subset of CSS, and a rule
    // outside it has no effect on the page. A document's default style sheet is applied while its
    // HTML is being read, so it has to be set before setHtml; setting it afterwards leaves the
    // text already loaded as it was.
    return QStringLiteral(R"CSS(
body { color: #1d1b1c; }
h1 { color: #b4531f; font-size: 26px; }
h2 { color: #2a3246; font-size: 20px; margin-top: 18px; }
h3 { color: #2a3246; font-size: 16px; }
p.lead { font-size: 16px; color: #555; }
p.picture { margin-top: 10px; }
p.caption { color: #555; font-style: italic; margin-bottom: 12px; }
th { background-color: #e8e2d6; text-align: left; }
td, th { border: 1px solid #bbb; }
)CSS");
}

namespace {

// Every shell's text, with the parts of each (frontend/shell_text.h).
QString everyShellsHtml() {
    // A part runs from [desktop] or [browser] to the next [end], and parts are not nested. Each
    // holds whole paragraphs, whole table rows or plain sentences, so the HTML stays balanced
    // whichever parts are dropped: in the game pad paragraph the opening and closing p tags stand
    // outside the part. The src names must be keys of the map in manualPicture, which answers an
    // unknown name with a null image. The captions count what manual/scenes.cpp lights, such as
    // four people falling and one miss in Game A, so a changed scene needs its caption changed
    // too.
    return QStringLiteral(R"HTML(
<h1>Kestrune (Vorlanth) Simulator</h1>
<p class="lead">The manual of the two-screen pocket game <b>Kestrune &ndash; Rescue at Sea</b>.</p>

<h2>The story</h2>
<p>A liner is burning at sea. Its passengers jump from the top deck and fall
down four columns towards the water. You steer the rescue boats that catch them
and ferry them to the shores. A shark patrols the water, waiting for anyone who
falls where no boat is ready. When you are not playing, the device is a clock.</p>

<h2>Starting</h2>
[desktop]
<p>The program opens with a small window that shows the device. Press
<b>- PLAY -</b>: the closed device appears in the middle of the screen. Click
the case to open it. Every segment of both screens lights up, as on the real
device after a reset, and the clock reads 12:00.</p>
[end]
[browser]
<p>The page opens with a small window that shows the device. Press
<b>- PLAY -</b>: the closed device fills the page. Click or tap the case to
open it. Every segment of both screens lights up, as on the real device after
a reset, and the clock reads 12:00.</p>
[end]
<p class="picture"><img src="scene:every"></p>
<p class="caption">The opened device with every segment lit.</p>
[desktop]
<p>Drag the device by its case or by its screens to move it around the desktop. Drag its
right or bottom edge, or its bottom-right corner, to make it larger or smaller: the device
keeps its shape, at any size from 100 % to what fits between its top-left corner and the
screen's edges, and the size is remembered as the zoom is.</p>
[end]
[browser]
<p>The device is as large as the page lets it be: make the browser's window larger, or
choose <b>Full screen</b> in the menu; a phone then shows the device on its side, its
buttons large enough for a finger.</p>
[end]

<h2>The controls</h2>
<table class="keys" cellspacing="0" cellpadding="4">
<tr><th>Control</th><th>What it does</th></tr>
<tr><td><b>GAME A</b></td><td>Hold it to see the best Game A score; release it to start
Game A, with two boats that always move together, three places apart.</td></tr>
<tr><td><b>GAME B</b></td><td>Hold it to see the best Game B score; release it to start
Game B, with a single boat that has to cover all four columns.</td></tr>
<tr><td><b>TIME</b></td><td>Release it to show the time of day. Hold it to see the alarm
time, 12:00 PM, with the bell.</td></tr>
<tr><td><b>ACL</b></td><td>The reset hole: stops everything and lights every segment again.
A game in progress is abandoned.</td></tr>
<tr><td><b>ALARM</b></td><td>The alarm hole has no function.</td></tr>
<tr><td><b>Left arrow</b> key</td><td>Moves the boat (both boats in Game A) one place to the left.</td></tr>
<tr><td><b>Right arrow</b> key</td><td>Moves the boat (both boats in Game A) one place to the right.</td></tr>
</table>
[desktop]
<p>The drawn buttons are worked with the mouse, and each has its key too: holding the
key holds the button. The round buttons on the case move as the arrow keys are
pressed, and a click on them moves the boats as well.</p>
[end]
[browser]
<p>The drawn buttons are worked with the mouse or a finger, several fingers at once on a
touch screen, and each has its key too: holding the key holds the button. The round buttons
on the case move as the arrow keys are pressed, and a press on them moves the boats as well.</p>
[end]
<table class="keys" cellspacing="0" cellpadding="4">
<tr><th>Key</th><th>What it does</th></tr>
[keys]
</table>
<p>These are the keys at first: Keys... in the menu changes them. A pause never stops the
clock.</p>
[desktop]
<p>While a game is paused, PAUSED is printed on the case under the left screen, and while the
sound is off, MUTED under the speaker. A game paused because you went to another window goes
on at P or at a click on the device. Right-click the device for its menu; under Options you
find the zoom, full screen, pause, mute, the volume, pause when another window is active,
always on top, Keys..., which lists the keys and changes them (choose one, press its new key or
pad button, Keep), and Reset the high scores..., which asks first,
then sets both best scores to 0.</p>
[end]
[browser]
<p>A game waits while the page is hidden, its menu is open or a file is being chosen, and
goes on when you are back; a game you paused waits for you. Notes at the foot of the page
(at its top on a phone on its side) tell you of what failed; they go by themselves and never
take a press meant for the device.</p>
[end]
<p>A game pad works too, plugged in at any time: the d-pad or the left stick left and
right move the boats, the south button (A) is GAME A, the east button (B) GAME B, the
west button (X) TIME, and Start pauses.
[desktop]
The keys, the pad's buttons, the volume and
whether a game pauses when another window is chosen are settings, kept in
<code>[settings file]</code>.
[end]
</p>

<h2>How to play</h2>
<p>People leap from the ship one after another and fall down the four columns
above boat places 2 to 5. Each beat of the game moves one column down by one row,
the columns taking turns. Put a boat with a free seat under a column before its
lowest person drops, and the person lands in the boat. A boat holds four
passengers.</p>
<p class="picture"><img src="scene:gameA"></p>
<p class="caption">Game A under way: the boats at places 2 and 5 carry three
passengers, four people are falling, the shark waits below the third column, and
one miss is marked at the top right.</p>

<h3>Landing the passengers</h3>
<p>Steer a boat to the left shore (place 1) or the right shore (place 6). Its
passengers move up to the seat next to the shore and step off one at a time,
each walking up the shore path before the next one follows. The shore hands
haul the boat in with their ropes.</p>
<p class="picture"><img src="detail:unloading"></p>
<p class="caption">Game B: the boat at the right shore; one passenger is on the shore
path, two more wait in the boat.</p>
<p>In Game A the two boats move together, so when one of them is at a shore the
other is three places away: keep an eye on both. In Game B one boat has to
reach every column in time.</p>

<h2>Scoring</h2>
<ul>
<li>One point for every person caught in a boat.</li>
<li>One point for every person landed ashore.</li>
<li>Every ten points the play gets faster, through ten speed levels; at each
hundred it starts again from a gentler pace.</li>
<li>At 300 points play pauses for a bonus tune and your chances are restored:
the miss marks go out. If you had no miss at all so far, every point counts double
from then on, and the score blinks to show it.</li>
<li>The score goes up to 999.</li>
</ul>

<h2>Misses and game over</h2>
<p>A person who falls where no boat with a free seat waits is lost: play stops,
and the shark chases the person in the water to the right shore. Each miss lights
a miss mark at the top right of the right screen. Play restarts by itself after
the first and second miss; after the third the game is over, and the last scene
stays on the screen until you press a button.</p>

<h2>The clock</h2>
<p>Outside a game the device is a clock. Release <b>TIME</b> and the left screen shows
the time of day in 12-hour form, with AM or PM, renewed every second.</p>
<p class="picture"><img src="detail:clock"></p>
<p class="caption">The clock at 10:25 in the morning.</p>

<h2>The menu</h2>
[desktop]
<p>Right-click the device for its menu. Its keys also work whenever the device
window has the keyboard focus.</p>
[end]
[browser]
<p>Right-click the device, hold a finger on it where no button is, or press Shift+F10 or
the keyboard's menu key for its menu. Its keys also work while the device is shown.</p>
[end]
<table class="keys" cellspacing="0" cellpadding="4">
<tr><th>Key</th><th>Item</th><th>What it does</th></tr>
<tr><td>F1</td><td>About...</td><td>Shows who made the program.</td></tr>
<tr><td>F2</td><td>View 'Readme.txt'</td><td>Opens the read-me file.</td></tr>
<tr><td>F3</td><td>View 'Whatsnew.txt'</td><td>Opens the version history.</td></tr>
<tr><td>F4</td><td>Open 'Manual.exe'</td><td>Opens this manual.</td></tr>
[desktop]
<tr><td>Esc</td><td>Exit</td><td>Ends the program at once. A game in progress is not scored.</td></tr>
[end]
[browser]
<tr><td>Esc</td><td>Exit</td><td>Ends the device at once and brings the first window back.
A game in progress is not scored.</td></tr>
<tr><td></td><td>Full screen</td><td>The device as large as the screen.</td></tr>
<tr><td>P</td><td>Pause</td><td>Pauses a running game, or lets it go on.</td></tr>
<tr><td>M</td><td>Mute</td><td>Turns the sound off and on again.</td></tr>
<tr><td></td><td>Volume</td><td>How loud, 0 to 100. The volume and the mute are kept by the
browser for this site.</td></tr>
<tr><td></td><td>Keys...</td><td>Lists the keys and changes them: choose one, press its new key
or pad button, Keep. Kept by the browser for this site.</td></tr>
<tr><td></td><td>Export high scores...</td><td>Saves your bests as <code>Kestrune.reg</code>, the
desktop program's own file.</td></tr>
<tr><td></td><td>Import high scores...</td><td>Reads such a file: its bests raise yours, and a
game in progress goes on.</td></tr>
<tr><td></td><td>Reset the high scores...</td><td>Asks first, then sets both best scores to 0.</td></tr>
[end]
</table>

<h2>High scores</h2>
<p>The best score of each game is kept for you and shown while you hold
<b>GAME A</b> or <b>GAME B</b>. A score is kept when a game ends with three misses
and beats the best of its game; a game ended with Esc or the reset hole is not
kept.</p>
)HTML");
}

}  // namespace

// The default arguments in the header give the Linux desktop text, which is what ManualWindow
// shows; draw_pages passes its own settings file for the Windows pages. The path is a plain
// string, not HTML: escaping is done here, so a caller that escaped it first would have its
// entities shown literally.
QString manualHtml(frontend::Shell shell, const QString& settingsFile) {
    // The steps run from the inside out: the shell's parts are chosen first, then the key list is
    // put in for that same shell, in its HTML form so that it fits between the table's tags. The
    // path goes in last, so brackets within a path are never read as markers. Escaping keeps it
    // from being read as markup: R&D/game.conf is inserted as R&amp;D/game.conf, which the page
    // shows as R&D/game.conf. The frontend functions work on std::string, hence the conversion to
    // UTF-8 and back.
    return QString::fromStdString(
               frontend::withKeyList(frontend::forShell(everyShellsHtml().toStdString(), shell), shell, frontend::ListForm::Html))
        .replace(QStringLiteral("[settings file]"), settingsFile.toHtmlEscaped());
}

// Names come in the order of the text, at present scene:every, scene:gameA, detail:unloading and
// detail:clock. A picture used twice would be listed twice, as no duplicates are removed.
QStringList pictureNames() {
    // Being static, the pattern is compiled once, at the first call. It finds only images written
    // exactly as img, one space, then src in double quotes; another attribute before src would
    // hide the picture from this list. The raw string needs its own delimiter because the pattern
    // itself contains a closing parenthesis followed by a quote, which would end a plain raw
    // string early.
    static const QRegularExpression source(QStringLiteral(R"re(<img src="([^"]+)")re"));
    QStringList names;
    // The uncut text is searched, so a picture standing in only one shell's part would be found as
    // well. Capture 1 is the name without its quotes. The match iterator keeps its own share of
    // the string, so the temporary text may go before the loop ends.
    for (const auto& match : source.globalMatch(everyShellsHtml())) names << match.captured(1);
    return names;
}

}  // namespace manual
