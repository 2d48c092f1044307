/*
 * Lands the captain on small levels built for each case and checks what pickups, doors, runes and
 * rapids do to the captain, the crew and the ship. An element placed at the captain's own position
 * is touched in the landing frame, so tests that need a before and after place it further away and
 * then move the player onto it. State is read from gGameState, from the player and camera and from
 * the floating messages in the scene. The rune tests follow a sequence: the camera pans to the
 * door, the door fades, door and rune leave the scene, and control returns.
 */
#include "IslandTest.h"

#include "gui/TextFeedBack.h"
#include "world/common/PlayCamera.h"
#include "world/island/DoorRegistry.h"
#include "world/island/IslandCurrent.h"

#include <cmath>

using namespace islandlevel;

namespace
{
const std::string kDoorImage = "assets/graphics/sprites/island/Door_Closed.png";

// A pickup of kind under the captain's feet once it steps to (x, y).
Element Pickup(const std::string& kind, double x, double y, int damage)
{
    // The prize gets its damage fields and box spelled out here, while the other pickups go
    // through the shared Obstacle helper.
    if (kind == "Prize")
    {
        return At(kind, x, y, {{"dmgIntervalTime", "0"}, {"dmgOnHit", std::to_string(damage)}},
                  {Box(80, 80)});
    }
    return Obstacle(kind, x, y, 80, true, true, damage);
}

// The default kind Rune10 gives an entity named Rune0, the name the tests look it up by. The door
// number ties it to a Door with the same number.
Element Rune(double x, double y, int door, const std::string& kind = "Rune10")
{
    return At(kind, x, y, {{"targetDoor", std::to_string(door)}}, {Round(40)});
}

// Door10 likewise becomes an entity named Door0. The picture gives it the graphics whose tint the
// fade is measured on.
Element Door(double x, double y, int number, const std::string& kind = "Door10")
{
    return At(kind, x, y, {{"doorNum", std::to_string(number)}},
              {Box(200, 60), Picture(kDoorImage, 200)});
}

// The floating messages now in the scene.
std::vector<std::string> Messages(const Scene& scene)
{
    // Texts come in the order of the scene's entity list, and an empty result means that no
    // message is floating.
    std::vector<std::string> texts;
    for (Entity* entity : scene.entities)
    {
        if (auto* message = dynamic_cast<TextFeedBack*>(entity))
        {
            texts.push_back(message->label.text);
        }
    }
    return texts;
}
} // namespace

TEST_F(IslandTest, CarrotsFeedAndHealTheCrew)
{
    struct Case
    {
        int hungerBefore;
        int hungerAfter;
    };
    const int maxHunger = gGameState.maxHunger;
    // Carrots add 20 but stop at the maximum: 100 becomes 120, five below the maximum gains only
    // 5, and a full crew gains nothing.
    const Case cases[] = {{100, 120}, {maxHunger - 5, maxHunger}, {maxHunger, maxHunger}};
    for (const Case& c : cases)
    {
        // The cases share the global state, so each has to begin from a fresh one.
        ResetGameState();
        gGameState.hunger = c.hungerBefore;
        for (Character& member : gGameState.party)
        {
            member.hp = member.maxHp / 2;
        }
        // The fourth member is down, to show that healing does not revive.
        gGameState.party[3].hp = 0;
        // The carrots lie 200 pixels away so that landing does not take them; the move below puts
        // the captain on them at a chosen moment.
        IslandScene& island = Land({Player(0, 0), Pickup("Carrots", 200, 0, -5)});
        island.player->position = {200.0f, 0.0f};
        Frames(1);
        // Hunger was counted down by nothing yet: less than a second has passed.
        EXPECT_EQ(gGameState.hunger, c.hungerAfter) << c.hungerBefore;
        for (int i = 0; i < 3; ++i)
        {
            const Character& member = gGameState.party[i];
            // The gain is 5 percent of the maximum in whole numbers: with a maximum of 110, half
            // is 55 and 550 / 100 adds 5, giving 60. Multiplying first matters, as 5 / 100 alone
            // would be 0.
            EXPECT_EQ(member.hp, member.maxHp / 2 + member.maxHp * 5 / 100) << i;
        }
        EXPECT_EQ(gGameState.party[3].hp, 0) << "the fallen stay fallen";
        Frames(1);
        // The message names the full 20 even when the maximum cut the gain short.
        EXPECT_EQ(Messages(island), std::vector<std::string>{"+20 hunger!"});
        EXPECT_FALSE(InScene(island, Find(island, "Carrots"))) << "taken once";
        Frames(2);
        EXPECT_EQ(gGameState.hunger, c.hungerAfter) << "and only once";
    }
}

TEST_F(IslandTest, TrunksMendTheShipUpToItsMaximum)
{
    // With 3 missing, one point is mended and 2 stay missing. With none missing the health stays
    // at its maximum, yet the trunk is still taken and the message still shown.
    for (int missing : {3, 0})
    {
        gGameState.shipHealth = gGameState.maxShipHealth - missing;
        IslandScene& island = Land({Player(0, 0), Pickup("Trunk", 0, 0, -1)});
        Frames(1);
        EXPECT_EQ(gGameState.shipHealth, gGameState.maxShipHealth - std::max(missing - 1, 0));
        EXPECT_EQ(Messages(island), std::vector<std::string>{"+ 1 ship health!"});
        EXPECT_FALSE(InScene(island, Find(island, "Trunk")));
    }
}

TEST_F(IslandTest, ThePrizeRaisesEveryMemberOneLevel)
{
    // Unequal experience shows that the gain is one whole level for each member, whatever they had
    // collected.
    gGameState.party[0].xp = 60;
    gGameState.party[2].xp = 0;
    // Levels are noted before landing, because the prize lies under the captain and is taken
    // straight away.
    std::vector<int> levels;
    for (const Character& member : gGameState.party)
    {
        levels.push_back(member.level);
    }
    IslandScene& island = Land({Player(0, 0), Pickup("Prize", 0, 0, -5)});
    Frames(1);
    ASSERT_EQ(gGameState.party.size(), 4u);
    for (size_t i = 0; i < levels.size(); ++i)
    {
        EXPECT_EQ(gGameState.party[i].level, levels[i] + 1) << i;
    }
    EXPECT_EQ(Messages(island), std::vector<std::string>{"+ 1 levels to all characters!"});
    Frames(2);
    EXPECT_EQ(gGameState.party[0].level, levels[0] + 1) << "taken once";
}

TEST_F(IslandTest, HarmfulOrPlainObstaclesDoNothingToTheCaptain)
{
    // Sets the hunger to a known value and remembers it in one step.
    const int hunger = gGameState.hunger = 100;
    const int health = gGameState.shipHealth;
    const std::vector<int> hp = {gGameState.party[0].hp, gGameState.party[1].hp};
    // One tree has a positive damage value and the other a negative one, as the pickups have;
    // neither may hurt or heal, so the sign alone does not make a pickup.
    IslandScene& island = Land({Player(0, 0), Obstacle("Tree", 0, 0, 100, true, false, 3),
                                Obstacle("FallenTree", 0, 0, 100, true, false, -4)});
    // Kept below a second so that the hunger clock does not tick and spoil the comparison.
    Seconds(0.5);
    EXPECT_EQ(gGameState.hunger, hunger);
    EXPECT_EQ(gGameState.shipHealth, health);
    EXPECT_EQ(gGameState.party[0].hp, hp[0]);
    EXPECT_EQ(gGameState.party[1].hp, hp[1]);
    EXPECT_TRUE(Messages(island).empty());
}

TEST_F(IslandTest, ClosedDoorsBlockWhileOpenDoorsAndSpentRunesDoNot)
{
    struct Case
    {
        Element element;
        bool blocks;
    };
    // Each obstacle lies 200 pixels up the screen, straight in the captain's path. Door10 and
    // Door240 must block; Door11, Rune11 and Rune231 must let the captain through.
    const Case cases[] = {{Door(0, -200, 1), true},
                          {At("Door11", 0, -200, {}, {Box(200, 60)}), false},
                          {At("Rune11", 0, -200, {}, {Round(40)}), false},
                          {At("Rune231", 0, -200, {}, {Round(40)}), false},
                          {Door(0, -200, 2, "Door240"), true}};
    for (const Case& c : cases)
    {
        IslandScene& island = Land({Player(0, 0), c.element});
        NETestSetKey(kNEKeyW, true);
        Seconds(1.5);
        // Released before the next case, or its captain would set off while landing.
        NETestSetKey(kNEKeyW, false);
        Frames(1);
        // Up the screen is negative y, so a captain who was stopped still has a y above -200,
        // while one who passed has -200 or less.
        EXPECT_EQ(island.player->position.y > -200.0f, c.blocks) << c.element.name;
    }
}

TEST_F(IslandTest, ARuneOpensAFarDoorWhileTheCameraAndHungerWait)
{
    // The rune lies under the captain, so landing already starts the sequence; the door is far
    // enough away for the camera to have to travel.
    const std::vector<Element> level = {Player(0, 0), Rune(0, 0, 7), Door(3000, 1500, 7)};
    IslandScene& island = Land(level);
    IslandObstacle* rune = dynamic_cast<IslandObstacle*>(Find(island, "Rune0"));
    IslandObstacle* door = dynamic_cast<IslandObstacle*>(Find(island, "Door0"));
    ASSERT_NE(rune, nullptr);
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(island.player->cutsceneActive);
    // Where the camera has to come to rest to show the door.
    const NEVec2 target = PlayCameraOn(door->position);
    gGameState.hunger = 100;

    // The pan reaches the door within three seconds, the hunger clock standing still.
    NETestSetKey(kNEKeyS, true);
    int frames = 0;
    // The comparison is exact, so the pan has to end on the target itself and not just near it.
    // The frame limit keeps a pan that never arrives from hanging the test.
    while ((island.cameraX != target.x || island.cameraY != target.y) && frames < 400)
    {
        Frames(1);
        ++frames;
    }
    // 180 frames are three seconds at 60 frames a second.
    EXPECT_LE(frames, 180);
    // The S key has been down since before the pan, so an unchanged position shows that input is
    // ignored.
    EXPECT_EQ(island.player->position.x, 0.0f) << "the captain waits on the rune";
    EXPECT_EQ(island.player->position.y, 0.0f);
    EXPECT_EQ(gGameState.hunger, 100);

    // The door fades to nothing and goes, and the rune with it; the camera stays on the
    // door until the captain is free again.
    float opacity = door->graphics->tint.a;
    // The frame count runs on from the pan, so the limits here cover both parts together.
    while (island.player->cutsceneActive && frames < 800)
    {
        EXPECT_EQ(island.cameraX, target.x);
        EXPECT_EQ(island.cameraY, target.y);
        Frames(1);
        ++frames;
        // The door may only grow fainter from frame to frame, never flicker back.
        EXPECT_LE(door->graphics->tint.a, opacity);
        opacity = door->graphics->tint.a;
    }
    EXPECT_LE(frames, 360) << "pan and fade take three seconds each at most";
    EXPECT_EQ(door->graphics->tint.a, 0.0f);
    EXPECT_EQ(gGameState.hunger, 100) << "no hunger during the whole sequence";
    // The captain is freed when the fade ends, and one more frame is run before the door and rune
    // are expected to be gone.
    Frames(1);
    EXPECT_FALSE(InScene(island, door));
    EXPECT_FALSE(InScene(island, rune));

    // Control and the camera return to the captain.
    Seconds(0.5);
    // The key was held through the whole sequence, so the captain walks as soon as control
    // returns, with no new press.
    NETestSetKey(kNEKeyS, false);
    Frames(1);
    EXPECT_GT(island.player->position.y, 50.0f);
    // The camera follows 360 pixels above the captain and is rounded down to a whole pixel: a y of
    // 100.5 gives floor(-259.5), which is -260.
    EXPECT_EQ(island.cameraY, std::floor(island.player->position.y - 360.0f));
}

TEST_F(IslandTest, TheFadeEndsWhateverTheFrameTime)
{
    IslandScene& island = Land({Player(0, 0), Rune(0, 0, 3), Door(800, 0, 3)});
    IslandObstacle* door = dynamic_cast<IslandObstacle*>(Find(island, "Door0"));
    // Each frame now counts for 37 / 60, about 0.62 seconds, so 15 frames span some 9 seconds,
    // more than pan and fade need. Steps this large can jump past the end of either, so neither
    // may depend on hitting its end value exactly.
    app->timeScale = 37.0;
    Frames(15);
    app->timeScale = 1.0;
    EXPECT_FALSE(InScene(island, door));
    EXPECT_FALSE(island.player->cutsceneActive);
}

TEST_F(IslandTest, ARuneWithoutItsDoorDoesNothingAndSaysSoOnce)
{
    // The rune asks for door 9 and the level has only door 8, which must stay where it is.
    IslandScene& island = Land({Player(0, 0), Rune(0, 0, 9), Door(500, 0, 8)});
    Seconds(1.0);
    EXPECT_FALSE(island.player->cutsceneActive);
    EXPECT_TRUE(InScene(island, Find(island, "Door0")));
    int lines = 0;
    // Counts each occurrence by searching on from one character past the last. The captain stands
    // on the rune for a second, so a message per frame would show up as many lines.
    for (size_t at = app->logBuffer.find("no door 9"); at != std::string::npos;
         at = app->logBuffer.find("no door 9", at + 1))
    {
        ++lines;
    }
    EXPECT_EQ(lines, 1);
}

TEST_F(IslandTest, IslandsReusingADoorNumberEachOpenTheirOwnDoor)
{
    // Both islands are loaded before either rune is walked on, as on a voyage that
    // lands on one island, sails on and lands on the next.
    const std::string first = WriteLevel({Player(0, 0), Rune(400, 0, 5), Door(0, -400, 5)});
    // Same rune and door number as the first island, but with the door on the other side of the
    // captain.
    const std::string second = WriteLevel({Player(0, 0), Rune(400, 0, 5), Door(0, 400, 5)});
    IslandScene& one = LandOn(first);
    Frames(1);
    IslandScene& two = LandOn(second);
    Frames(1);
    // Which door opens matters here, not how long it takes.
    app->timeScale = 4.0;
    // The island landed on last goes first, so the other one's rune is used after door 5 has
    // already been opened elsewhere.
    for (IslandScene* island : {&two, &one})
    {
        app->requestedScene = island;
        Frames(1);
        // The runes lie away from the landing place, so neither is touched before this step.
        island->player->position = {400.0f, 0.0f};
        Seconds(2.0);
        Entity* door = Find(*island, "Door0");
        EXPECT_FALSE(InScene(*island, door)) << island->levelName;
        EXPECT_FALSE(island->player->cutsceneActive) << island->levelName;
    }
}

TEST_F(IslandTest, AClockwiseRapidPushesTheCaptainWithStrength300)
{
    IslandScene& island = Land(
        {Player(100, 0),
         At("Rapids", 0, 0, {{"type", "clockwise"}, {"dmgIntervalTime", "1"}, {"dmgOnHit", "2"}},
            {Round(200)})});
    auto* rapid = dynamic_cast<IslandCurrent*>(Find(island, "Rapids"));
    ASSERT_NE(rapid, nullptr);
    EXPECT_EQ(rapid->currentKind, IslandCurrent::kClockwise);
    EXPECT_EQ(rapid->pushStrength, 300.0f);
    EXPECT_EQ(rapid->pullRadius, 200.0f);
    // The rapid has a damage value of 2, so unchanged health shows that the value is ignored.
    const int health = gGameState.shipHealth;
    // Standing right of the centre, the captain is pushed down the screen.
    island.player->position = {100.0f, 0.0f};
    Frames(1);
    const float dt = static_cast<float>(1.0 / 60.0);
    EXPECT_NEAR(island.player->velocity.x, 0.0f, 1e-4f);
    // A single frame's push is 300 / 60, which is 5. At a point right of the centre a clockwise
    // flow runs straight down, so x gets nothing.
    EXPECT_NEAR(island.player->velocity.y, dt * 300.0f, 1e-3f);
    EXPECT_EQ(gGameState.shipHealth, health) << "rapids deal no damage";
}

TEST_F(IslandTest, AStraightRapidPushesAlongItsVector)
{
    IslandScene& island = Land({Player(0, 0), At("Rapids", 0, 0,
                                                 {{"type", "Clockwise"},
                                                  {"dmgIntervalTime", "1"},
                                                  {"dmgOnHit", "0"},
                                                  {"pushVectorX", "-2"},
                                                  {"pushVectorY", "1"}},
                                                 {Box(400, 400)})});
    auto* rapid = dynamic_cast<IslandCurrent*>(Find(island, "Rapids"));
    ASSERT_NE(rapid, nullptr);
    // The capital C keeps "Clockwise" from matching the swirling type, so the rapid counts as
    // straight and uses its push vector.
    EXPECT_EQ(rapid->currentKind, IslandCurrent::kStraight) << "the type is read whole";
    // Half the width of the 400-pixel box.
    EXPECT_EQ(rapid->pullRadius, 200.0f);
    Frames(1);
    const float dt = static_cast<float>(1.0 / 60.0);
    // The vector is not brought to unit length: -2 gives -10 in a frame and 1 gives 5.
    EXPECT_NEAR(island.player->velocity.x, -2.0f * dt * 300.0f, 1e-3f);
    EXPECT_NEAR(island.player->velocity.y, 1.0f * dt * 300.0f, 1e-3f);
}

TEST_F(IslandTest, EveryRapidButAnOutwardOneShowsItsFlow)
{
    // A straight rapid emits on its own, the swirling and inward ones place their particles
    // by hand, an outward one shows none (unlike an outward maelstrom at sea).
    struct Case
    {
        const char* type;
        bool flows;
    };
    for (const Case& c : {Case{"straight", true},
                          {"clockwise", true},
                          {"antiClockwise", true},
                          {"inward", true},
                          {"outward", false}})
    {
        SCOPED_TRACE(c.type);
        // The captain stands 1000 pixels away, well outside the rapid's radius of 200, so the flow
        // has to show without being touched.
        IslandScene& island = Land({Player(1000, 0), At("Rapids", 0, 0,
                                                        {{"type", c.type},
                                                         {"dmgIntervalTime", "1"},
                                                         {"dmgOnHit", "0"},
                                                         {"pushVectorX", "1"},
                                                         {"pushVectorY", "0"}},
                                                        {Round(200)})});
        auto* rapid = dynamic_cast<IslandCurrent*>(Find(island, "Rapids"));
        ASSERT_NE(rapid, nullptr);
        // Gives the emitter time to put out particles before they are counted.
        Seconds(1.0);
        EXPECT_EQ(rapid->flowEmitter.liveCount > 0, c.flows) << rapid->flowEmitter.liveCount;
    }
}
