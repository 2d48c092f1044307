#!/usr/bin/env bash
# Installs what the game needs, builds it, fuzzes the data parser for a short while
# and runs every test headless.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/tools/build.sh"

if [[ -f "$root/tests/fuzz/CMakeLists.txt" ]]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -DBRINMOOR_FUZZ=ON \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$root/build-fuzz" -j"$(nproc)" --target fuzz_run
fi

"$root/tools/headless.sh" ctest --test-dir "$root/build" -j"$(nproc)" --output-on-failure
