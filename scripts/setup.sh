#!/usr/bin/env bash
# Installs what the plug-in needs, builds it in Release, installs the VST3 bundle into
# ~/.vst3 and the LV2 bundle into ~/.lv2, and renders a short organ-like chord through the
# installed VST3. As root it also installs the factory presets and the manual into
# /usr/local/share/tavori (the Debian package puts them into /usr/share/tavori).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j2 --target LumikerWhirlane_VST3 LumikerWhirlane_LV2 LumikerWhirlane_Standalone whirlane-render

artefacts=build/plugin/LumikerWhirlane_artefacts/Release
install_bundle() { # FORMAT_FOLDER BUNDLE TARGET_FOLDER
    mkdir -p "$3"
    rm -rf "${3:?}/$2"
    cp -R "$artefacts/$1/$2" "$3/"
    echo "Installed $3/$2"
}
install_bundle VST3 "Lumiker Whirlane.vst3" "$HOME/.vst3"
install_bundle LV2 "Lumiker Whirlane.lv2" "$HOME/.lv2"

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
build/tools/whirlane-render --plugin "$HOME/.vst3/Lumiker Whirlane.vst3" --signal chord --seconds 6 --output out/whirlane-demo.wav
echo "Demo render: $(pwd)/out/whirlane-demo.wav"
