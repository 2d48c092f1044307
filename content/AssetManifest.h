#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's asset manifest (content/asset-manifest.txt), as the content programs read it to
// check their catalogues against it.

// The paths the manifest lists, in its order ('#' comment lines and blank lines skipped), or
// nothing when the file cannot be read.
std::optional<std::vector<std::string>> ReadAssetManifest(const std::string& manifestPath);

// The listed paths that start with prefix and are files, not folders.
std::vector<std::string> ManifestFilesUnder(const std::vector<std::string>& paths,
                                            std::string_view prefix);
