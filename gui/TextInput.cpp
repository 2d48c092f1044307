/*
 * Runs a clickable text field that edits its string directly from key states. Update first lets
 * the mouse change the focus, then passes the keyboard to Type if the field is focused, so a click
 * and a key can count in the same frame. Typing gathers one character, applies Backspace, and
 * appends the character only if the field keeps its focus. Draw builds the shown text from the
 * stored one, so the caret never enters the stored string.
 */
#include "gui/TextInput.h"

#include "core/GameClock.h"
#include "engine/NEInput.h"
#include "engine/NEKeys.h"
#include "gui/WidgetLayout.h"

namespace
{
constexpr const char* kNormalImagePath = "assets/graphics/sprites/gui/GUI_TextInput.png";
constexpr const char* kHoverImagePath = "assets/graphics/sprites/gui/GUI_TextInput_MouseOver.png";
constexpr const char* kFocusedImagePath = "assets/graphics/sprites/gui/GUI_TextInput_Focused.png";
constexpr const char* kTextFont = "Courier New";
constexpr int kTextSize = 16;
constexpr const char* kTextInputTag = "TextInput";
constexpr const char* kCaret = "|";

// Letter codes are the upper-case characters; lower case is this much further on.
constexpr unsigned kLowerCaseShift = 32;

// Punctuation keys in the order they are checked; the first one pressed is typed.
struct PunctuationKey
{
    unsigned code;
    const char* character;
};
constexpr PunctuationKey kPunctuationKeys[] = {
    {kNEKeyPeriod, "."},
    {kNEKeyComma, ","},
    {kNEKeySpace, " "},
    {kNEKeyMinus, "-"},
};
} // namespace

TextInput::~TextInput() = default;

void TextInput::Initialize()
{
    normalImage.SetTexture(kNormalImagePath);
    hoverImage.SetTexture(kHoverImagePath);
    focusedImage.SetTexture(kFocusedImagePath);
    display.SetFont(kTextSize, false, false, kTextFont);
    AddMask(&mask);
    SetGraphics(&normalImage);
    AddTag(kTextInputTag);
}

void TextInput::SetWidth(float newWidth)
{
    width = newWidth;
    SetWidgetWidth(newWidth, {&normalImage, &hoverImage, &focusedImage}, mask);
}

void TextInput::SetHeight(float newHeight)
{
    height = newHeight;
    SetWidgetHeight(newHeight, {&normalImage, &hoverImage, &focusedImage}, mask);
}

void TextInput::Unfocus()
{
    if (focused)
    {
        // Cleared before the callback, so a callback that calls Unfocus again does not set off a
        // second OnFocusLost.
        focused = false;
        OnFocusLost();
    }
    SetGraphics(&normalImage);
}

void TextInput::OnPress()
{
    InvokeCallback(onPress, this);
}

void TextInput::OnClick()
{
    InvokeCallback(onClick, this);
}

void TextInput::OnFocusGained()
{
    InvokeCallback(onFocusGained, this);
}

void TextInput::OnFocusLost()
{
    InvokeCallback(onFocusLost, this);
}

void TextInput::Update()
{
    const bool over = IsCursorOver(*this);
    TrackMouse(over);
    if (focused)
    {
        Type(over);
    }
    if (followCamera)
    {
        FollowSceneCamera(*this, lastCameraX, lastCameraY);
    }
}

void TextInput::TrackMouse(bool over)
{
    if (!over)
    {
        SetGraphics(focused ? &focusedImage : &normalImage);
        return;
    }
    const bool down = NEInputCheckCurr(kNEKeyLeftMouse) != 0;
    const bool was = NEInputCheckPrev(kNEKeyLeftMouse) != 0;
    const bool freshPress = down && !was;
    if (freshPress)
    {
        OnPress();
    }
    if (was && !down)
    {
        OnClick();
    }
    // The focus is read after OnPress and OnClick, so a change made by their callbacks already
    // counts here.
    if (focused)
    {
        // Clicking a focused field hands the keyboard back.
        if (freshPress)
        {
            Unfocus();
            // Unfocus leaves the normal image, but the cursor is still over the field.
            SetGraphics(&hoverImage);
        }
        // Leaving here keeps the press that took the focus away from giving it straight back
        // below.
        return;
    }
    if (freshPress)
    {
        focused = true;
        OnFocusGained();
        SetGraphics(&focusedImage);
    }
    else
    {
        SetGraphics(&hoverImage);
    }
}

void TextInput::Type(bool over)
{
    // Collected before Backspace and appended after it: with "abc", Backspace and D in one frame
    // give "abd". When the field is being left, the character is dropped but the deletion stands.
    const std::string pending = PendingCharacter();
    HandleBackspace();
    // The release counts only off the field, so letting go of the click that gave the focus does
    // not end it.
    const bool leaving = NEInputCheckCurr(kNEKeyEnter) || NEInputCheckCurr(kNEKeyEscape) ||
                         (!over && NEInputCheckReleased(kNEKeyLeftMouse));
    if (leaving)
    {
        Unfocus();
        return;
    }
    text += pending;
}

std::string TextInput::PendingCharacter() const
{
    std::string pending;
    const bool shift = NEInputCheckCurr(kNEKeyShift) != 0;
    // Later checks overwrite earlier ones: A and B together give "b", A and 5 give "5", and
    // punctuation beats both. Shift affects letters only; without it, code 65 becomes 97, "a".
    for (unsigned code = kNEKeyA; code <= kNEKeyZ; ++code)
    {
        if (NEInputCheckTriggered(code))
        {
            pending = std::string(1, static_cast<char>(shift ? code : code + kLowerCaseShift));
        }
    }
    for (unsigned code = kNEKey0; code <= kNEKey9; ++code)
    {
        if (NEInputCheckTriggered(code))
        {
            pending = std::string(1, static_cast<char>(code));
        }
    }
    for (const PunctuationKey& key : kPunctuationKeys)
    {
        if (NEInputCheckTriggered(key.code))
        {
            pending = key.character;
            break;
        }
    }
    return pending;
}

void TextInput::HandleBackspace()
{
    // The empty check also protects pop_back, which must not be called on an empty string.
    if (!NEInputCheckCurr(kNEKeyBackspace) || text.empty())
    {
        return;
    }
    if (!NEInputCheckPrev(kNEKeyBackspace))
    {
        text.pop_back();
        return;
    }
    // With frames of 0.016 seconds and a repeat of 0.1, the seventh held frame reaches 0.112 and
    // deletes. Zeroing the timer drops the excess, so a long frame still deletes only one
    // character.
    backspaceTimer += GameFrameTime();
    if (backspaceTimer >= backspaceRepeat)
    {
        backspaceTimer = 0.0f;
        text.pop_back();
    }
}

void TextInput::Draw()
{
    if (!visible)
    {
        return;
    }
    display.text = focused ? text + kCaret : text;
    display.offset = position;
    if (graphics != nullptr)
    {
        graphics->Draw();
    }
    display.Draw();
}

float TextInput::GetHeight()
{
    return height;
}
