#!/usr/bin/env bash
# Installs what the plug-in needs, builds it in Release, installs the VST3 bundle into
# ~/.vst3 and the LV2 bundle into ~/.lv2, and renders a short organ-like chord through the
# installed VST3. As root it also installs the factory presets and the manual into
# /usr/local/share/tavori (the Debian package puts them into /usr/share/tavori).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake --preset release
cmake --build build -j2 --target LumikerWhirlane_VST3 LumikerWhirlane_LV2 LumikerWhirlane_Standalone whirlane-render
# The built bundles: $vst3, $lv2.
. build/artefacts.sh

install_bundle() { # BUNDLE TARGET_FOLDER
    mkdir -p "$2"
    rm -rf "${2:?}/$(basename "$1")"
    cp -R "$1" "$2/"
    echo "Installed $2/$(basename "$1")"
}
install_bundle "$vst3" "$HOME/.vst3"
install_bundle "$lv2" "$HOME/.lv2"

# Factory presets and the manual go to the machine-wide folder; the plug-in copies the
# presets into the user's preset folder the first time its window opens.
shared=/usr/local/share
if [ -w "$shared" ]; then
    bash scripts/install-shared-data.sh "$shared"
    echo "Installed the factory presets and the user manual into $shared/tavori"
else
    echo "Cannot write $shared: run this script as root to install the factory presets and the user manual."
fi

mkdir -p out
build/tools/whirlane-render --plugin "$HOME/.vst3/$(basename "$vst3")" --signal chord --seconds 6 --output out/whirlane-demo.wav
echo "Demo render: $(pwd)/out/whirlane-demo.wav"
