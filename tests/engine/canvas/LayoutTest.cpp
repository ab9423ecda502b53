/*
 * Lays out small canvases from YAML and compares where their boxes land, in screen pixels with y
 * growing upwards. Each case shows its text, may change the screen or a field and run more frames,
 * then looks boxes up by name. The expected numbers assume a canvas 1080 wide and 1920 high until
 * a case resizes the screen.
 */
#include "engine/canvas/CanvasQuery.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/core/Screen.h"
#include "support/CanvasTest.h"

namespace {

class LayoutTest : public CanvasTest {
protected:
    void ExpectPlace(std::string_view name, Rect expected) {
        const Rect actual = At<UiRect>(name).ScreenRect();
        // Offset and size errors go into one length, so a single tolerance of 0.01 pixels covers
        // all four numbers.
        EXPECT_LT(glm::length(Vec4(actual.Min() - expected.Min(), actual.Size() - expected.Size())), 0.01f)
            << name << " is at " << actual.x << ", " << actual.y << ", " << actual.width << ", " << actual.height;
    }
};

TEST_F(LayoutTest, RectKeyPlacesByAnchorPivotAndMargin) {
    // A bare size is centred: (1080 - 200) / 2 = 440 and (1920 - 100) / 2 = 910. Four margins run
    // left, top, right, bottom, so [10, 20, 30, 40] leaves 1080 - 10 - 30 = 1040 of width and
    // starts 40 above the bottom.
    const std::pair<const char*, Rect> cases[] = {
        {"{size: [200, 100]}", {440, 910, 200, 100}},
        {"{anchor: topRight, position: [-10, -20], size: [200, 100]}", {870, 1800, 200, 100}},
        {"{anchor: bottomRight, margin: 30, size: [200, 100]}", {850, 30, 200, 100}},
        {"{anchor: top, pivot: 0.5, size: [200, 100]}", {440, 1870, 200, 100}},
        {"{anchor: fill, margin: [10, 20, 30, 40]}", {10, 40, 1040, 1860}},
        {"{anchor: fillTop, height: 100, margin: [10, 20]}", {10, 1800, 1060, 100}},
        {"{anchor: [0.5, 0, 1, 0.25]}", {540, 0, 540, 480}},
    };
    for (const auto& [rect, expected] : cases) {
        SCOPED_TRACE(rect);
        Show(fmt::format("  Group: {{children: {{Box: {{rect: {}}}}}}}", rect));
        ExpectPlace("Box", expected);
    }
    EXPECT_THAT(DataErrorOf([] { Make("rect: {anchor: middle}"); }), testing::HasSubstr("'middle' is not one of"));
}

TEST_F(LayoutTest, TallWindowStretchesTheCanvasAndWideOneCentresIt) {
    Show("  Box: {rect: {anchor: fill}}");
    Screen::SetSize(540, 1200);
    RunFrames();
    // The width sets the scale, 540 / 1080 = 0.5, so the canvas grows to 1200 / 0.5 = 2400 units
    // high.
    ExpectPlace("Box", {0, 0, 540, 1200});
    EXPECT_EQ(At<UiRect>("Box").GetSize(), Vec2(1080, 2400));
    Screen::SetSize(1000, 960);
    RunFrames();
    // Here the height sets the scale, 960 / 1920 = 0.5, and the 540 pixels used leave (1000 - 540)
    // / 2 = 230 on either side.
    ExpectPlace("Box", {230, 0, 540, 960});
}

TEST_F(LayoutTest, ColumnSkipsHiddenChildrenAndSharesSpareRoom) {
    Show(R"(
  Column:
    rect: {anchor: bottomLeft, size: [400, 500]}
    VerticalLayout: {spacing: 10, padding: 20, stretch: true}
    children:
      First: {rect: {height: 100}}
      Hidden: {rect: {height: 100}, active: false}
      Rest: {LayoutElement: {flexible: 1}}
      Last: {rect: {height: 100}, LayoutElement: {preferredHeight: 50}})");
    ExpectPlace("First", {20, 380, 360, 100});
    // Of 500, padding takes 40, First 100, Last its preferred 50 rather than its rect's 100, and
    // two gaps 20, which leaves 290. Once Hidden shows, it takes 100 and one more gap, leaving
    // 180.
    ExpectPlace("Rest", {20, 80, 360, 290});
    At("Hidden").SetActive(true);
    RunFrames();
    ExpectPlace("Rest", {20, 80, 360, 180});
    ExpectPlace("Last", {20, 20, 360, 50});
}

TEST_F(LayoutTest, NestedFitsSettleInOneFrame) {
    Show(R"(
  Column:
    rect: {anchor: topLeft, width: 340, height: fit}
    VerticalLayout: {stretch: true}
    children:
      Words: {rect: {height: fit}, Text: {text: Wwwwww wwwwww, size: 50, lineSpacing: 1}}
      Grid:
        rect: {height: fit}
        GridLayout: {cellSize: 100, spacing: 20}
        children: {A: {rect: {}}, B: {rect: {}}, C: {rect: {}}, D: {rect: {}}})");
    // Three cells and two gaps fill 340 exactly, so D wraps and the grid is 220 high. Two lines of
    // text add 100, and both heights must reach the column within the same frame.
    ExpectPlace("Column", {0, 1600, 340, 320});
    ExpectPlace("D", {0, 1600, 100, 100});
}

TEST_F(LayoutTest, LongLabelGivesWayInARowAndRecovers) {
    Show(R"(
  Row:
    rect: {anchor: bottomLeft, size: [300, 100]}
    HorizontalLayout: {}
    children:
      Icon: {rect: {size: 100}}
      Price: {rect: {width: fit}, Text: {text: "1,000,000,000,000,000"}})");
    ExpectPlace("Price", {100, 0, 200, 100});
    At<Text>("Price").text = "1";
    RunFrames();
    const float width = At<Text>("Price").Measure().x;
    // The row centres what it holds: (300 - 100 - width) / 2 is 100 - width / 2.
    ExpectPlace("Icon", {100 - width / 2, 0, 100, 100});
}

TEST_F(LayoutTest, OnlyTextsThatShowAreVisible) {
    Show(R"(
  Shown: {Text: {text: <b>Shown</b>, rich: true}}
  Inactive: {active: false, Text: {text: Inactive}}
  Faded: {CanvasGroup: {alpha: 0}, children: {Label: {Text: {text: Faded}}}}
  Window: {rect: {}, Clip: {}, children: {Label: {rect: {position: [0, 300]}, Text: {text: Clipped}}}})");
    EXPECT_THAT(VisibleTexts(), testing::ElementsAre(testing::Field(&VisibleText::text, "Shown")));
}

}  // namespace
