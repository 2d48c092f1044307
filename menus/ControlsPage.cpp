/*
 * Shows one row per action, with its name, key button and controller label, and lets the player
 * bind new keys. The page is either idle or waiting for a key, and awaited alone tells which:
 * Action::Count means idle. A key button's click starts the wait through Await, after which Update
 * looks for a key each frame and either binds it or cancels. Opening, binding, resetting and
 * cancelling end in StopAwaiting, which rewrites the captions and the hint from gKeyBindings, so
 * what is shown follows the bindings in force.
 */
#include "menus/ControlsPage.h"

#include "core/GameApp.h"
#include "core/GameConstants.h"
#include "core/KeyBindings.h"
#include "engine/NEGamepad.h"
#include "engine/NEInput.h"
#include "engine/NEKeys.h"
#include "menus/MenuLayout.h"

#include <string>

namespace
{
// What the page says about each action, in the order of Action: its name and the
// controller's button or stick for it.
struct ActionText
{
    const char* name;
    const char* pad;
};
// Entries are looked up by the action's number, so a new or moved Action needs its entry moved to
// match. Too few entries would still compile and leave null names at the end.
constexpr ActionText kActionTexts[kActionCount] = {
    {"Sail ahead / walk up", "Stick or pad up"},
    {"Sail astern / walk down", "Stick or pad down"},
    {"Turn left / walk left", "Stick or pad left"},
    {"Turn right / walk right", "Stick or pad right"},
    {"Go ashore / back aboard", "A"},
    {"Show the crew", "Back"},
    {"Pause", "Start"},
    {"Up", "Stick or pad up"},
    {"Down", "Stick or pad down"},
    {"Left", "Stick or pad left"},
    {"Right", "Stick or pad right"},
    {"Press the button", "A"},
    {"Go back", "B"},
};
constexpr const char* kColumnTitles[] = {"At sea and ashore", "In menus and battles"};
constexpr const char* kHeading = "Controls";
// Names the confirm key as bound.
constexpr const char* kChangeHint =
    "Click a key, or pick it and press {MenuConfirm}, to change it.";
constexpr const char* kAwaitHintStart = "Press the new key for \"";
constexpr const char* kAwaitHintEnd = "\". Escape cancels.";
constexpr const char* kAwaitCaption = "...";
constexpr const char* kBoardPath = "assets/graphics/sprites/gui/GUI_Background.png";

// The board and the texts, in view pixels.
constexpr float kBoardWidth = 1200.0f;
constexpr float kBoardHeight = 680.0f;
constexpr float kBoardOpacity = 0.6f;
constexpr float kHeadingY = 34.0f;
constexpr int kHeadingSize = 48;
constexpr float kHintY = 104.0f;
constexpr int kHintSize = 24;
constexpr float kColumnTitleY = 150.0f;
constexpr int kColumnTitleSize = 26;
// The two columns: where each begins and how many actions the first holds (the play
// actions; the menu actions fill the second).
constexpr float kColumnX[] = {70.0f, 650.0f};
// Whatever is numbered below MenuUp lands in the first column, so the enum must keep the play
// actions ahead of the menu actions.
constexpr int kPlayActions = static_cast<int>(Action::MenuUp);
constexpr float kFirstRowY = 196.0f;
constexpr float kRowStep = 52.0f;
// Within a row: the name, the key's button, then the controller's button.
constexpr int kNameSize = 22;
constexpr float kKeyButtonX = 250.0f;
constexpr float kKeyButtonWidth = 150.0f;
constexpr float kKeyButtonHeight = 44.0f;
constexpr int kKeyCaptionSize = 22;
constexpr float kPadNameX = 410.0f;
constexpr int kPadNameSize = 18;
// Texts sit this far below the top of their row's button.
constexpr float kRowTextDrop = 10.0f;
constexpr Color kPadNameColour = {0.8f, 0.85f, 0.9f, 1.0f};
// Reset To Defaults and Back, side by side at the foot of the page.
constexpr float kFootY = 600.0f;
constexpr float kFootButtonWidth = 300.0f;
constexpr float kFootButtonHeight = 64.0f;
constexpr float kResetX = 300.0f;
constexpr float kBackX = 680.0f;
constexpr int kFootCaptionSize = 28;

int IndexOf(Action action)
{
    return static_cast<int>(action);
}

// The top-left corner of the action's row: its column's left edge and the row's top.
NEVec2 RowCorner(int index)
{
    // With seven play actions, index 9 falls in column 1, row 9 - 7 = 2, which puts its corner at
    // (650, 196 + 2 * 52) = (650, 300).
    const int column = index < kPlayActions ? 0 : 1;
    const int row = column == 0 ? index : index - kPlayActions;
    return {kColumnX[column], kFirstRowY + kRowStep * static_cast<float>(row)};
}

void SetUpText(Text& text, int size, bool bold, const std::string& line, NEVec2 at)
{
    text.SetFont(size, bold, false, kInterfaceFont);
    text.text = line;
    text.offset = at;
}

// The first keyboard key that went down this frame, or 0. The generic Shift, Control and
// Alt codes are passed over for the left or right key that sets them.
unsigned TriggeredKey()
{
    constexpr unsigned kLastCode = 255;
    // The scan runs upwards, so when several keys go down in the same frame the one with the
    // lowest code wins.
    for (unsigned key = 0; key <= kLastCode; ++key)
    {
        const bool generic = key == kNEKeyShift || key == kNEKeyControl || key == kNEKeyAlt;
        if (!generic && KeyBindings::IsKeyboardKey(key) && NEInputCheckTriggered(key))
        {
            return key;
        }
    }
    return 0;
}
} // namespace

void ControlsPage::SetUp(Button::Callback onBack)
{
    PlaceMenuSprite(board, kBoardPath, kBoardWidth, kBoardHeight, {kViewCentreX, kViewCentreY});
    board.tint.a = kBoardOpacity;
    SetUpText(heading, kHeadingSize, true, kHeading, {0.0f, kHeadingY});
    heading.CentreOnX(kViewCentreX);
    // The hint and the key captions start empty; ShowBindings fills them at the end of SetUp, once
    // the buttons exist.
    SetUpText(hint, kHintSize, false, "", {0.0f, kHintY});
    for (int column = 0; column < 2; ++column)
    {
        SetUpText(columnTitles[column], kColumnTitleSize, true, kColumnTitles[column],
                  {kColumnX[column], kColumnTitleY});
    }
    for (int index = 0; index < kActionCount; ++index)
    {
        const NEVec2 corner = RowCorner(index);
        const float textY = corner.y + kRowTextDrop;
        SetUpText(actionNames[index], kNameSize, false, kActionTexts[index].name,
                  {corner.x, textY});
        SetUpText(padNames[index], kPadNameSize, false, kActionTexts[index].pad,
                  {corner.x + kPadNameX, textY});
        padNames[index].color = kPadNameColour;
        const auto action = static_cast<Action>(index);
        const MenuButtonLook look = {"",
                                     kKeyCaptionSize,
                                     kKeyButtonWidth,
                                     kKeyButtonHeight,
                                     {corner.x + kKeyButtonX, corner.y},
                                     kMenuForwardTint};
        // The action is captured by value, so each button waits for its own row. The page itself
        // is captured by address, so it must not be moved or copied elsewhere once set up.
        SetUpMenuButton(keyButtons[index], look, [this, action](Button*) { Await(action); });
    }
    const MenuButtonLook reset = {"Reset To Defaults", kFootCaptionSize,  kFootButtonWidth,
                                  kFootButtonHeight,   {kResetX, kFootY}, kMenuForwardTint};
    SetUpMenuButton(resetButton, reset, [this](Button* clicked) { ResetKeys(clicked); });
    const MenuButtonLook back = {"Back",           kFootCaptionSize,
                                 kFootButtonWidth, kFootButtonHeight,
                                 {kBackX, kFootY}, kMenuBackTint};
    SetUpMenuButton(backButton, back, std::move(onBack));
    ShowBindings();
}

void ControlsPage::Free()
{
    // Goes through the same list as Draw, so a picture added to Pictures is both drawn and
    // released.
    for (Graphics* picture : Pictures())
    {
        picture->Free();
    }
}

std::vector<Button*> ControlsPage::Buttons()
{
    // The pointers lead to the page's own members, so they are valid only as long as the page is.
    // Key buttons come first, in the order of Action.
    std::vector<Button*> buttons;
    for (Button& button : keyButtons)
    {
        buttons.push_back(&button);
    }
    buttons.push_back(&resetButton);
    buttons.push_back(&backButton);
    return buttons;
}

void ControlsPage::Open()
{
    // Drops a wait left over from an earlier visit and picks up bindings changed while the page
    // was closed.
    StopAwaiting();
}

bool ControlsPage::IsOpen() const
{
    // Back stands for the whole page, which relies on the menu adding and removing the page's
    // buttons together.
    return backButton.scene != nullptr;
}

bool ControlsPage::Update()
{
    if (awaited == Action::Count)
    {
        return false;
    }
    // Tested before the key scan, so an Escape pressed during the wait cancels and is never bound
    // here.
    if (NEInputCheckTriggered(kNEKeyEscape) || NEGamepadCheckTriggered(kNEPadB))
    {
        StopAwaiting();
        return true;
    }
    const unsigned key = TriggeredKey();
    if (key != 0)
    {
        TakeKey(key);
    }
    // Also true when no key came, and in the frame that ended the wait. Otherwise the press that
    // was just bound, Enter for example, could act on the menu as well.
    return true;
}

void ControlsPage::Draw()
{
    for (Graphics* picture : Pictures())
    {
        picture->Draw();
    }
}

std::vector<Graphics*> ControlsPage::Pictures()
{
    // The board comes first because later pictures are painted over it.
    std::vector<Graphics*> pictures = {&board, &heading, &hint};
    for (Text& title : columnTitles)
    {
        pictures.push_back(&title);
    }
    for (int index = 0; index < kActionCount; ++index)
    {
        pictures.push_back(&actionNames[index]);
        pictures.push_back(&padNames[index]);
    }
    return pictures;
}

void ControlsPage::Await(Action action)
{
    // Restores the captions first: if another key was already awaited, its button would otherwise
    // keep showing the dots. This also rewrites the hint, so the waiting caption and hint must be
    // set after it.
    ShowBindings();
    awaited = action;
    keyButtons[IndexOf(action)].SetText(kAwaitCaption);
    hint.text = std::string(kAwaitHintStart) + kActionTexts[IndexOf(action)].name + kAwaitHintEnd;
    hint.CentreOnX(kViewCentreX);
}

void ControlsPage::ResetKeys(Button*)
{
    // Works during a wait too: the awaited key is given up, since SaveBindings ends by stopping
    // the wait.
    gKeyBindings = KeyBindings::Defaults();
    SaveBindings();
}

void ControlsPage::TakeKey(unsigned key)
{
    // Bind needs the awaited action, so it must come before SaveBindings, which sets awaited back
    // to Action::Count.
    gKeyBindings.Bind(awaited, key);
    SaveBindings();
}

void ControlsPage::SaveBindings()
{
    // The bindings must be put into the settings before the settings are saved, or the file would
    // miss this change.
    gKeyBindings.Save(gGameApp->settings);
    gGameApp->settings.Save();
    StopAwaiting();
}

void ControlsPage::StopAwaiting()
{
    awaited = Action::Count;
    ShowBindings();
}

void ControlsPage::ShowBindings()
{
    // Every caption is rewritten, not just the changed one, so one call serves a single new key as
    // well as a full reset.
    for (int index = 0; index < kActionCount; ++index)
    {
        keyButtons[index].SetText(gKeyBindings.KeyName(static_cast<Action>(index)));
    }
    // The hint names the confirm key, which may itself have just been changed, so it is built anew
    // and centred again for its new length.
    hint.text = gKeyBindings.NameKeys(kChangeHint);
    hint.CentreOnX(kViewCentreX);
}
