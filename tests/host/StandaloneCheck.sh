#!/usr/bin/env bash
# The standalone app as a user starts it: without a display it says so in one line and ends
# with status 1, --help and --version answer without one, and with a display its window has
# the class the desktop entry names (StartupWMClass) and an icon, so docks group and show it.
#   tests/host/StandaloneCheck.sh APP DESKTOP_ENTRY
# The window part runs when DISPLAY is set (ctest runs under xvfb-run -a).
set -uo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 APP DESKTOP_ENTRY" >&2
    exit 2
fi
app="$1"
entry="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# A throw-away home: the app's audio settings file goes there.
export HOME="$scratch"

source "$(dirname "${BASH_SOURCE[0]}")/CheckSteps.sh"

no_display() {
    local status
    env -u DISPLAY "$app" > "$scratch/out" 2> "$scratch/err"
    status=$?
    [ "$status" -eq 1 ] || { echo "exit status $status" >&2; return 1; }
    [ ! -s "$scratch/out" ] && [ "$(wc -l < "$scratch/err")" -eq 1 ] &&
        grep -qx "lumiker-whirlane: cannot open the display (DISPLAY is not set)" "$scratch/err" ||
        { cat "$scratch/err" >&2; return 1; }
}
check no_display

help_without_display() {
    env -u DISPLAY "$app" --help > "$scratch/out" 2> "$scratch/err" &&
        head -n 1 "$scratch/out" | grep -q "^usage: lumiker-whirlane" && [ ! -s "$scratch/err" ]
}
check help_without_display

version_without_display() {
    local version
    version="$(env -u DISPLAY "$app" --version)" && [[ "$version" =~ ^Lumiker\ Whirlane\ [0-9]+\.[0-9]+\.[0-9]+$ ]]
}
check version_without_display

unknown_argument() {
    env -u DISPLAY "$app" --colour red > /dev/null 2> "$scratch/err"
    [ $? -eq 2 ] && grep -q "unknown argument" "$scratch/err"
}
check unknown_argument

# The window's class and icon, read from the display as a dock reads them.
window_class_and_icon() {
    local pid window wmClass startupClass
    "$app" > /dev/null 2>&1 &
    pid=$!
    window="$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" 2> /dev/null | head -n 1)"
    wmClass="$(xprop -id "$window" WM_CLASS 2> /dev/null)"
    xprop -id "$window" _NET_WM_ICON 2> /dev/null | head -c 200 > "$scratch/icon"
    kill "$pid" 2> /dev/null
    wait "$pid" 2> /dev/null
    startupClass="$(sed -n 's/^StartupWMClass=//p' "$entry")"
    [ -n "$window" ] || { echo "no window appeared" >&2; return 1; }
    [ -n "$startupClass" ] && [[ "$wmClass" == *"\"$startupClass\"" ]] ||
        { echo "window class $wmClass, desktop entry StartupWMClass=$startupClass" >&2; return 1; }
    grep -q "_NET_WM_ICON(CARDINAL) = " "$scratch/icon" || { echo "no icon: $(cat "$scratch/icon")" >&2; return 1; }
}
if [ -n "${DISPLAY:-}" ]; then
    check window_class_and_icon
fi

summary standalone
