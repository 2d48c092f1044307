// What a combat file may hold: the battle layout has four places (portrait, stats row and
// target button each), so a file with a fifth enemy, which could never be won, stops the
// game with one fatal data message naming the file and the count; so does a file that
// cannot be used at all, and an enemy with a value the battle cannot use.
#include "combat/CombatFile.h"
#include "core/ArcNode.h"
#include "core/DataError.h"
#include "tests/combat/CombatRunTest.h"

#include <filesystem>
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
// A battle the file cannot give is never skipped: the boss's battle included, the game
// stops with the file, the element and the parameter named.
TEST_F(EnemyCountDeathTest, AnUnusableCombatFileStopsTheGameSayingWhy)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    WriteBattle("crab.arc", {Enemy("Crab", 10, 0, 0, 0, "Stab")});
    const std::string bytes = ReadTestFile(folder.File("crab.arc"));
    // The file cut right after its second enemy opens: that enemy would be lost.
    const std::string open = "\x7d\x89\xae\x89\x7d";
    std::string cut = bytes + open;
    ArcNode::Scramble(cut.data() + bytes.size(), open.size(), bytes.size());
    WriteTestFile(folder.File("cut.arc"), cut);
    WriteTestFile(folder.File("empty.arc"), "");
    WriteTestFile(folder.File("huge.arc"), bytes + std::string(CombatFile::kLargestFile, 'x'));
    const std::string relative =
        std::filesystem::relative(folder.Path(), app->gameDirectory).string() + "/";
    struct Case
    {
        std::string path;
        std::string message; // after the file's name
    };
    const Case cases[] = {
        {"assets/data/No_Such_Battle.arc", "\": the file is missing or unreadable"},
        {relative + "empty.arc", "\": the file is empty"},
        {relative + "cut.arc", "\": the file ends right after an element opens"},
        {relative + "huge.arc", "\": the file is larger than any the game reads here"},
        {WriteBattle("dead.arc", {Enemy("Crab", 0, 0, 0, 0, "Stab")}),
         "\", element \"Crab\", parameter \"health\": outside the range 1 to 1000000"},
        {WriteBattle("weak.arc", {Enemy("Crab", 10, -1, 0, 0, "Stab")}),
         "\", element \"Crab\", parameter \"attackPower\": outside the range 0 to 1000000"},
        {WriteBattle(
             "half.arc",
             {{"Data", {{"foodReward", "12.5"}, {"xpReward", "1"}, {"hpReward", "1"}}, {}}}),
         "\", element \"Data\", parameter \"foodReward\": invalid stoi argument"},
        {WriteBattle("spell.arc", {Enemy("Crab", 10, 0, 0, 0, "Fireball")}),
         "\", element \"Crab\", parameter \"skill\": unknown skill \"Fireball\""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        // The stopped child writes its own temporary folder: only the file's name is the same.
        const std::string name = std::filesystem::path(c.path).filename().string();
        EXPECT_EXIT(battle->StartCombat(c.path), ::testing::ExitedWithCode(kFatalDataExitCode),
                    "Fatal data error in \"[^\"]*" + name + c.message);
    }
}
} // namespace
