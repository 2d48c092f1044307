#!/usr/bin/env bash
# Checks with nm -D that the engine library exports the system, timing, input and test-seam
# functions and the gNE globals by name, and that it exports nothing of the platform
# backend: neither its contract (NEPlatform...) nor its helpers. Usage: check_exports.sh
# path/to/libnimbo.so
set -euo pipefail
library="$1"
symbols="$(nm -D -C --defined-only "$library")"

functions=(
    NESysInit NESysReset NESysUpdate NESysExit NESysFrameStart NESysFrameEnd
    NESysGetWindowHandle NESysSetWindowTitle NESysSetWindowIcon NESysDoesWindowExist
    NESysGetDrawableSize NESysLostFocus
    NEToogleFullScreen NESysDefaultWindowProc NEHalt
    NEFrameRateControllerInit NEFrameRateControllerReset NEFrameRateControllerStart
    NEFrameRateControllerEnd NEFrameRateControllerGetFrameTime
    NEFrameRateControllerGetFrameCount NEGetTime NERandFloat
    NEInputInit NEInputReset NEInputUpdate NEInputExit NEInputCheckCurr NEInputCheckPrev
    NEInputCheckTriggered NEInputCheckReleased NEInputGetCursorPosition
    NEInputGetCursorPositionDelta NEInputShowCursor
    NETestSetKey NETestSetMouseButton NETestSetCursorPosition NETestUseVirtualClock
    NETestAdvanceClock NETestPostWindowClose NETestSetFramePresentation NETestIsFramePresentation
)
globals=(
    gNEInstance gNEWindowHandle gNEWindowExists gNESysAppActive gNEFullScreen
    gNEScreenScaleX gNEScreenScaleY gNEScreenOffsetX gNEScreenOffsetY
)

missing=0
for name in "${functions[@]}"; do
    if ! grep -Eq " T ${name}\(" <<<"$symbols"; then
        echo "missing exported function: $name"
        missing=$((missing + 1))
    fi
done
for name in "${globals[@]}"; do
    if ! grep -Eq " [BD] ${name}$" <<<"$symbols"; then
        echo "missing exported global: $name"
        missing=$((missing + 1))
    fi
done
# The backend's contract and its own helpers stay inside the library.
for name in 'NEPlatform[A-Za-z]*' WaitForGeometry Dispatch PackPoint; do
    if grep -Eq " ${name}\(" <<<"$symbols"; then
        echo "platform internal exported: $(grep -Eo " ${name}\(" <<<"$symbols" | head -1)"
        missing=$((missing + 1))
    fi
done

checked=$((${#functions[@]} + ${#globals[@]}))
echo "$((checked - missing)) of $checked exported names present"
((missing == 0))
