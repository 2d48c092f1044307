/*
 * Holds the sea level's element kinds as one constant table and answers lookups on it. A name
 * leads through FindSeaKind to a row, and that row's builder leads through SeaRequiredNumbers to
 * the numbers its elements must carry. Nothing here changes at run time, so the calls need no
 * set-up and no order. The spans and pointers handed out refer to static arrays and stay valid for
 * the whole program.
 */
#include "world/overworld/SeaKinds.h"

#include "entity/LevelSchema.h"

namespace
{
// Masks are joined bit by bit, so a row with this value accepts either shape.
constexpr unsigned kBoxAndCircle = kLevelMaskAABB | kLevelMaskCircle;
constexpr unsigned kSpriteOrMesh = kLevelGraphicSprite | kLevelGraphicTexturedMesh;
constexpr unsigned kNoGraphic = 0u;

// Shared by the reefs, marks, seaweed and both wall kinds, so a change of this text shows in all
// five rows.
constexpr const char* kHazardParameters =
    "`canPassThrough`, `destroyOnCollide`, `dmgIntervalTime`, `dmgOnHit`";
constexpr const char* kSignParameters = "`canPassThrough`, `destroyOnCollide`";
constexpr const char* kCurrentParameters =
    "`type`, `dmgIntervalTime`, `dmgOnHit`, `pushVectorX`, `pushVectorY` (straight), "
    "`vectorMagnitudeMultiplier` (swirling)";
// The end of the patrol is an offset, not a place: an enemy at (100, 50) with an endpos of (30, 0)
// patrols to (130, 50).
constexpr const char* kEnemyParameters = "`endpos.x`, `endpos.y`, `detectionRadius`, `speed`";

constexpr const char* kWallSummary =
    "the storm wall at the edge of the sea; the walls' places bound the camera";
constexpr const char* kSignSummary = "a floating lesson sign";
// By the factor named here, a pushVectorX of 2 pushes 200 per second.
constexpr const char* kCurrentSummary =
    "a current: `type` `clockwise`, `antiClockwise`, `outward`, `inward`, or anything else "
    "for straight along `pushVectorX`, `pushVectorY` (times 100 per second)";

// Only numbers belong in these lists; the island's sprite and scene are texts and appear in its
// parameter text alone.
constexpr RequiredNumber kIslandNumbers[] = {{"interactionRadius", Needed::kAlways}};
// One list serves all currents, and the condition on each entry picks what applies: a straight one
// needs the first four numbers, a swirling one the first two and the last.
constexpr RequiredNumber kCurrentNumbers[] = {{"dmgIntervalTime", Needed::kAlways},
                                              {"dmgOnHit", Needed::kAlways},
                                              {"pushVectorX", Needed::kWhenStraight},
                                              {"pushVectorY", Needed::kWhenStraight},
                                              {"vectorMagnitudeMultiplier", Needed::kWhenSwirling}};

// Rows that share a builder can still differ in contact: seaweed is built like a reef but hurts
// while the ship is on it, not on a bump. The names Ship and BossShip must stay equal to those in
// kSeaRequiredElements. A row's parameter text is separate from the number lists above, so a
// changed parameter has to be edited in both.
constexpr SeaKind kSeaKinds[] = {
    {"Sea", SeaBuild::kWater, kLevelMaskAABB, kLevelGraphicTexturedMesh, "Sea", Passage::kNone,
     Contact::kNothing, "", "the open water under everything"},
    {"Island", SeaBuild::kIsland, kBoxAndCircle, kLevelGraphicSprite, nullptr, Passage::kBlocks,
     Contact::kLands,
     "`islandSprite` (image in `assets/graphics/sprites/entity/`), `interactionRadius`, "
     "`sceneToLoad`",
     "an island the ship bounces off unharmed; within `interactionRadius` F lands on the "
     "island level `sceneToLoad`, once"},
    {"Ship", SeaBuild::kShip, kBoxAndCircle, kLevelGraphicSprite | kLevelGraphicAnimatedSprite,
     nullptr, Passage::kNone, Contact::kNothing, "",
     "the player's ship and where it starts; the sea needs one (a later one replaces it)"},
    {"SeaMark", SeaBuild::kObstacle, kBoxAndCircle, kSpriteOrMesh, nullptr, Passage::kAsLevelSays,
     Contact::kHurtsOnBump, kHazardParameters, "a sea mark"},
    {"Corals", SeaBuild::kObstacle, kBoxAndCircle, kSpriteOrMesh, nullptr, Passage::kAsLevelSays,
     Contact::kHurtsOnBump, kHazardParameters, "a reef"},
    {"Boundary", SeaBuild::kBoundary, kBoxAndCircle, kSpriteOrMesh, nullptr, Passage::kAsLevelSays,
     Contact::kHurtsOnBump, kHazardParameters, kWallSummary},
    {"Seaweed", SeaBuild::kObstacle, kBoxAndCircle, kSpriteOrMesh, nullptr, Passage::kAsLevelSays,
     Contact::kHurtsWhileOn, kHazardParameters, "seaweed"},
    {"Boundary2", SeaBuild::kBoundary, kBoxAndCircle, kSpriteOrMesh, nullptr, Passage::kAsLevelSays,
     Contact::kHurtsOnBump, kHazardParameters, kWallSummary},
    {"TutorialText1", SeaBuild::kSign, kLevelMaskAABB, kLevelGraphicSprite, nullptr,
     Passage::kAsLevelSays, Contact::kNothing, kSignParameters, kSignSummary},
    {"TutorialText3", SeaBuild::kSign, kLevelMaskAABB, kLevelGraphicSprite, nullptr,
     Passage::kAsLevelSays, Contact::kNothing, kSignParameters, kSignSummary},
    {"TutorialText4", SeaBuild::kSign, kLevelMaskAABB, kLevelGraphicSprite, nullptr,
     Passage::kAsLevelSays, Contact::kNothing, kSignParameters, kSignSummary},
    {"Maelstrom", SeaBuild::kCurrent, kBoxAndCircle, kNoGraphic, nullptr, Passage::kNone,
     Contact::kPushes, kCurrentParameters, kCurrentSummary},
    {"Rapids", SeaBuild::kCurrent, kBoxAndCircle, kNoGraphic, nullptr, Passage::kNone,
     Contact::kPushes, kCurrentParameters, kCurrentSummary},
    {"EnemyShip", SeaBuild::kEnemy, kBoxAndCircle, kLevelGraphicSprite, nullptr, Passage::kNone,
     Contact::kStartsBattle, kEnemyParameters,
     "a pirate patrolling from its place to its place plus `endpos`"},
    {"BossShip", SeaBuild::kEnemy, kBoxAndCircle, kLevelGraphicSprite, nullptr, Passage::kNone,
     Contact::kStartsBossBattle, kEnemyParameters,
     "the boss ship, patrolling as a pirate; the sea needs one (the last one counts), and the "
     "HUD's bar shows how far north of the start it waits"},
};
} // namespace

std::span<const SeaKind> SeaKinds()
{
    return kSeaKinds;
}

const SeaKind* FindSeaKind(const std::string& name)
{
    // Names are matched against the table's rows; the caller must check for null before using the
    // result.
    return FindKind(SeaKinds(), name);
}

std::span<const RequiredNumber> SeaRequiredNumbers(SeaBuild build)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new builder that was not given its numbers.
    switch (build)
    {
    case SeaBuild::kIsland:
        return kIslandNumbers;
    case SeaBuild::kObstacle:
    case SeaBuild::kBoundary:
        return kDamageNumbers;
    case SeaBuild::kCurrent:
        return kCurrentNumbers;
    case SeaBuild::kEnemy:
        return kPatrolNumbers;
    // Water, ship and sign have no required numbers of their own and leave the switch for the
    // empty span below.
    case SeaBuild::kWater:
    case SeaBuild::kShip:
    case SeaBuild::kSign:
        break;
    }
    return {};
}
