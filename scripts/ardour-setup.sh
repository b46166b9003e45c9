# Sourced by the Ardour scripts: installs Debian's ardour when missing (as root), builds
# the bundles unless $artefacts names a folder of built ones, makes an empty $out for the
# logs, and makes the bundles visible to Ardour 7 under a scratch HOME ($scratch, removed
# on exit), so the user's Ardour settings are not touched.

missing=()
command -v ardour7-lua > /dev/null || missing+=(ardour)
command -v python3 > /dev/null || missing+=(python3)
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Run as root: apt-get update && apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

if [ -n "${artefacts:-}" ]; then
    vst3="$artefacts/VST3/Lumiker Whirlane.vst3"
    lv2="$artefacts/LV2/Lumiker Whirlane.lv2"
else
    cmake --preset release
    cmake --build build -j2 --target LumikerWhirlane_VST3 LumikerWhirlane_LV2
    # The built bundles: $vst3, $lv2.
    . build/artefacts.sh
fi
rm -rf "$out"
mkdir -p "$out"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# Ardour finds VST3 bundles in ~/.vst3 and LV2 bundles through LV2_PATH.
export HOME="$scratch/home"
export LV2_PATH="$(dirname "$lv2")"
mkdir -p "$HOME/.vst3"
ln -s "$vst3" "$HOME/.vst3/"

# The Lua tool only lists VST3 plug-ins that Ardour's scanner has indexed; the editor runs
# the scanner at start, the Lua tool does not.
echo "== ardour-vst3-scanner"
LD_LIBRARY_PATH=/usr/lib/ardour7 /usr/lib/ardour7/ardour-vst3-scanner -v -f "$HOME/.vst3/$(basename "$vst3")" 2>&1 \
    | tee "$out/vst3-scan.log"
