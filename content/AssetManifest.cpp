/*
 * Reads a plain text list into memory once, keeping the order of its lines, and then filters that
 * list by prefix without reopening the file.
 */
#include "content/AssetManifest.h"

#include <fstream>

std::optional<std::vector<std::string>> ReadAssetManifest(const std::string& manifestPath)
{
    std::ifstream manifest(manifestPath);
    if (!manifest)
    {
        return std::nullopt;
    }
    std::vector<std::string> paths;
    std::string line;
    while (std::getline(manifest, line))
    {
        // getline leaves the '\r' of a CRLF line where the platform does not strip it; kept, it
        // would turn a blank line into a path.
        if (!line.empty() && line.back() == '\r')
        {
            line.pop_back();
        }
        if (!line.empty() && line.front() != '#')
        {
            paths.push_back(line);
        }
    }
    return paths;
}

std::vector<std::string> ManifestFilesUnder(const std::vector<std::string>& paths,
                                            std::string_view prefix)
{
    std::vector<std::string> files;
    for (const std::string& path : paths)
    {
        if (path.starts_with(prefix) && !path.ends_with('/'))
        {
            files.push_back(path);
        }
    }
    return files;
}
