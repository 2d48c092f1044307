#include "world/common/PlayScene.h"

#include "core/Audio.h"
#include "core/GameClock.h"
#include "core/GameConstants.h"
#include "core/PlayHandOvers.h"
#include "core/WorldView.h"

namespace
{
// Every motion step of a play scene assumes sixty frames a second on entering.
constexpr double kPlayFrameTime = 1.0 / 60.0;
} // namespace

PlayScene::PlayScene(const PartyHudHomes& homes) : hud(homes) {}

void PlayScene::LoadPlay(const char* ambiencePath, const char* musicPath, const char* musicName)
{
    hud.Load();
    ambienceLoop.Load(ambiencePath);
    music = RegisterMusic(musicPath, musicName);
}

void PlayScene::EnterPlay()
{
    ambienceLoop.PruneChannels();
    if (ambienceLoop.channels.empty())
    {
        ambienceLoop.Play(SoundRecord::kLoopForever);
    }
    if (ambienceLoop.paused)
    {
        ambienceLoop.Resume();
    }
    PlayMusic(music);
    SetGameFrameSeconds(kPlayFrameTime);
}

void PlayScene::ExitPlay()
{
    savedCameraX = cameraX;
    savedCameraY = cameraY;
    ambienceLoop.Pause();
}

void PlayScene::TickHungerClock()
{
    if (TickHunger())
    {
        ShowGameOver(kGameOverDied);
    }
}

void PlayScene::PauseWhenAsked()
{
    OpenPauseMenuWhenAsked(this);
}

void PlayScene::Draw()
{
    Scene::Draw();
    hud.Draw();
    DrawOverHud();
    if (showCursor)
    {
        cursorSprite.Draw();
    }
}

void PlayScene::DrawOverHud() {}

void PlayScene::SetCamera(float x, float y)
{
    // The HUD does not scale with the zoom, but the view moves by the zoomed camera: the
    // HUD follows by as much to stay in place on the screen.
    hud.Move((x - cameraX) * WorldZoomX(), (y - cameraY) * WorldZoomY());
    Scene::SetCamera(x, y);
}
