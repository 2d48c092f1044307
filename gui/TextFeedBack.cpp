#include "gui/TextFeedBack.h"

#include "core/GameClock.h"
#include "core/GameConstants.h"

namespace
{
constexpr int kMessageSize = 32;
// Where the message appears relative to the point it is about.
constexpr float kMessageOffsetX = 50.0f;
constexpr float kMessageOffsetY = -75.0f;
// Opacity lost per second.
constexpr float kFadePerSecond = 0.65f;
// The drift velocity is scaled by this when moving the label.
constexpr float kDriftScale = 15.0f;
} // namespace

TextFeedBack::TextFeedBack(const std::string& text, const NEVec2* point, const Color& colour,
                           bool ignoreZoom)
{
    label.SetFont(kMessageSize, false, false, kInterfaceFont);
    label.text = text;
    label.offset = {point->x + kMessageOffsetX, point->y + kMessageOffsetY};
    label.color = colour;
    // Pickups and the ship show their messages over sand, grass and sea alike.
    label.outlined = true;
    label.ignoreZoom = ignoreZoom;
}

void TextFeedBack::Update()
{
    const float dt = GameFrameTime();
    label.color.a -= dt * kFadePerSecond;
    velocity.y -= dt * riseSpeed;
    if (label.color.a <= 0.0f)
    {
        expired = true;
    }
}

void TextFeedBack::UpdateMotion()
{
    const float step = GameFrameTime() * kDriftScale;
    label.offset.x += velocity.x * step;
    label.offset.y += velocity.y * step;
}

void TextFeedBack::Draw()
{
    label.Draw();
}
