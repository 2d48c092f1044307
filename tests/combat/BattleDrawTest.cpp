#include "core/GameConstants.h"
#include "engine/NESystem.h"
#include "tests/combat/CombatRunTest.h"

#include <GL/gl.h>
#include <array>
#include <gtest/gtest.h>

namespace
{
using Rgb = std::array<int, 3>;

class BattleDrawTest : public CombatRunTest
{
protected:
    // Draws the battle into a frame and reads back the pixel at a point of the view.
    Rgb DrawAndRead(float x, float y)
    {
        NESysFrameStart();
        battle->Draw();
        unsigned char rgba[4] = {};
        // The frame's rows count from the bottom.
        glReadPixels(static_cast<int>(x * gNEScreenScaleX),
                     static_cast<int>((kViewHeight - y) * gNEScreenScaleY), 1, 1, GL_RGBA,
                     GL_UNSIGNED_BYTE, rgba);
        NESysFrameEnd();
        return {rgba[0], rgba[1], rgba[2]};
    }
};

TEST_F(BattleDrawTest, TheBackgroundShowsWhereTheBattleBeganAndNothingIsDrawnWithoutOne)
{
    // High in the middle: the ship's sail, or the island's sky.
    constexpr float kX = 640.0f;
    constexpr float kY = 40.0f;
    Begin(WriteBattle("look.arc", {Data(0, 0, 0), Enemy("Crab", 40, 0, 5, -100, "Heal")}), &scene);
    const Rgb ship = DrawAndRead(kX, kY);
    battle->shipBackground = false;
    const Rgb island = DrawAndRead(kX, kY);
    const int difference = std::abs(ship[0] - island[0]) + std::abs(ship[1] - island[1]) +
                           std::abs(ship[2] - island[2]);
    EXPECT_GT(difference, 60) << "ship " << ship[0] << "," << ship[1] << "," << ship[2]
                              << " island " << island[0] << "," << island[1] << "," << island[2];

    // A battle that could not be read draws nothing over the battle's grey.
    app->requestedScene = &scene;
    Frames(1);
    Begin("assets/data/No_Such_Battle.arc", nullptr);
    const Rgb grey = {51, 51, 51};
    EXPECT_EQ(DrawAndRead(kX, kY), grey);
}
} // namespace
