#pragma once

#include "core/Color.h"
#include "entity/Entity.h"
#include "entity/Text.h"

#include <string>

class Scene;

// A floating message that appears near a point, drifts upwards ever faster, fades out and
// then removes and deletes itself. Its creator allocates it with new and keeps no pointer
// to it: only its own Exit may delete it.
class TextFeedBack : public Entity
{
public:
    // The message.
    Text label;
    // Upward acceleration of the drift.
    float riseSpeed = 10.0f;

    // Shows text near point in colour in the scene (queued for addition); ignoreZoom as for
    // interface text.
    TextFeedBack(Scene* owner, const std::string& text, const NEVec2* point, const Color& colour,
                 bool ignoreZoom);
    // Called only by Exit.
    ~TextFeedBack() override;
    // Called by the scene when it removes the message: deletes it.
    void Exit() override;
    // Called by the scene every frame: fades, speeds up the drift and, once invisible,
    // queues its own removal.
    void Update() override;
    // Called by the scene's motion pass: moves the label by the drift.
    void UpdateMotion() override;
    // Called by the scene's draw pass: the label.
    void Draw() override;
};
