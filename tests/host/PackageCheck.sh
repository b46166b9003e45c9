#!/usr/bin/env bash
# Unpacks the Debian package into a scratch root, as dpkg would install it, and checks what
# it installs: the file list, owners and modes, the dependencies, the manual page against
# --help, and a render through the unpacked tool hosting the unpacked VST3 by default.
#   tests/host/PackageCheck.sh out/lumiker-whirlane_<version>_amd64.deb
# Run it under a display (xvfb-run -a), as the render tool starts JUCE's GUI.
set -uo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 PACKAGE.deb" >&2
    exit 2
fi
deb="$(realpath "$1")"
source_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
version="$(bash "$source_root/scripts/project-version.sh")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
root="$scratch/root"
dpkg-deb -x "$deb" "$root" || exit 1

source "$(dirname "${BASH_SOURCE[0]}")/CheckSteps.sh"

# Every file the package installs, and nothing else.
expected_files() {
    local presets="usr/share/tavori/Default Presets/LumikerWhirlane/Ver.$version"
    printf '%s\n' \
        "usr/bin/lumiker-whirlane" \
        "usr/bin/whirlane-render" \
        "usr/lib/lv2/Lumiker Whirlane.lv2/dsp.ttl" \
        "usr/lib/lv2/Lumiker Whirlane.lv2/libLumiker Whirlane.so" \
        "usr/lib/lv2/Lumiker Whirlane.lv2/manifest.ttl" \
        "usr/lib/lv2/Lumiker Whirlane.lv2/presets.ttl" \
        "usr/lib/lv2/Lumiker Whirlane.lv2/ui.ttl" \
        "usr/lib/vst3/Lumiker Whirlane.vst3/Contents/x86_64-linux/Lumiker Whirlane.so" \
        "usr/share/applications/lumiker-whirlane.desktop" \
        "usr/share/doc/lumiker-whirlane/changelog.Debian.gz" \
        "usr/share/doc/lumiker-whirlane/copyright" \
        "usr/share/icons/hicolor/128x128/apps/lumiker-whirlane.png" \
        "usr/share/icons/hicolor/256x256/apps/lumiker-whirlane.png" \
        "usr/share/icons/hicolor/48x48/apps/lumiker-whirlane.png" \
        "usr/share/man/man1/lumiker-whirlane.1.gz" \
        "usr/share/man/man1/whirlane-render.1.gz" \
        "usr/share/tavori/User Manuals/LumikerWhirlane Manual.pdf"
    for preset in "$source_root"/resources/presets/*.lwhlp; do
        echo "$presets/$(basename "$preset")"
    done
}
file_list() {
    diff <(expected_files | LC_ALL=C sort) <(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
}
check "file list" file_list

owned_by_root() {
    ! dpkg-deb -c "$deb" | awk '$2 != "root/root"' | grep .
}
check "every entry owned by root" owned_by_root

modes() {
    [ "$(stat -c %a "$root/usr/bin/whirlane-render")" = 755 ] &&
        [ "$(stat -c %a "$root/usr/bin/lumiker-whirlane")" = 755 ] &&
        [ -z "$(find "$root/usr/lib" "$root/usr/share" -type f ! -perm 644)" ] &&
        [ -z "$(find "$root" -type d ! -perm 755)" ]
}
check "modes: programs 755, everything else 644, folders 755" modes

# The shared libraries the binaries link are found by dpkg-shlibdeps, not written by hand.
depends() {
    local field
    field="$(dpkg-deb -f "$deb" Depends)"
    for package in libc6 libstdc++6 libasound2 libfreetype6; do
        grep -q "\b$package\b" <<< "$field" || { echo "Depends lacks $package: $field" >&2; return 1; }
    done
}
check "dependencies" depends

# Libraries the binaries open themselves (named in them, but not linked, so dpkg-shlibdeps
# does not see them) come with a dependency too: their packages by Debian's naming of library
# packages (libX11.so.6 is libx11-6, libXext.so.6 libxext6).
loaded_libraries_depended_on() {
    local relations binary soname package missing=0
    relations="$(dpkg-deb -f "$deb" Depends Recommends)"
    while IFS= read -r -d '' binary; do
        for soname in $(comm -23 <(strings -a "$binary" | grep -xE 'lib[A-Za-z0-9_+.-]*\.so\.[0-9]+' | sort -u) \
                                 <(objdump -p "$binary" | awk '$1 == "NEEDED" { print $2 }' | sort -u)); do
            package="$(sed -E 's/\.so\.([0-9]+)$/ \1/; s/([0-9]) / \1-/; s/ //' <<< "${soname,,}")"
            grep -qE "(^|[ ,:])$package([ ,(]|\$)" <<< "$relations" ||
                { echo "$(basename "$binary") opens $soname, but the package names no $package" >&2; missing=1; }
        done
    done < <(find "$root/usr/bin" "$root/usr/lib" -type f \( -name '*.so' -o -perm -u+x \) -print0)
    return $missing
}
check "libraries opened at run time are dependencies" loaded_libraries_depended_on

factory_presets() {
    diff -r "$source_root/resources/presets" "$root/usr/share/tavori/Default Presets/LumikerWhirlane/Ver.$version"
}
check "factory presets as shipped in the sources" factory_presets

# Installed in <root>/usr/bin, the tool hosts <root>/usr/lib/vst3's bundle by default.
tool="$root/usr/bin/whirlane-render"
default_plugin() {
    "$tool" --help | grep -qxF "Default plug-in: $root/usr/lib/vst3/Lumiker Whirlane.vst3"
}
check "render tool defaults to the installed VST3" default_plugin

renders() {
    "$tool" --seconds 0.5 --output "$scratch/out.wav" > "$scratch/render.log" && [ -s "$scratch/out.wav" ]
}
check "render through the installed VST3" renders

# The manual page's example: a factory preset named, found in the unpacked shared data.
renders_preset_by_name() {
    HOME="$scratch" XDG_DATA_DIRS="$root/usr/share" "$tool" --preset "Fast Tremolo" --seconds 0.5 \
        --output "$scratch/tremolo.wav" > /dev/null && [ -s "$scratch/tremolo.wav" ]
}
check "render with a factory preset named" renders_preset_by_name

version_line() {
    [ "$("$tool" --version)" = "whirlane-render (Lumiker Whirlane) $version" ]
}
check "render tool version" version_line

# Each option --help lists appears in the manual page, written as groff writes dashes.
man_page_options() {
    local page missing=0
    page="$(gzip -dc "$root/usr/share/man/man1/whirlane-render.1.gz")"
    for option in $("$tool" --help | grep -o '^  --[a-z-]*'); do
        grep -qF -- "${option//-/\\-}" <<< "$page" || { echo "man page lacks $option" >&2; missing=1; }
    done
    return $missing
}
check "man page lists every option" man_page_options

man_pages_render() {
    for page in whirlane-render lumiker-whirlane; do
        [ -z "$(gzip -dc "$root/usr/share/man/man1/$page.1.gz" | groff -man -Tutf8 -ww 2>&1 > /dev/null)" ] || return 1
    done
}
check "man pages render without warnings" man_pages_render

lv2_bundle() {
    LV2_PATH="$root/usr/lib/lv2" lv2info "https://tavori.example/plugins/lumiker-whirlane" > /dev/null
}
check "lv2info reads the installed LV2 bundle" lv2_bundle

desktop_entry() {
    grep -qx "Exec=lumiker-whirlane" "$root/usr/share/applications/lumiker-whirlane.desktop" &&
        grep -qx "Icon=lumiker-whirlane" "$root/usr/share/applications/lumiker-whirlane.desktop" &&
        grep -qx "StartupWMClass=Lumiker Whirlane" "$root/usr/share/applications/lumiker-whirlane.desktop"
}
check "desktop entry starts the installed app with its icon and names its window class" desktop_entry

# The icons stand on any panel: their corners are fully transparent.
icons_transparent() {
    local icon corner
    for icon in "$root"/usr/share/icons/hicolor/*/apps/lumiker-whirlane.png; do
        corner="$(pngtopam -alpha "$icon" | pamcut -left 0 -top 0 -width 1 -height 1 | pamtopnm | pnmnoraw | tail -n 1 | tr -d ' ')"
        [ "$corner" = 0 ] || { echo "$(basename "$(dirname "$(dirname "$icon")")"): corner opacity ${corner:-none}" >&2; return 1; }
    done
}
check "icons have a transparent background" icons_transparent

summary package
