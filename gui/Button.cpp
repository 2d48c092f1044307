/*
 * Runs a button made of three images, a caption and a click sound. Setup must come first, since
 * the caption can be measured only once it has a font; the size and text setters then end in
 * CentreLabel, which shrinks the caption to fit and works out labelOffset. Update follows the
 * mouse, swaps the image and calls the callbacks. Draw adds labelOffset to the current position,
 * so moving the button needs no new layout.
 */
#include "gui/Button.h"

#include "core/Audio.h"
#include "engine/NEInput.h"
#include "engine/NEKeys.h"
#include "gui/WidgetLayout.h"

namespace
{
constexpr const char* kNormalImagePath = "assets/graphics/sprites/gui/GUI_Button.png";
constexpr const char* kHoverImagePath = "assets/graphics/sprites/gui/GUI_Button_MouseOver.png";
constexpr const char* kPressedImagePath = "assets/graphics/sprites/gui/GUI_Button_Pressed.png";
constexpr const char* kClickSoundPath = "assets/audio/sfx/SFX_Button_Click.ogg";
constexpr const char* kButtonTag = "Button";
// The button images' rivets end 22 of their 256 pixels in from each end; the caption keeps
// a clear gap further off, at this share of the button's width (32 of 256 pixels).
constexpr float kRivetShare = 0.125f;
} // namespace

Button::~Button() = default;

void Button::Setup(const std::string& fontName, int fontSize)
{
    normalImage.SetTexture(kNormalImagePath);
    hoverImage.SetTexture(kHoverImagePath);
    pressedImage.SetTexture(kPressedImagePath);
    for (Sprite* image : {&normalImage, &hoverImage, &pressedImage})
    {
        image->ignoreCulling = true;
    }
    clickSound.Load(kClickSoundPath);
    captionSize = fontSize;
    label.SetFont(fontSize, true, false, fontName);
    AddMask(&mask);
    SetGraphics(&normalImage);
    AddTag(kButtonTag);
}

void Button::SetWidth(float newWidth)
{
    width = newWidth;
    SetWidgetWidth(newWidth, {&normalImage, &hoverImage, &pressedImage}, mask);
    CentreLabel();
}

void Button::SetHeight(float newHeight)
{
    height = newHeight;
    SetWidgetHeight(newHeight, {&normalImage, &hoverImage, &pressedImage}, mask);
    CentreLabel();
}

void Button::SetText(const std::string& caption)
{
    label.text = caption;
    CentreLabel();
}

float Button::FaceLeft() const
{
    return width * kRivetShare;
}

float Button::FaceRight() const
{
    return width - FaceLeft();
}

bool Button::CaptionFits() const
{
    const NEGfxTextExtent extent = label.Measure();
    // At width 256 with no inset the face runs from 32 to 224, so 192 pixels of ink still fit; an
    // inset of 40 leaves 152.
    return extent.inkRight - extent.inkLeft <= FaceRight() - FaceLeft() - captionInset;
}

void Button::SetCaptionSize(int size)
{
    // SetFont turns the label white, so the colour is saved and put back.
    const Color colour = label.color;
    label.SetFont(size, label.bold, label.italic, label.font);
    label.color = colour;
}

void Button::CentreLabel()
{
    if (label.text.empty())
    {
        return;
    }
    // Starts again from the full size, so that a caption shrunk earlier can grow back when the
    // button widens or the text gets shorter.
    if (label.size != captionSize)
    {
        SetCaptionSize(captionSize);
    }
    while (!CaptionFits() && label.size > kSmallestCaptionSize)
    {
        SetCaptionSize(label.size - 1);
    }
    // Draw puts the label's baseline across the middle of the button, plus labelOffset.y
    // (window y grows downward, the measure's upward).
    const NEGfxTextExtent extent = label.Measure();
    // Centres on the part of the face right of the inset: width 200, inset 40 and ink from 2 to
    // 102 give 120 - 52 = 68.
    labelOffset.x = (width + captionInset) * 0.5f - (extent.inkLeft + extent.inkRight) * 0.5f;
    labelOffset.y = (extent.inkTop + extent.inkBottom) * 0.5f;
}

void Button::SetTint(float r, float g, float b, float a)
{
    for (Sprite* image : {&normalImage, &hoverImage, &pressedImage})
    {
        image->tint = {r, g, b, a};
    }
}

void Button::Deactivate()
{
    active = false;
    // Without this, a button switched back on before its next update would react to the mouse at
    // once.
    wasActive = false;
    SetGraphics(&normalImage);
}

void Button::SetFocused(bool on)
{
    focused = on;
    if (graphics != &pressedImage)
    {
        SetGraphics(on ? &hoverImage : &normalImage);
    }
}

void Button::OnPress()
{
    // The callback must leave the button alive, since clickSound is used after it. It runs before
    // the mute check, so muting the game there silences this press too.
    InvokeCallback(onPress, this);
    if (!SoundMuted())
    {
        clickSound.Play(0);
    }
}

void Button::OnClick()
{
    InvokeCallback(onClick, this);
}

void Button::Update()
{
    if (active && wasActive)
    {
        TrackMouse();
    }
    if (followCamera)
    {
        FollowSceneCamera(*this, lastCameraX, lastCameraY);
    }
    // Recorded last, so that a change a callback makes to active is included.
    wasActive = active;
}

void Button::TrackMouse()
{
    if (!IsCursorOver(*this))
    {
        SetGraphics(focused ? &hoverImage : &normalImage);
        return;
    }
    const bool down = NEInputCheckCurr(kNEKeyLeftMouse) != 0;
    const bool was = NEInputCheckPrev(kNEKeyLeftMouse) != 0;
    // Chosen before the callbacks, so that one which calls Deactivate leaves the normal image
    // showing.
    SetGraphics(down ? &pressedImage : &hoverImage);
    if (down && !was)
    {
        OnPress();
    }
    if (was && !down)
    {
        OnClick();
    }
}

void Button::Draw()
{
    if (!visible)
    {
        return;
    }
    label.offset.x = labelOffset.x + position.x;
    // The label's offset is the top of its line, with the baseline size pixels lower: height 40,
    // size 16 and labelOffset.y 5 put the top at 9 and the baseline at 25.
    label.offset.y = labelOffset.y + position.y + height * 0.5f - static_cast<float>(label.size);
    if (graphics != nullptr)
    {
        graphics->Draw();
    }
    label.Draw();
}

float Button::GetHeight()
{
    return height;
}
