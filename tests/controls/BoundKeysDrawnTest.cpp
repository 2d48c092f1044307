// The keys as bound on screen: rebinding a key redraws the How To Play page's cap and the
// first lesson sign's sentence where the key is named, and nothing else of them; and a
// sentence naming keys with long names still fits the sign's notice.

#include "controls/PlayRunTest.h"
#include "core/GameConstants.h"
#include "core/KeyBindings.h"
#include "engine/NESystem.h"
#include "support/DrawnPixels.h"
#include "world/common/WorldObstacle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
// A band of rows across the view, in view pixels.
struct Band
{
    float left;
    float top;
    float width;
    float height;
};

class BoundKeysDrawnTest : public PlayRunTest
{
protected:
    void SetUp() override
    {
        PlayRunTest::SetUp();
        app->requestedScene = app->mainMenu.get();
        Frames(2);
    }

    // The band of the picture that draw() makes, read back.
    static std::vector<unsigned char> Read(const std::function<void()>& draw, const Band& band)
    {
        const int x = static_cast<int>(band.left * gNEScreenScaleX);
        const int y = static_cast<int>((kViewHeight - band.top - band.height) * gNEScreenScaleY);
        const int width = static_cast<int>(band.width * gNEScreenScaleX);
        const int height = static_cast<int>(band.height * gNEScreenScaleY);
        return ReadDrawnPixels(draw, x, y, width, height);
    }

    // How many pixels of the band draw() shows differently after change() than before it.
    static int ChangedPixels(const std::function<void()>& draw, const Band& band,
                             const std::vector<unsigned char>& before)
    {
        const std::vector<unsigned char> after = Read(draw, band);
        int changed = 0;
        for (std::size_t pixel = 0; pixel + 3 < after.size(); pixel += 4)
        {
            const int difference = std::abs(after[pixel] - before[pixel]) +
                                   std::abs(after[pixel + 1] - before[pixel + 1]) +
                                   std::abs(after[pixel + 2] - before[pixel + 2]);
            changed += difference > kVisibleChange ? 1 : 0;
        }
        return changed;
    }

    // Over the three channels, a change a player sees.
    static constexpr int kVisibleChange = 48;
    // More changed pixels than a redrawn key's name leaves.
    static constexpr int kSomeInk = 40;
};

TEST_F(BoundKeysDrawnTest, TheHowToPlayPageRedrawsTheCapOfAReboundKey)
{
    MainMenu& menu = *app->mainMenu;
    Click(menu.howToPlayButton);
    ASSERT_NE(menu.howToPlayBackButton.scene, nullptr);
    const std::function<void()> draw = [&menu] { menu.Draw(); };
    // The first line (sail forward) and the second (sail back) across the left column, clear
    // of each other's caps (a cap reaches a pixel past the next line's top).
    const KeyCap& thrustCap = menu.howToPlayKeys.Lines()[0].caps[0];
    const float top = thrustCap.label.offset.y - 3.0f;
    const float left = thrustCap.label.offset.x - 12.0f;
    const Band thrustLine = {left, top, 380.0f, 24.0f};
    const Band reverseLine = {left, top + 29.0f, 380.0f, 22.0f};
    const std::vector<unsigned char> thrustBefore = Read(draw, thrustLine);
    const std::vector<unsigned char> reverseBefore = Read(draw, reverseLine);

    gKeyBindings.Bind(Action::Thrust, kNEKeyUp);
    EXPECT_EQ(menu.howToPlayKeys.Lines()[0].caps[0].label.text, "Up");
    EXPECT_GT(ChangedPixels(draw, thrustLine, thrustBefore), kSomeInk);
    EXPECT_EQ(ChangedPixels(draw, reverseLine, reverseBefore), 0);
}

TEST_F(BoundKeysDrawnTest, TheFirstSignNamesTheThrustKeyAsBoundAndLongNamesStayOnItsNotice)
{
    ASSERT_TRUE(StartVoyage());
    Overworld& sea = *app->overworld;
    WorldObstacle* sign = nullptr;
    for (Entity* entity : sea.seaEntities)
    {
        if (entity->name == "TutorialText1")
        {
            sign = static_cast<WorldObstacle*>(entity);
        }
    }
    ASSERT_NE(sign, nullptr);
    ASSERT_NE(sign->lettering, nullptr);
    const std::function<void()> draw = [&sea] { sea.Draw(); };
    const SignLettering& words = *sign->lettering;
    EXPECT_EQ(words.Lines().front().text, "W and S sail forward and");
    const int fullSize = words.Lines().front().size;
    // The board on screen, split where the sentence's first line starts: the heading above,
    // the sentence below.
    const Graphics& board = *sign->graphics;
    const float left = sign->position.x - board.width / 2.0f - sea.cameraX;
    const float top = sign->position.y - board.height / 2.0f - sea.cameraY;
    const float split = sign->position.y + words.Lines().front().offset.y - sea.cameraY;
    const Band heading = {left, top, board.width, split - top};
    const Band sentence = {left, split, board.width, top + board.height - split};
    const std::vector<unsigned char> headingBefore = Read(draw, heading);
    const std::vector<unsigned char> sentenceBefore = Read(draw, sentence);

    gKeyBindings.Bind(Action::Thrust, kNEKeyUp);
    EXPECT_GT(ChangedPixels(draw, sentence, sentenceBefore), kSomeInk);
    EXPECT_EQ(ChangedPixels(draw, heading, headingBefore), 0);
    EXPECT_EQ(words.Lines().front().text.substr(0, 7), "Up and ");

    // Four long names: the sentence wraps without breaking a name and shrinks, and every
    // line's ink stays on the parchment notice (32 board pixels in from the sides, 28 from
    // the top and bottom).
    gKeyBindings.Bind(Action::Thrust, kNEKeyPageDown);
    gKeyBindings.Bind(Action::Reverse, kNEKeyBackspace);
    gKeyBindings.Bind(Action::TurnLeft, kNEKeyRightShift);
    gKeyBindings.Bind(Action::TurnRight, kNEKeyRightControl);
    sea.Draw();
    std::vector<const Text*> texts = {&words.Heading()};
    for (const Text& line : words.Lines())
    {
        texts.push_back(&line);
    }
    EXPECT_LT(words.Lines().front().size, fullSize);
    EXPECT_TRUE(std::any_of(words.Lines().begin(), words.Lines().end(),
                            [](const Text& line)
                            { return line.text.find("Right Shift") != std::string::npos; }));
    // The words are placed from the sign's position, as the board is.
    const float boardLeft = -board.width / 2.0f;
    const float boardTop = -board.height / 2.0f;
    for (const Text* text : texts)
    {
        SCOPED_TRACE(text->text);
        const NEGfxTextExtent ink = text->Measure();
        const float baseline = text->offset.y + static_cast<float>(text->size);
        EXPECT_GE(text->offset.x + ink.inkLeft, boardLeft + 32.0f);
        EXPECT_LE(text->offset.x + ink.inkRight, boardLeft + board.width - 32.0f);
        EXPECT_GE(baseline - ink.inkTop, boardTop + 28.0f);
        EXPECT_LE(baseline - ink.inkBottom, boardTop + board.height - 28.0f);
    }
}
} // namespace
