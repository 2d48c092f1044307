#pragma once

#include "entity/Text.h"
#include "gui/Button.h"

#include <functional>
#include <string>

// One of the player's volumes on an Options page: its name and value across the panel,
// between a "-" button that turns it down a step and a "+" button that turns it up one.
// The buttons are entities of the menu's scene, shown with the page; the menu draws the
// line.
class VolumeStepper
{
public:
    // Called with -1 or +1 when a button is clicked.
    using StepCallback = std::function<void(int step)>;

    Button lowerButton;
    Button raiseButton;
    // "<name> <value>", centred between the buttons.
    Text line;

    // Sets up the buttons and the line on the row whose top is y; onStep is told the step.
    void SetUp(const std::string& name, float y, StepCallback onStep);
    // Shows the volume's value in the line.
    void Show(int value);
    // Called by the menu's Draw while the page is open: the line.
    void Draw();

private:
    std::string name_;
    // The middle of the row, where the line's ink is centred.
    float middleY_ = 0.0f;
};
