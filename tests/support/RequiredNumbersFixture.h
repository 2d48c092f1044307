#pragma once

// Elements that carry just the numbers a world's kind table says its builders need, to hold
// the table to what the loader really reads.

#include "support/ArcFixture.h"
#include "world/common/ElementKind.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace requirednumbers
{
// An element of the first kind of one builder, the numbers the table lists for it, and
// those of them to remove one at a time: each removal is a death test, which costs a start
// of the game, so "x", "y" and "layer", read for every builder by LevelElement, only for
// the first builder, and a number of a current only for the first type that needs it.
struct Minimal
{
    arcfixture::Element element;
    std::vector<std::string> needed;
    std::vector<std::string> removed;
};

// The "type" texts that make a current straight, swirling and neither; other builders
// read none, so they need the same numbers for each.
inline const char* const kTypes[] = {"", "clockwise", "outward"};

// For every builder of the table, and every type that changes what it needs: an element of
// its first kind with the needed numbers, each "1", its type (when not empty) and mask.
template <typename Build>
std::vector<Minimal> MinimalElements(std::span<const ElementKind<Build>> kinds,
                                     std::span<const RequiredNumber> (*required)(Build),
                                     const arcfixture::Element& mask)
{
    std::vector<Minimal> made;
    std::vector<Build> seen;
    const std::vector<std::string> common = NeededNumbers({}, ArcNode());
    for (const ElementKind<Build>& kind : kinds)
    {
        if (std::find(seen.begin(), seen.end(), kind.build) != seen.end())
        {
            continue;
        }
        seen.push_back(kind.build);
        std::vector<std::vector<std::string>> tried;
        std::vector<std::string> done = made.empty() ? std::vector<std::string>() : common;
        for (const char* type : kTypes)
        {
            Minimal minimal{{kind.name, {}, {mask}}, {}, {}};
            if (*type != '\0')
            {
                minimal.element.parameters.emplace_back("type", type);
            }
            ArcNode node;
            node.name = kind.name;
            node.SetParameter("type", type);
            minimal.needed = NeededNumbers(required(kind.build), node);
            if (std::find(tried.begin(), tried.end(), minimal.needed) != tried.end())
            {
                continue;
            }
            tried.push_back(minimal.needed);
            std::copy_if(minimal.needed.begin(), minimal.needed.end(),
                         std::back_inserter(minimal.removed),
                         [&](const std::string& number)
                         { return std::find(done.begin(), done.end(), number) == done.end(); });
            done.insert(done.end(), minimal.removed.begin(), minimal.removed.end());
            for (const std::string& number : minimal.needed)
            {
                minimal.element.parameters.emplace_back(number, "1");
            }
            made.push_back(minimal);
        }
    }
    return made;
}

// The element without one of its parameters.
inline arcfixture::Element Without(arcfixture::Element element, const std::string& parameter)
{
    std::erase_if(element.parameters, [&](const auto& entry) { return entry.first == parameter; });
    return element;
}

// What the game's fatal data error says of the missing number of the element at place
// (from 1) in the level.
inline std::string MissingMessage(const Minimal& minimal, std::size_t place,
                                  const std::string& parameter)
{
    return "element \"" + minimal.element.name + " #" + std::to_string(place) + "\", parameter \"" +
           parameter + "\": missing parameter";
}
} // namespace requirednumbers
