#!/usr/bin/env bash
# Builds the benchmarks in Release and runs each on one core, then prints the table
# docs/benchmarks.md shows: per case the median of the repetitions, in ns per frame where the case
# counts frames, otherwise its counters or its time. The repetitions of all cases of a
# program are interleaved in random order, so a drift in the machine's speed spreads over
# every case instead of favouring one. The instance benchmark opens windows, so it runs on
# a virtual display. Extra arguments go to every benchmark program, for example
#   scripts/bench.sh --benchmark_filter='Stereo/rate:48000/block:512'
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${WHIRLANE_BENCH_BUILD:-$root/build-bench}"

if [ ! -f "$build/build.ninja" ]; then
    (cd "$root" && cmake --preset bench -B "$build" >/dev/null)
fi
cmake --build "$build" --target whirlane_bench whirlane_instance_bench

pin=()
if command -v taskset >/dev/null 2>&1 && taskset -c 1 true 2>/dev/null; then
    pin=(taskset -c 1)
fi

results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT

run() {
    local name="$1"
    shift
    "$@" "${pin[@]}" "$build/benchmarks/$name" \
        --benchmark_repetitions=5 \
        --benchmark_enable_random_interleaving=true \
        --benchmark_report_aggregates_only=true \
        --benchmark_min_time=0.3 \
        --benchmark_out="$results/$name.json" \
        --benchmark_out_format=json \
        "${extra[@]}"
}

extra=("$@")
run whirlane_bench
run whirlane_instance_bench xvfb-run -a

python3 - "$results/whirlane_bench.json" "$results/whirlane_instance_bench.json" << 'EOF'
import json, sys

# Everything Google Benchmark writes for a run that is not one of the case's own counters.
standard = {
    "name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
    "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "label",
    "aggregate_name", "aggregate_unit", "error_occurred", "error_message", "items_per_second",
    "bytes_per_second",
}

def amount(value):
    for unit, size in (("G", 1e9), ("M", 1e6), ("k", 1e3), ("", 1), ("m", 1e-3), ("u", 1e-6), ("n", 1e-9)):
        if abs(value) >= size:
            return f"{value / size:.3g} {unit}".rstrip()
    return f"{value:.3g}"

def median(run):
    if "items_per_second" in run:
        return f"{1e9 / run['items_per_second']:.2f} ns/frame"
    counters = [f"{key} {amount(value)}" for key, value in run.items() if key not in standard]
    return ", ".join(counters) or f"{run['real_time']:.3g} {run['time_unit']}"

print("| Case | Path | Median |")
print("|---|---|---|")
for path in sys.argv[1:]:
    # A program whose cases the filter left out all writes no results.
    with open(path) as file:
        text = file.read()
    if not text.strip():
        continue
    runs = json.loads(text)["benchmarks"]
    # In the order the program declares its cases, not the order the interleaving ran them.
    runs.sort(key=lambda run: (run["family_index"], run["per_family_instance_index"]))
    for run in runs:
        if run.get("aggregate_name") == "median" and not run.get("error_occurred"):
            print(f"| {run['run_name']} | {run.get('label', '')} | {median(run)} |")
EOF
