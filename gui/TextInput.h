#pragma once

#include "entity/AABB.h"
#include "entity/Entity.h"
#include "entity/Sprite.h"
#include "entity/Text.h"

#include <functional>
#include <string>

// The one-line text field of the level editor. Its position is its top-left corner; the
// images and the hit box are centred on the middle of the field. A click gives it the
// keyboard; letters, digits, period, comma, space and minus are typed (every press in the
// order it came, however many fall between two frames), Backspace deletes with repeat, and
// Enter, Escape, a click released
// elsewhere or a new click on the field take the focus away. By default it moves with the
// scene camera so that it stays put in the window.
class TextInput : public Entity
{
public:
    // The text starts this far right of the field's left border, and is centred down its
    // height, so that it never touches the frame.
    static constexpr float kTextInsetX = 6.0f;
    using Callback = std::function<void(TextInput*)>;

    // Called by OnPress, OnClick, OnFocusGained and OnFocusLost.
    Callback onPress;
    Callback onClick;
    Callback onFocusGained;
    Callback onFocusLost;
    // Move the field by the camera's movement every update.
    bool followCamera = true;
    // Shows text, with a caret while focused.
    Text display;
    // The three looks; one of them is the entity's graphic.
    Sprite normalImage;
    Sprite hoverImage;
    Sprite focusedImage;
    // Hit area.
    AABB mask{0.0f, 0.0f, nullptr, nullptr};
    // Camera position at the previous update.
    float lastCameraX = 0.0f;
    float lastCameraY = 0.0f;
    // The field receives the keyboard.
    bool focused = false;
    // The typed text; owners read and write it directly.
    std::string text;
    // Size in pixels.
    float width = 0.0f;
    float height = 0.0f;
    // Seconds accumulated while Backspace is held, and the seconds between deletions.
    float backspaceTimer = 0.0f;
    float backspaceRepeat = 0.1f;

    // Called by the owner when the field is destroyed.
    ~TextInput() override;
    // Called by the scene when the field is added (and by the editor before that): loads
    // the images and the font, attaches the mask and tags the field.
    void Initialize() override;
    // Called by the scene every frame: mouse focus, typing, camera following.
    void Update() override;
    // Called by the scene's draw pass: the current image, then the text.
    void Draw() override;
    // Called by layout code: the field's height.
    float GetHeight() override;
    // Called by Update when the left mouse button goes down over the field.
    virtual void OnPress();
    // Called by Update when the left mouse button is released over the field.
    virtual void OnClick();
    // Called when the field takes the keyboard.
    virtual void OnFocusGained();
    // Called when the field gives the keyboard up.
    virtual void OnFocusLost();

    // Sets the width of the field, its images and its mask, centring them horizontally.
    void SetWidth(float newWidth);
    // Sets the height of the field, its images and its mask, centring them vertically.
    void SetHeight(float newHeight);
    // Takes the focus away (OnFocusLost when it had it) and shows the normal image.
    void Unfocus();

private:
    // Focus changes and looks by the mouse.
    void TrackMouse(bool over);
    // Typing, deleting and leaving while focused.
    void Type(bool over);
    // Applies the presses since the last frame in order: characters typed, Backspace
    // deleting; false once Enter or Escape among them takes the focus away.
    bool TypePresses();
    // A Backspace held from an earlier frame: one deletion per repeat interval.
    void RepeatBackspace();
};
