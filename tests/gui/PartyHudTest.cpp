#include "WidgetRunTest.h"

#include "core/GameConstants.h"
#include "engine/NEKeys.h"
#include "entity/GameState.h"
#include "gui/PartyHud.h"

#include "support/DrawnPixels.h"
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
constexpr PartyHudHomes kSeaHomes = {{-128.0f, 192.0f}, -192.0f};
constexpr PartyHudHomes kIslandHomes = {{-64.0f, 192.0f}, -208.0f};

// A play scene reduced to its HUD: the HUD updates before the entities, draws after them
// and moves with the camera, as the sea and the islands use it.
class HudScene : public Scene
{
public:
    explicit HudScene(const PartyHudHomes& homes) : hud(homes)
    {
        hud.Load();
        hud.Initialize("Press F to test");
        hud.AddBarsTo(*this);
    }
    ~HudScene() override
    {
        RemoveAllEntities();
        ApplyPendingRemoves();
        hud.Unload();
    }
    void Update() override
    {
        hud.Update();
        Scene::Update();
    }
    void Draw() override
    {
        Scene::Draw();
        hud.Draw();
    }
    void SetCamera(float x, float y) override
    {
        hud.Move(x - cameraX, y - cameraY);
        Scene::SetCamera(x, y);
    }

    PartyHud hud;
};

class PartyHudTest : public WidgetRunTest
{
protected:
    void SetUp() override
    {
        WidgetRunTest::SetUp();
        ResetGameState();
    }

    // Makes a HUD scene with the homes current and runs the frame that switches to it.
    HudScene& Start(const PartyHudHomes& homes)
    {
        Stop();
        hudScene = std::make_unique<HudScene>(homes);
        app->requestedScene = hudScene.get();
        FrameLasting(kFrame);
        return *hudScene;
    }

    // One frame with Tab pressed and one with it released.
    void PressTab()
    {
        SetKeys({kNEKeyTab}, true);
        FrameLasting(kFrame);
        SetKeys({kNEKeyTab}, false);
        FrameLasting(kFrame);
    }

    // Leaves the HUD scene for the plain one and deletes it.
    void Stop()
    {
        if (hudScene)
        {
            app->requestedScene = &scene;
            Frames(1);
            hudScene.reset();
        }
    }

    void TearDown() override
    {
        Stop();
        WidgetRunTest::TearDown();
    }

    // The hidden panel's header and member lines lie wholly left of the view, and no
    // nearer than the rest of the HUD's slide rule puts them.
    static void ExpectPanelTuckedAway(const PartyHud& hud)
    {
        std::vector<const Text*> lines = {&hud.statsHeader};
        for (const Text& line : hud.memberLines)
        {
            lines.push_back(&line);
        }
        for (const Text* line : lines)
        {
            EXPECT_LE(line->offset.x, 64.0f - 256.0f) << line->text;
            EXPECT_LE(line->offset.x + line->Width(), 0.0f) << line->text;
            EXPECT_FLOAT_EQ(line->offset.x, hud.statsHeader.offset.x) << line->text;
        }
    }

    // Whether the panel's header and member lines change what the strip along the view's
    // left edge shows: the frame drawn as it is and with those lines made invisible.
    bool LinesShowAtLeftEdge(PartyHud& hud)
    {
        std::vector<Text*> lines = {&hud.statsHeader};
        for (Text& line : hud.memberLines)
        {
            lines.push_back(&line);
        }
        const std::vector<unsigned char> drawn = DrawnLeftEdge();
        for (Text* line : lines)
        {
            line->color.a = 0.0f;
        }
        const std::vector<unsigned char> withoutLines = DrawnLeftEdge();
        for (Text* line : lines)
        {
            line->color.a = 1.0f;
        }
        return drawn != withoutLines;
    }

    // Draws the scene and reads back the strip along the view's left edge where the party
    // panel's lines stand, RGBA rows from the bottom.
    std::vector<unsigned char> DrawnLeftEdge()
    {
        const int width = static_cast<int>(kEdgeWidth * gNEScreenScaleX);
        const int height = static_cast<int>((kPanelBottom - kPanelTop) * gNEScreenScaleY);
        const int bottom = static_cast<int>((kViewHeight - kPanelBottom) * gNEScreenScaleY);
        return ReadDrawnPixels([&] { hudScene->Draw(); }, 0, bottom, width, height);
    }

    // The strip: from the left edge as wide as the tab shows, from the header's top to
    // below the last member line.
    static constexpr int kEdgeWidth = 48;
    static constexpr int kPanelTop = 130;
    static constexpr int kPanelBottom = 230;

    // Longer than the shortest frame the frame-rate cap allows: 20 pixels of slide.
    static constexpr double kFrame = 0.02;
    std::unique_ptr<HudScene> hudScene;
};

TEST_F(PartyHudTest, PartsRestAtTheirHomesAndMoveWithTheCamera)
{
    struct Case
    {
        const char* where;
        PartyHudHomes homes;
    };
    for (const Case& c : {Case{"sea", kSeaHomes}, Case{"island", kIslandHomes}})
    {
        SCOPED_TRACE(c.where);
        HudScene& s = Start(c.homes);
        PartyHud& hud = s.hud;
        s.SetCamera(300.0f, -40.0f);
        hud.PlaceAtHome();
        s.SetCamera(0.0f, 0.0f);
        const NEVec2 back = {-300.0f, 40.0f};
        EXPECT_TRUE(hud.statsHidden);
        EXPECT_FLOAT_EQ(hud.hungerBar.position.x, 128.0f + back.x);
        EXPECT_FLOAT_EQ(hud.hungerBar.position.y, 48.0f + back.y);
        EXPECT_FLOAT_EQ(hud.shipHealthBar.position.x, 128.0f + back.x);
        EXPECT_FLOAT_EQ(hud.shipHealthBar.position.y, 96.0f + back.y);
        EXPECT_FLOAT_EQ(hud.hungerIcon.offset.x, 64.0f + back.x);
        EXPECT_FLOAT_EQ(hud.healthIcon.offset.y, 96.0f + back.y);
        EXPECT_FLOAT_EQ(hud.statsTab.offset.x, c.homes.statsTab.x + back.x);
        EXPECT_FLOAT_EQ(hud.statsTab.offset.y, c.homes.statsTab.y + back.y);
        EXPECT_FLOAT_EQ(hud.statsHeader.offset.x, c.homes.panelX + back.x);
        EXPECT_FLOAT_EQ(hud.statsHeader.offset.y, 144.0f + back.y);
        for (int i = 0; i < PartyHud::kMemberLines; ++i)
        {
            EXPECT_FLOAT_EQ(hud.memberLines[i].offset.x, c.homes.panelX + back.x);
            EXPECT_FLOAT_EQ(hud.memberLines[i].offset.y, 160.0f + 16.0f * i + back.y);
        }
        // The prompt and the warning are centred across the view by their ink.
        for (const Text* call : {&hud.prompt, &hud.starvingWarning})
        {
            const NEGfxTextExtent ink = call->Measure();
            ASSERT_GT(ink.inkRight - ink.inkLeft, 100.0f) << call->text;
            EXPECT_NEAR(call->offset.x + (ink.inkLeft + ink.inkRight) / 2, 640.0f + back.x, 0.01)
                << call->text;
        }
        EXPECT_FLOAT_EQ(hud.prompt.offset.y, 533.3333f + back.y);
        EXPECT_FLOAT_EQ(hud.starvingWarning.offset.y, 565.3333f + back.y);
        EXPECT_EQ(hud.prompt.text, "Press F to test");
        EXPECT_FLOAT_EQ(hud.prompt.color.a, 0.0f);
        EXPECT_EQ(hud.statsHeader.text, "NAME      HP    LVL  ATK    DEF");
        EXPECT_EQ(hud.starvingWarning.text, "You are losing HP from hunger!");
    }
}

TEST_F(PartyHudTest, ReadsTheMetersAndThePartyEveryFrame)
{
    PartyHud& hud = Start(kSeaHomes).hud;
    gGameState.hunger = 3;
    gGameState.maxHunger = 12;
    gGameState.shipHealth = 9;
    gGameState.maxShipHealth = 10;
    Character& captain = gGameState.party[0];
    captain.name = "Ada";
    captain.hp = 41;
    captain.level = 2;
    captain.attackPower = 7;
    captain.defencePower = 5;
    gGameState.party.erase(gGameState.party.begin() + 1, gGameState.party.end());
    hud.memberLines[1].text = "kept";
    FrameLasting(kFrame);
    EXPECT_EQ(hud.memberLines[0].text, "Ada      41      2      7      5");
    EXPECT_EQ(hud.memberLines[1].text, "kept");
    EXPECT_EQ(hud.hungerBar.label.text, "3/12");
    EXPECT_EQ(hud.shipHealthBar.label.text, "9/10");
    EXPECT_FLOAT_EQ(hud.hungerBar.fraction, 0.25f);
    EXPECT_FLOAT_EQ(hud.shipHealthBar.fraction, 0.9f);
    EXPECT_FLOAT_EQ(hud.hungerBar.fillImage.tint.g, 1.0f);
    EXPECT_FLOAT_EQ(hud.shipHealthBar.fillImage.tint.g, 0.0f);

    // A meter without a maximum reads empty instead of dividing by zero.
    gGameState.maxHunger = 0;
    FrameLasting(kFrame);
    EXPECT_FLOAT_EQ(hud.hungerBar.fraction, 0.0f);
}

TEST_F(PartyHudTest, TabSlidesThePanelInAndOutAtAThousandPixelsASecond)
{
    // The island's homes lie off the hidden targets, so the first frames slide too.
    PartyHud& hud = Start(kIslandHomes).hud;
    FrameLasting(kFrame);
    EXPECT_NEAR(hud.statsTab.offset.x, -64.0f - 2 * 20.0f, 1e-3);
    FrameLasting(1.0);
    EXPECT_FLOAT_EQ(hud.statsTab.offset.x, 64.0f - 192.0f);
    ExpectPanelTuckedAway(hud);

    PressTab();
    EXPECT_FALSE(hud.statsHidden);
    FrameLasting(kFrame);
    EXPECT_NEAR(hud.statsTab.offset.x, -128.0f + 2 * 20.0f, 1e-3);
    FrameLasting(1.0);
    EXPECT_FLOAT_EQ(hud.statsTab.offset.x, 64.0f + 32.0f);
    EXPECT_FLOAT_EQ(hud.statsHeader.offset.x, 64.0f - 48.0f);
    EXPECT_FLOAT_EQ(hud.memberLines[0].offset.y, 160.0f);

    PressTab();
    EXPECT_TRUE(hud.statsHidden);
    FrameLasting(1.0);
    EXPECT_FLOAT_EQ(hud.statsTab.offset.x, 64.0f - 192.0f);
    ExpectPanelTuckedAway(hud);
}

TEST_F(PartyHudTest, AHiddenPanelDrawsNothingAtTheLeftEdgeOfTheView)
{
    // Long names and numbers make lines wider than the room left of the view.
    for (Character& member : gGameState.party)
    {
        member.name = "Bartholomew";
        member.hp = 1234;
        member.defencePower = 9876;
    }
    for (const auto& [where, homes] : {std::pair{"sea", kSeaHomes}, {"island", kIslandHomes}})
    {
        SCOPED_TRACE(where);
        HudScene& s = Start(homes);
        FrameLasting(1.0);
        ASSERT_TRUE(s.hud.statsHidden);
        EXPECT_FALSE(LinesShowAtLeftEdge(s.hud)) << "hidden panel lines show at the left edge";
        // Shown, the same lines do draw there: the strip is where they would show.
        PressTab();
        FrameLasting(1.0);
        EXPECT_TRUE(LinesShowAtLeftEdge(s.hud)) << "the strip misses the panel";
    }
}

TEST_F(PartyHudTest, AnEmptyMeterWarnsTurnsTheLinesRedAndKeepsThePanelOpen)
{
    PartyHud& hud = Start(kSeaHomes).hud;
    FrameLasting(kFrame);
    EXPECT_FLOAT_EQ(hud.starvingWarning.color.a, 0.0f);
    EXPECT_FLOAT_EQ(hud.memberLines[2].color.g, 1.0f);

    gGameState.hunger = 0;
    FrameLasting(kFrame);
    EXPECT_FALSE(hud.statsHidden);
    EXPECT_FLOAT_EQ(hud.starvingWarning.color.a, 1.0f);
    EXPECT_FLOAT_EQ(hud.starvingWarning.color.r, 1.0f);
    for (const Text& line : hud.memberLines)
    {
        EXPECT_FLOAT_EQ(line.color.r, 1.0f);
        EXPECT_FLOAT_EQ(line.color.g, 0.0f);
        EXPECT_FLOAT_EQ(line.color.b, 0.0f);
    }

    // Tab closes the panel for the rest of that frame only: the next frame opens it again
    // before it slides, so it arrives and stays at the shown place.
    SetKeys({kNEKeyTab}, true);
    FrameLasting(kFrame);
    SetKeys({kNEKeyTab}, false);
    FrameLasting(1.0);
    EXPECT_FALSE(hud.statsHidden);
    EXPECT_FLOAT_EQ(hud.statsTab.offset.x, 64.0f + 32.0f);

    gGameState.hunger = 1;
    FrameLasting(kFrame);
    EXPECT_FLOAT_EQ(hud.starvingWarning.color.a, 0.0f);
    EXPECT_FLOAT_EQ(hud.memberLines[0].color.b, 1.0f);
}
} // namespace
