/*
 * Runs a one-line text field: the mouse gives and takes the keyboard focus, and the focused field
 * turns the frame's key presses into text. Update handles the mouse first and types afterwards, so
 * a click that changes the focus already decides whether that frame's keys count. The focused flag
 * links the two halves, and Unfocus is the one way it is cleared here. Draw builds the shown text
 * from the stored one, adding the caret while focused.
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

// The punctuation keys a field types.
struct PunctuationKey
{
    unsigned code;
    char character;
};
constexpr PunctuationKey kPunctuationKeys[] = {
    {kNEKeyPeriod, '.'},
    {kNEKeyComma, ','},
    {kNEKeySpace, ' '},
    {kNEKeyMinus, '-'},
};

// The text a key types: a letter (upper case with Shift), a digit or a punctuation mark;
// empty for every other key.
std::string CharacterOfKey(unsigned key, bool shifted)
{
    if (key >= kNEKeyA && key <= kNEKeyZ)
    {
        // Without Shift, A (65) becomes a (97).
        return std::string(1, static_cast<char>(shifted ? key : key + kLowerCaseShift));
    }
    if (key >= kNEKey0 && key <= kNEKey9)
    {
        // A digit's code is its character, and Shift makes no difference to it.
        return std::string(1, static_cast<char>(key));
    }
    for (const PunctuationKey& punctuation : kPunctuationKeys)
    {
        if (punctuation.code == key)
        {
            return std::string(1, punctuation.character);
        }
    }
    return std::string();
}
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
    // All three pictures and the mask change together, so swapping pictures keeps the size and the
    // mouse area matches what is seen.
    SetWidgetWidth(newWidth, {&normalImage, &hoverImage, &focusedImage}, mask);
}

void TextInput::SetHeight(float newHeight)
{
    height = newHeight;
    SetWidgetHeight(newHeight, {&normalImage, &hoverImage, &focusedImage}, mask);
}

void TextInput::Unfocus()
{
    // The callback runs only when there was a focus to lose, so repeated calls are harmless. The
    // flag is cleared first, so the callback already sees the field unfocused.
    if (focused)
    {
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
    // Counts any release over the field, wherever the button went down.
    if (was && !down)
    {
        OnClick();
    }
    if (focused)
    {
        // Clicking a focused field hands the keyboard back.
        if (freshPress)
        {
            Unfocus();
            // Unfocus has set the normal picture, but the cursor is still over the field.
            SetGraphics(&hoverImage);
        }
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
    // False means Enter or Escape has already ended the focus, so nothing more may be typed or
    // deleted this frame.
    if (!TypePresses())
    {
        return;
    }
    RepeatBackspace();
    // Checks keys that are down, not just newly pressed, so an Enter held since before the focus
    // came also ends it. A mouse press elsewhere ends it only on release.
    const bool leaving = NEInputCheckCurr(kNEKeyEnter) || NEInputCheckCurr(kNEKeyEscape) ||
                         (!over && NEInputCheckReleased(kNEKeyLeftMouse));
    if (leaving)
    {
        Unfocus();
    }
}

bool TextInput::TypePresses()
{
    // Takes the presses in order, so several keys in one frame all count: for a, Enter, b the a is
    // kept and the b dropped.
    for (int i = 0; i < NEInputGetPressCount(); ++i)
    {
        const unsigned key = NEInputGetPressKey(i);
        if (key == kNEKeyEnter || key == kNEKeyEscape)
        {
            Unfocus();
            return false;
        }
        if (key == kNEKeyBackspace)
        {
            if (!text.empty())
            {
                text.pop_back();
            }
            continue;
        }
        // Keys that type nothing give an empty string, which leaves the text unchanged.
        text += CharacterOfKey(key, NEInputGetPressShifted(i));
    }
    return true;
}

void TextInput::RepeatBackspace()
{
    // Needs the key down in the previous frame too, as TypePresses has already deleted a character
    // for the fresh press.
    const bool held = NEInputCheckCurr(kNEKeyBackspace) && NEInputCheckPrev(kNEKeyBackspace);
    if (!held || text.empty())
    {
        return;
    }
    backspaceTimer += GameFrameTime();
    // Deletes at most one character a frame and drops the time left over: with an interval of 0.1
    // and frames of 0.03 seconds, one goes every fourth frame.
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
    // The caret is added only to the shown copy, so it never enters the stored text.
    display.text = focused ? text + kCaret : text;
    // Centres the text by its font size: a field 40 high with size 16 puts it 12 below position.y.
    display.offset = {position.x + kTextInsetX,
                      position.y + (height - static_cast<float>(display.size)) * 0.5f};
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
