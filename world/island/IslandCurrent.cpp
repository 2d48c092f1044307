/*
 * Fixes the target tag and push strength at construction, and leaves the zoom flags of the flow
 * and of the graphic, if there is one, to Enter.
 */
#include "world/island/IslandCurrent.h"

#include "core/GameConstants.h"
#include "entity/Graphics.h"

namespace
{
constexpr float kRapidPushStrength = 300.0f;
} // namespace

IslandCurrent::IslandCurrent() : Current(kTagIslandPlayer, kRapidPushStrength, true) {}

void IslandCurrent::Enter()
{
    if (graphics != nullptr)
    {
        graphics->ignoreZoom = false;
    }
    flowEmitter.ignoreZoom = false;
}
