/*
 * Both hand-overs ignore their argument and return the stored editor scene.
 */
#include "editor/TestPlayHandOvers.h"

TestPlayHandOvers::TestPlayHandOvers(Scene& owner) : editor(owner) {}

Scene* TestPlayHandOvers::PauseMenuOver(Scene*)
{
    return &editor;
}

Scene* TestPlayHandOvers::GameOverScreen(int)
{
    return &editor;
}
