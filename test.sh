#!/usr/bin/env bash
# Installs what the game needs, builds it with its tests and runs every test headless.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/tools/build.sh"
"$root/tools/headless.sh" ctest --test-dir "$root/build" -j"$(nproc)" --output-on-failure
