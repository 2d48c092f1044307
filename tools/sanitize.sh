#!/usr/bin/env bash
# Builds the game, its tools, its content and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ and runs every test headless there. Any
# memory error, leak in our code or undefined behaviour fails the test that met it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build-sanitize" -DBRINMOOR_SANITIZE=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build-sanitize" -j"$(nproc)"
# Mesa's software renderer draws on the calling thread instead of a pool of its own: a
# leak check at exit then stops no driver thread half-way, and the suite runs faster.
export LP_NUM_THREADS=0
"$root/tools/headless.sh" ctest --test-dir "$root/build-sanitize" -j"$(nproc)" --output-on-failure
