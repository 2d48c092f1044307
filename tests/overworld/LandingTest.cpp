#include "combat/CombatScene.h"
#include "entity/GameState.h"
#include "menus/PauseScene.h"
#include "tests/support/ArcFixture.h"
#include "tests/support/GameRunTest.h"
#include "tests/support/TempFolder.h"
#include "world/overworld/Island.h"
#include "world/overworld/Overworld.h"
#include "world/overworld/OverworldEnemy.h"
#include "world/overworld/OverworldPlayer.h"

#include <string>
#include <vector>

// Landing on an island through real frames of the game: the ship waits inside an island's
// landing circle, a pirate lies far off until the test puts it on the ship.

namespace
{
using arcfixture::Element;

Element Box(const std::string& size)
{
    return {"CollisionMask",
            {{"type", "AABB"}, {"width", size}, {"height", size}, {"x", "0"}, {"y", "0"}},
            {}};
}

Element Boundary(const std::string& x, const std::string& y)
{
    return {"Boundary",
            {{"x", x},
             {"y", y},
             {"layer", "19"},
             {"canPassThrough", "False"},
             {"destroyOnCollide", "False"},
             {"dmgIntervalTime", "0.5"},
             {"dmgOnHit", "1"}},
            {Box("64")}};
}

Element Enemy(const std::string& kind, const std::string& x, const std::string& y)
{
    return {kind,
            {{"x", x},
             {"y", y},
             {"layer", "6"},
             {"endpos.x", "0"},
             {"endpos.y", "0"},
             {"detectionRadius", "100"},
             {"speed", "0"}},
            {Box("64")}};
}

// The ship at the origin, 400 pixels south of an island whose landing circle reaches 450.
std::vector<Element> IslandAheadLevel()
{
    const Element ship = {"Ship", {{"x", "0"}, {"y", "0"}, {"layer", "5"}}, {Box("60")}};
    const Element island = {"Island",
                            {{"x", "0"},
                             {"y", "-400"},
                             {"layer", "12"},
                             {"islandSprite", "Island_Round.png"},
                             {"interactionRadius", "450"},
                             {"sceneToLoad", "island1.arc"}},
                            {Box("100")}};
    return {{"Level",
             {},
             {Boundary("-2000", "-4000"), Boundary("2000", "3000"), ship, island,
              Enemy("EnemyShip", "1500", "1500"), Enemy("BossShip", "0", "-3000")}}};
}

class LandingTest : public GameRunTest
{
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        ASSERT_FALSE(folder.Path().empty());
        const std::string level = folder.File("sea.arc");
        ASSERT_TRUE(arcfixture::WriteArcFile(level, IslandAheadLevel()));
        ResetGameState();
        app->overworld->levelPath = level;
        app->overworld->Load();
        app->overworld->Initialize();
        app->requestedScene = app->overworld.get();
        Frames(2);
        ASSERT_EQ(app->currentScene, app->overworld.get());
        for (Entity* entity : app->overworld->seaEntities)
        {
            if (auto* found = dynamic_cast<Island*>(entity))
            {
                island = found;
            }
        }
        for (OverworldEnemy* enemy : app->overworld->enemyShips)
        {
            if (enemy->name == "EnemyShip")
            {
                pirate = enemy;
            }
        }
        ASSERT_NE(island, nullptr);
        ASSERT_NE(pirate, nullptr);
    }

    // F pressed in one frame; in the next it is released, which lands the ship.
    void PressF()
    {
        SetKeys({kNEKeyF}, true);
        Frames(1);
        SetKeys({kNEKeyF}, false);
    }

    TempFolder folder;
    Island* island = nullptr;
    OverworldEnemy* pirate = nullptr;
};

TEST_F(LandingTest, AnIslandLandedOnAsAPirateStrikesCanBeLandedOnAfterTheBattle)
{
    PressF();
    // The pirate reaches the ship in the very frame F lands it: the battle wins.
    pirate->position = app->overworld->ship->position;
    Frames(2);
    ASSERT_EQ(app->currentScene, app->combatScene.get());
    EXPECT_FALSE(island->visited) << "the island counts as visited without a landing";

    // Back at sea after the battle, the island still takes a landing, once.
    app->requestedScene = app->combatScene->returnScene;
    Frames(2);
    ASSERT_EQ(app->currentScene, app->overworld.get());
    PressF();
    Frames(2);
    EXPECT_EQ(app->currentScene, &island->islandScene);
    EXPECT_TRUE(island->visited);
}

TEST_F(LandingTest, ALandingOverruledByThePauseMenuLeavesTheIslandToLandOn)
{
    SetKeys({kNEKeyF}, true);
    Frames(1);
    // F released in the frame Escape opens the pause menu.
    SetKeys({kNEKeyF}, false);
    SetKeys({kNEKeyEscape}, true);
    Frames(2);
    SetKeys({kNEKeyEscape}, false);
    ASSERT_EQ(app->currentScene, app->pauseScene.get());
    EXPECT_FALSE(island->visited) << "the island counts as visited without a landing";
}
TEST_F(LandingTest, LosingTheFocusAtSeaInABattleAndOnAnIslandOpensThePauseMenu)
{
    // The window loses the focus; the frame after the pump that saw it opens the menu.
    const auto loseFocusIn = [this](Scene* scene)
    {
        ASSERT_EQ(app->currentScene, scene);
        NETestPostFocusLoss();
        Frames(3);
        EXPECT_EQ(app->currentScene, app->pauseScene.get());
        EXPECT_EQ(app->pauseScene->returnScene, scene);
        // Resumed, the game plays on: the focus loss was one event, not a state.
        app->requestedScene = scene;
        Frames(3);
        EXPECT_EQ(app->currentScene, scene);
    };
    loseFocusIn(app->overworld.get());

    pirate->position = app->overworld->ship->position;
    Frames(2);
    loseFocusIn(app->combatScene.get());

    app->requestedScene = app->combatScene->returnScene;
    Frames(2);
    PressF();
    Frames(2);
    loseFocusIn(&island->islandScene);
}
} // namespace
