/*
 * Fills the play scenes' HUD from gGameState and slides its stats tab and party panel in and out.
 * Load gives the texts their fonts, Initialize then sets sizes and texts and calls PlaceAtHome,
 * and Update refreshes the figures before it moves the panel. Positions are world pixels: Move
 * shifts the parts by the camera's change, and the slide measures its targets from the health
 * icon, so it works wherever the camera stands. The two bars are drawn by the scene as its
 * entities; Parts gathers the rest for Move and Draw.
 */
#include "gui/PartyHud.h"

#include "core/Controls.h"
#include "core/GameClock.h"
#include "core/GameConstants.h"
#include "core/GameMath.h"
#include "entity/EntityHost.h"
#include "entity/GameState.h"
#include "gui/PartyHudPlaces.h"

#include <algorithm>

namespace
{
constexpr const char* kHungerIconPath = "assets/graphics/sprites/gui/GUI_Hunger_Icon.png";
constexpr const char* kHealthIconPath = "assets/graphics/sprites/gui/GUI_Health_Icon.png";
constexpr const char* kStatsTabPath =
    "assets/graphics/sprites/gui/GUI_CharStats_PulloutIndicator.png";

constexpr const char* kStatsHeaderText = "NAME      HP    LVL  ATK    DEF";
constexpr const char* kStarvingText = "You are losing HP from hunger!";
// Columns of a member line are parted by six spaces, as in the header.
constexpr const char* kColumnGap = "      ";

constexpr float kIconSize = 32.0f;
constexpr float kStatsTabWidth = 320.0f;
constexpr float kStatsTabHeight = 128.0f;

constexpr int kHeaderSize = 14;
constexpr int kMemberSize = 16;
constexpr int kCallSize = 24;

constexpr float kFirstMemberHomeY = 160.0f;
constexpr float kMemberSpacing = 16.0f;
// The starvation warning stands centred across the view below the prompt, its top here.
constexpr float kStarvingTop = 565.3333f;

// Pixels per second the tab and the panel slide.
constexpr double kSlideSpeed = 1000.0;
// Slide targets measured from the health icon's x: the tab's centre and the panel's left
// edge, hidden (tucked off the left edge of the view) and shown (the panel's shown edge is
// in gui/PartyHudPlaces.h). A hidden panel whose lines are wider than the room left of the
// view goes further, until its right end is off.
constexpr float kHiddenTabFromIcon = -192.0f;
constexpr float kHiddenPanelFromIcon = -256.0f;
constexpr float kShownTabFromIcon = 32.0f;

constexpr Color kHungerFill = {0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kHealthFill = {1.0f, 0.0f, 0.0f, 1.0f};

// value / maximum for a bar; an empty maximum shows an empty bar.
float BarFraction(int value, int maximum)
{
    if (maximum <= 0)
    {
        return 0.0f;
    }
    // The casts avoid an integer division: 30 of 40 gives 0.75, not 0. The result is not limited
    // here, since SetFraction clamps it to [0, 1].
    return static_cast<float>(value) / static_cast<float>(maximum);
}

// "value/maximum".
std::string Ratio(int value, int maximum)
{
    return std::to_string(value) + "/" + std::to_string(maximum);
}
} // namespace

PartyHud::PartyHud(const PartyHudHomes& homes) : homes(homes) {}

void PartyHud::Load()
{
    hungerBar.Setup();
    shipHealthBar.Setup();
    hungerBar.Configure(kHudBarWidth, kHudBarHeight, 1.0f);
    shipHealthBar.Configure(kHudBarWidth, kHudBarHeight, 1.0f);
    hungerIcon.SetTexture(kHungerIconPath);
    healthIcon.SetTexture(kHealthIconPath);
    statsTab.SetTexture(kStatsTabPath);
    statsHeader.SetFont(kHeaderSize, false, false, kInterfaceFont);
    for (Text& line : memberLines)
    {
        line.SetFont(kMemberSize, false, false, kInterfaceFont);
    }
    prompt.SetFont(kCallSize, true, false, kInterfaceFont);
    starvingWarning.SetFont(kCallSize, true, false, kInterfaceFont);
}

void PartyHud::Initialize(const std::string& promptText)
{
    hungerBar.Configure(kHudBarWidth, kHudBarHeight, 1.0f);
    shipHealthBar.Configure(kHudBarWidth, kHudBarHeight, 1.0f);
    for (Sprite* icon : {&hungerIcon, &healthIcon})
    {
        icon->width = kIconSize;
        icon->height = kIconSize;
    }
    statsTab.width = kStatsTabWidth;
    statsTab.height = kStatsTabHeight;
    starvingWarning.text = kStarvingText;
    prompt.text = promptText;
    // Comes after the texts and fonts are set, because centring the prompt and the warning depends
    // on how wide they are.
    PlaceAtHome();
    hungerBar.fillImage.tint = kHungerFill;
    shipHealthBar.fillImage.tint = kHealthFill;
    starvingWarning.color = {1.0f, 0.0f, 0.0f, 0.0f};
    // Only the opacity is cleared, so the prompt keeps its colour for when it is shown.
    prompt.color.a = 0.0f;
    statsHeader.text = kStatsHeaderText;
}

void PartyHud::PlaceAtHome()
{
    hungerBar.position = kHungerBarHome;
    shipHealthBar.position = kHealthBarHome;
    hungerIcon.offset = kHungerIconHome;
    healthIcon.offset = kHealthIconHome;
    statsTab.offset = homes.statsTab;
    statsHeader.offset = {homes.panelX, kHeaderHomeY};
    for (int i = 0; i < kMemberLines; ++i)
    {
        // The four lines stand at y 160, 176, 192 and 208, the first 16 below the header's 144.
        memberLines[i].offset = {homes.panelX,
                                 kFirstMemberHomeY + kMemberSpacing * static_cast<float>(i)};
    }
    prompt.offset.y = kHudPromptTop;
    prompt.CentreOnX(kViewCentreX);
    starvingWarning.offset.y = kStarvingTop;
    starvingWarning.CentreOnX(kViewCentreX);
    statsHidden = true;
}

std::string PartyHud::MemberLine(int index)
{
    // The index is not checked here; it must be below the party's size, which Update ensures.
    const Character& member = gGameState.party[index];
    return member.name + kColumnGap + std::to_string(member.hp) + kColumnGap +
           std::to_string(member.level) + kColumnGap + std::to_string(member.attackPower) +
           kColumnGap + std::to_string(member.defencePower);
}

void PartyHud::Update()
{
    // Limits the loop at both ends: a party of two fills two lines, and a party of six only the
    // four there are.
    const int shown = std::min(static_cast<int>(gGameState.party.size()), kMemberLines);
    for (int i = 0; i < shown; ++i)
    {
        memberLines[i].text = MemberLine(i);
    }
    hungerLabel = Ratio(gGameState.hunger, gGameState.maxHunger);
    healthLabel = Ratio(gGameState.shipHealth, gGameState.maxShipHealth);
    hungerBar.label.text = hungerLabel;
    shipHealthBar.label.text = healthLabel;
    hungerBar.SetFraction(BarFraction(gGameState.hunger, gGameState.maxHunger));
    shipHealthBar.SetFraction(BarFraction(gGameState.shipHealth, gGameState.maxShipHealth));
    // Must run before SlidePanel: it clears statsHidden while the meter is empty, so the slide of
    // the same frame already heads for the open place.
    ShowStarvation(gGameState.hunger <= 0);
    SlidePanel();
    // Read after the slide, so a press starts to move the panel on the next frame. While the meter
    // is empty the press has no visible effect, as ShowStarvation opens the panel again before the
    // next slide.
    if (ActionTriggered(Action::PartyPanel))
    {
        statsHidden = !statsHidden;
    }
}

void PartyHud::ShowStarvation(bool starving)
{
    starvingWarning.color.a = starving ? 1.0f : 0.0f;
    // Only green and blue change: at 0 a white line turns red, at 1 it is white again. Red and
    // opacity stay as they were.
    const float whiteness = starving ? 0.0f : 1.0f;
    for (Text& line : memberLines)
    {
        line.color.g = whiteness;
        line.color.b = whiteness;
    }
    if (starving)
    {
        // An empty meter keeps the panel open, so the falling hit points stay in sight.
        statsHidden = false;
    }
}

void PartyHud::SlidePanel()
{
    // At 60 frames a second and a time scale of 1 a step is about 16.7 pixels. The scale is a
    // factor, so slowed game time slows the slide too.
    const double step = GameFrameSeconds() * GameTimeScale() * kSlideSpeed;
    const float iconX = healthIcon.offset.x;
    // With the icon at its home x of 64 the tab's centre goes to 96 when shown and to -128 when
    // hidden, where half its 320-pixel width still reaches 32 pixels into the view.
    const float tabTarget = iconX + (statsHidden ? kHiddenTabFromIcon : kShownTabFromIcon);
    const float hiddenPanel =
        std::min(iconX + kHiddenPanelFromIcon, iconX - kHealthIconHome.x - WidestPanelLine());
    const float panelTarget = statsHidden ? hiddenPanel : iconX + kShownPanelFromIcon;
    statsTab.offset.x = static_cast<float>(Approach(statsTab.offset.x, tabTarget, step));
    statsHeader.offset.x = static_cast<float>(Approach(statsHeader.offset.x, panelTarget, step));
    for (Text& line : memberLines)
    {
        line.offset.x = static_cast<float>(Approach(line.offset.x, panelTarget, step));
    }
}

// Measured anew for each slide, since names and figures change the lines' widths; Update writes
// the texts first.
float PartyHud::WidestPanelLine() const
{
    float widest = statsHeader.Width();
    for (const Text& line : memberLines)
    {
        widest = std::max(widest, line.Width());
    }
    return widest;
}

void PartyHud::Move(float dx, float dy)
{
    // The bars are entities placed by position, the other parts graphics placed by offset, so the
    // two kinds are moved separately.
    for (ProgressBar* bar : {&hungerBar, &shipHealthBar})
    {
        bar->position.x += dx;
        bar->position.y += dy;
    }
    for (Graphics* part : Parts())
    {
        part->offset.x += dx;
        part->offset.y += dy;
    }
}

// The pointers lead to this HUD's own members, so the list must not outlive it. A new part has to
// be added here to be both moved with the camera and drawn; later entries draw over earlier ones.
std::vector<Graphics*> PartyHud::Parts()
{
    std::vector<Graphics*> parts = {&hungerIcon, &healthIcon, &statsTab, &statsHeader};
    for (Text& line : memberLines)
    {
        parts.push_back(&line);
    }
    parts.push_back(&prompt);
    parts.push_back(&starvingWarning);
    return parts;
}

void PartyHud::Draw()
{
    for (Graphics* part : Parts())
    {
        part->Draw();
    }
}

// The scene receives the addresses of members, so the HUD has to live as long as the scene uses
// the bars.
void PartyHud::AddBarsTo(EntityHost& scene)
{
    scene.AddEntity(&hungerBar);
    scene.AddEntity(&shipHealthBar);
}

void PartyHud::Unload()
{
    hungerBar.Unload();
    shipHealthBar.Unload();
}
