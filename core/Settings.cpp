/*
 * Keeps named text values in memory and moves them to and from one scrambled file. Load reads the
 * bytes and hands them to TakeValues, which fills values_ or returns a reason, and a reason leads
 * to ReplaceDamagedFile. The numeric getters convert the stored text on each call and repair a bad
 * value on the spot, so reading a setting can write the file. Such a repair saves every value
 * held, including ones set but not yet saved.
 */
#include "core/Settings.h"

#include "core/AtomicFile.h"
#include "core/GameLog.h"
#include "core/PlayerFolders.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace
{
// A settings file holds a few short lines' worth; anything far larger is no settings file
// and is not read into memory.
constexpr std::size_t kLargestSettingsFile = 1u << 20;
// Digits enough that a real number reads back as the value written.
constexpr const char* kRealFormat = "%.9g";
// The longest text this format gives a finite double, such as -1.23456789e-308, takes 16
// characters and a terminator.
constexpr std::size_t kRealTextSize = 32;

// True when the text can be stored as a name or value of the file.
bool IsStorable(const std::string& text)
{
    // Empty text passes. The cast keeps bytes above 127 from arriving as negative numbers where
    // char is signed.
    return std::none_of(text.begin(), text.end(),
                        [](char byte)
                        { return ArcNode::IsKeywordByte(static_cast<unsigned char>(byte)); });
}

// Reads the whole file into content; false with the reason in why when it cannot.
bool ReadSettingsFile(const std::string& path, std::string& content, std::string& why)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
    {
        why = "it cannot be read (" + error.message() + ")";
        return false;
    }
    if (size > kLargestSettingsFile)
    {
        why = "it is larger than a settings file can be (" + std::to_string(size) + " bytes)";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A failed open sets failbit without eofbit and ends here, while an empty file passes and is
    // left to the parser to judge.
    if (!in.good() && !in.eof())
    {
        why = std::string("it cannot be read (") + std::strerror(errno) + ")";
        return false;
    }
    return true;
}

std::string RealText(double value)
{
    char text[kRealTextSize];
    std::snprintf(text, sizeof text, kRealFormat, value);
    return text;
}
} // namespace

Settings::Settings(std::string path) : path_(std::move(path)) {}

std::string Settings::DefaultPath()
{
    const std::string folder = PlayerConfigFolder();
    // An empty folder stays empty, rather than giving "/settings.arc" at the root of the disk.
    return folder.empty() ? folder : folder + "/" + kFileName;
}

void Settings::Load()
{
    // Cleared before the early return, so a missing file leaves no values from an earlier load.
    values_.clear();
    std::error_code error;
    if (path_.empty() || !std::filesystem::exists(path_, error))
    {
        return;
    }
    std::string content;
    std::string why;
    // A failed read has already filled why and skips TakeValues; otherwise why takes the parser's
    // answer, which is empty when the values were accepted.
    if (!ReadSettingsFile(path_, content, why) || !(why = TakeValues(std::move(content))).empty())
    {
        ReplaceDamagedFile(why);
    }
}

std::string Settings::TakeValues(std::string stored)
{
    ArcNode root;
    ArcNode::ParseError error;
    ArcNode::ParseEnd end;
    std::string why;
    // A parse can succeed and still report damage through end, so that is checked apart. values_
    // is assigned only once all three checks pass: a file with two top-level elements parses, yet
    // is refused because size() is 2.
    if (!root.ParseScrambled(std::move(stored), &error, &end))
    {
        why = "byte " + std::to_string(error.offset) + ": " + error.message;
    }
    else if (!end.Damage().empty())
    {
        why = end.Damage();
    }
    else if (root.children.size() != 1 || root.children.front()->name != kElementName)
    {
        why = std::string("it holds no single \"") + kElementName + "\" element";
    }
    else
    {
        values_ = root.children.front()->parameters;
    }
    return why;
}

bool Settings::Save() const
{
    if (path_.empty())
    {
        return false;
    }
    // Builds the shape TakeValues demands, a root with one kElementName child, and scrambles it
    // because Load reads with ParseScrambled.
    ArcNode root;
    root.AddChild(kElementName).parameters = values_;
    std::string bytes;
    root.Serialize(bytes);
    ArcNode::Scramble(bytes.data(), bytes.size());
    // An error here is dropped because the result of the write below decides what Save logs and
    // returns.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    const bool written = WriteFileAtomically(path_, bytes) == AtomicFileResult::Written;
    if (!written)
    {
        GameLogError("Cannot write the settings to " + path_ + ": " + std::strerror(errno));
    }
    return written;
}

void Settings::ReportDamage(const std::string& what)
{
    // Nothing resets the flag, not even another Load. It silences only the message; the callers
    // still repair later damage.
    if (damageReported_)
    {
        return;
    }
    damageReported_ = true;
    const std::string line =
        "The settings file " + path_ + " is damaged (" + what + "): the defaults are used.";
    std::fprintf(stderr, "%s\n", line.c_str());
    GameLogWarning(line);
}

void Settings::ReplaceDamagedFile(const std::string& what)
{
    ReportDamage(what);
    // The file written next holds an element without values. The defaults themselves are not
    // stored: each getter supplies its fallback for the absent key.
    values_.clear();
    Save();
}

void Settings::ReplaceDamagedValue(const std::string& key, const std::string& expected,
                                   const std::string& fallback)
{
    // The report goes first because it quotes the bad text, which the next line overwrites.
    ReportDamage(key + " is \"" + values_[key] + "\", not " + expected);
    values_[key] = fallback;
    Save();
}

int Settings::GetInt(const std::string& key, int fallback, int lowest, int highest)
{
    const auto found = values_.find(key);
    if (found == values_.end())
    {
        return fallback;
    }
    const ArcNumber<int> number = ArcNode::ArcToInt(found->second);
    // Both bounds are accepted. With a range of 0 to 10 and a fallback of 5, a stored 12 becomes 5
    // in the file and 5 is returned. The fallback must lie in the range itself, as it is checked
    // like any stored value on the next read.
    if (!number.Ok() || number.value < lowest || number.value > highest)
    {
        ReplaceDamagedValue(
            key, "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest),
            std::to_string(fallback));
        return fallback;
    }
    return number.value;
}

double Settings::GetReal(const std::string& key, double fallback, double lowest, double highest)
{
    const auto found = values_.find(key);
    if (found == values_.end())
    {
        return fallback;
    }
    // The text is read as a float and widened on return, so a stored 0.1 comes back as about
    // 0.1000000015.
    const ArcNumber<float> number = ArcNode::ArcToFloat(found->second);
    if (!number.Ok() || number.value < lowest || number.value > highest)
    {
        ReplaceDamagedValue(key, "a number from " + RealText(lowest) + " to " + RealText(highest),
                            RealText(fallback));
        return fallback;
    }
    return number.value;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const
{
    // Any text is acceptable here, so no damage can be found and the method can stay const.
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

bool Settings::SetInt(const std::string& key, int value)
{
    return Store(key, std::to_string(value));
}

bool Settings::SetReal(const std::string& key, double value)
{
    return Store(key, RealText(value));
}

bool Settings::SetString(const std::string& key, const std::string& value)
{
    return Store(key, value);
}

bool Settings::Store(const std::string& key, const std::string& text)
{
    // Both texts are checked before values_ is touched, so a refusal keeps the value already held.
    if (!IsStorable(key) || !IsStorable(text))
    {
        return false;
    }
    values_[key] = text;
    return true;
}
