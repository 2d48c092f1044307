/*
 * Checks how the sea turns a level file into entities, a HUD and camera limits, and which levels
 * stop it from loading. Most tests hand a list of elements to StartSea, which writes the file,
 * loads it and runs the first frame. The death tests call UseLevel and Load themselves, because
 * Load is the call that must end the process. Results are read from the sea's own fields, such as
 * seaEntities, enemyShips, the bounds and the HUD parts. Messages number elements from 1 in file
 * order, so the order of a list is part of what a test expects.
 */
#include "SeaRunTest.h"

#include "core/DataError.h"
#include "engine/NEKeys.h"
#include "menus/PauseScene.h"
#include "support/RequiredNumbersFixture.h"
#include "world/overworld/OverworldCurrent.h"
#include "world/overworld/OverworldObstacle.h"
#include "world/overworld/SeaKinds.h"

#include <gtest/gtest.h>

namespace
{
// Adds nothing to the base fixture; a class of its own gives these tests their own suite name.
class SeaLevelTest : public SeaRunTest
{
};

TEST_F(SeaLevelTest, ElementTableBuildsKnownKindsAndReadsFlagsByLength)
{
    // Kraken is the one kind here that the sea does not build, and it must not stop the load. The
    // flags are spelt in several ways: "true" and "True" both count as set, while the three
    // letters of "yes" do not.
    std::vector<Element> level = {
        Ship(0, 0),
        FarBoss(),
        // A sea tile carrying obstacle parameters stays harmless water.
        At("Sea", 0, 0, {{"canPassThrough", "True"}, {"dmgOnHit", "5"}, {"dmgIntervalTime", "1"}},
           {Box(4000, 4000)}),
        At("Kraken", 10, 10, {{"dmgOnHit", "9"}}, {Box(10, 10)}),
        Obstacle("Corals", 900, 0, 50, 50, "true", 2, 0),
        Obstacle("SeaMark", 900, 200, 50, 50, "yes", 1, 0),
        Obstacle("Seaweed", 900, 400, 50, 50, "True", 0, 0, "True"),
        At("TutorialText1", 900, 600, {{"canPassThrough", "True"}, {"destroyOnCollide", "False"}},
           {Box(100, 50)}),
        At("Rapids", -900, 0,
           {{"type", "Clockwise"},
            {"dmgIntervalTime", "1"},
            {"dmgOnHit", "0"},
            {"pushVectorX", "0.5"},
            {"pushVectorY", "-1"},
            {"vectorMagnitudeMultiplier", "300"}},
           {Box(200, 200)}),
        At("Maelstrom", -900, 600,
           {{"type", "clockwise"},
            {"dmgIntervalTime", "1"},
            {"dmgOnHit", "0"},
            {"vectorMagnitudeMultiplier", "150"}},
           {Round(120)}),
        At("Maelstrom", -900, 1200,
           {{"type", "outward"}, {"dmgIntervalTime", "1"}, {"dmgOnHit", "0"}}, {Round(80)}),
    };
    StartSea(level);

    std::vector<std::string> kinds;
    for (Entity* entity : sea().seaEntities)
    {
        kinds.push_back(entity->name);
    }
    // Entities keep the file order and repeated kinds all stay, which SeaEntity relies on when it
    // picks the nth of a kind. The ship and the boss are not in this list; they have fields of
    // their own.
    EXPECT_EQ(kinds,
              (std::vector<std::string>{"Sea", "Corals", "SeaMark", "Seaweed", "TutorialText1",
                                        "Rapids", "Maelstrom", "Maelstrom"}));

    auto* water = SeaEntity<OverworldObstacle>("Sea");
    ASSERT_NE(water, nullptr);
    // The whole tag list is compared, so an extra PassThroughObstacle tag would fail here although
    // the element's canPassThrough is "True".
    EXPECT_EQ(water->tags, std::vector<std::string>{"Sea"});
    EXPECT_EQ(water->damageOnHit, 0);
    EXPECT_FALSE(water->canPassThrough);

    struct FlagCase
    {
        const char* kind;
        bool passThrough;
        bool destroy;
        int damage;
        const char* tag;
    };
    // The tag follows the pass-through flag: SeaMark's "yes" reads as false, so it bounds the
    // ship. TutorialText1 has no dmgOnHit parameter at all and still loads, with a damage of 0.
    for (const FlagCase& c : {FlagCase{"Corals", true, false, 2, "PassThroughObstacle"},
                              FlagCase{"SeaMark", false, false, 1, "BoundingObstacle"},
                              FlagCase{"Seaweed", true, true, 0, "PassThroughObstacle"},
                              FlagCase{"TutorialText1", true, false, 0, "PassThroughObstacle"}})
    {
        SCOPED_TRACE(c.kind);
        auto* obstacle = SeaEntity<OverworldObstacle>(c.kind);
        ASSERT_NE(obstacle, nullptr);
        EXPECT_EQ(obstacle->canPassThrough, c.passThrough);
        EXPECT_EQ(obstacle->destroyOnCollide, c.destroy);
        EXPECT_EQ(obstacle->damageOnHit, c.damage);
        EXPECT_TRUE(obstacle->HasTag(c.tag));
        EXPECT_EQ(obstacle->scene, &sea());
    }

    // "Clockwise" is not a swirl: a straight current with its push vector.
    auto* rapids = SeaEntity<OverworldCurrent>("Rapids");
    ASSERT_NE(rapids, nullptr);
    EXPECT_EQ(rapids->currentKind, OverworldCurrent::kStraight);
    EXPECT_FLOAT_EQ(rapids->pushX, 0.5f);
    EXPECT_FLOAT_EQ(rapids->pushY, -1.0f);
    // The file's multiplier of 300 has no effect on a straight current: its strength is 100, the
    // same as that of the outward Maelstrom, which gives no multiplier. The lower-case "clockwise"
    // one does take its 150.
    EXPECT_FLOAT_EQ(rapids->pushStrength, 100.0f);
    EXPECT_FLOAT_EQ(rapids->pullRadius, 100.0f);
    auto* swirl = SeaEntity<OverworldCurrent>("Maelstrom", 0);
    ASSERT_NE(swirl, nullptr);
    EXPECT_EQ(swirl->currentKind, OverworldCurrent::kClockwise);
    EXPECT_FLOAT_EQ(swirl->pushStrength, 150.0f);
    EXPECT_FLOAT_EQ(swirl->pullRadius, 120.0f);
    auto* outward = SeaEntity<OverworldCurrent>("Maelstrom", 1);
    ASSERT_NE(outward, nullptr);
    EXPECT_EQ(outward->currentKind, OverworldCurrent::kOutward);
    EXPECT_FLOAT_EQ(outward->pushStrength, 100.0f);

    // The boss is listed among the enemy ships as well as in bossShip, so with no other pirate in
    // the level the list holds just that one ship.
    EXPECT_EQ(sea().enemyShips.size(), 1u);
    EXPECT_EQ(sea().bossShip, sea().enemyShips[0]);
    EXPECT_FLOAT_EQ(sea().bossPosition.y, -20000.0f);
}

// A renamed storm wall is skipped, but never silently: one line names the file and the
// element, in the log and on standard error.
TEST_F(SeaLevelTest, AnElementOfAnUnknownKindIsSkippedWithOneWarningNamingIt)
{
    // Only the left wall of the frame is taken. It comes third in the list, after the ship and the
    // boss, which is why the warning calls it #3.
    std::vector<Element> level = {Ship(0, 0), FarBoss(), Frame(-500, -500, 500, 500)[0]};
    level.back().name = "Boundry";
    // Emptied so that a match found below can only come from this load.
    app->logBuffer.clear();
    testing::internal::CaptureStderr();
    StartSea(level);
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(sea().seaEntities.empty());
    const std::string warning =
        "Data warning in \"" + sea().levelPath +
        "\", element \"Boundry #3\": unknown element kind, skipped\n";
    // Standard error must equal the line exactly, so a second warning would fail. The log is only
    // searched, since loading may write other lines there, and it carries the same text behind a
    // "WARNING: " prefix.
    EXPECT_EQ(errors, warning);
    EXPECT_NE(app->logBuffer.find("WARNING: " + warning), std::string::npos) << app->logBuffer;
}

using SeaLevelDeathTest = SeaLevelTest;

TEST_F(SeaLevelDeathTest, ALevelTheSeaCannotSailStopsNamingWhatIsMissing)
{
    // In this style the child process runs the test again from its start instead of continuing
    // from a fork, so everything before the EXPECT_EXIT is repeated there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // "Clockwise" with a capital is read as a straight current, and that kind needs a push vector.
    // A swirl does without one, as the Maelstrom elements above show.
    const Element straightWithoutVector = At("Rapids", 0, 0,
                                             {{"type", "Clockwise"},
                                              {"dmgIntervalTime", "1"},
                                              {"dmgOnHit", "0"},
                                              {"vectorMagnitudeMultiplier", "300"}},
                                             {Box(200, 200)});
    struct Case
    {
        const char* what;
        std::vector<Element> level;
        const char* message;
    };
    // Messages are regular expressions searched for in the child's standard error. They begin at
    // the file name because the temporary folder in front of it varies. A null message marks the
    // case that needs two loads, handled apart in the loop.
    const Case cases[] = {
        {"no ship", {FarBoss()}, "sea\\.arc.*Ship"},
        {"no boss", {Ship(0, 0)}, "sea\\.arc.*BossShip"},
        {"a misspelt ship", {FarBoss(), At("Shipp", 0, 0, {}, {})},
         "sea\\.arc.*\"Ship\".*no player's ship \\(unknown elements skipped: Shipp #2\\)"},
        {"a straight current without its vector",
         {Ship(0, 0), FarBoss(), straightWithoutVector},
         "sea\\.arc.*Rapids #3.*pushVectorX.*missing parameter"},
        {"a bad damage",
         {Ship(0, 0), FarBoss(), Obstacle("Corals", 0, 0, 10, 10, "False", 1, 0)},
         nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Copied because the cases are const and one of them has a parameter changed below.
        std::vector<Element> level = c.level;
        if (c.message == nullptr)
        {
            // The same level loads once its damage is a number, and stops when it is not.
            UseLevel(level);
            sea().Load();
            sea().Unload();
            // Obstacle puts dmgOnHit last among its parameters, so back() is the damage. Giving it
            // another last parameter would make this line spoil the wrong value.
            level.back().parameters.back().second = "two";
            UseLevel(level);
            EXPECT_EXIT(sea().Load(), ::testing::ExitedWithCode(kFatalDataExitCode),
                        "sea\\.arc.*Corals #3.*dmgOnHit.*invalid stoi argument");
            continue;
        }
        UseLevel(level);
        EXPECT_EXIT(sea().Load(), ::testing::ExitedWithCode(kFatalDataExitCode), c.message);
    }
}

// The numbers the sea's table lists for each builder are the ones its loader reads: the
// editor refuses a level by that table, so it must neither miss a number the sea stops on
// nor ask for one the sea does without.
TEST_F(SeaLevelDeathTest, EachBuilderReadsJustTheNumbersTheTableLists)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const requirednumbers::Minimal& minimal :
         requirednumbers::MinimalElements(SeaKinds(), SeaRequiredNumbers, Box(10, 10)))
    {
        SCOPED_TRACE(minimal.element.name + " " +
                     ::testing::PrintToString(minimal.element.parameters));
        // This load runs in the test process itself. If the loader needed a number that the table
        // leaves out, it would stop here and take the test down with it.
        UseLevel({Ship(0, 0), FarBoss(), minimal.element});
        sea().Load();
        sea().Unload();
        // The opposite direction: each listed number is taken away in turn, and the load must then
        // fail by naming it. A number the loader could do without would let the child load
        // normally and fail the expectation. The 3 is the element's place after the ship and the
        // boss.
        for (const std::string& number : minimal.removed)
        {
            UseLevel({Ship(0, 0), FarBoss(), requirednumbers::Without(minimal.element, number)});
            EXPECT_EXIT(sea().Load(), ::testing::ExitedWithCode(kFatalDataExitCode),
                        "sea\\.arc\", " + requirednumbers::MissingMessage(minimal, 3, number));
        }
    }
}

TEST_F(SeaLevelTest, HudRestsAtItsHomesAndTheBossBarIsClampedAtBothEnds)
{
    // The boss lies 4000 north of the ship's start, which makes the fractions at the end of this
    // test easy to work out.
    StartSea({Ship(0, 0), Pirate("BossShip", 0, -4000, 100, 0, 10, 10)});
    sea().LayoutHud();
    struct Home
    {
        const char* part;
        NEVec2 at;
        NEVec2 expected;
    };
    const Overworld& s = sea();
    // Home holds copies of the positions, so the list is built anew by each call; a list kept from
    // before the camera moved would still show the old places.
    const auto homes = [&]()
    {
        return std::vector<Home>{
            {"hunger bar", s.hud.hungerBar.position, {128.0f, 48.0f}},
            {"health bar", s.hud.shipHealthBar.position, {128.0f, 96.0f}},
            {"boss bar", s.bossDistanceBar.position, {608.0f, 48.0f}},
            {"hunger icon", s.hud.hungerIcon.offset, {64.0f, 48.0f}},
            {"health icon", s.hud.healthIcon.offset, {64.0f, 96.0f}},
            {"stats tab", s.hud.statsTab.offset, {-128.0f, 192.0f}},
            {"boss icon", s.bossIcon.offset, {800.0f, 48.0f}},
            {"ship icon", s.shipIcon.offset, {416.0f, 48.0f}},
            {"track start", s.bossTrackStart, {416.0f, 48.0f}},
            {"header", s.hud.statsHeader.offset, {-192.0f, 144.0f}},
            {"boss caption", s.bossDistanceLabel.offset, {538.5f, 64.0f}},
            {"last member", s.hud.memberLines[3].offset, {-192.0f, 208.0f}},
        };
    };
    for (const Home& home : homes())
    {
        SCOPED_TRACE(home.part);
        EXPECT_FLOAT_EQ(home.at.x, home.expected.x);
        EXPECT_FLOAT_EQ(home.at.y, home.expected.y);
    }
    EXPECT_TRUE(s.hud.statsHidden);
    EXPECT_EQ(s.hud.prompt.text, "Press F to explore this island");
    EXPECT_EQ(s.bossDistanceLabel.text, "Distance to boss ship.");
    EXPECT_FLOAT_EQ(s.bossDistanceBar.fillImage.tint.b, 1.0f);
    EXPECT_FLOAT_EQ(s.bossDistanceBar.fillImage.tint.r, 0.0f);

    // Every part moves with the camera.
    sea().SetCamera(300.0f, -200.0f);
    for (const Home& home : homes())
    {
        SCOPED_TRACE(home.part);
        EXPECT_FLOAT_EQ(home.at.x, home.expected.x + 300.0f);
        EXPECT_FLOAT_EQ(home.at.y, home.expected.y - 200.0f);
    }

    struct Case
    {
        float shipY;
        float iconFromStart;
        float fraction;
    };
    // The track is 384 long, from the start at 416 to the boss icon at 800. At y -1000 the ship
    // has covered 1000 of 4000, so the fraction is 0.25 and the icon stands 96 along. South of the
    // start gives 0, and y -6000 would give 1.5 but is held at 1.
    for (const Case& c : {Case{500.0f, 0.0f, 0.0f}, Case{-1000.0f, 96.0f, 0.25f},
                          Case{-3000.0f, 288.0f, 0.75f}, Case{-6000.0f, 384.0f, 1.0f}})
    {
        SCOPED_TRACE(c.shipY);
        ship().position = {0.0f, c.shipY};
        sea().UpdateHud();
        EXPECT_FLOAT_EQ(sea().shipIcon.offset.x - sea().bossTrackStart.x, c.iconFromStart);
        EXPECT_FLOAT_EQ(sea().shipIcon.offset.y, sea().bossTrackStart.y);
        EXPECT_FLOAT_EQ(sea().bossDistanceBar.fraction, c.fraction);
    }
}

TEST_F(SeaLevelTest, TabWhileTheMeterIsEmptyLeavesThePanelOpen)
{
    StartSea({Ship(0, 0), FarBoss()});
    // An empty meter opens the panel by itself within one frame, without a key.
    gGameState.hunger = 0;
    FrameLasting(kFrame);
    EXPECT_FALSE(sea().hud.statsHidden);
    SetKeys({kNEKeyTab}, true);
    FrameLasting(kFrame);
    // Both the press and the release get a frame, so the panel must stay open whichever of the two
    // the sea acts on.
    SetKeys({kNEKeyTab}, false);
    RunFor(0.5);
    EXPECT_FALSE(sea().hud.statsHidden);
    // Measured from the camera, the tab ends at 96; its hidden home is -128.
    EXPECT_FLOAT_EQ(sea().hud.statsTab.offset.x - sea().cameraX, 64.0f + 32.0f);
}

TEST_F(SeaLevelTest, EscapePausesAndComingBackRestoresTheCameraWithThePanelHidden)
{
    StartSea({Ship(0, 0), FarBoss()});
    RunFor(1.0);
    // Opened by hand, so that finding it hidden after the return shows that entering the sea
    // closed it.
    sea().hud.statsHidden = false;
    SetKeys({kNEKeyEscape}, true);
    FrameLasting(kFrame);
    SetKeys({kNEKeyEscape}, false);
    // The camera as the sea leaves it, at the next frame.
    const float x = sea().cameraX;
    const float y = sea().cameraY;
    // Escape only requests the pause scene; the switch itself happens in the following frame.
    EXPECT_EQ(app->requestedScene, app->pauseScene.get());
    EXPECT_EQ(app->pauseScene->returnScene, &sea());
    FrameLasting(kFrame);
    EXPECT_EQ(app->currentScene, app->pauseScene.get());

    app->requestedScene = &sea();
    Frames(1);
    EXPECT_EQ(app->currentScene, &sea());
    EXPECT_TRUE(sea().hud.statsHidden);
    EXPECT_FLOAT_EQ(sea().cameraX, x);
    EXPECT_FLOAT_EQ(sea().cameraY, y);
    EXPECT_FLOAT_EQ(sea().hud.hungerBar.position.x, x + 128.0f);
    EXPECT_FLOAT_EQ(sea().hud.hungerBar.position.y, y + 48.0f);
}

TEST_F(SeaLevelTest, TheCameraNeverShowsBeyondTheStormWall)
{
    std::vector<Element> level = Frame(-2000, -1500, 2000, 1500);
    level.push_back(Ship(0, 0));
    level.push_back(FarBoss());
    StartSea(level);
    // The bounds run through the centres of the walls, not their inner faces: the left wall is 100
    // wide around x -2000, and the limit is -2000.
    EXPECT_FLOAT_EQ(sea().boundsMinX, -2000.0f);
    EXPECT_FLOAT_EQ(sea().boundsMaxY, 1500.0f);

    struct Case
    {
        const char* where;
        NEVec2 shipAt;
        float cameraX;
        float cameraY;
    };
    // The view is 1280 by 720. For a ship at x 0 the camera rests at -615, so at x 1900 it would
    // go to 1285, but the wall holds it at 720. Likewise a ship at y 1400 asks for 1040 and gets
    // 780.
    for (const Case& c : {Case{"right", {1900.0f, 0.0f}, 2000.0f - 1280.0f, -360.0f},
                          Case{"left", {-1900.0f, 0.0f}, -2000.0f, -360.0f},
                          Case{"top", {0.0f, -1400.0f}, -615.0f, -1500.0f},
                          Case{"bottom", {0.0f, 1400.0f}, -615.0f, 1500.0f - 720.0f}})
    {
        SCOPED_TRACE(c.where);
        for (int frame = 0; frame < 400; ++frame)
        {
            // The ship is put back each frame, so nothing but the camera moves during the 8
            // seconds.
            ship().position = c.shipAt;
            ship().velocity = {0.0f, 0.0f};
            FrameLasting(kFrame);
            // Checked in every frame, so the camera may not overshoot a wall on its way either.
            ASSERT_GE(sea().cameraX, sea().boundsMinX);
            ASSERT_GE(sea().cameraY, sea().boundsMinY);
            ASSERT_LE(sea().cameraX + 1280.0f, sea().boundsMaxX);
            ASSERT_LE(sea().cameraY + 720.0f, sea().boundsMaxY);
        }
        EXPECT_NEAR(sea().cameraX, c.cameraX, 1.0f);
        EXPECT_NEAR(sea().cameraY, c.cameraY, 1.0f);
    }
}
} // namespace
