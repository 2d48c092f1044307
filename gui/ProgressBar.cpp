/*
 * Draws a value as a partly filled bar with a centred caption. Setup comes first, then Configure
 * stores the size from which SetFraction works out the fill. The images follow the bar's position
 * through a pointer, while Draw places the caption afresh.
 */
#include "gui/ProgressBar.h"

#include "core/GameConstants.h"

#include <algorithm>

namespace
{
constexpr const char* kBaseImagePath = "assets/graphics/sprites/gui/GUI_ProgressBar_Base.png";
constexpr const char* kFillImagePath = "assets/graphics/sprites/gui/GUI_ProgressBar_Fill.png";
constexpr int kCaptionSize = 16;
} // namespace

ProgressBar::~ProgressBar() = default;

void ProgressBar::Setup()
{
    baseImage.SetTexture(kBaseImagePath);
    fillImage.SetTexture(kFillImagePath);
    // The images keep this address, so the bar must stay where it is in memory once set up.
    baseImage.ownerPosition = &position;
    fillImage.ownerPosition = &position;
    label.SetFont(kCaptionSize, true, false, kInterfaceFont);
}

void ProgressBar::Configure(float newWidth, float newHeight, float newFraction)
{
    width = newWidth;
    height = newHeight;
    baseImage.width = newWidth;
    baseImage.height = newHeight;
    SetFraction(newFraction);
    SetLayer(0);
}

void ProgressBar::SetFraction(float newFraction)
{
    fraction = std::clamp(newFraction, 0.0f, 1.0f);
    const float filled = width * fraction;
    fillImage.width = filled;
    fillImage.height = height;
    // The offset is to the fill's centre: width 128 at 0.25 gives a fill of 32 shifted by -48,
    // spanning -64 to -32, so its left edge meets the bar's.
    fillImage.offset = {-(width - filled) * 0.5f, 0.0f};
}

void ProgressBar::Unload()
{
    label.Free();
    baseImage.Free();
    fillImage.Free();
}

void ProgressBar::Draw()
{
    // Measured every draw: the owner changes the text and moves the bar at any time.
    label.CentreOn(position.x, position.y);
    baseImage.Draw();
    fillImage.Draw();
    label.Draw();
    if (visible && graphics != nullptr)
    {
        graphics->Draw();
    }
}
