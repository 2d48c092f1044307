#pragma once

#include <cstddef>
#include <string>
#include <vector>

class ArcNode;

// One enemy of a combat file: an element named after the enemy.
struct CombatEnemyEntry
{
    std::string name;
    int health = 0;
    int attackPower = 0;
    int defencePower = 0;
    int speed = 0;
    std::string skill;    // a skill key, empty for none
    bool isBoss = false;  // "isBoss" is the text "true"
    std::string sprite;   // the portrait image
    std::size_t slot = 0; // the element's place among the file's top-level elements
};

// A combat file: the top-level element "Data" holds the rewards of the battle, every other
// top-level element is one enemy. A missing or malformed number is a fatal data error
// naming the file, the element and the parameter; so is a fifth enemy, which the battle
// could neither show nor target.
struct CombatFile
{
    // Enemies the battle layout has places for: a portrait, a stats row and a target
    // button each.
    static constexpr std::size_t kMaxEnemies = 4;

    bool hasRewards = false; // the file has a "Data" element
    int foodReward = 0;
    int xpReward = 0;
    int hpReward = 0;
    std::vector<CombatEnemyEntry> enemies; // in file order

    // Reads the file (relative to the game directory); false when it is missing, unreadable
    // or corrupt or has no element.
    bool Read(const std::string& path);
    // Reads the top-level elements of a parsed file, named path in errors.
    void ReadElements(const ArcNode& root, const std::string& path);
};
