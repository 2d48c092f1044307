/*
 * Turns the elements of a level file into the entities of one island scene. Build walks the file
 * once, looks each element's kind up in the island table and passes both to BuildElement, whose
 * switch picks the function that creates, places and configures the entity. Ownership goes to the
 * scene through Adopt; what stays behind are plain pointers, in islandEnemies for minions, in
 * player for the walker and in islandEntities for the rest. IslandScene::Load adds the entities to
 * the running scene from those pointers afterwards, so none is updated while the level is still
 * being built.
 */
#include "world/island/IslandLevelLoader.h"

#include "core/DataError.h"
#include "core/GameConstants.h"
#include "entity/LevelSchema.h"
#include "world/island/DoorRegistry.h"
#include "world/island/IslandCurrent.h"
#include "world/island/IslandEnemy.h"
#include "world/island/IslandGround.h"
#include "world/island/IslandKinds.h"
#include "world/island/IslandObstacle.h"
#include "world/island/IslandPlayer.h"
#include "world/island/IslandScene.h"

#include <cstdio>
#include <memory>

IslandLevelLoader::IslandLevelLoader(IslandScene& owner) : island(owner) {}

void IslandLevelLoader::Build(const std::string& path)
{
    LevelFile level;
    level.OpenRequired(path);
    // Taken by reference, so level has to stay in scope for the whole loop.
    const ArcNodes& elements = level.Elements();
    UnknownKinds unknown;
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        const LevelElement element(*elements[i], level.Path(), i);
        if (const IslandKind* kind = FindIslandKind(element.Kind()))
        {
            BuildElement(element, *kind);
        }
        else
        {
            unknown.Report(element);
        }
    }
    // Tested only after the loop, because the player's element may stand anywhere in the file.
    // MakePlayer is what sets this pointer.
    if (island.player == nullptr)
    {
        unknown.StopWithout(level.Path(), kIslandPlayer);
    }
}

// Defined here rather than in the header because only this file instantiates it. The move empties
// the caller's pointer, so the returned raw pointer is the builder's only handle on the entity.
// The list's order is also the order in which IslandScene::Load adds the entities.
template <typename T> T* IslandLevelLoader::Keep(std::unique_ptr<T> entity)
{
    T* kept = island.Adopt(std::move(entity));
    island.islandEntities.push_back(kept);
    return kept;
}

// There is no default case: a new IslandBuild value needs its own case, or its elements would be
// dropped without a word.
void IslandLevelLoader::BuildElement(const LevelElement& element, const IslandKind& kind)
{
    switch (kind.build)
    {
    case IslandBuild::kWater:
        MakeSea(element, kind);
        break;
    case IslandBuild::kGround:
        MakeGround(element, kind);
        break;
    case IslandBuild::kObstacle:
        MakeConfiguredObstacle(element, kind);
        break;
    case IslandBuild::kFixed:
        MakeFixedObstacle(element, kind, kind.name);
        break;
    case IslandBuild::kRune:
        // The door may come later in the file than its rune, since the number is only looked up
        // when the player touches the rune.
        MakeFixedObstacle(element, kind, "Rune0")->targetDoor = element.Integer("targetDoor");
        break;
    case IslandBuild::kSpentRune:
        MakeFixedObstacle(element, kind, "Rune1");
        break;
    case IslandBuild::kDoor:
        MakeDoor(element, kind);
        break;
    case IslandBuild::kOpenDoor:
        MakeFixedObstacle(element, kind, "Door1");
        break;
    case IslandBuild::kPrize:
        MakePrize(element, kind);
        break;
    case IslandBuild::kRapid:
        MakeRapid(element, kind);
        break;
    case IslandBuild::kMinion:
        MakeMinion(element, kind);
        break;
    case IslandBuild::kPlayer:
        MakePlayer(element, kind);
        break;
    case IslandBuild::kSign:
        MakeSign(element, kind);
        break;
    }
}

void IslandLevelLoader::MakeSea(const LevelElement& element, const IslandKind& kind)
{
    // Contact stays kNothing and Load is not called, so the water gives nothing and has no pickup
    // sound.
    auto* sea = Keep(std::make_unique<IslandObstacle>());
    element.Apply(*sea, kind.masks, kind.graphics);
}

void IslandLevelLoader::MakeGround(const LevelElement& element, const IslandKind& kind)
{
    // Read before the ground exists because its constructor takes the answer.
    const bool passThrough = LevelFlagByLength(element.Text("canPassThrough"));
    if (passThrough)
    {
        std::printf("True\n");
    }
    auto* ground = Keep(std::make_unique<IslandGround>(passThrough));
    ground->AddTag(kind.tag);
    element.Apply(*ground, kind.masks, kind.graphics);
}

void IslandLevelLoader::MakeConfiguredObstacle(const LevelElement& element, const IslandKind& kind)
{
    auto* obstacle = Keep(std::make_unique<IslandObstacle>());
    element.Apply(*obstacle, kind.masks, kind.graphics);
    // A row may come without a tag; MakeGround makes no such test and expects one.
    if (kind.tag != nullptr)
    {
        obstacle->AddTag(kind.tag);
    }
    // IslandPlayer::CheckReturnPoint reads this flag, not the contact, before it leaves for the
    // ship.
    obstacle->isReturnPoint = kind.contact == Contact::kReturnsToShip;
    // Set before Load, which chooses the pickup sound by the contact.
    obstacle->contact = kind.contact;
    obstacle->Load();
    obstacle->SetUpFromLevel(element);
}

IslandObstacle* IslandLevelLoader::MakeFixedObstacle(const LevelElement& element,
                                                     const IslandKind& kind, const char* name)
{
    auto* obstacle = Keep(std::make_unique<IslandObstacle>());
    element.Apply(*obstacle, kind.masks, kind.graphics);
    obstacle->name = name;
    obstacle->contact = kind.contact;
    obstacle->Load();
    // The zero damage keeps IslandObstacle::Update from treating the obstacle as a pickup, which
    // takes a value below zero.
    obstacle->SetUpObstacle(0.0f, kind.passage == Passage::kPassesThrough, 0, false);
    return obstacle;
}

void IslandLevelLoader::MakeDoor(const LevelElement& element, const IslandKind& kind)
{
    IslandObstacle* door = MakeFixedObstacle(element, kind, "Door0");
    door->doorNum = element.Integer("doorNum");
    // The scene is part of the key, so equal door numbers on two islands stay apart. A rune with
    // targetDoor 3 finds the door with doorNum 3 on its own island; both sides cast to unsigned,
    // so they match alike.
    gDoorRegistry.Register(&island, static_cast<unsigned>(door->doorNum), door);
}

void IslandLevelLoader::MakePrize(const LevelElement& element, const IslandKind& kind)
{
    auto* prize = Keep(std::make_unique<IslandObstacle>());
    element.Apply(*prize, kind.masks, kind.graphics);
    prize->contact = kind.contact;
    prize->Load();
    // Passing through is fixed here and not read from the level. A dmgOnHit of -5 makes this a
    // pickup of 5 units.
    prize->SetUpObstacle(element.Number("dmgIntervalTime"), true, element.Integer("dmgOnHit"),
                         true);
}

void IslandLevelLoader::MakeRapid(const LevelElement& element, const IslandKind& kind)
{
    auto* rapid = Keep(std::make_unique<IslandCurrent>());
    element.Apply(*rapid, kind.masks, kind.graphics);
    rapid->ReadLevel(element);
}

void IslandLevelLoader::MakeMinion(const LevelElement& element, const IslandKind& kind)
{
    // Adopted without Keep: IslandScene::Load adds both lists, so a minion in both would be added
    // twice.
    auto* minion = island.Adopt(std::make_unique<IslandEnemy>());
    element.Apply(*minion, kind.masks, kind.graphics);
    // Has to follow Apply, which places the minion. The end is an offset from that place: a minion
    // at (100, 50) with endpos (200, 0) patrols to (300, 50).
    minion->patrolStart = minion->position;
    minion->patrolEnd = {minion->position.x + element.Number("endpos.x"),
                         minion->position.y + element.Number("endpos.y")};
    minion->detectionRadius = element.Number("detectionRadius");
    minion->speed = element.Number("speed");
    minion->encounter = kind.contact;
    minion->Load();
    island.islandEnemies.push_back(minion);
}

void IslandLevelLoader::MakePlayer(const LevelElement& element, const IslandKind& kind)
{
    if (island.player != nullptr)
    {
        FatalDataError(element.File(), "Player", "",
                       "the level has more than one \"Player\" element");
    }
    auto* player = island.Adopt(std::make_unique<IslandPlayer>());
    player->Load();
    element.Apply(*player, kind.masks, kind.graphics);
    player->returnPrompt = &island.hud.prompt;
    // Copied once, so the scene's shipScene must be set before the island is loaded.
    player->overworldScene = island.shipScene;
    island.player = player;
}

void IslandLevelLoader::MakeSign(const LevelElement& element, const IslandKind& kind)
{
    // A plain WorldObstacle has no contact, so a sign can be neither pickup nor rune.
    auto* sign = Keep(std::make_unique<WorldObstacle>());
    element.Apply(*sign, kind.masks, kind.graphics);
    sign->Load();
    sign->SetUpFromLevel(element, true);
    sign->LetterSign();
}
