#!/usr/bin/env bash
# Shows the editor on a private virtual display at the "Small" size (scale 0.7071), at base
# size and at 1.5, and grabs the screen: the window, with the settings strip open, with SYNC
# on, with the hamburger menu open, with the preset list open, and the about box. The
# pictures go to resources/screenshots (the README and the manual show them). The preset list
# shows the factory presets of resources/presets.
#   scripts/snapshot.sh            uses build/ (WHIRLANE_SNAPSHOT_BUILD picks another)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${WHIRLANE_SNAPSHOT_BUILD:-$root/build}"

bash "$root/scripts/build-target.sh" "$build" whirlane-snapshot

# Room for the 1.5 window with a menu beside it; -br: a black root where no window is.
xvfb-run -a -s "-screen 0 1600x1400x24 -br" "$build/tools/whirlane-snapshot" --out "$root/resources/screenshots" \
    --scales 0.7071,1.0,1.5 --presets "$root/resources/presets"
