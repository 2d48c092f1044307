/*
 * Installs the build and packs it as a Debian package, then inspects the results as files on disk.
 * External commands go through RunToEnd, which writes their output to a file that is read back
 * either as the failure message or as the data to check. The InstalledTree tests share one
 * installation, made before the first of them runs, while the package test works in its own folder
 * and starts from the build directory.
 */
#include "core/GameConstants.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace std::chrono_literals;

// Installing copies a few hundred files; packing also brings the build up to date first.
constexpr auto kCommandPatience = 300s;
// The sizes the desktop's icons are drawn at.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
// A PNG file's width and height: big-endian, right after its signature and IHDR header.
constexpr std::size_t kPngWidthOffset = 16;
// The 8-byte signature, the 4-byte chunk length and the 4-byte chunk type make 16 bytes; width and
// height take 4 each and end at 24.
constexpr std::size_t kPngHeaderSize = 24;

// Runs program with arguments in folder to its end, its output kept in output; true when it
// exited with 0.
bool RunToEnd(const std::string& program, const std::vector<std::string>& arguments,
              const std::string& folder, const std::string& output)
{
    RunningProgram command(program, folder, output, arguments);
    if (!command.Started())
    {
        return false;
    }
    // The -1 is ruled out before the wait macros read the status. A program ended by a signal
    // fails too, because WIFEXITED is then false.
    const int status = command.WaitForExit(kCommandPatience);
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The asset files the manifest lists (folder entries left out), as paths under assets/.
std::vector<std::string> ManifestFiles()
{
    // A manifest that cannot be opened gives an empty list and no error, so the caller has to
    // check for that.
    std::ifstream manifest(BRINMOOR_ASSET_MANIFEST);
    std::vector<std::string> files;
    for (std::string line; std::getline(manifest, line);)
    {
        // The prefix test must come first: back() is undefined on an empty line, and a line that
        // starts with assets/ is never empty. A line "assets/data/" is dropped as a folder.
        if (line.rfind("assets/", 0) == 0 && line.back() != '/')
        {
            files.push_back(line);
        }
    }
    return files;
}

// Reads four bytes starting at the given offset; the caller makes sure that bytes holds at least
// at + 4 of them.
std::uint32_t BigEndian32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
    {
        // The cast keeps bytes of 0x80 and above from being sign-extended over the higher bits
        // where char is signed. The bytes 0, 0, 1, 0 give 256.
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// The build installed once into a temporary prefix, shared by the suite's tests.
class InstalledTree : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        prefix = std::make_unique<TempFolder>();
        // A failed install is only recorded here; SetUp turns it into a failure of each test. The
        // output file lies inside the prefix, so it can be read for as long as the suite runs.
        installed =
            RunToEnd(BRINMOOR_CMAKE, {"--install", BRINMOOR_BUILD_DIR, "--prefix", prefix->Path()},
                     prefix->Path(), prefix->File("install-output.txt"));
    }
    // Destroys the folder object when the suite ends, without waiting for the program's static
    // objects to be destroyed.
    static void TearDownTestSuite() { prefix.reset(); }

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running on an incomplete tree.
        ASSERT_TRUE(installed) << ReadTestFile(prefix->File("install-output.txt"));
    }

    // The path of relative under the prefix.
    static std::string Installed(const std::string& relative) { return prefix->File(relative); }

    // Static because GoogleTest makes a new fixture object for each test, while the installation
    // has to outlive them all.
    static std::unique_ptr<TempFolder> prefix;
    static bool installed;
};

std::unique_ptr<TempFolder> InstalledTree::prefix;
bool InstalledTree::installed = false;

TEST_F(InstalledTree, HoldsTheProgramItsEngineAndEveryAsset)
{
    EXPECT_TRUE(std::filesystem::exists(Installed("bin/brinmoor")));
    EXPECT_TRUE(std::filesystem::exists(Installed("lib/brinmoor/libnimbo.so")));
    const std::vector<std::string> assets = ManifestFiles();
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(assets.empty());
    for (const std::string& asset : assets)
    {
        EXPECT_TRUE(std::filesystem::exists(Installed("share/brinmoor/" + asset))) << asset;
    }
}

TEST_F(InstalledTree, DesktopEntryMetainfoAndIconsNameTheGameAndPassTheValidators)
{
    const std::string id = kApplicationId;
    const std::string entryPath = Installed("share/applications/" + id + ".desktop");
    const std::string metainfoPath = Installed("share/metainfo/" + id + ".metainfo.xml");
    EXPECT_TRUE(RunToEnd("desktop-file-validate", {entryPath}, prefix->Path(),
                         prefix->File("desktop-file-validate.txt")))
        << ReadTestFile(prefix->File("desktop-file-validate.txt"));
    EXPECT_TRUE(RunToEnd("appstreamcli", {"validate", "--no-net", metainfoPath}, prefix->Path(),
                         prefix->File("appstreamcli.txt")))
        << ReadTestFile(prefix->File("appstreamcli.txt"));

    const std::string entry = ReadTestFile(entryPath);
    // The newline at the end of each string makes the match run to the end of the line, so an Exec
    // line with extra arguments would not do.
    for (const std::string& line :
         {std::string("Exec=brinmoor\n"), "Icon=" + id + "\n", "StartupWMClass=" + id + "\n"})
    {
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    }
    EXPECT_NE(ReadTestFile(metainfoPath).find("<content_rating"), std::string::npos);

    for (const int size : kIconSizes)
    {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const std::string png =
            ReadTestFile(Installed("share/icons/hicolor/" + folder + "/apps/" + id + ".png"));
        // Must be fatal: a missing or cut-off icon would make BigEndian32 read past the end of the
        // string.
        ASSERT_GE(png.size(), kPngHeaderSize) << folder;
        EXPECT_EQ(BigEndian32(png, kPngWidthOffset), static_cast<std::uint32_t>(size)) << folder;
        EXPECT_EQ(BigEndian32(png, kPngWidthOffset + 4), static_cast<std::uint32_t>(size))
            << folder;
    }
    EXPECT_NE(
        ReadTestFile(Installed("share/icons/hicolor/scalable/apps/" + id + ".svg")).find("<svg"),
        std::string::npos);
}

TEST(DebianPackage, DependsOnDebianRuntimePackagesAndHoldsTheInstalledTree)
{
    TempFolder out;
    // CPack is run in the build directory, where it looks for its configuration by default; -B
    // sends the package to the temporary folder.
    ASSERT_TRUE(RunToEnd(BRINMOOR_CPACK, {"-G", "DEB", "-B", out.Path()}, BRINMOOR_BUILD_DIR,
                         out.File("cpack.txt")))
        << ReadTestFile(out.File("cpack.txt"));
    std::string package;
    // The package's file name is not fixed here, so it is recognised by its extension among
    // whatever else lies in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(out.Path()))
    {
        if (entry.path().extension() == ".deb")
        {
            package = entry.path().string();
        }
    }
    ASSERT_FALSE(package.empty()) << ReadTestFile(out.File("cpack.txt"));

    ASSERT_TRUE(
        RunToEnd("dpkg-deb", {"--field", package, "Depends"}, out.Path(), out.File("depends.txt")));
    const std::string depends = ReadTestFile(out.File("depends.txt"));
    // Names are searched for as substrings, so a version condition after a package name does not
    // matter.
    for (const char* runtime : {"libsdl2-2.0-0", "libsdl2-mixer-2.0-0", "libfreetype6",
                                "libpng16-16", "fonts-adf-gillius"})
    {
        EXPECT_NE(depends.find(runtime), std::string::npos) << runtime << " in " << depends;
    }
    ASSERT_TRUE(
        RunToEnd("dpkg-deb", {"--contents", package}, out.Path(), out.File("contents.txt")));
    const std::string contents = ReadTestFile(out.File("contents.txt"));
    // The listing gives paths from the package root with a leading "./". The std::string wrappers
    // are needed because the braced list must have a single element type.
    for (const std::string& file :
         {std::string("./usr/bin/brinmoor"), std::string("./usr/lib/brinmoor/libnimbo.so"),
          "./usr/share/applications/" + std::string(kApplicationId) + ".desktop",
          std::string("./usr/share/brinmoor/assets/data/Game_GlobalData.arc")})
    {
        EXPECT_NE(contents.find(file), std::string::npos) << file;
    }
}
} // namespace
