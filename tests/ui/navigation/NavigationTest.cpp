/*
 * Runs a panel stack, built afresh for each test from an inline scene, through pushes, pops, modal
 * panels and slides. The fixture hangs a note on the appear and disappear callbacks of its four
 * panels, and these notes, with those given as completion callbacks, land in one shared list in
 * the order they fire. A test makes a request, runs the clock until the slide is over, then checks
 * that list, the stack's top and count, and the state the panels were left in.
 */
#include <gmock/gmock.h>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UiRect.h"
#include "support/CanvasTest.h"
#include "ui/navigation/PanelNavigationController.h"

namespace {
using ::testing::ElementsAre;

class NavigationTest : public CanvasTest {
protected:
    NavigationTest() {
        Show(R"(
  Stack:
    rect: {anchor: fill}
    PanelNavigationController: {initialPanel: Root}
    children:
      Root: {PanelController: {}}
      A: {active: false, PanelController: {}}
      B: {active: false, PanelController: {}}
      Kept: {active: false, PanelController: {keepWhenPopped: true}})");
        stack = &At<PanelNavigationController>("Stack");
        root = Watch("Root");
        a = Watch("A");
        b = Watch("B");
        kept = Watch("Kept");
    }

    // Fills the panel's four callback slots, so a test that assigns one of them afterwards loses
    // that note from the list.
    PanelController* Watch(const std::string& name) {
        PanelController& panel = At<PanelController>(name);
        panel.onPanelWillAppear = Note(name + " will appear");
        panel.onPanelDidAppear = Note(name + " did appear");
        panel.onPanelWillDissappear = Note(name + " will go");
        panel.onPanelDidDissappear = Note(name + " did go");
        return &panel;
    }

    // The text is captured by value, because the callback runs long after the caller's string is
    // gone.
    Callback<> Note(std::string text) {
        return {ProcessOwner(), [this, text] { calls.push_back(text); }};
    }

    // Has to outlast one slide, since the completion notes are checked right after it.
    static void Settle() { RunSeconds(0.6); }

    Handle<PanelNavigationController> stack;
    Handle<PanelController> root, a, b, kept;
    std::vector<std::string> calls;
};

TEST_F(NavigationTest, PushAndPopCallBothPanelsInOrderAndLeaveTheRootAsItWas) {
    stack->pushPanelController(*a, true, Note("pushed"));
    // No frame has run yet: an animated push puts the new panel at its starting offset within the
    // call itself.
    EXPECT_EQ(a->rectTransform().AnchoredPosition().x, 1080);
    Settle();
    EXPECT_FALSE(root->IsActive());
    stack->PopPanelController(true, Note("popped"));
    Settle();

    EXPECT_THAT(calls, ElementsAre("Root will go", "A will appear", "A did appear", "Root did go", "pushed",
                                   "A will go", "Root will appear", "A did go", "Root did appear", "popped"));
    // A popped panel without keepWhenPopped is destroyed, which empties the handle. Root was only
    // covered, so it must come back with its alpha and position restored.
    EXPECT_FALSE(a);
    EXPECT_TRUE(root->isVisible);
    EXPECT_EQ(root->canvasGroup().alpha, 1);
    EXPECT_EQ(root->rectTransform().AnchoredPosition(), Vec2(0));
}

TEST_F(NavigationTest, RequestsDuringASlideAreIgnored) {
    stack->pushPanelController(*a, true, Note("pushed"));
    RunFrames(5);
    // Five frames in, A is still sliding. Both requests are dropped rather than queued, so their
    // notes must not turn up even after the slide has ended.
    stack->pushPanelController(*b, true, Note("second push"));
    stack->PopPanelController(true, Note("pop"));
    Settle();

    EXPECT_EQ(stack->topPanel(), a);
    EXPECT_EQ(calls.back(), "pushed");
    EXPECT_FALSE(b->IsActive());
}

TEST_F(NavigationTest, APanelMayPushAnotherAsSoonAsItIsBack) {
    stack->pushPanelController(*a, false);
    // Replaces the note set by Watch with a push made from inside the pop's own callback, where
    // the stack must already accept requests again.
    root->onPanelDidAppear = {root, [&] { stack->pushPanelController(*b); }};
    stack->PopPanelController();
    // Twice the settling time, for the pop's slide and then that of the push it sets off.
    RunSeconds(1.2);

    EXPECT_EQ(stack->topPanel(), b);
    EXPECT_EQ(stack->Count(), 2);
    EXPECT_TRUE(b->isVisible);
}

TEST_F(NavigationTest, ADeeperPanelMovesToTheTopAndAKeptOneOutlivesItsPop) {
    // The stack grows to Root, Kept, A. The third push moves Kept above A instead of adding it
    // twice, and the fourth finds it on top already, hence a count of 3.
    for (PanelController* panel : {kept, a, kept, kept}) {
        stack->pushPanelController(*panel);
        Settle();
    }
    EXPECT_EQ(stack->Count(), 3);
    EXPECT_EQ(kept->canvasGroup().alpha, 1);

    stack->PopPanelController();
    Settle();
    // Kept was slid out by the pop, so pushing it without animation shows that its position is put
    // back to zero.
    stack->pushPanelController(*kept, false);
    EXPECT_TRUE(kept->IsActive());
    EXPECT_EQ(kept->rectTransform().AnchoredPosition(), Vec2(0));
}

TEST_F(NavigationTest, PoppingToTheRootDropsTheMiddleSilentlyAndTheRootStays) {
    for (PanelController* panel : {a, kept, b}) stack->pushPanelController(*panel, false);
    calls.clear();
    // The stack is Root, A, Kept, B here. Only B and Root, the two ends of the jump, report
    // anything; A and Kept leave without a note.
    stack->PopToPanelController(root, false);
    // Root is alone by now, so this pop does nothing, and neither does the next call, whose target
    // is no longer on the stack.
    stack->PopPanelController(false);
    stack->PopToPanelController(kept, false);

    EXPECT_THAT(calls, ElementsAre("B will go", "Root will appear", "B did go", "Root did appear"));
    EXPECT_EQ(stack->Count(), 1);
    EXPECT_FALSE(a);
    EXPECT_TRUE(kept);
}

TEST_F(NavigationTest, ATemplatesPanelIsMadeAgainAfterItsPop) {
    const Template source = Define("PanelController: {}");
    for (int visit = 0; visit < 2; ++visit) {
        root->PushPanel(source);
        // The second push in a row must add nothing: the count stays at 2, Root and one panel made
        // from the template. The next visit repeats this after that panel has been popped.
        root->PushPanel(source);
        Settle();
        ASSERT_EQ(stack->Count(), 2);
        stack->topPanel()->GoBack();
        Settle();
    }
    EXPECT_EQ(stack->topPanel(), root);
}

TEST_F(NavigationTest, AModalChildReplacesTheLastOneAndFollowsItsPresenter) {
    root->PresentPanel(*a, false);
    root->PresentPanel(*b);
    // Checked before any time passes: presenting B puts A away at once, although B itself is still
    // being animated.
    EXPECT_FALSE(a->IsActive());
    EXPECT_FALSE(b->presentingPanel);
    Settle();

    // Covering Root hides the modal panel it presents as well, and uncovering Root brings that
    // panel back without a new request.
    stack->pushPanelController(*kept, false);
    EXPECT_FALSE(b->isVisible);
    stack->PopPanelController(false);
    EXPECT_TRUE(b->isVisible);

    // On a presented panel, going back dismisses that panel alone and leaves its presenter
    // showing.
    b->GoBack();
    Settle();
    EXPECT_FALSE(b->IsActive());
    EXPECT_FALSE(root->presentedPanel);
    EXPECT_TRUE(root->isVisible);
}

TEST_F(NavigationTest, APanelShownOffTheStackHidesReadyForItsNextShowing) {
    // The same panel is used for both passes, so the second one also proves that the animated hide
    // left nothing behind.
    for (const bool animated : {true, false}) {
        calls.clear();
        a->ShowOnPanel(root->Object(), animated, Note("shown"));
        Settle();
        EXPECT_EQ(a->Object().Parent(), &root->Object());
        a->Hide(animated);
        Settle();

        EXPECT_THAT(calls, ElementsAre("A will appear", "A did appear", "shown", "A will go", "A did go"));
        EXPECT_FALSE(a->IsActive());
        EXPECT_TRUE(a->canvasGroup().interactable);
        EXPECT_EQ(a->canvasGroup().alpha, 1);
    }
}

TEST_F(NavigationTest, TheSlidesOnTheLeftGoTheirDistanceAndEndInPlace) {
    const auto x = [&] { return root->rectTransform().AnchoredPosition().x; };
    stack->FoldFromLeft(*root, 0.5f);
    // Half of the 1080 that a pushed panel starts from, to the left: 0.5 * 1080 = 540.
    EXPECT_EQ(x(), -540);
    Settle();
    stack->StartRoutine(stack->FoldToLeft(root, 0.5f));
    RunSeconds(0.45);
    // Caught on the way, at three quarters of 1080, before the routine brings the panel back to
    // zero.
    EXPECT_NEAR(x(), -810, 1);
    Settle();
    EXPECT_EQ(x(), 0);
}
}  // namespace
