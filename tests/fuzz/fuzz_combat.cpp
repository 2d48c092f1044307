// Feeds arbitrary plain .arc content, read as a combat file, to the combat file reader and
// checks that every enemy it returns has a skill from the table. A fatal data error (what
// the game does with a bad number) ends the input, not the fuzzing.
#include "combat/CombatFile.h"
#include "core/ArcNode.h"
#include "core/DataError.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace
{

// Thrown by the fatal data error handler to leave the reader.
struct StoppedByData
{
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SetFatalDataHandler([](const std::string&) { throw StoppedByData{}; });
    ArcNode root;
    root.Parse(std::string_view(reinterpret_cast<const char*>(data), size), nullptr);
    try
    {
        CombatFile file;
        file.ReadElements(root, "fuzz_combat.arc");
        for (const CombatEnemyEntry& enemy : file.enemies)
        {
            if (enemy.skill == nullptr)
            {
                __builtin_trap();
            }
        }
    }
    catch (const StoppedByData&)
    {
    }
    root.DeleteChildren();
    return 0;
}
