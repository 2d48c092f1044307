#pragma once

#include "entity/Sprite.h"
#include "entity/Text.h"

#include <array>
#include <string>

// A keyboard key as the How To Play page shows it: a pale cap with round ends and an ink rim,
// the key's name centred on it. The cap is as wide as its name needs (never narrower than a
// letter's cap), put together from a left end, a stretched middle and the left end mirrored,
// so that its ends stay round at every width. Places are in view pixels.
class KeyCap
{
public:
    // The key's name, printed in ink in the interface font.
    Text label;

    // Shows the name at the font size; the cap's width follows it.
    void SetLabel(const std::string& name, int fontSize);
    // The cap's width.
    float Width() const;
    // Puts the cap's left edge at x and the name's baseline at baseline.
    void Place(float x, float baseline);
    // Draws the cap, then its name. The images load at the first draw.
    void Draw();

private:
    // Left end, middle, right end.
    std::array<Sprite, 3> pieces;
    bool ready = false;
    float width = 0.0f;
    float left = 0.0f;
    float baseline = 0.0f;
};
