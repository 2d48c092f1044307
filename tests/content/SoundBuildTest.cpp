// The sound generator of the content build: same bytes on every run, clear failures.

#include "AssetPaths.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace
{

// Runs the generator for a sound name and an output path; returns its exit code.
int MakeSound(const std::string& name, const std::filesystem::path& output)
{
    // The single quotes keep spaces in the paths intact, so neither the name nor the path may
    // contain a single quote itself. Standard error is dropped because several tests provoke
    // failures on purpose.
    const std::string command = std::string("'") + BRINMOOR_MAKE_SOUND + "' '" + name + "' '" +
                                output.string() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    // system returns a wait status, not the exit code, so the code has to be unpacked. The -1 for
    // any other ending matches none of the codes the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(SoundBuild, EveryRunWritesTheSameBytesAsTheBuild)
{
    const TempFolder temp;
    ASSERT_FALSE(temp.Path().empty());
    // A one-shot sound and an ambience loop, written at the two encoder qualities.
    for (const char* name : {"SFX_Button_Click", "SFX_Footsteps"})
    {
        const std::string first = temp.File(name + std::string("-1.ogg"));
        // The second run writes to its own file, so it cannot pass by leaving the first result in
        // place.
        const std::string second = temp.File(name + std::string("-2.ogg"));
        ASSERT_EQ(MakeSound(name, first), 0) << name;
        ASSERT_EQ(MakeSound(name, second), 0) << name;
        const std::string bytes = ReadTestFile(first);
        // Two empty results would compare equal below, so emptiness is ruled out first.
        EXPECT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(bytes, ReadTestFile(second)) << name << " differs between runs";
        // The path is relative, so the test has to run from the folder that holds assets/.
        EXPECT_EQ(bytes, ReadTestFile(std::string("assets/audio/sfx/") + name + ".ogg"))
            << name << " differs from the built asset";
    }
}

TEST(SoundBuild, UnknownNameFailsAndWritesNothing)
{
    const TempFolder temp;
    ASSERT_FALSE(temp.Path().empty());
    const std::filesystem::path output = temp.File("SFX_Nothing.ogg");
    // An unknown name has its own exit code, 2; the other failures tested here give 1.
    EXPECT_EQ(MakeSound("SFX_Nothing", output), 2);
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST(SoundBuild, OutputThatCannotBeReplacedFailsAndLeavesNoPartialFile)
{
    const TempFolder temp;
    ASSERT_FALSE(temp.Path().empty());
    // A folder stands where the sound should go: the sound is made but cannot be moved
    // into place.
    const std::filesystem::path output = temp.File("click.ogg");
    std::filesystem::create_directory(output);
    EXPECT_EQ(MakeSound("SFX_Button_Click", output), 1);
    EXPECT_TRUE(std::filesystem::is_directory(output));
    // This looks for the output path with ".partial" added. If the generator's temporary name
    // changes, this line must change too, or it will pass without checking anything.
    EXPECT_FALSE(std::filesystem::exists(temp.File("click.ogg.partial")));
}

TEST(SoundBuild, CatalogueCheckFailsWhenTheManifestListsOtherSounds)
{
    const TempFolder temp;
    ASSERT_FALSE(temp.Path().empty());
    const std::string shipped = ReadTestFile(BRINMOOR_ASSET_MANIFEST);
    // The erase below relies on this line being found: erasing from npos would throw.
    ASSERT_NE(shipped.find("assets/audio/sfx/SFX_Flee.ogg\n"), std::string::npos);
    std::string withoutFlee = shipped;
    // The newline goes with the entry, so the shortened manifest has no blank line that could fail
    // the check for another reason.
    withoutFlee.erase(withoutFlee.find("assets/audio/sfx/SFX_Flee.ogg\n"),
                      std::string("assets/audio/sfx/SFX_Flee.ogg\n").size());
    struct Case
    {
        const char* name;
        std::string manifest;
        int exitCode;
    };
    const Case cases[] = {
        {"the shipped manifest", shipped, 0},
        {"a catalogued sound left out", withoutFlee, 1},
        {"a sound nobody makes", shipped + "assets/audio/music/Music_Nothing.ogg\n", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string manifest = temp.File("manifest.txt");
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // generator reads it. Opening it again for the next case replaces the old contents.
        std::ofstream(manifest) << c.manifest;
        // In check mode "--check" takes the place of the sound name and the manifest path that of
        // the output.
        EXPECT_EQ(MakeSound("--check", manifest), c.exitCode);
    }
    EXPECT_EQ(MakeSound("--check", temp.File("absent.txt")), 1);
}
