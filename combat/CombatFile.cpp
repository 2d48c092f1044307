#include "combat/CombatFile.h"

#include "core/ArcNode.h"
#include "core/DataError.h"
#include "entity/Skill.h"

#include <algorithm>
#include <string>

namespace
{
// The element that holds the rewards rather than an enemy.
constexpr const char* kDataElement = "Data";
// Rewards, health, attack, defence and speed are counts the battle texts show.
constexpr int kLargestCount = 1000000;
constexpr IntRange kReward{0, kLargestCount};
// An enemy with no health would be beaten before the battle starts.
constexpr IntRange kHealth{1, kLargestCount};
constexpr IntRange kStat{0, kLargestCount};
// Speed only orders the turns: a negative one acts after every speed of 0.
constexpr IntRange kSpeed{-kLargestCount, kLargestCount};
} // namespace

void CombatFile::Read(const std::string& path)
{
    ArcNode root;
    LoadRequiredDataFile(root, true, path, kLargestFile);
    root.Print();
    ReadElements(root, path);
    root.DeleteChildren();
    root.Clear();
}

void CombatFile::ReadElements(const ArcNode& root, const std::string& path)
{
    const auto enemyCount = static_cast<std::size_t>(std::count_if(
        root.children.begin(), root.children.end(),
        [](const std::unique_ptr<ArcNode>& element) { return element->name != kDataElement; }));
    if (enemyCount > kMaxEnemies)
    {
        FatalDataError(path, "", "",
                       std::to_string(enemyCount) +
                           " enemies, but the battle layout has places for " +
                           std::to_string(kMaxEnemies));
    }
    for (std::size_t i = 0; i < root.children.size(); ++i)
    {
        const ArcNode& element = *root.children[i];
        if (element.name == kDataElement)
        {
            hasRewards = true;
            foodReward = DataInt(element, "foodReward", path, kReward);
            xpReward = DataInt(element, "xpReward", path, kReward);
            hpReward = DataInt(element, "hpReward", path, kReward);
            continue;
        }
        CombatEnemyEntry enemy;
        enemy.name = element.name;
        enemy.health = DataInt(element, "health", path, kHealth);
        enemy.attackPower = DataInt(element, "attackPower", path, kStat);
        enemy.defencePower = DataInt(element, "defencePower", path, kStat);
        enemy.speed = DataInt(element, "speed", path, kSpeed);
        enemy.skill = DataSkill(element.GetParameter("skill", ""), path, element.name, "skill");
        enemy.isBoss = element.GetParameter("isBoss", "") == "true";
        enemy.sprite = element.GetParameter("sprite", "");
        enemy.slot = i;
        enemies.push_back(enemy);
    }
}
