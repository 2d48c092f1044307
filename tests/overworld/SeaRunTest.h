#pragma once

#include "engine/NEFrameRate.h"
#include "engine/NETestSeam.h"
#include "entity/GameState.h"
#include "entity/LevelSchema.h"
#include "menus/MainMenu.h"
#include "support/ArcFixture.h"
#include "support/GameRunTest.h"
#include "support/TempFolder.h"
#include "world/overworld/Overworld.h"
#include "world/overworld/OverworldEnemy.h"
#include "world/overworld/OverworldPlayer.h"

#include <string>
#include <vector>

// The real game with the sea made current on a level of the test's own, written into a
// temporary folder, and frames of chosen lengths run through GameFrame.
class SeaRunTest : public GameRunTest
{
protected:
    using Element = arcfixture::Element;
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // A frame length the frame-rate cap lets through: a fiftieth of a second.
    static constexpr double kFrame = 0.02;

    void SetUp() override
    {
        GameRunTest::SetUp();
        ResetGameState();
    }

    void TearDown() override
    {
        // Leave the sea for the menu before the game shuts down, as a player would.
        app->requestedScene = app->mainMenu.get();
        Frames(1);
        GameRunTest::TearDown();
    }

    // A box mask of the size, centred on its element.
    static Element Box(float width, float height)
    {
        return {"CollisionMask",
                {{"type", "AABB"},
                 {"width", Number(width)},
                 {"height", Number(height)},
                 {"x", "0"},
                 {"y", "0"}},
                {}};
    }

    static Element Round(float radius)
    {
        return {"CollisionMask",
                {{"type", "Circle"}, {"radius", Number(radius)}, {"x", "0"}, {"y", "0"}},
                {}};
    }

    // A sprite or tiled mesh graphic of the size.
    static Element Picture(const char* type, const char* file, float width, float height)
    {
        return {"Graphic",
                {{"type", type},
                 {"file", file},
                 {"x", "0"},
                 {"y", "0"},
                 {"width", Number(width)},
                 {"height", Number(height)},
                 {"angle", "0"},
                 {"tileX", "1"},
                 {"tileY", "1"},
                 {"scrollX", "0"},
                 {"scrollY", "0"}},
                {}};
    }

    // An element of a kind at a position with its own parameters and children.
    static Element At(const std::string& kind, float x, float y, Parameters own,
                      std::vector<Element> children)
    {
        Parameters parameters = {{"x", Number(x)}, {"y", Number(y)}, {"layer", "5"}};
        parameters.insert(parameters.end(), own.begin(), own.end());
        return {kind, parameters, children};
    }

    static Element Ship(float x, float y)
    {
        return At("Ship", x, y, {},
                  {Box(60, 60),
                   Picture("Sprite", "assets/graphics/sprites/entity/Ship_Player.png", 128, 64)});
    }

    static Element Pirate(const std::string& kind, float x, float y, float endX, float endY,
                          float radius, float speed)
    {
        return At(kind, x, y,
                  {{"endpos.x", Number(endX)},
                   {"endpos.y", Number(endY)},
                   {"detectionRadius", Number(radius)},
                   {"speed", Number(speed)}},
                  {Box(64, 64),
                   Picture("Sprite", "assets/graphics/sprites/entity/Ship_Pirate.png", 128, 64)});
    }

    // A boss far away in the north, so that it never meets the ship of a test.
    static Element FarBoss() { return Pirate("BossShip", 0, -20000, 100, 0, 10, 10); }

    // An obstacle of a kind with its flags and damage.
    static Element Obstacle(const std::string& kind, float x, float y, float width, float height,
                            const char* passThrough, int damage, float interval,
                            const char* destroy = "False")
    {
        return At(kind, x, y,
                  {{"canPassThrough", passThrough},
                   {"destroyOnCollide", destroy},
                   {"dmgIntervalTime", Number(interval)},
                   {"dmgOnHit", std::to_string(damage)}},
                  {Box(width, height)});
    }

    // The storm-wall frame: four walls whose centres span the rectangle.
    static std::vector<Element> Frame(float left, float top, float right, float bottom)
    {
        const float midX = (left + right) / 2;
        const float midY = (top + bottom) / 2;
        return {Obstacle("Boundary", left, midY, 100, bottom - top, "False", 1, 0),
                Obstacle("Boundary", right, midY, 100, bottom - top, "False", 1, 0),
                Obstacle("Boundary2", midX, top, right - left, 100, "False", 1, 0),
                Obstacle("Boundary2", midX, bottom, right - left, 100, "False", 1, 0)};
    }

    static std::string Number(float value) { return FormatLevelNumber(value); }

    // Writes the level and makes it the sea's; nothing is loaded yet.
    void UseLevel(const std::vector<Element>& elements)
    {
        const std::string path = folder.File("sea.arc");
        ASSERT_TRUE(arcfixture::WriteArcFile(path, {Element{"Level", {}, elements}}));
        sea().levelPath = path;
    }

    // Loads the level as a new game does and runs the frame that enters the sea.
    void StartSea(const std::vector<Element>& elements)
    {
        UseLevel(elements);
        sea().Load();
        sea().Initialize();
        app->requestedScene = &sea();
        FrameLasting(kFrame);
    }

    // Runs one frame whose frame time is the given seconds.
    void FrameLasting(double seconds)
    {
        NEFrameRateControllerStart();
        NETestAdvanceClock(seconds);
        NEFrameRateControllerEnd();
        Frames(1);
    }

    // Runs frames of one length for about the given seconds.
    void RunFor(double seconds, double frame = kFrame)
    {
        for (double left = seconds; left > 1e-9; left -= frame)
        {
            FrameLasting(frame);
        }
    }

    Overworld& sea() { return *app->overworld; }
    OverworldPlayer& ship() { return *app->overworld->ship; }
    // The sea entity of a kind, in file order from 0.
    template <typename T> T* SeaEntity(const std::string& kind, int nth = 0)
    {
        for (Entity* entity : sea().seaEntities)
        {
            if (entity->name == kind && nth-- == 0)
            {
                return dynamic_cast<T*>(entity);
            }
        }
        return nullptr;
    }

    TempFolder folder;
};
