/*
 * Drives the controls the way a player does, with pointer, wheel, key and text input, and checks
 * the events and values that come out. Show builds a canvas from YAML, At finds a component by its
 * object's name, and Press, MoveTo, Release and Tap act at canvas positions. Listeners are
 * registered with the canvas as their owner and collect clicks or changes, so a test can compare
 * both the order and the number of reports.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "support/CanvasTest.h"

namespace {

using testing::ElementsAre;

// The middle of the canvas, where a control without a position of its own lies.
const Vec2 kMiddle{540, 960};

class ControlsTest : public CanvasTest {
protected:
    // Has to be called after each Show, because the listener belongs to the Button of the current
    // canvas.
    void CountClicks() {
        clicks = 0;
        At<Button>("Button").clicked.Add({canvas.Get(), [this] { ++clicks; }});
    }

    int clicks = 0;
};

TEST_F(ControlsTest, WhatLiesOnTopDecidesWhoGetsATap) {
    // The number is the clicks expected from one tap. Text lets a tap through, while an image
    // stops it even when it is clear or faded out, unless its group takes no touches. A disabled
    // inner button also keeps the tap from the outer one. The 900 high button in the window would
    // reach the middle, but its part there is clipped away.
    const std::pair<const char*, int> cases[] = {
        {"  Button: {Button: {}, children: {Icon: {Image: {}}}}\n  Label: {Text: {text: Over}}", 1},
        {"  Button: {Button: {}}\n  Mask: {Image: {color: clear}}", 0},
        {"  Button: {Button: {}}\n  Mask: {Image: {}, CanvasGroup: {alpha: 0}}", 0},
        {"  Button: {Button: {}}\n  Mask: {Image: {}, CanvasGroup: {takesTouches: false}}", 1},
        {"  Button: {Button: {}, Canvas: {sortOrder: 1}}\n  Mask: {Image: {}}", 1},
        {"  Button: {Button: {}, children: {Inner: {Button: {interactable: false}}}}", 0},
        {"  Button: {Button: {}, children: {Bar: {extends: Kit/ProgressBar}}}", 1},
        {"  Group: {CanvasGroup: {interactable: false}, children: {Button: {Button: {}}}}", 0},
        {"  Window: {rect: {position: [0, 300]}, Clip: {}, children: {Button: {rect: {size: 900}, Button: {}}}}", 0},
        {"  Button: {Button: {}, scale: 0}", 0},
    };
    for (const auto& [children, expected] : cases) {
        Show(children);
        CountClicks();
        Tap(kMiddle);
        EXPECT_EQ(clicks, expected) << children;
        // Otherwise this canvas would still lie there and could take the tap of the next case.
        canvas->DestroyNow();
    }
}

TEST_F(ControlsTest, ClickNeedsThePlayersOwnReleaseOverTheButton) {
    Show("  Button: {rect: {}, Button: {}}");
    CountClicks();
    Press(kMiddle);
    Release({0, 0});
    Press(kMiddle);
    // Cancel drops the press, so the release that follows completes no click even though it is
    // over the button.
    Input::Cancel();
    Release(kMiddle);
    RunFrames();
    EXPECT_EQ(clicks, 0);

    for (bool down : {true, false, true, false}) Input::FeedPointerButton(down, kMiddle);
    RunFrames(4);
    EXPECT_EQ(clicks, 2) << "taps that arrive within one frame all count";

    Press(kMiddle);
    // The pressed button is gone before the release, which must then neither reach it nor count.
    At("Button").DestroyNow();
    Release(kMiddle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, FingerDragLeavesOutTheWayToThePress) {
    std::vector<float> moves;
    Show("  Empty: {}");
    Input::onFingerDrag.Add({canvas.Get(), [&](const Finger& finger) { moves.push_back(finger.delta.x); }});
    MoveTo({50, 0});
    Press({100, 0});
    MoveTo({130, 0});
    RunFrames();
    Release({120, 0});
    MoveTo({500, 0});
    // The drag gives 130 - 100 = 30 and 120 - 130 = -10. The way from 50 to the press at 100 and
    // the move after the release are left out.
    EXPECT_THAT(moves, ElementsAre(30, -10));
}

TEST_F(ControlsTest, ScrollViewTakesADragFromItsButtonCoastsAndStaysInRangeWhilePaused) {
    Show(R"(
  List:
    extends: Kit/ScrollList
    rect: {anchor: center, size: [600, 600]}
    children: {Items: {children: {Button: {rect: {height: 3000}, Button: {}}}}})");
    CountClicks();
    Time::SetScale(0);
    ScrollView& list = At<ScrollView>("List");
    const auto offset = [&] { return At<UiRect>("Items").AnchoredPosition().y; };

    Press(kMiddle);
    for (int i = 1; i <= 5; ++i) MoveTo(kMiddle + Vec2(0, 40 * i));
    Release(kMiddle + Vec2(0, 200));
    // The press began on the button, but the list took it over as a drag, so the release is no
    // click.
    EXPECT_EQ(clicks, 0);
    RunSeconds(3);
    // The pointer moved 200, so the rest of the way is coasting, which goes on at time scale 0.
    EXPECT_GT(offset(), 300);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);

    Input::FeedWheel(100);
    RunFrames();
    EXPECT_NEAR(offset(), 0, 0.01);
    Press(kMiddle);
    Release(kMiddle - Vec2(0, 200));
    // A drag may pull the content past its start; once let go, it returns to 0. The wheel above
    // stops at the edge.
    EXPECT_LT(offset(), 0);
    RunSeconds(2);
    EXPECT_NEAR(offset(), 0, 0.01);

    At<UiRect>("Button").SetHeight(5000);
    list.SetNormalizedPosition(0);
    // Position 0 is the far end: the content height of 5000 less the 600 of the view.
    EXPECT_NEAR(offset(), 4400, 0.01) << "the new height counts before the next layout";
}

TEST_F(ControlsTest, GroupKeepsOneToggleOnAndReportsOnlyChanges) {
    Show(R"(
  Tabs:
    ToggleGroup: {}
    children:
      First: {rect: {anchor: top}, Toggle: {isOn: true, whenOn: Page}}
      Second: {rect: {}, Toggle: {}}
  Page: {})");
    std::vector<std::string> changes;
    for (std::string name : {"First", "Second"}) {
        At<Toggle>(name).changed.Add(
            {canvas.Get(), [&, name](bool on) { changes.push_back(name + (on ? "+" : "-")); }});
    }
    Tap(kMiddle);
    Tap(kMiddle);
    At<Toggle>("Second").SetOn(true);
    // The first tap switches Second on and First off, with the loss reported first. The second tap
    // cannot switch off the group's remaining toggle, and SetOn(true) changes nothing, so neither
    // reports.
    EXPECT_THAT(changes, ElementsAre("First-", "Second+"));
    EXPECT_FALSE(At("Page").IsActive());
}

TEST_F(ControlsTest, SliderFollowsThePointerInStepsAndReportsOnlyChanges) {
    Show("  Slider: {extends: Kit/Slider, Slider: {minValue: 1, maxValue: 3, step: 0.5}}");
    std::vector<float> values;
    At<Slider>("Slider").changed.Add({canvas.Get(), [&](float value) { values.push_back(value); }});
    Press(kMiddle);
    MoveTo(kMiddle + Vec2(30, 0));
    MoveTo({1080, 0});
    Release({1080, 0});
    At<Slider>("Slider").SetValue(7);
    // The middle of 1 to 3 is 2, and a move of 30 still rounds to that step. The far right gives
    // 3, and SetValue(7) is held to 3 and reports nothing new.
    EXPECT_THAT(values, ElementsAre(2, 3));
    // The knob stops at the end of its track and does not follow the pointer out to 1080.
    EXPECT_NEAR(At("Knob").Position().x, 800, 0.01);
}

TEST_F(ControlsTest, InputFieldEditsByCharactersAndOnlyWhileFocused) {
    Show("  Name: {extends: Kit/Input, InputField: {characterLimit: 3}}");
    InputField& field = At<InputField>("Name");
    const auto type = [&](const char* text) {
        Input::FeedText(text);
        RunFrames();
        return field.GetText();
    };
    EXPECT_EQ(type("x"), "");
    Tap(kMiddle);
    // The limit of 3 counts characters, not bytes: the rocket takes four bytes in UTF-8 but one
    // place. The tab is dropped, and z no longer fits.
    EXPECT_EQ(type("é\tЖ🚀z"), "éЖ🚀");
    Input::FeedKey(Key::Backspace, true);
    Input::FeedKey(Key::Backspace, false);
    RunFrames(2);
    // Backspace removes the whole rocket; taking a single byte would leave broken UTF-8.
    EXPECT_EQ(field.GetText(), "éЖ");
    // A tap outside the field takes its focus away, so the text typed next is ignored.
    Tap({0, 0});
    EXPECT_EQ(type("x"), "éЖ");
}

}  // namespace
