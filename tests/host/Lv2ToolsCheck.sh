#!/usr/bin/env bash
# Debian's command-line LV2 tools (lilv-utils) read the built LV2 bundle, found through
# LV2_PATH: lv2ls lists it, lv2info describes it without a complaint, as a stereo effect.
#   tests/host/Lv2ToolsCheck.sh LV2_BUNDLE URI
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 LV2_BUNDLE URI" >&2
    exit 2
fi
export LV2_PATH="$(dirname "$1")"
uri="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

[ "$(lv2ls 2> "$scratch/lv2ls.err")" = "$uri" ] || fail "lv2ls does not list exactly $uri"
[ -s "$scratch/lv2ls.err" ] && fail "lv2ls complained: $(cat "$scratch/lv2ls.err")"

lv2info "$uri" > "$scratch/info" 2> "$scratch/info.err" || fail "lv2info failed: $(cat "$scratch/info.err")"
[ -s "$scratch/info.err" ] && fail "lv2info complained: $(cat "$scratch/info.err")"
grep -qx $'\tName:              Lumiker Whirlane' "$scratch/info" || fail "lv2info shows another name"
grep -qx $'\tAuthor:            Tavori' "$scratch/info" || fail "lv2info shows another author"

# Two audio inputs and two audio outputs, left and right.
for direction in in out; do
    for channel in 1 2; do
        grep -qx $'\t\tSymbol:      audio_'"${direction}_$channel" "$scratch/info" || fail "no port audio_${direction}_$channel"
    done
done
[ "$(grep -c 'lv2core#AudioPort' "$scratch/info")" -eq 4 ] || fail "not four audio ports"
echo "lv2ls and lv2info read $uri"
