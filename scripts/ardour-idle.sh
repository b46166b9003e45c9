#!/usr/bin/env bash
# Optional, like scripts/ardour-check.sh: what holding the plug-in costs in Ardour 7 with
# the transport stopped and no window open. For an empty track, the LV2 and the VST3 in
# turn, a new headless session (Lua session tool, "None (Dummy)" audio backend) idles and
# prints the process's CPU time over 10 seconds and its threads' context switches.
# Measures the bundles of this tree's build (built first), or those in the artefacts
# folder given, for example of an older build:
#   scripts/ardour-idle.sh [<build>/plugin/LumikerWhirlane_artefacts/Release]
# Logs are left in out/ardour-idle.
set -euo pipefail
cd "$(dirname "$0")/.."

artefacts=""
if [ $# -gt 0 ]; then
    artefacts="$(cd "$1" && pwd)"
fi
out="$(pwd)/out/ardour-idle"
source scripts/ardour-setup.sh

for format in none LV2 VST3; do
    timeout 120 ardour7-lua scripts/ardour-idle.lua "$format" "$out/session-$format" > "$out/$format.log" 2>&1 || true
    grep "^IDLE" "$out/$format.log" || { echo "ardour-idle: $format failed, see $out/$format.log" >&2; exit 1; }
done
