// The player's settings file: values kept from one run to the next, and a damaged file
// reported once and replaced by the defaults.
#include "core/Settings.h"
#include "tests/support/GameAppTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
class SettingsTest : public GameAppTest
{
protected:
    // The file in a config folder that does not exist yet.
    std::string Path() const { return folder.File("config/brinmoor/settings.arc"); }

    // A file holding the values, as the game writes it.
    std::string WrittenFile(const std::string& key, const std::string& value)
    {
        Settings written(Path());
        written.SetString(key, value);
        EXPECT_TRUE(written.Save());
        return ReadTestFile(Path());
    }

    // A file of one element with one parameter, as the arc format stores it.
    static std::string ElementFile(const char* element, const std::string& key,
                                   const std::string& value)
    {
        ArcNode root;
        root.AddChild(element).SetParameter(key, value);
        std::string bytes;
        root.Serialize(bytes);
        return Stored(bytes);
    }

    // Plain content scrambled as on disk.
    static std::string Stored(std::string plain)
    {
        ArcNode::Scramble(plain.data(), plain.size());
        return plain;
    }

    // The lines reporting damage on standard error while loading and reading the volume.
    std::string DamageReported(Settings& settings)
    {
        ::testing::internal::CaptureStderr();
        settings.Load();
        settings.GetInt("volume", 7, 0, 10);
        settings.GetReal("scale", 1.5, 0.5, 2.0);
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(SettingsTest, ValuesSavedAreReadBackAtTheNextLoad)
{
    Settings settings(Path());
    settings.Load();
    EXPECT_EQ(settings.GetInt("volume", 7, 0, 10), 7) << "no file: the fallback";
    EXPECT_TRUE(settings.SetInt("volume", 3));
    EXPECT_TRUE(settings.SetReal("scale", 0.625));
    EXPECT_TRUE(settings.SetString("name", "Up Arrow"));
    ASSERT_TRUE(settings.Save()) << "the config folder is made on the way";

    Settings next(Path());
    next.Load();
    EXPECT_EQ(next.GetInt("volume", 7, 0, 10), 3);
    EXPECT_DOUBLE_EQ(next.GetReal("scale", 1.0, 0.0, 1.0), 0.625);
    EXPECT_EQ(next.GetString("name", ""), "Up Arrow");
    EXPECT_EQ(next.GetString("absent", "fallback"), "fallback");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.File("config/brinmoor")),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left beside the settings";
}

TEST_F(SettingsTest, TextTheFileCannotKeepIsRefused)
{
    Settings settings(Path());
    EXPECT_FALSE(settings.SetString("name", "K\xc3\xb6ln"));
    EXPECT_FALSE(settings.SetInt("bad}key", 1));
    EXPECT_EQ(settings.GetString("name", "none"), "none");
}

TEST_F(SettingsTest, ADamagedFileIsReportedOnceAndReplacedByTheDefaults)
{
    const std::string good = WrittenFile("volume", "4");
    struct Case
    {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"garbage", Stored("not a settings file"), "byte 0: Corrupt Data!"},
        {"cut short", good.substr(0, good.size() / 2), "the file ends inside the element"},
        {"another element", ElementFile("Keyboard", "up", "87"), "no single"},
        {"a word for a number", WrittenFile("volume", "loud"), "volume is \"loud\""},
        {"a number out of range", WrittenFile("volume", "11"), "from 0 to 10"},
        {"a real out of range", WrittenFile("scale", "9"), "scale is \"9\""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        WriteTestFile(Path(), c.bytes);
        app->logBuffer.clear();
        Settings settings(Path());
        const std::string reported = DamageReported(settings);
        EXPECT_NE(reported.find(Path()), std::string::npos) << reported;
        EXPECT_NE(reported.find(c.reason), std::string::npos) << reported;
        EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1) << reported;
        EXPECT_NE(app->logBuffer.find("WARNING: The settings file " + Path()), std::string::npos);
        EXPECT_EQ(settings.GetInt("volume", 7, 0, 10), 7);
        EXPECT_DOUBLE_EQ(settings.GetReal("scale", 1.5, 0.5, 2.0), 1.5);

        Settings next(Path());
        EXPECT_EQ(DamageReported(next), "") << "the damaged file was replaced";
    }
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsDamageToo)
{
    // A folder where the file should be cannot be read as one.
    std::filesystem::create_directories(Path());
    Settings settings(Path());
    const std::string reported = DamageReported(settings);
    EXPECT_NE(reported.find("cannot be read"), std::string::npos) << reported;
    EXPECT_EQ(settings.GetInt("volume", 7, 0, 10), 7);
    EXPECT_FALSE(settings.Save()) << "nor can it be replaced";
}
} // namespace
