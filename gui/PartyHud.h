#pragma once

#include "engine/NEVec2.h"
#include "entity/Sprite.h"
#include "entity/Text.h"
#include "gui/ProgressBar.h"

#include <array>
#include <string>
#include <vector>

class EntityHost;

// Where the parts of the party HUD rest when the camera is at (0, 0): offsets from the
// top-left corner of the view. The sea and the islands place the stats tab and the party
// panel a little differently; everything else rests in the same place.
struct PartyHudHomes
{
    // Centre of the stats tab.
    NEVec2 statsTab;
    // Left edge of the panel's header and member lines.
    float panelX = 0.0f;
};

// The heads-up display the play scenes share: the hunger and ship-health bars with their
// icons and captions, the stats tab and the party panel that slide in and out on the party panel
// action (Tab), the starving warning and a prompt line. Every part is placed in world pixels and
// moved by the owning scene together with its camera, so it stays put on screen.
class PartyHud
{
public:
    // Party members shown in the panel.
    static constexpr int kMemberLines = 4;

    ProgressBar hungerBar;
    ProgressBar shipHealthBar;
    Sprite hungerIcon;
    Sprite healthIcon;
    Sprite statsTab;
    Text statsHeader;
    std::array<Text, kMemberLines> memberLines;
    // The scene's own call to action ("Press F to ..."), shown by the player entity.
    Text prompt;
    Text starvingWarning;
    // Captions of the two bars, copied into their labels every update.
    std::string hungerLabel;
    std::string healthLabel;
    // The party panel is slid out of view.
    bool statsHidden = true;

    // A HUD whose tab and panel rest at the given homes.
    explicit PartyHud(const PartyHudHomes& homes);

    // Called by the scene's Load: images of the bars and icons, fonts of the texts.
    void Load();
    // Called by the scene's Initialize: sizes, tints and the fixed texts; promptText is the
    // scene's call to action, hidden until its player shows it.
    void Initialize(const std::string& promptText);
    // Called by the scene's HUD layout while its camera is at (0, 0): every part to its
    // home (the prompt and the warning centred across the view), the panel hidden.
    void PlaceAtHome();
    // Called by the scene's Update every frame: party lines, captions, bar fills, the
    // starvation display, the panel slide and the party panel action.
    void Update();
    // Called by the scene's SetCamera: moves every part by the camera's change.
    void Move(float dx, float dy);
    // Called by the scene's Draw after its entities: icons, tab, panel, prompt, warning.
    // The bars are entities of the scene and draw in its own pass.
    void Draw();
    // Called by the scene's loading code: queues the two bars as entities of the scene.
    void AddBarsTo(EntityHost& scene);
    // Called by the scene's Unload: frees the bars' images and captions.
    void Unload();

private:
    PartyHudHomes homes;

    // The text of one member's panel line.
    static std::string MemberLine(int index);
    // Warning and member-line colours for whether the meter is empty.
    void ShowStarvation(bool starving);
    // Moves the tab and the panel toward their targets for the current state.
    void SlidePanel();
    // The width of the panel's widest line, in view pixels.
    float WidestPanelLine() const;
    // Every part other than the bars, in drawing order.
    std::vector<Graphics*> Parts();
};
