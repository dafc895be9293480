#!/usr/bin/env bash
# Installs what is missing, builds the game twice (plain, and with the address
# and undefined-behaviour sanitizers) and runs the whole suite on each under a
# virtual X server, with ALSA pointed at its null device.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

bash "$root/scripts/install-deps.sh" test

export ALSA_CONFIG_PATH="$root/tests/asound.conf"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_suite() {
   local dir=$1; shift
   cmake -S "$root" -B "$dir" "$@"
   cmake --build "$dir" -j "$jobs"
   xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX" \
      ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600
}

run_suite "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suite "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DQUARNISH_SANITIZE=ON -DQUARNISH_BENCHMARKS=OFF
