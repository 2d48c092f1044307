#pragma once

#include "entity/Scene.h"
#include "entity/Sprite.h"

// The startup splash: the studio logo fades in on black, stays, fades out, and then the
// next scene is requested; a press of any key or mouse button requests it at once. It runs
// once per run of the game.
class StartupScene : public Scene
{
public:
    // Scene requested when the splash ends; the application sets it to the main menu.
    Scene* nextScene = nullptr;
    // The studio logo.
    Sprite logoImage;
    // Seconds since the splash started; never reset.
    float elapsed = 0.0f;
    // Seconds of fade-in, of full view and of fade-out.
    float fadeInTime = 1.0f;
    float holdTime = 2.0f;
    float fadeOutTime = 1.0f;

    // Called by the application at start-up: loads and centres the logo, hides the pointer.
    void Initialize() override;
    // Called by the main loop when the splash becomes current: black clear, no pointer.
    void Enter() override;
    // Called by the main loop when another scene becomes current: frees the logo's storage.
    void Exit() override;
    // Called by the main loop every frame: advances the fade and, once it is over or a key or
    // mouse button was pressed, requests the next scene.
    void Update() override;
    // Called by the main loop after Update: the logo, then the (empty) scene.
    void Draw() override;

    // The logo's opacity after the given seconds: rising, full, then falling (below 0 once
    // the splash is over).
    float OpacityAt(float seconds) const;
};
