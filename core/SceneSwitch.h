#pragma once

class Scene;

// The scene the main loop switches to at the start of the next frame, for code that needs
// only that and not the whole application object.

// Asks for a switch to scene at the start of the next frame (nothing before the
// application exists).
void RequestScene(Scene* scene);
// The scene asked for, or null when none is (also before the application exists).
Scene* RequestedScene();
