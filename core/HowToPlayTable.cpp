/*
 * Turns the caps of one help line into the texts drawn on them. CapLabels walks the caps in order:
 * fixed labels pass through as written, while the names of bound keys are looked up in the given
 * bindings and shortened by CapName. Nothing is cached, so a call after a key change gives the new
 * names.
 */
#include "core/HowToPlayTable.h"

#include "core/KeyBindings.h"
#include "engine/NEKeys.h"

#include <array>
#include <string_view>

namespace
{
// Long key names and the short forms caps show.
struct ShortName
{
    std::string_view name;
    std::string_view shorter;
};
constexpr ShortName kShortNames[] = {{"Escape", "Esc"}, {"Delete", "Del"}};
constexpr ShortName kShortPrefixes[] = {{"Left ", "L "}, {"Right ", "R "}};

// The menu directions in the order the caps list them, and the arrow key of each.
struct Direction
{
    Action action;
    unsigned arrow;
};
constexpr std::array<Direction, 4> kDirections = {{{Action::MenuUp, kNEKeyUp},
                                                   {Action::MenuDown, kNEKeyDown},
                                                   {Action::MenuLeft, kNEKeyLeft},
                                                   {Action::MenuRight, kNEKeyRight}}};
constexpr const char* kArrowsLabel = "Arrows";

// Adds either one label or four, so a line can end up with more labels than it has caps.
void AddMenuDirections(std::vector<std::string>& labels, const KeyBindings& keys)
{
    // One direction on another key is enough to clear this: with MenuUp on W, all four keys are
    // named separately.
    bool arrows = true;
    for (const Direction& direction : kDirections)
    {
        arrows = arrows && keys.KeyOf(direction.action) == direction.arrow;
    }
    if (arrows)
    {
        labels.emplace_back(kArrowsLabel);
        return;
    }
    for (const Direction& direction : kDirections)
    {
        labels.push_back(CapName(keys.KeyName(direction.action)));
    }
}
} // namespace

std::string CapName(const std::string& keyName)
{
    for (const ShortName& entry : kShortNames)
    {
        if (keyName == entry.name)
        {
            return std::string(entry.shorter);
        }
    }
    for (const ShortName& entry : kShortPrefixes)
    {
        // The prefixes end in a space, so "Left Shift" becomes "L Shift" while the arrow key's
        // plain "Left" does not match and stays whole.
        if (keyName.starts_with(entry.name))
        {
            return std::string(entry.shorter) + keyName.substr(entry.name.size());
        }
    }
    return keyName;
}

std::vector<std::string> CapLabels(const HowToPlayLine& line, const KeyBindings& keys)
{
    std::vector<std::string> labels;
    for (const HowToPlayCap& cap : line.caps)
    {
        switch (cap.kind)
        {
        case CapKind::kFixed:
            labels.emplace_back(cap.label);
            break;
        case CapKind::kBound:
            labels.push_back(CapName(keys.KeyName(cap.action)));
            break;
        case CapKind::kMenuDirections:
            AddMenuDirections(labels, keys);
            break;
        }
    }
    return labels;
}
