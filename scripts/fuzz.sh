#!/usr/bin/env bash
# Fuzzes every reader of host state, program state, preset files and the settings file
# with libFuzzer and AddressSanitizer for a bounded time, starting from the committed
# corpus; then whole VST3 component states, through the frame reader of the VST3 client.
# Usage: scripts/fuzz.sh [seconds per fuzzer] [fork]   (default 300 seconds)
#
# An input that takes longer than a few seconds counts as a failure, like a crash: a reader
# that hangs freezes the host. Plain runs stop at the first such input. With "fork", two
# worker processes carry on past crashes and slow inputs for the whole time, and the run
# fails at the end if it left any behind. Either way they are kept in build-fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
mode="${2:-}"

case "$mode" in
    "") parallel=() ;;
    fork) parallel=(-fork=2 -ignore_timeouts=1 -ignore_crashes=1) ;;
    *) echo "usage: scripts/fuzz.sh [seconds] [fork]" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh
cmake --preset fuzz
cmake --build --preset fuzz -j2

artifacts=build-fuzz/artifacts
rm -rf "$artifacts"
mkdir -p "$artifacts"
status=0

# Usage: fuzz <fuzzer> <committed corpus> <working corpus>
# Works on a copy, so the committed corpus only grows by hand.
fuzz() {
    local fuzzer="$1" corpus="$2" work="$3"
    mkdir -p "$work"
    cp "$corpus"/* "$work/"
    ASAN_OPTIONS="detect_leaks=0" "build-fuzz/tests/$fuzzer" "$work" \
        -max_total_time="$seconds" -max_len=262144 -timeout=3 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$artifacts/$fuzzer-" "${parallel[@]}" || status=$?
    echo "Corpus after the run: $(ls "$work" | wc -l) inputs in $work"
}

fuzz whirlane_state_fuzzer tests/fuzz/corpus build-fuzz/corpus
fuzz whirlane_vst3_state_fuzzer tests/fuzz/vst3-corpus build-fuzz/vst3-corpus

if [ -n "$(ls "$artifacts")" ]; then
    echo "Inputs that crashed, hung or ran out of memory, in $artifacts:" >&2
    ls -l "$artifacts" >&2
    exit 1
fi
exit "$status"
