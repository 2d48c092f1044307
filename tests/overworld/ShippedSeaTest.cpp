#include "SeaRunTest.h"

#include "core/GameConstants.h"
#include "entity/AABB.h"
#include "entity/Sprite.h"
#include "world/overworld/Island.h"
#include "world/overworld/OverworldCurrent.h"

#include <cmath>
#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace
{
// The first voyage's sea as it ships: the ship can sail from its start to every island's
// landing circle, every sign and the boss through the gaps between the blocking masks.
class ShippedSeaTest : public SeaRunTest
{
protected:
    // Grid step of the path search, in pixels.
    static constexpr float kCell = 25.0f;

    void SetUp() override
    {
        SeaRunTest::SetUp();
        sea().levelPath = Overworld::kDefaultLevel;
        sea().Load();
        sea().Initialize();
        app->requestedScene = &sea();
        FrameLasting(kFrame);
        // Cells are points, not tiles, so both ends of the span count: a sea 1000 pixels wide has
        // 40 steps and 41 columns.
        columns = static_cast<int>((sea().boundsMaxX - sea().boundsMinX) / kCell) + 1;
        rows = static_cast<int>((sea().boundsMaxY - sea().boundsMinY) / kCell) + 1;
        // The first test resizes probeBox after this call, which counts only because the mask list
        // works through the address and not a copy.
        probe.AddMask(&probeBox);
        for (Entity* entity : sea().seaEntities)
        {
            if (entity->HasTag(kTagBoundingObstacle))
            {
                blockers.push_back(entity);
            }
        }
    }

    void TearDown() override
    {
        // probeBox is a member declared after probe, so it is destroyed first. The list drops its
        // address before either of them goes.
        probe.masks.clear();
        SeaRunTest::TearDown();
    }

    // Puts the ship-sized probe on a cell's centre.
    void PlaceProbe(int column, int row)
    {
        // Cell (0, 0) lies on the lower corner of the bounds, and column 4 lies 100 pixels to the
        // right of it.
        probe.position = {sea().boundsMinX + kCell * static_cast<float>(column),
                          sea().boundsMinY + kCell * static_cast<float>(row)};
    }

    // Answers for the probe's present position, so PlaceProbe has to come first. One overlapping
    // blocker is enough to refuse the cell.
    bool ProbeIsFree()
    {
        for (Entity* blocker : blockers)
        {
            if (probe.CollidesWith(blocker, nullptr))
            {
                return false;
            }
        }
        return true;
    }

    // Marks every cell the ship can sail to from its start, four ways.
    void FloodFromTheShip()
    {
        reached.assign(static_cast<std::size_t>(columns * rows), false);
        // The start is snapped to the nearest cell: a ship 130 pixels from the edge gives 5.2 and
        // so column 5.
        const int startColumn =
            static_cast<int>(std::lround((ship().position.x - sea().boundsMinX) / kCell));
        const int startRow =
            static_cast<int>(std::lround((ship().position.y - sea().boundsMinY) / kCell));
        std::deque<std::pair<int, int>> open = {{startColumn, startRow}};
        // The start cell is taken as free without a collision test, because the ship already
        // stands there.
        reached[Index(startColumn, startRow)] = true;
        while (!open.empty())
        {
            const auto [column, row] = open.front();
            open.pop_front();
            for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            {
                const int c = column + dc;
                const int r = row + dr;
                // The range checks come before the lookup. Column -1 would otherwise land on the
                // last cell of the row before, or outside the vector.
                if (c < 0 || r < 0 || c >= columns || r >= rows || reached[Index(c, r)])
                {
                    continue;
                }
                PlaceProbe(c, r);
                if (ProbeIsFree())
                {
                    // Marking on entry to the queue, not on exit, keeps a cell from being queued
                    // twice by two neighbours.
                    reached[Index(c, r)] = true;
                    open.emplace_back(c, r);
                }
            }
        }
    }

    // True when the ship can sail to a place where it touches the target.
    bool CanReach(Entity& target)
    {
        // Tries the reached cells row by row and stops at the first touch. Touching is enough, so
        // a target that itself stands in a blocked place can still pass.
        for (int row = 0; row < rows; ++row)
        {
            for (int column = 0; column < columns; ++column)
            {
                if (!reached[Index(column, row)])
                {
                    continue;
                }
                PlaceProbe(column, row);
                if (probe.CollidesWith(&target, nullptr))
                {
                    return true;
                }
            }
        }
        return false;
    }

    // Row-major place in the flat vector: with 41 columns, column 3 of row 2 is 85. Both arguments
    // must already be in range.
    std::size_t Index(int column, int row) const
    {
        return static_cast<std::size_t>(row * columns + column);
    }

    int columns = 0;
    int rows = 0;
    Entity probe;
    // A starting size only; the reachability test replaces it with the size of the real ship's
    // box.
    AABB probeBox{60.0f, 60.0f, nullptr, nullptr};
    std::vector<Entity*> blockers;
    std::vector<bool> reached;
};

// Where the island levels named by the sea's "sceneToLoad" are built.
constexpr const char* kIslandLevels = "assets/data/levels/";

// A rectangle in world pixels, y down.
struct Area
{
    const char* what;
    float left;
    float top;
    float right;
    float bottom;

    bool Overlaps(const Area& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

Area AreaOf(const char* what, NEVec2 centre, float width, float height)
{
    return {what, centre.x - width / 2.0f, centre.y - height / 2.0f, centre.x + width / 2.0f,
            centre.y + height / 2.0f};
}

Area AreaOf(const char* what, const ProgressBar& bar)
{
    return AreaOf(what, bar.position, bar.width, bar.height);
}

Area AreaOf(const char* what, const Sprite& icon)
{
    return AreaOf(what, icon.offset, icon.width, icon.height);
}

// The ink of a line whose offset is its top and whose baseline lies size pixels below.
Area InkOf(const char* what, const Text& line)
{
    const NEGfxTextExtent ink = line.Measure();
    const float baseline = line.offset.y + static_cast<float>(line.size);
    return {what, line.offset.x + ink.inkLeft, baseline - ink.inkTop, line.offset.x + ink.inkRight,
            baseline - ink.inkBottom};
}

// A sprite turned by its angle, drawn on its owner's position.
Area PictureOf(const char* what, const Entity& owner, const Sprite& picture)
{
    const float across = std::fabs(picture.width * std::cos(picture.angle)) +
                         std::fabs(picture.height * std::sin(picture.angle));
    const float down = std::fabs(picture.width * std::sin(picture.angle)) +
                       std::fabs(picture.height * std::cos(picture.angle));
    const NEVec2 centre = {owner.position.x + picture.offset.x,
                           owner.position.y + picture.offset.y};
    return AreaOf(what, centre, across, down);
}

TEST_F(ShippedSeaTest, EveryIslandSignAndTheBossCanBeReachedFromTheStart)
{
    ASSERT_NE(sea().shipBox, nullptr);
    // The size decides which gaps let the probe through, so it must be set before the fill.
    probeBox.width = sea().shipBox->width;
    probeBox.height = sea().shipBox->height;
    FloodFromTheShip();

    int islands = 0;
    int signs = 0;
    for (Entity* entity : sea().seaEntities)
    {
        if (auto* island = dynamic_cast<Island*>(entity))
        {
            SCOPED_TRACE(island->sceneToLoad);
            ++islands;
            // The ship has to touch the landing circle, not the island's own masks.
            EXPECT_TRUE(CanReach(island->interactionCircle));
            EXPECT_TRUE(std::filesystem::is_regular_file(kIslandLevels + island->sceneToLoad))
                << "no island level for this island";
        }
        else if (entity->name.rfind("TutorialText", 0) == 0)
        {
            // A search from the back that may only start at 0 is a prefix test, so TutorialText1
            // and TutorialText3 both count.
            SCOPED_TRACE(entity->name);
            ++signs;
            EXPECT_TRUE(CanReach(*entity));
        }
    }
    EXPECT_GE(islands, 4);
    EXPECT_EQ(signs, 3);
    ASSERT_NE(sea().bossShip, nullptr);
    EXPECT_TRUE(CanReach(*sea().bossShip));
    // The boss may be moved a little in the level data: x from 392 to 592 and y from -5442 to
    // -4642 pass.
    EXPECT_NEAR(sea().bossShip->position.x, 492.0f, 100.0f);
    EXPECT_NEAR(sea().bossShip->position.y, -5042.0f, 400.0f);
    // The ship starts in the south, the boss waits in the north.
    EXPECT_GT(ship().position.y, sea().bossShip->position.y + 4000.0f);
}

TEST_F(ShippedSeaTest, AtTheStartTheSailingSignReadsWholeInViewClearOfTheHudAndTheShip)
{
    auto* sign = SeaEntity<Entity>("TutorialText1");
    ASSERT_NE(sign, nullptr);
    auto* picture = dynamic_cast<Sprite*>(sign->graphics);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(ship().hullSprite, nullptr);
    const Area signArea = PictureOf("sign", *sign, *picture);
    const Area view = {"view", sea().cameraX, sea().cameraY,
                       sea().cameraX + static_cast<float>(kViewWidth),
                       sea().cameraY + static_cast<float>(kViewHeight)};
    EXPECT_GE(signArea.left, view.left);
    EXPECT_GE(signArea.top, view.top);
    EXPECT_LE(signArea.right, view.right);
    EXPECT_LE(signArea.bottom, view.bottom);

    const Overworld& s = sea();
    for (const Area& part :
         {AreaOf("hunger bar", s.hud.hungerBar), AreaOf("health bar", s.hud.shipHealthBar),
          AreaOf("hunger icon", s.hud.hungerIcon), AreaOf("health icon", s.hud.healthIcon),
          AreaOf("boss bar", s.bossDistanceBar), AreaOf("boss icon", s.bossIcon),
          AreaOf("ship icon", s.shipIcon), InkOf("boss caption", s.bossDistanceLabel),
          PictureOf("ship", ship(), *ship().hullSprite)})
    {
        SCOPED_TRACE(part.what);
        EXPECT_LT(part.top, part.bottom) << "the part takes room";
        EXPECT_FALSE(signArea.Overlaps(part));
    }
}

TEST_F(ShippedSeaTest, FifteenSecondsAsternFromTheStartStayClearOfTheStormWall)
{
    constexpr double kAsternSeconds = 15.0;
    const int health = gGameState.shipHealth;
    SetKeys({kNEKeyS}, true);
    const float startY = ship().position.y;
    for (double t = 0.0; t < kAsternSeconds; t += kFrame)
    {
        FrameLasting(kFrame);
        ASSERT_EQ(gGameState.shipHealth, health) << "hurt after " << t << " s";
    }
    // The ship did go astern, a long way south, and is still at sea.
    EXPECT_GT(ship().position.y, startY + 1000.0f);
    EXPECT_EQ(app->currentScene, &sea());
}

TEST_F(ShippedSeaTest, TheSeaHoldsEveryKindOfHazardAndEnoughPirates)
{
    std::set<int> currentKinds;
    std::set<std::string> kinds;
    for (Entity* entity : sea().seaEntities)
    {
        kinds.insert(entity->name);
        if (auto* current = dynamic_cast<OverworldCurrent*>(entity))
        {
            currentKinds.insert(current->currentKind);
        }
    }
    for (const char* kind : {"Sea", "Boundary", "Corals", "SeaMark", "Seaweed", "Rapids",
                             "Maelstrom", "TutorialText1", "TutorialText3", "TutorialText4"})
    {
        EXPECT_EQ(kinds.count(kind), 1u) << kind;
    }
    EXPECT_EQ(currentKinds, (std::set<int>{0, 1, 2, 3, 4}));
    int pirates = 0;
    for (OverworldEnemy* enemy : sea().enemyShips)
    {
        pirates += enemy->name == "EnemyShip" ? 1 : 0;
        EXPECT_FALSE(enemy->patrolStart.x == enemy->patrolEnd.x &&
                     enemy->patrolStart.y == enemy->patrolEnd.y)
            << "every ship patrols";
    }
    EXPECT_GE(pirates, 5);
}
TEST_F(ShippedSeaTest, ThrustIntoIslandOnesSouthShoreSlidesAlongItUntilTheShipTurnsAway)
{
    auto* island = SeaEntity<Island>("Island");
    ASSERT_NE(island, nullptr);
    ASSERT_EQ(island->sceneToLoad, "island1.arc");
    auto* land = dynamic_cast<AABB*>(island->masks.front());
    ASSERT_NE(land, nullptr);
    // Where the ship's centre is when its box touches the island's south shore.
    const float shoreY = island->position.y + (land->height + sea().shipBox->height) / 2.0f;
    constexpr float kNorth = 1.5707964f;
    constexpr float kSlant = 0.35f;
    // Pixels along the shore that count as sliding, well inside its length.
    constexpr float kSlide = 100.0f;
    constexpr int kPatience = 600;
    struct Case
    {
        const char* what;
        float heading;
        unsigned turn;
    };
    const Case cases[] = {{"nosing in east of north", kNorth - kSlant, 0},
                          {"nosing in west of north", kNorth + kSlant, 0},
                          {"straight in, then turning east", kNorth, kNEKeyD},
                          {"straight in, then turning west", kNorth, kNEKeyA}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        NETestReleaseAllKeys();
        ship().position = {island->position.x, shoreY + 20.0f};
        ship().velocity = {0.0f, 0.0f};
        ship().hullSprite->angle = c.heading;
        SetKeys({kNEKeyW}, true);
        for (int frame = 0; frame < kPatience && ship().position.y > shoreY + 1.0f; ++frame)
        {
            FrameLasting(kFrame);
        }
        ASSERT_LE(ship().position.y, shoreY + 1.0f) << "the ship never reached the shore";
        if (c.turn != 0)
        {
            SetKeys({c.turn}, true);
        }
        // Still nosing into the shore (the bow points north of the shore's line), the ship
        // slides along it, and never ends a frame on the island.
        const float struckX = ship().position.x;
        auto nosingIn = [this]() { return std::sin(ship().hullSprite->angle) > 0.0f; };
        bool aground = false;
        for (int frame = 0;
             frame < kPatience && nosingIn() && std::fabs(ship().position.x - struckX) < kSlide;
             ++frame)
        {
            FrameLasting(kFrame);
            aground = aground || ship().CollidesWith(island, nullptr);
        }
        EXPECT_GE(std::fabs(ship().position.x - struckX), kSlide);
        EXPECT_TRUE(nosingIn());
        EXPECT_FALSE(aground);
        // Turning on, it leaves the shore behind.
        NETestReleaseAllKeys();
        SetKeys({kNEKeyW, kNEKeyD}, true);
        for (int frame = 0; frame < kPatience && ship().position.y < shoreY + kSlide; ++frame)
        {
            FrameLasting(kFrame);
        }
        EXPECT_GE(ship().position.y, shoreY + kSlide);
        EXPECT_EQ(app->currentScene, &sea());
    }
}
} // namespace
