// The level documentation's tables of the sea's and the island's kinds are the tables the
// loaders build from: each row of the documentation is a run of kinds alike in every column.
#include "entity/LevelSchema.h"
#include "world/island/IslandKinds.h"
#include "world/overworld/SeaKinds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr const char* kLevelDocs = BRINMOOR_SOURCE_DIR "/docs/level-files.md";
constexpr const char* kTableHeader = "| Kind | What it is | Own parameters | Required numbers | "
                                     "Passage | On contact | Masks | Graphic |";
constexpr const char* kTableRule = "|---|---|---|---|---|---|---|---|";

std::string PassageText(Passage passage)
{
    switch (passage)
    {
    case Passage::kNone:
        return "";
    case Passage::kBlocks:
        return "blocks";
    case Passage::kPassesThrough:
        return "passes over";
    case Passage::kAsLevelSays:
        return "blocks unless `canPassThrough`";
    }
    return "?";
}

std::string ContactText(Contact contact)
{
    switch (contact)
    {
    case Contact::kNothing:
        return "";
    case Contact::kHurtsOnBump:
        return "hurts on a bump and every `dmgIntervalTime` on it";
    case Contact::kHurtsWhileOn:
        return "hurts every `dmgIntervalTime` on it";
    case Contact::kPushes:
        return "pushes";
    case Contact::kLands:
        return "F lands";
    case Contact::kStartsBattle:
        return "a battle";
    case Contact::kStartsBossBattle:
        return "the boss's battle";
    case Contact::kFeeds:
        return "feeds the party";
    case Contact::kRepairsShip:
        return "repairs the ship";
    case Contact::kRaisesLevel:
        return "a level for everyone";
    case Contact::kOpensDoor:
        return "opens its door";
    case Contact::kReturnsToShip:
        return "F returns to the ship";
    }
    return "?";
}

// The kinds of a mask or graphic set, or "none".
std::string KindsText(unsigned kinds, const std::vector<std::pair<unsigned, const char*>>& names)
{
    std::string text;
    for (const auto& [bit, name] : names)
    {
        if ((kinds & bit) != 0u)
        {
            text += (text.empty() ? "" : ", ") + std::string(name);
        }
    }
    return text.empty() ? "none" : text;
}

// The numbers a builder needs besides the place and the layer, with when it needs them.
std::string RequiredText(std::span<const RequiredNumber> required)
{
    std::string text;
    for (const RequiredNumber& number : required)
    {
        const char* when = number.when == Needed::kWhenStraight   ? " (straight)"
                           : number.when == Needed::kWhenSwirling ? " (swirling)"
                                                                  : "";
        text += (text.empty() ? "`" : ", `") + std::string(number.parameter) + "`" + when;
    }
    return text;
}

// The numbers each builder of a world needs.
template <typename Build> using Requirements = std::span<const RequiredNumber> (*)(Build);

// Everything a documentation row shows of a kind but its name.
template <typename Build>
std::string Columns(const ElementKind<Build>& kind, Requirements<Build> required)
{
    const std::string tag = kind.tag != nullptr ? " (tag `" + std::string(kind.tag) + "`)" : "";
    // Without a mask nothing ever meets the object, whatever its passage.
    const std::string passage = kind.masks != 0u ? PassageText(kind.passage) : "";
    return " | " + std::string(kind.summary) + tag + " | " + kind.parameters + " | " +
           RequiredText(required(kind.build)) + " | " + passage + " | " +
           ContactText(kind.contact) + " | " +
           KindsText(kind.masks, {{kLevelMaskAABB, "AABB"},
                                  {kLevelMaskCircle, "Circle"},
                                  {kLevelMaskPolygon, "Polygon"}}) +
           " | " +
           KindsText(kind.graphics, {{kLevelGraphicSprite, "Sprite"},
                                     {kLevelGraphicAnimatedSprite, "AnimatedSprite"},
                                     {kLevelGraphicTexturedMesh, "TexturedMesh"},
                                     {kLevelGraphicText, "Text"},
                                     {kLevelGraphicParticleEmitter, "ParticleEmitter"}}) +
           " |";
}

// The documentation's table of a world: its header, then one row per run of kinds alike.
template <typename Build>
std::vector<std::string> Render(std::span<const ElementKind<Build>> kinds,
                                Requirements<Build> required)
{
    std::vector<std::string> lines = {kTableHeader, kTableRule};
    std::string names;
    for (std::size_t i = 0; i < kinds.size(); ++i)
    {
        names += (names.empty() ? "`" : ", `") + std::string(kinds[i].name) + "`";
        const std::string columns = Columns(kinds[i], required);
        if (i + 1 == kinds.size() || Columns(kinds[i + 1], required) != columns)
        {
            lines.push_back("| " + names + columns);
            names.clear();
        }
    }
    return lines;
}

// The table in the documentation after the line heading it: the lines up to the first
// that is no table line.
std::vector<std::string> DocumentedTable(const std::string& heading)
{
    std::ifstream docs(kLevelDocs);
    EXPECT_TRUE(docs.is_open()) << kLevelDocs;
    std::vector<std::string> table;
    bool found = false;
    for (std::string line; std::getline(docs, line);)
    {
        if (!found)
        {
            found = line == heading;
            continue;
        }
        if (!table.empty() && line.rfind("|", 0) != 0)
        {
            break;
        }
        if (line.rfind("|", 0) == 0)
        {
            table.push_back(line);
        }
    }
    EXPECT_TRUE(found) << "no heading " << heading;
    return table;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::ostringstream text;
    for (const std::string& line : lines)
    {
        text << line << "\n";
    }
    return text.str();
}

TEST(KindDocs, TheLevelDocumentationShowsTheSeasAndTheIslandsTablesOfKinds)
{
    EXPECT_EQ(Joined(DocumentedTable("## Sea levels")),
              Joined(Render(SeaKinds(), SeaRequiredNumbers)))
        << "docs/level-files.md: the sea's table differs from world/overworld/SeaKinds.cpp";
    EXPECT_EQ(Joined(DocumentedTable("## Island levels")),
              Joined(Render(IslandKinds(), IslandRequiredNumbers)))
        << "docs/level-files.md: the island's table differs from world/island/IslandKinds.cpp";
}

// A kind is named once per world, so the loaders' look-up and the editor's palette agree.
TEST(KindTables, NameEachKindOnce)
{
    const auto unique = [](auto kinds)
    {
        std::set<std::string> names;
        for (const auto& kind : kinds)
        {
            EXPECT_TRUE(names.insert(kind.name).second) << kind.name;
        }
    };
    unique(SeaKinds());
    unique(IslandKinds());
}
} // namespace
