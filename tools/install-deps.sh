#!/usr/bin/env bash
# Installs every Debian package Brinmoor Voyages needs to build, run and test.
# Does nothing when all of them are present; uses sudo when not run as root.
set -euo pipefail

packages=(
    # toolchain
    build-essential
    cmake
    pkg-config
    git
    clang
    clang-format
    # engine and game libraries
    libsdl2-dev
    libsdl2-mixer-dev
    libepoxy-dev
    libgl-dev
    libgl1-mesa-dri
    libfreetype-dev
    libfontconfig-dev
    libpng-dev
    # content build
    libcairo2-dev
    libogg-dev
    libvorbis-dev
    sox
    # fonts the game and its content use
    fonts-adf-gillius
    fonts-cantarell
    fonts-linuxlibertine
    fonts-liberation2
    fonts-dejavu-core
    # packaging and its checks: the desktop entry's and the metainfo's validators
    desktop-file-utils
    appstream
    dpkg-dev
    # tests and benchmarks
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    xvfb
    libx11-dev
    libxtst-dev
    openbox
    weston
)

sudo=()
if ((EUID != 0)); then
    sudo=(sudo)
fi
updated=false

# Installs those of the given packages that are not installed yet.
install_missing()
{
    local missing=() package status
    for package in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
        [[ "$status" == "install ok installed" ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    echo "Installing: ${missing[*]}"
    if ! $updated; then
        "${sudo[@]}" apt-get update
        updated=true
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        "${missing[@]}"
}

install_missing "${packages[@]}"
# The fuzzer and sanitizer runtime of the clang just installed, whatever its version.
clang_major=$(clang -dumpversion | cut -d. -f1)
install_missing "libclang-rt-${clang_major}-dev"
