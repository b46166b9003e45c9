#!/usr/bin/env bash
# Installs what the tests need, checks the C++ files' format (before the long build, so
# drift fails fast), builds everything and runs the whole test suite: the main suite
# (window tests under a virtual display), the Debian package with lintian and a check of
# what it installs, then the window tests and damaged host data again under
# AddressSanitizer with JUCE's debug checks (leaks, look-and-feels still in use),
# then the thread-sanitizer stress test. The build trees and test selections are
# CMakePresets.json's.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/check-format.sh

cmake --preset release
cmake --build --preset release -j2
xvfb-run -a ctest --preset release

# The Debian package, from the same Release tree: lintian, then what it installs.
bash scripts/package.sh --lint
xvfb-run -a bash tests/host/PackageCheck.sh out/lumiker-whirlane_*_amd64.deb

# The sanitizer trees build and run only the tests their presets pick by label.
cmake --preset asan
cmake --build --preset asan -j2
xvfb-run -a ctest --preset asan

cmake --preset tsan
cmake --build --preset tsan -j2
ctest --preset tsan
