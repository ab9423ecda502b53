/*
 * Checks contacts from whole steps of the world down to the volume tests and the grid beneath
 * them. Components called Feeler write each begin and end into a shared journal, which Step runs
 * frames for and then empties, so each expectation covers only what happened since the last one.
 * The grid is compared with testing every box against every other.
 */
#include "engine/core/Random.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/Contacts.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Tags.h"
#include "support/WorldTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The roles that these tests play with.
constexpr const char* kRoles[] = {"a", "b", "beside", "bullet", "far", "first", "near", "second", "wall", "x"};
// The flag exists so that the roles are added during static initialisation, before a test names
// one of them as a tag.
[[maybe_unused]] const bool kRolesKnown = Tags::Add(kRoles);

// Shared by all Feelers. An entry is the listener's tag, + for a begin or - for an end, then the
// other's tag.
std::vector<std::string> journal;

class Feeler : public Component {
    COMPONENT(Feeler, Component)

public:
    std::function<void(Shape&)> react;

private:
    void OnContact(Shape& other) override {
        journal.push_back(Object().tag + "+" + other.Tag());
        // Runs after the entry is written, since a reaction may despawn the other shape.
        if (react) react(other);
    }
    void OnContactEnd(Shape& other) override { journal.push_back(Object().tag + "-" + other.Tag()); }
};

REGISTER_COMPONENT(Feeler);

// A sphere to the engine, but measured as its type says.
class Halo : public SphereShape {
    COMPONENT(Halo, SphereShape)

public:
    // The radius is 2 whatever the object's scale and the inherited radius say, so a step that
    // measured it as a plain sphere would give a different answer.
    Volume WorldVolume() const override { return Volume::Sphere(Object().Position(), 2); }
};

REGISTER_COMPONENT(Halo);

class ContactTest : public WorldTest {
protected:
    ContactTest() { journal.clear(); }

    static std::vector<std::string> Step() {
        RunFrames(2);
        // Handing the entries over leaves the journal empty for the next step.
        return std::exchange(journal, {});
    }
};

}  // namespace

TEST_F(ContactTest, BeginsAndEndsOnceAndIsForgottenOnDeactivation) {
    Make("{tag: a, SphereShape: {}, Feeler: {}}");
    SceneObject& b = Make("{tag: b, BoxShape: {}}");
    Make("{tag: x, SphereShape: {}, BoxShape: {}, Feeler: {}}").Move({20, 0, 0});  // It does not touch itself.
    EXPECT_THAT(Step(), ElementsAre("a+b"));
    EXPECT_THAT(Step(), IsEmpty());
    // Off and on again between two steps: the contact is forgotten without an end, so the next
    // step reports a second begin.
    b.SetActive(false);
    b.SetActive(true);
    EXPECT_THAT(Step(), ElementsAre("a+b"));
    b.Move({3, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("a-b"));
}

TEST_F(ContactTest, AFastBulletMeetsThinShapesInTheOrderOfItsWay) {
    // Made before the nearer one, so reporting in the order of making would fail.
    Make("{tag: far, position: [0, 0, 3], BoxShape: {size: [4, 4, 0.01]}}");
    // Turned by 30 degrees, its bounds reach about 1 to either side of z = 2 and so overlap those
    // of the far box. Only the crossing itself, at 2 against 3, tells which comes first.
    Make("{tag: near, position: [0, 0, 2], rotation: [0, 30, 0], BoxShape: {size: [4, 4, 0.01]}}");
    Make("{tag: beside, position: [0.5, 0, 2], SphereShape: {radius: 0.1}}");
    for (const std::string shape : {"SphereShape: {radius: 0.05}", "BoxShape: {size: 0.1}"}) {
        SceneObject& bullet = Make("{tag: x, Feeler: {}, " + shape + "}");
        // The bullet needs a frame at its start, because a move made before the first step is not
        // followed along its way.
        RunFrames();
        bullet.Move({0, 0, 8});
        // The bullet stops at z = 8, beyond both boxes, so the two frames may also hold the ends
        // of both contacts.
        EXPECT_THAT(Step(),
                    testing::AnyOf(ElementsAre("x+near", "x+far"), ElementsAre("x+near", "x+far", "x-far", "x-near")));
        bullet.DestroyNow();
    }
}

// Each box is tested as it is turned, whatever else is turned around it.
TEST_F(ContactTest, EachBoxTouchesAsItIsTurned) {
    // Turned by 90 degrees, its length of 6 runs along z and reaches 3, past the sphere at 2.5.
    // Unturned it would reach only 0.1.
    Make("{tag: a, position: [0, 0, 0], rotation: [0, 90, 0], BoxShape: {size: [6, 1, 0.2]}}");
    Make("{tag: b, position: [20, 0, 0], BoxShape: {size: [6, 1, 0.2]}}");
    Make("{tag: x, position: [0, 0, 2.5], Feeler: {}, SphereShape: {radius: 0.1}}");
    Make("{tag: beside, position: [22.5, 0, 0], Feeler: {}, SphereShape: {radius: 0.1}}");
    EXPECT_THAT(Step(), testing::UnorderedElementsAre("x+a", "beside+b"));
}

TEST_F(ContactTest, AQueuedContactIsDroppedOnceItsBulletIsDespawnedEvenIfItIsReused) {
    const Template source = Define("{tag: bullet, SphereShape: {}}");
    Pool& pool = Pools::Get("Bullets");
    // Both listeners overlap the bullet in the same step. The first despawns it and spawns it anew
    // at z = 5, so the second's queued contact now names a shape in another life and must be
    // dropped.
    Make("{tag: first, SphereShape: {hears: [bullet]}, Feeler: {}}").Require<Feeler>().react = [&](Shape& bullet) {
        Despawn(bullet.Object());
        pool.Spawn(source, {0, 0, 5});
    };
    Make("{tag: second, SphereShape: {hears: [bullet]}, Feeler: {}}");
    pool.Spawn(source, Vec3(0));
    EXPECT_THAT(Step(), ElementsAre("first+bullet"));
    EXPECT_THAT(Step(), IsEmpty());
    // A size of one shows that the second spawn took the same object, which is the case at risk.
    EXPECT_EQ(pool.Size(), 1);
}

TEST_F(ContactTest, PlacingAfterSpawningAndTeleportingTouchNothingOnTheWay) {
    Make("{tag: wall, position: [0, 0, 2], BoxShape: {}, Feeler: {}}");
    SceneObject& mover = Make("SphereShape: {}");
    // Set before any step, so the way from 0 to 5 through the wall does not count.
    mover.SetPosition({0, 0, 5});
    EXPECT_THAT(Step(), IsEmpty());
    mover.SetPosition(Vec3(0));
    // Without this the move back from 5 to 0 would be swept through the wall, as the fast bullet's
    // is.
    mover.Require<Shape>().Teleported();
    EXPECT_THAT(Step(), IsEmpty());
}

// The step measures the engine's own shapes without asking them, so a type of one's own must still be asked.
TEST_F(ContactTest, AShapeIsMeasuredWithItsObjectsScaleAndAsItsOwnTypeSays) {
    // Its own radius of 2 reaches from 1.5 to -0.5 and covers the listener; a plain sphere of 0.5
    // would stop at 1. The next one reaches as far only through its scale of 4.
    Make("{tag: a, position: [1.5, 0, 0], Halo: {}}");
    Make("{tag: b, position: [0, 0, -1.5], scale: 4, SphereShape: {}}");
    Make("{tag: far, position: [0, 0, 1.5], SphereShape: {}}");
    Make("{tag: x, Feeler: {}, SphereShape: {radius: 0.1}}");
    EXPECT_THAT(Step(), testing::UnorderedElementsAre("x+a", "x+b"));
}

TEST_F(ContactTest, OverlapQueriesFollowScaleTagsAndEnabling) {
    SceneObject& big = Make("{tag: a, position: [3, 0, 0], scale: 6, SphereShape: {}}");
    Make("{tag: b, BoxShape: {}}");
    Step();
    std::vector<Handle<Shape>> found;
    const Volume box = Volume::Box(Vec3(0), Vec3(1));
    // Both shapes overlap the box, as the big sphere has radius 3 and reaches x = 0, so only the
    // tag keeps b out.
    Contacts::Overlapping(box, found, std::vector<std::string>{"a"});
    EXPECT_THAT(found, ElementsAre(big.Get<Shape>()));
    // No step runs before the next query, so switching the object off must take effect at once.
    big.SetActive(false);
    Contacts::Overlapping(box, found);
    EXPECT_EQ(found.size(), 1u);
}

TEST(VolumeTest, CornersDoNotCountAsTheirBoundingBoxes) {
    const Volume cube = Volume::Box(Vec3(0), Vec3(2));
    // From the cube's corner at (1, 1) the centre is 0.8 * 1.414 = 1.13 away, more than the
    // radius. At 1.7 it is 0.99, which touches.
    EXPECT_FALSE(Overlap(Volume::Sphere({1.8f, 0, 1.8f}, 1), cube));
    EXPECT_TRUE(Overlap(Volume::Sphere({1.7f, 0, 1.7f}, 1), cube));
    EXPECT_FALSE(Overlap(Volume::Box({1.8f, 0, 1.8f}, Vec3(2), FromEuler(0, 45, 0)), cube));
    // The first volume is given where its move ends, so the cube came from x = -10. Its front face
    // goes from -9 to the sphere's side at -4, which is 5 of the 10.
    EXPECT_NEAR(FirstTouch(cube, {10, 0, 0}, Volume::Sphere({-3, 0, 0}, 1)).value(), 0.5, 1e-3);
}

// Steps of boxes spread wide, then close together, then moved out of where the last step found them, one way and back
// beyond: the grid hashes its cells while they are many, and then gives each a bucket of its own, those outside sharing
// the nearest.
struct GridStep {
    // Centres lie within spread of offset on both x and z, so {12, 10} covers -2 to 22.
    float spread;
    float offset;
};

TEST(BroadPhaseTest, FindsWhatTestingEveryBoxFinds) {
    RandomStream random;
    BroadPhase grid;
    for (const GridStep step : {GridStep{40, 0}, GridStep{12, 0}, GridStep{12, 10}, GridStep{12, -10}}) {
        std::vector<Bounds> boxes;
        // One grid serves all the steps, so what it keeps from the last one meets boxes that have
        // moved.
        grid.Clear();
        for (int i = 0; i < 300; ++i) {
            const Vec3 center{step.offset + random.Range(-step.spread, step.spread), 0,
                              step.offset + random.Range(-step.spread, step.spread)};
            // Every thirtieth box may have a radius of up to 30, ten times the others' limit.
            boxes.push_back(Volume::Sphere(center, random.Range(0.1f, i % 30 ? 3.0f : 30.0f)).GetBounds());
            grid.Add(boxes.back());
        }
        for (const Bounds& box : boxes) {
            std::vector<int> found, expected;
            for (int i = 0; i < std::ssize(boxes); ++i) {
                if (boxes[i].Overlaps(box)) expected.push_back(i);
            }
            grid.Query(box, found);
            // Query promises no order, while the expected indices are gathered in ascending order.
            std::ranges::sort(found);
            ASSERT_EQ(found, expected) << "spread " << step.spread << ", moved " << step.offset;
        }
    }
}

// A few boxes make a few buckets, so that a large box meets itself in one; a NaN and oversized ones go beside the grid.
// Many small ones lie close enough for a bucket per cell.
TEST(BroadPhaseTest, PairsAsTestingEveryTwoBoxesPairsThem) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        int count;
        float spread;
        float largest;
    };
    for (const Case& shape :
         {Case{3, 10, 12}, Case{40, 30, 3}, Case{400, 60, 40}, Case{400, 20, 2}, Case{300, 2e6f, 5}}) {
        RandomStream random;
        BroadPhase grid;
        const float spread = shape.spread, close = spread / 3;
        for (const GridStep step :
             {GridStep{spread, 0}, GridStep{close, 0}, GridStep{close, close}, GridStep{close, -close}}) {
            std::vector<Bounds> boxes;
            std::vector<bool> looking;
            grid.Clear();
            for (int i = 0; i < shape.count; ++i) {
                const Vec3 center{step.offset + random.Range(-step.spread, step.spread), random.Range(-1.0f, 1.0f),
                                  step.offset + random.Range(-step.spread, step.spread)};
                Bounds box = Volume::Sphere(center, random.Range(0.1f, shape.largest)).GetBounds();
                // Index 7, 57 and so on leave a remainder of 2 by five, so a NaN box is neither a
                // corner box below nor the one it is built on.
                if (i % 50 == 7) box.max.x = nan;
                if (i % 5 == 1 && i > 1)
                    box = {boxes[i - 1].max, boxes[i - 1].max + box.Size()};  // touching at a corner
                boxes.push_back(box);
                // Every third box does not look: others may find it, but it never comes first in a
                // pair.
                looking.push_back(i % 3 != 0);
                grid.Add(box, looking.back());
            }
            std::vector<std::pair<int, int>> found, expected;
            for (int a = 0; a < shape.count; ++a) {
                for (int b = 0; b < shape.count; ++b) {
                    // Pairs are directed, so two looking boxes that overlap give both (a, b) and
                    // (b, a).
                    if (a != b && looking[a] && boxes[a].Overlaps(boxes[b])) expected.emplace_back(a, b);
                }
            }
            grid.FindPairs(found);
            // Compared without sorting, so FindPairs must order its pairs by the looking box and
            // then by the other.
            EXPECT_EQ(found, expected) << shape.count << " boxes spread " << step.spread << ", moved " << step.offset;
            // Guards against a case in which nothing overlaps and the comparison would prove
            // nothing.
            EXPECT_FALSE(expected.empty());
        }
    }
}
