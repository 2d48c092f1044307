// The asset manifest is the game's list of assets: every entry is built, nothing else is,
// and every asset path the game's code names is listed and built.

#include "AssetPaths.h"

#include <gtest/gtest.h>

namespace
{

// One piece of source text and the literals the scanner must report for it, in order.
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
    // The sources are themselves C++ literals, so one level of escaping is gone before the scanner
    // sees them: the fourth case reaches it with doubled backslashes and must come out with single
    // slashes. A literal cut off before a variable part, as in the last case, is kept as a folder
    // path.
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

TEST(AssetFiles, EveryAssetTheGameCodeNamesIsListedAndBuilt)
{
    const std::vector<AssetReference> references = ScanGameSources(BRINMOOR_SOURCE_DIR);
    // An empty list would pass both checks below without testing anything.
    ASSERT_FALSE(references.empty()) << "the game's code names no assets at all";
    // Listed and built are separate questions: the first compares against the manifest, the second
    // looks on disk.
    EXPECT_EQ(UnlistedAssets(references, ReadAssetList(BRINMOOR_ASSET_MANIFEST)), "");
    EXPECT_EQ(MissingAssets(references), "");
}

TEST(AssetFiles, EveryListedAssetIsBuilt)
{
    const std::vector<AssetReference> manifest = ReadAssetList(BRINMOOR_ASSET_MANIFEST);
    ASSERT_FALSE(manifest.empty()) << "cannot read " << BRINMOOR_ASSET_MANIFEST;
    EXPECT_EQ(MissingAssets(manifest), "");
}

// Runs the comparison the other way round: files on disk are the references, so a leftover file
// that no manifest entry covers is reported.
TEST(AssetFiles, NothingButTheListedAssetsIsBuilt)
{
    const std::vector<AssetReference> built = BuiltAssetFiles();
    ASSERT_FALSE(built.empty()) << "no assets/ folder in the working directory";
    EXPECT_EQ(UnlistedAssets(built, ReadAssetList(BRINMOOR_ASSET_MANIFEST)), "");
}

TEST(AssetFiles, AFileBelowAListedFolderIsListed)
{
    const std::vector<AssetReference> manifest = {{"assets/a/b.png", "m:1"},
                                                  {"assets/levels/", "m:2"}};
    EXPECT_EQ(UnlistedAssets({{"assets/a/b.png", "x"}, {"assets/levels/one.arc", "y"}}, manifest),
              "");
    // The listed folder's closing slash is part of the prefix, so "assets/levels/" covers
    // "assets/levels/one.arc" but not "assets/levelsX.arc".
    EXPECT_EQ(UnlistedAssets({{"assets/a/c.png", "x"}, {"assets/levelsX.arc", "y"}}, manifest),
              "assets/a/c.png (named at x)\nassets/levelsX.arc (named at y)\n");
}
