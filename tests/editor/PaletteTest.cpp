// The shipped palette: every kind the sea and the island levels build can be placed, a
// placed copy can be seen and clicked, and it does in the game what the shipped objects of
// its kind do.
#include "EditorRunTest.h"

#include "core/ArcNode.h"
#include "entity/Sprite.h"
#include "entity/TexturedMesh.h"
#include "world/island/IslandKinds.h"
#include "world/overworld/SeaKinds.h"

#include <map>
#include <set>

namespace
{
// The names in a world's table of kinds, in table order: what its loader builds.
template <typename Build>
std::vector<std::string> KindNames(std::span<const ElementKind<Build>> kinds)
{
    std::vector<std::string> names;
    for (const ElementKind<Build>& kind : kinds)
    {
        names.emplace_back(kind.name);
    }
    return names;
}

const std::vector<std::string> kSeaKinds = KindNames(SeaKinds());
const std::vector<std::string> kIslandKinds = KindNames(IslandKinds());

// The parameters that decide what an object gives or costs the ship or the walker (a
// pickup's negative damage is what it gives) and where it is drawn among the others.
const std::vector<std::string> kBehaviourKeys = {"canPassThrough", "destroyOnCollide",
                                                 "dmgIntervalTime", "dmgOnHit", "layer"};

// Every value each parameter takes in some levels, by kind and parameter name.
using KindValues = std::map<std::string, std::map<std::string, std::set<std::string>>>;

// Reads the shipped levels of the build and gathers their parameter values by kind.
KindValues ShippedValues(const std::vector<std::string>& levels)
{
    KindValues values;
    for (const std::string& level : levels)
    {
        ArcNode root;
        EXPECT_TRUE(root.LoadFromFile(false, "assets/data/levels/" + level + ".arc")) << level;
        const ArcNodes none;
        for (const auto& element : root.children.empty() ? none : root.children[0]->children)
        {
            for (const auto& [name, value] : element->parameters)
            {
                values[element->name][std::string(name)].insert(std::string(value));
            }
        }
        root.DeleteChildren();
        root.Clear();
    }
    return values;
}

// The image file of an object's drawable, or empty text.
std::string ImageOf(const EditorEntity& entity)
{
    if (auto* sprite = dynamic_cast<Sprite*>(entity.graphics))
    {
        return sprite->file;
    }
    if (auto* mesh = dynamic_cast<TexturedMesh*>(entity.graphics))
    {
        return mesh->file;
    }
    return "";
}

using ShippedPaletteTest = EditorRunTest;

// A tab per world in the tables' order, each holding every kind of its world's table once, in
// the table's order, under a caption no other entry has.
TEST_F(ShippedPaletteTest, OffersEveryKindOfEachWorldOnItsTab)
{
    OpenShippedPalette();
    EXPECT_EQ(editor->messageText.text, "") << "the palette loads without a fault";
    const Palette& tabs = editor->paletteTabs;
    ASSERT_EQ(tabs.tabs.size(), 2u) << "every definition is of a kind of the sea or the islands";
    std::set<std::string> captions;
    for (const auto& [tab, kinds] : {std::pair{0u, &kSeaKinds}, std::pair{1u, &kIslandKinds}})
    {
        SCOPED_TRACE(tabs.tabs[tab].name);
        std::vector<std::string> offered;
        for (std::size_t entry : tabs.tabs[tab].entries)
        {
            const EditorEntity& definition = *editor->palette.at(entry);
            SCOPED_TRACE(definition.elementName);
            offered.push_back(definition.elementName);
            EXPECT_TRUE(captions.insert(editor->paletteButtons[entry]->label.text).second)
                << "two entries read " << editor->paletteButtons[entry]->label.text;
            EXPECT_FALSE(definition.masks.empty()) << "a copy could never be clicked";
            EXPECT_TRUE(std::filesystem::is_regular_file(ImageOf(definition)))
                << ImageOf(definition);
            EXPECT_TRUE(definition.properties.contains("layer"));
        }
        EXPECT_EQ(offered, *kinds);
    }
    EXPECT_EQ(tabs.tabs[0].name, "Sea");
    EXPECT_EQ(tabs.tabs[1].name, "Island");
}

// The editor opens on the sea's tab; choosing the island's shows only the island kinds, and
// its "Island (ground)" places the island's ground, not the sea's island.
TEST_F(ShippedPaletteTest, TheIslandTabShowsTheIslandKindsAndPlacesTheGround)
{
    OpenShippedPalette();
    const Palette& tabs = editor->paletteTabs;
    ASSERT_EQ(tabs.tabs.size(), 2u);
    EXPECT_EQ(tabs.shownTab, 0u);
    ClickOn(*tabs.tabs[1].button);
    ASSERT_EQ(tabs.shownTab, 1u);
    for (std::size_t tab = 0; tab < tabs.tabs.size(); ++tab)
    {
        for (std::size_t entry : tabs.tabs[tab].entries)
        {
            SCOPED_TRACE(editor->paletteButtons[entry]->label.text);
            EXPECT_EQ(editor->paletteButtons[entry]->visible, tab == 1u);
        }
    }
    const auto ground = std::ranges::find_if(editor->paletteButtons, [](const Button* button)
                                             { return button->label.text == "Island (ground)"; });
    ASSERT_NE(ground, editor->paletteButtons.end());
    EditorEntity* placed = Place(static_cast<std::size_t>(ground - editor->paletteButtons.begin()));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->elementName, "Island");
    EXPECT_FALSE(placed->properties.contains("sceneToLoad")) << "the sea's island was placed";
    ClickAt(640.0f, 360.0f);
    EXPECT_EQ(editor->selection, std::vector<EditorEntity*>{placed});
}

// A carrot placed from the palette feeds the walker as the shipped carrots do, a reef hurts
// the ship as the shipped reefs do, and each copy is drawn on its kind's layer; a copy
// also carries every parameter the game's loaders read for its kind, so a level holding it
// loads without a missing-number error.
TEST_F(ShippedPaletteTest, EntriesGiveAndCostWhatTheShippedObjectsOfTheirKindDo)
{
    OpenShippedPalette();
    const KindValues sea = ShippedValues({"overworld"});
    const KindValues islands = ShippedValues({"island1", "island2", "island3", "island4"});
    ASSERT_TRUE(islands.contains("Carrots") && sea.contains("Corals"));
    for (std::size_t i = 0; i < editor->palette.size(); ++i)
    {
        const EditorEntity& entry = *editor->palette[i];
        SCOPED_TRACE(entry.elementName + " #" + std::to_string(i + 1));
        const KindValues& shipped = editor->paletteTabs.TabOf(i) == 0 ? sea : islands;
        const auto kind = shipped.find(entry.elementName);
        if (kind == shipped.end())
        {
            continue; // a kind the shipped levels do not use
        }
        for (const auto& [name, values] : kind->second)
        {
            EXPECT_TRUE(entry.properties.contains(name)) << "missing " << name;
        }
        for (const std::string& key : kBehaviourKeys)
        {
            const auto used = kind->second.find(key);
            if (used != kind->second.end())
            {
                EXPECT_TRUE(used->second.contains(entry.GetProperty(key)))
                    << key << " is " << entry.GetProperty(key) << ", shipped levels use "
                    << *used->second.begin();
            }
        }
    }
}
} // namespace
