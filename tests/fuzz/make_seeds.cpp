// Writes the fuzzers' seed corpus: plain .arc contents, valid and damaged, one per file: a
// level and a combat file as the game ships them, and small damaged forms.
#include "core/ArcNode.h"
#include "tests/arc/ArcTestBytes.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{

using arcbytes::kClose;
using arcbytes::kHeaderEnd;
using arcbytes::kOpen;
using arcbytes::Param;

// A small level as the editor writes it.
std::string Level()
{
    ArcNode root;
    // AddChild returns a reference to the new node, which is then filled in place inside the tree.
    ArcNode& level = root.AddChild("Level");
    for (const char* name : {"Ship", "Reef", "Island", "EnemyShip"})
    {
        ArcNode& object = level.AddChild(name);
        object.SetParameter("x", "120.5");
        object.SetParameter("y", "-44");
        object.SetParameter("collidable", "true");
        object.SetParameter("layer", "2");
        ArcNode& graphic = object.AddChild("Graphic");
        graphic.SetParameter("type", "Sprite");
        graphic.SetParameter("file", "assets/graphics/sprites/world/Reef.png");
        graphic.SetParameter("width", "64");
        graphic.SetParameter("height", "48");
        for (const char* kind : {"Circle", "AABB", "Polygon"})
        {
            // Each mask gets radius, width and height whatever its kind, so one loop body serves
            // the three kinds; four objects make twelve masks.
            ArcNode& mask = object.AddChild("CollisionMask");
            mask.SetParameter("type", kind);
            mask.SetParameter("radius", "20");
            mask.SetParameter("width", "30");
            mask.SetParameter("height", "10");
        }
    }
    std::string plain;
    root.Serialize(plain);
    // The text is already complete in its own string, so the tree can go before the return.
    root.DeleteChildren();
    return plain;
}

// A combat file: its rewards and two enemies.
std::string Combat()
{
    // Data is closed right after its header, so the enemies that follow are its siblings and not
    // its children.
    std::string plain = kOpen + "Data" + Param("foodReward", "20") + Param("hpReward", "10") +
                        Param("xpReward", "35") + kHeaderEnd + kClose;
    for (const char* name : {"Pirate", "Captain"})
    {
        plain += kOpen + name + Param("attackPower", "12") + Param("defencePower", "4") +
                 Param("health", "60") + Param("isBoss", "false") + Param("skill", "Stab") +
                 Param("speed", "7") + Param("sprite", "assets/graphics/Pirate.png") + kHeaderEnd +
                 kClose;
    }
    return plain;
}

bool WriteSeed(const std::string& folder, std::size_t index, const std::string& content)
{
    const std::string path = folder + "/seed-" + std::to_string(index);
    // Binary mode keeps the bytes as they are. The folder must exist already, since fopen does not
    // create one.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
    {
        return false;
    }
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    // fclose stands first in the condition so that the file is closed even after a short write; an
    // error while flushing at the close also counts as failure.
    return std::fclose(file) == 0 && written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fputs("usage: fuzz_arc_seeds FOLDER\n", stderr);
        return 2;
    }
    // The position in this list becomes the number in the file name: the level is seed-0, the
    // combat file seed-1 and the last form seed-8.
    const std::vector<std::string> seeds = {
        Level(),
        Combat(),
        kOpen + "A" + kHeaderEnd + kClose,
        kOpen + "A" + Param("k", "1") + Param("k", "2") + kHeaderEnd + kOpen + "B" + kHeaderEnd +
            kClose + kClose,
        kOpen + " spaced\nname" + Param("v", std::string("a\0b", 3)) + kHeaderEnd,
        kClose + kOpen + "A" + Param("k", "v"),
        kOpen + "A" + kOpen + "B" + kHeaderEnd + kClose,
        kHeaderEnd + kClose,
        kOpen + "A" + kHeaderEnd + "\x7d\x7d\x7d\x7d\x7d" + kClose,
    };
    for (std::size_t i = 0; i < seeds.size(); ++i)
    {
        // The first failure ends the run with 1 and leaves the seeds written before it in the
        // folder; a wrong argument count gives 2.
        if (!WriteSeed(argv[1], i, seeds[i]))
        {
            std::fprintf(stderr, "fuzz_arc_seeds: cannot write into %s\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
