#!/usr/bin/env bash
# Builds one target in a build tree, configuring the tree through the release preset first
# if it has never been configured. For the scripts that run one of the tools.
#   scripts/build-target.sh BUILD_FOLDER TARGET
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"
if [ ! -f "$build/build.ninja" ]; then
    (cd "$root" && cmake --preset release -B "$build" >/dev/null)
fi
cmake --build "$build" --target "$2"
