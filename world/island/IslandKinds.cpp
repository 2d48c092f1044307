/*
 * Describes in one constant table what an island level may contain. Each row ties an element name
 * to the build that makes it, the collider and graphic masks, how it treats a walker's passage,
 * what contact does, and wording for its parameters and purpose. IslandKinds hands out the whole
 * table and FindIslandKind looks up one name in it, so both work from the same rows.
 * IslandRequiredNumbers goes by the build instead of the name, so kinds built alike, such as the
 * four minions, share one list of required numbers. Nothing here changes at run time.
 */
#include "world/island/IslandKinds.h"

#include "entity/LevelSchema.h"

namespace
{
// The masks are bit sets, so one value can name both collider shapes. Runes use the circle alone,
// while minions, doors and the prize use the box alone.
constexpr unsigned kBoxAndCircle = kLevelMaskAABB | kLevelMaskCircle;
// For the grass, dirt and sand patches, which name no collider shape. Rocks have the same build
// but do name a box.
constexpr unsigned kNoMask = 0u;
// For the invisible walls, the return point and the player's start, whose rows name no picture.
constexpr unsigned kNoGraphic = 0u;
// Boulders and rapids may be drawn either way; the sea and the beach name the textured mesh alone.
constexpr unsigned kSpriteOrMesh = kLevelGraphicSprite | kLevelGraphicTexturedMesh;

// These are the four names WorldObstacle::SetUpFromLevel reads, so a rename there has to be
// repeated here. The sign of `dmgOnHit` matters: by the carrots' row, a value of -5 feeds 20
// hunger and heals 5 percent.
constexpr const char* kHazardParameters =
    "`canPassThrough`, `destroyOnCollide`, `dmgIntervalTime`, `dmgOnHit`";
// `endpos` is an offset from the minion's own place, not a point in the level.
constexpr const char* kMinionParameters = "`endpos.x`, `endpos.y`, `detectionRadius`, `speed`";
// The push vector is marked as belonging to the straight rapid because the swirling, outward and
// inward types do not take their direction from it.
constexpr const char* kRapidParameters =
    "`type`, `dmgIntervalTime`, `dmgOnHit`, `pushVectorX`, `pushVectorY` (straight)";

// Whether it blocks is left to `canPassThrough`, which is why the rows with this summary use
// Passage::kAsLevelSays.
constexpr const char* kThingSummary = "a thing in the way, or not";
// Shared by both wall names, whose rows differ in nothing else.
constexpr const char* kWallSummary = "an invisible wall at the shore; a Graphic is ignored";
// A minion placed at (100, 50) with `endpos` (200, 0) patrols between (100, 50) and (300, 50). The
// Sprite is still part of the row although IslandEnemy::Enter replaces it with the animated
// figure.
constexpr const char* kMinionSummary =
    "a minion patrolling from its place to its place plus `endpos`; its Sprite gives way to its "
    "walking figure";
// The 300 repeats kRapidPushStrength in IslandCurrent.cpp and has to follow it: a `pushVectorX` of
// 0.5 pushes at 150 per second. A misspelt `type` counts as straight, and then the push vector is
// needed.
constexpr const char* kRapidSummary =
    "water pushing the walker: `type` `clockwise`, `antiClockwise`, `outward`, `inward`, or "
    "anything else for straight along `pushVectorX`, `pushVectorY` (times 300 per second)";
// Door numbers need to be distinct only within one island, because DoorRegistry keys its doors by
// island and number. If two doors of an island share a number, its Find returns the one registered
// first.
constexpr const char* kRuneSummary =
    "a rune that opens the door numbered `targetDoor` on the same island";

// A rune and its door are paired by value alone: `targetDoor` 3 looks for the door whose `doorNum`
// is 3. Both numbers are therefore needed in every case.
constexpr RequiredNumber kRuneNumbers[] = {{"targetDoor", Needed::kAlways}};
constexpr RequiredNumber kDoorNumbers[] = {{"doorNum", Needed::kAlways}};
// The two damage numbers are needed for every type of rapid, the vector only for a straight one. A
// `clockwise` rapid can leave out `pushVectorX` and `pushVectorY`.
constexpr RequiredNumber kRapidNumbers[] = {{"dmgIntervalTime", Needed::kAlways},
                                            {"dmgOnHit", Needed::kAlways},
                                            {"pushVectorX", Needed::kWhenStraight},
                                            {"pushVectorY", Needed::kWhenStraight}};

// Runes and doors come in five numbered families each, every family read the same.
constexpr IslandKind kIslandKinds[] = {
    {"Sea", IslandBuild::kWater, kLevelMaskAABB, kLevelGraphicTexturedMesh, nullptr, Passage::kNone,
     Contact::kNothing, "", "the water round the island, never in the way"},
    {"Island", IslandBuild::kGround, kLevelMaskAABB, kLevelGraphicSprite, "Island",
     Passage::kAsLevelSays, Contact::kNothing, "`canPassThrough`", "the ground"},
    {"FallenTree", IslandBuild::kObstacle, kBoxAndCircle, kLevelGraphicSprite, nullptr,
     Passage::kAsLevelSays, Contact::kNothing, kHazardParameters, kThingSummary},
    {"Carrots", IslandBuild::kObstacle, kBoxAndCircle, kLevelGraphicSprite, nullptr,
     Passage::kAsLevelSays, Contact::kFeeds, kHazardParameters,
     "food: with `dmgOnHit` = -amount, hunger +4 x amount and heals amount %"},
    {"InvisWall", IslandBuild::kObstacle, kBoxAndCircle, kNoGraphic, nullptr, Passage::kAsLevelSays,
     Contact::kNothing, kHazardParameters, kWallSummary},
    {"InvisWallC", IslandBuild::kObstacle, kBoxAndCircle, kNoGraphic, nullptr,
     Passage::kAsLevelSays, Contact::kNothing, kHazardParameters, kWallSummary},
    {"Tree", IslandBuild::kObstacle, kBoxAndCircle, kLevelGraphicSprite, nullptr,
     Passage::kAsLevelSays, Contact::kNothing, kHazardParameters, kThingSummary},
    {"OverworldReturn", IslandBuild::kObstacle, kBoxAndCircle, kNoGraphic, "OverworldReturn",
     Passage::kAsLevelSays, Contact::kReturnsToShip, kHazardParameters,
     "the invisible return point"},
    {"StaticShip", IslandBuild::kObstacle, kBoxAndCircle, kLevelGraphicSprite, nullptr,
     Passage::kAsLevelSays, Contact::kNothing, kHazardParameters, kThingSummary},
    {"Trunk", IslandBuild::kObstacle, kBoxAndCircle, kLevelGraphicSprite, nullptr,
     Passage::kAsLevelSays, Contact::kRepairsShip, kHazardParameters,
     "a ship repair of one point, with a negative `dmgOnHit`"},
    {"Boulder", IslandBuild::kObstacle, kBoxAndCircle, kSpriteOrMesh, nullptr,
     Passage::kAsLevelSays, Contact::kNothing, kHazardParameters, kThingSummary},
    {"Beach", IslandBuild::kObstacle, kLevelMaskAABB, kLevelGraphicTexturedMesh, nullptr,
     Passage::kAsLevelSays, Contact::kNothing, kHazardParameters, "a stretch of sand"},
    {"Minion1", IslandBuild::kMinion, kLevelMaskAABB, kLevelGraphicSprite, nullptr, Passage::kNone,
     Contact::kStartsBattle, kMinionParameters, kMinionSummary},
    {"Minion2", IslandBuild::kMinion, kLevelMaskAABB, kLevelGraphicSprite, nullptr, Passage::kNone,
     Contact::kStartsBattle, kMinionParameters, kMinionSummary},
    {"Minion3", IslandBuild::kMinion, kLevelMaskAABB, kLevelGraphicSprite, nullptr, Passage::kNone,
     Contact::kStartsBattle, kMinionParameters, kMinionSummary},
    {"Minion4", IslandBuild::kMinion, kLevelMaskAABB, kLevelGraphicSprite, nullptr, Passage::kNone,
     Contact::kStartsBattle, kMinionParameters, kMinionSummary},
    {"Player", IslandBuild::kPlayer, kLevelMaskAABB, kNoGraphic, nullptr, Passage::kNone,
     Contact::kNothing, "", "the captain's start; the level needs exactly one"},
    {"IslandGrass", IslandBuild::kFixed, kNoMask, kLevelGraphicSprite, nullptr, Passage::kBlocks,
     Contact::kNothing, "", "a ground patch"},
    {"IslandDirt", IslandBuild::kFixed, kNoMask, kLevelGraphicSprite, nullptr, Passage::kBlocks,
     Contact::kNothing, "", "a ground patch"},
    {"IslandSand", IslandBuild::kFixed, kNoMask, kLevelGraphicSprite, nullptr, Passage::kBlocks,
     Contact::kNothing, "", "a ground patch"},
    {"Rocks", IslandBuild::kFixed, kLevelMaskAABB, kLevelGraphicSprite, nullptr, Passage::kBlocks,
     Contact::kNothing, "", "rocks in the way"},
    {"Rapids", IslandBuild::kRapid, kBoxAndCircle, kSpriteOrMesh, nullptr, Passage::kNone,
     Contact::kPushes, kRapidParameters, kRapidSummary},
    {"Rune10", IslandBuild::kRune, kLevelMaskCircle, kLevelGraphicSprite, nullptr,
     Passage::kPassesThrough, Contact::kOpensDoor, "`targetDoor`", kRuneSummary},
    {"Rune210", IslandBuild::kRune, kLevelMaskCircle, kLevelGraphicSprite, nullptr,
     Passage::kPassesThrough, Contact::kOpensDoor, "`targetDoor`", kRuneSummary},
    {"Rune220", IslandBuild::kRune, kLevelMaskCircle, kLevelGraphicSprite, nullptr,
     Passage::kPassesThrough, Contact::kOpensDoor, "`targetDoor`", kRuneSummary},
    {"Rune230", IslandBuild::kRune, kLevelMaskCircle, kLevelGraphicSprite, nullptr,
     Passage::kPassesThrough, Contact::kOpensDoor, "`targetDoor`", kRuneSummary},
    {"Rune240", IslandBuild::kRune, kLevelMaskCircle, kLevelGraphicSprite, nullptr,
     Passage::kPassesThrough, Contact::kOpensDoor, "`targetDoor`", kRuneSummary},
    {"Rune11", IslandBuild::kSpentRune, kLevelMaskCircle, kLevelGraphicSprite, nullptr,
     Passage::kPassesThrough, Contact::kNothing, "", "a spent rune"},
    {"Rune211", IslandBuild::kSpentRune, kLevelMaskCircle, kLevelGraphicSprite, nullptr,
     Passage::kPassesThrough, Contact::kNothing, "", "a spent rune"},
    {"Rune221", IslandBuild::kSpentRune, kLevelMaskCircle, kLevelGraphicSprite, nullptr,
     Passage::kPassesThrough, Contact::kNothing, "", "a spent rune"},
    {"Rune231", IslandBuild::kSpentRune, kLevelMaskCircle, kLevelGraphicSprite, nullptr,
     Passage::kPassesThrough, Contact::kNothing, "", "a spent rune"},
    {"Rune241", IslandBuild::kSpentRune, kLevelMaskCircle, kLevelGraphicSprite, nullptr,
     Passage::kPassesThrough, Contact::kNothing, "", "a spent rune"},
    {"Door10", IslandBuild::kDoor, kLevelMaskAABB, kLevelGraphicSprite, nullptr, Passage::kBlocks,
     Contact::kNothing, "`doorNum`", "a closed door numbered `doorNum`"},
    {"Door210", IslandBuild::kDoor, kLevelMaskAABB, kLevelGraphicSprite, nullptr, Passage::kBlocks,
     Contact::kNothing, "`doorNum`", "a closed door numbered `doorNum`"},
    {"Door220", IslandBuild::kDoor, kLevelMaskAABB, kLevelGraphicSprite, nullptr, Passage::kBlocks,
     Contact::kNothing, "`doorNum`", "a closed door numbered `doorNum`"},
    {"Door230", IslandBuild::kDoor, kLevelMaskAABB, kLevelGraphicSprite, nullptr, Passage::kBlocks,
     Contact::kNothing, "`doorNum`", "a closed door numbered `doorNum`"},
    {"Door240", IslandBuild::kDoor, kLevelMaskAABB, kLevelGraphicSprite, nullptr, Passage::kBlocks,
     Contact::kNothing, "`doorNum`", "a closed door numbered `doorNum`"},
    {"Door11", IslandBuild::kOpenDoor, kLevelMaskAABB, kLevelGraphicSprite, nullptr,
     Passage::kPassesThrough, Contact::kNothing, "", "an open door"},
    {"Door211", IslandBuild::kOpenDoor, kLevelMaskAABB, kLevelGraphicSprite, nullptr,
     Passage::kPassesThrough, Contact::kNothing, "", "an open door"},
    {"Door221", IslandBuild::kOpenDoor, kLevelMaskAABB, kLevelGraphicSprite, nullptr,
     Passage::kPassesThrough, Contact::kNothing, "", "an open door"},
    {"Door231", IslandBuild::kOpenDoor, kLevelMaskAABB, kLevelGraphicSprite, nullptr,
     Passage::kPassesThrough, Contact::kNothing, "", "an open door"},
    {"Door241", IslandBuild::kOpenDoor, kLevelMaskAABB, kLevelGraphicSprite, nullptr,
     Passage::kPassesThrough, Contact::kNothing, "", "an open door"},
    {"Prize", IslandBuild::kPrize, kLevelMaskAABB, kLevelGraphicSprite, nullptr,
     Passage::kPassesThrough, Contact::kRaisesLevel, "`dmgIntervalTime`, `dmgOnHit` (-heal %)",
     "the treasure, always taken on touch: heals, and every crew member goes up a level"},
    {"TutorialText2", IslandBuild::kSign, kLevelMaskAABB, kLevelGraphicSprite, nullptr,
     Passage::kAsLevelSays, Contact::kNothing, "`canPassThrough`, `destroyOnCollide`",
     "a lesson sign"},
    {"TutorialText5", IslandBuild::kSign, kLevelMaskAABB, kLevelGraphicSprite, nullptr,
     Passage::kAsLevelSays, Contact::kNothing, "`canPassThrough`, `destroyOnCollide`",
     "a lesson sign"},
};
} // namespace

// The span views a table with static storage, so callers may keep it, and pointers to its rows,
// for the whole run.
std::span<const IslandKind> IslandKinds()
{
    // The span takes its length from the array, so a new row needs no count updated.
    return kIslandKinds;
}

// The last digit of a rune or door name decides its build: "Rune210" is a live rune and "Rune211"
// a spent one, "Door10" is closed and "Door11" open. A name therefore has to be passed whole, with
// its number.
const IslandKind* FindIslandKind(const std::string& name)
{
    return FindKind(IslandKinds(), name);
}

// The returned span views constant arrays and may be empty, which means the build has no number
// the level must give.
std::span<const RequiredNumber> IslandRequiredNumbers(IslandBuild build)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a build added later without a decision here.
    switch (build)
    {
    case IslandBuild::kObstacle:
    // The prize shares the obstacles' damage numbers because its `dmgOnHit` carries the healing,
    // as a negative percentage.
    case IslandBuild::kPrize:
        return kDamageNumbers;
    case IslandBuild::kRune:
        return kRuneNumbers;
    case IslandBuild::kDoor:
        return kDoorNumbers;
    case IslandBuild::kRapid:
        return kRapidNumbers;
    case IslandBuild::kMinion:
        return kPatrolNumbers;
    // From here on the builds need no numbers. They leave the switch together for the empty result
    // below.
    case IslandBuild::kWater:
    case IslandBuild::kGround:
    case IslandBuild::kFixed:
    case IslandBuild::kSpentRune:
    case IslandBuild::kOpenDoor:
    case IslandBuild::kPlayer:
    // A sign is set up as harmless, with zero damage and interval filled in by SetUpFromLevel, so
    // its element gives only the two flags.
    case IslandBuild::kSign:
        break;
    }
    return {};
}
