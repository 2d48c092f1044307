// Every asset the game names, in its code and in the list of fixed asset names, is built.

#include "AssetPaths.h"

#include <gtest/gtest.h>

namespace
{

struct ScanCase
{
    const char* source;
    std::vector<AssetLiteral> expected;
};

} // namespace

// Shows a literal in failure messages as line:path.
void PrintTo(const AssetLiteral& literal, std::ostream* out)
{
    *out << literal.line << ":" << literal.path;
}

TEST(AssetScan, FindsTheLiteralsTheCompilerSees)
{
    const ScanCase cases[] = {
        {"auto p = \"assets/a.png\";", {{1, "assets/a.png"}}},
        {"// \"assets/commented.png\"\nint x;", {}},
        {"/* \"assets/c.png\"\n */ int y;", {}},
        {"\"assets\\\\data\\\\x.arc\"", {{1, "assets/data/x.arc"}}},
        {"char q = '\"'; auto p = \"assets/after.png\";", {{1, "assets/after.png"}}},
        {"int n = 1'000; auto p = \"assets/n.png\";", {{1, "assets/n.png"}}},
        {"auto r = R\"x(assets/raw.ogg)x\";", {{1, "assets/raw.ogg"}}},
        {"\"not/assets/x.png\" \"say \\\"assets/q\\\"\"", {}},
        {"f(\"assets/a.png\",\n  \"assets/b.ogg\");", {{1, "assets/a.png"}, {2, "assets/b.ogg"}}},
        {"\"assets/graphics/sprites/entity/\" + name", {{1, "assets/graphics/sprites/entity/"}}},
    };
    for (const ScanCase& scan : cases)
    {
        EXPECT_EQ(FindAssetLiterals(scan.source), scan.expected) << scan.source;
    }
}

TEST(AssetFiles, EveryAssetTheGameCodeNamesIsBuilt)
{
    const std::vector<AssetReference> references = ScanGameSources(BRINMOOR_SOURCE_DIR);
    ASSERT_FALSE(references.empty()) << "the game's code names no assets at all";
    EXPECT_EQ(MissingAssets(references), "");
}

TEST(AssetFiles, EveryAssetTheGameLoadsByFixedNameIsBuilt)
{
    const std::vector<AssetReference> references = ReadAssetList(BRINMOOR_EXPECTED_ASSETS);
    ASSERT_FALSE(references.empty()) << "cannot read " << BRINMOOR_EXPECTED_ASSETS;
    EXPECT_EQ(MissingAssets(references), "");
}
