// How many enemies a combat file may hold: the battle layout has four places (portrait,
// stats row and target button each), so a file with a fifth enemy, which could never be
// won, stops the game with one fatal data message naming the file and the count.
#include "combat/CombatFile.h"
#include "core/DataError.h"
#include "tests/combat/CombatRunTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
class EnemyCountTest : public CombatRunTest
{
protected:
    // Enemies named Foe1, Foe2, ..., weak and slow.
    static std::vector<arcfixture::Element> Foes(int count)
    {
        std::vector<arcfixture::Element> foes;
        for (int i = 1; i <= count; ++i)
        {
            foes.push_back(Enemy("Foe" + std::to_string(i), 10, 0, 0, -100, "Stab"));
        }
        return foes;
    }

    // The elements with the rewards element first or last.
    static std::vector<arcfixture::Element> WithData(std::vector<arcfixture::Element> foes,
                                                     bool dataFirst)
    {
        foes.insert(dataFirst ? foes.begin() : foes.end(), Data(1, 1, 1));
        return foes;
    }
};

using EnemyCountDeathTest = EnemyCountTest;

TEST_F(EnemyCountTest, FourEnemiesLoadAndEachHasATargetButton)
{
    for (const bool dataFirst : {true, false})
    {
        SCOPED_TRACE(dataFirst ? "Data first" : "Data last");
        app->requestedScene = &scene;
        Frames(1);
        Begin(WriteBattle("four.arc", WithData(Foes(4), dataFirst)), &scene);
        ASSERT_TRUE(battle->Loaded());
        ASSERT_EQ(battle->GetBattle().Enemies().size(), CombatFile::kMaxEnemies);
        ASSERT_NE(WaitForPartyTurn(), nullptr);
        Click(battle->GetButtons().attack);
        for (int k = 0; k < CombatScene::kTargetButtonCount; ++k)
        {
            SCOPED_TRACE(k);
            EXPECT_TRUE(battle->GetButtons().targets[k].visible);
            EXPECT_EQ(battle->GetButtons().targets[k].label.text, "Foe" + std::to_string(k + 1));
        }
        Click(battle->GetButtons().back);
    }
}

TEST_F(EnemyCountDeathTest, AFifthEnemyStopsTheGameNamingTheFileAndTheCount)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case
    {
        const char* name;
        std::vector<arcfixture::Element> elements;
        const char* count;
    };
    const Case cases[] = {
        {"five enemies after Data", WithData(Foes(5), true), "5"},
        {"five enemies before Data", WithData(Foes(5), false), "5"},
        {"six enemies and no Data", Foes(6), "6"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = WriteBattle("crowded.arc", c.elements);
        EXPECT_EXIT(battle->StartCombat(path), ::testing::ExitedWithCode(kFatalDataExitCode),
                    std::string("Fatal data error in \"[^\"]*crowded\\.arc\": ") + c.count +
                        " enemies, but the battle layout has places for 4\n");
    }
}
} // namespace
