/*
 * Builds real folder layouts under a temporary prefix, asks DataDirectoryCandidates where to look
 * and lets FindDataDirectory pick from that list. When nothing is found, the same list goes to
 * MissingDataMessage, so the text is checked against the places really searched. The second test
 * looks at the candidate list alone and creates no folders.
 */
#include "core/DataDirectory.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
// A prefix laid out as a build tree or an installed tree would be: which of its folders hold
// an assets folder is up to each case.
struct LookupCase
{
    const char* name;
    bool programHasAssets;   // prefix/bin/assets, as in the build tree
    bool installedHasAssets; // prefix/share/brinmoor/assets
    bool overrideSet;        // BRINMOOR_DATA_DIR names prefix/custom
    bool overrideHasAssets;  // prefix/custom/assets
    const char* expected;    // the folder found, under prefix; empty for none
};

const LookupCase kLookupCases[] = {
    {"next to the program first", true, true, false, false, "bin"},
    {"installed tree when the program's folder has none", false, true, false, false,
     "share/brinmoor"},
    {"the variable wins over both", true, true, true, true, "custom"},
    {"a variable naming a folder without data finds nothing", true, true, true, false, ""},
    {"nowhere", false, false, false, false, ""},
};

void MakeAssets(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder / "assets");
}

TEST(DataDirectory, LooksInTheVariableThenNextToTheProgramThenTheInstalledShare)
{
    for (const LookupCase& c : kLookupCases)
    {
        SCOPED_TRACE(c.name);
        // A new prefix for each case, so that folders made for one cannot be found by the next.
        TempFolder prefix;
        const std::filesystem::path root = prefix.Path();
        // bin exists in every case, so the second one shows that a program folder without assets
        // inside is passed over.
        std::filesystem::create_directories(root / "bin");
        if (c.programHasAssets)
            MakeAssets(root / "bin");
        if (c.installedHasAssets)
            MakeAssets(root / "share/brinmoor");
        // In the fourth case custom is never created, so the variable names a folder that does not
        // exist.
        if (c.overrideHasAssets)
            MakeAssets(root / "custom");
        const std::string custom = (root / "custom").string();

        const std::vector<std::string> candidates =
            DataDirectoryCandidates((root / "bin").string(), c.overrideSet ? custom.c_str() : "");
        const std::string found = FindDataDirectory(candidates);

        const std::string expected = c.expected[0] == '\0' ? "" : (root / c.expected).string();
        EXPECT_EQ(found, expected);
        if (found.empty())
        {
            const std::string message = MissingDataMessage(candidates);
            for (const std::string& candidate : candidates)
            {
                EXPECT_NE(message.find(candidate), std::string::npos)
                    << "names " << candidate << ": " << message;
            }
            EXPECT_NE(message.find(kDataDirectoryVariable), std::string::npos) << message;
        }
    }
}

TEST(DataDirectory, RelativeFoldersAreMadeAbsoluteBeforeTheGameChangesFolder)
{
    const std::vector<std::string> candidates = DataDirectoryCandidates("/opt/game/bin", "data");
    // Stops the test before candidates[0] is read from an empty list.
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0], (std::filesystem::current_path() / "data").string());

    // With null for the variable, the share folder is derived from the parent of the program's
    // folder: /opt/game/bin leads to /opt/game/share/brinmoor.
    const std::vector<std::string> installed = DataDirectoryCandidates("/opt/game/bin", nullptr);
    EXPECT_EQ(installed, (std::vector<std::string>{"/opt/game/bin", "/opt/game/share/brinmoor"}));
}
} // namespace
