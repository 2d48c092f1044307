// The shipped levels loaded in the editor and saved under a new name build the same world
// in the game's own loaders: the same entities by name, position, layer, masks and graphic.
#include "EditorRunTest.h"

#include "core/GameConstants.h"
#include "entity/CollisionMask.h"
#include "entity/Graphics.h"
#include "entity/Sprite.h"
#include "entity/TexturedMesh.h"
#include "world/island/IslandEnemy.h"
#include "world/island/IslandPlayer.h"
#include "world/island/IslandScene.h"
#include "world/overworld/Island.h"
#include "world/overworld/Overworld.h"
#include "world/overworld/OverworldCurrent.h"
#include "world/overworld/OverworldEnemy.h"
#include "world/overworld/OverworldObstacle.h"
#include "world/overworld/OverworldPlayer.h"

#include <algorithm>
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

// A small number as the comparison sees it: four significant digits, for the sea's scroll
// speeds of a few hundred-thousandths.
std::string Small(double value)
{
    char text[48];
    std::snprintf(text, sizeof(text), "%.4g", value);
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
               " scroll " + Small(mesh->scrollX) + ", " + Small(mesh->scrollY);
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
    for (const std::string& tag : entity->tags)
    {
        line += " #" + tag;
    }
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

// What the sea's loader read from an element's parameters besides its look and shape.
std::string Behaviour(Entity* entity)
{
    if (auto* island = dynamic_cast<Island*>(entity))
    {
        CollisionMask* landing = island->interactionCircle.masks.at(0);
        return " | lands on " + island->sceneToLoad + " within " + Rounded(landing->GetRadius());
    }
    if (auto* obstacle = dynamic_cast<OverworldObstacle*>(entity))
    {
        return " | damage " + std::to_string(obstacle->damageOnHit) + " every " +
               Rounded(obstacle->damageInterval) + " pass " +
               std::to_string(obstacle->canPassThrough) + " destroyed " +
               std::to_string(obstacle->destroyOnCollide);
    }
    if (auto* current = dynamic_cast<OverworldCurrent*>(entity))
    {
        return " | current " + std::to_string(current->currentKind) + " push " +
               Rounded(current->pushX) + ", " + Rounded(current->pushY) + " strength " +
               Rounded(current->pushStrength) + " pull " + Rounded(current->pullRadius) +
               " damage " + std::to_string(current->damageOnHit) + " every " +
               Rounded(current->damageInterval);
    }
    if (auto* enemy = dynamic_cast<OverworldEnemy*>(entity))
    {
        return " | patrols to " + Rounded(enemy->patrolEnd.x) + ", " + Rounded(enemy->patrolEnd.y) +
               " at " + Rounded(enemy->speed) + " seeing " + Rounded(enemy->detectionRadius);
    }
    return "";
}

// Everything the sea built from its level, in its lists' order.
std::vector<std::string> World(const Overworld& sea)
{
    std::vector<std::string> lines = {Describe(sea.ship)};
    for (Entity* entity : sea.seaEntities)
    {
        lines.push_back(Describe(entity) + Behaviour(entity));
    }
    for (OverworldEnemy* enemy : sea.enemyShips)
    {
        lines.push_back(Describe(enemy) + Behaviour(enemy));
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

    // Loads a level in the running editor.
    void LoadNamed(const std::string& name)
    {
        editor->loadNameInput.text = name;
        ClickOn(editor->loadButton);
        Frames(1);
        ASSERT_EQ(editor->messageText.text.rfind("Loaded " + name + ".arc", 0), 0u)
            << editor->messageText.text;
    }

    // Saves the editor's level under a name.
    void SaveAs(const std::string& name)
    {
        editor->saveNameInput.text = name;
        ClickOn(editor->saveButton);
        ASSERT_EQ(editor->messageText.text.rfind("Saved " + name + ".arc", 0), 0u)
            << editor->messageText.text;
    }

    // Loads a level in the running editor and saves it under another name.
    void LoadAndSaveAs(const std::string& name, const std::string& copy)
    {
        LoadNamed(name);
        SaveAs(copy);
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
        // The island finds the player's copy by its name among the levels.
        copy.levelName = name + "copy.arc";
        copy.Load();
        const std::vector<std::string> expected = World(shipped);
        EXPECT_GT(expected.size(), 20u);
        EXPECT_EQ(World(copy), expected);
    }
}

TEST_F(RoundTripTest, ShippedSeaBuildsTheSameSeaAfterAnEditorSave)
{
    OpenEditor({});
    Ship("overworld");
    LoadAndSaveAs("overworld", "overworldcopy");
    Overworld shipped;
    shipped.Load();
    Overworld copy;
    copy.levelPath = SavedLevelFile("overworldcopy");
    copy.Load();
    const std::vector<std::string> expected = World(shipped);
    EXPECT_GT(expected.size(), 40u);
    EXPECT_EQ(World(copy), expected);
    // The camera's bounds come from the storm wall's positions.
    EXPECT_EQ(Rounded(copy.boundsMinX) + " " + Rounded(copy.boundsMinY) + " " +
                  Rounded(copy.boundsMaxX) + " " + Rounded(copy.boundsMaxY),
              Rounded(shipped.boundsMinX) + " " + Rounded(shipped.boundsMinY) + " " +
                  Rounded(shipped.boundsMaxX) + " " + Rounded(shipped.boundsMaxY));
}

// The designer's errand: the real sea loaded, an island dragged to a new place and the sea
// saved under its own name; the game's sea is then the player's copy, with that island moved
// and all else as it was, and the shipped sea stays as it was.
TEST_F(RoundTripTest, IslandDraggedInTheShippedSeaIsTheOnlyChange)
{
    OpenEditor({});
    Ship("overworld");
    LoadNamed("overworld");
    const std::vector<EditorEntity*> objects = Objects();
    const auto first =
        std::find_if(objects.begin(), objects.end(),
                     [](const EditorEntity* object) { return object->elementName == "Island"; });
    ASSERT_NE(first, objects.end());
    EditorEntity* island = *first;
    const NEVec2 start = island->position;
    editor->MoveCamera(start.x - kViewCentreX, start.y - kViewCentreY);
    MoveCursorTo(kViewCentreX, kViewCentreY);
    Frames(1);
    MouseFrame(true);
    ASSERT_EQ(editor->selection, std::vector<EditorEntity*>{island});
    for (int step = 1; step <= 5; ++step)
    {
        MoveCursorTo(kViewCentreX + 20.0f * static_cast<float>(step),
                     kViewCentreY + 10.0f * static_cast<float>(step));
        Frames(1);
    }
    MouseFrame(false);
    EXPECT_NEAR(island->position.x, start.x + 100.0f, 1.0f);
    EXPECT_NEAR(island->position.y, start.y + 50.0f, 1.0f);
    Overworld shipped;
    shipped.Load();
    const std::string shippedFile = ReadTestFile(LevelFile("overworld"));
    SaveAs("overworld");
    EXPECT_EQ(ReadTestFile(LevelFile("overworld")), shippedFile);

    const auto shippedIsland =
        std::find_if(shipped.seaEntities.begin(), shipped.seaEntities.end(),
                     [](Entity* entity) { return dynamic_cast<Island*>(entity) != nullptr; });
    ASSERT_NE(shippedIsland, shipped.seaEntities.end());
    (*shippedIsland)->position = island->position;
    Overworld moved;
    moved.Load();
    EXPECT_EQ(moved.levelPath, Overworld::kDefaultLevel) << "the game's own sea";
    EXPECT_EQ(World(moved), World(shipped));
}
} // namespace
