#pragma once

#include "core/SoundRecord.h"
#include "entity/Scene.h"
#include "gui/PartyHud.h"

struct MusicRecord;

// A scene the captain plays in, the sea or an island: the party HUD kept in place on the
// screen as the camera moves, a looping ambience and the scene's music, the camera kept
// while another scene is current, and Escape for the pause menu. The sea and the island
// scenes build on it and add their own level, HUD parts and rules.
class PlayScene : public Scene
{
public:
    // Bars, icons, party panel, the scene's prompt line and the starving warning.
    PartyHud hud;
    // The camera kept across Exit and Enter.
    float savedCameraX = 0.0f;
    float savedCameraY = 0.0f;
    SoundRecord ambienceLoop;
    MusicRecord* music = nullptr;

    // Called every frame after the motion pass: the entities, the HUD and what the scene
    // draws over it, then the pointer when shown.
    void Draw() override;
    // Called to move the camera: the HUD moves along by as much as the view does.
    void SetCamera(float x, float y) override;

protected:
    // A scene whose HUD rests at homes.
    explicit PlayScene(const PartyHudHomes& homes);

    // Called by Load: the HUD, the ambience loop and the scene's music.
    void LoadPlay(const char* ambiencePath, const char* musicPath, const char* musicName);
    // Called by Enter: the ambience resumed (or started), the music, sixty steps a second.
    void EnterPlay();
    // Called by Exit: keeps the camera and pauses the ambience.
    void ExitPlay();
    // Called by Update: a second of the hunger clock; a starved party ends the game.
    void TickHungerClock();
    // Called at the end of Update: Escape or a loss of the focus opens the pause menu over
    // the scene.
    void PauseWhenAsked();
    // Called by Draw after the HUD: what the scene shows over it.
    virtual void DrawOverHud();
};
