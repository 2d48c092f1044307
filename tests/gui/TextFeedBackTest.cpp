/*
 * Follows floating messages from being queued in a scene until they are deleted, checking their
 * place, fade, drift and ownership. A message waits in pendingAdds, joins entities in the next
 * frame, expires once its alpha is used up and is deleted a frame later. ShowWatched ties each
 * message to a bool that turns true on deletion, so the tests can ask about a message whose
 * pointer is no longer valid.
 */
#include "WidgetRunTest.h"

#include "gui/TextFeedBack.h"
#include "support/WatchedFeedBack.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
class TextFeedBackTest : public WidgetRunTest
{
protected:
    // Looks only at entities, so a message still queued in pendingAdds counts as not in the scene.
    bool InScene(const Entity* entity) const
    {
        return std::find(scene.entities.begin(), scene.entities.end(), entity) !=
               scene.entities.end();
    }

    const NEVec2 point = {200.0f, 300.0f};
    bool deleted = false;
};

constexpr Color kGreen = {0.25f, 1.0f, 0.25f, 1.0f};

TEST_F(TextFeedBackTest, AppearsNearThePointAndQueuesItself)
{
    // The label stands 50 right of the point and 75 above it: (200, 300) gives (250, 225).
    auto* message = ShowWatched(scene, &point, kGreen, &deleted);
    EXPECT_EQ(message->label.text, "+5 hunger!");
    EXPECT_FLOAT_EQ(message->label.offset.x, 250.0f);
    EXPECT_FLOAT_EQ(message->label.offset.y, 225.0f);
    EXPECT_FLOAT_EQ(message->label.color.g, 1.0f);
    EXPECT_FLOAT_EQ(message->label.color.r, 0.25f);
    EXPECT_FALSE(message->label.ignoreZoom);
    EXPECT_EQ(message->label.size, 32);
    EXPECT_FALSE(message->label.bold);
    EXPECT_EQ(std::count(scene.pendingAdds.begin(), scene.pendingAdds.end(), message), 1);
    Frames(1);
    EXPECT_TRUE(InScene(message));
    scene.RemoveAllEntities();
    EXPECT_FALSE(deleted) << "out of the lists, the message still belongs to the scene";
    scene.ClearEntities();
    EXPECT_TRUE(deleted);
}

TEST_F(TextFeedBackTest, InvisibleMessageIsRemovedAtItsFirstUpdate)
{
    auto* message = ShowWatched(scene, &point, {0.25f, 1.0f, 0.25f, 0.0f}, &deleted);
    Frames(1); // added and updated: expired
    EXPECT_TRUE(InScene(message));
    EXPECT_TRUE(message->expired);
    EXPECT_FALSE(deleted) << "drawn once more in the frame it expired";
    Frames(1);
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(scene.entities.empty());
    EXPECT_TRUE(scene.ownedEntities.empty());
}

TEST_F(TextFeedBackTest, FadesAndRisesFasterUntilItRemovesItself)
{
    constexpr double kStep = 0.02;
    auto* message = ShowWatched(scene, &point, kGreen, &deleted);
    Frames(1);
    // Without this first frame the expected alpha below would be too high by 0.65 times its
    // length.
    double lived = app->frameTime; // the frame that added it updated it too
    float lastY = message->label.offset.y;
    float lastStep = 0.0f;
    for (int frame = 0; frame < 30; ++frame)
    {
        FrameLasting(kStep);
        lived += kStep;
        // y grows downwards, so old minus new is positive for a rise. lastStep starts at 0, which
        // makes even the first measured frame show movement.
        const float step = lastY - message->label.offset.y;
        EXPECT_GT(step, lastStep) << "the drift speeds up, upwards";
        lastStep = step;
        lastY = message->label.offset.y;
    }
    // Thirty steps of 0.02 s make 0.6 s. If the first frame also took 0.02 s, the alpha is 1 -
    // 0.65 * 0.62 = 0.597.
    EXPECT_NEAR(message->label.color.a, 1.0 - 0.65 * lived, 1e-4);
    EXPECT_FLOAT_EQ(message->label.offset.x, 250.0f) << "no sideways drift";
    EXPECT_FLOAT_EQ(message->position.y, 0.0f) << "the entity itself stays put";

    // Fully faded after about 1 / 0.65 seconds; deleted one frame later.
    while (!deleted && lived < 3.0)
    {
        // The limit of 3 seconds in the loop turns a message that never goes away into a failed
        // check instead of an endless test.
        FrameLasting(kStep);
        lived += kStep;
    }
    EXPECT_TRUE(deleted);
    // One step is taken off because deletion follows expiry by a frame. 1 / 0.65 is about 1.54 s,
    // and the tolerance of 0.03 leaves room for expiry falling between two steps of 0.02.
    EXPECT_NEAR(lived - kStep, 1.0 / 0.65, 0.03);
    EXPECT_TRUE(scene.entities.empty());
}

TEST_F(TextFeedBackTest, ClearingTheSceneDeletesMessagesShownLeavingOrStillQueued)
{
    bool shownDeleted = false;
    bool leavingDeleted = false;
    bool queuedDeleted = false;
    ShowWatched(scene, &point, kGreen, &shownDeleted);
    auto* leaving = ShowWatched(scene, &point, {0.25f, 1.0f, 0.25f, 0.0f}, &leavingDeleted);
    Frames(1); // both join; the invisible one expires
    ASSERT_TRUE(leaving->expired);
    // No frame runs after this, so the message is still only in pendingAdds when the scene is
    // cleared.
    ShowWatched(scene, &point, kGreen, &queuedDeleted); // as a hit in the last frame

    scene.ClearEntities();
    EXPECT_TRUE(shownDeleted);
    EXPECT_TRUE(leavingDeleted);
    EXPECT_TRUE(queuedDeleted) << "a message that never joined is deleted too";
    EXPECT_TRUE(scene.entities.empty());
    EXPECT_TRUE(scene.pendingAdds.empty());
    EXPECT_TRUE(scene.pendingRemoves.empty());
    EXPECT_TRUE(scene.ownedEntities.empty());
}
} // namespace
