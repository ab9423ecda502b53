/*
 * Shows a long list with just enough row objects to cover the window and a margin, while two
 * spacers take the room of the rows above and below. Init builds the rows and spacers. Refresh
 * finds the centre row, resizes the spacers and has onChange refill the rows for their new
 * indices. Scrolling leads to a Refresh only while isAutoUpdate is set and the centre row has
 * changed.
 */
#include "core/lists/ScrollViewOptimizer.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/Transform_Extension.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiRect.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LinearLayout.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ScrollViewOptimizer, FIELDS(templateItem, listSize, isAutoUpdate, isNotAutoInit));

void ScrollViewOptimizer::OnWake() { ScrollRect().scrolled.Add({this, &Self::OnScroll}); }

void ScrollViewOptimizer::OnStart() {
    if (!isNotAutoInit) Init();
}

ScrollView& ScrollViewOptimizer::ScrollRect() const { return Require<ScrollView>(); }

void ScrollViewOptimizer::Init() {
    // The flag makes repeated calls harmless; SetData and Refresh clear it first when they need a
    // rebuild.
    if (std::exchange(isInitialized, true)) return;
    SceneObject& content = ScrollRect().content->Object();
    // The old rows must go at once, or they would still take part in the layout below. The
    // template must live outside the content, as it is used after this.
    Transform_Extension::ClearChildren(content, true);
    templateItem->SetActive(false);
    // Height and spacing must be known before ItemCountNeeded, which depends on both.
    itemHeight = templateItem->PreferredSize(kAxisY);
    spacing = content.Require<VerticalLayout>().spacing;

    items.clear();
    panelItemTopLayoutElement = &MakeSpacer("TopSpacer");
    for (int row = 0; row < ItemCountNeeded(); ++row) {
        SceneObject& item = templateItem->Object().Clone(&content);
        items.push_back(&item);
        // The row is filled before it is shown.
        onChange(item, row);
        item.SetActive(true);
    }
    panelItemBottomLayoutElement = &MakeSpacer("BottomSpacer");
    SetSpacerRows(*panelItemTopLayoutElement, 0);
    SetSpacerRows(*panelItemBottomLayoutElement, listSize - std::ssize(items));
    Canvas::LayOut(Object());
}

void ScrollViewOptimizer::SetData(int newSize) {
    // The same size does nothing, so changed data of equal length needs a Refresh.
    if (newSize == listSize) return;
    listSize = newSize;
    isInitialized = false;
    Init();
}

void ScrollViewOptimizer::BeginUpdate(int newSize) {
    if (newSize >= 0) SetData(newSize);
    Refresh();
    isAutoUpdate = true;
}

void ScrollViewOptimizer::ResetData() {
    SetData(0);
    isAutoUpdate = false;
}

void ScrollViewOptimizer::Refresh() {
    if (std::ssize(items) < ItemCountNeeded()) isInitialized = false;  // The window has grown taller.
    Init();

    const int itemCount = std::ssize(items);
    itemIndexLast = CentreRow();
    // With 100 rows and 10 items, centre 50 starts at 45, centre 2 at 0 and centre 99 at 90. The
    // upper bound is not negative because ItemCountNeeded never exceeds listSize.
    const int first = std::clamp(itemIndexLast - itemCount / 2, 0, listSize - itemCount);
    SetSpacerRows(*panelItemTopLayoutElement, first);
    SetSpacerRows(*panelItemBottomLayoutElement, listSize - itemCount - first);
    for (int i = 0; i < itemCount; ++i) {
        if (items[i]->IsActiveSelf()) onChange(*items[i], first + i);
    }
}

void ScrollViewOptimizer::RefreshWhenChangeValue() {
    if (CentreRow() != itemIndexLast) Refresh();
}

void ScrollViewOptimizer::OnScroll(float) {
    if (isAutoUpdate) RefreshWhenChangeValue();
}

float ScrollViewOptimizer::VisibleRows() const {
    const float height = (spacing + itemHeight) * listSize - spacing;
    // Rows of 90 with spacing 10 make 100 rows 9990 high, so a window of 600 shows about 6.006.
    return listSize > 0 && height > 0 ? ScrollRect().GetRect().GetHeight() / height * listSize : 0;
}

int ScrollViewOptimizer::ItemCountNeeded() const {
    // Those 6.006 rows round up to 7, the margin makes 9, and the odd count is raised to 10.
    const int withMargins = static_cast<int>(std::ceil(VisibleRows())) + 2;
    return std::min(listSize, withMargins + withMargins % 2);
}

int ScrollViewOptimizer::CentreRow() const {
    // The position is 1 at the top, hence the inversion, and the clamp absorbs scrolling past
    // either end.
    const float fromTop = Clamp01(1 - ScrollRect().NormalizedPosition());
    return static_cast<int>(VisibleRows() / 2 + (listSize - VisibleRows()) * fromTop);
}

LayoutElement& ScrollViewOptimizer::MakeSpacer(const char* name) const {
    return SceneObject::Create(name, &ScrollRect().content->Object()).Add<LayoutElement>();
}

void ScrollViewOptimizer::SetSpacerRows(LayoutElement& spacer, int rows) const {
    // The layout adds one gap after the spacer, so the list keeps its height as the spacers come and go.
    spacer.preferredHeight = std::max(rows * (itemHeight + spacing) - spacing, 0.0f);
    // An active spacer of no height would still add the layout's gap.
    spacer.SetActive(rows > 0);
}
