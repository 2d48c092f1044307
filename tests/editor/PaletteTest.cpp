// The shipped palette: every kind the sea and the island levels build can be placed, and a
// placed copy can be seen and clicked.
#include "EditorRunTest.h"

#include "entity/Sprite.h"
#include "entity/TexturedMesh.h"

#include <set>

namespace
{
// The kinds the overworld and the island loaders build.
const std::set<std::string> kSeaKinds = {
    "Sea",           "Island",    "Ship",      "SeaMark",       "Corals",
    "Boundary",      "Seaweed",   "Boundary2", "TutorialText1", "TutorialText3",
    "TutorialText4", "Maelstrom", "Rapids",    "EnemyShip",     "BossShip"};
const std::set<std::string> kIslandKinds = {
    "Sea",        "Island",          "FallenTree",   "Carrots", "InvisWall", "InvisWallC",
    "Tree",       "OverworldReturn", "StaticShip",   "Trunk",   "Boulder",   "Beach",
    "Minion1",    "Minion2",         "Minion3",      "Minion4", "Player",    "IslandGrass",
    "IslandDirt", "IslandSand",      "Rocks",        "Rapids",  "Rune10",    "Rune210",
    "Rune220",    "Rune230",         "Rune240",      "Rune11",  "Rune211",   "Rune221",
    "Rune231",    "Rune241",         "Door10",       "Door210", "Door220",   "Door230",
    "Door240",    "Door11",          "Door211",      "Door221", "Door231",   "Door241",
    "Prize",      "TutorialText2",   "TutorialText5"};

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

TEST_F(EditorRunTest, ShippedPaletteOffersEveryKindOfTheSeaAndTheIslands)
{
    std::filesystem::create_directories(folder.File("assets/data"));
    std::filesystem::copy_file("assets/data/Editor_Definitions.arc",
                               folder.File("assets/data/Editor_Definitions.arc"),
                               std::filesystem::copy_options::overwrite_existing);
    EnterEditor();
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
    for (const EditorEntity* entry : editor->palette)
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
} // namespace
