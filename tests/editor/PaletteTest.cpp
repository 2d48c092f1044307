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
// The names in a world's table of kinds: what its loader builds.
template <typename Build> std::set<std::string> KindNames(std::span<const ElementKind<Build>> kinds)
{
    std::set<std::string> names;
    for (const ElementKind<Build>& kind : kinds)
    {
        names.insert(kind.name);
    }
    return names;
}

const std::set<std::string> kSeaKinds = KindNames(SeaKinds());
const std::set<std::string> kIslandKinds = KindNames(IslandKinds());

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

TEST_F(ShippedPaletteTest, OffersEveryKindOfTheSeaAndTheIslands)
{
    OpenShippedPalette();
    EXPECT_EQ(editor->messageText.text, "") << "the palette loads without a fault";
    ASSERT_EQ(editor->paletteButtons.size(), kSeaKinds.size() + kIslandKinds.size());
    // The sea's kinds come first, then the islands'.
    for (std::size_t i = 0; i < editor->palette.size(); ++i)
    {
        const EditorEntity& entry = *editor->palette[i];
        const std::set<std::string>& kinds = i < kSeaKinds.size() ? kSeaKinds : kIslandKinds;
        SCOPED_TRACE(entry.elementName + " #" + std::to_string(i + 1));
        EXPECT_TRUE(kinds.contains(entry.elementName));
        EXPECT_EQ(editor->paletteButtons[i]->label.text, entry.elementName);
        EXPECT_FALSE(entry.masks.empty()) << "a copy could never be clicked";
        EXPECT_TRUE(std::filesystem::is_regular_file(ImageOf(entry))) << ImageOf(entry);
        EXPECT_TRUE(entry.properties.contains("layer"));
    }
    std::set<std::string> offered;
    for (const std::unique_ptr<EditorEntity>& entry : editor->palette)
    {
        offered.insert(entry->elementName);
    }
    for (const std::set<std::string>* kinds : {&kSeaKinds, &kIslandKinds})
    {
        for (const std::string& kind : *kinds)
        {
            EXPECT_TRUE(offered.contains(kind)) << kind;
        }
    }

    // The second "Island" button places the island ground, not the sea's island.
    EditorEntity* ground = Place(kSeaKinds.size() + 1);
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->elementName, "Island");
    EXPECT_FALSE(ground->properties.contains("sceneToLoad"));
    ClickAt(640.0f, 360.0f);
    EXPECT_EQ(editor->selection, std::vector<EditorEntity*>{ground});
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
        const KindValues& shipped = i < kSeaKinds.size() ? sea : islands;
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
