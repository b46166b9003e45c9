#!/usr/bin/env bash
# Prints the project's version, as CMakeLists.txt's project() gives it to the build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
version="$(sed -n 's/^project(LumikerWhirlane VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
if [ -z "$version" ]; then
    echo "$0: no project version in CMakeLists.txt" >&2
    exit 1
fi
echo "$version"
