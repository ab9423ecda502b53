// Shows a long vertical list with a screenful of recycled items between two spacers. It sits on a ScrollView whose
// content has a VerticalLayout (Kit/ScrollList). The owner fills the items:
//     list->onChange.Add({this, &Board::OnItemChange});  list->BeginUpdate(rows.size());
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class LayoutElement;
class ScrollView;
class UiRect;

class ScrollViewOptimizer : public Component {
    COMPONENT(ScrollViewOptimizer, Component)
public:
    using OnItemChangeEvent = Event<SceneObject&, int>;

    void Init();
    // Rebuilds the items if the size is another.
    void SetData(int newSize);
    // The same, unless the size is negative; then refreshes, now and as the player scrolls.
    void BeginUpdate(int newSize);
    void ResetData();
    // Fills the items with the rows around the scroll position.
    void Refresh();
    // Only if another row has come to the centre.
    void RefreshWhenChangeValue();

    ScrollView& ScrollRect() const;

    void OnWake() override;
    void OnStart() override;

    OnItemChangeEvent onChange;  // Fill this item for this row.

private:
    void OnScroll(float position);
    float VisibleRows() const;
    // A screenful and a row beyond each end, made even.
    int ItemCountNeeded() const;
    int CentreRow() const;
    LayoutElement& MakeSpacer(const char* name) const;
    void SetSpacerRows(LayoutElement& spacer, int rows) const;

    Handle<UiRect> templateItem;  // Outside the content. Its height is that of every row.
    int listSize = 0;
    bool isAutoUpdate = false;
    bool isNotAutoInit = true;

    bool isInitialized = false;
    float itemHeight = 0;
    float spacing = 0;
    int itemIndexLast = -1;  // The centre row at the last refresh.
    std::vector<Handle<SceneObject>> items;
    Handle<LayoutElement> panelItemTopLayoutElement, panelItemBottomLayoutElement;
};
