#!/usr/bin/env bash
# Optional, not part of scripts/test.sh or CI (Ardour is a large install): loads the build
# tree's LV2 and VST3 into Ardour 7 without a window, through its Lua session tool and the
# "None (Dummy)" audio backend. Both go on one stereo track, depth is set and read back,
# the session plays, saves, reloads in a new process, plays, changes width and saves
# again; then the plug-in's own state in each save is compared. Installs Debian's ardour when missing (as
# root). Ardour runs with a scratch HOME, so the user's Ardour settings are not touched.
# Logs and the session are left in out/ardour-check.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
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

cmake --preset release
cmake --build build -j2 --target LumikerWhirlane_VST3 LumikerWhirlane_LV2
# The built bundles: $vst3, $lv2.
. build/artefacts.sh
out="$(pwd)/out/ardour-check"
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

session="$out/session"
for phase in create reload; do
    echo "== ardour7-lua ardour-check.lua $phase"
    timeout 300 ardour7-lua scripts/ardour-check.lua "$phase" "$session" 2>&1 | tee "$out/$phase.log"
    grep -q "^ARDOUR CHECK PASSED" "$out/$phase.log" || { echo "ardour-check: $phase failed" >&2; exit 1; }
    if [ "$phase" = create ]; then
        # what Ardour's discovery thought of them; rewritten by each run
        echo "== Ardour's plug-in scan log"
        tee "$out/scan_log.xml" < "$HOME/.config/ardour7/plugin_metadata/scan_log"
    fi
done

# The plug-in's own XML inside each save: the VST3 chunk in the session file, the LV2 state
# in the state folder the session file names (JUCE writes it in its own base-64).
python3 - "$session" << 'EOF'
import base64, pathlib, re, sys

def juce_base64(text):
    size, _, chars = text.partition(".")
    table = ".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+"
    bits = 0
    for position, char in enumerate(chars):
        bits |= table.index(char) << (6 * position)
    return bits.to_bytes((6 * len(chars) + 7) // 8, "little")[: int(size)]

def plugin_xml(blob):
    start = blob.index(b"VC2!") + 4
    size = int.from_bytes(blob[start : start + 4], "little")
    return blob[start + 4 : start + 4 + size].rstrip(b"\0").decode()

def states(session, snapshot):
    text = (session / (snapshot + ".ardour")).read_text()
    vst3 = re.search(r"<chunk>([^<]*)</chunk>", text).group(1)
    folder = re.search(r'<lv2 [^>]*state-dir="([^"]*)"', text).group(1)
    plugin = re.search(r'<Processor id="(\d+)"[^>]*type="lv2"', text).group(1)
    ttl = (session / "plugins" / plugin / folder / "state.ttl").read_text()
    lv2 = re.search(r':StateString> "([^"]*)"', ttl).group(1)
    return {"VST3": plugin_xml(base64.b64decode(vst3)), "LV2": plugin_xml(juce_base64(lv2))}

session = pathlib.Path(sys.argv[1])
saved, reloaded = states(session, "whirlane"), states(session, "reloaded")
failures = 0
def check(ok, what):
    global failures
    print(("ok:   " if ok else "FAIL: ") + what)
    failures += not ok

# The first value of a parameter is the one of the channel in use.
def value(xml, name):
    return re.search(f'property="{name}" type="number">([^<]*)<', xml).group(1)

for form in ("LV2", "VST3"):
    before, after = saved[form], reloaded[form]
    check(value(before, "depth") == "0.25000", f"{form} saves depth {value(before, 'depth')}")
    check((value(after, "depth"), value(after, "width")) == ("0.25000", "0.75000"),
          f"{form} saves depth {value(after, 'depth')}, width {value(after, 'width')} after the reload")
    check(after == before.replace('"width" type="number">0.50000<', '"width" type="number">0.75000<', 1),
          f"{form} state after the reload differs from the first save by the width alone")
for name, snapshot in (("first save", saved), ("save after the reload", reloaded)):
    check(snapshot["LV2"] == snapshot["VST3"], f"LV2 and VST3 hold the same plug-in state in the {name}")
sys.exit(failures != 0)
EOF

if grep -i "error" "$out"/*.log; then
    echo "ardour-check: Ardour printed errors" >&2
    exit 1
fi
echo "ardour-check: passed"
