#!/usr/bin/env bash
# Debian's command-line LV2 tools read and run the built LV2 bundle, found through LV2_PATH:
# lv2_validate (lv2-dev) finds no error in its Turtle files; lv2ls lists it; lv2info describes
# it without a complaint, as a stereo effect with a control port for each parameter and the
# factory presets; lv2apply renders a file through it, to the bit what the render tool renders
# through the VST3 with the same setting; lv2bench times it.
#   tests/host/Lv2ToolsCheck.sh LV2_BUNDLE URI RENDER_TOOL
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 LV2_BUNDLE URI RENDER_TOOL" >&2
    exit 2
fi
bundle="$1"
export LV2_PATH="$(dirname "$bundle")"
uri="$2"
render="$3"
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

# The parameters' ports: the switches toggles, the note value a list of note names.
for symbol in onBypass reverseOn rate rateSync depth distance intensity crossoverShiftOn crossoverFreq mix level width stereoOn syncOn; do
    grep -qx $'\t\tSymbol:      '"$symbol" "$scratch/info" || fail "no control port $symbol"
done
[ "$(grep -c 'lv2core#toggled' "$scratch/info")" -ge 5 ] || fail "fewer than five toggles"
for note in 8/1 1/4D 1/32T; do
    grep -q $'= "'"$note"'"' "$scratch/info" || fail "no scale point $note"
done
for preset in "Black Hole" "Slow Chorale" "Low Drum Growl"; do
    grep -qx $'\t         '"$preset" "$scratch/info" || fail "no preset $preset"
done

validation="$(lv2_validate "$bundle"/*.ttl 2>&1)" || fail "lv2_validate: $(grep -A3 error <<< "$validation")"
grep -q "Found 0 errors" <<< "$validation" || fail "lv2_validate: $(tail -1 <<< "$validation")"

# One frame a run for lv2apply, 512-frame blocks for the render tool: the same bits.
"$render" --signal chord --seconds 1 --format float32 --output "$scratch/in.wav" > /dev/null
lv2apply -i "$scratch/in.wav" -o "$scratch/lv2.wav" -c depth 0.25 -c stereoOn 1 -c rateSync 8 "$uri" 2> "$scratch/apply.err" \
    || fail "lv2apply failed: $(cat "$scratch/apply.err")"
"$render" --input "$scratch/in.wav" --set depth=0.25 --set stereoOn=1 --set rateSync=0.444444448 --format float32 \
    --output "$scratch/vst3.wav" > /dev/null
audio_bytes=$((48000 * 2 * 4))
cmp -s <(tail -c $audio_bytes "$scratch/lv2.wav") <(tail -c $audio_bytes "$scratch/vst3.wav") \
    || fail "lv2apply's render differs from the VST3's"
cmp -s <(tail -c $audio_bytes "$scratch/lv2.wav") <(tail -c $audio_bytes "$scratch/in.wav") && fail "lv2apply passed the input through"

lv2bench "$uri" > "$scratch/bench" 2>&1 || fail "lv2bench failed: $(cat "$scratch/bench")"
grep -q " $uri\$" "$scratch/bench" || fail "lv2bench did not run it: $(cat "$scratch/bench")"
echo "lv2_validate, lv2ls, lv2info, lv2apply and lv2bench ran $uri"
