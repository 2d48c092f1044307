#pragma once

#include "entity/Entity.h"
#include "entity/Sprite.h"
#include "entity/Text.h"

// A bar showing a value between 0 and 1 as a filled part over a base image, with a caption
// (hunger, ship health, distance to the boss) whose ink stands centred on the bar. Its
// position is the centre of the bar; the fill keeps its left edge on the bar's left edge.
class ProgressBar : public Entity
{
public:
    // Caption; the owner assigns its text.
    Text label;
    // Filled part, always within [0, 1].
    float fraction = 0.0f;
    // Size of the whole bar in pixels.
    float width = 0.0f;
    float height = 0.0f;
    // Background of the whole bar.
    Sprite baseImage;
    // The filled part.
    Sprite fillImage;

    // Called by the owner when the bar is destroyed.
    ~ProgressBar() override;
    // Called by the owning scene's unloading code: frees the label and both images.
    void Unload() override;
    // Called by the scene's draw pass: base, fill and the caption, centred by measure on the
    // bar as it stands now.
    void Draw() override;

    // Loads both images, points them at the bar's position and gives the caption its font.
    void Setup();
    // Sets the bar's size and fraction, and moves the bar to layer 0.
    void Configure(float newWidth, float newHeight, float newFraction);
    // Sets the filled part (clamped to [0, 1]) and resizes the fill image to match.
    void SetFraction(float newFraction);
};
