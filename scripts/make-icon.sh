#!/usr/bin/env bash
# Renders the application icon, SIZE x SIZE pixels, from the first frame of the logo film
# strip (square frames stacked top to bottom), with netpbm. The frame is drawn over black:
# its brightest channel becomes the icon's opacity and the colours are divided by it, so the
# icon keeps its glow and has a transparent background.
#   scripts/make-icon.sh SIZE OUTPUT.png
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 SIZE OUTPUT.png" >&2
    exit 2
fi
logo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/resources/images/logo.png"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The frame's side is the strip's width, bytes 16 to 19 of the PNG header (big-endian).
frame="$(od -An -tu1 -j16 -N4 "$logo" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }')"
pngtopnm "$logo" | pamcut -left 0 -top 0 -width "$frame" -height "$frame" | pamscale -width "$1" -height "$1" > "$work/over-black.pam"
for channel in 0 1 2; do
    pamchannel -infile "$work/over-black.pam" "$channel" > "$work/$channel.pam"
done
pamarith -maximum "$work/0.pam" "$work/1.pam" | pamarith -maximum - "$work/2.pam" > "$work/alpha.pam"
for channel in 0 1 2; do
    pamarith -divide "$work/$channel.pam" "$work/alpha.pam" > "$work/straight-$channel.pam"
done
pamstack -tupletype=RGB_ALPHA "$work/straight-0.pam" "$work/straight-1.pam" "$work/straight-2.pam" "$work/alpha.pam" \
    | pamtopng > "$2"
chmod 644 "$2"
