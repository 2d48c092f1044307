// The shipped levels loaded in the editor and saved under a new name build the same world
// in the game's own loaders: the same entities by name, position, layer, masks and graphic.
#include "EditorRunTest.h"

#include "entity/CollisionMask.h"
#include "entity/Graphics.h"
#include "entity/Sprite.h"
#include "entity/TexturedMesh.h"
#include "world/island/IslandEnemy.h"
#include "world/island/IslandPlayer.h"
#include "world/island/IslandScene.h"

#include <cmath>
#include <cstdio>

namespace
{
constexpr double kFullTurn = 6.283185307179586;

// A number as the comparison sees it: three decimals, so that the six of the editor's
// files and the float of the game agree.
std::string Rounded(double value)
{
    char text[48];
    std::snprintf(text, sizeof(text), "%.3f", std::abs(value) < 0.0005 ? 0.0 : value);
    return text;
}

// An angle as the comparison sees it: the editor keeps angles within half a turn of zero,
// which draws the same.
std::string Angle(double radians)
{
    double folded = std::fmod(radians, kFullTurn);
    if (folded < 0.0)
    {
        folded += kFullTurn;
    }
    if (kFullTurn - folded < 0.0005)
    {
        folded = 0.0;
    }
    return Rounded(folded);
}

std::string Describe(Graphics* graphic)
{
    if (graphic == nullptr)
    {
        return "no graphic";
    }
    std::string file;
    if (auto* sprite = dynamic_cast<Sprite*>(graphic))
    {
        file = sprite->file;
    }
    else if (auto* mesh = dynamic_cast<TexturedMesh*>(graphic))
    {
        file = mesh->file + " tiles " + Rounded(mesh->tileX) + " x " + Rounded(mesh->tileY) +
               " scroll " + Rounded(mesh->scrollX) + ", " + Rounded(mesh->scrollY);
    }
    return "graphic " + std::to_string(graphic->GetType()) + " " + file + " " +
           Rounded(graphic->width) + " x " + Rounded(graphic->height) + " at " +
           Rounded(graphic->offset.x) + ", " + Rounded(graphic->offset.y) + " turned " +
           Angle(graphic->angle);
}

// One built entity as a line of text.
std::string Describe(Entity* entity)
{
    std::string line = entity->name + " at " + Rounded(entity->position.x) + ", " +
                       Rounded(entity->position.y) + " layer " + std::to_string(entity->layer);
    for (CollisionMask* mask : entity->masks)
    {
        line += " | mask " + std::to_string(mask->GetType()) + " " + Rounded(mask->GetWidth()) +
                " x " + Rounded(mask->GetHeight()) + " r " + Rounded(mask->GetRadius()) + " at " +
                Rounded(mask->offset.x) + ", " + Rounded(mask->offset.y);
    }
    return line + " | " + Describe(entity->graphics);
}

// Everything an island scene built from its level, in its lists' order.
std::vector<std::string> World(const IslandScene& island)
{
    std::vector<std::string> lines = {Describe(island.player)};
    for (Entity* entity : island.islandEntities)
    {
        lines.push_back(Describe(entity));
    }
    for (IslandEnemy* enemy : island.islandEnemies)
    {
        lines.push_back(Describe(enemy));
    }
    return lines;
}

class RoundTripTest : public EditorRunTest
{
protected:
    // Puts a shipped level into the game directory's levels folder.
    void Ship(const std::string& name)
    {
        std::filesystem::copy_file("assets/data/levels/" + name + ".arc", LevelFile(name));
    }

    // Loads a level in the running editor and saves it under another name.
    void LoadAndSaveAs(const std::string& name, const std::string& copy)
    {
        editor->loadNameInput.text = name;
        ClickOn(editor->loadButton);
        Frames(1);
        ASSERT_EQ(editor->messageText.text.rfind("Loaded " + name + ".arc", 0), 0u)
            << editor->messageText.text;
        editor->saveNameInput.text = copy;
        ClickOn(editor->saveButton);
        ASSERT_EQ(editor->messageText.text.rfind("Saved " + copy + ".arc", 0), 0u)
            << editor->messageText.text;
    }
};

TEST_F(RoundTripTest, ShippedIslandsBuildTheSameIslandsAfterAnEditorSave)
{
    OpenEditor({});
    for (const std::string name : {"island1", "island2", "island3", "island4"})
    {
        SCOPED_TRACE(name);
        Ship(name);
        LoadAndSaveAs(name, name + "copy");
        IslandScene shipped;
        shipped.levelName = name + ".arc";
        shipped.Load();
        IslandScene copy;
        // The island reads its level relative to the game's own levels folder.
        copy.levelName =
            std::filesystem::relative(LevelFile(name + "copy"), "assets/data/levels").string();
        copy.Load();
        const std::vector<std::string> expected = World(shipped);
        EXPECT_GT(expected.size(), 20u);
        EXPECT_EQ(World(copy), expected);
    }
}
} // namespace
