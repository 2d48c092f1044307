// Playing the level being edited: F5 (or PLAY) starts the sea or the island from its ship or
// captain with a fresh play state, and Escape or the end of the play brings the editor back
// with the level, the view and the unsaved mark as they were, nothing written but the
// played copy in the player's state folder, which is gone again.
#include "EditorRunTest.h"

#include "app/MenuHandOvers.h"
#include "core/ArcNode.h"
#include "core/GameConstants.h"
#include "editor/Palette.h"
#include "entity/GameState.h"
#include "entity/LevelSchema.h"
#include "world/island/IslandPlayer.h"
#include "world/island/IslandScene.h"
#include "world/overworld/Overworld.h"
#include "world/overworld/OverworldEnemy.h"
#include "world/overworld/OverworldPlayer.h"

#include <fstream>
#include <sstream>

namespace
{
// A hunger the fresh play state never starts with, standing for a voyage under way.
constexpr int kVoyageHunger = 3;
// How far right of the ship the sea's island stands: the ship is clear of its shore and
// inside its landing circle.
constexpr float kShoreDistance = 260.0f;

// What the editor shows and keeps: it must be the same after a play.
struct EditorSnapshot
{
    std::vector<EditorEntity*> objects;
    std::vector<EditorEntity*> selection;
    std::vector<std::map<std::string, std::string>> properties;
    float cameraX;
    float cameraY;
    float zoom;
    std::string title;
    bool unsaved;

    bool operator==(const EditorSnapshot&) const = default;
};

class TestPlayTest : public EditorRunTest
{
protected:
    // Places the shipped palette's entry of a kind of a world's tab and returns it.
    EditorEntity* PlaceKind(const std::string& world, const std::string& kind)
    {
        for (const Palette::Tab& tab : editor->paletteTabs.tabs)
        {
            for (std::size_t entry : tab.entries)
            {
                if (tab.name == world && editor->palette[entry]->elementName == kind)
                {
                    return Place(entry);
                }
            }
        }
        ADD_FAILURE() << "no " << kind << " on the " << world << " tab";
        return nullptr;
    }
    EditorEntity* PlaceOnSea(const std::string& kind) { return PlaceKind(Palette::kSeaTab, kind); }
    EditorEntity* PlaceOnIsland(const std::string& kind)
    {
        return PlaceKind(Palette::kIslandTab, kind);
    }

    static NEVec2 PlaceOf(const EditorEntity& object)
    {
        return {ArcNode::ArcToFloat(object.GetProperty("x")).value,
                ArcNode::ArcToFloat(object.GetProperty("y")).value};
    }

    EditorSnapshot Snapshot() const
    {
        EditorSnapshot shot{Objects(),
                            editor->selection,
                            {},
                            editor->cameraX,
                            editor->cameraY,
                            editor->view.Zoom(),
                            editor->titleText.text,
                            editor->HasUnsavedChanges()};
        for (const EditorEntity* object : shot.objects)
        {
            shot.properties.emplace_back(object->properties.begin(), object->properties.end());
        }
        return shot;
    }

    // Zooms in and pans, so that a view put back at its start would show.
    void MoveTheView()
    {
        MoveCursorTo(900.0f, 200.0f);
        NETestScrollWheel(1);
        Frames(1);
        SetKeys({kNEKeyD}, true);
        Frames(10);
        SetKeys({kNEKeyD}, false);
        Frames(1);
    }

    // F5 with a voyage's play state standing; the scene played, or null.
    PlayScene* PressF5()
    {
        gGameState.hunger = kVoyageHunger;
        Tap(kNEKeyF5);
        return editor->play.Played();
    }

    // Checks that the game's own play state and hand-overs are back.
    void ExpectGameBack() const
    {
        EXPECT_FALSE(editor->play.Playing());
        EXPECT_EQ(gGameState.hunger, kVoyageHunger) << "the voyage's play state comes back";
        EXPECT_NE(dynamic_cast<MenuHandOvers*>(app->playHandOvers.get()), nullptr);
        EXPECT_FALSE(std::filesystem::exists(LevelTestPlay::PlayedLevelFile()));
    }

    static std::string Bytes(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
};

TEST_F(TestPlayTest, F5PlaysTheIslandFromItsCaptainAndEscapeComesBackToItUnchanged)
{
    OpenShippedPalette();
    EditorEntity* captain = PlaceOnIsland("Player");
    ASSERT_NE(captain, nullptr);
    ClickAt(kViewCentreX, kViewCentreY);
    MoveTheView();
    ASSERT_NE(PlaceOnIsland("Sea"), nullptr);
    const EditorSnapshot before = Snapshot();
    ASSERT_TRUE(before.unsaved);
    ASSERT_EQ(before.selection, std::vector<EditorEntity*>{captain});

    auto* island = dynamic_cast<IslandScene*>(PressF5());
    ASSERT_NE(island, nullptr) << editor->messageText.text;
    EXPECT_EQ(app->currentScene, island);
    ASSERT_NE(island->player, nullptr);
    EXPECT_EQ(island->player->position.x, PlaceOf(*captain).x);
    EXPECT_EQ(island->player->position.y, PlaceOf(*captain).y);
    EXPECT_EQ(island->islandEntities.size(), 1u) << "the water";
    EXPECT_EQ(gGameState.hunger, gGameState.maxHunger) << "a fresh play state";
    EXPECT_EQ(app->zoomX, 0.5f);

    Tap(kNEKeyEscape);
    EXPECT_EQ(app->currentScene, editor);
    EXPECT_TRUE(Snapshot() == before) << "the level, the selection, the view and the unsaved mark";
    ExpectGameBack();
    EXPECT_FALSE(std::filesystem::exists(PlayerLevelsFolder())) << "nothing saved";
    EXPECT_TRUE(std::filesystem::is_empty(LevelsFolder()));
}

TEST_F(TestPlayTest, F5PlaysTheSeaFromItsShipAndTheLevelFileStaysAsSaved)
{
    OpenShippedPalette();
    EditorEntity* boss = PlaceOnSea("BossShip");
    ASSERT_NE(boss, nullptr);
    boss->SetProperty("y", "-3000.000000");
    MoveTheView();
    EditorEntity* ship = PlaceOnSea("Ship");
    ASSERT_NE(ship, nullptr);
    TypeInto(editor->saveNameInput, "cove");
    ClickOn(editor->saveButton);
    const std::string saved = Bytes(SavedLevelFile("cove"));
    ASSERT_FALSE(saved.empty()) << editor->messageText.text;
    // An island beside the ship, near enough to land on.
    EditorEntity* shore = PlaceOnSea("Island");
    ASSERT_NE(shore, nullptr);
    shore->SetProperty("x", FormatLevelNumber(PlaceOf(*ship).x + kShoreDistance));
    const EditorSnapshot before = Snapshot();
    ASSERT_TRUE(before.unsaved);

    auto* sea = dynamic_cast<Overworld*>(PressF5());
    ASSERT_NE(sea, nullptr) << editor->messageText.text;
    EXPECT_EQ(app->currentScene, sea);
    EXPECT_NE(sea, app->overworld.get()) << "the game's own voyage is not touched";
    ASSERT_NE(sea->ship, nullptr);
    EXPECT_EQ(sea->ship->position.x, PlaceOf(*ship).x);
    EXPECT_EQ(sea->ship->position.y, PlaceOf(*ship).y);
    ASSERT_NE(sea->bossShip, nullptr);
    EXPECT_EQ(sea->bossShip->position.y, -3000.0f);

    // Escape on an island of the played sea comes back to the editor too.
    Tap(kNEKeyF);
    Frames(1);
    ASSERT_NE(dynamic_cast<IslandScene*>(app->currentScene), nullptr) << "no landing";
    Tap(kNEKeyEscape);
    EXPECT_EQ(app->currentScene, editor);
    EXPECT_TRUE(Snapshot() == before);
    ExpectGameBack();
    EXPECT_EQ(Bytes(SavedLevelFile("cove")), saved) << "the level's own file is not written";
}

TEST_F(TestPlayTest, ALevelTheGameWouldStopOnIsNotPlayedAndTheMessageSaysWhy)
{
    struct Case
    {
        const char* name;
        const char* world;
        std::vector<const char*> kinds;
        // A property of the last object made unreadable, or null.
        const char* broken;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"an empty level", Palette::kIslandTab, {}, nullptr, "no \"Player\" element"},
        {"a sea without its boss", Palette::kSeaTab, {"Ship"}, nullptr, "the sea has no boss ship"},
        {"two captains",
         Palette::kIslandTab,
         {"Player", "Player"},
         nullptr,
         "more than one \"Player\""},
        {"a position that is no number", Palette::kIslandTab, {"Player"}, "x", "parameter \"x\""},
        {"an island nobody can land on",
         Palette::kSeaTab,
         {"Ship", "BossShip", "Island"},
         "sceneToLoad",
         "cannot be landed on"},
    };
    OpenShippedPalette();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        editor->ClearLevel();
        EditorEntity* last = nullptr;
        for (const char* kind : c.kinds)
        {
            last = PlaceKind(c.world, kind);
            ASSERT_NE(last, nullptr);
        }
        if (c.broken != nullptr)
        {
            last->SetProperty(c.broken, "nowhere");
        }
        EXPECT_EQ(PressF5(), nullptr);
        EXPECT_EQ(app->currentScene, editor);
        EXPECT_NE(editor->messageText.text.find("Cannot play the level: "), std::string::npos)
            << editor->messageText.text;
        EXPECT_NE(editor->messageText.text.find(c.reason), std::string::npos)
            << editor->messageText.text;
        EXPECT_NE(dynamic_cast<MenuHandOvers*>(app->playHandOvers.get()), nullptr);
        EXPECT_EQ(gGameState.hunger, kVoyageHunger);
    }
}

TEST_F(TestPlayTest, TheBoatAndPlayButtonEndAndStartAPlay)
{
    OpenShippedPalette();
    ASSERT_NE(PlaceOnIsland("Player"), nullptr);
    ASSERT_NE(PlaceOnIsland("OverworldReturn"), nullptr);
    const EditorSnapshot before = Snapshot();

    gGameState.hunger = kVoyageHunger;
    ClickOn(editor->playButton);
    ASSERT_NE(dynamic_cast<IslandScene*>(editor->play.Played()), nullptr)
        << editor->messageText.text;
    Frames(1);
    ASSERT_EQ(app->currentScene, editor->play.Played());
    // The captain stands on the boat: F, once let go, takes him back, here to the editor.
    Tap(kNEKeyF);
    Frames(1);
    EXPECT_EQ(app->currentScene, editor);
    EXPECT_TRUE(Snapshot() == before);
    ExpectGameBack();
}
} // namespace
