#!/usr/bin/env bash
# Installs the Debian packages the build needs; with "test", also those the
# test suite needs (a virtual X server, window tools, screenshots).
# libtinyobjloader-dev is the reference OBJ parser that only the model-loading
# benchmark links; the benchmarks are configured by default, so every build
# needs it.
set -euo pipefail

packages=(build-essential cmake pkg-config
          liballegro5-dev liballegro-image5-dev liballegro-ttf5-dev
          liballegro-audio5-dev liballegro-acodec5-dev liballegro-dialog5-dev libjpeg62-turbo-dev
          libx11-dev fonts-dejavu-core libgtest-dev libbenchmark-dev libtinyobjloader-dev)
if [[ "${1:-}" == "test" ]]; then
   packages+=(xvfb xauth xdotool imagemagick libgl1-mesa-dri x11-utils)
fi

missing=()
for p in "${packages[@]}"; do
   if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
   fi
done
if (( ${#missing[@]} == 0 )); then
   exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
   sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
