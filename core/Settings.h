#pragma once

#include "core/ArcNode.h"

#include <climits>
#include <string>

// The player's settings: values by name, kept between runs in one .arc file (one "Settings"
// element whose parameters are the values). Values are read with a fallback for when they
// are absent, so a setting added later needs nothing in an older file. A damaged file (one
// that cannot be read, is malformed or cut short, or holds a value out of its range) is
// reported once, on standard error and in the log, in one line naming the file and what
// was wrong, and replaced by the defaults; it never stops the game. Names and text values
// are ASCII.
class Settings
{
public:
    // The file's name in the player's config folder, and the element that holds the values.
    static constexpr const char* kFileName = "settings.arc";
    static constexpr const char* kElementName = "Settings";

    // A store of no values, kept in the file at path (nothing is read yet); an empty path
    // keeps the settings for this run only.
    explicit Settings(std::string path);

    // The settings file in the player's config folder ($XDG_CONFIG_HOME/brinmoor), or
    // empty text when there is no home folder to keep it in.
    static std::string DefaultPath();

    // Reads the file, replacing every value held. A missing file leaves the defaults
    // without a word; a damaged one is reported and replaced by the defaults.
    void Load();
    // Writes every value to the file through a temporary file in the same folder, which is
    // made first if need be; false (logged) when it cannot be written.
    bool Save() const;

    // The whole number stored under key, or fallback when there is none. A stored value that
    // is no whole number from lowest to highest is damage: reported, and replaced in the
    // file by fallback.
    int GetInt(const std::string& key, int fallback, int lowest = INT_MIN, int highest = INT_MAX);
    // The number stored under key, or fallback; a value that is no number from lowest to
    // highest is damage, as for GetInt.
    double GetReal(const std::string& key, double fallback, double lowest, double highest);
    // The text stored under key, or fallback when there is none.
    std::string GetString(const std::string& key, const std::string& fallback) const;

    // Store a value under key, replacing any value held; the file is written by Save.
    // False, with nothing stored, when key or value holds a byte the file cannot keep (the
    // format's keyword bytes, which no ASCII text holds).
    bool SetInt(const std::string& key, int value);
    bool SetReal(const std::string& key, double value);
    bool SetString(const std::string& key, const std::string& value);

    // The file the settings are kept in.
    const std::string& Path() const { return path_; }

private:
    // Why the content read from the file cannot be used, or empty text when it can; fills
    // values_ from it when it can.
    std::string TakeValues(std::string stored);
    // Stores text under key when both can be kept in the file.
    bool Store(const std::string& key, const std::string& text);
    // Says once per run, on standard error and in the log, that the file is damaged and why.
    void ReportDamage(const std::string& what);
    // Reports damage, drops every value and writes the defaults over the file.
    void ReplaceDamagedFile(const std::string& what);
    // Reports that the value under key is no value it can be, and writes fallback over it
    // (the other values are the player's and stay).
    void ReplaceDamagedValue(const std::string& key, const std::string& expected,
                             const std::string& fallback);

    std::string path_;
    ArcParameters values_;
    // Set once damage has been reported, so that a run reports at most one line.
    bool damageReported_ = false;
};
