/*
 * Holds the set-up, page switching and drawing that the menu scenes have in common. The set-up
 * functions fill in sprites, texts and buttons owned by the caller, and nothing is kept here
 * between calls. ShowMenuPage compares the wanted page with the buttons now in the scene and
 * queues just the differences, while SwayBackground advances a phase that the caller stores.
 */
#include "menus/MenuLayout.h"

#include "core/GameConstants.h"
#include "entity/EntityHost.h"
#include "menus/ControlsPage.h"
#include "menus/HowToPlayKeys.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr const char* kPanelPath = "assets/graphics/sprites/gui/GUI_Background.png";
constexpr float kPanelWidth = 512.0f;
constexpr float kPanelHeight = 900.0f;
constexpr float kPanelOpacity = 0.35f;
constexpr float kPageImageWidth = 853.3333f;
constexpr float kPageImageHeight = 496.5517f;
constexpr float kPageImageY = 306.3830f;
constexpr const char* kConfirmCaption = "Are you sure?";
constexpr int kConfirmFontSize = 48;
// The confirmation stands centred across the view, its top at this line.
constexpr float kConfirmY = 360.0f;

// Background sway: phase speed per second and horizontal reach in pixels.
constexpr float kSwayRate = 0.09f;
constexpr float kSwayReach = 125.0f;

// Removes every queued entry for the entity from a scene queue.
void Unqueue(std::vector<Entity*>& queue, Entity* entity)
{
    // remove shifts the kept entries forward and erase cuts off the rest; a queue without the
    // entity stays as it was.
    queue.erase(std::remove(queue.begin(), queue.end(), entity), queue.end());
}
} // namespace

void PlaceMenuSprite(Sprite& sprite, const char* path, float width, float height, NEVec2 centre)
{
    sprite.SetTexture(path);
    sprite.width = width;
    sprite.height = height;
    sprite.offset = centre;
}

void SetUpMenuPanel(Sprite& panel)
{
    PlaceMenuSprite(panel, kPanelPath, kPanelWidth, kPanelHeight, {kViewCentreX, kViewCentreY});
    panel.tint.a = kPanelOpacity;
}

void SetUpPageImage(Sprite& image, const char* path)
{
    PlaceMenuSprite(image, path, kPageImageWidth, kPageImageHeight, {kViewCentreX, kPageImageY});
}

void SetUpConfirmText(Text& confirmText)
{
    confirmText.SetFont(kConfirmFontSize, true, false, kInterfaceFont);
    confirmText.text = kConfirmCaption;
    confirmText.offset.y = kConfirmY;
    // Comes after the font and the caption, since centring depends on how wide the text is.
    confirmText.CentreOnX(kViewCentreX);
}

void SetUpMenuButton(Button& button, const MenuButtonLook& look, Button::Callback onClick)
{
    button.Setup(kInterfaceFont, look.fontSize);
    button.SetWidth(look.width);
    button.SetHeight(look.height);
    button.SetText(look.caption);
    button.SetTint(look.tint.r, look.tint.g, look.tint.b, look.tint.a);
    button.position = look.position;
    button.onClick = std::move(onClick);
}

void ShowMenuPage(EntityHost& scene, const std::vector<Button*>& allButtons,
                  const std::vector<Button*>& page)
{
    for (Button* button : allButtons)
    {
        // Earlier requests are dropped first, so the last page shown in a frame wins. If Options
        // and then the main page are shown before an update, the mute button's queued addition is
        // deleted here, and as it is not in the scene, nothing more is queued for it.
        Unqueue(scene.pendingAdds, button);
        Unqueue(scene.pendingRemoves, button);
        const bool onPage = std::find(page.begin(), page.end(), button) != page.end();
        const bool inScene = button->scene != nullptr;
        if (onPage && !inScene)
        {
            scene.AddEntity(button);
        }
        else if (!onPage && inScene)
        {
            scene.RemoveEntity(button);
        }
    }
}

void SwayBackground(Sprite& background, float& swayPhase, float dt)
{
    // The phase is in radians: at 0.09 a second a full swing there and back takes about 70
    // seconds.
    swayPhase += dt * kSwayRate;
    background.offset = {kViewCentreX + kSwayReach * std::sin(swayPhase), kViewCentreY};
}

void DrawMenuPage(ControlsPage& controls, Sprite& panel, Sprite& picture, HowToPlayKeys& keys,
                  bool howToPlayShown)
{
    // The Controls page has a board of its own in place of the panel and the picture.
    if (controls.IsOpen())
    {
        controls.Draw();
    }
    else
    {
        panel.Draw();
        picture.Draw();
    }
    if (howToPlayShown)
    {
        keys.Draw();
    }
}
