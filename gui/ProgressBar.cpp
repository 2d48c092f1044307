#include "gui/ProgressBar.h"

#include "core/GameConstants.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr const char* kBaseImagePath = "assets/graphics/sprites/gui/GUI_ProgressBar_Base.png";
constexpr const char* kFillImagePath = "assets/graphics/sprites/gui/GUI_ProgressBar_Fill.png";
constexpr int kCaptionSize = 16;
// The caption sits a third of the bar's size left of and above its centre.
constexpr float kCaptionInsetDivisor = 3.0f;
} // namespace

ProgressBar::~ProgressBar() = default;

void ProgressBar::Setup()
{
    baseImage.SetTexture(kBaseImagePath);
    fillImage.SetTexture(kFillImagePath);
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
    labelInset = {std::round(newWidth / kCaptionInsetDivisor),
                  std::round(newHeight / kCaptionInsetDivisor)};
    SetLayer(0);
}

void ProgressBar::SetFraction(float newFraction)
{
    fraction = std::clamp(newFraction, 0.0f, 1.0f);
    const float filled = width * fraction;
    fillImage.width = filled;
    fillImage.height = height;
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
    label.offset = {position.x - labelInset.x, position.y - labelInset.y};
    baseImage.Draw();
    fillImage.Draw();
    label.Draw();
    if (visible && graphics != nullptr)
    {
        graphics->Draw();
    }
}
