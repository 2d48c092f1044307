// The data files parse as the game parses them and hold every key the game reads, with
// values of the right type, in ranges that make the game playable.

#include "AssetPaths.h"

#include "core/ArcNode.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace
{

// The skill names a data file may use, for party members and enemies alike. A new skill has to be
// added here before a file can name it.
const std::set<std::string> kSkillKeys = {
    "Test Skill", "Stab", "Heal", "Frost", "Stun", "Boss Skill 1", "Boss Skill 2", "Boss Skill 3"};
constexpr int kMaxEnemies = 4;
constexpr int kPartySize = 4;

// A parsed .arc file; the tree is released with the object.
class ArcFile
{
public:
    explicit ArcFile(const std::string& path)
    {
        std::string bytes = ReadTestFile(path);
        // The files are stored scrambled, so the bytes are turned back in place before the parser
        // sees them.
        ArcNode::Scramble(bytes.data(), bytes.size());
        ArcNode::ParseError error;
        parsed = root.Parse(std::move(bytes), &error);
        // Filled in even when parsing succeeds, so it means something only while parsed is false.
        problem = error.message + " at byte " + std::to_string(error.offset);
    }
    ~ArcFile()
    {
        // The children are released explicitly, before the root itself is cleared.
        root.DeleteChildren();
        root.Clear();
    }
    // The destructor releases the tree, so exactly one object may own it.
    ArcFile(const ArcFile&) = delete;
    ArcFile& operator=(const ArcFile&) = delete;

    ArcNode root;
    bool parsed = false;
    std::string problem;
};

// What a value must be.
enum class Kind
{
    // Integer and Number are checked against the range of their rule. The other kinds ignore it
    // and have checks of their own.
    Integer,
    Number,
    Text,
    Image,
    Skill,
};

// One key of the global data file with the range its value must lie in.
struct KeyRule
{
    std::string key;
    Kind kind;
    // The defaults let rules for text, images and skills give only a key and a kind.
    double least = 0.0;
    double most = 0.0;
};

std::vector<KeyRule> GlobalDataRules()
{
    // Both ends of a range are allowed. Flee_RandMax starts at 2 because that is the smallest
    // value that permits both outcomes: rolls 0 and 1 against a requirement of 0. How the two flee
    // values relate is checked in a test of its own.
    std::vector<KeyRule> rules = {
        {"Ship_Health", Kind::Integer, 1, 1000},
        {"Starting_HungerMeter", Kind::Integer, 30, 10000},
        {"Health_Reduction_From_Hunger", Kind::Integer, 1, 100},
        {"Ship_Velocity", Kind::Number, 1, 5000},
        {"Ship_RotationSpeed", Kind::Number, 1e-6, 0.01},
        {"Ship_Friction", Kind::Number, 0.5, 0.999},
        {"Ship_MinRotationSpeed", Kind::Number, 1e-4, 0.2},
        {"Player_Velocity", Kind::Number, 1, 20000},
        {"Player_RotationSpeed", Kind::Number, 0, 10},
        {"Player_Friction", Kind::Number, 0.1, 0.999},
        {"Player_MinRotationSpeed", Kind::Number, 0, 10},
        {"Flee_RandMax", Kind::Integer, 2, 1000000},
        {"Flee_ReqVal", Kind::Integer, 0, 1000000},
    };
    // The keys count from 1, Character1 to Character4, not from 0 like the party slots. Every
    // member adds eight rules.
    for (int n = 1; n <= kPartySize; ++n)
    {
        const std::string member = "Character" + std::to_string(n);
        rules.push_back({member + "_Health", Kind::Integer, 1, 1000});
        rules.push_back({member + "_AttackPower", Kind::Integer, 1, 1000});
        rules.push_back({member + "_DefencePower", Kind::Integer, 0, 1000});
        rules.push_back({member + "_Name", Kind::Text});
        rules.push_back({member + "_Sprite", Kind::Image});
        rules.push_back({member + "_Sprite_A", Kind::Image});
        rules.push_back({member + "_Sprite_S", Kind::Image});
        rules.push_back({member + "_Skill", Kind::Skill});
    }
    return rules;
}

// Checks one value against its rule; returns a description of the fault or empty text.
std::string CheckValue(const std::string& value, const KeyRule& rule)
{
    double number = 0.0;
    // The numeric kinds leave the switch with their number and share the range check below. The
    // others return their verdict directly.
    switch (rule.kind)
    {
    case Kind::Integer:
    {
        const ArcNumber<int> parsed = ArcNode::ArcToInt(value);
        if (!parsed.Ok())
        {
            // Text that is not a number is reported with the parser's own message and never
            // reaches the range check.
            return parsed.error;
        }
        number = parsed.value;
        break;
    }
    case Kind::Number:
    {
        const ArcNumber<float> parsed = ArcNode::ArcToFloat(value);
        if (!parsed.Ok())
        {
            return parsed.error;
        }
        number = parsed.value;
        break;
    }
    case Kind::Text:
        return value.empty() ? "empty text" : "";
    case Kind::Image:
        // The path is resolved against the working directory, so the tests have to run where the
        // assets folder lies.
        return std::filesystem::is_regular_file(value) ? "" : "no image " + value;
    case Kind::Skill:
        return kSkillKeys.contains(value) ? "" : "unknown skill " + value;
    }
    // Both bounds are inclusive. A Flee_RandMax of 1 is answered with "out of range [2.000000,
    // 1000000.000000]", as to_string writes six decimals.
    if (number < rule.least || number > rule.most)
    {
        return "out of range [" + std::to_string(rule.least) + ", " + std::to_string(rule.most) +
               "]";
    }
    return "";
}

// The key/value table of the global data file, read the way the game reads it.
std::map<std::string, std::string> GlobalDataTable(const ArcFile& file)
{
    std::map<std::string, std::string> table;
    // Only the children of the first element are read. A file without elements gives an empty
    // table, and every key is then reported as missing.
    if (!file.root.children.empty())
    {
        for (const auto& entry : file.root.children.front()->children)
        {
            // A key that occurs twice keeps its last value. An entry without a value is stored as
            // empty text, so it counts as present and is left to the check of its kind.
            table[entry->name] = entry->GetParameter("value", "");
        }
    }
    return table;
}

// Checks an integer parameter of a node: present, a number, at least `least`.
void ExpectInteger(const ArcNode& node, const std::string& parameter, int least,
                   const std::string& where)
{
    // A missing parameter is read as empty text. Both checks let the test go on, so one run
    // reports all the faults of a node.
    const ArcNumber<int> value = ArcNode::ArcToInt(node.GetParameter(parameter, ""));
    EXPECT_TRUE(value.Ok()) << where << " " << node.name << "." << parameter;
    EXPECT_GE(value.value, least) << where << " " << node.name << "." << parameter;
}

// A battle file and whether it must hold a boss.
struct CombatFile
{
    const char* path;
    bool hasBoss;
};

// The CombatFiles tests read only the files listed here, so a new battle has to be added by hand.
// EveryArcFileParsesWithElements finds its files by searching the folder.
constexpr CombatFile kCombatFiles[] = {
    {"assets/data/Combat_Test.arc", false},
    {"assets/data/Combat1.arc", false},
    {"assets/data/Combat2.arc", false},
    {"assets/data/Combat_boss.arc", true},
};

} // namespace

TEST(DataFiles, EveryArcFileParsesWithElements)
{
    const std::vector<std::filesystem::path> files = FilesWithExtension("assets/data", ".arc");
    // Without this check an empty or misplaced folder would let the loop run zero times and the
    // test pass.
    ASSERT_FALSE(files.empty()) << "no data files under assets/data";
    for (const std::filesystem::path& path : files)
    {
        const ArcFile file(path.string());
        EXPECT_TRUE(file.parsed) << path << ": " << file.problem;
        EXPECT_FALSE(file.root.children.empty()) << path << " holds no element";
    }
}

TEST(GlobalData, HoldsEveryKeyTheGameReadsWithAUsableValue)
{
    const ArcFile file("assets/data/Game_GlobalData.arc");
    ASSERT_TRUE(file.parsed) << file.problem;
    const std::map<std::string, std::string> table = GlobalDataTable(file);
    for (const KeyRule& rule : GlobalDataRules())
    {
        const auto entry = table.find(rule.key);
        if (entry == table.end())
        {
            ADD_FAILURE() << "missing key " << rule.key;
            // There is no entry to look at, so the loop moves on. The failure does not end the
            // test, and one run names all missing keys.
            continue;
        }
        // Empty text means the value is fine; otherwise the comparison prints the description of
        // the fault.
        EXPECT_EQ(CheckValue(entry->second, rule), "") << rule.key << " = " << entry->second;
    }
}

TEST(GlobalData, CrewIsFourDistinctMembersWithStabHealFrostAndStun)
{
    const ArcFile file("assets/data/Game_GlobalData.arc");
    ASSERT_TRUE(file.parsed) << file.problem;
    // Not const, because operator[] is used below. It adds a missing key as empty text, and such a
    // gap is reported by HoldsEveryKeyTheGameReadsWithAUsableValue.
    std::map<std::string, std::string> table = GlobalDataTable(file);
    std::set<std::string> names;
    std::set<std::string> skills;
    std::set<std::string> statLines;
    for (int n = 1; n <= kPartySize; ++n)
    {
        const std::string member = "Character" + std::to_string(n);
        // A set drops repeats, so four entries at the end mean that no two members share a name.
        names.insert(table[member + "_Name"]);
        skills.insert(table[member + "_Skill"]);
        // The slashes keep different stats apart: 11, 2, 3 and 1, 12, 3 would both read 1123
        // without them. Two members count as equal only if all three values agree.
        statLines.insert(table[member + "_Health"] + "/" + table[member + "_AttackPower"] + "/" +
                         table[member + "_DefencePower"]);
    }
    EXPECT_EQ(names.size(), 4u);
    // Four members and four different skills, so each skill belongs to exactly one of them.
    EXPECT_EQ(skills, (std::set<std::string>{"Stab", "Heal", "Frost", "Stun"}));
    EXPECT_EQ(statLines.size(), 4u) << "two members share the same stats";
}

TEST(GlobalData, FleeingCanBothSucceedAndFail)
{
    const ArcFile file("assets/data/Game_GlobalData.arc");
    ASSERT_TRUE(file.parsed) << file.problem;
    std::map<std::string, std::string> table = GlobalDataTable(file);
    // The roll is truncate(r x RandMax), 0 ... RandMax - 1; it succeeds above ReqVal.
    const int randMax = ArcNode::ArcToInt(table["Flee_RandMax"]).value;
    const int required = ArcNode::ArcToInt(table["Flee_ReqVal"]).value;
    // The highest roll, RandMax - 1, has to be above the requirement. With a RandMax of 100, a
    // requirement of 98 still lets a roll of 99 escape, while 99 would rule out every escape.
    EXPECT_LT(required, randMax - 1) << "fleeing never succeeds";
    // A roll of 0 is not above a requirement of 0 or more, so at least that roll fails.
    EXPECT_GE(required, 0) << "fleeing never fails";
}

TEST(CombatFiles, DataFirstThenOneToFourEnemiesTheGameCanBuild)
{
    for (const CombatFile& combat : kCombatFiles)
    {
        const ArcFile file(combat.path);
        // A file that cannot be read ends the whole test, since the checks below need its
        // elements.
        ASSERT_TRUE(file.parsed) << combat.path << ": " << file.problem;
        const ArcNodes& elements = file.root.children;
        ASSERT_FALSE(elements.empty()) << combat.path;
        const ArcNode& data = *elements.front();
        EXPECT_EQ(data.name, "Data") << combat.path;
        // A reward may be 0 but has to be written in the file.
        for (const char* reward : {"foodReward", "xpReward", "hpReward"})
        {
            ExpectInteger(data, reward, 0, combat.path);
        }
        // The first element is the Data node, so it is not counted as an enemy.
        const int enemies = static_cast<int>(elements.size()) - 1;
        EXPECT_GE(enemies, 1) << combat.path;
        EXPECT_LE(enemies, kMaxEnemies) << combat.path;
        int bosses = 0;
        // Starts behind the Data element, so any further element of that name is an error.
        for (std::size_t i = 1; i < elements.size(); ++i)
        {
            const ArcNode& enemy = *elements[i];
            EXPECT_NE(enemy.name, "Data") << combat.path << ": a second Data element";
            ExpectInteger(enemy, "health", 1, combat.path);
            ExpectInteger(enemy, "attackPower", 1, combat.path);
            ExpectInteger(enemy, "defencePower", 0, combat.path);
            ExpectInteger(enemy, "speed", 0, combat.path);
            EXPECT_TRUE(kSkillKeys.contains(enemy.GetParameter("skill", "")))
                << combat.path << " " << enemy.name << " has an unknown skill";
            const std::string sprite = enemy.GetParameter("sprite", "");
            EXPECT_TRUE(std::filesystem::is_regular_file(sprite))
                << combat.path << " " << enemy.name << ": no image " << sprite;
            // Only the exact text "true" makes a boss. A missing parameter reads as empty text and
            // means an ordinary enemy.
            if (enemy.GetParameter("isBoss", "") == "true")
            {
                ++bosses;
                EXPECT_TRUE(enemy.GetParameter("skill", "").starts_with("Boss Skill"))
                    << combat.path << " " << enemy.name << " is a boss without a boss skill";
            }
        }
        // Exactly one boss in a file marked for it, and none in the others.
        EXPECT_EQ(bosses, combat.hasBoss ? 1 : 0) << combat.path;
    }
}

TEST(CombatFiles, EnemyNamesInABattleAreDistinct)
{
    // The target buttons are labelled with the names: two equal names cannot be told apart.
    for (const CombatFile& combat : kCombatFiles)
    {
        const ArcFile file(combat.path);
        ASSERT_TRUE(file.parsed) << combat.path << ": " << file.problem;
        std::set<std::string> names;
        for (const auto& element : file.root.children)
        {
            // insert reports false in second when the name is already there. The Data element goes
            // into the set as well, so an enemy of that name would also count as a repeat.
            EXPECT_TRUE(names.insert(element->name).second)
                << combat.path << ": " << element->name << " twice";
        }
    }
}
