// SPDX-License-Identifier: GPL-3.0-or-later
// webart: the browser site's pictures and texts, drawn by the same picture
// set as the desktop's windows, so the page shows the desktop's pixels.
//   webart site <dir>        the site's files (below)
//   webart reference <dir>   the desktop window's pictures the site's tests compare with
//   webart windows <dir>     the Win32 program's pictures, one file each, and
//                            pictures.rc, the resource script that embeds them
// The site's files, under <dir>:
//   pictures/items@<s>x.png, photos@<s>x.jpg, <Name>.jpg
//                             every item's picture at each scale, packed in sheets
//   pictures/items.json       where each item's picture lies
//   pictures/splash@<s>x.*, pictures/author@<s>x.*, pictures/manual-*@<s>x.png
//   icons/icon-<n>.png        the page's and the installed app's icons
//   manual.html               the manual's page, its pictures as files
//   page-texts.txt            NAME=value lines for the page's template
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QKeySequence>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "art/colour_pictures.h"
#include "art/item_pictures.h"
#include "assets/pictures.h"
#include "drivers/key_names.h"
#include "frontend/ini_text.h"
#include "frontend/draw_list.h"
#include "frontend/input_bindings.h"
#include "frontend/picture_scales.h"
#include "frontend/state_marks.h"
#include "frontend/window_texts.h"
#include "lcd/whole_screen.h"
#include "manual/manual_text.h"
#include "manual/manual_window.h"
#include "tools/webart/compact_jpeg.h"
#include "tools/webart/compact_png.h"
#include "tools/webart/icon_file.h"
#include "tools/webart/sheet.h"
#include "view/companion_pictures.h"
#include "view/picture_set.h"
#include "view/screen_painter.h"
#include "view/state_marks.h"
#include "windows/picture_resources.h"

namespace fs = std::filesystem;

namespace {

// The companion pictures are seen small: a screen of ratio 3 is the most they need.
constexpr double kPhotoScales[] = {1.0, 2.0, 3.0};
constexpr int kIconSizes[] = {32, 180, 192, 512};
// The sizes Windows shows a program's icon at, on monitors of every scale.
constexpr int kWindowsIconSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};
constexpr int kJpegQuality = 88;
constexpr int kSmallPixelJpegQuality = 80;

std::string scaleName(double scale) {
    std::string s = std::to_string(scale);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

void save(const QImage& image, const fs::path& path, int quality = -1) {
    fs::create_directories(path.parent_path());
    if (!image.save(QString::fromStdString(path.string()), nullptr, quality))
        throw std::runtime_error("cannot write " + path.string());
}

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

void writeFile(const fs::path& path, const assets::EmbeddedFile& file) {
    fs::create_directories(path.parent_path());
    writeText(path, std::string(reinterpret_cast<const char*>(file.data), file.size));
}

// A state mark as the page draws it: the case, opened or closed, with the
// mark printed as the desktop's window prints it, cut to the mark's place,
// which it covers whole (nothing but the case lies there).
QImage markPicture(const view::PictureSet& pictures, double scale, bool muted, bool closed) {
    QImage device = view::paintDevice(closed ? lcd::Screen() : lcd::openedCase(), pictures, scale);
    const view::ViewGeometry geometry{scale, 1.0, {}};
    frontend::StateMarks marks;
    if (muted) marks.muted = true;
    else marks.paused = frontend::kPausedWords;
    QPainter painter(&device);
    view::paintStateMarks(painter, marks, QRegion(device.rect()), geometry);
    painter.end();
    return device.copy(view::deviceRect(geometry, muted ? frontend::kMutedMark : frontend::kPausedMark));
}

// Every scale's sheets, and one index of them all: for each scale and item,
// then each state mark (frontend::markPicture), [file, left, top, width, height] or null. The photographs go in a JPEG
// sheet, the LCD's ink and screens in a PNG one. At 1x each photograph is
// its embedded file itself, which a browser decodes to the desktop's pixels.
void writeItemSheets(const view::PictureSet& pictures, const fs::path& dir) {
    std::string scales;
    std::string places;
    for (double scale : frontend::kPictureScales) {
        const std::string name = scaleName(scale);
        const std::string inkFile = "items@" + name + "x.png";
        const std::string photoFile = "photos@" + name + "x.jpg";
        webart::Sheet ink, photos;
        std::vector<std::string> where(lcd::kItemCount, "null");
        const view::PictureSet::Drawn drawn = pictures.drawnAt(scale);
        for (std::size_t i = 0; i < lcd::kItemCount; ++i) {
            const auto item = static_cast<lcd::Item>(i);
            const QPixmap* picture = drawn.forItem(item);
            const bool photo = lcd::info(item).art == lcd::Art::Jpeg;
            const bool own = photo && scale == 1.0;
            // Both sheets hold every item, in catalogue order; each draws its own kind.
            const QImage image = picture && !own ? picture->toImage() : QImage();
            photos.add(photo ? image : QImage());
            ink.add(photo ? QImage() : image);
            if (own && picture) {
                const std::string file = std::string(lcd::info(item).name) + ".jpg";
                writeFile(dir / file, *assets::findPicture(lcd::info(item).name));
                where[i] = "[\"" + file + "\",0,0," + std::to_string(picture->width()) + "," +
                           std::to_string(picture->height()) + "]";
            }
        }
        for (int mark = 0; mark < frontend::kMarkPictures; ++mark) {
            ink.add(markPicture(pictures, scale, mark % 2 == 1, mark >= 2));
            photos.add(QImage());
            where.push_back("null");
        }
        static_assert(frontend::markPicture(true, false) == 1 && frontend::markPicture(false, true) == 2);
        const auto inkPlaces = ink.places();
        const auto photoPlaces = photos.places();
        for (std::size_t i = 0; i < where.size(); ++i) {
            const auto& [file, r] = photoPlaces[i].isNull() ? std::pair{inkFile, inkPlaces[i]} : std::pair{photoFile, photoPlaces[i]};
            if (r.isNull()) continue;
            where[i] = "[\"" + file + "\"," + std::to_string(r.x()) + "," + std::to_string(r.y()) + "," +
                       std::to_string(r.width()) + "," + std::to_string(r.height()) + "]";
        }
        save(ink.image(), dir / inkFile);
        if (!photos.empty()) save(photos.image(), dir / photoFile, kJpegQuality);
        if (!scales.empty()) {
            scales += ",";
            places += ",";
        }
        scales += name;
        places += "\"" + name + "\":[";
        for (std::size_t i = 0; i < where.size(); ++i) places += (i ? "," : "") + where[i];
        places += "]";
    }
    writeText(dir / "items.json", "{\"scales\":[" + scales + "],\"places\":{" + places + "}}\n");
}

void writeCompanions(const view::PictureSet& pictures, const fs::path& dir) {
    for (double scale : kPhotoScales) {
        const std::string s = scaleName(scale);
        // At 1x the desktop's own files; larger, drawn anew.
        if (scale == 1.0) {
            writeFile(dir / "splash@1x.jpg", *assets::findPicture("Im_Piccina"));
            writeFile(dir / "author@1x.jpg", *assets::findPicture("Im_Foto"));
        } else {
            save(view::splashPicture(pictures, scale).toImage(), dir / ("splash@" + s + "x.jpg"), kJpegQuality);
            save(view::authorPhoto(pictures, scale, 1.0).toImage(), dir / ("author@" + s + "x.jpg"), kJpegQuality);
        }
    }
}

// The manual's text with each picture a file at 1x and 2x.
void writeManual(const view::PictureSet& pictures, const fs::path& site) {
    QString html = manual::manualHtml(frontend::Shell::Browser);
    for (const QString& name : manual::pictureNames()) {
        const std::string file = "manual-" + QString(name).replace(':', '-').toStdString();
        for (double scale : {1.0, 2.0}) {
            save(manual::manualPicture(name, pictures, scale), site / "pictures" / (file + "@" + scaleName(scale) + "x.png"));
        }
        const QImage shown = manual::manualPicture(name, pictures, 1.0);
        html.replace(QStringLiteral("src=\"%1\"").arg(name),
                     QStringLiteral("src=\"pictures/%1@1x.png\" srcset=\"pictures/%1@2x.png 2x\" width=\"%2\" height=\"%3\" alt=\"\"")
                         .arg(QString::fromStdString(file))
                         .arg(shown.width())
                         .arg(shown.height()));
    }
    const QString page = QStringLiteral(
        "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>%1 - Manual</title>\n<link rel=\"icon\" href=\"icons/icon-32.png\">\n"
        "<style>\nbody { max-width: 812px; margin: 0 auto; padding: 24px; font: 15px/1.45 sans-serif; "
        "background: #fff; }\nimg { max-width: 100%; height: auto; }\ntable { border-collapse: collapse; }\n%2</style>\n"
        "</head>\n<body>\n<main>%3</main>\n</body>\n</html>\n")
                             .arg(QString::fromUtf8(frontend::kSplashTitle), manual::manualStyleSheet(), html);
    writeText(site / "manual.html", page.toStdString());
}

// The page's template takes each text as it stands, one line of plain text
// apiece: a character that HTML or the line format would read otherwise is
// refused rather than escaped.
std::string plain(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());  // the menu's letter mark
    if (text.find_first_of("<>;\n\"") != std::string::npos) throw std::runtime_error("a text the page cannot take: " + text);
    return text;
}

void writeTexts(const fs::path& path) {
    std::string about;
    for (const auto& line : frontend::kAboutLines)
        about += "<dt>" + plain(line.caption) + "</dt><dd>" + plain(line.value) + "</dd>";
    std::string text = "ABOUT_LINES=" + about + "\n";
    for (auto [name, value] : {std::pair{"SPLASH_TITLE", frontend::kSplashTitle},
                               {"VERSION_LINE", frontend::kVersionLine},
                               {"RELEASED_LINE", frontend::kReleasedLine},
                               {"MAIL_LINK", frontend::kMailLink},
                               {"WEB_LINK", frontend::kWebLink},
                               {"SPLASH_CAPTION", frontend::kSplashCaption},
                               {"ABOUT_CAPTION", frontend::kAboutCaption},
                               {"MENU_ABOUT", frontend::kMenuAbout},
                               {"MENU_README", frontend::kMenuReadme},
                               {"MENU_WHATSNEW", frontend::kMenuWhatsnew},
                               {"MENU_MANUAL", frontend::kMenuManual},
                               {"MENU_EXIT", frontend::kMenuExit},
                               {"MENU_FULL_SCREEN", frontend::kMenuFullScreen},
                               {"MENU_PAUSE", frontend::kMenuPause},
                               {"MENU_MUTE", frontend::kMenuMute},
                               {"MENU_RESET_BESTS", frontend::kMenuResetBests},
                               {"RESET_BESTS_QUESTION", frontend::kResetBestsQuestion}})
        text += std::string(name) + "=" + plain(value) + "\n";
    // The menu items' keys by default, shown beside them as the desktop's
    // menu shows them, and by the names the page gives keys, for the page
    // to find the command of one of the menu's own keys.
    const auto shownKeys = [](std::string_view keys) {
        QStringList shown;
        for (const std::string& key : frontend::iniListItems(keys))
            shown << QKeySequence(*drivers::qtKey(key)).toString(QKeySequence::NativeText);
        return shown.join(", ").toStdString();
    };
    for (const char* name : {"About", "Readme", "Whatsnew", "Manual", "Exit", "Pause", "Mute", "Play"}) {
        const std::string_view keys = frontend::actionNamed(name)->keys;
        text += "KEYS_" + std::string(name) + "=" + plain(shownKeys(keys)) + "\n";
        text += "KEYNAMES_" + std::string(name) + "=" + plain(std::string(keys)) + "\n";
    }
    // The keys no one rebinds, for the page's Keys... to list.
    std::string fixed;
    for (const frontend::Action& action : frontend::kActions)
        if (!action.rebindable) fixed += (fixed.empty() ? "" : ", ") + std::string(action.name) + " " + shownKeys(action.keys);
    text += "FIXED_KEYS=" + plain(fixed) + "\n";
    // The window's colour where no device is drawn.
    text += "WINDOW_COLOUR=" + QColor(view::kWindowColour).name().toStdString() + "\n";
    writeText(path, text);
}

// The JPEG quality of the Win32 program's photographs at a scale: where a
// picture's pixel is a third of a logical pixel or less, its faults are too
// small to see, and the program's size is mostly these pictures.
int windowsJpegQuality(double scale) { return scale >= 3.0 ? kSmallPixelJpegQuality : kJpegQuality; }

// The Win32 program's pictures, each a file of its own, numbered as
// windows/picture_resources.h says, and the resource script that embeds
// them. At 1x each is the desktop's pixels exactly, losslessly; larger, the
// photographs are JPEG files.
void writeWindowsPictures(const view::PictureSet& pictures, const fs::path& dir) {
    fs::create_directories(dir);
    std::string script;
    const auto embed = [&](int id, const QImage& image, bool photo, double scale) {
        const bool jpeg = photo && scale != 1.0;
        const fs::path file = fs::absolute(dir / (std::to_string(id) + (jpeg ? ".jpg" : ".png")));
        if (jpeg) webart::saveCompactJpeg(image, file, windowsJpegQuality(scale));
        else webart::saveCompactPng(image, file);
        script += std::to_string(id) + " RCDATA \"" + file.generic_string() + "\"\n";
    };
    for (std::size_t s = 0; s < frontend::kPictureScales.size(); ++s) {
        const double scale = frontend::kPictureScales[s];
        const view::PictureSet::Drawn drawn = pictures.drawnAt(scale);
        for (std::size_t i = 0; i < lcd::kItemCount; ++i) {
            const auto item = static_cast<lcd::Item>(i);
            if (const QPixmap* picture = drawn.forItem(item))
                embed(windows::pictureResource(s, lcd::index(item)), picture->toImage(),
                      lcd::info(item).art == lcd::Art::Jpeg, scale);
        }
        for (int mark = 0; mark < frontend::kMarkPictures; ++mark)
            embed(windows::pictureResource(s, static_cast<int>(lcd::kItemCount) + mark),
                  markPicture(pictures, scale, mark % 2 == 1, mark >= 2), false, scale);
        embed(windows::splashResource(s), view::splashPicture(pictures, scale).toImage(), true, scale);
        embed(windows::aboutResource(s), view::authorPhoto(pictures, scale, scale).toImage(), true, scale);
    }
    // The programs' icon, drawn as the Linux one and embedded by windows/icon.rc.in;
    // the first icon is the one Explorer shows.
    std::vector<QImage> icons;
    for (int size : kWindowsIconSizes) icons.push_back(art::drawIcon(size));
    const fs::path icon = fs::absolute(dir / "kestrune.ico");
    writeText(icon, webart::iconFile(icons).toStdString());
    writeText(dir / "pictures.rc", script);
}

// The desktop's window in the states a page's test compares with: the closed
// case as PLAY shows it, the opened device at 1x and 2x, and paused and muted.
void writeReferences(const view::PictureSet& pictures, const fs::path& dir) {
    const QImage closed = view::paintDevice(lcd::Screen(), pictures, 1.0);
    save(closed.copy(0, 0, lcd::kClosedWidth, lcd::kHeight), dir / "closed@1x.png");
    for (double scale : {1.0, 2.0})
        save(view::paintDevice(lcd::everySegmentLit(), pictures, scale), dir / ("opened@" + scaleName(scale) + "x.png"));
    // The window's colour where no device is drawn (full screen's margins).
    QImage margin(1, 1, QImage::Format_RGB32);
    margin.fill(view::kWindowColour);
    save(margin, dir / "margin.png");
    // The opened device paused and muted: each mark's place, printed as the window prints it.
    QImage marked = view::paintDevice(lcd::everySegmentLit(), pictures, 1.0);
    QPainter painter(&marked);
    view::paintStateMarks(painter, {std::string(frontend::kPausedWords), true}, QRegion(marked.rect()), {1.0, 1.0, {}});
    painter.end();
    save(marked.copy(view::qRect(frontend::kPausedMark)), dir / "paused@1x.png");
    save(marked.copy(view::qRect(frontend::kMutedMark)), dir / "muted@1x.png");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode != "site" && mode != "reference" && mode != "windows") {
        std::fputs("usage: webart site <dir> | reference <dir> | windows <dir>\n", stderr);
        return 2;
    }
    // Text needs fonts, and fonts a GUI application, though no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        const fs::path site = argv[2];
        view::PictureSet pictures;
        pictures.load();
        pictures.setRenderer(art::drawItemPictures);
        if (!pictures.errors().empty()) throw std::runtime_error("pictures not loaded: " + pictures.errors().front());
        if (mode == "reference") {
            writeReferences(pictures, site);
            return 0;
        }
        if (mode == "windows") {
            writeWindowsPictures(pictures, site);
            return 0;
        }
        writeItemSheets(pictures, site / "pictures");
        writeCompanions(pictures, site / "pictures");
        writeManual(pictures, site);
        for (int size : kIconSizes) save(art::drawIcon(size), site / "icons" / ("icon-" + std::to_string(size) + ".png"));
        writeTexts(site / "page-texts.txt");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "webart: %s\n", e.what());
        return 1;
    }
    return 0;
}
