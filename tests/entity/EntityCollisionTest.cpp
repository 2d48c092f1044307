#include "core/GameApp.h"
#include "entity/AABB.h"
#include "entity/CollisionGrid.h"
#include "entity/Entity.h"
#include "entity/Polygons.h"
#include "entity/Scene.h"

#include <cmath>
#include <gmock/gmock.h>
#include <memory>

using ::testing::ElementsAre;

namespace
{
// Entities with centred boxes in a scene, with half a second per frame so that pushes are
// easy to read.
class EntityCollisionTest : public ::testing::Test
{
protected:
    // A velocity of 20 therefore moves an entity 10 pixels per update.
    static constexpr float kFrameTime = 0.5f;

    void SetUp() override
    {
        app->frameTime = kFrameTime;
        gGameApp = app.get();
    }
    // Clears the global before the fixture's members are destroyed, so it never points to a
    // deleted application.
    void TearDown() override { gGameApp = nullptr; }

    // A new entity at (x, y) with one centred size x size box, optionally tagged.
    Entity& Make(float x, float y, float size = 100.0f, const char* tag = nullptr)
    {
        // Held by pointer so that references returned by earlier calls stay valid when the vector
        // grows.
        entities.push_back(std::make_unique<Entity>());
        Entity& e = *entities.back();
        e.position = {x, y};
        AddBox(e, 0.0f, 0.0f, size);
        if (tag != nullptr)
        {
            e.AddTag(tag);
        }
        return e;
    }

    // Attaches a size x size box centred at (dx, dy) from the entity's position.
    AABB& AddBox(Entity& e, float dx, float dy, float size)
    {
        // The newest box is last in the list, so masks.back() right after Make is that entity's
        // own box; the mask pair test depends on this.
        masks.push_back(std::make_unique<AABB>(size, size, nullptr, nullptr));
        AABB& box = *masks.back();
        box.offset = {dx, dy};
        e.AddMask(&box);
        return box;
    }

    // Members are destroyed in reverse order: entities first, then their masks, the scene and
    // finally the application, so what an entity points to outlives it.
    std::unique_ptr<GameApp> app = std::make_unique<GameApp>();
    Scene scene;
    std::vector<std::unique_ptr<AABB>> masks;
    std::vector<std::unique_ptr<Entity>> entities;
};

TEST_F(EntityCollisionTest, MasksFollowTheEntityPosition)
{
    Entity& e = Make(10.0f, 20.0f);
    // Moved after the box was attached and without any update call, so the mask must take its
    // centre from the entity's current position.
    e.position = {300.0f, 400.0f};
    EXPECT_FLOAT_EQ(masks.front()->CenterX(), 300.0f);
    EXPECT_FLOAT_EQ(masks.front()->CenterY(), 400.0f);
}

TEST_F(EntityCollisionTest, BaseMotionMovesAndReplacesTheVelocityOnAHit)
{
    Entity& mover = Make(0.0f, 0.0f);
    mover.velocity = {20.0f, 0.0f};
    mover.collideWithTags = {"Wall"};
    scene.AddEntityNow(&mover);
    scene.AddEntityNow(&Make(100.0f, 30.0f, 100.0f, "Wall"));

    mover.UpdateMotion();
    // Moved by velocity x dt first, to 90 x 30 pixels from the wall's centre. The box-box
    // depth is that distance; the push leads away from the wall along x, where the boxes
    // overlap least.
    EXPECT_FLOAT_EQ(mover.position.x, 10.0f);
    // The distance is about 94.87, which half a second scales to about 47.43. It is negative
    // because the wall lies to the right, and it replaces the old 20 instead of adding to it.
    EXPECT_NEAR(mover.velocity.x, -std::hypot(90.0f, 30.0f) * kFrameTime, 1e-3);
    EXPECT_FLOAT_EQ(mover.velocity.y, 0.0f);
}

TEST_F(EntityCollisionTest, ClearedCollidableStillMovesButNeverHits)
{
    Entity& mover = Make(0.0f, 0.0f, 100.0f, "Wall");
    mover.velocity = {20.0f, -10.0f};
    mover.collideWithTags = {"Wall"};
    mover.collidable = false;
    scene.AddEntityNow(&mover);
    // After the move the centres are 40 and 5 pixels apart, so the boxes clearly overlap and only
    // the cleared flag prevents a hit.
    scene.AddEntityNow(&Make(50.0f, 0.0f, 100.0f, "Wall"));

    mover.UpdateMotion();
    EXPECT_FLOAT_EQ(mover.position.x, 10.0f);
    EXPECT_FLOAT_EQ(mover.position.y, -5.0f);
    EXPECT_FLOAT_EQ(mover.velocity.x, 20.0f) << "no push-out while not collidable";

    // Recognisable starting values: a miss must leave both outputs as they were, so callers cannot
    // rely on them being reset.
    NEVec2 push = {7.0f, 7.0f};
    Entity* hit = &mover;
    EXPECT_FALSE(mover.CheckCollisionWithTag("Wall", &push, &hit));
    EXPECT_FLOAT_EQ(push.x, 7.0f);
    EXPECT_EQ(hit, &mover) << "nothing is written";
    // The point lies inside the moved box, which spans -40 to 60 across and -55 to 45 down, yet
    // the cleared flag hides it from point queries too.
    EXPECT_FALSE(mover.ContainsPoint(0.0f, 0.0f));
}

TEST_F(EntityCollisionTest, NeverHitsItselfAndEntitiesOutsideAScene)
{
    // Carries the very tag it searches for, so only the exclusion of itself keeps the later query
    // in the scene from matching.
    Entity& self = Make(0.0f, 0.0f, 100.0f, "Wall");
    EXPECT_FALSE(self.CheckCollisionWithTag("Wall", nullptr, nullptr)) << "not in a scene";
    EXPECT_FALSE(self.ContainsPoint(0.0f, 0.0f)) << "not in a scene";
    scene.AddEntityNow(&self);
    EXPECT_FALSE(self.CheckCollisionWithTag("Wall", nullptr, nullptr));
    EXPECT_TRUE(self.ContainsPoint(0.0f, 0.0f));
    // The box reaches 50 pixels from its centre, so 51 is just outside.
    EXPECT_FALSE(self.ContainsPoint(51.0f, 0.0f));
}

TEST_F(EntityCollisionTest, ReportsTheFirstOverlappingTaggeeInSceneOrder)
{
    Entity& probe = Make(0.0f, 0.0f);
    Entity& untagged = Make(10.0f, 0.0f);
    Entity& early = Make(20.0f, 0.0f, 100.0f, "Enemy");
    Entity& farAway = Make(900.0f, 0.0f, 100.0f, "Enemy");
    Entity& late = Make(-20.0f, 0.0f, 100.0f, "Enemy");
    // Joining order differs from creation order. The untagged entity overlaps but lacks the tag,
    // and the far one has the tag but does not overlap, so the search must pass both before it
    // reaches early.
    for (Entity* e : {&probe, &untagged, &farAway, &early, &late})
    {
        scene.AddEntityNow(e);
    }
    Entity* hit = nullptr;
    ASSERT_TRUE(probe.CheckCollisionWithTag("Enemy", nullptr, &hit));
    EXPECT_EQ(hit, &early);
    EXPECT_FALSE(probe.CheckCollisionWithTag("enemy", nullptr, &hit)) << "tags are exact";

    // With the first match gone, the same query falls through to the next overlapping entity.
    scene.RemoveEntityNow(&early);
    ASSERT_TRUE(probe.CheckCollisionWithTag("Enemy", nullptr, &hit));
    EXPECT_EQ(hit, &late);
}

TEST_F(EntityCollisionTest, PushOutComesFromTheFirstHittingMaskPair)
{
    Entity& mover = Make(0.0f, 0.0f);
    masks.front()->offset = {5000.0f, 0.0f}; // this entity's first mask hits nothing
    AddBox(mover, 0.0f, 0.0f, 100.0f);
    // Neither entity joins the scene, as CollidesWith is given its partner directly. The next line
    // must run before more boxes are added, while the last mask is still this entity's first.
    Entity& other = Make(0.0f, 0.0f);
    masks.back()->offset = {-5000.0f, 0.0f}; // nor does the other's first
    AddBox(other, 90.0f, 30.0f, 100.0f);     // first hit: to the right, push left
    AddBox(other, 30.0f, 80.0f, 100.0f);     // also hit, below: would push up
    NEVec2 push = {0.0f, 0.0f};
    ASSERT_TRUE(mover.CollidesWith(&other, &push));
    EXPECT_NEAR(push.x, -std::hypot(90.0f, 30.0f) * kFrameTime, 1e-3);
    // The second hit would push vertically, so a zero here shows that pushes are neither summed
    // nor replaced by a later pair.
    EXPECT_FLOAT_EQ(push.y, 0.0f);
    // The push output is optional; null asks only whether the two overlap.
    EXPECT_TRUE(mover.CollidesWith(&other, nullptr));
}

TEST_F(EntityCollisionTest, EntitiesWithoutMasksNeverMatch)
{
    Entity& probe = Make(0.0f, 0.0f);
    Entity bare;
    // The tag makes the entity a candidate, so the miss comes from its lack of masks. The last
    // check asks the other way round, with the maskless entity as the caller.
    bare.AddTag("Enemy");
    scene.AddEntityNow(&probe);
    scene.AddEntityNow(&bare);
    EXPECT_FALSE(probe.CheckCollisionWithTag("Enemy", nullptr, nullptr));
    EXPECT_FALSE(bare.CollidesWith(&probe, nullptr));
}

// Queries go through the tag index, so a tag added after joining must be filed there too,
// and leave it with the entity.
TEST_F(EntityCollisionTest, TagAddedAfterJoiningIsIndexedAndLeavesWithTheEntity)
{
    Entity& probe = Make(0.0f, 0.0f);
    Entity& target = Make(30.0f, 0.0f);
    scene.AddEntityNow(&probe);
    scene.AddEntityNow(&target);
    target.AddTag("Rune");
    target.AddTag("Rune");
    EXPECT_TRUE(target.HasTag("Rune"));
    EXPECT_TRUE(probe.CheckCollisionWithTag("Rune", nullptr, nullptr));
    EXPECT_THAT(scene.tagIndex["Rune"], ElementsAre(&target, &target));
    EXPECT_THAT(target.tags, ElementsAre("Rune", "Rune"));
    scene.RemoveEntityNow(&target);
    EXPECT_TRUE(scene.tagIndex["Rune"].empty());
    EXPECT_FALSE(probe.CheckCollisionWithTag("Rune", nullptr, nullptr));
}

// A tag with many entities is looked up through a grid: the answers are those of a walk of
// the whole list (the first hit in list order), after moves, removals and for shapes the
// grid cannot bound.
TEST_F(EntityCollisionTest, AGriddedTagAnswersAsAWalkOfItsListWould)
{
    // A row of walls, one every 300 pixels, far more than are walked whole.
    std::vector<Entity*> walls;
    for (std::size_t i = 0; i < 2 * CollisionGrid::kShortestGridded; ++i)
    {
        walls.push_back(&Make(300.0f * static_cast<float>(i), 0.0f, 100.0f, "Wall"));
        scene.AddEntityNow(walls.back());
    }
    Entity& probe = Make(0.0f, 5000.0f, 100.0f);
    scene.AddEntityNow(&probe);
    Entity* hit = nullptr;
    const auto probeAt = [&](float x, float y)
    {
        probe.position = {x, y};
        hit = nullptr;
        return probe.CheckCollisionWithTag("Wall", nullptr, &hit);
    };
    EXPECT_FALSE(probeAt(150.0f, 0.0f)) << "between two walls";
    EXPECT_TRUE(probeAt(3030.0f, 20.0f));
    EXPECT_EQ(hit, walls[10]);
    EXPECT_TRUE(probeAt(-99.0f, 0.0f)) << "touching the first wall's edge";
    EXPECT_EQ(hit, walls[0]);

    // Two walls under the probe: the first of the list is the one hit.
    walls[30]->position = {3000.0f, 0.0f};
    scene.Update();
    EXPECT_TRUE(probeAt(3000.0f, 0.0f));
    EXPECT_EQ(hit, walls[10]);
    EXPECT_FALSE(probeAt(9000.0f, 0.0f)) << "wall 30 left its place at the update";

    scene.RemoveEntityNow(walls[10]);
    EXPECT_TRUE(probeAt(3000.0f, 0.0f));
    EXPECT_EQ(hit, walls[30]);

    // A polygon cannot be bounded: it is always looked at (and an empty one never hits).
    Polygons shape;
    walls[5]->AddMask(&shape);
    scene.Update();
    EXPECT_TRUE(probeAt(1500.0f, 0.0f));
    EXPECT_EQ(hit, walls[5]);
    walls[5]->masks.pop_back();
}

TEST_F(EntityCollisionTest, SetLayerOutsideASceneOnlyRecordsTheNumber)
{
    Entity& e = Make(0.0f, 0.0f);
    e.SetLayer(7);
    EXPECT_EQ(e.layer, 7u);
    // Choosing a layer before joining touches no scene list; AddEntityNow then files the entity
    // under the recorded number.
    EXPECT_TRUE(scene.layers.empty());
    scene.AddEntityNow(&e);
    EXPECT_THAT(scene.layers[7], ElementsAre(&e));

    // A second entity on layer 7 shows that moving the first one away takes only that one out of
    // the list.
    Entity& neighbour = Make(0.0f, 0.0f);
    neighbour.SetLayer(7);
    scene.AddEntityNow(&neighbour);
    e.SetLayer(2);
    EXPECT_THAT(scene.layers[7], ElementsAre(&neighbour));
    EXPECT_THAT(scene.layers[2], ElementsAre(&e));
    EXPECT_EQ(e.layer, 2u);
    // Removal must look in layer 2, where the entity is now, and not in the layer it joined on.
    scene.RemoveEntityNow(&e);
    EXPECT_TRUE(scene.layers[2].empty());
}
} // namespace
