/*
 * Decides once, on construction, whether a level belongs to the sea or to an island, and answers
 * all later questions from that world's tables. The three constructors lead to one that takes the
 * element names; Of then looks up the numbers of a single element, and Missing compares the stored
 * names with the required ones.
 */
#include "editor/LevelNeeds.h"

#include "core/LevelFiles.h"
#include "world/island/IslandKinds.h"
#include "world/overworld/SeaKinds.h"

#include <algorithm>

namespace
{
// The names of parsed elements, in order.
std::vector<std::string> KindsOf(const ArcNodes& elements)
{
    std::vector<std::string> kinds;
    for (const auto& element : elements)
    {
        kinds.push_back(element->name);
    }
    return kinds;
}
} // namespace

// The search runs over the member kinds, which is ready because it is declared before sea;
// swapping the two declarations would make it read an unbuilt vector.
LevelNeeds::LevelNeeds(const std::vector<std::string>& levelKinds, const std::string& path)
    : kinds(levelKinds), sea(path == kShippedSeaLevel ||
                             std::find(kinds.begin(), kinds.end(), kSeaShip.name) != kinds.end())
{
}

LevelNeeds::LevelNeeds(const ArcNode& level, const std::string& path)
    : LevelNeeds(level.children, path)
{
}

LevelNeeds::LevelNeeds(const ArcNodes& elements, const std::string& path)
    : LevelNeeds(KindsOf(elements), path)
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

std::vector<RequiredElement> LevelNeeds::Missing() const
{
    const std::span<const RequiredElement> required =
        sea ? std::span<const RequiredElement>(kSeaRequiredElements)
            : std::span<const RequiredElement>(kIslandRequiredElements);
    std::vector<RequiredElement> missing;
    // Keeps the table's order, so the first entry is the reason a caller shows first.
    std::copy_if(required.begin(), required.end(), std::back_inserter(missing),
                 [this](const RequiredElement& element)
                 { return std::find(kinds.begin(), kinds.end(), element.name) == kinds.end(); });
    return missing;
}
