/*
 * Turns the elements of one level file into the objects of an island scene. Build walks the
 * elements in file order, sends "Player" to its own builder and hands the rest to BuildElement,
 * which picks a recipe by kind. A recipe allocates the entity, lets the element fill in the parts
 * allowed by the mask and graphic flags, adds its own settings, and stores the pointer in the
 * scene. The player and the minions have their own places there; everything else goes through
 * Keep. The names given to runes, doors and pickups matter later, because IslandObstacle picks its
 * behaviour by name.
 */
#include "world/island/IslandLevelLoader.h"

#include "core/DataError.h"
#include "core/GameApp.h"
#include "core/GameConstants.h"
#include "entity/CollisionMask.h"
#include "entity/LevelSchema.h"
#include "world/island/DoorRegistry.h"
#include "world/island/IslandCurrent.h"
#include "world/island/IslandEnemy.h"
#include "world/island/IslandObstacle.h"
#include "world/island/IslandPlayer.h"
#include "world/island/IslandScene.h"
#include "world/overworld/Island.h"
#include "world/overworld/OverworldObstacle.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace
{
constexpr unsigned kBoxAndCircle = kLevelMaskAABB | kLevelMaskCircle;
constexpr unsigned kNoMask = 0u;
constexpr unsigned kNoGraphic = 0u;
constexpr unsigned kSpriteOrMesh = kLevelGraphicSprite | kLevelGraphicTexturedMesh;

// Obstacles whose flags and damage the level sets; the last three are invisible.
const std::initializer_list<const char*> kConfiguredObstacles = {
    "FallenTree", "Carrots",   "Tree",       "StaticShip",
    "Trunk",      "InvisWall", "InvisWallC", "OverworldReturn"};
// Each name here must also stand in kConfiguredObstacles, since BuildElement consults this list
// only after a match in that one.
const std::initializer_list<const char*> kInvisibleObstacles = {"InvisWall", "InvisWallC",
                                                                "OverworldReturn"};
const std::initializer_list<const char*> kGroundPatches = {"IslandGrass", "IslandDirt",
                                                           "IslandSand"};
// Runes and doors come in five numbered families each; every family reads the same.
const std::initializer_list<const char*> kActiveRunes = {"Rune10", "Rune210", "Rune220", "Rune230",
                                                         "Rune240"};
const std::initializer_list<const char*> kUsedRunes = {"Rune11", "Rune211", "Rune221", "Rune231",
                                                       "Rune241"};
const std::initializer_list<const char*> kClosedDoors = {"Door10", "Door210", "Door220", "Door230",
                                                         "Door240"};
const std::initializer_list<const char*> kOpenDoors = {"Door11", "Door211", "Door221", "Door231",
                                                       "Door241"};
const std::initializer_list<const char*> kMinions = {"Minion1", "Minion2", "Minion3", "Minion4"};
const std::initializer_list<const char*> kSigns = {"TutorialText2", "TutorialText5"};

// The string comparison goes by content, exact and case-sensitive, so "rune10" does not match
// "Rune10".
bool Among(const std::string& kind, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(),
                       [&kind](const char* name) { return kind == name; });
}

// The radius a current pulls within: half its box's width, or its circle's radius.
float PullRadius(const Entity& entity)
{
    // Without a mask there is no size to go by, and front() on an empty list would be undefined.
    if (entity.masks.empty())
    {
        return 0.0f;
    }
    CollisionMask* mask = entity.masks.front();
    // Only the first mask counts. A box 120 wide gives 60, and its height plays no part; a circle
    // of radius 45 gives 45.
    return mask->GetType() == MASK_TYPE_CIRCLE ? mask->GetRadius() : mask->GetWidth() * 0.5f;
}
} // namespace

// Keeps a reference, not a copy, so the scene must outlive the loader.
IslandLevelLoader::IslandLevelLoader(IslandScene& owner) : island(owner) {}

void IslandLevelLoader::Build(const std::string& path)
{
    LevelFile level;
    level.OpenRequired(path);
    const std::vector<ArcNode*>& elements = level.Elements();
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        const LevelElement element(*elements[i], path, i);
        if (element.Kind() == "Player")
        {
            MakePlayer(element, path);
        }
        else
        {
            BuildElement(element);
        }
    }
    // Checked only after the loop, so the player may stand anywhere in the file.
    if (island.player == nullptr)
    {
        FatalDataError(path, "", "", "the level has no \"Player\" element to start from");
    }
}

// Minions and the player bypass this list: they go to islandEnemies and player instead.
void IslandLevelLoader::Keep(Entity* entity)
{
    island.islandEntities.push_back(entity);
}

// The first matching branch wins, so a kind belongs in one list only. A kind that matches none
// falls through and leaves nothing in the scene. "Player" does not arrive here, because Build
// takes it out first.
void IslandLevelLoader::BuildElement(const LevelElement& element)
{
    const std::string& kind = element.Kind();
    if (kind == "Sea")
    {
        MakeSea(element);
    }
    else if (kind == "Island")
    {
        MakeGround(element);
    }
    else if (Among(kind, kConfiguredObstacles))
    {
        // "InvisWall" passes kNoGraphic, so no graphic is requested for it, while "Tree" asks for
        // a sprite. Both may have a box or a circle as mask.
        const bool invisible = Among(kind, kInvisibleObstacles);
        MakeConfiguredObstacle(element, kBoxAndCircle,
                               invisible ? kNoGraphic : kLevelGraphicSprite);
    }
    else if (kind == "Boulder")
    {
        MakeConfiguredObstacle(element, kBoxAndCircle, kSpriteOrMesh);
    }
    else if (kind == "Beach")
    {
        MakeConfiguredObstacle(element, kLevelMaskAABB, kLevelGraphicTexturedMesh);
    }
    else if (Among(kind, kGroundPatches))
    {
        // The patch keeps its kind as its name and asks for no mask, so blocking is left to other
        // entities even though it is set up as not passable.
        MakeFixedObstacle(element, kind, false, kNoMask);
    }
    else if (kind == "Rocks")
    {
        MakeFixedObstacle(element, kind, false, kLevelMaskAABB);
    }
    else if (Among(kind, kActiveRunes))
    {
        // The name "Rune0" is what makes IslandObstacle::Update run the door sequence. The rune
        // must be passable and have a mask, since the sequence advances only while the player
        // touches it.
        IslandObstacle* rune = MakeFixedObstacle(element, "Rune0", true, kLevelMaskCircle);
        // Has to equal the doorNum of a closed door on the same island; otherwise the rune only
        // logs an error when touched.
        rune->targetDoor = element.Integer("targetDoor");
    }
    else if (Among(kind, kUsedRunes))
    {
        // No behaviour is tied to the name "Rune1", so a used rune is scenery that can be walked
        // over.
        MakeFixedObstacle(element, "Rune1", true, kLevelMaskCircle);
    }
    else if (Among(kind, kClosedDoors))
    {
        IslandObstacle* door = MakeFixedObstacle(element, "Door0", false, kLevelMaskAABB);
        door->doorNum = element.Integer("doorNum");
        // The key is this scene plus the number, and a rune looks its door up by its own scene and
        // targetDoor. Both sides cast to unsigned, so equal numbers still meet even if negative.
        gDoorRegistry.Register(&island, static_cast<unsigned>(door->doorNum), door);
    }
    else if (Among(kind, kOpenDoors))
    {
        MakeFixedObstacle(element, "Door1", true, kLevelMaskAABB);
    }
    else if (kind == "Prize")
    {
        MakePrize(element);
    }
    else if (kind == "Rapids")
    {
        MakeRapid(element);
    }
    else if (Among(kind, kMinions))
    {
        MakeMinion(element);
    }
    else if (Among(kind, kSigns))
    {
        MakeSign(element);
    }
}

// Skips SetUpIslandObstacle, so the sea does not get the "BoundingObstacle" tag from it, and
// damageOnHit keeps its default of 0, which makes it no pickup.
void IslandLevelLoader::MakeSea(const LevelElement& element)
{
    auto* sea = new IslandObstacle;
    element.Apply(*sea, kLevelMaskAABB, kLevelGraphicTexturedMesh);
    Keep(sea);
}

void IslandLevelLoader::MakeGround(const LevelElement& element)
{
    const bool passThrough = LevelFlagByLength(element.Text("canPassThrough"));
    if (passThrough)
    {
        std::printf("True\n");
    }
    // The tag chosen here decides whether the ground blocks, so the flag must be read before the
    // object is constructed.
    auto* ground = new Island(passThrough ? kTagPassThroughObstacle : kTagBoundingObstacle);
    ground->AddTag(element.Kind());
    element.Apply(*ground, kLevelMaskAABB, kLevelGraphicSprite);
    Keep(ground);
}

void IslandLevelLoader::MakeConfiguredObstacle(const LevelElement& element, unsigned masks,
                                               unsigned graphics)
{
    auto* obstacle = new IslandObstacle;
    element.Apply(*obstacle, masks, graphics);
    // The return point needs both marks: the player's check searches for the tag, then tests
    // isReturnPoint before asking for the other scene.
    if (element.Kind() == "OverworldReturn")
    {
        obstacle->AddTag("OverworldReturn");
        obstacle->isReturnPoint = true;
    }
    // Load comes after Apply because it picks the pickup sound by the obstacle's name.
    obstacle->Load();
    obstacle->SetUpIslandObstacle(
        element.Number("dmgIntervalTime"), LevelFlagByLength(element.Text("canPassThrough")),
        element.Integer("dmgOnHit"), LevelFlagByLength(element.Text("destroyOnCollide")));
    Keep(obstacle);
}

// Damage is fixed at 0 and removal at false, so such an obstacle is neither picked up nor removed
// by being touched. The returned pointer is already kept by the scene; callers use it only to add
// door numbers.
IslandObstacle* IslandLevelLoader::MakeFixedObstacle(const LevelElement& element,
                                                     const std::string& name, bool passThrough,
                                                     unsigned masks)
{
    auto* obstacle = new IslandObstacle;
    element.Apply(*obstacle, masks, kLevelGraphicSprite);
    // Set after Apply, so that the given name is the one that stands, and before Load, which reads
    // it.
    obstacle->name = name;
    obstacle->Load();
    obstacle->SetUpIslandObstacle(0.0f, passThrough, 0, false);
    Keep(obstacle);
    return obstacle;
}

void IslandLevelLoader::MakePrize(const LevelElement& element)
{
    auto* prize = new IslandObstacle;
    element.Apply(*prize, kLevelMaskAABB, kLevelGraphicSprite);
    prize->Load();
    // A prize can be walked over and vanishes on touch whatever the level says. Its dmgOnHit must
    // be negative for the reward to be given: -5 means 5 units.
    prize->SetUpIslandObstacle(element.Number("dmgIntervalTime"), true, element.Integer("dmgOnHit"),
                               true);
    Keep(prize);
}

void IslandLevelLoader::MakeRapid(const LevelElement& element)
{
    auto* rapid = new IslandCurrent;
    element.Apply(*rapid, kBoxAndCircle, kSpriteOrMesh);
    // Has to follow Apply, which supplies the masks the radius is measured from.
    rapid->pullRadius = PullRadius(*rapid);
    const int kind = IslandCurrent::KindFromText(element.Text("type"));
    rapid->damageInterval = element.Number("dmgIntervalTime");
    rapid->damageOnHit = element.Integer("dmgOnHit");
    rapid->Load();
    rapid->SetCurrentKind(kind);
    // Only a straight current reads a push vector; the other kinds leave pushX and pushY as they
    // are.
    if (kind == IslandCurrent::kStraight)
    {
        rapid->pushX = element.Number("pushVectorX");
        rapid->pushY = element.Number("pushVectorY");
    }
    Keep(rapid);
}

void IslandLevelLoader::MakeMinion(const LevelElement& element)
{
    auto* minion = new IslandEnemy;
    element.Apply(*minion, kLevelMaskAABB, kLevelGraphicSprite);
    minion->patrolStart = minion->position;
    // The end point is an offset from the start, not a level position: a minion at (100, 50) with
    // endpos (200, 0) walks to (300, 50). Apply must have set the position first.
    minion->patrolEnd = {minion->position.x + element.Number("endpos.x"),
                         minion->position.y + element.Number("endpos.y")};
    minion->detectionRadius = element.Number("detectionRadius");
    minion->speed = element.Number("speed");
    minion->Load();
    island.islandEnemies.push_back(minion);
}

void IslandLevelLoader::MakePlayer(const LevelElement& element, const std::string& path)
{
    // Tested before anything is allocated; the first player is recognised by the pointer it left
    // in the scene.
    if (island.player != nullptr)
    {
        FatalDataError(path, "Player", "", "the level has more than one \"Player\" element");
    }
    auto* player = new IslandPlayer;
    player->Load();
    // No graphic is requested, because the player brings its own walking figure, made in Load and
    // shown in Enter.
    element.Apply(*player, kLevelMaskAABB, kNoGraphic);
    // Points into the scene's HUD, so the scene must outlive the player's use of the prompt.
    player->returnPrompt = &island.hud.prompt;
    player->overworldScene = &gGameApp->overworld;
    island.player = player;
}

void IslandLevelLoader::MakeSign(const LevelElement& element)
{
    auto* sign = new OverworldObstacle;
    element.Apply(*sign, kLevelMaskAABB, kLevelGraphicSprite);
    sign->Load();
    // Interval and damage are fixed at 0; only the two flags come from the level.
    sign->SetUpObstacle(0.0f, LevelFlagByLength(element.Text("canPassThrough")), 0,
                        LevelFlagByLength(element.Text("destroyOnCollide")));
    Keep(sign);
}
