#pragma once

#include "gui/WidgetRunTest.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

// The real game with a menu scene current, driven through GameFrame and clicked with the
// scripted mouse; checks of which buttons are in the menu.
class MenuRunTest : public WidgetRunTest
{
protected:
    // Moves onto the button, clicks it and runs the frame in which a page change applies.
    void Click(const Button& button)
    {
        MoveCursorTo(button.position.x + button.width / 2, button.position.y + button.height / 2);
        Frames(1);
        ClickFrames();
        Frames(1);
    }

    // Presses a key for one frame and releases it in the next.
    void TapKey(unsigned key)
    {
        NETestSetKey(key, true);
        Frames(1);
        NETestSetKey(key, false);
        Frames(1);
    }

    // How many times the button is in the scene's entity list.
    static long TimesInScene(const Scene& menu, const Button* button)
    {
        return std::count(menu.entities.begin(), menu.entities.end(), button);
    }

    // True when exactly these buttons are in the scene, each once.
    static ::testing::AssertionResult ShowsExactly(const Scene& menu,
                                                   const std::vector<const Button*>& page)
    {
        for (const Button* button : page)
        {
            if (TimesInScene(menu, button) != 1)
            {
                return ::testing::AssertionFailure()
                       << "\"" << button->label.text << "\" is in the scene "
                       << TimesInScene(menu, button) << " times";
            }
        }
        if (menu.entities.size() != page.size())
        {
            return ::testing::AssertionFailure()
                   << menu.entities.size() << " entities for " << page.size() << " buttons";
        }
        return ::testing::AssertionSuccess();
    }
};
