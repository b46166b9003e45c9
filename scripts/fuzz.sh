#!/usr/bin/env bash
# Fuzzes every reader of host state, program state, preset files and the settings file
# with libFuzzer and AddressSanitizer for a bounded time, starting from the committed
# corpus; then whole VST3 component states, through the frame reader of the VST3 client.
# Usage: scripts/fuzz.sh [seconds per fuzzer]   (default 300)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"

bash scripts/install-deps.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWHIRLANE_SANITIZER=fuzzer-no-link,address \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz -j2 --target whirlane_state_fuzzer whirlane_vst3_state_fuzzer

# Usage: fuzz <fuzzer> <committed corpus> <working corpus>
# Works on a copy, so the committed corpus only grows by hand.
fuzz() {
    local fuzzer="$1" corpus="$2" work="$3"
    mkdir -p "$work"
    cp "$corpus"/* "$work/"
    ASAN_OPTIONS="detect_leaks=0" "build-fuzz/tests/$fuzzer" "$work" \
        -max_total_time="$seconds" -max_len=262144 -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/$fuzzer-"
    echo "Corpus after the run: $(ls "$work" | wc -l) inputs in $work"
}

fuzz whirlane_state_fuzzer tests/fuzz/corpus build-fuzz/corpus
fuzz whirlane_vst3_state_fuzzer tests/fuzz/vst3-corpus build-fuzz/vst3-corpus
