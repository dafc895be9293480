#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [[ -z "${DISPLAY:-}" ]]; then
   echo "Quarnish needs a graphical session: DISPLAY is not set, so there is no screen to open a window on." >&2
   echo "Run this from a desktop session (or under an X server such as xvfb-run)." >&2
   exit 2
fi

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j "$(nproc)" --target Quarnish
exec "$root/build/Quarnish"
