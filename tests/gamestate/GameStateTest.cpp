// The global data table read from a data file, and the play state built from it: party
// reset, portraits by level, hunger damage, percentage healing and fatal numeric keys.

#include "entity/GameState.h"
#include "core/DataError.h"
#include "core/GameApp.h"
#include "core/GameConstants.h"
#include "core/GlobalData.h"
#include "engine/NESystem.h"
#include "entity/Graphics.h"
#include "entity/Skill.h"
#include "tests/support/ArcFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace
{
using arcfixture::Element;
using Entries = std::vector<std::pair<std::string, std::string>>;

// Key(2, "Name") gives "Character2_Name". Members count from 1 here, while the slots of the party
// count from 0.
std::string Key(int member, const std::string& field)
{
    return "Character" + std::to_string(member) + "_" + field;
}

// A complete table: ship 120, hunger 40, hunger damage 5; member N has 20 + N HP,
// attack 10 + N, defence 3 + N and the skills Stab, Heal, Frost and none (an empty key).
Entries FullTable()
{
    Entries entries = {{"Ship_Health", "120"},
                       {"Starting_HungerMeter", "40"},
                       {"Health_Reduction_From_Hunger", "5"}};
    // Indexed by n - 1, so member 4 has a skill key whose value is empty, which is not the same as
    // having no key.
    const char* skills[] = {"Stab", "Heal", "Frost", ""};
    // Eight entries per member make 3 + 4 x 8 = 35 in all. A test can change one by appending the
    // same key again, because the later value wins on loading.
    for (int n = 1; n <= 4; ++n)
    {
        entries.push_back({Key(n, "Health"), std::to_string(20 + n)});
        entries.push_back({Key(n, "AttackPower"), std::to_string(10 + n)});
        entries.push_back({Key(n, "DefencePower"), std::to_string(3 + n)});
        entries.push_back({Key(n, "Name"), "Member " + std::to_string(n)});
        entries.push_back({Key(n, "Sprite"), "portraits/m" + std::to_string(n) + ".png"});
        entries.push_back({Key(n, "Sprite_A"), "portraits/m" + std::to_string(n) + "_a.png"});
        entries.push_back({Key(n, "Sprite_S"), "portraits/m" + std::to_string(n) + "_s.png"});
        entries.push_back({Key(n, "Skill"), skills[n - 1]});
    }
    return entries;
}

// Test data in a temporary folder, with the application object the file code reports to.
class GlobalDataTest : public ::testing::Test
{
protected:
    GameApp app;
    TempFolder folder;

    // The global points at a member of the fixture, so TearDown has to clear it before the fixture
    // is destroyed.
    void SetUp() override { gGameApp = &app; }

    void TearDown() override
    {
        // The party and the table are globals and would otherwise carry their contents into the
        // next test.
        gGameState.party.clear();
        gGlobalData = GlobalData{};
        gGameApp = nullptr;
    }

    std::string PathOf(const std::string& file) const { return folder.File(file); }

    // A container element holding one child per entry, in order.
    static Element Container(const Entries& entries)
    {
        Element container{"GlobalData", {}, {}};
        for (const auto& [key, value] : entries)
        {
            // The entry's key becomes the element's name and its value the single parameter
            // "value"; repeated keys are kept as separate children.
            container.children.push_back({key, {{"value", value}}, {}});
        }
        return container;
    }

    // Writes a global data file with the container and loads it.
    void Load(const Entries& entries)
    {
        const std::string path = PathOf("Game_GlobalData.arc");
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(arcfixture::WriteArcFile(path, {Container(entries)}));
        ASSERT_TRUE(LoadGlobalData(path));
    }
};

TEST_F(GlobalDataTest, ReadsEntriesOfFirstContainerOnly)
{
    // "Name" is given twice to show that the later entry replaces the earlier one.
    Element container = Container({{"Ship_Health", "100"}, {"Name", "first"}, {"Name", "later"}});
    container.parameters = {{"value", "container's own"}};
    // A child without a "value" parameter is still stored, with an empty text. The next child has
    // a value and a child of its own, which must not be read as an entry.
    container.children.push_back({"NoValue", {{"other", "x"}}, {}});
    container.children.push_back(
        {"Nested", {{"value", "kept"}}, {{"Deep", {{"value", "no"}}, {}}}});
    const Element second = Container({{"Ship_Health", "1"}, {"OnlyInSecond", "2"}});
    const std::string path = PathOf("data.arc");
    ASSERT_TRUE(arcfixture::WriteArcFile(path, {container, second}));

    ASSERT_TRUE(LoadGlobalData(path));
    EXPECT_EQ(GetGlobalData("Ship_Health"), "100");
    EXPECT_EQ(GetGlobalData("Name"), "later");
    EXPECT_EQ(GetGlobalData("Nested"), "kept");
    // GetGlobalData answers "" both for an empty entry and for an absent one, so only the count in
    // the map tells the two apart.
    EXPECT_EQ(gGlobalData.entries.count("NoValue"), 1u);
    EXPECT_EQ(GetGlobalData("NoValue"), "");
    EXPECT_EQ(gGlobalData.entries.count("Deep"), 0u);
    EXPECT_EQ(gGlobalData.entries.count("OnlyInSecond"), 0u);
    EXPECT_EQ(GetGlobalData("ship_health"), "") << "keys are case-sensitive";
    EXPECT_EQ(GetGlobalData("Absent"), "");
}

// Each kind of unusable file stores nothing and is described by its real cause: the
// reader's message with its byte offset for a corrupt one.
TEST_F(GlobalDataTest, UnusableFilesStoreNothingAndSayWhy)
{
    struct Unusable
    {
        const char* file;
        std::string plain; // plain content; "missing.arc" is never written
        std::string problem;
    };
    const std::string kOpen = "\x7d\x89\xae\x89\x7d";
    const std::string kHeaderEnd = "\x7d\x89\xca\x89\x7d";
    const std::string kClose = "\x7d\x89\xb1\x89\x7d";
    // The corrupt case fails at its second header end, which starts at byte 14: five bytes for the
    // open keyword, four for "Data" and five for the first header end.
    const Unusable cases[] = {
        {"missing.arc", "", "the file is missing or unreadable"},
        {"empty.arc", "", "the file is empty"},
        {"corrupt.arc", kOpen + "Data" + kHeaderEnd + kHeaderEnd + kClose,
         "byte 14: Corrupt Data! We have closed an element without having opened one!"},
        {"stray.arc", kClose, "the file holds no element"},
        {"cut.arc", kOpen + "Glob", "the file ends inside the element \"Glob\""},
    };
    for (const Unusable& unusable : cases)
    {
        SCOPED_TRACE(unusable.file);
        const std::string path = PathOf(unusable.file);
        if (std::string(unusable.file) != "missing.arc")
        {
            std::string bytes = unusable.plain;
            // The loader reads the stored form, so the plain bytes are scrambled in place before
            // they are written.
            ArcNode::Scramble(bytes.data(), bytes.size());
            ASSERT_TRUE(app.WriteWholeFile(bytes, path, GameApp::kWriteCreateOrTruncate, false));
        }
        std::string problem;
        EXPECT_FALSE(LoadGlobalData(path, &problem));
        EXPECT_EQ(problem, unusable.problem);
        // The table is not cleared between the cases, so an entry stored by one of them would also
        // fail those after it.
        EXPECT_TRUE(gGlobalData.entries.empty());
    }
}

// A file cut short after its first element is refused: what was cut off is lost, and the
// game must not start without it.
TEST_F(GlobalDataTest, FileCutShortIsRefused)
{
    const std::string path = PathOf("Game_GlobalData.arc");
    ASSERT_TRUE(arcfixture::WriteArcFile(path, {Container({{"Ship_Health", "120"}})}));
    std::string bytes = ReadTestFile(path);
    // Losing three bytes leaves the container's closing incomplete, so the reader still counts
    // "GlobalData" as open when the input ends.
    bytes.resize(bytes.size() - 3);
    ASSERT_TRUE(app.WriteWholeFile(bytes, path, GameApp::kWriteCreateOrTruncate, false));
    std::string problem;
    EXPECT_FALSE(LoadGlobalData(path, &problem));
    EXPECT_EQ(problem, "the file ends inside the element \"GlobalData\"");
    EXPECT_TRUE(gGlobalData.entries.empty());
}

// The start-up's file is required: a corrupt one stops the game naming the file and the
// reader's cause, not some value that then seems missing.
TEST_F(GlobalDataTest, RequiredFileThatIsCorruptStopsTheGameWithItsCause)
{
    const std::filesystem::path previousDirectory = std::filesystem::current_path();
    const std::string path = PathOf("Game_GlobalData.arc");
    // An end-of-header keyword with no element open, then a close.
    std::string bytes = "\x7d\x89\xca\x89\x7d\x7d\x89\xb1\x89\x7d";
    ArcNode::Scramble(bytes.data(), bytes.size());
    ASSERT_TRUE(app.WriteWholeFile(bytes, path, GameApp::kWriteCreateOrTruncate, false));
    // The stopped child writes its log to the working directory: keep it in the folder.
    std::filesystem::current_path(folder.Path());
    // EXPECT_EXIT runs the call in a child process and matches what the child wrote to standard
    // error against a regular expression, so this test goes on after the stop.
    EXPECT_EXIT(LoadRequiredGlobalData(path), ::testing::ExitedWithCode(kFatalDataExitCode),
                "Fatal data error in \"" + path +
                    "\": byte 0: Corrupt Data! We have closed an element without having opened "
                    "one!");
    EXPECT_EXIT(LoadRequiredGlobalData(PathOf("absent.arc")),
                ::testing::ExitedWithCode(kFatalDataExitCode),
                "absent.arc\": the file is missing or unreadable");
    // The working directory belongs to the whole process, so without this the tests that follow
    // would run in this test's folder.
    std::filesystem::current_path(previousDirectory);
}

TEST_F(GlobalDataTest, NumbersReadLikeDecimalConversions)
{
    // The blank before -7 is skipped, and the float reader takes the exponent form: 1e2 gives 100.
    Load({{"Int", " -7"}, {"Float", "2.5"}, {"Exp", "1e2"}, {"Ship_Friction", "0.98"}});
    EXPECT_EQ(GetGlobalDataInt("Int"), -7);
    EXPECT_FLOAT_EQ(GetGlobalDataFloat("Float"), 2.5f);
    EXPECT_FLOAT_EQ(GetGlobalDataFloat("Exp"), 100.0f);
    EXPECT_FLOAT_EQ(GetGlobalDataFloat("Ship_Friction"), 0.98f);
}

using GlobalDataDeathTest = GlobalDataTest;

TEST_F(GlobalDataDeathTest, MissingOrMalformedNumberStopsNamingTheKey)
{
    // In this style the child starts the test program anew and runs this test from its beginning,
    // so the fixture and the Load below are repeated in it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // These cover text that is no number, an empty value and one beyond the range of a 32-bit int.
    // Starting_HungerMeter and Ship_Velocity are left out on purpose, to cover the missing key.
    Load({{"Ship_Health", "lots"}, {"Empty", ""}, {"Huge", "99999999999"}});
    const auto stopped = ::testing::ExitedWithCode(kFatalDataExitCode);
    EXPECT_EXIT(GetGlobalDataInt("Ship_Health"), stopped, "Ship_Health");
    EXPECT_EXIT(GetGlobalDataInt("Starting_HungerMeter"), stopped, "Starting_HungerMeter");
    EXPECT_EXIT(GetGlobalDataInt("Empty"), stopped, "Empty");
    EXPECT_EXIT(GetGlobalDataInt("Huge"), stopped, "Huge");
    EXPECT_EXIT(GetGlobalDataFloat("Ship_Velocity"), stopped, "Ship_Velocity");
}

// Values the mutation of the shipped file showed loading in silence: each stops the game
// naming the key and why.
TEST_F(GlobalDataDeathTest, ValuesOutsideWhatTheKeyCanMeanStop)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case
    {
        const char* key;
        const char* value;
        bool integer;
        const char* reason;
    };
    // Some values fail as numbers and some only by the range of their key: 99999999999 is a valid
    // float but above the 100000 allowed for Ship_Velocity, and a friction of 1 lies just past
    // 0.999. The reasons are parts of a regular expression, hence the escaped parentheses.
    const Case cases[] = {
        {"Ship_Health", "1e9", true, "invalid stoi argument \\(value \"1e9\"\\)"},
        {"Character1_Health", "-0.5", true, "invalid stoi argument"},
        {"Character2_Health", "0", true, "outside the range 1 to 1000000"},
        {"Ship_MinRotationSpeed", "inf", false, "invalid stof argument"},
        {"Ship_Velocity", "99999999999", false, "outside the range 0 to 100000"},
        {"Ship_Friction", "1", false, "outside the range 0 to 0.999"},
        {"Player_Velocity", "nan", false, "invalid stof argument"},
    };
    Entries entries;
    for (const Case& c : cases)
    {
        entries.push_back({c.key, c.value});
    }
    Load(entries);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        const std::string message =
            std::string("\"") + c.key + "\", parameter \"value\": " + c.reason;
        const auto read = [&c]
        {
            // Both branches are cast to void so that the conditional has one type and the unused
            // results are dropped.
            c.integer ? static_cast<void>(GetGlobalDataInt(c.key))
                      : static_cast<void>(GetGlobalDataFloat(c.key));
        };
        EXPECT_EXIT(read(), ::testing::ExitedWithCode(kFatalDataExitCode), message);
    }
}

// The play state needs the engine for its portraits' textures.
class GameStateTest : public GlobalDataTest
{
protected:
    void SetUp() override
    {
        // The base comes first because it sets gGameApp, which the file code behind Load reports
        // to.
        GlobalDataTest::SetUp();
        // If the engine does not start, the ASSERT leaves SetUp before the table is loaded.
        ASSERT_EQ(NESysInit(nullptr, 1, kViewWidth, kViewHeight, 0, 60, nullptr), 1);
        Load(FullTable());
    }

    void TearDown() override
    {
        // The order runs from users to providers: first the members with their sprites, then the
        // textures and the mesh, and only then the engine. The base class clears the application
        // pointer last.
        gGameState.party.clear();
        FreeAllTextures();
        FreeUnitQuadMesh();
        NESysExit();
        GlobalDataTest::TearDown();
    }

    // A reset party with the given HP per member (maximum HP stays as read).
    void ResetWithHp(const std::vector<int>& hp)
    {
        // A reset prints the first member's skill; capturing the output keeps that line out of the
        // test log.
        testing::internal::CaptureStdout();
        ResetGameState();
        testing::internal::GetCapturedStdout();
        // An empty list leaves the whole party at full HP, and a short one leaves the remaining
        // members so. The list must not be longer than the party, since the slots are indexed
        // without a check.
        for (std::size_t i = 0; i < hp.size(); ++i)
        {
            gGameState.party[i].hp = hp[i];
        }
    }
};

TEST_F(GameStateTest, ResetBuildsMetersAndFourMembers)
{
    testing::internal::CaptureStdout();
    ResetGameState();
    // The whole output is compared, so a line printed for another member would fail here too.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CHAR 1 SKILL : Stab\n");

    EXPECT_EQ(gGameState.shipHealth, 120);
    EXPECT_EQ(gGameState.maxShipHealth, 120);
    EXPECT_EQ(gGameState.hunger, 40);
    EXPECT_EQ(gGameState.maxHunger, 40);
    ASSERT_EQ(gGameState.party.size(), 4u);
    // Member 4 has an empty skill key and gets the table's first skill. Its name field reads
    // "Heavy Strike", while the data warning tested below calls the same skill "Test Skill".
    const char* skillNames[] = {"Stab", "Heal", "Frost", "Heavy Strike"};
    for (int slot = 0; slot < 4; ++slot)
    {
        SCOPED_TRACE(slot);
        const Character& member = gGameState.party[slot];
        const int n = slot + 1;
        EXPECT_EQ(member.name, "Member " + std::to_string(n));
        EXPECT_EQ(member.hp, 20 + n);
        EXPECT_EQ(member.maxHp, 20 + n);
        EXPECT_EQ(member.attackPower, 10 + n);
        EXPECT_EQ(member.defencePower, 3 + n);
        // The table has no key for speed; it starts equal to the defence power, so member 1 has 4
        // for both.
        EXPECT_EQ(member.speed, member.defencePower);
        EXPECT_EQ(member.level, 1);
        EXPECT_EQ(member.xp, 0);
        EXPECT_EQ(member.xpToNextLevel, 100);
        EXPECT_EQ(member.attackGain, 2);
        EXPECT_EQ(member.defenceGain, 2);
        EXPECT_EQ(member.speedGain, 0);
        EXPECT_EQ(member.healthGain, 5);
        EXPECT_EQ(member.stunTurns, 0);
        EXPECT_FALSE(member.isDefending);
        ASSERT_NE(member.skill, nullptr);
        EXPECT_EQ(member.skill->name, skillNames[slot]);
        EXPECT_EQ(member.sprite.file, GetGlobalData(Key(n, "Sprite")));
        EXPECT_NE(member.sprite.texture, nullptr);
        EXPECT_FLOAT_EQ(member.sprite.width, 150.0f);
        EXPECT_FLOAT_EQ(member.sprite.height, 150.0f);
    }
}

// No skill key gives the table's first skill, said in the log and on standard error; a key
// that names no skill stops the game naming the key.
TEST_F(GameStateTest, AMemberSkillIsNamedOrReported)
{
    // The log is emptied first so that the warning found below can only come from this reset.
    app.logBuffer.clear();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    ResetGameState();
    testing::internal::GetCapturedStdout();
    const std::string warning = "Data warning in \"" + PathOf("Game_GlobalData.arc") +
                                "\", element \"Character4_Skill\": no \"value\" given: \"Test "
                                "Skill\" is used";
    EXPECT_NE(testing::internal::GetCapturedStderr().find(warning), std::string::npos);
    EXPECT_NE(app.logBuffer.find("WARNING: " + warning + "\n"), std::string::npos);

    Entries entries = FullTable();
    // This comes after the table's own entry for the same key, so "Fireball" replaces "Heal".
    entries.push_back({"Character2_Skill", "Fireball"});
    Load(entries);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern ends after the first two skills, so the rest of the list may change without
    // touching this test.
    EXPECT_EXIT(ResetGameState(), ::testing::ExitedWithCode(kFatalDataExitCode),
                "element \"Character2_Skill\", parameter \"value\": unknown skill \"Fireball\" "
                "\\(the skills are \"Test Skill\", \"Stab\"");
}

TEST_F(GameStateTest, SecondResetReplacesPlayedParty)
{
    ResetWithHp({0, 3, 7, 9});
    gGameState.shipHealth = 1;
    gGameState.hunger = 0;
    // 100 points are exactly what a level 1 member needs for the next level, so this one has more
    // than its experience to undo; the next member only collects 40.
    gGameState.party[0].AddExperience(100);
    gGameState.party[1].AddExperience(40);
    // A fifth member shows that the reset rebuilds the party instead of refilling the slots it
    // finds.
    gGameState.party.push_back(gGameState.party[2]);

    ResetWithHp({});
    ASSERT_EQ(gGameState.party.size(), 4u);
    EXPECT_EQ(gGameState.shipHealth, gGameState.maxShipHealth);
    EXPECT_EQ(gGameState.hunger, gGameState.maxHunger);
    for (const Character& member : gGameState.party)
    {
        EXPECT_EQ(member.level, 1);
        EXPECT_EQ(member.xp, 0);
        EXPECT_EQ(member.hp, member.maxHp);
        EXPECT_FLOAT_EQ(member.sprite.tint.a, 1.0f);
    }
    // 20 + 1 from the table, with no health gain left over from the earlier play.
    EXPECT_EQ(gGameState.party[0].maxHp, 21);
}

TEST_F(GameStateTest, PortraitFollowsLevel)
{
    struct Case
    {
        int level;
        const char* field;
    };
    // The levels stand on both sides of each change: up to 2 the plain portrait, 3 and 4 the A
    // portrait, from 5 on the S portrait.
    const Case cases[] = {{0, "Sprite"},   {2, "Sprite"},   {3, "Sprite_A"},
                          {4, "Sprite_A"}, {5, "Sprite_S"}, {9, "Sprite_S"}};
    ResetWithHp({});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        gGameState.party[0].level = c.level;
        // The width is spoiled before each refresh, so the 150 checked below can only come from
        // the refresh itself.
        gGameState.party[0].sprite.width = 10.0f;
        RefreshPartySprites();
        EXPECT_EQ(gGameState.party[0].sprite.file, GetGlobalData(Key(1, c.field)));
        EXPECT_FLOAT_EQ(gGameState.party[0].sprite.width, 150.0f);
    }
}

TEST_F(GameStateTest, PortraitUnchangedBelowLevelZeroAndBeyondSlotFour)
{
    ResetWithHp({});
    // A level below zero matches none of the portraits, so the texture set by hand on the next
    // line has to survive the refresh.
    gGameState.party[1].level = -1;
    gGameState.party[1].sprite.SetTexture("portraits/special.png");
    // The copy lands in slot 4, the fifth place, with member 3's portrait. Level 7 would call for
    // an S portrait, so keeping the plain one shows that the slot is passed over.
    gGameState.party.push_back(gGameState.party[2]);
    gGameState.party[4].level = 7;
    RefreshPartySprites();
    EXPECT_EQ(gGameState.party[1].sprite.file, "portraits/special.png");
    EXPECT_EQ(gGameState.party[4].sprite.file, GetGlobalData(Key(3, "Sprite")));
}

TEST_F(GameStateTest, HealPartyPercentTruncatesAndSkipsFallen)
{
    ResetWithHp({5, 0, 20, 1});
    gGameState.party[0].maxHp = 15;
    gGameState.party[2].maxHp = 23;
    gGameState.party[3].maxHp = 24;
    // Ten percent of the maximum is cut to a whole number: 15 gives 1, so 5 becomes 6; 23 gives 2,
    // so 20 becomes 22; 24 gives 2, so 1 becomes 3. The member at 0 stays there.
    HealPartyPercent(10);
    EXPECT_EQ(gGameState.party[0].hp, 6);
    EXPECT_EQ(gGameState.party[1].hp, 0);
    EXPECT_EQ(gGameState.party[2].hp, 22);
    EXPECT_EQ(gGameState.party[3].hp, 3);
    // A full heal stops at the maximum: 6 + 15 gives 15 and 22 + 23 gives 23. Even this does not
    // raise the fallen member.
    HealPartyPercent(100);
    EXPECT_EQ(gGameState.party[0].hp, 15);
    EXPECT_EQ(gGameState.party[1].hp, 0);
    EXPECT_EQ(gGameState.party[2].hp, 23);
}

TEST_F(GameStateTest, HungerDamageFellsMembersAndReportsWipeOut)
{
    // With the table's damage of 5 these become 0, 0, 1 and 5: HP stops at zero instead of going
    // negative, and exactly 5 is enough to fell a member. Two are left standing, so the call
    // returns false.
    ResetWithHp({3, 5, 6, 10});
    EXPECT_FALSE(ApplyHungerDamage());
    EXPECT_EQ(gGameState.party[0].hp, 0);
    EXPECT_FLOAT_EQ(gGameState.party[0].sprite.tint.a, Character::kFallenOpacity);
    EXPECT_EQ(gGameState.party[1].hp, 0);
    EXPECT_FLOAT_EQ(gGameState.party[1].sprite.tint.a, Character::kFallenOpacity);
    EXPECT_EQ(gGameState.party[2].hp, 1);
    EXPECT_FLOAT_EQ(gGameState.party[2].sprite.tint.a, 1.0f);
    EXPECT_EQ(gGameState.party[3].hp, 5);

    // The amount is read anew at every call.
    gGlobalData.entries["Health_Reduction_From_Hunger"] = "1";
    // One point takes the third member from 1 to 0 and the fourth from 5 to 4, so one still
    // stands.
    EXPECT_FALSE(ApplyHungerDamage());
    EXPECT_EQ(gGameState.party[2].hp, 0);
    EXPECT_EQ(gGameState.party[3].hp, 4);
    gGlobalData.entries["Health_Reduction_From_Hunger"] = "4";
    // Four points fell the last member, and only now does the call report that the whole party is
    // down.
    EXPECT_TRUE(ApplyHungerDamage());
    for (const Character& member : gGameState.party)
    {
        EXPECT_EQ(member.hp, 0);
    }
}

using GameStateDeathTest = GameStateTest;

TEST_F(GameStateDeathTest, ResetWithMissingMemberStatStops)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The key is removed from the loaded table and not from the file, so the reset is what meets
    // the gap.
    gGlobalData.entries.erase("Character3_AttackPower");
    EXPECT_EXIT(ResetGameState(), ::testing::ExitedWithCode(kFatalDataExitCode),
                "Character3_AttackPower");
}

TEST_F(GameStateTest, HungerDamageSparesInvulnerableParty)
{
    // At 1 HP each, the table's damage of 5 would fell the whole party, so any damage let through
    // would show.
    ResetWithHp({1, 1, 1, 1});
    // Set on the fixture's own application object, which is new for each test, so the flag needs
    // no resetting.
    app.debugInvulnerable = true;
    EXPECT_FALSE(ApplyHungerDamage());
    for (const Character& member : gGameState.party)
    {
        EXPECT_EQ(member.hp, 1);
    }
}
} // namespace
