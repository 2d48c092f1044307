#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/tools/build.sh"
cd "$root/build"
exec ./brinmoor
