#!/usr/bin/env bash
# Checks every tracked C++ source and header against .clang-format and fails if any file
# drifts from it, printing the lines that would change. With --fix it rewrites them instead.
#
# Left out: plugin/vst2/, which stands in for a header of the VST2 SDK that JUCE's VST3 client
# includes by that path, and keeps that header's layout.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=check
case "${1:-}" in
    "") ;;
    --fix) mode=fix ;;
    *) echo "usage: bash scripts/check-format.sh [--fix]" >&2; exit 2 ;;
esac

if ! command -v clang-format >/dev/null; then
    echo "check-format: clang-format is not installed (bash scripts/install-deps.sh)" >&2
    exit 1
fi

mapfile -t files < <(git ls-files -- '*.cpp' '*.h' ':!:plugin/vst2/**')
if [ ${#files[@]} -eq 0 ]; then
    echo "check-format: no C++ files found (is this a git checkout?)" >&2
    exit 1
fi

if [ "$mode" = fix ]; then
    clang-format -i "${files[@]}"
    exit 0
fi

if ! clang-format --dry-run -Werror "${files[@]}"; then
    echo "check-format: the files above drift from .clang-format;" \
         "bash scripts/check-format.sh --fix rewrites them" >&2
    exit 1
fi
echo "check-format: ${#files[@]} C++ files match .clang-format ($(clang-format --version | head -n 1))"
