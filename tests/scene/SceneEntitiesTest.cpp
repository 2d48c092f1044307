/*
 * Checks how a Scene takes in, updates, draws, culls and lets go of its entities, and how it moves
 * the camera, without opening a window. Probes write each callback as "name.Event" into one shared
 * journal, so a test arranges entities, clears the journal, runs a scene call and compares the
 * exact order. Queued adds and removes wait for the next Update, while the calls ending in Now act
 * at once. Probes from Make belong to the fixture and the scene only points at them; probes passed
 * as unique_ptr belong to the scene. The zoom is set on the GameApp that gGameApp points to.
 */
#include "core/GameApp.h"
#include "core/GameClock.h"
#include "engine/NEGraphics.h"
#include "entity/AABB.h"
#include "entity/Graphics.h"
#include "entity/Scene.h"
#include "entity/Sprite.h"
#include "support/ProbeEntity.h"

#include <gmock/gmock.h>
#include <memory>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// A probe that sets a flag of the test's when it is destroyed.
class DoomedProbe : public ProbeEntity
{
public:
    // The flag belongs to the test and is written from the destructor, so it must outlive the
    // probe. That makes destruction visible without touching the probe, whose pointer is dangling
    // by then.
    DoomedProbe(std::string entityName, std::vector<std::string>* sharedJournal, bool* destroyed)
        : ProbeEntity(std::move(entityName), sharedJournal), destroyedFlag(destroyed)
    {
    }
    ~DoomedProbe() override { *destroyedFlag = true; }

private:
    bool* destroyedFlag;
};

// A scene with a shared journal, run without a window: nothing here draws.
class SceneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The scene works with the zoom of this app, so the global is set before a test body runs.
        gGameApp = app.get();
        scene.showCursor = false;
    }
    void TearDown() override
    {
        // Members are destroyed in reverse order, so the probes in owned go before the scene.
        // Emptying the scene here keeps it from holding pointers to destroyed probes, and it
        // happens while gGameApp is still set and the journal can still be written.
        scene.ClearEntities();
        gGameApp = nullptr;
    }

    ProbeEntity& Make(const std::string& name)
    {
        // Each probe has its own allocation, so references returned earlier stay valid when the
        // vector grows. A second call with the same name makes another probe.
        owned.push_back(std::make_unique<ProbeEntity>(name, &journal));
        return *owned.back();
    }

    std::unique_ptr<GameApp> app = std::make_unique<GameApp>();
    Scene scene;
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<ProbeEntity>> owned;
};

// A remove does not cancel a queued add: Update applies the adds first and the removes after them,
// so the entity goes through its whole entry and then leaves before its Update could run.
TEST_F(SceneTest, QueuedAddThenRemoveBeforeTheNextUpdateEndsRemoved)
{
    ProbeEntity& e = Make("e");
    scene.AddEntity(&e);
    scene.RemoveEntity(&e);
    EXPECT_THAT(journal, IsEmpty()) << "nothing happens before the next Update";

    scene.Update();
    EXPECT_THAT(journal, ElementsAre("e.Initialize", "e.Enter", "e.Exit"));
    // The scene pointer is set between Initialize and Enter and is cleared before Exit, so
    // Initialize and Exit cannot reach the scene through it.
    EXPECT_EQ(e.sceneAtInitialize, nullptr);
    EXPECT_EQ(e.sceneAtEnter, &scene);
    EXPECT_EQ(e.sceneAtExit, nullptr);
    EXPECT_EQ(e.scene, nullptr);
    EXPECT_THAT(scene.entities, IsEmpty());
    EXPECT_THAT(scene.layers[0], IsEmpty());
    EXPECT_THAT(scene.pendingAdds, IsEmpty());
    EXPECT_THAT(scene.pendingRemoves, IsEmpty());
}

// Update applies the queue before it starts the loop, so an add queued from inside the loop waits
// for the next call.
TEST_F(SceneTest, EntityQueuedDuringAnUpdateIsFirstUpdatedByTheNextOne)
{
    ProbeEntity& parent = Make("parent");
    ProbeEntity& late = Make("late");
    parent.onUpdate = [&](ProbeEntity* self)
    {
        self->scene->AddEntity(&late);
        // Clears the hook after one use, or the second Update would queue the late probe again.
        parent.onUpdate = nullptr;
    };
    scene.AddEntityNow(&parent);
    journal.clear();

    scene.Update();
    EXPECT_THAT(journal, ElementsAre("parent.UpdateGraphics", "parent.Update"));
    journal.clear();
    scene.Update();
    EXPECT_THAT(journal, ElementsAre("late.Initialize", "late.Enter", "parent.UpdateGraphics",
                                     "parent.Update", "late.UpdateGraphics", "late.Update"));
}

// The queue is worked through until it is empty, including what Enter adds to it meanwhile. Here
// one call takes in three generations, each queued by the one before.
TEST_F(SceneTest, ChildrenQueuedWhileApplyingJoinInTheSamePass)
{
    ProbeEntity& parent = Make("parent");
    ProbeEntity& child = Make("child");
    ProbeEntity& grandchild = Make("grandchild");
    parent.onEnter = [&](ProbeEntity* self) { self->scene->AddEntity(&child); };
    child.onEnter = [&](ProbeEntity* self) { self->scene->AddEntity(&grandchild); };
    scene.AddEntity(&parent);
    scene.ApplyPendingAdds();
    EXPECT_THAT(scene.entities, ElementsAre(&parent, &child, &grandchild));
    EXPECT_THAT(scene.pendingAdds, IsEmpty());
}

// AddEntityNow appends to the list the loop is walking, so the loop must cope with growth and
// reach the new end. The newcomer is initialized and entered in the middle of the first probe's
// Update.
TEST_F(SceneTest, EntityAddedNowDuringTheUpdateLoopIsUpdatedInThatLoop)
{
    ProbeEntity& first = Make("first");
    ProbeEntity& second = Make("second");
    first.onUpdate = [&](ProbeEntity* self)
    {
        self->scene->AddEntityNow(&second);
        first.onUpdate = nullptr;
    };
    scene.AddEntityNow(&first);
    journal.clear();
    scene.Update();
    EXPECT_THAT(journal, ElementsAre("first.UpdateGraphics", "first.Update", "second.Initialize",
                                     "second.Enter", "second.UpdateGraphics", "second.Update"));
}

// Null is accepted by both ways of adding and must not reach the entity list, where the update
// loop would call through it.
TEST_F(SceneTest, NullEntitiesAreSkipped)
{
    scene.AddEntity(nullptr);
    scene.AddEntityNow(nullptr);
    scene.Update();
    EXPECT_THAT(scene.entities, IsEmpty());
    EXPECT_THAT(scene.pendingAdds, IsEmpty());
}

// Adding does not look for duplicates. A remove takes out one occurrence from the entity list, the
// layer and the tag list alike, so the three stay in step: two adds and one remove leave one entry
// in each.
TEST_F(SceneTest, EntityAddedTwiceCountsTwiceAndLeavesOneOccurrenceAtATime)
{
    ProbeEntity& e = Make("e");
    e.AddTag("Twice");
    scene.AddEntityNow(&e);
    scene.AddEntityNow(&e);
    scene.RemoveEntityNow(&e);
    EXPECT_THAT(scene.entities, ElementsAre(&e));
    EXPECT_THAT(scene.layers[0], ElementsAre(&e));
    EXPECT_THAT(scene.tagIndex["Twice"], ElementsAre(&e));
}

TEST_F(SceneTest, RemoveAllEntitiesEmptiesEveryListButKeepsTheKeys)
{
    ProbeEntity& a = Make("a");
    ProbeEntity& b = Make("b");
    ProbeEntity& c = Make("c");
    a.AddTag("Button");
    b.AddTag("Button");
    b.AddTag("Player");
    b.SetLayer(3);
    c.SetLayer(7);
    for (ProbeEntity* e : {&a, &b, &c})
    {
        scene.AddEntityNow(e);
    }
    EXPECT_THAT(scene.layers[3], ElementsAre(&b));
    EXPECT_THAT(scene.tagIndex["Button"], ElementsAre(&a, &b));
    journal.clear();

    scene.RemoveAllEntities();
    // Entities leave from the back of the list, in the reverse of their joining order.
    EXPECT_THAT(journal, ElementsAre("c.Exit", "b.Exit", "a.Exit"));
    EXPECT_THAT(scene.entities, IsEmpty());
    // The keys in use were layers 0, 3 and 7 and the tags Button and Player; their lists are
    // emptied but the entries stay.
    ASSERT_EQ(scene.layers.size(), 3u);
    for (const auto& [layer, list] : scene.layers)
    {
        EXPECT_THAT(list, IsEmpty()) << "layer " << layer;
    }
    ASSERT_EQ(scene.tagIndex.size(), 2u);
    for (const auto& [tag, list] : scene.tagIndex)
    {
        EXPECT_THAT(list, IsEmpty()) << tag;
    }
}

// The pending adds are applied first, including the child that the queued probe adds on Enter.
// Then all four leave from the back. The pending remove neither moves the leaving probe forward
// nor gives it a second Exit.
TEST_F(SceneTest, ClearEntitiesLetsTheQueuedJoinThenEveryEntityLeavesOnce)
{
    ProbeEntity& shown = Make("shown");
    ProbeEntity& leaving = Make("leaving");
    ProbeEntity& queued = Make("queued");
    ProbeEntity& child = Make("child");
    scene.AddEntityNow(&shown);
    scene.AddEntityNow(&leaving);
    scene.RemoveEntity(&leaving);
    queued.onEnter = [&](ProbeEntity* self) { self->scene->AddEntity(&child); };
    scene.AddEntity(&queued);
    journal.clear();

    scene.ClearEntities();
    EXPECT_THAT(journal,
                ElementsAre("queued.Initialize", "queued.Enter", "child.Initialize", "child.Enter",
                            "child.Exit", "queued.Exit", "leaving.Exit", "shown.Exit"));
    EXPECT_THAT(scene.entities, IsEmpty());
    EXPECT_THAT(scene.pendingAdds, IsEmpty());
    EXPECT_THAT(scene.pendingRemoves, IsEmpty());
    EXPECT_THAT(scene.layers[0], IsEmpty());
}

TEST_F(SceneTest, OwnedEntityOutOfTheListsLivesUntilClearEntities)
{
    bool destroyed = false;
    // Passing a unique_ptr hands ownership to the scene and returns a plain pointer for later
    // calls. The local name hides the fixture's list of probes.
    DoomedProbe* owned =
        scene.AddEntity(std::make_unique<DoomedProbe>("owned", &journal, &destroyed));
    EXPECT_THAT(scene.pendingAdds, ElementsAre(owned));
    scene.Update();
    scene.RemoveEntity(owned);
    scene.Update();
    EXPECT_THAT(scene.entities, IsEmpty());
    EXPECT_FALSE(destroyed) << "the scene's own lists may still read a removed entity";

    journal.clear();
    scene.ClearEntities();
    // There is no Exit here because the probe already left in the second Update; only unloading
    // and destruction were still due.
    EXPECT_THAT(journal, ElementsAre("owned.Unload")) << "unloaded before it is destroyed";
    EXPECT_TRUE(destroyed);
    EXPECT_THAT(scene.ownedEntities, IsEmpty());
}

// Expiry takes two updates. The first runs the probes, which set their flag and stay listed; the
// second takes them out before their Update would run again. An owned probe is then unloaded and
// destroyed, while one held elsewhere only exits and has its flag reset.
TEST_F(SceneTest, ExpiredEntitiesLeaveAtTheNextUpdateAndOnlyOwnedOnesAreDestroyed)
{
    bool destroyed = false;
    DoomedProbe* owned =
        scene.AddEntity(std::make_unique<DoomedProbe>("owned", &journal, &destroyed));
    ProbeEntity& held = Make("held");
    scene.AddEntity(&held);
    // The cast gives both list elements the same type, which the braced list needs.
    for (ProbeEntity* entity : {static_cast<ProbeEntity*>(owned), &held})
    {
        entity->onUpdate = [](ProbeEntity* self) { self->expired = true; };
    }
    scene.Update();
    EXPECT_EQ(scene.entities.size(), 2u) << "an entity that expires is drawn once more";
    journal.clear();

    scene.Update();
    EXPECT_THAT(journal, ElementsAre("owned.Exit", "owned.Unload", "held.Exit"));
    EXPECT_TRUE(destroyed);
    EXPECT_THAT(scene.ownedEntities, IsEmpty());
    EXPECT_THAT(scene.entities, IsEmpty());
    EXPECT_FALSE(held.expired) << "its holder may add it again";
    EXPECT_EQ(held.scene, nullptr);
}

// One probe is in the scene with a remove pending, the other is still waiting to be added.
// DestroyEntity acts at once, without an Update, and must also clear both queues, or the next
// Update would use a pointer to a destroyed entity.
TEST_F(SceneTest, DestroyEntityTakesItOutOfTheListsAndTheQueues)
{
    bool shownDestroyed = false;
    bool queuedDestroyed = false;
    DoomedProbe* shown =
        scene.AddEntity(std::make_unique<DoomedProbe>("shown", &journal, &shownDestroyed));
    scene.Update();
    scene.RemoveEntity(shown);
    DoomedProbe* queued =
        scene.AddEntity(std::make_unique<DoomedProbe>("queued", &journal, &queuedDestroyed));
    journal.clear();

    scene.DestroyEntity(shown);
    scene.DestroyEntity(queued);
    EXPECT_THAT(journal, ElementsAre("shown.Exit", "shown.Unload", "queued.Unload"))
        << "only an entity that was in leaves";
    EXPECT_TRUE(shownDestroyed);
    EXPECT_TRUE(queuedDestroyed);
    EXPECT_THAT(scene.entities, IsEmpty());
    EXPECT_THAT(scene.pendingAdds, IsEmpty());
    EXPECT_THAT(scene.pendingRemoves, IsEmpty());
    EXPECT_THAT(scene.ownedEntities, IsEmpty());
}

// Layers run from high to low, here 100, 5 and 0, and within a layer in joining order. Layer 150
// is over the default top, and the invisible probe is passed over although its layer is drawn.
TEST_F(SceneTest, DrawVisitsLayersFromTopDownAndSkipsLayersAboveTheTop)
{
    ProbeEntity& top = Make("top");
    ProbeEntity& low = Make("low");
    ProbeEntity& first = Make("first");
    ProbeEntity& second = Make("second");
    ProbeEntity& hidden = Make("hidden");
    ProbeEntity& invisible = Make("invisible");
    top.SetLayer(100);
    low.SetLayer(5);
    hidden.SetLayer(150);
    invisible.visible = false;
    for (ProbeEntity* e : {&first, &low, &hidden, &second, &top, &invisible})
    {
        scene.AddEntityNow(e);
    }
    journal.clear();
    scene.Draw();
    EXPECT_THAT(journal, ElementsAre("top.Draw", "low.Draw", "first.Draw", "second.Draw"));

    journal.clear();
    // Lowering the top to 4 also drops layer 5, so only the two visible probes of layer 0 remain.
    scene.topLayer = 4;
    scene.Draw();
    EXPECT_THAT(journal, ElementsAre("first.Draw", "second.Draw"));
}

TEST_F(SceneTest, CullingDropsOnlyGraphicsWhollyOutsideTheView)
{
    // A 100 x 100 graphic at a distance from the camera: drawn while any of it may reach
    // into the view, which a zoom of a half widens to twice the view about its centre, and
    // which a turned graphic reaches with half its diagonal (70.7).
    struct Case
    {
        float dx, dy;
        float zoom; // of the scene and of the graphic
        float angle;
        bool drawn;
    };
    // Positions are the graphic's centre and the view is 1280 x 720. At zoom 1 a half width of 50
    // gives the limits -50 and 1330, and merely touching an edge does not count: -49 is drawn, -50
    // is not. At a zoom of a half the view runs from -640 to 1920, so the limits become -690 and
    // 1970. Turned, the lower limit is 720 + 70.7 = 790.7, so 790 is drawn.
    const Case cases[] = {
        {-49, 0, 1, 0, true},     {-50, 0, 1, 0, false},     {1329, 0, 1, 0, true},
        {1330, 0, 1, 0, false},   {0, -49, 1, 0, true},      {0, -50, 1, 0, false},
        {0, 769, 1, 0, true},     {0, 770, 1, 0, false},     {640, 360, 1, 0, true},
        {-689, 0, 0.5f, 0, true}, {-690, 0, 0.5f, 0, false}, {1969, 0, 0.5f, 0, true},
        {0, -409, 0.5f, 0, true}, {0, -410, 0.5f, 0, false}, {-70, 0, 1, 0.5f, true},
        {-71, 0, 1, 0.5f, false}, {0, 790, 1, 0.5f, true},   {0, 771, 1, 0, false},
    };
    scene.cameraX = 500.0f;
    scene.cameraY = -200.0f;
    for (const Case& c : cases)
    {
        // A fixture is found through its scene's grid, and culled as the others are.
        for (const bool fixture : {false, true})
        {
            SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy << " zoom " << c.zoom
                                            << " angle " << c.angle << " fixture " << fixture);
            app->zoomX = app->zoomY = c.zoom;
            Graphics graphic;
            graphic.width = 100.0f;
            graphic.height = 100.0f;
            graphic.angle = c.angle;
            graphic.ignoreZoom = false;
            ProbeEntity& e = Make("e");
            e.fixture = fixture;
            e.SetGraphics(&graphic);
            e.position = {scene.cameraX + c.dx, scene.cameraY + c.dy};
            scene.AddEntityNow(&e);
            // Joining writes Initialize and Enter, so the journal is cleared to leave only the
            // draw to count.
            journal.clear();
            scene.Draw();
            EXPECT_EQ(journal.size(), c.drawn ? 1u : 0u);
            scene.RemoveEntityNow(&e);

            graphic.ignoreCulling = true;
            scene.AddEntityNow(&e);
            journal.clear();
            scene.Draw();
            EXPECT_EQ(journal.size(), 1u) << "ignoreCulling always draws";
            // The probe must be out of the scene before the iteration ends: the graphic it points
            // to dies here, while the probe itself lives on in the fixture.
            scene.RemoveEntityNow(&e);
        }
    }
}

// A graphic drawn without the zoom (a window-space picture in a zoomed scene) stands where
// the engine camera, which follows the zoom, shows it.
TEST_F(SceneTest, CullingOfAnUnzoomedGraphicFollowsTheZoomedCamera)
{
    scene.cameraX = 1000.0f;
    scene.cameraY = 0.0f;
    Graphics graphic;
    graphic.width = 100.0f;
    graphic.height = 100.0f;
    ProbeEntity& e = Make("e");
    e.SetGraphics(&graphic);
    // The engine camera stands at the zoom times the camera: at a zoom of a half the view
    // spans 500 to 1780 for it, at a zoom of two 2000 to 3280.
    struct Case
    {
        float zoom;
        float x;
        bool drawn;
    };
    // With a half width of 50, 451 reaches to 501, just inside the left edge at 500, and 450 only
    // touches it. On the right, 1829 starts at 1779, just inside 1780. At a zoom of two the same
    // margins apply to 2000 and 3280.
    const Case cases[] = {{0.5f, 451.0f, true},   {0.5f, 450.0f, false}, {0.5f, 1829.0f, true},
                          {0.5f, 1830.0f, false}, {2.0f, 1951.0f, true}, {2.0f, 1950.0f, false},
                          {2.0f, 3329.0f, true},  {2.0f, 3330.0f, false}};
    for (const Case& c : cases)
    {
        for (const bool fixture : {false, true})
        {
            SCOPED_TRACE(testing::Message() << c.x << " zoom " << c.zoom << " fixture " << fixture);
            app->zoomX = app->zoomY = c.zoom;
            // The probe is out of the scene while these change, so each join starts from the new
            // values.
            e.fixture = fixture;
            e.position = {c.x, 360.0f};
            scene.AddEntityNow(&e);
            journal.clear();
            scene.Draw();
            EXPECT_EQ(journal.size(), c.drawn ? 1u : 0u);
            scene.RemoveEntityNow(&e);
        }
    }
}

// Culling tests the position plus the graphic's offset: at -5000 the picture is far outside the
// view although its entity is not. A probe without a graphic has no size to test, so it is drawn
// wherever it stands. Both rules hold for fixtures too.
TEST_F(SceneTest, CullingUsesTheGraphicOffsetAndDrawsEntitiesWithoutGraphic)
{
    Graphics graphic;
    graphic.width = 100.0f;
    graphic.height = 100.0f;
    graphic.offset = {-5000.0f, 0.0f};
    ProbeEntity& offsetAway = Make("offsetAway");
    offsetAway.SetGraphics(&graphic);
    ProbeEntity& bare = Make("bare");
    bare.position = {-99999.0f, 99999.0f};
    ProbeEntity& fixedAway = Make("fixedAway");
    fixedAway.SetGraphics(&graphic);
    ProbeEntity& fixedBare = Make("fixedBare");
    fixedBare.position = bare.position;
    fixedAway.fixture = fixedBare.fixture = true;
    for (ProbeEntity* e : {&offsetAway, &bare, &fixedAway, &fixedBare})
    {
        scene.AddEntityNow(e);
    }
    journal.clear();
    scene.Draw();
    EXPECT_THAT(journal, ElementsAre("bare.Draw", "fixedBare.Draw"));
}

// Fixtures woken by "Toucher": one where the toucher stands, one far off, one that is never
// at rest (it has a tag to collide with), and plain entities between them.
class SceneFixtureTest : public SceneTest
{
protected:
    // The toucher and the near fixture share the default position, so their boxes overlap from the
    // start, while the far box is 5000 away. The restless probe needs no mask, since a tag to
    // collide with is enough to keep it running.
    SceneFixtureTest()
    {
        toucher.AddTag("Toucher");
        toucher.AddMask(&toucherBox);
        for (ProbeEntity* fixture : {&near, &far, &restless})
        {
            fixture->fixture = true;
            fixture->wakeTag = "Toucher";
        }
        near.AddMask(&nearBox);
        far.AddMask(&farBox);
        far.position = {5000.0f, 0.0f};
        restless.position = {-5000.0f, 0.0f};
        restless.collideWithTags.push_back("Else");
    }

    // The entities whose Update ran during one scene update, in order.
    std::vector<std::string> Updated()
    {
        journal.clear();
        scene.Update();
        std::vector<std::string> names;
        for (const std::string& entry : journal)
        {
            const std::size_t dot = entry.find('.');
            // The whole event name is compared, so "UpdateGraphics" is not taken for an Update.
            if (entry.substr(dot + 1) == "Update")
            {
                names.push_back(entry.substr(0, dot));
            }
        }
        return names;
    }

    ProbeEntity& first = Make("first");
    ProbeEntity& near = Make("near");
    ProbeEntity& middle = Make("middle");
    ProbeEntity& far = Make("far");
    ProbeEntity& restless = Make("restless");
    ProbeEntity& toucher = Make("toucher");
    AABB toucherBox{10.0f, 10.0f, nullptr, nullptr};
    AABB nearBox{10.0f, 10.0f, nullptr, nullptr};
    AABB farBox{10.0f, 10.0f, nullptr, nullptr};
};

TEST_F(SceneFixtureTest, FixturesRunWhenJustJoinedTouchedOrNotAtRestAtTheirPlaceInJoiningOrder)
{
    for (ProbeEntity* e : {&first, &near, &middle, &far, &restless, &toucher})
    {
        scene.AddEntity(e);
    }
    // A fixture that has just joined runs once even if nothing touches it; in the next pass the
    // far one is already at rest.
    EXPECT_THAT(Updated(), ElementsAre("first", "near", "middle", "far", "restless", "toucher"));
    EXPECT_THAT(Updated(), ElementsAre("first", "near", "middle", "restless", "toucher"));

    // The toucher moved by an entity that runs before the far fixture wakes it in that pass,
    // and leaves the near one at rest.
    middle.onUpdate = [&](ProbeEntity*) { toucher.position = far.position; };
    // The near fixture still runs because its turn comes before the middle probe moves the
    // toucher. The far one comes after it and sees the toucher's new place in the same pass.
    EXPECT_THAT(Updated(), ElementsAre("first", "near", "middle", "far", "restless", "toucher"));
    middle.onUpdate = nullptr;
    EXPECT_THAT(Updated(), ElementsAre("first", "middle", "far", "restless", "toucher"));

    // Without a toucher in the scene only the restless one runs, and takes its motion step.
    scene.RemoveEntity(&toucher);
    // The queued remove is applied before the loop, so the far fixture sleeps although the
    // toucher's position still matches its own.
    EXPECT_THAT(Updated(), ElementsAre("first", "middle", "restless"));
    restless.velocity = {60.0f, 0.0f};
    scene.UpdateMotion();
    EXPECT_FLOAT_EQ(restless.position.x, -5000.0f + 60.0f * GameFrameTime());
}

// Fixtures may be found in another way than plain entities, but they must merge into one order.
// Layer 2 comes before layer 0; the middle probe joined in layer 2, and the first and near ones
// moved there afterwards, so they follow it in the order of their SetLayer calls.
TEST_F(SceneFixtureTest, FixturesDrawInTheirLayerInDrawOrderAmongTheOthers)
{
    scene.cameraX = -640.0f;
    scene.cameraY = -360.0f;
    middle.SetLayer(2);
    for (ProbeEntity* e : {&first, &near, &middle, &far, &restless, &toucher})
    {
        scene.AddEntityNow(e);
    }
    // Moving to another layer puts an entity at the back of it, fixtures too.
    first.SetLayer(2);
    near.SetLayer(2);
    journal.clear();
    scene.Draw();
    EXPECT_THAT(journal, ElementsAre("middle.Draw", "first.Draw", "near.Draw", "far.Draw",
                                     "restless.Draw", "toucher.Draw"));
}

// The scene keeps its camera unzoomed with y downwards, while the engine camera gets the zoomed
// value with y negated. The cursor sprite is placed at half its size plus the cursor plus the
// unzoomed camera: 16 + 10 + 100 = 126 in x.
TEST_F(SceneTest, CameraOperationsMoveTheEngineCameraWithTheZoom)
{
    scene.cursorX = 10;
    scene.cursorY = 20;
    cursorSprite.width = 32.0f;
    cursorSprite.height = 32.0f;
    float camX = 0.0f;
    float camY = 0.0f;

    scene.SetCamera(100.0f, 50.0f);
    NEGfxGetCamPosition(&camX, &camY);
    EXPECT_FLOAT_EQ(camX, 100.0f);
    EXPECT_FLOAT_EQ(camY, -50.0f);
    EXPECT_FLOAT_EQ(cursorSprite.offset.x, 16.0f + 10.0f + 100.0f);
    EXPECT_FLOAT_EQ(cursorSprite.offset.y, 16.0f + 20.0f + 50.0f);

    app->zoomX = 0.5f;
    app->zoomY = 0.5f;
    scene.SetCamera(100.0f, 50.0f);
    NEGfxGetCamPosition(&camX, &camY);
    // SetCamera zooms the whole position: 100 * 0.5 = 50, and 50 * 0.5 = 25 before the sign is
    // turned.
    EXPECT_FLOAT_EQ(camX, 50.0f);
    EXPECT_FLOAT_EQ(camY, -25.0f);

    // Only the delta is zoomed.
    scene.MoveCamera(20.0f, -10.0f);
    NEGfxGetCamPosition(&camX, &camY);
    // The move starts from the unzoomed 100, not from the 50 the engine held: 100 + 20 * 0.5 =
    // 110. The scene's own camera takes the full step to 120.
    EXPECT_FLOAT_EQ(camX, 100.0f + 10.0f);
    EXPECT_FLOAT_EQ(camY, -(50.0f - 5.0f));
    EXPECT_FLOAT_EQ(scene.cameraX, 120.0f);
    EXPECT_FLOAT_EQ(scene.cameraY, 40.0f);
    EXPECT_FLOAT_EQ(cursorSprite.offset.x, 16.0f + 10.0f + 120.0f);

    app->zoomX = 1.0f;
    app->zoomY = 1.0f;
    // The third argument limits the step on each axis separately. From (120, 40), x is 80 away and
    // moves only 30, to 150, while y is 1 away and arrives at 41.
    scene.FollowCamera(200.0f, 41.0f, 30.0f);
    EXPECT_FLOAT_EQ(scene.cameraX, 150.0f);
    EXPECT_FLOAT_EQ(scene.cameraY, 41.0f);
}

// FollowCamera must call the virtual SetCamera, once for both axes, so that a scene overriding it
// sees followed moves as well. The override passes the call on, so the camera really moves, from 0
// by the limit of 1.
TEST_F(SceneTest, FollowCameraGoesThroughTheSceneOwnSetCamera)
{
    struct RecordingScene : Scene
    {
        int calls = 0;
        void SetCamera(float x, float y) override
        {
            ++calls;
            Scene::SetCamera(x, y);
        }
    } recording;
    recording.FollowCamera(10.0f, 10.0f, 1.0f);
    EXPECT_EQ(recording.calls, 1);
    EXPECT_FLOAT_EQ(recording.cameraX, 1.0f);
}
} // namespace
