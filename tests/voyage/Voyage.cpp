#include "voyage/Voyage.h"

#include "combat/CombatCompletionScene.h"
#include "combat/CombatScene.h"
#include "core/GameApp.h"
#include "core/GameConstants.h"
#include "engine/NEKeys.h"
#include "engine/NESystem.h"
#include "engine/NETestSeam.h"
#include "entity/Entity.h"
#include "entity/GameState.h"
#include "entity/Skill.h"
#include "entity/Sprite.h"
#include "entity/Text.h"
#include "menus/GameOverScene.h"
#include "menus/MainMenu.h"
#include "voyage/Chart.h"
#include "world/island/IslandObstacle.h"
#include "world/island/IslandPlayer.h"
#include "world/island/IslandScene.h"
#include "world/overworld/Island.h"
#include "world/overworld/Overworld.h"
#include "world/overworld/OverworldCurrent.h"
#include "world/overworld/OverworldEnemy.h"
#include "world/overworld/OverworldObstacle.h"
#include "world/overworld/OverworldPlayer.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>

namespace
{
// Frames of a click: the cursor rests on the button one frame, the press is held for the
// next nine (150 ms), then the button is let go.
constexpr int kPressFrame = 1;
constexpr int kReleaseFrame = 10;
// Frames after a click before the next decision: what the click changed (a page, a
// battle's buttons) joins the scene at its next update, so the old buttons must not be
// read as still there.
constexpr int kSettleFrames = 3;
// Sea chart: cell size, room kept around the world's bounds, the ship's margin past its
// box, and the cost of a cell of damaging or pushing water.
constexpr float kSeaCell = 24.0f;
constexpr float kSeaRim = 240.0f;
constexpr float kShipMargin = 10.0f;
constexpr float kReefCost = 60.0f;
constexpr float kCurrentCost = 25.0f;
// A waypoint counts as reached this close (ship, captain).
constexpr float kShipArrival = 70.0f;
constexpr float kWalkerArrival = 10.0f;
// Island chart: cell size, the captain's margin, and room around the level's objects.
constexpr float kIslandCell = 10.0f;
constexpr float kWalkerMargin = 10.0f;
constexpr float kIslandRim = 200.0f;
// How far inside touching distance the route brings the captain to a goal.
constexpr float kTouchOverlap = 8.0f;
// Virtual-key codes there are.
constexpr unsigned kKeyCount = 256;
// Seconds between two plans of the same course, and how long an unreachable goal is
// left alone before it is tried again.
constexpr double kReplanSeconds = 6.0;
constexpr double kRetrySeconds = 30.0;
// Moving less than kStuckDistance pixels in kStuckSeconds is being stuck; then the
// traveller backs away for kBackingSeconds.
constexpr float kStuckDistance = 24.0f;
constexpr double kStuckSeconds = 3.0;
constexpr double kBackingSeconds = 0.8;
// Frames between two trace lines: one simulated minute.
constexpr long kTraceFrames = 3600;
// The keys the captain steps aside with when caught, one after the other.
constexpr unsigned kSidestepKeys[] = {kNEKeyS, kNEKeyA, kNEKeyW, kNEKeyD};
// Below this share of its full health a party member is worth a healing skill.
constexpr float kHealBelow = 0.5f;

// The names of the things worth walking to on an island.
bool IsPickupName(const std::string& name)
{
    return name == "Carrots" || name == "Trunk" || name == "Prize";
}

bool InScene(const Scene& scene, const Entity* entity)
{
    return std::find(scene.entities.begin(), scene.entities.end(), entity) != scene.entities.end();
}

float Distance(NEVec2 a, NEVec2 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// How near the centres of two entities are when their masks overlap by kTouchOverlap
// (along the axis where the traveller is narrowest).
float TouchingReach(Entity& traveller, Entity& goal)
{
    const TravellerSize a = SizeOf(traveller);
    const TravellerSize b = SizeOf(goal);
    return std::max(0.0f, std::min(a.halfWidth, a.halfHeight) +
                              std::min(b.halfWidth, b.halfHeight) - kTouchOverlap);
}

float Speed(const Entity& entity)
{
    return std::hypot(entity.velocity.x, entity.velocity.y);
}
} // namespace

Voyage::Voyage(GameApp& game, Aim goal) : app(game), aim(goal)
{
    startClock = NETestGetVirtualClock();
}

double Voyage::SimulatedSeconds() const
{
    return NETestGetVirtualClock() - startClock;
}

bool Voyage::PlayUntilGameOver(long maxFrames)
{
    for (long frame = 0; frame < maxFrames; ++frame)
    {
        if (app.currentScene == app.gameOverScene.get())
        {
            return true;
        }
        if (frame % kTraceFrames == 0)
        {
            Trace();
        }
        Step();
    }
    return app.currentScene == app.gameOverScene.get();
}

bool Voyage::Click(Button& button, long maxFrames)
{
    Scene* before = app.currentScene;
    for (long frame = 0; frame < maxFrames; ++frame)
    {
        if (app.currentScene != before)
        {
            return true;
        }
        if (click.button == nullptr && !StartClick(button))
        {
            NETestReleaseAllKeys();
        }
        Step();
    }
    return app.currentScene != before;
}

void Voyage::Step()
{
    NoteSceneChange(app.currentScene);
    if (click.button != nullptr)
    {
        NETestSetMouseButton(1, click.frame >= kPressFrame && click.frame < kReleaseFrame);
        if (++click.frame > kReleaseFrame + kSettleFrames)
        {
            click = {};
        }
    }
    else if (app.requestedScene != app.currentScene)
    {
        // A change of scene is due at the start of the next frame: nothing is held into it,
        // so the new scene does not see a key let go that was meant for the old one.
        NETestReleaseAllKeys();
    }
    else if (app.currentScene == app.mainMenu.get())
    {
        AtMainMenu();
    }
    else if (app.currentScene == app.overworld.get())
    {
        AtSea();
    }
    else if (app.currentScene == app.combatScene.get())
    {
        InBattle();
    }
    else if (app.currentScene == app.combatCompletionScene.get())
    {
        AtVictoryScreen();
    }
    else if (auto* island = dynamic_cast<IslandScene*>(app.currentScene))
    {
        OnIsland(*island);
    }
    else
    {
        NETestReleaseAllKeys();
    }
    app.GameFrame();
}

void Voyage::NoteSceneChange(Scene* now)
{
    if (now == lastScene)
    {
        return;
    }
    if (now == app.combatScene.get())
    {
        ++record.battlesFought;
    }
    if (now == app.combatCompletionScene.get())
    {
        ++record.battlesWon;
    }
    if (now == app.gameOverScene.get() && lastScene == app.combatScene.get() &&
        app.gameOverScene->reason == kGameOverVictory)
    {
        ++record.battlesWon;
    }
    if (auto* island = dynamic_cast<IslandScene*>(now);
        island != nullptr && lastScene == app.overworld.get())
    {
        record.islandsVisited.push_back(island->levelName);
        pickupsPresent.clear();
        islandEntityCount = 0;
        unreachable.clear();
    }
    if (now == app.overworld.get())
    {
        unreachable.clear();
    }
    course = {};
    fDown = false;
    watchPosition = {1e9f, 1e9f};
    NETestReleaseAllKeys();
    lastScene = now;
}

bool Voyage::Clickable(const Button& button) const
{
    return button.visible && button.active && app.currentScene != nullptr &&
           InScene(*app.currentScene, &button);
}

bool Voyage::StartClick(const Button& button)
{
    if (!Clickable(button))
    {
        return false;
    }
    const float x = button.position.x + button.width / 2.0f - app.currentScene->cameraX;
    const float y = button.position.y + button.height / 2.0f - app.currentScene->cameraY;
    NETestReleaseAllKeys();
    NETestSetCursorPosition(static_cast<int>(std::ceil(x * gNEScreenScaleX)),
                            static_cast<int>(std::ceil(y * gNEScreenScaleY)));
    click = {&button, 0};
    return true;
}

void Voyage::Hold(const HeldKeys& keys)
{
    // Only what changes is pressed or let go, as a hand on the keys does: a key let go and
    // pressed again before a frame would read released in that frame.
    for (unsigned key = 0; key < kKeyCount; ++key)
    {
        NETestSetKey(key, std::find(keys.begin(), keys.end(), key) != keys.end());
    }
}

void Voyage::AtMainMenu()
{
    // A window of the reference size draws far fewer pixels than the full screen, so the
    // voyage first turns fullscreen off on the options page, then plays.
    MainMenu& menu = *app.mainMenu;
    if (app.fullscreen)
    {
        StartClick(menu.optionsButton) || StartClick(menu.fullscreenButton);
        return;
    }
    StartClick(menu.optionsBackButton) || StartClick(menu.playButton);
}

std::optional<NEVec2> Voyage::Waypoint(NEVec2 position, float arrival)
{
    while (course.next < course.waypoints.size() &&
           Distance(position, course.waypoints[course.next]) < arrival)
    {
        ++course.next;
    }
    if (course.next >= course.waypoints.size())
    {
        return std::nullopt;
    }
    return course.waypoints[course.next];
}

bool Voyage::Stuck(NEVec2 position)
{
    const double now = SimulatedSeconds();
    if (Distance(position, watchPosition) > kStuckDistance)
    {
        watchPosition = position;
        watchSince = now;
        return false;
    }
    if (now - watchSince < kStuckSeconds)
    {
        return false;
    }
    watchSince = now;
    return true;
}

// --- At sea -------------------------------------------------------------------------------

Entity* Voyage::NextSeaDestination()
{
    OverworldPlayer& ship = *app.overworld->ship;
    const double now = SimulatedSeconds();
    const auto skipped = [&](Entity* entity)
    {
        auto found = unreachable.find(entity);
        return found != unreachable.end() && now - found->second < kRetrySeconds;
    };
    if (aim == Aim::Wreck)
    {
        Entity* nearest = nullptr;
        for (Entity* entity : app.overworld->seaEntities)
        {
            auto* reef = dynamic_cast<OverworldObstacle*>(entity);
            if (reef != nullptr && reef->damageOnHit > 0 && !reef->canPassThrough &&
                !skipped(reef) &&
                (nearest == nullptr || Distance(ship.position, reef->position) <
                                           Distance(ship.position, nearest->position)))
            {
                nearest = reef;
            }
        }
        return nearest;
    }
    Island* nearest = nullptr;
    for (Entity* entity : app.overworld->seaEntities)
    {
        auto* island = dynamic_cast<Island*>(entity);
        if (island != nullptr && !island->visited && !skipped(island) &&
            (nearest == nullptr || Distance(ship.position, island->position) <
                                       Distance(ship.position, nearest->position)))
        {
            nearest = island;
        }
    }
    if (nearest != nullptr)
    {
        return nearest;
    }
    return app.overworld->bossShip;
}

RouteGrid Voyage::SeaChart() const
{
    const Overworld& sea = *app.overworld;
    RouteGrid grid(sea.boundsMinX - kSeaRim, sea.boundsMinY - kSeaRim, sea.boundsMaxX + kSeaRim,
                   sea.boundsMaxY + kSeaRim, kSeaCell);
    const TravellerSize ship = SizeOf(*sea.ship);
    BlockTagged(grid, sea.seaEntities, "BoundingObstacle", ship, kShipMargin);
    for (Entity* entity : sea.seaEntities)
    {
        if (auto* reef = dynamic_cast<OverworldObstacle*>(entity);
            reef != nullptr && reef->canPassThrough && reef->damageOnHit > 0)
        {
            AddCostOf(grid, *reef, ship, kShipMargin, kReefCost);
        }
        if (dynamic_cast<OverworldCurrent*>(entity) != nullptr)
        {
            AddCostOf(grid, *entity, ship, kShipMargin, kCurrentCost);
        }
    }
    return grid;
}

bool Voyage::PlanAtSea(Entity* destination)
{
    OverworldPlayer& ship = *app.overworld->ship;
    float reach = kShipArrival;
    if (auto* island = dynamic_cast<Island*>(destination))
    {
        // Anywhere well inside the landing circle will do.
        reach = island->interactionCircle.masks.empty()
                    ? kShipArrival
                    : island->interactionCircle.masks.front()->GetRadius() * 0.75f;
    }
    RouteGrid grid = SeaChart();
    if (aim == Aim::Wreck)
    {
        // Ram the reef: the route ends at its edge, and the last leg sails straight on.
        reach = std::max(SizeOf(*destination).halfWidth, SizeOf(*destination).halfHeight) +
                SizeOf(ship).halfWidth + kShipMargin * 2.0f;
    }
    course = {grid.FindRoute(ship.position, destination->position, reach), 0, destination,
              SimulatedSeconds()};
    if (aim == Aim::Wreck && !course.waypoints.empty())
    {
        course.waypoints.push_back(destination->position);
    }
    return !course.waypoints.empty();
}

void Voyage::AtSea()
{
    OverworldPlayer& ship = *app.overworld->ship;
    if (fDown)
    {
        // Let go of F: the landing happens on its release.
        Hold({});
        fDown = false;
        return;
    }
    if (app.overworld->bossShip != nullptr && record.hungerAtBoss < 0 &&
        Distance(ship.position, app.overworld->bossShip->position) < 600.0f)
    {
        record.hungerAtBoss = gGameState.hunger;
        record.shipHealthAtBoss = gGameState.shipHealth;
    }
    auto* island = dynamic_cast<Island*>(course.destination);
    if (island != nullptr && !island->visited && ship.islandPrompt != nullptr &&
        ship.islandPrompt->color.a > 0.5f)
    {
        Hold({kNEKeyF});
        fDown = true;
        return;
    }
    if (SimulatedSeconds() < backingUntil)
    {
        Hold({kNEKeyS});
        return;
    }
    const bool stale = SimulatedSeconds() - course.plannedAt > kReplanSeconds;
    if (course.destination == nullptr || stale || Stuck(ship.position))
    {
        if (course.destination != nullptr && !stale)
        {
            backingUntil = SimulatedSeconds() + kBackingSeconds;
        }
        Entity* destination = NextSeaDestination();
        if (destination == nullptr)
        {
            Hold({});
            return;
        }
        if (!PlanAtSea(destination))
        {
            unreachable[destination] = SimulatedSeconds();
            record.notes.push_back("no way by sea from (" + std::to_string(ship.position.x) + ", " +
                                   std::to_string(ship.position.y) + ") to the " +
                                   destination->name + " at (" +
                                   std::to_string(destination->position.x) + ", " +
                                   std::to_string(destination->position.y) + ")");
            course = {};
            return;
        }
    }
    // At the end of the route the ship sails straight at its destination: into the
    // landing circle, or onto the reef or the boss.
    const float heading = ship.hullSprite != nullptr ? ship.hullSprite->angle : 0.0f;
    const NEVec2 target =
        Waypoint(ship.position, kShipArrival).value_or(course.destination->position);
    Hold(HelmKeys(ship.position, heading, Speed(ship), target));
}

// --- On an island -------------------------------------------------------------------------

RouteGrid Voyage::IslandChart(IslandScene& island) const
{
    float minX = island.player->position.x;
    float maxX = minX;
    float minY = island.player->position.y;
    float maxY = minY;
    for (Entity* entity : island.entities)
    {
        minX = std::min(minX, entity->position.x);
        maxX = std::max(maxX, entity->position.x);
        minY = std::min(minY, entity->position.y);
        maxY = std::max(maxY, entity->position.y);
    }
    RouteGrid grid(minX - kIslandRim, minY - kIslandRim, maxX + kIslandRim, maxY + kIslandRim,
                   kIslandCell);
    BlockTagged(grid, island.entities, "BoundingObstacle", SizeOf(*island.player), kWalkerMargin);
    return grid;
}

Entity* Voyage::NextIslandGoal(IslandScene& island)
{
    IslandPlayer& player = *island.player;
    const double now = SimulatedSeconds();
    Entity* best = nullptr;
    Entity* home = nullptr;
    for (Entity* entity : island.entities)
    {
        auto* obstacle = dynamic_cast<IslandObstacle*>(entity);
        if (obstacle == nullptr)
        {
            continue;
        }
        if (obstacle->isReturnPoint)
        {
            home = obstacle;
            continue;
        }
        const bool wanted = IsPickupName(obstacle->name) || obstacle->name == "Rune0";
        auto skipped = unreachable.find(obstacle);
        if (!wanted || (skipped != unreachable.end() && now - skipped->second < kRetrySeconds))
        {
            continue;
        }
        if (best == nullptr || Distance(player.position, obstacle->position) <
                                   Distance(player.position, best->position))
        {
            best = obstacle;
        }
    }
    return best != nullptr ? best : home;
}

void Voyage::CountPickups(IslandScene& island)
{
    std::set<Entity*> present;
    for (Entity* entity : island.entities)
    {
        if (IsPickupName(entity->name))
        {
            present.insert(entity);
        }
    }
    for (Entity* before : pickupsPresent)
    {
        record.pickupsTaken += present.count(before) == 0 ? 1 : 0;
    }
    pickupsPresent = present;
}

void Voyage::OnIsland(IslandScene& island)
{
    IslandPlayer& player = *island.player;
    CountPickups(island);
    if (fDown)
    {
        Hold({});
        fDown = false;
        return;
    }
    if (player.cutsceneActive)
    {
        Hold({});
        return;
    }
    if (island.entities.size() != islandEntityCount)
    {
        // Something was picked up or a door opened: every goal may be reachable now.
        islandEntityCount = island.entities.size();
        unreachable.clear();
        course = {};
    }
    if (SimulatedSeconds() < backingUntil)
    {
        Hold({kSidestepKeys[sidesteps % std::size(kSidestepKeys)]});
        return;
    }
    const bool stale = SimulatedSeconds() - course.plannedAt > kReplanSeconds;
    const bool stuck = Stuck(player.position);
    if (stuck)
    {
        // Caught on a corner the chart did not show: step aside, a new way each time.
        ++sidesteps;
        backingUntil = SimulatedSeconds() + kBackingSeconds;
    }
    if (course.destination == nullptr || stale || stuck)
    {
        Entity* goal = NextIslandGoal(island);
        if (goal == nullptr)
        {
            Hold({});
            return;
        }
        RouteGrid grid = IslandChart(island);
        course = {grid.FindRoute(player.position, goal->position, TouchingReach(player, *goal)), 0,
                  goal, SimulatedSeconds()};
        if (course.waypoints.empty())
        {
            unreachable[goal] = SimulatedSeconds();
            course = {};
            return;
        }
    }
    const std::optional<NEVec2> target = Waypoint(player.position, kWalkerArrival);
    auto* goal = dynamic_cast<IslandObstacle*>(course.destination);
    if (!target && goal != nullptr && goal->isReturnPoint)
    {
        Hold({kNEKeyF});
        fDown = true;
        return;
    }
    Hold(target ? WalkKeys(player.position, *target) : HeldKeys{});
    if (!target)
    {
        course.plannedAt = 0.0;
    }
}

// --- In battle ----------------------------------------------------------------------------

void Voyage::InBattle()
{
    const CombatScene& battle = *app.combatScene;
    const Character* actor = battle.GetBattle().CurrentActor();
    const CommandPanel::Buttons& buttons = battle.GetButtons();
    NETestReleaseAllKeys();
    if (!battle.AwaitingCommand() || actor == nullptr)
    {
        return;
    }
    if (!battle.ChoosingTarget())
    {
        const Skill* skill = actor->skill;
        bool wanted = Clickable(buttons.skill) && skill != nullptr;
        if (wanted && skill->targetsAllies)
        {
            const std::vector<Character*>& party = battle.GetBattle().PartyMembers();
            wanted = std::any_of(party.begin(), party.end(),
                                 [](const Character* member) {
                                     return !member->IsFallen() &&
                                            member->hp < kHealBelow * member->maxHp;
                                 });
        }
        StartClick(wanted ? buttons.skill : buttons.attack);
        return;
    }
    // The target: the weakest living enemy, or for a healing skill the weakest friend.
    int best = -1;
    float bestShare = 2.0f;
    for (int k = 0; k < CombatScene::kTargetButtonCount; ++k)
    {
        const Character* target = battle.TargetOf(k);
        if (target == nullptr || target->IsFallen() || !Clickable(buttons.targets[k]))
        {
            continue;
        }
        const float share = static_cast<float>(target->hp) / std::max(1, target->maxHp);
        if (share < bestShare)
        {
            best = k;
            bestShare = share;
        }
    }
    if (best >= 0)
    {
        StartClick(buttons.targets[best]);
    }
}

void Voyage::AtVictoryScreen()
{
    StartClick(app.combatCompletionScene->continueButton);
}

void Voyage::Trace() const
{
    std::cout << "  [" << SimulatedSeconds() / 60.0 << " min] ";
    if (app.currentScene == app.overworld.get() && app.overworld->ship != nullptr)
    {
        const NEVec2 at = app.overworld->ship->position;
        std::cout << "at sea (" << at.x << ", " << at.y << ")";
        if (course.destination != nullptr)
        {
            std::cout << " bound for the " << course.destination->name << " at ("
                      << course.destination->position.x << ", " << course.destination->position.y
                      << ")";
        }
    }
    else if (auto* island = dynamic_cast<IslandScene*>(app.currentScene))
    {
        const NEVec2 at = island->player->position;
        std::cout << "on " << island->levelName << " (" << at.x << ", " << at.y << ")";
        if (course.destination != nullptr)
        {
            std::cout << " walking to the " << course.destination->name;
        }
    }
    else if (app.currentScene == app.combatScene.get())
    {
        std::cout << "in battle";
    }
    std::cout << "; hunger " << gGameState.hunger << ", ship health " << gGameState.shipHealth
              << std::endl;
}

std::string Voyage::Report() const
{
    std::ostringstream out;
    out << "Voyage log\n  islands visited:";
    for (const std::string& island : record.islandsVisited)
    {
        out << " " << island;
    }
    out << "\n  pickups taken: " << record.pickupsTaken
        << "\n  battles fought: " << record.battlesFought << ", won: " << record.battlesWon
        << "\n  party levels:";
    for (const Character& member : gGameState.party)
    {
        out << " " << member.name << " " << member.level;
    }
    out << "\n  at the boss: hunger " << record.hungerAtBoss << ", ship health "
        << record.shipHealthAtBoss << "\n  simulated minutes of play: " << SimulatedSeconds() / 60.0
        << "\n";
    for (const std::string& note : record.notes)
    {
        out << "  note: " << note << "\n";
    }
    return out.str();
}
