#!/usr/bin/env bash
# Fuzzes every reader of host state, program state, preset files and the settings file
# with libFuzzer and AddressSanitizer for a bounded time, starting from the committed
# corpus. Usage: scripts/fuzz.sh [seconds] [fork]   (default 300 seconds)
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
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWHIRLANE_SANITIZER=fuzzer-no-link,address \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz -j2 --target whirlane_state_fuzzer

# Work on a copy, so the committed corpus only grows by hand.
work=build-fuzz/corpus
artifacts=build-fuzz/artifacts
mkdir -p "$work"
rm -rf "$artifacts"
mkdir -p "$artifacts"
cp tests/fuzz/corpus/* "$work/"

status=0
ASAN_OPTIONS="detect_leaks=0" build-fuzz/tests/whirlane_state_fuzzer "$work" \
    -max_total_time="$seconds" -max_len=262144 -timeout=3 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "${parallel[@]}" || status=$?
echo "Corpus after the run: $(ls "$work" | wc -l) inputs in $work"

if [ -n "$(ls "$artifacts")" ]; then
    echo "Inputs that crashed, hung or ran out of memory, in $artifacts:" >&2
    ls -l "$artifacts" >&2
    exit 1
fi
exit "$status"
