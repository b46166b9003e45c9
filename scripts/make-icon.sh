#!/usr/bin/env bash
# Renders the application icon, SIZE x SIZE pixels, from the first frame of the logo film
# strip (square frames stacked top to bottom), with netpbm.
#   scripts/make-icon.sh SIZE OUTPUT.png
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 SIZE OUTPUT.png" >&2
    exit 2
fi
logo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/resources/images/logo.png"
# The frame's side is the strip's width, bytes 16 to 19 of the PNG header (big-endian).
frame="$(od -An -tu1 -j16 -N4 "$logo" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }')"
pngtopnm "$logo" | pamcut -left 0 -top 0 -width "$frame" -height "$frame" \
    | pamscale -width "$1" -height "$1" | pnmtopng -compression 9 > "$2"
chmod 644 "$2"
