/*
 * Checks which graphics and masks an Entity destroys along with itself. The two Doomed types write
 * true through a bool pointer from their destructors, so a test can still see that a part has
 * ended once the part is gone. A part passed as a unique_ptr belongs to the entity, while one
 * passed as a raw pointer stays with its holder. The flags have to outlive the parts, so both
 * tests declare them first.
 */
#include "entity/AABB.h"
#include "entity/Entity.h"
#include "entity/Graphics.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
// A graphic and a box that set a flag of the test's when they are destroyed.
class DoomedGraphic : public Graphics
{
public:
    explicit DoomedGraphic(bool* destroyed) : destroyedFlag(destroyed) {}
    ~DoomedGraphic() override { *destroyedFlag = true; }

private:
    bool* destroyedFlag;
};

class DoomedBox : public AABB
{
public:
    explicit DoomedBox(bool* destroyed)
        : AABB(10.0f, 10.0f, nullptr, nullptr), destroyedFlag(destroyed)
    {
    }
    ~DoomedBox() override { *destroyedFlag = true; }

private:
    bool* destroyedFlag;
};

TEST(EntityPartsTest, HandedOverPartsDieWithTheEntityAndHeldOnesStayTheirHolders)
{
    bool ownedGraphicGone = false;
    bool ownedMaskGone = false;
    bool heldMaskGone = false;
    // Declared outside the inner block so that it outlives the entity; its flag must still be
    // false once the entity is gone.
    DoomedBox held(&heldMaskGone);
    {
        Entity entity;
        entity.SetGraphics(std::make_unique<DoomedGraphic>(&ownedGraphicGone));
        CollisionMask* owned = entity.AddMask(std::make_unique<DoomedBox>(&ownedMaskGone));
        entity.AddMask(&held);
        EXPECT_EQ(owned->ownerPosition, &entity.position);
        EXPECT_EQ(held.ownerPosition, &entity.position);
        ASSERT_EQ(entity.masks.size(), 2u);
        EXPECT_EQ(entity.masks[0], owned);
        EXPECT_EQ(entity.graphics->ownerPosition, &entity.position);
    }
    EXPECT_TRUE(ownedGraphicGone);
    EXPECT_TRUE(ownedMaskGone);
    EXPECT_FALSE(heldMaskGone);
}

TEST(EntityPartsTest, ShowingAHeldImageKeepsTheOwnedGraphicAndAnotherOwnedOneReplacesIt)
{
    bool firstGone = false;
    bool secondGone = false;
    bool heldGone = false;
    DoomedGraphic held(&heldGone);
    Entity entity;
    auto first = std::make_unique<DoomedGraphic>(&firstGone);
    DoomedGraphic* firstSeen = first.get();
    entity.SetGraphics(std::move(first));

    entity.SetGraphics(&held);
    EXPECT_EQ(entity.graphics, &held);
    EXPECT_FALSE(firstGone) << "a widget swaps back to the graphic it owns";
    // The pointer is still valid here because showing the held graphic did not destroy the owned
    // one.
    entity.SetGraphics(firstSeen);

    entity.SetGraphics(std::make_unique<DoomedGraphic>(&secondGone));
    EXPECT_TRUE(firstGone);
    EXPECT_FALSE(secondGone);
    EXPECT_FALSE(heldGone);
}
} // namespace
