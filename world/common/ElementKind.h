#pragma once

#include <span>
#include <string>
#include <vector>

class ArcNode;
class LevelElement;

// How the ship or the walker gets past an object of a level.
enum class Passage
{
    // Nothing to pass: the object is never in the way (water, currents, walkers).
    kNone,
    // Tagged blocking: the mover bounces off or stops.
    kBlocks,
    // Tagged pass-through: the mover goes over it.
    kPassesThrough,
    // Blocking or pass-through as the element's "canPassThrough" flag says.
    kAsLevelSays,
};

// What an object does when the ship or the walker touches it.
enum class Contact
{
    kNothing,
    // Hurts the ship by "dmgOnHit" on every bump and every "dmgIntervalTime" it stays on.
    kHurtsOnBump,
    // Hurts the ship by "dmgOnHit" every "dmgIntervalTime" it stays on; a bump only bumps.
    kHurtsWhileOn,
    // Pushes the mover along the current's flow.
    kPushes,
    // Lands the ship with F within the landing circle.
    kLands,
    // Starts a battle drawn among the ordinary ones.
    kStartsBattle,
    // Starts the boss's battle.
    kStartsBossBattle,
    // Pickups: food, a ship repair, a level for the whole party.
    kFeeds,
    kRepairsShip,
    kRaisesLevel,
    // Pans to the rune's door and opens it.
    kOpensDoor,
    // F leads back to the ship.
    kReturnsToShip,
};

// When a world's builder reads a number parameter of its element.
enum class Needed
{
    kAlways,
    // Only when the element's "type" makes a straight current.
    kWhenStraight,
    // Only when it makes a clockwise or anticlockwise current.
    kWhenSwirling,
};

// A number parameter a builder reads, which the game stops on when it is missing.
struct RequiredNumber
{
    const char* parameter;
    Needed when;
};

// The numbers of the builders that read "dmgIntervalTime" and "dmgOnHit" (obstacles that
// may hurt), and of the patrolling enemies of both worlds.
inline constexpr RequiredNumber kDamageNumbers[] = {{"dmgIntervalTime", Needed::kAlways},
                                                    {"dmgOnHit", Needed::kAlways}};
inline constexpr RequiredNumber kPatrolNumbers[] = {{"endpos.x", Needed::kAlways},
                                                    {"endpos.y", Needed::kAlways},
                                                    {"detectionRadius", Needed::kAlways},
                                                    {"speed", Needed::kAlways}};

// An element a world's loader cannot build a level without, and the reason the game gives
// when it stops on a level that lacks it.
struct RequiredElement
{
    // The element's name in a level file.
    const char* name;
    const char* missingReason;
};

// The number parameters that element (of a kind built with required) must carry: "x", "y"
// and "layer", which every builder reads, then those of required that its "type" calls for.
std::vector<std::string> NeededNumbers(std::span<const RequiredNumber> required,
                                       const ArcNode& element);

// One kind of element of a world's levels: its name in the file, how the world's loader
// builds it, and what it is to the player. Each world keeps one table of these, which its
// loader, its game rules, the editor's tests and the level documentation all read.
template <typename Build> struct ElementKind
{
    // The element's name in a level file.
    const char* name;
    // Which of the world's builders makes the entity.
    Build build;
    // The kLevelMask* and kLevelGraphic* kinds the builder accepts.
    unsigned masks;
    unsigned graphics;
    // A tag the kind's objects carry besides those of their class and passage, or null.
    const char* tag;
    Passage passage;
    Contact contact;
    // The kind's own parameters, as the level documentation lists them.
    const char* parameters;
    // What the object is, as the level documentation says it.
    const char* summary;
};

// The row of table named name, or null.
template <typename Build>
const ElementKind<Build>* FindKind(std::span<const ElementKind<Build>> table,
                                   const std::string& name)
{
    for (const ElementKind<Build>& kind : table)
    {
        if (name == kind.name)
        {
            return &kind;
        }
    }
    return nullptr;
}

// The elements of one level that no row of the world's table names: each is reported as it
// is met, and a missing element the world needs names them, as they may be that element
// misspelt.
class UnknownKinds
{
public:
    // Warns, naming the file and the element, that the element is skipped.
    void Report(const LevelElement& element);
    // The reason a required element is missing, followed by the skipped elements, if any.
    std::string Explain(const std::string& reason) const;
    // Stops the game on file, which lacks the element required, naming the elements skipped.
    [[noreturn]] void StopWithout(const std::string& file, const RequiredElement& required) const;

private:
    std::vector<std::string> skipped;
};
