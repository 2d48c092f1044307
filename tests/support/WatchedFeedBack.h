#pragma once

#include "entity/Scene.h"
#include "gui/TextFeedBack.h"

#include <memory>

// A floating message that tells the test when it is destroyed, which only its scene does.
class WatchedFeedBack : public TextFeedBack
{
public:
    WatchedFeedBack(const NEVec2* point, const Color& colour, bool* deletedFlag)
        : TextFeedBack("+5 hunger!", point, colour, false), deleted(deletedFlag)
    {
    }
    ~WatchedFeedBack() override { *deleted = true; }

private:
    bool* deleted;
};

// Hands a watched message to the scene (queued to join), as the game shows its messages.
inline WatchedFeedBack* ShowWatched(Scene& scene, const NEVec2* point, const Color& colour,
                                    bool* deletedFlag)
{
    return scene.AddEntity(std::make_unique<WatchedFeedBack>(point, colour, deletedFlag));
}
