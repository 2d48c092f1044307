#pragma once

#include <sstream>
#include <string>

// Writes the text of a small sea level for an end-to-end test, element by element, in the
// form the arc tool packs: the water, the storm wall's corners, the player's ship, pirates,
// the boss and islands. Every element carries the parameters the sea's loader requires.
class SeaLevelText
{
public:
    SeaLevelText() { out.precision(kDigits); }

    // Open water of size × size pixels centred on (x, y), its tile repeated tiles times.
    SeaLevelText& Water(float x, float y, float size, float tiles)
    {
        Begin("Sea", x, y, kWaterLayer);
        Mask(size, size);
        out << "        element Graphic\n"
            << "            param type = TexturedMesh\n"
            << "            param file = assets/graphics/sprites/entity/Sea_Tile.png\n"
            << "            param x = 0\n            param y = 0\n"
            << "            param width = " << size << "\n"
            << "            param height = " << size << "\n"
            << "            param angle = 0\n"
            << "            param tileX = " << tiles << "\n"
            << "            param tileY = " << tiles << "\n"
            << "            param scrollX = 0\n            param scrollY = 0\n"
            << "        end\n";
        return End();
    }

    // An unseen piece of the storm wall at (x, y): the sea's corners bound the view.
    SeaLevelText& WallCorner(float x, float y)
    {
        Begin("Boundary", x, y, kWallLayer);
        out << "        param canPassThrough = False\n"
            << "        param destroyOnCollide = False\n"
            << "        param dmgIntervalTime = 0.5\n"
            << "        param dmgOnHit = 1\n";
        Mask(kCornerSize, kCornerSize);
        return End();
    }

    // The player's ship at (x, y), heading north.
    SeaLevelText& PlayerShip(float x, float y)
    {
        Begin("Ship", x, y, kShipLayer);
        Mask(kShipMask, kShipMask);
        Sprite("Ship_Player.png", kShipLength, kShipBeam, kNorth);
        return End();
    }

    // A pirate that holds its place at (x, y) and notices the player within detection.
    SeaLevelText& Pirate(float x, float y, float detection)
    {
        Enemy("EnemyShip", x, y, detection, kPirateMask, kPirateMask);
        Sprite("Ship_Pirate.png", kShipLength, kShipBeam, kNorth);
        return End();
    }

    // The boss ship, holding its place at (x, y).
    SeaLevelText& Boss(float x, float y)
    {
        Enemy("BossShip", x, y, kBossDetection, kBossMaskWidth, kBossMaskHeight);
        Sprite("Ship_Boss.png", kBossLength, kBossBeam, 0.0f);
        return End();
    }

    // A round island at (x, y) whose landing circle has the radius reach and which holds
    // the island level named level.
    SeaLevelText& RoundIsland(float x, float y, float reach, const std::string& level)
    {
        Begin("Island", x, y, kIslandLayer);
        out << "        param islandSprite = Island_Round.png\n"
            << "        param interactionRadius = " << reach << "\n"
            << "        param sceneToLoad = " << level << "\n";
        Mask(kIslandMaskWidth, kIslandMaskHeight);
        Sprite("Island_Round.png", kIslandSize, kIslandSize, 0.0f);
        return End();
    }

    // The whole level.
    std::string Text() const { return "element Level\n" + out.str() + "end\n"; }

private:
    // Enough digits to carry a float's value through the text.
    static constexpr int kDigits = 9;
    static constexpr int kWaterLayer = 20;
    static constexpr int kWallLayer = 19;
    static constexpr int kIslandLayer = 12;
    static constexpr int kShipLayer = 5;
    static constexpr int kEnemyLayer = 6;
    static constexpr float kCornerSize = 64.0f;
    static constexpr float kShipMask = 60.0f;
    static constexpr float kPirateMask = 64.0f;
    static constexpr float kShipLength = 128.0f;
    static constexpr float kShipBeam = 64.0f;
    static constexpr float kBossDetection = 100.0f;
    static constexpr float kBossMaskWidth = 140.0f;
    static constexpr float kBossMaskHeight = 80.0f;
    static constexpr float kBossLength = 192.0f;
    static constexpr float kBossBeam = 96.0f;
    static constexpr float kIslandMaskWidth = 360.0f;
    static constexpr float kIslandMaskHeight = 330.0f;
    static constexpr float kIslandSize = 512.0f;
    // The sprite angle of a ship whose bow points up the screen.
    static constexpr float kNorth = 1.570796f;

    void Begin(const char* kind, float x, float y, int layer)
    {
        out << "    element " << kind << "\n"
            << "        param x = " << x << "\n"
            << "        param y = " << y << "\n"
            << "        param layer = " << layer << "\n";
    }

    // An enemy ship that stays where it is (its patrol ends where it starts).
    void Enemy(const char* kind, float x, float y, float detection, float width, float height)
    {
        Begin(kind, x, y, kEnemyLayer);
        out << "        param endpos.x = 0\n"
            << "        param endpos.y = 0\n"
            << "        param detectionRadius = " << detection << "\n"
            << "        param speed = 0\n";
        Mask(width, height);
    }

    void Mask(float width, float height)
    {
        out << "        element CollisionMask\n"
            << "            param type = AABB\n"
            << "            param width = " << width << "\n"
            << "            param height = " << height << "\n"
            << "            param x = 0\n            param y = 0\n"
            << "        end\n";
    }

    // A sprite from the entity images, centred on its element.
    void Sprite(const char* image, float width, float height, float angle)
    {
        out << "        element Graphic\n"
            << "            param type = Sprite\n"
            << "            param file = assets/graphics/sprites/entity/" << image << "\n"
            << "            param x = 0\n            param y = 0\n"
            << "            param width = " << width << "\n"
            << "            param height = " << height << "\n"
            << "            param angle = " << angle << "\n"
            << "        end\n";
    }

    SeaLevelText& End()
    {
        out << "    end\n";
        return *this;
    }

    std::ostringstream out;
};
