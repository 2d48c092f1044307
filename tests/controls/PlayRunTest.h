#pragma once

#include "core/KeyBindings.h"
#include "menus/MainMenu.h"
#include "menus/MenuRunTest.h"
#include "world/overworld/Overworld.h"
#include "world/overworld/OverworldPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

// The real game played from its menus onto the shipped sea, through GameFrame with
// scripted keys, mouse and controller; the game's own keys are bound again afterwards.
class PlayRunTest : public MenuRunTest
{
protected:
    // More frames than any step here needs (the sea's load takes two).
    static constexpr int kPatience = 120;
    // Frames of sailing: enough for the ship to pick up speed.
    static constexpr int kSailingFrames = 20;

    void TearDown() override
    {
        // Leave the sea for the menu before the game shuts down, as a player would.
        if (app && app->currentScene != app->mainMenu.get())
        {
            app->requestedScene = app->mainMenu.get();
            Frames(1);
        }
        MenuRunTest::TearDown();
        gKeyBindings = KeyBindings::Defaults();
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

    bool Current(const Scene* scene) const { return app->currentScene == scene; }

    // Plays from the main menu's Play onto the sea; false when the sea does not come.
    bool StartVoyage()
    {
        Click(app->mainMenu->playButton);
        return FramesUntil([this] { return Current(app->overworld.get()); });
    }

    // The ship's speed after sailing from rest for kSailingFrames with hold(true) in force,
    // then hold(false) and a frame.
    float SpeedAfterSailing(const std::function<void(bool)>& hold)
    {
        OverworldPlayer& ship = *app->overworld->ship;
        ship.velocity = {0.0f, 0.0f};
        hold(true);
        Frames(kSailingFrames);
        hold(false);
        Frames(1);
        return std::hypot(ship.velocity.x, ship.velocity.y);
    }
};
