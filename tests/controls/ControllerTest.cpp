// A game controller plugged into the running game (SDL's virtual joystick through the test
// seam): it is opened as it is plugged in, skips the splash, sails the ship with the left
// stick as far as the stick is pushed, pauses with Start, and lets go of everything when
// it is unplugged.

#include "core/Controls.h"
#include "engine/NEGamepad.h"
#include "entity/Sprite.h"
#include "menus/MainMenu.h"
#include "menus/MenuRunTest.h"
#include "menus/PauseScene.h"
#include "menus/StartupScene.h"
#include "world/overworld/Overworld.h"
#include "world/overworld/OverworldPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
class ControllerTest : public MenuRunTest
{
protected:
    // More frames than any step here needs (the sea's load takes two).
    static constexpr int kPatience = 120;
    // Frames of sailing: enough for the ship to pick up speed.
    static constexpr int kSailingFrames = 30;

    void SetUp() override
    {
        MenuRunTest::SetUp();
        ASSERT_TRUE(NETestAttachGamepad());
    }

    void TearDown() override
    {
        NETestDetachGamepad();
        if (app && app->currentScene != app->mainMenu.get())
        {
            app->requestedScene = app->mainMenu.get();
            Frames(1);
        }
        MenuRunTest::TearDown();
    }

    // Runs frames until the condition holds; false when it does not within kPatience.
    bool FramesUntil(const std::function<bool()>& condition)
    {
        for (int frame = 0; frame < kPatience && !condition(); ++frame)
        {
            Frames(1);
        }
        return condition();
    }

    // Holds a button for a frame and lets it go in the next.
    void TapButton(unsigned button)
    {
        NETestSetGamepadButton(button, true);
        Frames(1);
        NETestSetGamepadButton(button, false);
        Frames(1);
    }

    bool Current(const Scene* scene) const { return app->currentScene == scene; }

    // The ship's speed after sailing from rest with the stick held at the push.
    float SpeedAfterSailing(float push)
    {
        OverworldPlayer& ship = *app->overworld->ship;
        ship.velocity = {0.0f, 0.0f};
        NETestSetGamepadAxis(kNEPadLeftY, -push);
        Frames(kSailingFrames);
        NETestSetGamepadAxis(kNEPadLeftY, 0.0f);
        Frames(1);
        return std::hypot(ship.velocity.x, ship.velocity.y);
    }
};

TEST_F(ControllerTest, APluggedInControllerSkipsTheSplashSailsAndPauses)
{
    app->requestedScene = app->startupScene.get();
    ASSERT_TRUE(FramesUntil([] { return NEGamepadCount() == 1; }));
    TapButton(kNEPadA);
    ASSERT_TRUE(FramesUntil([this] { return Current(app->mainMenu.get()); }));

    Click(app->mainMenu->playButton);
    ASSERT_TRUE(FramesUntil([this] { return Current(app->overworld.get()); }));
    OverworldPlayer& ship = *app->overworld->ship;

    // The stick pushed all the way sails faster than pushed a little; at rest it does nothing.
    const float full = SpeedAfterSailing(1.0f);
    const float little = SpeedAfterSailing(0.5f);
    EXPECT_GT(full, little);
    EXPECT_GT(little, 0.0f);
    EXPECT_EQ(SpeedAfterSailing(0.1f), 0.0f) << "inside the dead zone";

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
