// Content build tool: synthesises one sound of the catalog and writes it as Ogg Vorbis, or
// checks that the catalogue holds exactly the sounds the asset manifest lists.
//
//     brinmoor_make_sound NAME OUT.ogg
//     brinmoor_make_sound --check asset-manifest.txt
//
// The output is the same bytes on every run: all randomness comes from fixed seeds and
// the Ogg stream serial number is derived from the name.

#include "content/AssetManifest.h"
#include "content/audio/SoundCatalog.h"

#include "content/audio/synth/OggWriter.h"
#include "core/Fnv1a.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace
{
constexpr const char* kAudioPrefix = "assets/audio/";
constexpr const char* kSoundExtension = ".ogg";

// The sound name of a manifest path: "assets/audio/sfx/SFX_Flee.ogg" gives "SFX_Flee".
std::string SoundName(const std::string& path)
{
    const std::string file = std::filesystem::path(path).filename().string();
    return file.ends_with(kSoundExtension)
               ? file.substr(0, file.size() - std::string_view(kSoundExtension).size())
               : file;
}

// 0 when the catalogue and the manifest's sounds are the same names; 1 (each difference
// reported) when not, or when the manifest cannot be read.
int CheckCatalogue(const char* tool, const std::string& manifestPath)
{
    const auto manifest = ReadAssetManifest(manifestPath);
    if (!manifest)
    {
        std::fprintf(stderr, "%s: cannot read %s\n", tool, manifestPath.c_str());
        return 1;
    }
    std::vector<std::string> listed;
    for (const std::string& path : ManifestFilesUnder(*manifest, kAudioPrefix))
    {
        listed.push_back(SoundName(path));
    }
    int differences = 0;
    for (const std::string& name : listed)
    {
        if (FindSound(name) == nullptr)
        {
            std::fprintf(stderr, "%s: %s lists %s, which the sound catalogue cannot make\n", tool,
                         manifestPath.c_str(), name.c_str());
            ++differences;
        }
    }
    for (const SoundEntry& entry : SoundCatalog())
    {
        if (std::find(listed.begin(), listed.end(), entry.name) == listed.end())
        {
            std::fprintf(stderr, "%s: the sound catalogue makes %s, which %s does not list\n", tool,
                         std::string(entry.name).c_str(), manifestPath.c_str());
            ++differences;
        }
    }
    return differences == 0 ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s NAME OUT.ogg | --check MANIFEST\n", argv[0]);
        return 2;
    }
    if (std::string_view(argv[1]) == "--check")
    {
        return CheckCatalogue(argv[0], argv[2]);
    }
    const SoundEntry* entry = FindSound(argv[1]);
    if (entry == nullptr)
    {
        std::fprintf(stderr, "%s: no sound named %s\n", argv[0], argv[1]);
        return 2;
    }
    const std::filesystem::path out(argv[2]);
    std::error_code ignored;
    std::filesystem::create_directories(out.parent_path(), ignored);
    // Written beside the target and renamed, so an interrupted build leaves no half file.
    const std::string partial = out.string() + ".partial";
    if (!synth::WriteOggVorbis(entry->make(), partial, Fnv1aHash(entry->name), entry->quality))
    {
        return 1;
    }
    std::error_code renameError;
    std::filesystem::rename(partial, out, renameError);
    if (renameError)
    {
        std::filesystem::remove(partial, ignored);
        std::fprintf(stderr, "%s: cannot move %s into place: %s\n", argv[0], partial.c_str(),
                     renameError.message().c_str());
        return 1;
    }
    return 0;
}
