#include "gui/KeyCap.h"

#include "core/GameConstants.h"

#include <algorithm>

namespace
{
constexpr const char* kEndPath = "assets/graphics/sprites/gui/GUI_KeyCap_End.png";
constexpr const char* kMiddlePath = "assets/graphics/sprites/gui/GUI_KeyCap_Middle.png";
// The cap's face starts this far above the name's baseline and is kFaceHeight tall; its
// pieces reach kRim further out on every side for the rim.
constexpr float kFaceAbove = 19.0f;
constexpr float kFaceHeight = 25.0f;
constexpr float kRim = 1.0f;
// The end pieces cover the round ends: this much of the face, and the rim beside it.
constexpr float kEndFace = 7.0f;
// The cap is the name's width plus this, and never narrower than kNarrowest.
constexpr float kPadding = 14.0f;
constexpr float kNarrowest = 26.0f;
} // namespace

void KeyCap::SetLabel(const std::string& name, int fontSize)
{
    label.SetFont(fontSize, true, false, kInterfaceFont);
    label.color = kParchmentInk;
    label.text = name;
    width = std::max(kNarrowest, label.Width() + kPadding);
}

float KeyCap::Width() const
{
    return width;
}

void KeyCap::Place(float x, float lineBaseline)
{
    left = x;
    baseline = lineBaseline;
    label.offset = {x + (width - label.Width()) / 2.0f, baseline - static_cast<float>(label.size)};
}

void KeyCap::Draw()
{
    if (!ready)
    {
        pieces[0].SetTexture(kEndPath);
        pieces[1].SetTexture(kMiddlePath);
        pieces[2].SetTexture(kEndPath);
        ready = true;
    }
    const float endWidth = kEndFace + kRim;
    const float middleWidth = width - 2.0f * kEndFace;
    const float centreY = baseline - kFaceAbove + kFaceHeight / 2.0f;
    const float height = kFaceHeight + 2.0f * kRim;
    pieces[0].offset = {left - kRim + endWidth / 2.0f, centreY};
    pieces[0].width = endWidth;
    pieces[1].offset = {left + kEndFace + middleWidth / 2.0f, centreY};
    pieces[1].width = middleWidth;
    // The right end is the left end mirrored.
    pieces[2].offset = {left + width + kRim - endWidth / 2.0f, centreY};
    pieces[2].width = -endWidth;
    for (Sprite& piece : pieces)
    {
        piece.height = height;
        piece.Draw();
    }
    label.Draw();
}
