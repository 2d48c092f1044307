// NEW, LOAD and SAVE pressed in the running editor: what reaches the disk, what comes back,
// and the message each shows, also when the name, the folder or the file is bad.
#include "EditorRunTest.h"

#include "core/GameConstants.h"

#include <functional>
#include <map>

namespace
{
// Presses SAVE, LOAD and NEW in a running editor and checks three things after each press: the
// message line, the objects being edited and the files on disk. The fixture's Save and Load put a
// name straight into the field, click the button and run a frame, so a test can read the outcome
// at once. Shipped levels are written to LevelFile paths, while SAVE writes to SavedLevelFile
// paths, where LOAD looks first. State carries over between presses: an unsaved level makes LOAD
// ask first, and a pending question about replacing a file makes the next SAVE mean yes.
constexpr std::size_t kBox = 0;
// Both constants are positions in the small palette, counted from zero, and are handed to Place.
constexpr std::size_t kBall = 1;
// What a level of the small palette's kinds shows after its count: it has no island's start.
const std::string kNoPlayer =
    "; the game needs element \"Player\": the level has no \"Player\" element to start from";

// Every file under a folder with its content, to see that nothing changed.
std::map<std::string, std::string> Snapshot(const std::string& root)
{
    // The map sorts by path, so two snapshots compare equal whatever order the folder is walked
    // in. Only paths and bytes count, not file times. The root must exist, because the iterator
    // throws on a missing folder; tests therefore create the player's levels folder before taking
    // a snapshot of it.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    {
        // Folders get a fixed marker instead of content, so even an empty folder that appears or
        // vanishes makes the snapshots differ.
        files[entry.path().string()] =
            entry.is_regular_file() ? ReadTestFile(entry.path().string()) : "<folder>";
    }
    return files;
}

class LoadSaveTest : public EditorRunTest
{
protected:
    // The name is set without a click or a key, since either would withdraw a pending question
    // about replacing a file. Calling this twice in a row with the name of an existing save
    // therefore asks first and replaces second.
    void Save(const std::string& name)
    {
        editor->saveNameInput.text = name;
        ClickOn(editor->saveButton);
        Frames(1);
    }

    // LOAD, answering yes when asked whether to drop the level being edited.
    void Load(const std::string& name)
    {
        editor->loadNameInput.text = name;
        ClickOn(editor->loadButton);
        Frames(1);
        // The box opens only when there is a level to lose, so both paths are normal. The extra
        // frame after the answer lets the load finish before the caller looks at the message.
        if (editor->confirmBox.IsOpen())
        {
            ClickOn(editor->confirmBox.confirmButton);
            Frames(1);
        }
    }

    // This refers to the editor's live text, so it changes with the next press. Copy it if an
    // earlier message has to be kept.
    const std::string& Message() const { return editor->messageText.text; }

    // Whether the message's ink lies inside the view, by the font's measure.
    ::testing::AssertionResult MessageFits() const
    {
        const Text& line = editor->messageText;
        const NEGfxTextExtent ink = line.Measure();
        // Taking away the camera's x turns the text's place into a distance from the view's left
        // edge. With the text at 1020, the camera at 1000 and ink from -1 to 600, the line spans
        // 19 to 620. Only the horizontal span is checked.
        const float x = line.offset.x - editor->lastDrawCameraX;
        if (x + ink.inkLeft >= 0.0f && x + ink.inkRight <= static_cast<float>(kViewWidth))
        {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "\"" << line.text << "\" spans " << x + ink.inkLeft << " to " << x + ink.inkRight;
    }
};

TEST_F(LoadSaveTest, TypedNameSavesTheLevelAndLoadBringsItBack)
{
    OpenEditor();
    EditorEntity* box = Place(kBox);
    EditorEntity* ball = Place(kBall);
    ASSERT_NE(box, nullptr);
    // Set as text here and read back below as position.x, so the check covers the way from
    // property to file to placed object.
    box->SetProperty("x", "100.000000");
    ball->SetProperty("speed", "9");
    TypeInto(editor->saveNameInput, "harbour2");
    ClickOn(editor->saveButton);
    EXPECT_EQ(Message(), "Saved harbour2.arc (2 objects)" + kNoPlayer);
    ASSERT_TRUE(std::filesystem::exists(SavedLevelFile("harbour2")));
    EXPECT_FALSE(std::filesystem::exists(LevelFile("harbour2"))) << "the shipped levels stay";

    // No question is answered here or at the LOAD below: the level has just been saved, so NEW
    // empties it at once, and an empty level has nothing to lose.
    ClickOn(editor->newButton);
    Frames(1);
    EXPECT_TRUE(Objects().empty());
    TypeInto(editor->loadNameInput, "harbour2");
    ClickOn(editor->loadButton);
    Frames(1);
    EXPECT_EQ(Message(), "Loaded harbour2.arc (2 objects)" + kNoPlayer);
    const std::vector<EditorEntity*> loaded = Objects();
    ASSERT_EQ(loaded.size(), 2u);
    // Objects come back in the order they were placed, which is why index 0 is the box and index 1
    // the ball.
    EXPECT_EQ(loaded[0]->elementName, "Box");
    EXPECT_FLOAT_EQ(loaded[0]->position.x, 100.0f);
    // This test never sets the layer, nor the ball's radius below. Both start in the palette's
    // entries and must survive the copy, the save and the load.
    EXPECT_EQ(loaded[0]->layer, 3u);
    EXPECT_EQ(loaded[1]->GetProperty("speed"), "9");
    EXPECT_FLOAT_EQ(loaded[1]->masks.at(0)->GetRadius(), 10.0f);
    EXPECT_TRUE(editor->selection.empty());
}

// Both copies land on the same spot, so the click has to pick the one on top. If it picked the box
// instead, the count would still be one, and only the check of the element's name would notice.
TEST_F(LoadSaveTest, DeletedObjectsAreNotSaved)
{
    OpenEditor();
    Place(kBox);
    Place(kBall);
    ClickAt(640.0f, 360.0f); // the ball, placed last
    Tap(kNEKeyDelete);
    Save("kept");
    EXPECT_EQ(Message(), "Saved kept.arc (1 object)" + kNoPlayer);
    ClickOn(editor->newButton);
    Load("kept");
    const std::vector<EditorEntity*> loaded = Objects();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->elementName, "Box");
}

TEST_F(LoadSaveTest, BadNamesFoldersAndFilesShowWhyChangeNothingAndOnlyFileFailuresAreLogged)
{
    WriteLevel("good", {Entry("Box", {{"x", "1"}}, {})});
    WriteTestFile(LevelFile("broken"), "this is no level");
    WriteLevel("cut", {Entry("Box", {{"x", "1"}}, {})});
    std::string cut = ReadTestFile(LevelFile("cut"));
    // Dropping the last 12 bytes removes the end of the file while its start stays readable, so
    // the reader fails inside the open Box element and not at byte 0 as with "broken".
    WriteTestFile(LevelFile("cut"), cut.substr(0, cut.size() - 12));
    WriteLevel("badnumber",
               {Entry("Box", {}, {}), Entry("Rock", {}, {Mask("Circle", {{"radius", "big"}})})});
    // A folder where SAVE would write the player's level.
    std::filesystem::create_directories(SavedLevelFile("folder"));
    OpenEditor();
    EditorEntity* box = Place(kBox);
    // Taken after the bad files are written and the box is placed, so any later difference comes
    // from the cases. The create_directories call above also made the player's levels folder,
    // which the second snapshot needs.
    const std::map<std::string, std::string> before = Snapshot(folder.Path());
    const std::map<std::string, std::string> beforeSaved = Snapshot(PlayerLevelsFolder());

    // Hints about what was typed are shown only; failures of a file also go to the log.
    struct Case
    {
        bool save;
        std::string name;
        std::string message;
        bool logged;
    };
    // All cases run in one editor, and no two share a message, so a line left over from the case
    // before cannot pass for the expected one.
    const std::vector<Case> cases = {
        {true, "", "Type the name of the level to save", false},
        {true, "../outside", "Not a level name: \"../outside\"", false},
        {true, "a/b", "Not a level name: \"a/b\"", false},
        {true, "a\\b", "Not a level name: \"a\\b\"", false},
        {true, "..", "Not a level name: \"..\"", false},
        {true, ".hidden", "Not a level name: \".hidden\"", false},
        {true, "folder", "Could not save folder.arc: Is a directory", true},
        {false, "", "Type the name of the level to load", false},
        {false, "../../data/Editor_Definitions",
         "Not a level name: \"../../data/Editor_Definitions\"", false},
        {false, "nowhere", "No level named nowhere", true},
        {false, "broken", "Could not load broken.arc: byte 0: Corrupt Data! Unrecognized keyword!",
         true},
        {false, "cut", "Could not load cut.arc: the file ends inside the element \"Level/Box\"",
         true},
        {false, "badnumber",
         "Could not load badnumber.arc: element \"Rock #2 > CollisionMask\", parameter \"radius\": "
         "invalid stof argument (value \"big\")",
         true},
    };
    // The log is flushed to its file once its buffer fills: what counts is whether this
    // attempt added the message to it.
    const auto timesLogged = [this](const std::string& message)
    {
        const std::string log = ReadTestFile(app->logPath) + app->logBuffer;
        std::size_t count = 0;
        for (std::size_t at = log.find(message); at != std::string::npos;
             at = log.find(message, at + 1))
        {
            ++count;
        }
        return count;
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Counting before and after ties the log entry to this attempt. A file failure must raise
        // the count by exactly one, so logging it twice fails too, and a hint must not raise it at
        // all.
        const std::size_t loggedBefore = timesLogged(c.message);
        if (c.save)
        {
            Save(c.name);
        }
        else
        {
            Load(c.name);
        }
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(app->currentScene, editor);
        EXPECT_EQ(Snapshot(folder.Path()), before);
        EXPECT_EQ(Snapshot(PlayerLevelsFolder()), beforeSaved);
        // The comparison is by pointer: the very same box must still be there, not an equal one
        // built anew. For the LOAD cases this holds even though Load answers yes to dropping the
        // level.
        EXPECT_EQ(Objects(), std::vector<EditorEntity*>{box}) << "the level being edited stays";
        EXPECT_EQ(timesLogged(c.message), loggedBefore + (c.logged ? 1 : 0));
    }
    Load("good");
    EXPECT_EQ(Message(), "Loaded good.arc (1 object)" + kNoPlayer);
    const std::vector<EditorEntity*> loaded = Objects();
    ASSERT_EQ(loaded.size(), 1u) << "a level that loads replaces the one being edited";
    EXPECT_FLOAT_EQ(loaded[0]->position.x, 1.0f);
}

// A level lacking a number its world's loader stops on is refused with the game's own
// words, and the level being edited stays. A level with a "Ship" is the sea's, any other an
// island's: the two read some kinds differently.
TEST_F(LoadSaveTest, ALevelLackingANumberTheGameNeedsIsRefusedNamingElementAndParameter)
{
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    const auto at = [](const std::string& kind, Parameters own)
    {
        // Supplies what the kinds have in common, so that the only number an element lacks is the
        // one its case names.
        Parameters parameters = {{"x", "0"}, {"y", "0"}, {"layer", "2"}};
        parameters.insert(parameters.end(), own.begin(), own.end());
        return Entry(kind, parameters, {Mask("AABB", {{"width", "10"}, {"height", "10"}})});
    };
    const arcfixture::Element ship = at("Ship", {});
    const arcfixture::Element captain = at("Player", {});
    const Parameters damage = {{"dmgIntervalTime", "1"}, {"dmgOnHit", "1"}};
    // The cases pick from this list by index: the pirate takes 0 to 2 and so lacks speed, and the
    // minion takes 0, 1 and 3 and so lacks detectionRadius.
    const Parameters patrol = {
        {"endpos.x", "1"}, {"endpos.y", "1"}, {"detectionRadius", "1"}, {"speed", "1"}};
    struct Case
    {
        const char* what;
        arcfixture::Element start;
        arcfixture::Element element;
        const char* parameter;
    };
    // The start element picks the world whose rules apply, and the last column names the one
    // parameter left out. The tree is built with Entry directly, because the helper would add the
    // layer it has to lack.
    const Case cases[] = {
        {"a sea's island", ship, at("Island", {{"sceneToLoad", "level1"}}), "interactionRadius"},
        {"a reef", ship, at("Corals", {{"dmgIntervalTime", "1"}}), "dmgOnHit"},
        {"a straight current", ship, at("Rapids", {damage[0], damage[1], {"pushVectorY", "1"}}),
         "pushVectorX"},
        {"a swirling current", ship, at("Maelstrom", {{"type", "clockwise"}, damage[0], damage[1]}),
         "vectorMagnitudeMultiplier"},
        {"a pirate", ship, at("EnemyShip", {patrol[0], patrol[1], patrol[2]}), "speed"},
        {"a minion", captain, at("Minion1", {patrol[0], patrol[1], patrol[3]}), "detectionRadius"},
        {"a door", captain, at("Door10", {}), "doorNum"},
        {"a rune", captain, at("Rune10", {}), "targetDoor"},
        {"the treasure", captain, at("Prize", {{"dmgOnHit", "-10"}}), "dmgIntervalTime"},
        {"a tree", captain, Entry("Tree", {{"x", "0"}, {"y", "0"}, damage[0], damage[1]}, {}),
         "layer"},
    };
    OpenEditor();
    EditorEntity* box = Place(kBox);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        WriteLevel("lacking", {c.start, c.element});
        Load("lacking");
        // Elements are numbered from one in file order. The start element is #1, so the faulty one
        // is #2, as in "Corals #2".
        EXPECT_EQ(Message(), "Could not load lacking.arc: element \"" + c.element.name +
                                 " #2\", parameter \"" + c.parameter + "\": missing parameter");
        EXPECT_TRUE(MessageFits());
        EXPECT_EQ(Objects(), std::vector<EditorEntity*>{box}) << "the level being edited stays";
    }
    // An island's ground reads no landing radius, and a swirl of the islands no strength.
    WriteLevel("complete", {captain, at("Island", {}),
                            at("Rapids", {{"type", "clockwise"}, damage[0], damage[1]}),
                            at("Door10", {{"doorNum", "1"}})});
    Load("complete");
    // No note follows the count, because the captain is the "Player" element an island needs.
    EXPECT_EQ(Message(), "Loaded complete.arc (4 objects)");
    EXPECT_EQ(Objects().size(), 4u);
}

TEST_F(LoadSaveTest, ALevelSavedOverAShippedOneIsThePlayersCopyAndLoadsFirst)
{
    WriteLevel("harbour", {Entry("Player", {{"x", "5"}, {"y", "0"}, {"layer", "2"}},
                                 {Mask("AABB", {{"width", "10"}, {"height", "10"}})})});
    const std::string shipped = ReadTestFile(LevelFile("harbour"));
    OpenEditor();
    Load("harbour");
    ASSERT_EQ(Message(), "Loaded harbour.arc (1 object)");
    Place(kBox);
    // The first press saves without asking, although a shipped harbour.arc exists: only a file
    // among the player's own levels raises the question.
    Save("harbour");
    EXPECT_EQ(Message(), "Saved harbour.arc (2 objects)") << "the shipped level is not replaced";
    EXPECT_EQ(ReadTestFile(LevelFile("harbour")), shipped);
    ClickOn(editor->newButton);
    // The object count tells the two files apart: the shipped one holds one object, the player's
    // copy two.
    Load("harbour");
    EXPECT_EQ(Message(), "Loaded harbour.arc (2 objects)") << "the player's copy comes first";
}

// A level lacking an element the game stops on still loads and saves, since a designer works
// on half-made levels, and the line says which element the game needs and why, in the game's
// words. The sea's own file is the sea's even without a "Ship".
TEST_F(LoadSaveTest, ALevelLackingAnElementTheGameNeedsLoadsAndSavesWithTheGamesReason)
{
    const auto at =
        [](const std::string& kind, std::vector<std::pair<std::string, std::string>> own)
    {
        own.insert(own.end(), {{"x", "0"}, {"y", "0"}, {"layer", "2"}});
        return Entry(kind, own, {Mask("AABB", {{"width", "10"}, {"height", "10"}})});
    };
    const arcfixture::Element ship = at("Ship", {});
    const arcfixture::Element boss =
        at("BossShip",
           {{"endpos.x", "1"}, {"endpos.y", "1"}, {"detectionRadius", "1"}, {"speed", "1"}});
    const arcfixture::Element seaIsland = at("Island", {{"interactionRadius", "9"}});
    const std::string noShip = "element \"Ship\": the sea has no player's ship";
    const std::string noBoss = "element \"BossShip\": the sea has no boss ship";
    struct Case
    {
        const char* name;
        std::vector<arcfixture::Element> elements;
        std::string note;
    };
    // The file's name matters as well as its content. "strait" is the sea's because it holds a
    // Ship, while "overworld" with only an island is still the sea's and gets both reasons, the
    // ship's first, joined by a comma.
    const Case cases[] = {
        {"harbour", {at("Island", {}), at("IslandGrass", {})}, kNoPlayer},
        {"strait", {ship, seaIsland}, "; the game needs " + noBoss},
        {"overworld", {boss, seaIsland}, "; the game needs " + noShip},
        {"overworld", {seaIsland}, "; the game needs " + noShip + ", " + noBoss},
        {"overworld", {ship, boss}, ""},
        {"cove", {at("Player", {})}, ""},
    };
    OpenEditor();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name + c.note);
        // The shipped level of the case, without a player's copy of an earlier case before it.
        std::filesystem::remove(SavedLevelFile(c.name));
        WriteLevel(c.name, c.elements);
        const std::string count = " (" + std::to_string(c.elements.size()) +
                                  (c.elements.size() == 1 ? " object)" : " objects)");
        Load(c.name);
        EXPECT_EQ(Message(), "Loaded " + std::string(c.name) + ".arc" + count + c.note);
        EXPECT_TRUE(MessageFits());
        EXPECT_EQ(Objects().size(), c.elements.size());
        Save(c.name);
        EXPECT_EQ(Message(), "Saved " + std::string(c.name) + ".arc" + count + c.note);
        EXPECT_TRUE(MessageFits());
    }
}

TEST_F(LoadSaveTest, SavingOverASavedLevelAsksAndOnlyASecondSaveReplacesIt)
{
    WriteLevel("harbour", {Entry("Player", {{"x", "5"}}, {})});
    std::filesystem::create_directories(PlayerLevelsFolder());
    // The save is put in place without the editor, so the first SAVE already meets an existing
    // file. It holds a Player while the editor holds a Box, so a replacement shows in the content.
    std::filesystem::copy_file(LevelFile("harbour"), SavedLevelFile("harbour"));
    const std::string saved = ReadTestFile(SavedLevelFile("harbour"));
    OpenEditor();
    Place(kBox);
    const std::string question = "harbour.arc exists: press SAVE again to replace it";

    struct Case
    {
        const char* name;
        std::function<void()> between;
    };
    // Each entry is something done between two presses of SAVE that must withdraw the question, so
    // that the second press asks again.
    const std::vector<Case> cancelling = {
        {"NEW, answered no",
         [this]
         {
             ClickOn(editor->newButton);
             ClickOn(editor->confirmBox.cancelButton);
         }},
        {"a key", [this] { Tap(kNEKeyL); }},
        {"a click on empty space", [this] { ClickAt(300.0f, 300.0f); }},
        {"a click on the name field", [this] { ClickOn(editor->saveNameInput); }},
        {"a press on SAVE released elsewhere",
         [this]
         {
             // Aims at the button's middle, presses there and lets go at 300, 300. That is no
             // click on SAVE, yet it still has to withdraw the question.
             const Button& save = editor->saveButton;
             MoveCursorTo(save.position.x + save.width / 2, save.position.y + save.height / 2);
             MouseFrame(true);
             MoveCursorTo(300.0f, 300.0f);
             MouseFrame(false);
         }},
    };
    for (const Case& c : cancelling)
    {
        SCOPED_TRACE(c.name);
        // SAVE needs something to write, but a box is added only when none is left. That keeps the
        // level at one object, which the "(1 object)" messages after the loop count on.
        if (Objects().empty())
        {
            Place(kBox);
        }
        Save("harbour");
        EXPECT_EQ(Message(), question);
        EXPECT_TRUE(MessageFits());
        EXPECT_EQ(ReadTestFile(SavedLevelFile("harbour")), saved);
        c.between();
        Save("harbour");
        EXPECT_EQ(Message(), question) << "asked again, not replaced";
        EXPECT_EQ(ReadTestFile(SavedLevelFile("harbour")), saved);
        // The question is open again at this point. Without a key to withdraw it, the first SAVE
        // of the next round would count as the second press and replace the file.
        Tap(kNEKeyK);
        EXPECT_EQ(Message(), "Kept harbour.arc as it was");
    }

    Save("harbour");
    Save("other");
    EXPECT_EQ(Message(), "Saved other.arc (1 object)" + kNoPlayer) << "a new name is saved at once";
    Save("harbour");
    EXPECT_EQ(Message(), question) << "another save in between asks again";
    Save("harbour");
    EXPECT_EQ(Message(), "Saved harbour.arc (1 object)" + kNoPlayer);
    ClickOn(editor->newButton);
    Load("harbour");
    const std::vector<EditorEntity*> loaded = Objects();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->elementName, "Box");
}

TEST_F(LoadSaveTest, TooLongNamesAreRefusedUpFrontWithAMessageThatFits)
{
    OpenEditor();
    Place(kBox);
    // The limit is asked of the editor and not written here, so the test follows it. One character
    // more is refused below, and exactly this many is accepted after the loop.
    const std::size_t longest = editor->files.LongestLevelName();
    ASSERT_GT(longest, 0u);
    std::filesystem::create_directories(PlayerLevelsFolder());
    const std::map<std::string, std::string> before = Snapshot(folder.Path());
    const std::map<std::string, std::string> beforeSaved = Snapshot(PlayerLevelsFolder());
    // 240 to 251 characters fit the file system alone but not with the temporary name.
    for (std::size_t length : {longest + 1, std::size_t{240}, std::size_t{251}, std::size_t{300}})
    {
        SCOPED_TRACE(length);
        Save(std::string(length, 'a'));
        EXPECT_EQ(Message(),
                  "Level names are at most " + std::to_string(longest) + " characters long");
        EXPECT_TRUE(MessageFits());
        EXPECT_EQ(Snapshot(folder.Path()), before);
        EXPECT_EQ(Snapshot(PlayerLevelsFolder()), beforeSaved);
    }

    const std::string name(longest, 'b');
    Save(name);
    EXPECT_TRUE(std::filesystem::exists(SavedLevelFile(name))) << Message();
    // Only the two ends of the line are compared, which leaves the editor free to shorten the
    // middle of a very long name to make it fit.
    EXPECT_TRUE(Message().starts_with("Saved bbb")) << Message();
    EXPECT_TRUE(Message().ends_with("bbb.arc (1 object)" + kNoPlayer)) << Message();
    EXPECT_TRUE(MessageFits());
    Save(name);
    EXPECT_TRUE(Message().ends_with(".arc exists: press SAVE again to replace it")) << Message();
    EXPECT_TRUE(MessageFits());
    ClickOn(editor->newButton);
    Load(name);
    EXPECT_EQ(Objects().size(), 1u) << Message();
    EXPECT_TRUE(MessageFits());
}

TEST_F(LoadSaveTest, UnwritableLevelsFolderIsReported)
{
    OpenEditor();
    Place(kBox);
    // A file where the player's levels folder should be: nothing can be written into it.
    const std::filesystem::path levels = PlayerLevelsFolder();
    // Only the parent folder is created, so that the levels folder's own path is free to be taken
    // by a plain file.
    std::filesystem::create_directories(levels.parent_path());
    WriteTestFile(levels, "not a folder");
    Save("harbour");
    EXPECT_EQ(Message(), "Could not save harbour.arc: Not a directory");
    EXPECT_EQ(ReadTestFile(levels), "not a folder");
    // With no folder to look in and no shipped harbour, LOAD reports a missing level just as it
    // does for an unknown name.
    Load("harbour");
    EXPECT_EQ(Message(), "No level named harbour");
}

TEST_F(LoadSaveTest, MalformedPaletteIsReportedAndTheEditorStillWorks)
{
    std::vector<arcfixture::Element> entries = SmallPalette();
    // The mask has a width but no height. The entry follows the small palette's three, hence "Bad
    // #4" in the message, and this one bad entry leaves the whole palette empty.
    entries.push_back(Entry("Bad", {}, {Mask("AABB", {{"width", "1"}})}));
    OpenEditor(entries);
    EXPECT_TRUE(editor->palette.empty());
    EXPECT_TRUE(editor->paletteButtons.empty());
    EXPECT_EQ(Message(),
              "Could not load the palette assets/data/Editor_Definitions.arc: element \"Bad #4 > "
              "CollisionMask\", parameter \"height\": missing parameter");
    // Loading a level does not lean on the palette: the Box comes in from the file although no
    // palette entry describes it.
    WriteLevel("good", {Entry("Box", {{"x", "1"}}, {})});
    Load("good");
    EXPECT_EQ(Objects().size(), 1u);
}
} // namespace
