#pragma once

#include "core/Color.h"
#include "entity/Entity.h"
#include "entity/Text.h"

#include <string>

// A floating message that appears near a point, drifts upwards ever faster, fades out and
// then expires. Its creator hands it to the scene, which destroys it once it has expired.
class TextFeedBack : public Entity
{
public:
    // The message.
    Text label;
    // Upward acceleration of the drift.
    float riseSpeed = 10.0f;

    // The text near point in colour, for a scene to show; ignoreZoom as for interface text.
    TextFeedBack(const std::string& text, const NEVec2* point, const Color& colour,
                 bool ignoreZoom);
    // Called by the scene every frame: fades, speeds up the drift and, once invisible,
    // expires.
    void Update() override;
    // Called by the scene's motion pass: moves the label by the drift.
    void UpdateMotion() override;
    // Called by the scene's draw pass: the label.
    void Draw() override;
};
