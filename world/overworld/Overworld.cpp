/*
 * Runs the sea as a scene. Load reads the level file and hands each element to the builder of its
 * kind, and only when the whole file has been read do the finished entities join the scene.
 * Initialize works out the first camera position; Enter lays the HUD out at the origin and then
 * moves the camera to the saved place. Each frame refreshes the HUD, then steps the hunger clock
 * and the pirates, then the entities. SetCamera shifts the boss bar, icons and caption by the same
 * distance as the view.
 */
#include "world/overworld/Overworld.h"

#include "core/GameConstants.h"
#include "core/KeyBindings.h"
#include "core/SceneSwitch.h"
#include "entity/AABB.h"
#include "entity/CollisionMask.h"
#include "entity/LevelSchema.h"
#include "entity/TexturedMesh.h"
#include "world/overworld/Island.h"
#include "world/overworld/OverworldCurrent.h"
#include "world/overworld/OverworldEnemy.h"
#include "world/overworld/OverworldObstacle.h"
#include "world/overworld/OverworldPlayer.h"
#include "world/overworld/SeaHudPlaces.h"
#include "world/overworld/SeaKinds.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace
{
// Sea entities use draw layers 0 to 20.
constexpr int kSeaTopLayer = 20;

constexpr PartyHudHomes kSeaHudHomes = {{-128.0f, 192.0f}, -192.0f};
// The landing prompt after "Press <the land key> to".
constexpr const char* kLandingDeed = "explore this island";

constexpr const char* kOceanLoopPath = "assets/audio/sfx/SFX_OceanWaves_Loop.ogg";
constexpr const char* kMusicPath = "assets/audio/music/Music_Overworld.ogg";
constexpr const char* kMusicName = "Overworld";
constexpr const char* kBossIconPath = "assets/graphics/sprites/entity/boss_pirateship.png";
constexpr const char* kShipIconPath = "assets/graphics/sprites/entity/ship.png";
constexpr const char* kIslandImageFolder = "assets/graphics/sprites/entity/";
constexpr const char* kBossLabelText = "Distance to boss ship.";

constexpr float kIconSize = 32.0f;
constexpr int kBossLabelSize = 14;
constexpr NEVec2 kBossIconHome = {800.0f, 48.0f};
constexpr NEVec2 kShipIconHome = {416.0f, 48.0f};
constexpr NEVec2 kBossLabelHome = {538.5f, 64.0f};
constexpr Color kBossBarFill = {0.0f, 0.0f, 1.0f, 1.0f};

// The first view puts the ship a little left of the middle.
constexpr float kStartLeadX = 25.0f;

void Move(Graphics& graphic, float dx, float dy)
{
    graphic.offset.x += dx;
    graphic.offset.y += dy;
}
} // namespace

Overworld::Overworld() : PlayScene(kSeaHudHomes) {}

// The boss-distance bar is a member that the scene also lists as an entity, so the entities have
// to be cleared here, before the members are destroyed.
Overworld::~Overworld()
{
    Unload();
}

void Overworld::Load()
{
    // A second Load starts from an empty sea; without this the old level's entities would stay
    // beside the new ones.
    Unload();
    topLayer = kSeaTopLayer;
    LoadPlay(kOceanLoopPath, kMusicPath, kMusicName);
    bossDistanceBar.Setup();
    bossDistanceBar.Configure(kBossBarWidth, kBossBarHeight, 1.0f);
    bossIcon.SetTexture(kBossIconPath);
    shipIcon.SetTexture(kShipIconPath);
    bossDistanceLabel.SetFont(kBossLabelSize, true, false, kInterfaceFont);

    boundsMaxX = std::numeric_limits<float>::min();
    boundsMaxY = std::numeric_limits<float>::min();
    boundsMinX = std::numeric_limits<float>::max();
    boundsMinY = std::numeric_limits<float>::max();
    bossPosition = {0.0f, 0.0f};

    LevelFile level;
    level.OpenRequired(levelPath);
    const ArcNodes& elements = level.Elements();
    UnknownKinds unknown;
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        const LevelElement element(*elements[i], level.Path(), i);
        if (const SeaKind* kind = FindSeaKind(element.Kind()))
        {
            LoadElement(element, *kind);
        }
        else
        {
            // An element of an unknown kind is noted and skipped, so the rest of the level still
            // loads. The notes are used below if the ship or the boss turns out to be missing.
            unknown.Report(element);
        }
    }
    level.Close();
    if (ship == nullptr)
    {
        unknown.StopWithout(levelPath, kSeaShip);
    }
    if (bossShip == nullptr)
    {
        unknown.StopWithout(levelPath, kSeaBossShip);
    }

    // The ship is loaded after the loop, unlike pirates and obstacles, which their builders load.
    // A ship that a later element replaces is therefore never loaded.
    ship->Load();
    AddEntity(ship);
    hud.AddBarsTo(*this);
    AddEntity(&bossDistanceBar);
    for (Entity* entity : seaEntities)
    {
        AddEntity(entity);
    }
    for (OverworldEnemy* enemy : enemyShips)
    {
        AddEntity(enemy);
    }
}

// Obstacles, boundaries and signs share one builder, which tells them apart again by kind.build.
void Overworld::LoadElement(const LevelElement& element, const SeaKind& kind)
{
    switch (kind.build)
    {
    case SeaBuild::kWater:
        LoadSea(element, kind);
        break;
    case SeaBuild::kIsland:
        LoadIsland(element, kind);
        break;
    case SeaBuild::kShip:
        LoadShip(element, kind);
        break;
    case SeaBuild::kObstacle:
    case SeaBuild::kBoundary:
    case SeaBuild::kSign:
        LoadObstacle(element, kind);
        break;
    case SeaBuild::kCurrent:
        LoadCurrent(element, kind);
        break;
    case SeaBuild::kEnemy:
        LoadEnemy(element, kind);
        break;
    }
}

void Overworld::LoadSea(const LevelElement& element, const SeaKind& kind)
{
    auto* sea = Adopt(std::make_unique<OverworldObstacle>());
    element.Apply(*sea, kind.masks, kind.graphics);
    // The sea is only the water under everything: no obstacle tag, no damage.
    sea->AddTag(kind.tag);
    seaEntities.push_back(sea);
}

void Overworld::LoadIsland(const LevelElement& element, const SeaKind& kind)
{
    auto* island = Adopt(std::make_unique<Island>());
    island->position = element.Position();
    element.MakeMasks(*island, kind.masks);
    // The level names only the image file; the folder is put in front of it here.
    const std::string image = kIslandImageFolder + element.Text("islandSprite");
    if (std::unique_ptr<Graphics> sprite = element.MakeGraphic(kind.graphics, image))
    {
        island->SetGraphics(std::move(sprite));
    }
    island->SetLayer(element.Layer());
    island->name = element.Kind();
    island->SetUpIsland(element.Number("interactionRadius"), element.Text("sceneToLoad"));
    // Gives the island's scene its way back to this sea.
    island->islandScene.shipScene = this;
    seaEntities.push_back(island);
}

void Overworld::LoadShip(const LevelElement& element, const SeaKind& kind)
{
    // A second ship replaces the first: a sea sails one ship.
    DestroyEntity(ship);
    ship = Adopt(std::make_unique<OverworldPlayer>());
    ship->position = element.Position();
    std::vector<CollisionMask*> masks = element.MakeMasks(*ship, kind.masks);
    shipBox = nullptr;
    // Keeps the first box among the ship's masks and ignores later ones. shipBox stays null when
    // the ship has no box, and the reset above drops the pointer to a replaced ship's box.
    for (CollisionMask* mask : masks)
    {
        if (shipBox == nullptr && mask->GetType() == MASK_TYPE_AABB)
        {
            shipBox = static_cast<AABB*>(mask);
        }
    }
    std::unique_ptr<Sprite> sprite = element.MakeSpriteGraphic(kind.graphics);
    // The raw pointer is taken before the sprite is moved into the ship; afterwards the local
    // pointer is empty. A ship without a sprite leaves shipSprite null.
    shipSprite = sprite.get();
    if (sprite != nullptr)
    {
        ship->SetHullSprite(std::move(sprite));
    }
    ship->SetLayer(element.Layer());
    ship->name = element.Kind();
    ship->islandPrompt = &hud.prompt;
    ship->world = this;
}

void Overworld::LoadEnemy(const LevelElement& element, const SeaKind& kind)
{
    auto* enemy = Adopt(std::make_unique<OverworldEnemy>());
    enemy->position = element.Position();
    element.MakeMasks(*enemy, kind.masks);
    if (std::unique_ptr<Sprite> sprite = element.MakeSpriteGraphic(kind.graphics))
    {
        enemy->SetEnemySprite(std::move(sprite));
    }
    enemy->patrolStart = enemy->position;
    // The level gives the end of the patrol as a distance from the start: a pirate at (100, 50)
    // with endpos 30 and -20 sails between (100, 50) and (130, 30).
    enemy->patrolEnd = {enemy->position.x + element.Number("endpos.x"),
                        enemy->position.y + element.Number("endpos.y")};
    enemy->detectionRadius = element.Number("detectionRadius");
    enemy->speed = element.Number("speed");
    enemy->SetLayer(element.Layer());
    enemy->Load();
    enemy->name = element.Kind();
    enemy->encounter = kind.contact;
    enemyShips.push_back(enemy);
    // The boss also stays in enemyShips and is stepped like the pirates. If a level holds several,
    // the last one in the file sets bossShip and bossPosition.
    if (kind.contact == Contact::kStartsBossBattle)
    {
        bossShip = enemy;
        bossPosition = enemy->position;
    }
}

void Overworld::LoadObstacle(const LevelElement& element, const SeaKind& kind)
{
    auto* obstacle = Adopt(std::make_unique<OverworldObstacle>());
    element.Apply(*obstacle, kind.masks, kind.graphics);
    obstacle->hurtsOnBump = kind.contact == Contact::kHurtsOnBump;
    if (kind.build == SeaBuild::kBoundary)
    {
        WidenBounds(obstacle->position);
        // The storm wall's meshes reach far beyond the view.
        if (obstacle->graphics != nullptr &&
            obstacle->graphics->GetType() == kGraphicsTypeTexturedMesh)
        {
            obstacle->graphics->ignoreCulling = true;
        }
    }
    obstacle->Load();
    obstacle->SetUpFromLevel(element, kind.build == SeaBuild::kSign);
    if (kind.build == SeaBuild::kSign)
    {
        obstacle->LetterSign();
    }
    seaEntities.push_back(obstacle);
}

void Overworld::LoadCurrent(const LevelElement& element, const SeaKind& kind)
{
    auto* current = Adopt(std::make_unique<OverworldCurrent>());
    element.Apply(*current, kind.masks, kind.graphics);
    current->ReadLevel(element);
    // Only the two swirling kinds take their strength from the level; the others keep the one they
    // already have.
    if (current->currentKind == Current::kClockwise ||
        current->currentKind == Current::kAnticlockwise)
    {
        current->pushStrength = element.Number("vectorMagnitudeMultiplier");
    }
    seaEntities.push_back(current);
}

void Overworld::WidenBounds(const NEVec2& point)
{
    boundsMinX = std::min(boundsMinX, point.x);
    boundsMinY = std::min(boundsMinY, point.y);
    boundsMaxX = std::max(boundsMaxX, point.x);
    boundsMaxY = std::max(boundsMaxY, point.y);
}

void Overworld::Initialize()
{
    savedCameraX = 0.0f;
    savedCameraY = 0.0f;
    hud.Initialize(PressKeyTo(Action::Land, kLandingDeed));
    bossDistanceBar.Configure(kBossBarWidth, kBossBarHeight, 1.0f);
    for (Sprite* icon : {&bossIcon, &shipIcon})
    {
        icon->width = kIconSize;
        icon->height = kIconSize;
    }
    LayoutHud();
    bossDistanceBar.fillImage.tint = kBossBarFill;
    bossDistanceLabel.text = kBossLabelText;
    SetCamera(0.0f, 0.0f);
    // Set after LayoutHud and used by the next Enter. Moving the view 25 to the right shows the
    // ship that much further left: a difference of 12.6 is floored to 12 and gives a camera x of
    // 37.
    savedCameraX = std::floor(ship->position.x - kViewCentreX) + kStartLeadX;
    savedCameraY = std::floor(ship->position.y - kViewCentreY);
}

void Overworld::LayoutHud()
{
    // The camera has to reach the origin before the homes are assigned, because SetCamera shifts
    // the HUD parts by the distance it moves. The other way round, that shift would be added to
    // the homes.
    SetCamera(0.0f, 0.0f);
    hud.PlaceAtHome();
    bossDistanceBar.position = kBossBarHome;
    bossIcon.offset = kBossIconHome;
    shipIcon.offset = kShipIconHome;
    bossTrackStart = kShipIconHome;
    bossDistanceLabel.offset = kBossLabelHome;
}

void Overworld::Enter()
{
    Scene::Enter();
    // The land key may have been rebound in the pause menu.
    hud.prompt.text = PressKeyTo(Action::Land, kLandingDeed);
    LayoutHud();
    EnterPlay();
    // Finished channels are dropped first, so the test below sees only live ones and the wave loop
    // is not started a second time over itself.
    ship->wavesLoop.PruneChannels();
    if (ship->wavesLoop.channels.empty())
    {
        ship->wavesLoop.Play(SoundRecord::kLoopForever);
    }
    ship->velocity = {0.0f, 0.0f};
    // Comes after LayoutHud, which leaves the camera at the origin; this call carries the HUD to
    // the saved view.
    SetCamera(savedCameraX, savedCameraY);
}

void Overworld::Exit()
{
    ExitPlay();
    Island* landed = ship->landingIsland;
    // A remembered island alone does not prove a landing, since another scene may be the one that
    // follows. The island counts as visited only when its own scene was requested.
    if (landed != nullptr && RequestedScene() == &landed->islandScene)
    {
        landed->visited = true;
    }
    // Forgotten in either case, so that a later exit cannot mark an old island.
    ship->landingIsland = nullptr;
    ship->wavesLoop.Stop();
}

void Overworld::Update()
{
    showCursor = false;
    UpdateHud();
    TickHungerClock();
    // The pirates choose their behaviour before Scene::Update runs the entities' own updates, so
    // they see the ship as it stood when the frame began.
    for (OverworldEnemy* enemy : enemyShips)
    {
        enemy->StepBehaviour(*ship);
    }
    Scene::Update();
    PauseWhenAsked();
}

// Measures against the place where the boss was loaded, not where it has sailed since. With the
// ship at y -250 and the boss at y -1000 the result is 0.25. The result is not limited: a ship
// behind the origin gives a negative value and one beyond the boss more than 1. The zero test
// prevents a division by zero.
float Overworld::BossProgress() const
{
    if (ship == nullptr || bossPosition.y == 0.0f)
    {
        return 0.0f;
    }
    return ship->position.y / bossPosition.y;
}

void Overworld::UpdateHud()
{
    hud.Update();
    const float progress = BossProgress();
    bossDistanceBar.SetFraction(progress);
    const float trackEnd = bossTrackStart.x + kBossBarWidth;
    shipIcon.offset = {bossTrackStart.x + kBossBarWidth * progress, bossTrackStart.y};
    // Progress may lie outside 0 to 1, so the icon is held between the ends of the track: at 1.2
    // it stays at the right end.
    shipIcon.offset.x = std::clamp(shipIcon.offset.x, bossTrackStart.x, trackEnd);
}

// The icons and the caption are not entities of the scene, unlike the bar, so they are drawn by
// hand here.
void Overworld::DrawOverHud()
{
    bossIcon.Draw();
    shipIcon.Draw();
    bossDistanceLabel.Draw();
}

void Overworld::SetCamera(float x, float y)
{
    // The distance is taken from the old camera position, so the base call that moves the camera
    // comes last. Going from x 100 to x 130 shifts each part by 30, which keeps it at the same
    // place on the screen.
    const float dx = x - cameraX;
    const float dy = y - cameraY;
    bossDistanceBar.position.x += dx;
    bossDistanceBar.position.y += dy;
    for (Graphics* part : {static_cast<Graphics*>(&bossIcon), static_cast<Graphics*>(&shipIcon),
                           static_cast<Graphics*>(&bossDistanceLabel)})
    {
        Move(*part, dx, dy);
    }
    // The track start moves too, because UpdateHud places the ship icon from it every frame.
    bossTrackStart.x += dx;
    bossTrackStart.y += dy;
    PlayScene::SetCamera(x, y);
}

void Overworld::Unload()
{
    ClearEntities();
    // These pointers and lists own nothing; once the entities are gone they would dangle.
    // BossProgress relies on the null ship to return 0.
    ship = nullptr;
    shipSprite = nullptr;
    shipBox = nullptr;
    bossShip = nullptr;
    seaEntities.clear();
    enemyShips.clear();
}
