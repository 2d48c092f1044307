#pragma once

#include "entity/Sprite.h"
#include "entity/Text.h"
#include "gui/Button.h"

#include <functional>
#include <string>

class EntityHost;

// A question in a small box in the middle of the editor's view with two buttons: the first
// does what was asked, the second (or Escape) cancels. Asked before the editor drops
// unsaved changes.
class ConfirmBox
{
public:
    using Action = std::function<void()>;

    Sprite panel;
    Text question;
    Button confirmButton;
    Button cancelButton;

    // Called once by the editor: the buttons join the scene, hidden until asked.
    void SetUp(EntityHost& scene);
    // Shows the question with the confirming button's caption; a click on it closes the box
    // and runs onConfirm, a click on the other button only closes it.
    void Ask(const std::string& text, const std::string& confirmCaption, Action onConfirm);
    // Closes the box without doing what was asked.
    void Close();
    // True while the box is shown.
    bool IsOpen() const;
    // Called by the editor after the scene's draw: the box over everything, then its
    // buttons again, over the box.
    void Draw();

private:
    // Shows or hides the buttons and lets them take clicks or not.
    void ShowButtons(bool shown);

    EntityHost* scene = nullptr;
    Action pending;
    bool open = false;
};
