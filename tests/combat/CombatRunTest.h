#pragma once

#include "combat/CombatScene.h"
#include "core/GameMath.h"
#include "core/GlobalData.h"
#include "entity/GameState.h"
#include "entity/Skill.h"
#include "gui/WidgetRunTest.h"
#include "support/ArcFixture.h"
#include "support/TempFolder.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The real game with a battle of a small combat file written by the test, run by the game's
// own frames on the virtual clock and played with the scripted mouse.
class CombatRunTest : public WidgetRunTest
{
protected:
    static constexpr const char* kEnemySprite = "assets/graphics/characters/enemies/Enemy_Crab.png";

    void SetUp() override
    {
        WidgetRunTest::SetUp();
        ASSERT_FALSE(folder.Path().empty());
        battle = app->combatScene.get();
        ResetGameState();
        app->debugInvulnerable = false;
        app->debugHeavyHits = false;
        app->muted = true;
    }

    // The rewards element of a combat file.
    static arcfixture::Element Data(int food, int xp, int hp)
    {
        return {"Data",
                {{"foodReward", std::to_string(food)},
                 {"xpReward", std::to_string(xp)},
                 {"hpReward", std::to_string(hp)}},
                {}};
    }

    // An enemy element of a combat file.
    static arcfixture::Element Enemy(const std::string& name, int health, int attack, int defence,
                                     int speed, const std::string& skill, bool boss = false)
    {
        arcfixture::Element enemy = {name,
                                     {{"health", std::to_string(health)},
                                      {"attackPower", std::to_string(attack)},
                                      {"defencePower", std::to_string(defence)},
                                      {"speed", std::to_string(speed)},
                                      {"skill", skill},
                                      {"sprite", kEnemySprite}},
                                     {}};
        if (boss)
        {
            enemy.parameters.push_back({"isBoss", "true"});
        }
        return enemy;
    }

    // Writes a combat file into the test's folder; its path relative to the game directory.
    std::string WriteBattle(const std::string& name,
                            const std::vector<arcfixture::Element>& elements)
    {
        const std::string file = folder.File(name);
        EXPECT_TRUE(arcfixture::WriteArcFile(file, elements));
        return std::filesystem::relative(file, app->gameDirectory).string();
    }

    // Gives the party members speeds that fix their order whatever the initiative rolls.
    static void SetPartySpeeds(std::initializer_list<int> speeds)
    {
        int slot = 0;
        for (int speed : speeds)
        {
            gGameState.party[slot++].speed = speed;
        }
    }

    // Starts the battle as an encounter does and lets its first frame run.
    void Begin(const std::string& path, Scene* from)
    {
        battle->shipBackground = true;
        battle->StartCombat(path);
        battle->returnScene = from;
        app->requestedScene = battle;
        Frames(1);
    }

    // Runs frames of the given length until the time has passed.
    void RunSeconds(double seconds, double step = 0.05)
    {
        for (double t = 0.0; t < seconds - 1e-9; t += step)
        {
            FrameLasting(step);
        }
    }

    // Runs turn-long frames until a party member's turn waits for a command (or a minute
    // has passed); the member, or null.
    Character* WaitForPartyTurn()
    {
        for (int frame = 0; frame < 60 && !battle->AwaitingCommand(); ++frame)
        {
            FrameLasting(Battle::kTurnDelay);
        }
        return battle->AwaitingCommand() ? battle->GetBattle().CurrentActor() : nullptr;
    }

    // Plays on, the other members defending, until member's turn waits for a command;
    // false when it does not come.
    bool WaitForTurnOf(const Character& member)
    {
        for (int turn = 0; turn < 40; ++turn)
        {
            Character* actor = WaitForPartyTurn();
            if (actor == nullptr)
            {
                return false;
            }
            if (actor == &member)
            {
                return true;
            }
            Click(battle->GetButtons().defend);
        }
        return false;
    }

    // Moves onto a button and clicks it: a frame to hover, a press frame, a release frame.
    void Click(const Button& button)
    {
        MoveCursorTo(button.position.x + button.width / 2, button.position.y + button.height / 2);
        Frames(1);
        ClickFrames();
    }

    // Seeds the game's random numbers so that the next RandomUnit returns the smallest value
    // not below roll.
    static void SeedNextRoll(double roll)
    {
        constexpr std::uint32_t kMultiplier = 33797;
        constexpr double kModulus = 2147483647.0;
        // The multiplier's inverse modulo 2^32, by Newton's iteration.
        std::uint32_t inverse = kMultiplier;
        for (int i = 0; i < 5; ++i)
        {
            inverse *= 2u - kMultiplier * inverse;
        }
        const auto next = static_cast<std::uint32_t>(std::ceil(roll * kModulus));
        randomSeed = static_cast<int>((next - 1u) * inverse);
    }

    TempFolder folder;
    CombatScene* battle = nullptr;
};
