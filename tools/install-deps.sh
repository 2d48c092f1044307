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
    libclang-rt-14-dev
    clang-format
    # engine and game libraries
    libsdl2-dev
    libsdl2-mixer-dev
    libglew-dev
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
    # tests and benchmarks
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    xvfb
    libx11-dev
    libxtst-dev
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

sudo=()
if ((EUID != 0)); then
    sudo=(sudo)
fi

echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
