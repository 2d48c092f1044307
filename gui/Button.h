#pragma once

#include "core/SoundRecord.h"
#include "engine/NEVec2.h"
#include "entity/AABB.h"
#include "entity/Entity.h"
#include "entity/Sprite.h"
#include "entity/Text.h"

#include <functional>
#include <string>

// The clickable widget of the menus, the battle screen, the rewards screen and the editor.
// Its position is its top-left corner; the images and the hit box are centred on the middle
// of the button. It shows a normal, hovered or pressed image by the mouse, plays a click
// sound when pressed and reports presses and clicks through callbacks. By default it moves
// with the scene camera so that it stays put in the window.
class Button : public Entity
{
public:
    using Callback = std::function<void(Button*)>;

    // Label position relative to the button, set by SetText, SetWidth and SetHeight so that
    // the caption's ink is centred on the button.
    NEVec2 labelOffset = {0.0f, 0.0f};
    // Called when the left mouse button goes down over the button.
    Callback onPress;
    // Called when the left mouse button is released over the button.
    Callback onClick;
    // Move the button by the camera's movement every update.
    bool followCamera = true;
    // Only an active button reacts to the mouse; owners write it directly.
    bool active = true;
    // active as it was at the end of the previous update.
    bool wasActive = true;
    // Has the keyboard focus with its ring shown: the button shows its hovered look while the
    // cursor is elsewhere. Set through SetFocused.
    bool focused = false;
    // The caption, drawn over the image.
    Text label;
    // The three looks; exactly one is the entity's graphic at any time.
    Sprite normalImage;
    Sprite hoverImage;
    Sprite pressedImage;
    // Hit area, attached by Setup.
    AABB mask{0.0f, 0.0f, nullptr, nullptr};
    // Camera position at the previous update.
    float lastCameraX = 0.0f;
    float lastCameraY = 0.0f;
    // Played when the button is pressed.
    SoundRecord clickSound;
    // Size in pixels.
    float width = 0.0f;
    float height = 0.0f;
    // The caption's font size given by Setup; a caption too wide for the face is drawn
    // smaller, one size at a time, down to kSmallestCaptionSize.
    int captionSize = 0;
    // Pixels at the left of the face kept clear of the caption, for a picture drawn there.
    float captionInset = 0.0f;

    // The smallest size a caption steps down to; a caption still too wide stays at it.
    static constexpr int kSmallestCaptionSize = 9;

    // Called by the owner when the button is destroyed.
    ~Button() override;
    // Called by the scene every frame: hover, press and click by the mouse, camera following.
    void Update() override;
    // Called by the scene's draw pass: the current image, then the label.
    void Draw() override;
    // Called by layout code: the button's height.
    float GetHeight() override;
    // Called by Update when the left mouse button goes down over the button: onPress, then
    // the click sound unless the game is muted.
    virtual void OnPress();
    // Called by Update when the left mouse button is released over the button: onClick.
    virtual void OnClick();

    // Loads the images and the click sound, gives the label the font (bold) at fontSize,
    // the caption's full size, and attaches the mask; owners call it once, before sizes and
    // text.
    void Setup(const std::string& fontName, int fontSize);
    // Sets the width of the button, its images and its mask, centring them horizontally, and
    // centres the caption again.
    void SetWidth(float newWidth);
    // Sets the height of the button, its images and its mask, centring them vertically, and
    // centres the caption again.
    void SetHeight(float newHeight);
    // Sets the caption, fits it to the face and centres it on the button by the font's
    // measure; an empty caption leaves the offset as it is.
    void SetText(const std::string& caption);
    // Left and right edges of the face, in pixels from the button's left edge: the part of
    // the plate between the rivets at its ends, where the caption's ink belongs.
    float FaceLeft() const;
    float FaceRight() const;
    // True when the caption's ink lies inside the face, by the font's measure.
    bool CaptionFits() const;
    // Tints all three images.
    void SetTint(float r, float g, float b, float a);
    // Stops reacting to the mouse and shows the normal image; setting active again
    // re-enables the button one update later.
    void Deactivate();
    // Called by the focus navigation when the button gains or loses the shown focus: the
    // hovered look while focused, else the normal one (a pressed look stays).
    void SetFocused(bool on);

private:
    // Hover, press and click handling for a button that reacts to the mouse.
    void TrackMouse();
    // Gives the caption the largest size from captionSize down to kSmallestCaptionSize at
    // which it fits the face, then sets labelOffset so that its ink is centred on the button
    // (nothing for an empty caption).
    void CentreLabel();
    // Remakes the label's font at a size, keeping its style and colour.
    void SetCaptionSize(int size);
};
