#!/usr/bin/env bash
# Runs a command on a private Xvfb screen (1920x1080x24) with Mesa's software
# OpenGL and SDL's dummy audio driver, then stops the screen again.
set -euo pipefail

# Xvfb picks a free display number itself and writes it once it accepts connections, so
# that two runs started together never share a screen.
ready=$(mktemp)
trap 'rm -f "$ready"' EXIT
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$ready"' EXIT

display=""
for _ in $(seq 600); do
    display=$(tr -dc '0-9' <"$ready")
    [[ -n "$display" ]] && break
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "headless.sh: Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.1
done
if [[ -z "$display" ]]; then
    echo "headless.sh: Xvfb gave no display within a minute" >&2
    exit 1
fi

export DISPLAY=":$display"
export LIBGL_ALWAYS_SOFTWARE=1
export GALLIUM_DRIVER=llvmpipe
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
"$@"
