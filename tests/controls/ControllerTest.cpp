// A game controller plugged into the running game (SDL's virtual joystick through the test
// seam): it is opened as it is plugged in, skips the splash, starts the voyage from the
// menu's focused Play, sails the ship with the left stick as far as the stick is pushed,
// pauses with Start, and lets go of everything when it is unplugged.

#include "controls/PlayRunTest.h"
#include "core/Controls.h"
#include "engine/NEGamepad.h"
#include "entity/Sprite.h"
#include "menus/PauseScene.h"
#include "menus/StartupScene.h"

#include <gtest/gtest.h>

namespace
{
class ControllerTest : public PlayRunTest
{
protected:
    void SetUp() override
    {
        PlayRunTest::SetUp();
        ASSERT_TRUE(NETestAttachGamepad());
    }

    void TearDown() override
    {
        NETestDetachGamepad();
        PlayRunTest::TearDown();
    }

    // Holds a button for a frame and lets it go in the next.
    void TapButton(unsigned button)
    {
        NETestSetGamepadButton(button, true);
        Frames(1);
        NETestSetGamepadButton(button, false);
        Frames(1);
    }

    // The ship's speed after sailing from rest with the stick held at the push.
    float SpeedWithStickAt(float push)
    {
        return SpeedAfterSailing([push](bool held)
                                 { NETestSetGamepadAxis(kNEPadLeftY, held ? -push : 0.0f); });
    }
};

TEST_F(ControllerTest, APluggedInControllerSkipsTheSplashSailsAndPauses)
{
    app->requestedScene = app->startupScene.get();
    ASSERT_TRUE(FramesUntil([] { return NEGamepadCount() == 1; }));
    TapButton(kNEPadA);
    Frames(1);
    ASSERT_TRUE(Current(app->mainMenu.get())) << "the splash would last seconds more";

    // The menu opens with the focus on Play: A presses it.
    TapButton(kNEPadA);
    ASSERT_TRUE(FramesUntil([this] { return Current(app->overworld.get()); }))
        << "A at the menu started no voyage";
    OverworldPlayer& ship = *app->overworld->ship;

    // The stick pushed all the way sails faster than pushed a little; at rest it does nothing.
    const float full = SpeedWithStickAt(1.0f);
    const float little = SpeedWithStickAt(0.5f);
    EXPECT_GT(full, little);
    EXPECT_GT(little, 0.0f);
    EXPECT_EQ(SpeedWithStickAt(0.1f), 0.0f) << "inside the dead zone";

    const float heading = ship.hullSprite->angle;
    NETestSetGamepadAxis(kNEPadLeftX, -1.0f);
    Frames(kSailingFrames);
    NETestSetGamepadAxis(kNEPadLeftX, 0.0f);
    Frames(1);
    EXPECT_GT(ship.hullSprite->angle, heading) << "the stick to the left turns the ship left";

    TapButton(kNEPadStart);
    ASSERT_TRUE(FramesUntil([this] { return Current(app->pauseScene.get()); }));
    TapButton(kNEPadStart);
    EXPECT_TRUE(FramesUntil([this] { return Current(app->overworld.get()); }));
}

TEST_F(ControllerTest, UnpluggingLetsGoOfItsButtonsAndStick)
{
    ASSERT_TRUE(FramesUntil([] { return NEGamepadCount() == 1; }));
    NETestSetGamepadButton(kNEPadB, true);
    NETestSetGamepadAxis(kNEPadLeftX, 1.0f);
    ASSERT_TRUE(FramesUntil([] { return ActionHeld(Action::MenuBack); }));
    EXPECT_TRUE(ActionHeld(Action::TurnRight));
    EXPECT_TRUE(ActionHeld(Action::MenuRight));
    EXPECT_EQ(ActionAmount(Action::TurnRight), 1.0f);

    NETestDetachGamepad();
    ASSERT_TRUE(FramesUntil([] { return NEGamepadCount() == 0; }));
    EXPECT_FALSE(ActionHeld(Action::MenuBack));
    EXPECT_FALSE(ActionHeld(Action::TurnRight));

    // Plugged in again, it is heard again.
    ASSERT_TRUE(NETestAttachGamepad());
    NETestSetGamepadButton(kNEPadBack, true);
    EXPECT_TRUE(FramesUntil([] { return ActionHeld(Action::PartyPanel); }));
}
} // namespace
