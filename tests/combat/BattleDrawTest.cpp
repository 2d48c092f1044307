#include "combat/BattleButtonPlaces.h"
#include "core/GameConstants.h"
#include "engine/NESystem.h"
#include "entity/GameState.h"
#include "support/InkFrame.h"
#include "tests/combat/CombatRunTest.h"

#include "support/DrawnPixels.h"
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Rgb = std::array<int, 3>;

// Where each field of a stats line starts, measured in the line's font: fields are parted by
// two spaces or more (a name may hold a single one).
std::vector<float> FieldStarts(const Text& line)
{
    std::vector<float> starts;
    Text ruler = line;
    const std::string& text = line.text;
    for (std::size_t at = 0; at < text.size(); at = text.find("  ", at))
    {
        at = text.find_first_not_of(' ', at);
        if (at == std::string::npos)
        {
            break;
        }
        ruler.text = text.substr(0, at);
        starts.push_back(ruler.Width());
    }
    return starts;
}

class BattleDrawTest : public CombatRunTest
{
protected:
    // Draws the battle into a frame and reads back the pixel at a point of the view.
    Rgb DrawAndRead(float x, float y)
    {
        // The frame's rows count from the bottom.
        const std::vector<unsigned char> rgba =
            ReadDrawnPixels([&] { battle->Draw(); }, static_cast<int>(x * gNEScreenScaleX),
                            static_cast<int>((kViewHeight - y) * gNEScreenScaleY), 1, 1);
        return {rgba[0], rgba[1], rgba[2]};
    }
};

TEST_F(BattleDrawTest, TheBackgroundShowsWhereTheBattleBeganAndNothingIsDrawnWithoutOne)
{
    // High in the middle: the ship's sail, or the island's sky.
    constexpr float kX = kViewCentreX;
    constexpr float kY = 40.0f;
    Begin(WriteBattle("look.arc", {Data(0, 0, 0), Enemy("Crab", 40, 0, 5, -100, "Heal")}), &scene);
    const Rgb ship = DrawAndRead(kX, kY);
    battle->shipBackground = false;
    const Rgb island = DrawAndRead(kX, kY);
    const int difference = std::abs(ship[0] - island[0]) + std::abs(ship[1] - island[1]) +
                           std::abs(ship[2] - island[2]);
    EXPECT_GT(difference, 60) << "ship " << ship[0] << "," << ship[1] << "," << ship[2]
                              << " island " << island[0] << "," << island[1] << "," << island[2];

    // A battle that was unloaded draws nothing over the battle's grey.
    app->requestedScene = &scene;
    Frames(1);
    battle->Unload();
    const Rgb grey = {51, 51, 51};
    EXPECT_EQ(DrawAndRead(kX, kY), grey);
}

TEST_F(BattleDrawTest, EveryStatsFieldStandsUnderItsHeading)
{
    // Within a space's width, and the heading's bold against the rows' regular face.
    constexpr float kTolerance = 4.0f;
    // The longest name the tables hold, and a short one.
    Begin(WriteBattle("table.arc", {Enemy("Quartermaster", 140, 12, 10, 7, "Heal"),
                                    Enemy("Eel", 9, 1, 0, 1, "Heal")}),
          &scene);
    Frames(1);
    struct Table
    {
        const char* name;
        const Text* header;
        const std::vector<Text>* rows;
    };
    for (const Table& table :
         {Table{"party", &battle->PartyTable().Header(), &battle->PartyTable().Rows()},
          Table{"enemies", &battle->EnemyTable().Header(), &battle->EnemyTable().Rows()}})
    {
        const std::vector<float> headings = FieldStarts(*table.header);
        ASSERT_GE(headings.size(), 5u) << table.name;
        for (const Text& row : *table.rows)
        {
            SCOPED_TRACE(std::string(table.name) + ": \"" + row.text + "\"");
            const std::vector<float> fields = FieldStarts(row);
            ASSERT_EQ(fields.size(), headings.size());
            for (std::size_t i = 0; i < fields.size(); ++i)
            {
                EXPECT_NEAR(fields[i], headings[i], kTolerance) << "field " << i;
            }
        }
    }
}

TEST_F(BattleDrawTest, TheTurnMessageStandsInTheMiddleOfTheView)
{
    constexpr double kTolerance = 2.0;
    // The band the message line is drawn in, from a little above its top to below its
    // letters, clear of the portraits' bursts.
    constexpr float kBandTop = kBattleMessageY - 8.0f;
    constexpr float kBandBottom = kBattleMessageY + 32.0f;
    SetPartySpeeds({100, 1, 1, 1});
    Begin(WriteBattle("message.arc", {Enemy("Crab", 40, 0, 5, -100, "Heal")}), &scene);
    ASSERT_TRUE(WaitForTurnOf(gGameState.party[0]));
    // The battle drawn before and after the first action, whose message is the only change
    // in the message's band.
    ASSERT_TRUE(battle->Message().text.empty());
    const Frame without = DrawFrame(*battle);
    Click(battle->GetButtons().defend);
    ASSERT_EQ(battle->Message().text, "Maren defends!");
    const Frame with = DrawFrame(*battle);
    const InkBox ink = FindInk(
        TextOnlyFrame{with, without}, 0, static_cast<int>(kBandTop * gNEScreenScaleY), with.width,
        static_cast<int>(kBandBottom * gNEScreenScaleY), with.width, with.height);
    ASSERT_FALSE(ink.Empty());
    EXPECT_NEAR(ink.CentreX(), kViewCentreX * gNEScreenScaleX, kTolerance);
}
} // namespace
