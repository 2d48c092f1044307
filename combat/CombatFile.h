#pragma once

#include <cstddef>
#include <string>
#include <vector>

class ArcNode;
struct Skill;

// One enemy of a combat file: an element named after the enemy.
struct CombatEnemyEntry
{
    std::string name;
    int health = 0;
    int attackPower = 0;
    int defencePower = 0;
    int speed = 0;
    Skill* skill = nullptr; // from the skill table, by the "skill" key
    bool isBoss = false;  // "isBoss" is the text "true"
    std::string sprite;   // the portrait image
    std::size_t slot = 0; // the element's place among the file's top-level elements
};

// A combat file: the top-level element "Data" holds the rewards of the battle, every other
// top-level element is one enemy. A file that cannot be read, is cut short or holds no
// element, a missing, malformed or out-of-range number and an unknown skill are fatal data
// errors naming the file, the element and the parameter; so is a fifth enemy, which the
// battle could neither show nor target.
struct CombatFile
{
    // Enemies the battle layout has places for: a portrait, a stats row and a target
    // button each.
    static constexpr std::size_t kMaxEnemies = 4;
    // The largest file read: far more than the rewards and four enemies take, however long
    // their names and portrait paths. A larger file is refused before it is parsed.
    static constexpr std::size_t kLargestFile = 64 * 1024;

    bool hasRewards = false; // the file has a "Data" element
    int foodReward = 0;
    int xpReward = 0;
    int hpReward = 0;
    std::vector<CombatEnemyEntry> enemies; // in file order

    // Reads the file (relative to the game directory); a file that cannot be used is a
    // fatal data error.
    void Read(const std::string& path);
    // Reads the top-level elements of a parsed file, named path in errors.
    void ReadElements(const ArcNode& root, const std::string& path);
};
