# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for end-to-end tests of the real program in a real X server (Xvfb).
# Source it; call e2e_start_xvfb first. Everything started is ended on exit.
set -euo pipefail
# A failure inside $(...) ends the test too, not only the substitution: a
# helper whose window never came must not hand an empty id on.
shopt -s inherit_errexit

E2E_TMP=$(mktemp -d)
# Started processes are listed in a file: some are started from subshells.
e2e_started() { echo "$1" >>"$E2E_TMP/pids"; }
e2e_cleanup() {
  local pid
  # The programs first, then the X server they use.
  for pid in $(tac "$E2E_TMP/pids" 2>/dev/null); do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT
[ -n "${E2E_KEEP:-}" ] && trap "cp -r \"\$E2E_TMP\" \"$E2E_KEEP\"; e2e_cleanup" EXIT

# A private config folder: tests never touch the user's high scores.
export XDG_CONFIG_HOME="$E2E_TMP/config"
mkdir -p "$XDG_CONFIG_HOME"

e2e_fail() { echo "FAIL: $*" >&2; exit 1; }

# A private X server on a free display number, 1280 x 800 unless
# E2E_SCREEN names another size. It never resets
# (by default it does whenever its last client leaves), so a client that
# connects while a probe such as xdpyinfo disconnects finds it serving.
e2e_start_xvfb() {
  Xvfb -displayfd 8 -screen 0 "${E2E_SCREEN:-1280x800}x24" -nolisten tcp -noreset 8>"$E2E_TMP/display" >/dev/null 2>&1 &
  e2e_started $!
  local i
  for i in $(seq 100); do
    [ -s "$E2E_TMP/display" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -n1 "$E2E_TMP/display")"
  xdpyinfo >/dev/null 2>&1 || e2e_fail "Xvfb did not start"
}

# The sanitized build's leak suppressions, ignored by the normal build.
E2E_LSAN_SUPPRESSIONS="$(cd "$(dirname "${BASH_SOURCE[0]}")/../sanitizer" && pwd)/lsan.supp"

# Starts the program from the runtime folder $1 (its current directory), with
# a private config folder, a sound device that works without hardware and,
# when sanitized, the project's leak suppressions.
e2e_start_program() {
  local runtime=$1; shift
  (cd "$runtime" && LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$E2E_LSAN_SUPPRESSIONS" \
    SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" exec "${@:-./kestrune}") >"$E2E_TMP/program.log" 2>&1 &
  e2e_started $!
  E2E_PROGRAM_PID=$!
}

# Waits up to $1 seconds for the program to end by itself and sets
# E2E_EXIT_STATUS to its exit status; false while it still runs. The program
# must have been started from this shell, not from a $(...) or <(...).
e2e_wait_exit() {
  local i stat
  for i in $(seq $(($1 * 20))); do
    stat=$(cat "/proc/$E2E_PROGRAM_PID/stat" 2>/dev/null) || stat=""
    # Ended: a zombie (state Z, after the command's name) until reaped, or
    # already reaped by the shell.
    stat=${stat##*) }
    case ${stat:0:1} in
      Z | "") wait "$E2E_PROGRAM_PID" && E2E_EXIT_STATUS=0 || E2E_EXIT_STATUS=$?; return 0 ;;
    esac
    sleep 0.05
  done
  return 1
}

# Waits until a window whose name matches the regular expression is mapped; prints its id.
e2e_wait_window() {
  local pattern=$1 i id
  # 30 s: a loaded machine (a CI run, two tests at once) can take seconds.
  for i in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  cat "$E2E_TMP/program.log" >&2 || true
  e2e_fail "no window named /$pattern/"
}

# Window place: prints "x y width height".
e2e_geometry() {
  # Without an id, xwininfo would wait for a click on a window.
  [ -n "$1" ] || e2e_fail "no window to measure"
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} END{print x, y, w, h}'
}

# Waits up to 5 s for every visible window titled like the pattern $1 to go;
# false while one is still shown.
e2e_wait_gone() {
  local i
  for i in $(seq 50); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
# The size of window $1, "WxH".
e2e_window_size() { e2e_geometry "$1" | awk '{print $3 "x" $4}'; }
# Waits up to 10 s for command $2... to print $1.
e2e_wait_output() {
  local want=$1 i
  shift
  for i in $(seq 100); do
    [ "$("$@")" = "$want" ] && return 0
    sleep 0.1
  done
  return 1
}
# Waits for window $1 to take size $2 ("WxH") or to lie at $2 ("x y width
# height"): a sanitized build draws a new scale slowly, and a key pressed
# meanwhile would count as held.
e2e_wait_size() { e2e_wait_output "$2" e2e_window_size "$1"; }
e2e_wait_geometry() { e2e_wait_output "$2" e2e_geometry "$1"; }
e2e_click() { xdotool mousemove "$1" "$2" click "${3:-1}"; sleep 0.3; }
# A drag with the left button from $1,$2 to $3,$4 in five moves, as a hand makes it.
e2e_drag() {
  local i
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.2
  for i in 1 2 3 4 5; do
    xdotool mousemove $(($1 + ($3 - $1) * i / 5)) $(($2 + ($4 - $2) * i / 5))
    sleep 0.1
  done
  xdotool mouseup 1
}
e2e_key() { xdotool key "$@"; sleep 0.2; }
e2e_screenshot() { import -window root "$1"; }

# "#RRGGBB" of one pixel of a picture file.
e2e_pixel() {
  convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6 | sed 's/^/#/'
}

# A pixel is "dark" (LCD ink) when each channel is below 0x40.
e2e_is_dark() {
  local hex=${1#\#}
  (( 16#${hex:0:2} < 64 && 16#${hex:2:2} < 64 && 16#${hex:4:2} < 64 ))
}

# The first ink pixel (black) of a two-colour bitmap: prints "x y".
e2e_first_ink() {
  convert "$1" txt:- | awk -F'[,:]' '/#000000/{print $1, $2; exit}'
}

# True when no error box is on screen.
e2e_no_error_box() {
  ! xdotool search --onlyvisible --name '^Kestrune \(Vorlanth\) Simulator$' >/dev/null 2>&1
}

# Dark/light mask of a w x h area of a picture, one character per pixel ("#" dark).
e2e_mask() {  # file x y w h
  convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace gray -threshold 25% -negate txt:- |
    awk -F'[,:]' 'NR>1 {m[$2*1000+$1] = ($0 ~ /#FFFFFF|white/) ? "#" : "."} END {for (y=0;y<'"$5"';y++){s="";for(x=0;x<'"$4"';x++)s=s m[y*1000+x];print s}}'
}

# The digit a slot of the device window shows in a screenshot, or "_" for a blank slot.
# Arguments: screenshot, pictures folder, the slot's left and top on the screen.
# The slot's first column is left out: the AM and PM marks overlap it.
e2e_read_digit() {
  local shot=$1 pictures=$2 x=$3 y=$4 d seen
  seen=$(e2e_mask "$shot" $((x + 1)) "$y" 9 18)
  for d in 0 1 2 3 4 5 6 7 8 9; do
    [ "$seen" = "$(e2e_mask "$pictures/Im_Num$d.bmp" 1 0 9 18)" ] && { echo "$d"; return; }
  done
  if ! grep -q '#' <<<"$seen"; then echo "_"; else echo "?"; fi
}

# Whether a segment is lit in a screenshot of the device window at fx, fy:
# its first ink pixel is dark there.
e2e_lit() {  # screenshot pictures-dir fx fy component left top
  local ix iy
  read -r ix iy < <(e2e_first_ink "$2/$5.bmp")
  e2e_is_dark "$(e2e_pixel "$1" $(($3 + $6 + ix)) $(($4 + $7 + iy)))"
}

# The digits the device window at fx, fy shows in the slots starting at the
# given lefts (the four are 99 113 133 147), "_" for a blank slot.
e2e_digits() {  # screenshot pictures-dir fx fy slot-left...
  local shot=$1 pictures=$2 fx=$3 fy=$4 s="" slot
  shift 4
  for slot in "$@"; do s+=$(e2e_read_digit "$shot" "$pictures" $((fx + slot)) $((fy + 83))); done
  echo "$s"
}

# The CPU time of process $1 in ms: its own figure (user and system, in
# clock ticks), which keeps the time of its threads that have ended.
e2e_cpu_ms() {
  # Past the command's name, which may hold spaces: fields 14 and 15 are the 12th and 13th.
  sed 's/^.*) //' /proc/"$1"/stat | awk -v hz="$(getconf CLK_TCK)" '{print ($12 + $13) * 1000 / hz}'
}

# Waits until process $1 has settled (the pictures it draws ahead drawn, its
# first paints done): no clock tick of CPU over two seconds in a row, at
# most $2 seconds (default 60). Prints how long it took.
e2e_wait_settled() {
  local pid=$1 limit=${2:-60} waited=0 last now quiet=0
  last=$(e2e_cpu_ms "$pid")
  while ((quiet < 2 && waited < limit)); do
    sleep 1
    waited=$((waited + 1))
    now=$(e2e_cpu_ms "$pid")
    if [ "$now" = "$last" ]; then quiet=$((quiet + 1)); else quiet=0; fi
    last=$now
  done
  echo "settled_after_s=$waited"
}

# Presses PLAY on the splash window of the program just started and waits
# for the device window: prints its id.
e2e_play() {
  local splash sx sy
  splash=$(e2e_wait_window '^About Kestrune\.\.\.$')
  read -r sx sy _ _ < <(e2e_geometry "$splash")
  e2e_click $((sx + 122)) $((sy + 308)) >/dev/null
  e2e_wait_window '^Kestrune \(Vorlanth\) Simulator 1\.00'
}

# Starts the program as e2e_start_program does and opens the device: prints
# the device window's "id x y".
e2e_open_device() {
  local runtime=$1 form fx fy
  shift
  e2e_start_program "$runtime" "$@"
  form=$(e2e_play)
  read -r fx fy _ _ < <(e2e_geometry "$form")
  e2e_click $((fx + 200)) $((fy + 200)) >/dev/null
  echo "$form $fx $fy"
}

# A window manager (openbox) on the X server: the compositor's interactive
# move, placement rules and close buttons, as on most X11 desktops.
e2e_start_openbox() {
  openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
  e2e_started $!
  local i probe seen
  for i in $(seq 400); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" || { cat "$E2E_TMP/openbox.log" >&2; e2e_fail "openbox did not start"; }
  # It names itself before it is done starting, and a window mapped in that
  # moment can stay unmapped for good: the test's own windows come once a
  # probe window of ours has been mapped, a new probe each few seconds.
  for i in $(seq 6); do
    xmessage -name e2e-wm-probe -title e2e-wm-probe ready >/dev/null 2>&1 &
    probe=$!
    e2e_started $probe
    seen=false
    for _ in $(seq 50); do
      if xdotool search --onlyvisible --name '^e2e-wm-probe$' >/dev/null 2>&1; then
        seen=true
        break
      fi
      sleep 0.1
    done
    kill $probe 2>/dev/null || true
    e2e_wait_gone '^e2e-wm-probe$' || true
    $seen && return 0
  done
  e2e_fail "openbox maps no window"
}

# A Wayland compositor (weston) in a window of the X server, 1280 x 800 at
# 0, 0, so the X server's pointer drives it and its screenshots show it. Its
# desktop is one flat colour, E2E_WESTON_BACKGROUND, with no panel, so the
# windows on it can be found by their colour (e2e_weston_windows).
E2E_WESTON_BACKGROUND="rgb(32,128,32)"
e2e_start_weston() {
  export XDG_RUNTIME_DIR="$E2E_TMP/run"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xff208020\npanel-position=none\nanimation=none\nstartup-animation=none\n' \
    >"$E2E_TMP/weston.ini"
  weston --backend=x11-backend.so --socket=wayland-e2e --width=1280 --height=800 --config="$E2E_TMP/weston.ini" \
    >"$E2E_TMP/weston.log" 2>&1 &
  e2e_started $!
  local i
  for i in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/wayland-e2e" ] && break
    sleep 0.05
  done
  [ -S "$XDG_RUNTIME_DIR/wayland-e2e" ] || { cat "$E2E_TMP/weston.log" >&2; e2e_fail "weston did not start"; }
  export WAYLAND_DISPLAY=wayland-e2e
  sleep 1  # its desktop drawn
}

# The box around everything on weston's desktop, "width height x y" (the
# pointer parked in a corner that is left out): the one window shown.
e2e_weston_windows() {
  xdotool mousemove 1279 799
  sleep 0.3
  import -window root "$E2E_TMP/weston.png"
  convert "$E2E_TMP/weston.png" -crop 1270x790+0+0 +repage -fuzz 3% -fill black -opaque "$E2E_WESTON_BACKGROUND" \
    -trim -format "%w %h %X %Y\n" info: 2>/dev/null | tr -d "+"
}

# How dark an area of the last weston screenshot is, 0 (white) to 100 (black).
e2e_weston_darkness() {  # x y w h
  convert "$E2E_TMP/weston.png" -crop "$3x$4+$1+$2" +repage -colorspace gray -format "%[fx:int(100-100*mean)]\n" info:
}
