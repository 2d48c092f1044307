/*
 * Asks a question with two buttons and runs a stored action if it is confirmed. SetUp must come
 * first, because Ask reads the camera through scene. Ask places everything relative to the camera
 * at that moment, and both button callbacks go through Close.
 */
#include "editor/ConfirmBox.h"

#include "core/GameConstants.h"
#include "entity/EntityHost.h"

namespace
{
constexpr const char* kPanelPath = "assets/graphics/sprites/gui/GUI_TextInput.png";
constexpr const char* kCancelCaption = "CANCEL";
constexpr int kFontSize = 16;

// The box in window pixels, centred on the view, and its buttons along its foot.
constexpr float kBoxWidth = 560.0f;
constexpr float kBoxHeight = 112.0f;
constexpr float kBoxTop = kViewCentreY - kBoxHeight * 0.5f;
constexpr float kQuestionY = kBoxTop + 20.0f;
constexpr float kButtonWidth = 128.0f;
constexpr float kButtonHeight = 32.0f;
constexpr float kButtonGap = 24.0f;
// The buttons start 112 - 32 - 16 = 64 pixels below the box's top, which leaves 16 beneath them.
constexpr float kButtonY = kBoxTop + kBoxHeight - kButtonHeight - 16.0f;
constexpr Color kPanelTint = {0.35f, 0.38f, 0.45f, 1.0f};
} // namespace

void ConfirmBox::SetUp(EntityHost& owner)
{
    scene = &owner;
    panel.SetTexture(kPanelPath);
    panel.width = kBoxWidth;
    panel.height = kBoxHeight;
    panel.tint = kPanelTint;
    question.SetFont(kFontSize, true, false, kInterfaceFont);
    for (Button* button : {&confirmButton, &cancelButton})
    {
        button->Setup(kInterfaceFont, kFontSize);
        button->SetWidth(kButtonWidth);
        button->SetHeight(kButtonHeight);
        owner.AddEntity(button);
    }
    cancelButton.SetText(kCancelCaption);
    // The callbacks capture this and the scene was given the buttons' addresses, so the box must
    // not be moved or copied elsewhere after SetUp.
    confirmButton.onClick = [this](Button*)
    {
        // The action is moved out because Close empties pending. It runs last, so an action that
        // calls Ask again keeps its new question open.
        Action confirmed = std::move(pending);
        Close();
        if (confirmed)
        {
            confirmed();
        }
    };
    cancelButton.onClick = [this](Button*) { Close(); };
    ShowButtons(false);
}

void ConfirmBox::Ask(const std::string& text, const std::string& confirmCaption, Action onConfirm)
{
    pending = std::move(onConfirm);
    open = true;
    const float cameraX = scene->cameraX;
    const float cameraY = scene->cameraY;
    question.text = text;
    question.offset = {cameraX, cameraY + kQuestionY};
    question.CentreOnX(cameraX + kViewCentreX);
    panel.offset = {cameraX + kViewCentreX, cameraY + kViewCentreY};
    confirmButton.SetText(confirmCaption);
    // With a gap of 24, this button spans 140 to 12 pixels left of the centre and the cancel
    // button 12 to 140 right of it.
    confirmButton.position = {cameraX + kViewCentreX - kButtonGap * 0.5f - kButtonWidth,
                              cameraY + kButtonY};
    cancelButton.position = {cameraX + kViewCentreX + kButtonGap * 0.5f, cameraY + kButtonY};
    ShowButtons(true);
}

void ConfirmBox::Close()
{
    open = false;
    // Dropping the action also releases whatever it captured.
    pending = nullptr;
    ShowButtons(false);
}

bool ConfirmBox::IsOpen() const
{
    return open;
}

void ConfirmBox::ShowButtons(bool shown)
{
    for (Button* button : {&confirmButton, &cancelButton})
    {
        button->visible = shown;
        button->collidable = shown;
        if (shown)
        {
            button->active = true;
        }
        else
        {
            button->Deactivate();
        }
    }
}

void ConfirmBox::Draw()
{
    if (!open)
    {
        return;
    }
    panel.Draw();
    question.Draw();
    confirmButton.Draw();
    cancelButton.Draw();
}
