#!/usr/bin/env bash
# Installs what the game needs, builds the game, its engine and its content (no tests) and
# starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/tools/build.sh" brinmoor assets
cd "$root/build"
exec ./brinmoor
