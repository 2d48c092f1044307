#include "combat/CombatFile.h"

#include "core/ArcNode.h"
#include "core/DataError.h"

#include <algorithm>
#include <string>

namespace
{
// The element that holds the rewards rather than an enemy.
constexpr const char* kDataElement = "Data";
} // namespace

bool CombatFile::Read(const std::string& path)
{
    ArcNode root;
    const bool usable = root.LoadFromFile(true, path) && !root.children.empty();
    if (usable)
    {
        root.Print();
        ReadElements(root, path);
    }
    root.DeleteChildren();
    root.Clear();
    return usable;
}

void CombatFile::ReadElements(const ArcNode& root, const std::string& path)
{
    const auto enemyCount = static_cast<std::size_t>(
        std::count_if(root.children.begin(), root.children.end(),
                      [](const ArcNode* element) { return element->name != kDataElement; }));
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
            foodReward = DataInt(element, "foodReward", path);
            xpReward = DataInt(element, "xpReward", path);
            hpReward = DataInt(element, "hpReward", path);
            continue;
        }
        CombatEnemyEntry enemy;
        enemy.name = element.name;
        enemy.health = DataInt(element, "health", path);
        enemy.attackPower = DataInt(element, "attackPower", path);
        enemy.defencePower = DataInt(element, "defencePower", path);
        enemy.speed = DataInt(element, "speed", path);
        enemy.skill = element.GetParameter("skill", "");
        enemy.isBoss = element.GetParameter("isBoss", "") == "true";
        enemy.sprite = element.GetParameter("sprite", "");
        enemy.slot = i;
        enemies.push_back(enemy);
    }
}
