#include "IslandTest.h"

#include "combat/CombatScene.h"
#include "core/DataError.h"
#include "core/GameConstants.h"
#include "menus/GameOverScene.h"
#include "menus/PauseScene.h"
#include "support/RequiredNumbersFixture.h"
#include "support/WatchedFeedBack.h"
#include "world/island/IslandKinds.h"
#include "world/island/IslandLevelLoader.h"

#include "engine/NESystem.h"

#include "support/DrawnPixels.h"
#include <cmath>

using namespace islandlevel;

namespace
{
constexpr float kIslandZoom = 0.5f;

// A minion standing still right of (x, y), far enough not to notice anyone at first.
Element IdleMinion(double x, double y)
{
    return At("Minion1", x, y,
              {{"endpos.x", "0"}, {"endpos.y", "0"}, {"detectionRadius", "1"}, {"speed", "0"}},
              {Box(90, 90)});
}
} // namespace

TEST_F(IslandTest, ZoomIsHalfOnTheIslandAndWholeElsewhere)
{
    Scene sea;
    IslandScene& island = Land({Player(0, 0), IdleMinion(400, 0)});
    EXPECT_EQ(app->currentScene, &island);
    EXPECT_EQ(app->zoomX, kIslandZoom);
    EXPECT_EQ(app->zoomY, kIslandZoom);

    // Away to the sea and back.
    island.player->overworldScene = &sea;
    app->requestedScene = &sea;
    Frames(1);
    EXPECT_EQ(app->zoomX, 1.0f);
    app->requestedScene = &island;
    Frames(1);
    EXPECT_EQ(app->zoomX, kIslandZoom);

    // A battle: the captain walks into the minion, and back from the battle.
    island.player->position = {400.0f, 0.0f};
    Frames(2);
    ASSERT_EQ(app->currentScene, app->combatScene.get());
    EXPECT_EQ(app->combatScene->returnScene, &island);
    EXPECT_FALSE(app->combatScene->shipBackground);
    EXPECT_EQ(app->zoomX, 1.0f);
    EXPECT_EQ(app->zoomY, 1.0f);
    app->requestedScene = &island;
    Frames(1);
    EXPECT_EQ(app->zoomX, kIslandZoom);
    EXPECT_EQ(app->zoomY, kIslandZoom);
}

TEST_F(IslandTest, ASecondLoadBuildsNothingMore)
{
    IslandScene& island = Land({Player(0, 0), Obstacle("Tree", 300, 0, 50, false)});
    const size_t entities = island.entities.size();
    const IslandPlayer* player = island.player;
    island.Load();
    // Entities added by a second load could still be waiting in the queue; after a frame they
    // would show in the count.
    Frames(1);
    EXPECT_EQ(island.entities.size(), entities);
    // The level holds the captain and a tree, but the captain is kept in player and is not counted
    // here.
    EXPECT_EQ(island.islandEntities.size(), 1u);
    EXPECT_EQ(island.player, player);
}

TEST_F(IslandTest, FloatingTextsShownOrStillQueuedAreFreedWhenTheIslandUnloads)
{
    IslandScene& island = Land({Player(0, 0)});
    bool shownDeleted = false;
    bool queuedDeleted = false;
    ShowWatched(island, &island.player->position, {0.0f, 1.0f, 0.0f, 1.0f}, &shownDeleted);
    Frames(1);
    ShowWatched(island, &island.player->position, {0.0f, 1.0f, 0.0f, 1.0f}, &queuedDeleted);

    island.Unload();
    EXPECT_TRUE(shownDeleted);
    EXPECT_TRUE(queuedDeleted);
    EXPECT_TRUE(island.entities.empty());
    EXPECT_TRUE(island.pendingAdds.empty());
}

TEST_F(IslandTest, CameraFollowsTheCaptainAndHudStaysOnScreen)
{
    IslandScene& island = Land({Player(1000, 800)});
    Frames(1);
    EXPECT_EQ(island.cameraX, std::floor(1000.0f - 640.0f + 25.0f));
    EXPECT_EQ(island.cameraY, std::floor(800.0f - 360.0f));
    // The HUD does not scale with the zoom, so it moves by the zoomed camera.
    EXPECT_FLOAT_EQ(island.hud.hungerIcon.offset.x, 64.0f + island.cameraX * kIslandZoom);
    // Here the camera is at (385, 440), so at half zoom the icon belongs at (64 + 192.5, 48 + 220)
    // = (256.5, 268).
    EXPECT_FLOAT_EQ(island.hud.hungerIcon.offset.y, 48.0f + island.cameraY * kIslandZoom);
}

TEST_F(IslandTest, InvisibleWallsBlockButDrawNothing)
{
    const std::vector<Element> children = {
        Box(100, 400), Picture("assets/graphics/sprites/island/Rocks.png", 400)};
    IslandScene& island =
        Land({Player(0, 0), At("InvisWall", 150, 0, Flags(false, false, 0), children)});
    Entity* wall = Find(island, "InvisWall");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->graphics, nullptr);

    NETestSetKey(kNEKeyD, true);
    Seconds(2.0);
    NETestSetKey(kNEKeyD, false);
    // The captain's right edge stops short of the wall's left edge (100).
    EXPECT_LT(island.player->position.x + 30.0f, 100.0f);
    EXPECT_GT(island.player->position.x, 40.0f);

    // Nothing of the wall's picture reaches the screen: the view centre shows the
    // clear colour where the wall stands, with the captain moved aside.
    island.player->position = {-2000.0f, 0.0f};
    island.SetCamera(150.0f - 640.0f, -360.0f);
    const std::vector<unsigned char> rgba =
        ReadDrawnPixels([&] { island.Draw(); }, static_cast<int>(640 * gNEScreenScaleX),
                        static_cast<int>(360 * gNEScreenScaleY), 1, 1);
    EXPECT_EQ(rgba[0] + rgba[1] + rgba[2], 0);
}

TEST_F(IslandTest, EscapeOpensThePauseMenuOverTheIsland)
{
    IslandScene& island = Land({Player(0, 0)});
    Tap(kNEKeyEscape);
    Frames(1);
    EXPECT_EQ(app->currentScene, app->pauseScene.get());
    EXPECT_EQ(app->pauseScene->returnScene, &island);
    EXPECT_EQ(app->zoomX, 1.0f);
}

TEST_F(IslandTest, HungerDropsOncePerSecondOnTheIsland)
{
    Land({Player(0, 0)});
    gGameState.hunger = 100;
    // These 180 frames plus the one from Land make just over 3 seconds, so exactly three steps
    // fall due.
    Seconds(3.0);
    EXPECT_EQ(gGameState.hunger, 97);
}

using IslandLoaderDeathTest = IslandTest;

TEST_F(IslandLoaderDeathTest, ALevelWithoutThePlayerStopsTheGameNamingTheFile)
{
    const std::string level = WriteLevel({Obstacle("InvisWall", 0, 0, 50, false)});
    IslandScene island;
    EXPECT_EXIT(IslandLevelLoader(island).Build("assets/data/levels/" + level),
                ::testing::ExitedWithCode(kFatalDataExitCode), "level0.arc.*Player");
    // A misspelt player is warned about as it is skipped, and named in the stop.
    islandlevel::Element misspelt = Player(0, 0);
    misspelt.name = "Playr";
    const std::string renamed = WriteLevel({Obstacle("InvisWall", 0, 0, 50, false), misspelt});
    EXPECT_EXIT(IslandLevelLoader(island).Build("assets/data/levels/" + renamed),
                ::testing::ExitedWithCode(kFatalDataExitCode),
                "level1.arc\", element \"Playr #2\": unknown element kind, skipped\n"
                ".*level1.arc.*no \"Player\".*\\(unknown elements skipped: Playr #2\\)");
}

// The numbers the island's table lists for each builder are the ones its loader reads, as
// the editor refuses a level by that table.
TEST_F(IslandLoaderDeathTest, EachBuilderReadsJustTheNumbersTheTableLists)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const requirednumbers::Minimal& minimal : requirednumbers::MinimalElements(
             IslandKinds(), IslandRequiredNumbers, islandlevel::Box(10, 10)))
    {
        SCOPED_TRACE(minimal.element.name + " " +
                     ::testing::PrintToString(minimal.element.parameters));
        // The level needs its one captain: a minimal one, or the usual one before the element.
        const bool captain = minimal.element.name == "Player";
        const auto level = [&](const islandlevel::Element& element)
        {
            return captain ? std::vector<islandlevel::Element>{element}
                           : std::vector<islandlevel::Element>{Player(0, 0), element};
        };
        LandOn(WriteLevel(level(minimal.element)));
        for (const std::string& number : minimal.removed)
        {
            const std::string name =
                WriteLevel(level(requirednumbers::Without(minimal.element, number)));
            IslandScene island;
            EXPECT_EXIT(IslandLevelLoader(island).Build("assets/data/levels/" + name),
                        ::testing::ExitedWithCode(kFatalDataExitCode),
                        requirednumbers::MissingMessage(minimal, captain ? 1 : 2, number));
        }
    }
}

TEST_F(IslandTest, APartyThatStarvesOnAnIslandEndsTheGame)
{
    IslandScene& island = Land({Player(0, 0)});
    gGameState.hunger = 0;
    for (Character& member : gGameState.party)
    {
        member.hp = 1;
    }
    // The tenth second of an empty meter, and its hunger damage, is one second away.
    island.hungerSeconds = 9.0f;
    for (int frame = 0; frame < 120 && app->currentScene == &island; ++frame)
    {
        Frames(1);
    }
    EXPECT_EQ(app->currentScene, app->gameOverScene.get());
    EXPECT_EQ(app->gameOverScene->reason, kGameOverDied);
}
