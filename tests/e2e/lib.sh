# Helpers for end-to-end tests of the real program in a real X server (Xvfb).
# Source it; call e2e_start_xvfb first. Everything started is ended on exit.
set -euo pipefail

E2E_PIDS=()
E2E_TMP=$(mktemp -d)
e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT
[ -n "${E2E_KEEP:-}" ] && trap "cp -r \"\$E2E_TMP\" \"$E2E_KEEP\"; e2e_cleanup" EXIT

e2e_fail() { echo "FAIL: $*" >&2; exit 1; }

# A private X server on a free display number, 1280 x 800.
e2e_start_xvfb() {
  exec 7<> "$E2E_TMP/displayfd" || true
  Xvfb -displayfd 8 -screen 0 1280x800x24 -nolisten tcp 8>"$E2E_TMP/display" >/dev/null 2>&1 &
  E2E_PIDS+=($!)
  local i
  for i in $(seq 100); do
    [ -s "$E2E_TMP/display" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -n1 "$E2E_TMP/display")"
  xdpyinfo >/dev/null 2>&1 || e2e_fail "Xvfb did not start"
}

# Starts the program from the runtime folder $1 (its current directory), with
# a private config folder and a sound device that works without hardware.
e2e_start_program() {
  local runtime=$1; shift
  export XDG_CONFIG_HOME="${XDG_CONFIG_HOME:-$E2E_TMP/config}"
  mkdir -p "$XDG_CONFIG_HOME"
  (cd "$runtime" && SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" exec "${@:-./kestrune}") >"$E2E_TMP/program.log" 2>&1 &
  E2E_PIDS+=($!)
  E2E_PROGRAM_PID=$!
}

# Waits until a window whose name matches the regular expression is mapped; prints its id.
e2e_wait_window() {
  local pattern=$1 i id
  for i in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  cat "$E2E_TMP/program.log" >&2 || true
  e2e_fail "no window named /$pattern/"
}

# Window place: prints "x y width height".
e2e_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} END{print x, y, w, h}'
}

e2e_click() { xdotool mousemove "$1" "$2" click "${3:-1}"; sleep 0.3; }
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
