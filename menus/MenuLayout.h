#pragma once

#include "core/Color.h"
#include "engine/NEVec2.h"
#include "entity/Sprite.h"
#include "entity/Text.h"
#include "gui/Button.h"

#include <vector>

class ControlsPage;
class EntityHost;
class HowToPlayKeys;

// What the menus share about their looks: how their pictures and buttons are set up, how a
// menu switches between pages of buttons, and the swaying background.

// Red for the buttons that go somewhere, blue for the ones that go back.
inline constexpr Color kMenuForwardTint = {1.0f, 0.1f, 0.1f, 1.0f};
inline constexpr Color kMenuBackTint = {0.1f, 0.1f, 1.0f, 1.0f};

// How a menu button looks and where its top-left corner stands.
struct MenuButtonLook
{
    const char* caption;
    int fontSize;
    float width;
    float height;
    NEVec2 position;
    Color tint;
};

// The how-to-play picture of the main and pause menus.
inline constexpr const char* kHowToPlayImagePath = "assets/graphics/sprites/gui/GUI_HowToPlay.png";

// Gives a sprite its image, size and centre.
void PlaceMenuSprite(Sprite& sprite, const char* path, float width, float height, NEVec2 centre);

// The see-through panel behind a menu's buttons, down the middle of the view.
void SetUpMenuPanel(Sprite& panel);
// A picture page's image (how to play, credits), above the page's Back button.
void SetUpPageImage(Sprite& image, const char* path);
// "Are you sure?" above the buttons of a quit page.
void SetUpConfirmText(Text& confirmText);

// Gives a button the interface font, its size, caption, tint and place, and its click.
void SetUpMenuButton(Button& button, const MenuButtonLook& look, Button::Callback onClick);

// Queues additions and removals so that at the scene's next update exactly the page's
// buttons, out of all the menu's buttons, are in the scene, each once. A page shown earlier
// in the same frame is overridden, not combined.
void ShowMenuPage(EntityHost& scene, const std::vector<Button*>& allButtons,
                  const std::vector<Button*>& page);

// Draws a menu's page under its buttons: the Controls page's own board when it is open, else
// the panel and the page's picture, with the How To Play key caps over it while that page shows.
void DrawMenuPage(ControlsPage& controls, Sprite& panel, Sprite& picture, HowToPlayKeys& keys,
                  bool howToPlayShown);

// Advances the sway by dt seconds and sets the background's centre to it: the background
// swings slowly left and right about the middle of the view.
void SwayBackground(Sprite& background, float& swayPhase, float dt);
