/*
 * Switches one set of battle buttons between a command page and a target page, changing
 * visibility, collision, activity and opacity together and moving the keyboard focus to the page
 * on show. SetUp gives the buttons their looks and handlers, and AddTo puts them in a scene in
 * their starting state. ShowTargets remembers which command had the focus, and HideTargets returns
 * it once the command page is back. Target k sits on the same row as command k, so the two pages
 * must not be visible together.
 */
#include "combat/CommandPanel.h"

#include "combat/BattleButtonPlaces.h"
#include "core/GameConstants.h"
#include "entity/Character.h"
#include "entity/EntityHost.h"
#include "entity/Skill.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
constexpr int kButtonFontSize = 16;
constexpr Color kButtonTint = {1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kInactiveOpacity = 0.5f;

void SetUpButton(Button& button, const char* caption, float y, const Button::Callback& handler)
{
    button.Setup(kInterfaceFont, kButtonFontSize);
    button.SetWidth(kCommandWidth);
    button.SetHeight(kCommandHeight);
    button.SetText(caption);
    button.SetTint(kButtonTint.r, kButtonTint.g, kButtonTint.b, kButtonTint.a);
    button.position = {kCommandX, y};
    button.onClick = handler;
}

// Only alpha changes, on each of the three state images and the caption, so the button looks
// equally faint whichever image it is showing and keeps its colours.
void SetOpacity(Button& button, float opacity)
{
    for (Sprite* image : {&button.normalImage, &button.hoverImage, &button.pressedImage})
    {
        image->tint.a = opacity;
    }
    button.label.color.a = opacity;
}

// Shown, reacting to the mouse from the next update on, fully opaque.
void MakeActive(Button& button)
{
    button.visible = true;
    button.collidable = true;
    button.active = true;
    SetOpacity(button, 1.0f);
}

// Shown, not reacting, half transparent.
void MakeInactive(Button& button)
{
    button.Deactivate();
    button.visible = true;
    button.collidable = false;
    SetOpacity(button, kInactiveOpacity);
}

// Caption, place and opacity stay as they were; MakeActive or MakeInactive sets the opacity again
// when the button is next shown.
void Hide(Button& button)
{
    button.Deactivate();
    button.visible = false;
    button.collidable = false;
}
} // namespace

void CommandPanel::SetUp(const Handlers& handlers)
{
    SetUpButton(buttons.attack, "Attack", kCommandRowY[0], handlers.attack);
    SetUpButton(buttons.defend, "Defend", kCommandRowY[1], handlers.defend);
    SetUpButton(buttons.skill, "Skill", kCommandRowY[2], handlers.skill);
    SetUpButton(buttons.flee, "Flee", kCommandRowY[3], handlers.flee);
    SetUpButton(buttons.back, "Back", kCommandBackY, handlers.back);
    for (int k = 0; k < kTargetButtonCount; ++k)
    {
        // All target buttons share one handler, so the place has to be recovered from the pressed
        // button, which TargetIndex does.
        SetUpButton(buttons.targets[k], "", kCommandRowY[k], handlers.target);
    }
}

std::array<Button*, CommandPanel::kCommandCount> CommandPanel::Commands()
{
    // Same order as the rows given in SetUp, so the focus page lists the commands from row 0 to
    // row 3.
    return {&buttons.attack, &buttons.defend, &buttons.skill, &buttons.flee};
}

void CommandPanel::AddTo(EntityHost& scene)
{
    for (Button* button : Commands())
    {
        scene.AddEntityNow(button);
        MakeInactive(*button);
    }
    // Drops a skill name or cooldown that LabelSkill left on the button earlier.
    buttons.skill.SetText("Skill");
    scene.AddEntityNow(&buttons.back);
    Hide(buttons.back);
    for (Button& target : buttons.targets)
    {
        scene.AddEntityNow(&target);
        Hide(target);
    }
}

void CommandPanel::LabelSkill(const Character& actor)
{
    std::string caption = actor.skill != nullptr ? actor.skill->name : "Skill";
    if (actor.skillCooldown > 0)
    {
        // With a cooldown of 2 the caption ends in " (2)"; at 0 nothing is added.
        caption += " (" + std::to_string(actor.skillCooldown) + ")";
    }
    buttons.skill.SetText(caption);
}

void CommandPanel::ActivateCommands(const Character* actor)
{
    FocusOnCommands();
    for (Button* button : {&buttons.attack, &buttons.defend, &buttons.flee})
    {
        MakeActive(*button);
    }
    // A null actor, an actor without a skill or one still on cooldown leaves Skill visible but
    // faint, while the other three commands are active regardless.
    const bool skillReady =
        actor != nullptr && actor->skill != nullptr && actor->skillCooldown == 0;
    if (skillReady)
    {
        MakeActive(buttons.skill);
    }
    else
    {
        MakeInactive(buttons.skill);
    }
}

void CommandPanel::DeactivateCommands()
{
    FocusOnCommands();
    for (Button* button : Commands())
    {
        MakeInactive(*button);
    }
}

void CommandPanel::ResetLooks()
{
    for (Button* button : Commands())
    {
        button->SetGraphics(&button->normalImage);
    }
    buttons.back.SetGraphics(&buttons.back.normalImage);
    for (Button& target : buttons.targets)
    {
        target.SetGraphics(&target.normalImage);
    }
}

void CommandPanel::ShowTargets(const std::array<const Character*, kTargetButtonCount>& targets)
{
    // Has to be read before SetPage below replaces the command page.
    targetsOpener = focus.Focused();
    for (Button* button : Commands())
    {
        Hide(*button);
    }
    MakeActive(buttons.back);
    std::vector<Button*> page;
    for (int k = 0; k < kTargetButtonCount; ++k)
    {
        Button& button = buttons.targets[k];
        const Character* target = targets[k];
        // Hidden first, so a button left over from an earlier showing does not stay up when its
        // target is now null or has no hp.
        Hide(button);
        if (target != nullptr && target->hp > 0)
        {
            button.SetText(target->name);
            MakeActive(button);
        }
        // Hidden buttons join the page too, so it holds all four places in order with "Back" as
        // the fifth entry.
        page.push_back(&button);
    }
    page.push_back(&buttons.back);
    focus.SetPage(page, &buttons.back);
}

void CommandPanel::FocusOnCommands()
{
    const std::array<Button*, kCommandCount> commands = Commands();
    focus.SetPage({commands.begin(), commands.end()}, nullptr);
}

bool CommandPanel::UpdateFocus()
{
    return focus.Update();
}

void CommandPanel::DrawFocus()
{
    focus.Draw();
}

int CommandPanel::FocusedTarget() const
{
    // Focus on "Back" also gives kTargetButtonCount, since TargetIndex finds no match for it.
    return FocusNavigator::RingShown() ? TargetIndex(focus.Focused()) : kTargetButtonCount;
}

void CommandPanel::HideTargets(bool awaiting, const Character* actor)
{
    // Deactivated first, the command buttons react only from the next update on: the
    // click that hid the targets cannot also land on the button under the pointer.
    for (Button* button : Commands())
    {
        button->Deactivate();
    }
    if (awaiting)
    {
        ActivateCommands(actor);
        // Must follow ActivateCommands, which sets a new focus page and would undo an earlier
        // choice.
        focus.Focus(targetsOpener);
    }
    else
    {
        DeactivateCommands();
    }
    Hide(buttons.back);
    for (Button& button : buttons.targets)
    {
        Hide(button);
    }
}

int CommandPanel::TargetIndex(const Button* pressed) const
{
    // Compares addresses, so pressed must point into this panel to match; otherwise the search
    // stops at the end, whose distance from the start is 4, kTargetButtonCount.
    const auto found = std::find_if(buttons.targets.begin(), buttons.targets.end(),
                                    [pressed](const Button& b) { return &b == pressed; });
    return static_cast<int>(found - buttons.targets.begin());
}

bool CommandPanel::TargetUnder(int k, float x, float y)
{
    // k must be from 0 to 3. The visibility test matters because a hidden button keeps its place
    // and size.
    Button& button = buttons.targets[k];
    return button.visible && button.ContainsPoint(x, y);
}
