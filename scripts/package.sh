#!/usr/bin/env bash
# Builds the Debian package out/lumiker-whirlane_<version>-<revision>_amd64.deb from the Release tree
# in build/ (built here when needed): the VST3 and LV2 plug-ins, the standalone app with its
# menu entry, whirlane-render, the factory presets and the manual, with the shared
# libraries they link as dependencies. With --lint it then runs lintian on it.
set -euo pipefail
cd "$(dirname "$0")/.."

lint=false
[ "${1:-}" = "--lint" ] && lint=true

bash scripts/install-deps.sh

cmake --preset release
cmake --build build -j2 --target LumikerWhirlane_VST3 LumikerWhirlane_LV2 LumikerWhirlane_Standalone whirlane-render
# The built bundles and app: $vst3, $lv2, $standalone.
. build/artefacts.sh

package=lumiker-whirlane
version="$(bash scripts/project-version.sh)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# Laid out as debhelper would, so dpkg-shlibdeps finds the package's own files where it expects them.
stage="$scratch/debian/$package"
doc="$stage/usr/share/doc/$package"
# Dates inside the package are the changelog's, so the same sources give the same package.
date="$(sed -n 's/^ -- .*  //p' packaging/changelog | head -n 1)"
export SOURCE_DATE_EPOCH="$(date -d "$date" +%s)"

fill() {
    sed -e "s/@VERSION@/$version/g" -e "s/@DATE@/$(date -u -d "@$SOURCE_DATE_EPOCH" +%Y-%m-%d)/g" "$1"
}
# The product's version and, as the changelog's first entry gives it, the packaging's revision.
package_version="$(fill packaging/changelog | sed -n '1s/^[^(]*(\([^)]*\)).*/\1/p')"

# The plug-ins: bundles as hosts look for them.
install -d -m 755 "$stage/usr/lib/vst3" "$stage/usr/lib/lv2" "$stage/usr/bin"
cp -R "$vst3" "$stage/usr/lib/vst3/"
cp -R "$lv2" "$stage/usr/lib/lv2/"

# Programs, their manual pages, the menu entry and its icon.
install -m 755 "$standalone" "$stage/usr/bin/lumiker-whirlane"
install -m 755 build/tools/whirlane-render "$stage/usr/bin/whirlane-render"
install -d -m 755 "$stage/usr/share/man/man1" "$stage/usr/share/applications"
for page in whirlane-render lumiker-whirlane; do
    fill "packaging/$page.1" | gzip -9n > "$stage/usr/share/man/man1/$page.1.gz"
done
install -m 644 packaging/lumiker-whirlane.desktop "$stage/usr/share/applications/"
for size in 48 128 256; do
    icons="$stage/usr/share/icons/hicolor/${size}x$size/apps"
    install -d -m 755 "$icons"
    bash scripts/make-icon.sh "$size" "$icons/lumiker-whirlane.png"
done

# Factory presets and manual where the plug-in reads them.
bash scripts/install-shared-data.sh "$stage/usr/share"

# Copyright with the font licence, changelog.
install -d -m 755 "$doc"
{
    cat packaging/copyright
    echo
    echo "License: OFL-1.1"
    sed -n '/^SIL OPEN FONT LICENSE/,$p' resources/fonts/OFL.txt | sed -e 's/[[:space:]]*$//' -e 's/^$/./' -e 's/^/ /'
} > "$doc/copyright"
chmod 644 "$doc/copyright"
fill packaging/changelog | gzip -9n > "$doc/changelog.Debian.gz"

# Debian ships programs stripped; plug-in libraries are loaded, never run.
find "$stage/usr/lib" -name '*.so' -exec chmod 644 {} +
find "$stage/usr/lib" "$stage/usr/bin" -type f \( -name '*.so' -o -perm -u+x \) -exec \
    strip --strip-unneeded --remove-section=.comment --remove-section=.note {} +

# Dependencies: the packages of the shared libraries the binaries link. dpkg-shlibdeps knows
# the package's own files by the DEBIAN folder above them.
install -d -m 755 "$stage/DEBIAN"
printf 'Source: %s\n\nPackage: %s\nArchitecture: amd64\n' "$package" "$package" > "$scratch/debian/control"
depends="$(cd "$scratch" && find "debian/$package/usr/lib" "debian/$package/usr/bin" -type f \( -name '*.so' -o -perm -u+x \) -print0 \
    | xargs -0 dpkg-shlibdeps -O | sed -n 's/^shlibs:Depends=//p')"
# JUCE opens the X11 libraries itself (dlopen), so dpkg-shlibdeps cannot see them; without
# them no window opens. The screen-saver extension (libxss1, a Recommends) it uses if present.
depends="$depends, libx11-6, libxcursor1, libxext6, libxinerama1, libxrandr2"

size="$(du -sk --exclude=DEBIAN "$stage" | cut -f1)"
fill packaging/control | sed -e "s/@PACKAGE_VERSION@/$package_version/" -e "s/@INSTALLED_SIZE@/$size/" \
    -e "s/@DEPENDS@/$depends/" > "$stage/DEBIAN/control"
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum) > "$stage/DEBIAN/md5sums"
chmod 644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"
find "$stage" -type d -exec chmod 755 {} +
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

# Only the package of these sources stays in out/, so scripts can find it by its pattern.
mkdir -p out
rm -f out/"$package"_*_amd64.deb
deb="out/${package}_${package_version}_amd64.deb"
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb"
echo "Package: $(pwd)/$deb"

if $lint; then
    lintian --fail-on error --info "$deb"
fi
