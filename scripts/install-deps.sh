#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tools need.
# As root it runs apt-get; otherwise it prints the command to run and stops.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git
    # JUCE sources compiled from a copy with our fixes applied (cmake/JucePatches.cmake).
    patch
    juce-modules-source
    libfreetype-dev libfontconfig1-dev libasound2-dev libx11-dev libxrandr-dev libxinerama-dev
    libxcursor-dev libxext-dev libxcomposite-dev libgl-dev
    # Real mouse input for the hosted window tests.
    libxtst-dev
    zlib1g-dev libpng-dev libjpeg-dev libflac-dev libogg-dev libvorbis-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    # The parser of the XML that hosts and files give the plug-in.
    libpugixml-dev
    clang libclang-rt-14-dev
    # The format check of every C++ file against .clang-format (scripts/check-format.sh).
    clang-format
    xvfb xauth
    # The user manual (groff's PDF output), its page check and previews; its pictures are cut
    # from the screenshots with netpbm and wrapped as PDF by img2pdf.
    groff poppler-utils img2pdf
    # The scripted standalone session: clicks, window grabs, PNG conversion; the standalone
    # app's window class and icon (xprop).
    xdotool x11-apps x11-utils netpbm
    # The Debian package and its check; command-line LV2 hosts and the LV2 validator (with the
    # Turtle checker it runs) for the LV2 bundle's tests.
    dpkg-dev lintian lilv-utils lv2-dev sordi
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

command="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run as root:" >&2
    echo "  apt-get update && $command" >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
$command
