#include "menus/StartupScene.h"

#include "core/GameClock.h"
#include "core/SceneSwitch.h"
#include "engine/NEGamepad.h"
#include "engine/NEGraphics.h"
#include "engine/NEInput.h"

namespace
{
constexpr const char* kLogoPath = "assets/graphics/sprites/gui/Logo_halvern.png";
constexpr float kLogoWidth = 853.3333f;
constexpr float kLogoHeight = 288.0f;
// The centre of the reference window.
constexpr float kCentreX = 640.0f;
constexpr float kCentreY = 360.0f;
// The engine's key table, mouse buttons included, that a press skips the splash with.
constexpr unsigned kKeyTableSize = 256;

// True when a key, mouse button or game controller button went down this frame.
bool AnyKeyTriggered()
{
    if (NEGamepadAnyTriggered())
    {
        return true;
    }
    for (unsigned key = 0; key < kKeyTableSize; ++key)
    {
        if (NEInputCheckTriggered(key))
        {
            return true;
        }
    }
    return false;
}
} // namespace

void StartupScene::Initialize()
{
    logoImage.SetTexture(kLogoPath);
    logoImage.width = kLogoWidth;
    logoImage.height = kLogoHeight;
    logoImage.offset = {kCentreX, kCentreY};
    showCursor = false;
}

void StartupScene::Enter()
{
    NEGfxSetBackgroundColor(0.0f, 0.0f, 0.0f);
    NEInputShowCursor(false);
}

void StartupScene::Exit()
{
    logoImage.Free();
}

float StartupScene::OpacityAt(float seconds) const
{
    if (seconds <= fadeInTime)
    {
        return seconds / fadeInTime;
    }
    if (seconds <= fadeInTime + holdTime)
    {
        return 1.0f;
    }
    // With the default times, 3.5 seconds gives 1 - (3.5 - 2 - 1) / 1 = 0.5.
    return 1.0f - (seconds - holdTime - fadeInTime) / fadeOutTime;
}

void StartupScene::Update()
{
    elapsed += GameFrameTime();
    logoImage.tint.a = OpacityAt(elapsed);
    const bool over = elapsed >= fadeInTime + holdTime + fadeOutTime;
    if (nextScene != nullptr && (over || AnyKeyTriggered()))
    {
        RequestScene(nextScene);
    }
}

void StartupScene::Draw()
{
    logoImage.Draw();
    Scene::Draw();
}
