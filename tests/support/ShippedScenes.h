#pragma once

#include "combat/CombatScene.h"
#include "core/GameApp.h"
#include "engine/NEKeys.h"
#include "engine/NETestSeam.h"
#include "entity/GameState.h"
#include "menus/MainMenu.h"
#include "world/overworld/Island.h"
#include "world/overworld/Overworld.h"
#include "world/overworld/OverworldEnemy.h"
#include "world/overworld/OverworldPlayer.h"

// The shipped game brought to the screens a player sees most: the main menu, the sea while
// sailing (wake, swell and a pirate in view), the first island after landing, and a battle at
// sea. Frames run through GameFrame on the virtual clock with scripted keys, so that the frame
// benchmark and the picture tests show the same frames every run.
class ShippedScenes
{
public:
    enum Kind
    {
        kMenu,
        kSea,
        kIsland,
        kBattle,
    };

    explicit ShippedScenes(GameApp& game) : app(game) {}

    // Frames enough for a scene's particles and fades to fill in before it is looked at.
    static constexpr int kSettleFrames = 150;

    // Leaves whatever is current and shows the scene of that kind, settled.
    void Show(Kind kind)
    {
        current = kind;
        NETestReleaseAllKeys();
        switch (kind)
        {
        case kMenu:
            app.requestedScene = app.mainMenu.get();
            break;
        case kSea:
            StartSea();
            // Full ahead with the helm over: the ship sails a circle near its start.
            NETestSetKey(kNEKeyW, true);
            NETestSetKey(kNEKeyA, true);
            break;
        case kIsland:
            LandOnFirstIsland();
            break;
        case kBattle:
            StartBattle();
            break;
        }
        for (int i = 0; i < kSettleFrames; ++i)
        {
            Frame();
        }
    }

    // One frame of the current scene; at sea the pirate is kept in view beside the ship.
    void Frame()
    {
        if (current == kSea && pirate != nullptr && app.overworld->ship != nullptr)
        {
            pirate->position.x = app.overworld->ship->position.x + kPirateOffsetX;
            pirate->position.y = app.overworld->ship->position.y + kPirateOffsetY;
        }
        app.GameFrame();
    }

private:
    // Where the pirate stays from the ship: inside the view, clear of the ship's box.
    static constexpr float kPirateOffsetX = 360.0f;
    static constexpr float kPirateOffsetY = -140.0f;
    // South of the first island, inside its landing circle and clear of its shore.
    static constexpr float kLandingOffsetY = 250.0f;
    static constexpr const char* kBattleFile = "assets/data/Combat1.arc";

    // Loads the shipped sea the first time and makes it current.
    void StartSea()
    {
        if (seaLoaded)
        {
            app.requestedScene = app.overworld.get();
            app.GameFrame();
            return;
        }
        seaLoaded = true;
        ResetGameState();
        app.overworld->levelPath = Overworld::kDefaultLevel;
        app.overworld->Load();
        app.overworld->Initialize();
        app.requestedScene = app.overworld.get();
        pirate = nullptr;
        for (OverworldEnemy* enemy : app.overworld->enemyShips)
        {
            if (enemy != app.overworld->bossShip && pirate == nullptr)
            {
                pirate = enemy;
                // It sails its patrol but never gives chase, so no battle starts.
                pirate->detectionRadius = 0.0f;
            }
        }
        app.GameFrame();
    }

    void LandOnFirstIsland()
    {
        StartSea();
        for (Entity* entity : app.overworld->seaEntities)
        {
            if (auto* island = dynamic_cast<Island*>(entity))
            {
                app.overworld->ship->position.x = island->position.x;
                app.overworld->ship->position.y = island->position.y + kLandingOffsetY;
                break;
            }
        }
        app.GameFrame();
        // F down in one frame and up in the next lands the ship.
        NETestSetKey(kNEKeyF, true);
        app.GameFrame();
        NETestSetKey(kNEKeyF, false);
        app.GameFrame();
    }

    void StartBattle()
    {
        app.combatScene->shipBackground = true;
        app.combatScene->StartCombat(kBattleFile);
        app.combatScene->returnScene = app.overworld.get();
        app.requestedScene = app.combatScene.get();
    }

    GameApp& app;
    Kind current = kMenu;
    OverworldEnemy* pirate = nullptr;
    bool seaLoaded = false;
};
