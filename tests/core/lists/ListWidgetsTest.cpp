/*
 * Checks list, swipe and text widgets by building them from YAML on a test canvas and reading back
 * rectangles, callbacks or text. RecycledListTest records through onChange which item was filled
 * for which row, then compares the places of these few items with those in a full list. The
 * remaining tests work on the plain canvas and measure gaps, simulated swipes and wrapped lines.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/lists/ScrollViewOptimizer.h"
#include "core/lists/SwipeDetection.h"
#include "core/lists/TextSize.h"
#include "engine/canvas/UiRect.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/Text.h"
#include "support/CanvasTest.h"

namespace {
using ::testing::ElementsAre;

class RecycledListTest : public CanvasTest {
protected:
    RecycledListTest() {
        Show(R"(
  List:
    extends: Kit/ScrollList
    rect: {anchor: center, size: [800, 790]}
    ScrollViewOptimizer: {templateItem: Row}
    children:
      Items: {VerticalLayout: {spacing: 10}}
      Row: {rect: {height: 90}})");
        list = &At<ScrollViewOptimizer>("List");
        // Refilling a row overwrites its entry, so after a clear the map holds just the rows
        // filled since then.
        list->onChange.Add({list, [this](SceneObject& item, int row) { items[row] = &item; }});
    }

    Handle<ScrollViewOptimizer> list;
    std::map<int, Handle<SceneObject>> items;  // By the row that each was filled for.
};

TEST_F(RecycledListTest, AFewItemsShowEachRowWhereAFullListWould) {
    list->BeginUpdate(100);
    for (const float position : {0.5f, 0.0f, 1.0f}) {
        items.clear();
        list->ScrollRect().SetNormalizedPosition(position);
        RunFrames(2);

        const Rect content = At<UiRect>("Items").ScreenRect();
        const Rect view = At<UiRect>("List").ScreenRect();
        // 100 rows of 90 with gaps of 10 take 100 * 100 - 10 = 9990, as no gap follows the last
        // row.
        EXPECT_EQ(content.height, 100 * 100 - 10);
        ASSERT_EQ(items.size(), 10u);
        for (const auto& [row, item] : items) {
            // y grows upwards, so row 0 lies 9900 above the bottom of the content and row 99 lies
            // on it.
            EXPECT_NEAR(UiRect::Of(*item).ScreenRect().y, content.y + (99 - row) * 100, 0.01);
        }
        // The outermost filled rows, each with its gap of 10, must reach past the edges of the
        // view, or a blank strip would show there.
        EXPECT_GE(UiRect::Of(*items.begin()->second).ScreenRect().y + 100, view.y + view.height);
        EXPECT_LE(UiRect::Of(*items.rbegin()->second).ScreenRect().y - 10, view.y);
    }
}

TEST_F(RecycledListTest, RefreshRefillsShortExactAndEmptyLists) {
    for (const int size : {3, 8, 0}) {
        list->BeginUpdate(size);
        items.clear();
        // A size of -1 keeps the current size and fills the rows again. The map is cleared just
        // before, so the count comes from this refill alone.
        list->BeginUpdate(-1);
        EXPECT_EQ(std::ssize(items), size);
    }
}

using ListWidgetsTest = CanvasTest;

TEST_F(ListWidgetsTest, LayoutsShareSpareRoomAsEqualGaps) {
    Show(R"(
  Grid:
    rect: {anchor: bottomLeft, size: [1000, 0], height: fit}
    CustomGridLayoutGroup: {cellSize: [200, 100], minSpacingX: 20, spacingY: 10}
    children: {A: {rect: {}}, B: {rect: {}}, C: {rect: {}}, D: {rect: {}}, E: {rect: {}}}
  Column:
    rect: {anchor: bottomLeft, size: [300, 500]}
    CustomVerticalLayoutGroup: {cellY: 100}
    children: {X: {rect: {}}, Y: {rect: {}}, Z: {rect: {}}})");

    // Four cells with gaps of 20 take 860 of the 1000, and a fifth would not fit. The 200 left
    // beside four cells make five gaps of 40, edges included, so D starts at 40 + 3 * 240 = 760.
    // Two rows give 100 + 10 + 100 = 210. In the column, 200 spare make four gaps of 50, which
    // puts X at 500 - 50 - 100 = 350.
    EXPECT_EQ(At<UiRect>("Grid").GetHeight(), 210);
    EXPECT_EQ(At<UiRect>("D").ScreenRect().x, 760);
    EXPECT_EQ(At<UiRect>("E").ScreenRect().x, 40);
    EXPECT_EQ(At<UiRect>("X").ScreenRect().y, 350);
    EXPECT_EQ(At<UiRect>("Z").ScreenRect().y, 50);
}

TEST_F(ListWidgetsTest, OnlyAQuickSwipeFromInsideAndUncoveredCounts) {
    Show(R"(
  Area: {rect: {anchor: bottomLeft, size: [600, 600]}, SwipeDetection: {}}
  Dialog: {rect: {anchor: bottomLeft, size: [100, 100]}, Image: {}})");
    std::vector<std::string> swipes;
    auto& area = At<SwipeDetection>("Area");
    area.OnSwipeLeft.Add({&area, [&] { swipes.push_back("left"); }});
    area.OnSwipeRight.Add({&area, [&] { swipes.push_back("right"); }});
    area.OnSwipeUp.Add({&area, [&] { swipes.push_back("up"); }});
    const auto swipe = [](Vec2 from, float distance, double seconds) {
        Press(from);
        RunSeconds(seconds);
        Release(from + Vec2{distance, 0});
    };

    swipe({200, 200}, 300, 0.2);
    // This and the next two each miss one condition: 1.2 seconds is too slow, x = 800 lies outside
    // the 600 wide area, and (50, 50) lies under the dialog.
    swipe({500, 200}, -300, 1.2);
    swipe({800, 200}, -400, 0.2);
    swipe({50, 50}, 300, 0.2);
    swipe({200, 200}, 10, 0.2);
    EXPECT_THAT(swipes, ElementsAre("up", "right"));
}

TEST_F(ListWidgetsTest, TextIsWrappedOrCutAtWholeWords) {
    Show("  Name: {Text: {size: 40}}");
    Text& text = At<Text>("Name");
    TextSize size(text);
    // The width has room for "Mira V" but not for "Mira Voss", so a cut by letters would leave the
    // V behind. FitToWidth also drops the second line.
    const float width = size.GetTextWidth("Mira V");

    EXPECT_EQ(size.wrapLine("Mira Voss ", width), "Mira\nVoss");
    text.text = "Mira Voss\nSecond line";
    size.FitToWidth(width, 0);
    EXPECT_EQ(text.text, "Mira");
}
}  // namespace
