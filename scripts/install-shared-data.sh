#!/usr/bin/env bash
# Installs the factory presets and the user manual into the machine-wide folder the plug-in
# reads: DATA_ROOT/tavori/Default Presets/LumikerWhirlane/Ver.<version>/ and
# DATA_ROOT/tavori/User Manuals/, e.g. with DATA_ROOT /usr/share or /usr/local/share.
#   scripts/install-shared-data.sh DATA_ROOT
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 DATA_ROOT" >&2
    exit 2
fi
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
shared="$1/tavori"

presets="$shared/Default Presets/LumikerWhirlane/Ver.$(bash "$root/scripts/project-version.sh")"
install -d -m 755 "$presets"
install -m 644 "$root"/resources/presets/*.lwhlp "$presets/"

install -d -m 755 "$shared/User Manuals"
bash "$root/scripts/make-manual.sh" "$shared/User Manuals"
