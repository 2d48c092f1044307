#pragma once

#include "core/Controls.h"
#include "entity/Sprite.h"
#include "entity/Text.h"
#include "gui/Button.h"

#include <array>
#include <vector>

// The Controls page of both menus' Options: every action with the key bound to it and the
// controller's button for it. Clicking (or confirming) an action's key button waits for the
// new key, which the next key pressed becomes; Escape (or the controller's B) cancels.
// Reset To Defaults puts the game's own keys back. Every change is saved in the player's
// settings at once. The owning menu adds the page's buttons to its scene like any other
// page's, and draws the page's texts in place of its picture while the page is open.
class ControlsPage
{
public:
    // A see-through board behind the page, wider than the menus' panel.
    Sprite board;
    Text heading;
    // What to do: how to change a key, or which key is awaited.
    Text hint;
    // The two columns' titles: play and menus.
    std::array<Text, 2> columnTitles;
    // Per action, in the order of Action: its name, its key's button, its controller button.
    std::array<Text, kActionCount> actionNames;
    std::array<Button, kActionCount> keyButtons;
    std::array<Text, kActionCount> padNames;
    Button resetButton;
    Button backButton;
    // The action whose new key is awaited, or Action::Count while none is.
    Action awaited = Action::Count;

    // Called by the menu's Initialize: builds the board, texts and buttons; Back calls
    // onBack.
    void SetUp(Button::Callback onBack);
    // Called by the menu's Unload: releases the board's and the texts' storage.
    void Free();
    // Every button of the page, for the menu's page changes.
    std::vector<Button*> Buttons();
    // Called when the page opens: the keys' captions as bound, no key awaited.
    void Open();
    // True while the page's buttons are in a scene.
    bool IsOpen() const;
    // Called by the menu's Update while the page is open, before the menu reads its own
    // keys: takes the awaited key. True when it took this frame's keys (a key was awaited),
    // so that the menu leaves them alone.
    bool Update();
    // Called by the menu's Draw while the page is open, before its buttons: board and texts.
    void Draw();

    // Starts waiting for the action's new key.
    void Await(Action action);
    // Puts the game's own keys back and saves them.
    void ResetKeys(Button* clicked);

private:
    // Binds the key to the awaited action, saves the bindings and stops waiting.
    void TakeKey(unsigned key);
    // Writes the bindings into the player's settings file and stops waiting.
    void SaveBindings();
    // Stops waiting without a change.
    void StopAwaiting();
    // Sets every key button's caption to its key's name, and the hint.
    void ShowBindings();
    // The board and every text, in drawing order.
    std::vector<Graphics*> Pictures();
};
