#pragma once

#include "gui/FocusRing.h"

#include <cstddef>
#include <vector>

class Button;

// The keyboard and controller focus over the buttons of one page of a screen (a menu page,
// the battle's commands or its targets). One button that can be pressed has the focus,
// shown by a ring and the button's hovered look; up and down move it to the nearest row that
// way, left and right along its row (round to the far end when none is that way), confirm
// presses it and back presses the page's way back. Moving the mouse hides the ring; the next menu
// key only shows it again, and the mouse works throughout.
class FocusNavigator
{
public:
    // Called by the screen whenever it shows a page: the buttons the focus moves over, in
    // order of preference, with the focus on the first that can take it; back (null for none)
    // is the button the back action presses.
    void SetPage(const std::vector<Button*>& buttons, Button* back);
    // Called by the screen every frame after its buttons' update: hides the ring when the
    // mouse moved, then moves the focus, presses the focused button or presses back by the
    // menu actions of the frame. True when back was pressed.
    bool Update();
    // Called by the screen's draw pass just before its buttons: the ring around the focused
    // button while the ring is shown.
    void Draw();

    // Puts the focus on a button of the page; nothing happens for one not on it.
    void Focus(const Button* button);
    // The button with the focus: the one last focused while it can take the focus, else the
    // first of the page that can; null when none can.
    Button* Focused() const;
    // True while the ring is shown.
    static bool RingShown();
    // True when a button can take the focus: in its scene, shown and reacting.
    static bool CanFocus(const Button* button);

private:
    // Presses the way back when it can be pressed, showing the ring; true when it was.
    bool PressBack();
    // Presses the focused button by confirm, or moves the focus by the directions, of this
    // frame; a key while the ring is hidden only shows it.
    void ConfirmOrMove();
    // Moves the focus from the focused button in the direction (dx, dy): up and down to the
    // nearest row that way, left and right along the row, and round to the far end when no
    // button lies that way.
    void Move(float dx, float dy);
    // The index of the page's button a move in the direction (dx, dy) from a button goes to:
    // the nearest ahead, or (ahead false) the farthest behind, of the buttons it may go to
    // that can take the focus; the page's size for none.
    std::size_t Goal(const Button& from, float dx, float dy, bool ahead) const;
    // Gives every page button the look for whether it has the shown focus.
    void ShowFocus();

    std::vector<Button*> page;
    Button* backButton = nullptr;
    std::size_t focusedIndex = 0;
    FocusRing ring;
};
