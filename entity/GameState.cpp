/*
 * Fills the one gGameState from the global data table and then applies hunger, healing and
 * portrait changes to it. ResetGameState builds the meters and the party that the other functions
 * work on. AdvanceHungerClock turns frame time into whole seconds, drains the meter and calls
 * ApplyHungerDamage when damage is due, passing its result on to the caller.
 */
#include "entity/GameState.h"

#include "core/DebugFlags.h"
#include "core/GlobalData.h"
#include "entity/Skill.h"

#include <algorithm>
#include <cstdio>
#include <string>

GameState gGameState;

namespace
{
constexpr float kPortraitSize = 150.0f;
constexpr int kStartLevel = 1;
constexpr int kStartXp = 0;
constexpr int kPercent = 100;
// Portraits change at these levels.
constexpr int kAdvancedPortraitLevel = 3;
constexpr int kSeniorPortraitLevel = 5;

// The key of party member `slot` (0-based) for a field, e.g. "Character1_Health".
std::string MemberKey(int slot, const char* field)
{
    return "Character" + std::to_string(slot + 1) + "_" + field;
}

// Shows the portrait under the member's key for a field, drawn 150 by 150.
void SetPortrait(Character& member, int slot, const char* field)
{
    member.sprite.SetTexture(GetGlobalData(MemberKey(slot, field)).c_str());
    member.sprite.width = kPortraitSize;
    member.sprite.height = kPortraitSize;
}

// The skill named by the member's skill key; an unknown name stops the game.
Skill* MemberSkill(int slot)
{
    const std::string key = MemberKey(slot, "Skill");
    return DataSkill(GetGlobalData(key), GlobalDataFile(), key, "value");
}

// A party member built from its keys, at level 1 with full health.
Character BuildMember(int slot)
{
    const int defence = GetGlobalDataInt(MemberKey(slot, "DefencePower"));
    Character member(GetGlobalDataInt(MemberKey(slot, "Health")), kStartLevel, kStartXp,
                     GetGlobalDataInt(MemberKey(slot, "AttackPower")), defence, defence,
                     MemberSkill(slot));
    SetPortrait(member, slot, "Sprite");
    member.name = GetGlobalData(MemberKey(slot, "Name"));
    return member;
}
} // namespace

void ResetGameState()
{
    // Without this a second reset would append four more members behind the old ones.
    gGameState.party.clear();
    gGameState.maxShipHealth = gGameState.shipHealth = GetGlobalDataInt("Ship_Health");
    gGameState.maxHunger = gGameState.hunger = GetGlobalDataInt("Starting_HungerMeter");
    for (int slot = 0; slot < GameState::kPartySize; ++slot)
    {
        gGameState.party.push_back(BuildMember(slot));
        if (slot == 0)
        {
            std::printf("CHAR 1 SKILL : %s\n", GetGlobalData(MemberKey(slot, "Skill")).c_str());
            std::fflush(stdout);
        }
    }
}

void RefreshPartySprites()
{
    const int members = std::min<int>(GameState::kPartySize, gGameState.party.size());
    for (int slot = 0; slot < members; ++slot)
    {
        Character& member = gGameState.party[slot];
        // A member with a negative level keeps the portrait it has.
        if (member.level < 0)
        {
            continue;
        }
        // The higher threshold is tested first, since a level 5 member also passes the test for
        // level 3. Level 2 gives "Sprite", 4 gives "Sprite_A" and 5 gives "Sprite_S".
        const char* field = member.level >= kSeniorPortraitLevel     ? "Sprite_S"
                            : member.level >= kAdvancedPortraitLevel ? "Sprite_A"
                                                                     : "Sprite";
        SetPortrait(member, slot, field);
    }
}

bool ApplyHungerDamage()
{
    if (DebugInvulnerable())
    {
        return false;
    }
    const int amount = GetGlobalDataInt("Health_Reduction_From_Hunger");
    for (Character& member : gGameState.party)
    {
        member.hp -= amount;
        if (member.hp <= 0)
        {
            member.Fall();
        }
    }
    // Checked after the loop, so the whole party takes the damage before the result is decided. An
    // empty party also gives true.
    return std::none_of(gGameState.party.begin(), gGameState.party.end(),
                        [](const Character& member) { return member.hp >= 1; });
}

void HealPartyPercent(int percent)
{
    for (Character& member : gGameState.party)
    {
        if (member.hp > 0)
        {
            // Multiplying before dividing keeps the integer result from dropping to zero: 15
            // percent of 50 is 750 / 100, so 7. A member at 48 of 50 would reach 55 and is capped
            // at 50. Fallen members are not revived.
            member.hp = std::min(member.hp + percent * member.maxHp / kPercent, member.maxHp);
        }
    }
}

bool AdvanceHungerClock(float& tick, float& seconds, float dt)
{
    constexpr float kSecond = 1.0f;
    constexpr float kSecondsBetweenHungerDamage = 10.0f;
    tick += dt;
    if (tick < kSecond)
    {
        return false;
    }
    // Subtracting keeps the remainder: 0.75 plus a step of 0.5 leaves 0.25. One call takes off a
    // single second, so a longer step leaves the rest for the following calls.
    tick -= kSecond;
    // Counted even while the meter still has food. If both start at 15 and 0, the meter empties at
    // second 15 with the ten seconds already passed, so damage comes at once and then every ten
    // seconds.
    seconds += kSecond;
    if (DebugInvulnerable())
    {
        return false;
    }
    gGameState.hunger -= 1;
    if (gGameState.hunger > 0)
    {
        return false;
    }
    // The drop above takes an empty meter to -1, which this brings back to 0.
    gGameState.hunger = 0;
    if (seconds < kSecondsBetweenHungerDamage)
    {
        return false;
    }
    seconds = 0.0f;
    return ApplyHungerDamage();
}
