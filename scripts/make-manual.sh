#!/usr/bin/env bash
# Builds the user manual PDF from resources/manual/manual.ms with groff (-ms macros, tbl),
# with pictures of the window cut from the committed screenshots (scripts/snapshot.sh).
#   scripts/make-manual.sh OUTPUT_FOLDER     writes OUTPUT_FOLDER/LumikerWhirlane Manual.pdf
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 OUTPUT_FOLDER" >&2
    exit 2
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$1"
# The version printed in the manual is the project's own.
version="$(bash "$root/scripts/project-version.sh")"

for tool in groff pngtopnm pnmcut img2pdf pdfinfo; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing (run scripts/install-deps.sh)" >&2; exit 1; }
done

mkdir -p "$out"
pdf="$out/LumikerWhirlane Manual.pdf"
# Write beside the target first, so a failed run leaves no half-written manual.
tmp="$(mktemp "$out/.manual.XXXXXX")"
pictures="$(mktemp -d)"
trap 'rm -rf "$tmp" "$pictures"' EXIT

# picture NAME SCREENSHOT [LEFT TOP WIDTH HEIGHT]: a screenshot, or a part of it, as a PDF
# that groff can place.
picture() {
    local name="$1" shot="$root/resources/screenshots/$2"
    shift 2
    [ -f "$shot" ] || { echo "$0: no screenshot $shot (run scripts/snapshot.sh)" >&2; exit 1; }
    if [ $# -eq 4 ]; then
        pngtopnm "$shot" | pnmcut -left "$1" -top "$2" -width "$3" -height "$4" | pnmtopng > "$pictures/$name.png"
    else
        cp "$shot" "$pictures/$name.png"
    fi
    img2pdf --output "$pictures/$name.pdf" "$pictures/$name.png" 2>/dev/null
}
picture window editor-1.0.png
# The bar and the open strip under it, and the fader panel with SYNC on, from the 1.5 grabs.
picture strip sync-1.5.png 0 0 795 92
picture sync sync-1.5.png 100 180 600 380

# -P-pletter would change the paper; A4 is groff's Debian default. -ww: warn about anything odd.
# -U lets the picture macro ask pdfinfo for each picture's size.
groff -ww -U -t -ms -Tpdf -dversion="$version" -dpictures="$pictures" "$root/resources/manual/manual.ms" > "$tmp"
# mktemp makes the file private; the installed manual is for every user of the machine.
chmod 644 "$tmp"
mv "$tmp" "$pdf"
trap - EXIT
echo "$pdf"
