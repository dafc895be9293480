#!/usr/bin/env bash
# Installs what is missing, builds the game twice (plain, and with the address
# and undefined-behaviour sanitizers) and runs the whole suite on each under a
# virtual X server, with ALSA pointed at its null device.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
# Tests run on half the cores. Each test process is several busy threads (its
# frames, the game's timer, the sound mixer) sharing one X server, and they
# touch a lot of fresh memory, which costs most in a virtual machine: with one
# test per core every test took two to five times its CPU time alone, and the
# suite was no sooner done.
test_jobs=$(( jobs > 1 ? jobs / 2 : 1 ))
# Where the two build folders go (the source tree unless told otherwise).
build_root=${QUARNISH_BUILD_ROOT:-$root}

bash "$root/scripts/install-deps.sh" test

export ALSA_CONFIG_PATH="$root/tests/asound.conf"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_suite() {
   local dir=$1; shift
   # Chained: errexit does not apply inside a function called with ||.
   cmake -S "$root" -B "$dir" "$@" &&
   cmake --build "$dir" -j "$jobs" &&
   xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX" \
      ctest --test-dir "$dir" -j "$test_jobs" --output-on-failure --timeout 900
}

# Both suites run even when the first fails, so one run reports everything.
status=0
run_suite "$build_root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo || status=1
run_suite "$build_root/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARNISH_SANITIZE=ON -DQUARNISH_BENCHMARKS=OFF || status=1
exit $status
