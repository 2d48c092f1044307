#include "editor/LevelNeeds.h"

#include "core/ArcNode.h"
#include "world/island/IslandKinds.h"
#include "world/overworld/SeaKinds.h"

#include <algorithm>

namespace
{
// The element the sea's loader needs and an island's has not.
constexpr const char* kSeaStart = "Ship";
} // namespace

LevelNeeds::LevelNeeds(const ArcNode& level)
    : sea(std::any_of(level.children.begin(), level.children.end(),
                      [](const auto& element) { return element->name == kSeaStart; }))
{
}

std::vector<std::string> LevelNeeds::Of(const ArcNode& element) const
{
    if (sea)
    {
        const SeaKind* kind = FindSeaKind(element.name);
        return kind != nullptr ? NeededNumbers(SeaRequiredNumbers(kind->build), element)
                               : std::vector<std::string>();
    }
    const IslandKind* kind = FindIslandKind(element.name);
    return kind != nullptr ? NeededNumbers(IslandRequiredNumbers(kind->build), element)
                           : std::vector<std::string>();
}
