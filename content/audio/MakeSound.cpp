// Content build tool: synthesises one sound of the catalog and writes it as Ogg Vorbis.
//
//     brinmoor_make_sound NAME OUT.ogg
//
// The output is the same bytes on every run: all randomness comes from fixed seeds and
// the Ogg stream serial number is derived from the name.

#include "content/audio/SoundCatalog.h"

#include "content/audio/synth/OggWriter.h"
#include "core/Fnv1a.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s NAME OUT.ogg\n", argv[0]);
        return 2;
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
