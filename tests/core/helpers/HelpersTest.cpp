/*
 * Exercises small helpers for scene objects, lists, timing and names, mostly on objects built from
 * inline YAML. Make puts an object into the test world, the helper changes it or starts a routine
 * on it, and RunFrames or RunSeconds moves time on where the effect is delayed. Where results are
 * random, the draws are repeated and their variety or shape is checked.
 */
#include "core/helpers/ComponentExtension.h"
#include "core/helpers/Extensions.h"
#include "core/helpers/Image_Extension.h"
#include "core/helpers/List_Extension.h"
#include "core/helpers/NameGenerator.h"
#include "core/helpers/RectTransform_Extension.h"
#include "core/helpers/SceneObject_Extension.h"
#include "core/helpers/Transform_Extension.h"
#include "core/helpers/ValueWrapper.h"
#include "engine/core/Time.h"
#include "support/Probe.h"
#include "support/WorldTest.h"

using HelpersTest = WorldTest;

TEST_F(HelpersTest, CopyAsImageOrdersPlacesAndPrunesTheSprites) {
    const SceneObject& source = Make(R"(
children:
  front: {position: [1, 2, 0], SpriteRenderer: {sprite: Effects/Star, sortingOrder: 5, flipX: true}}
  empty: {children: {nothing: {}}}
  hidden: {active: false, SpriteRenderer: {sprite: Effects/Star}}
  back: {SpriteRenderer: {sprite: Effects/Glow}})");
    SceneObject& picture = SceneObject::Create("Picture");
    SceneObject_Extension::CopyAsImage(picture, &source);
    // hidden is inactive and empty has no sprite at any depth, so both are left out. front comes
    // second because its sortingOrder is the higher, and later siblings are drawn on top.
    ASSERT_EQ(picture.ChildCount(), 2);
    const SceneObject& front = picture.Child(1);
    EXPECT_EQ(front.name, "front");
    // One world unit becomes 100 canvas units, and flipX becomes a scale of -1 along x.
    EXPECT_EQ(front.LocalPosition(), Vec3(100, 200, 0));
    EXPECT_EQ(front.LocalScale(), Vec3(-1, 1, 1));
}

TEST_F(HelpersTest, CopyAsImageReassemblesAndTintsTheArtOfATemplate) {
    SceneObject& picture = SceneObject::Create("Picture");
    SceneObject_Extension::CopyAsImage(picture, Define("art: Ships/Ship00"), kBlack);
    const Sprite whole = Sprite::Load("Ships/Ship00");
    ASSERT_GT(picture.ChildCount(), 2);
    for (const SceneObject* part : picture.Children()) {
        // Each part starts at the lower left corner of the whole picture, measured from its pivot:
        // a pivot of (0.5, 0.5) and a size of 200 by 100 would give (-100, -50).
        EXPECT_LT(glm::distance(part->Require<UiRect>().ScreenRect().Min(), -whole.Pivot() * whole.Size()), 0.01);
        EXPECT_EQ(part->Require<Image>().color, kBlack);
    }
}

TEST_F(HelpersTest, ClearChildrenWaitsForTheFramesEndUnlessImmediate) {
    for (const bool immediate : {false, true}) {
        SceneObject& parent = Make("children: {a: {}, b: {}, c: {}}");
        Transform_Extension::ClearChildren(parent, immediate);
        EXPECT_EQ(parent.ChildCount(), immediate ? 0 : 3);
        RunFrames();
        EXPECT_EQ(parent.ChildCount(), 0);
    }
}

TEST_F(HelpersTest, APauseHoldsInvokeButNotAWaitForRealTime) {
    Probe& host = Make("Probe: {}").Require<Probe>();
    // The lambda holds a copy and the test still sees the change, so copies of a BoolWrapper share
    // one value.
    const BoolWrapper called;
    Extensions::Invoke(
        host, [called] { called.Set(true); }, 0.2f);
    const CheckableRoutine wait =
        ComponentExtension::StartCheckableRoutine(host, RoutineUtilities::WaitForRealTime(0.2f));
    EXPECT_FALSE(wait.isFinish());
    Time::SetScale(0);
    // These 0.3 seconds outlast the real-time wait of 0.2 but add nothing to Invoke's delay, which
    // needs the 0.3 seconds run at scale 1 below.
    RunSeconds(0.3);
    EXPECT_TRUE(wait.isFinish());
    EXPECT_FALSE(called.Get());
    Time::SetScale(1);
    RunSeconds(0.3);
    EXPECT_TRUE(called.Get());
}

TEST_F(HelpersTest, ShuffleReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) {
        std::vector<int> list{1, 2, 3};
        List_Extension::Shuffle(list);
        orders.insert(list);
    }
    // Three values have 3! = 6 orders. The chance that 200 fair shuffles miss a given one is
    // (5/6)^200, about 1e-16.
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(HelpersTest, NamesAreTwoCapitalisedWords) {
    for (int i = 0; i < 20; ++i)
        EXPECT_THAT(NameGenerator::DoCreateName(), testing::MatchesRegex("[A-Z][a-z]{3,5} [A-Z][a-z]{3,9}"));
}
