#pragma once

#include "gui/TextFeedBack.h"

// A floating message that tells the test when it is deleted: only its own Exit deletes it,
// so the flag shows that the scene let it leave.
class WatchedFeedBack : public TextFeedBack
{
public:
    WatchedFeedBack(Scene* owner, const NEVec2* point, const Color& colour, bool* deletedFlag)
        : TextFeedBack(owner, "+5 hunger!", point, colour, false), deleted(deletedFlag)
    {
    }
    ~WatchedFeedBack() override { *deleted = true; }

private:
    bool* deleted;
};
