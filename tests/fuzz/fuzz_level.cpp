// Feeds arbitrary plain .arc content, read as a level file, to the level schema's readers:
// every element's kind, texts, flags, position, layer, masks and graphic node. A fatal data
// error (what the game does with a bad number) ends the input, not the fuzzing.
#include "core/ArcNode.h"
#include "core/DataError.h"
#include "entity/Entity.h"
#include "entity/LevelSchema.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace
{

// The file named in the readers' errors.
const std::string kFile = "fuzz_level.arc";

// Thrown by the fatal data error handler to leave the readers.
struct StoppedByData
{
};

void ReadElement(const LevelElement& element)
{
    element.Kind();
    element.Text("text");
    element.Flag("collidable");
    element.Position();
    element.Layer();
    element.GraphicNode();
    Entity entity;
    element.MakeMasks(entity, kLevelMaskAABB | kLevelMaskCircle | kLevelMaskPolygon);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SetFatalDataHandler([](const std::string&) { throw StoppedByData{}; });
    ArcNode root;
    root.Parse(std::string_view(reinterpret_cast<const char*>(data), size), nullptr);
    try
    {
        if (!root.children.empty())
        {
            const auto& elements = root.children.front()->children;
            for (std::size_t i = 0; i < elements.size(); ++i)
            {
                ReadElement(LevelElement(*elements[i], kFile, i));
            }
        }
    }
    catch (const StoppedByData&)
    {
    }
    root.DeleteChildren();
    return 0;
}
