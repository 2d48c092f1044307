#pragma once

#include "gui/Button.h"
#include "gui/FocusNavigator.h"

#include <array>

class Character;
class EntityHost;

// The battle's buttons: the four commands, "Back" and one target button per place on
// either side. A button is active (reacting, fully opaque), inactive (shown, half
// transparent) or hidden; the commands and the target buttons take turns on the screen.
// The keyboard focus moves over the commands, or over the targets and "Back", whichever are
// shown; back presses "Back" while the targets are shown.
class CommandPanel
{
public:
    // Combatants on either side that have a place on the screen.
    static constexpr int kTargetButtonCount = 4;
    // Attack, Defend, Skill and Flee.
    static constexpr int kCommandCount = 4;

    // The buttons themselves.
    struct Buttons
    {
        Button attack;
        Button defend;
        Button skill;
        Button flee;
        Button back;
        // Target k picks party member k for allied skills, enemy k otherwise.
        std::array<Button, kTargetButtonCount> targets;
    };
    // What each button calls when clicked; every target button calls target.
    struct Handlers
    {
        Button::Callback attack;
        Button::Callback defend;
        Button::Callback skill;
        Button::Callback flee;
        Button::Callback back;
        Button::Callback target;
    };

    // Sets up the buttons' looks, places and handlers.
    void SetUp(const Handlers& handlers);
    // Adds the buttons to the scene, the commands inactive and the rest hidden.
    void AddTo(EntityHost& scene);

    // Labels the skill button with the actor's skill and the turns it still rests.
    void LabelSkill(const Character& actor);
    // The commands active for a party member's turn (the skill only off cooldown).
    void ActivateCommands(const Character* actor);
    // The commands shown but inactive and half transparent.
    void DeactivateCommands();
    // Every button back in its normal look.
    void ResetLooks();
    // Swaps the commands for "Back" and the target buttons of the living targets (k-th
    // entry for target button k, null for none).
    void ShowTargets(const std::array<const Character*, kTargetButtonCount>& targets);
    // Swaps the target buttons back for the commands, active for actor when its turn waits
    // for a command (actor is then non-null), with the focus back on the command that showed
    // the targets, else inactive.
    void HideTargets(bool awaiting, const Character* actor);

    // Called by the battle every frame after its buttons' update: the focus moved or pressed
    // by the menu keys; true when back pressed "Back".
    bool UpdateFocus();
    // Called by the battle's draw pass just before its buttons: the focus ring.
    void DrawFocus();
    // The place of the target button with the shown focus, or kTargetButtonCount for none.
    int FocusedTarget() const;

    // The place of a target button, or kTargetButtonCount when pressed is none.
    int TargetIndex(const Button* pressed) const;
    // True when target button k is shown and the point (window pixels) lies on it.
    bool TargetUnder(int k, float x, float y);
    // The buttons as they stand.
    const Buttons& GetButtons() const { return buttons; }

private:
    // The four command buttons.
    std::array<Button*, kCommandCount> Commands();
    // The focus over the command buttons, on the first that can take it.
    void FocusOnCommands();

    Buttons buttons;
    FocusNavigator focus;
    // The command that had the focus when the targets were shown.
    const Button* targetsOpener = nullptr;
};
