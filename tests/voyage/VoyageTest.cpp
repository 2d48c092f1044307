#include "voyage/Voyage.h"

#include "core/GameConstants.h"
#include "entity/GameState.h"
#include "menus/GameOverScene.h"
#include "menus/MainMenu.h"
#include "support/GameRunTest.h"
#include "world/overworld/Island.h"
#include "world/overworld/Overworld.h"
#include "world/overworld/OverworldEnemy.h"

#include <cstdlib>
#include <iostream>

namespace
{
// Frames the whole voyage may take: half an hour of play at 60 frames a second.
constexpr long kVoyageFrames = 30L * 60L * 60L;
// Frames a wreck on the reefs may take, and a click on the game-over screen.
constexpr long kWreckFrames = 10L * 60L * 60L;
constexpr long kClickFrames = 120;

// The shipped game, played from the main menu by the scripted player.
class VoyageTest : public GameRunTest
{
protected:
    // The C library's first sequence, which rand gives before anything seeds it.
    static constexpr unsigned kBattleOrderSeed = 1;

    void SetUp() override
    {
        GameRunTest::SetUp();
        // The game seeds rand from the clock at start; the scripted crew is played on the
        // battles of that first sequence, in its order.
        std::srand(kBattleOrderSeed);
    }

    // A new voyage: a whole ship and a fed, healthy crew, every island unvisited and every
    // pirate back on patrol.
    void ExpectAFreshVoyage()
    {
        EXPECT_EQ(gGameState.shipHealth, gGameState.maxShipHealth);
        EXPECT_EQ(gGameState.hunger, gGameState.maxHunger);
        for (const Island* island : Islands())
        {
            EXPECT_FALSE(island->visited) << island->sceneToLoad;
        }
        for (const OverworldEnemy* enemy : app->overworld->enemyShips)
        {
            EXPECT_FALSE(enemy->engaged) << enemy->name;
        }
        for (const Character& member : gGameState.party)
        {
            EXPECT_EQ(member.hp, member.maxHp) << member.name;
        }
    }

    // The islands of the sea, as the overworld built them.
    std::vector<Island*> Islands() const
    {
        std::vector<Island*> islands;
        for (Entity* entity : app->overworld->seaEntities)
        {
            if (auto* island = dynamic_cast<Island*>(entity))
            {
                islands.push_back(island);
            }
        }
        return islands;
    }
};
} // namespace

TEST_F(VoyageTest, PlaysFromTheMainMenuToTheBossVictory)
{
    Voyage voyage(*app, Voyage::Aim::Win);
    const bool ended = voyage.PlayUntilGameOver(kVoyageFrames);
    std::cout << voyage.Report();
    ASSERT_TRUE(ended) << "the voyage did not end within half an hour of play";
    EXPECT_EQ(app->gameOverScene->reason, kGameOverVictory);
    EXPECT_EQ(voyage.record.islandsVisited.size(), Islands().size());
    EXPECT_GT(voyage.record.pickupsTaken, 0);
    EXPECT_GE(voyage.record.battlesWon, 1);
}

TEST_F(VoyageTest, AWreckEndsTheVoyageAndRestartOrTheMenuStartsAFreshOne)
{
    Voyage voyage(*app, Voyage::Aim::Wreck);
    ASSERT_TRUE(voyage.PlayUntilGameOver(kWreckFrames)) << voyage.Report();
    EXPECT_EQ(app->gameOverScene->reason, kGameOverDied);
    EXPECT_EQ(gGameState.shipHealth, 0);
    ASSERT_TRUE(voyage.Click(app->gameOverScene->restartButton, kClickFrames));
    EXPECT_EQ(app->currentScene, app->overworld.get());
    ExpectAFreshVoyage();

    Voyage again(*app, Voyage::Aim::Wreck);
    ASSERT_TRUE(again.PlayUntilGameOver(kWreckFrames)) << again.Report();
    ASSERT_TRUE(again.Click(app->gameOverScene->quitToMenuButton, kClickFrames));
    EXPECT_EQ(app->currentScene, app->mainMenu.get());
    ASSERT_TRUE(again.Click(app->mainMenu->playButton, kClickFrames));
    EXPECT_EQ(app->currentScene, app->overworld.get());
    ExpectAFreshVoyage();
}
