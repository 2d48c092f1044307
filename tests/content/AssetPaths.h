#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A path to an asset and where it was named ("gui/Button.cpp:13", "asset-manifest.txt:9").
struct AssetReference
{
    std::string path;
    std::string origin;
};

// A string literal of source text that names an asset, with its line (1-based).
struct AssetLiteral
{
    int line = 0;
    std::string path;

    bool operator==(const AssetLiteral&) const = default;
};

// Turns a path written with backslashes ("assets\\data\\x.arc") into one with slashes.
std::string NormalizeAssetPath(std::string_view path);

// The string literals of C++ source text that begin with "assets/" or "assets\", with
// escapes resolved and backslashes turned into slashes. Comments, character literals and
// raw strings are understood, so a quote inside them does not start a literal.
std::vector<AssetLiteral> FindAssetLiterals(std::string_view source);

// Every asset literal in the .cpp and .h files of the game's source folders.
std::vector<AssetReference> ScanGameSources(const std::filesystem::path& sourceRoot);

// The paths of a list file: one per line, '#' comment lines and blank lines skipped.
std::vector<AssetReference> ReadAssetList(const std::filesystem::path& listFile);

// One line per reference whose file (or, for a path ending in '/', folder) does not exist
// relative to the working directory; empty when all exist.
std::string MissingAssets(const std::vector<AssetReference>& references);

// One line per reference that the manifest does not list, neither itself nor as a file
// below a listed folder (a path ending in '/'); empty when all are listed.
std::string UnlistedAssets(const std::vector<AssetReference>& references,
                           const std::vector<AssetReference>& manifest);

// Every regular file below the folder "assets" of the working directory, as the game names
// it ("assets/audio/sfx/SFX_Flee.ogg"), sorted.
std::vector<AssetReference> BuiltAssetFiles();

// Every regular file below a folder whose name ends with the extension (".png"), sorted.
std::vector<std::filesystem::path> FilesWithExtension(const std::filesystem::path& folder,
                                                      std::string_view extension);
