/*
 * Lays out and draws the running root canvases, kept as handles in one list and sorted by their
 * place in the tree. In the layout phase UpdateAll fits each root to the window, then sizes and
 * arranges its tree. Drawing and hit tests share Items, which walks the trees, hands a WidgetState
 * down from parent to child and returns a flat list in painting order.
 */
#include "engine/canvas/Canvas.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/PaintOrder.h"
#include "engine/scene/Registration.h"
#include "engine/scene/World.h"

REGISTER_COMPONENT(Canvas, FIELDS(sortOrder, referenceResolution, confined, matchWidthOrHeight));

namespace {

constexpr Color kBarColor{0.03f, 0.025f, 0.08f};

std::vector<Handle<Canvas>> canvases;

const bool kAdded = [] {
    HideFromCameras(Canvas::StaticType());
    Graphics::SetOverlay(Canvas::DrawAll);
    return World::AddSystem(World::Phase::Layout, Canvas::UpdateAll);
}();

// Sibling indices from the top down, which compare in tree order: {0, 2} comes before {1}, and a
// parent {0} before its child {0, 2}.
std::vector<int> PlaceInTree(const Canvas* canvas) {
    std::vector<int> place;
    for (const SceneObject* object = &canvas->Object(); object; object = object->Parent()) {
        place.insert(place.begin(), object->SiblingIndex());
    }
    return place;
}

std::vector<Canvas*> ActiveRoots() {
    // Stopped canvases leave the list here; OnEnable puts them back.
    std::erase_if(canvases, [](const Handle<Canvas>& canvas) { return !canvas || !canvas->IsRunning(); });
    std::vector<Canvas*> roots;
    std::ranges::copy_if(canvases, std::back_inserter(roots), [](Canvas* canvas) { return canvas->IsRoot(); });
    std::ranges::sort(roots, {}, PlaceInTree);
    return roots;
}

void ArrangeTree(SceneObject& object, Axis axis) {
    ForEachWidget(object, [&](Widget& widget) { widget.Arrange(axis); });
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActiveSelf()) ArrangeTree(object.Child(i), axis);
    }
}

void FitTree(SceneObject& object, Axis axis) {
    UiRect* rect = UiRect::Find(object);
    if (rect && rect->Fits(axis)) rect->SetSize(axis, rect->ContentSize(axis));
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActiveSelf()) FitTree(object.Child(i), axis);
    }
}

void Collect(SceneObject& object, WidgetState state, std::vector<CanvasItem>& items) {
    // Marks where this object's items begin, so that they can be styled together or dropped again.
    const size_t first = items.size();
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!component.IsEnabled()) continue;
        if (component.Type().IsA(Widget::StaticType())) {
            items.push_back({static_cast<Widget*>(&component), nullptr});
        } else if (component.Type().IsA(Renderable::StaticType())) {
            items.push_back({nullptr, static_cast<Renderable*>(&component)});
        }
    }
    // Points into the vector, so it must not be used once the recursive calls below add items and
    // perhaps move the storage.
    const std::span own(items.begin() + first, items.end());
    if (std::ranges::any_of(own, &CanvasItem::widget)) UiRect::Of(object);
    state.toScreen *= object.LocalMatrix();
    // Not inherited: only widgets on this object can set it for its items.
    state.face = nullptr;
    for (const CanvasItem& item : own) {
        if (item.widget) item.widget->Style(state);
    }
    // A second pass, so that each item gets the state left by all the object's widgets, even those
    // after it.
    for (CanvasItem& item : own) item.state = state;

    // Drops the object and skips its children when drawing. Hit tests keep them, since faded
    // objects can still take touches.
    if (state.drawing && state.alpha <= 0) return items.resize(first);
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActiveSelf()) Collect(object.Child(i), state, items);
    }
}

void DrawBars(DrawList& list, const Rect& column) {
    const Vec2 screen = Screen::Size();
    // The column is centred, so its left edge is also the width of each bar. A 1920 by 1080 window
    // with the default reference has a column of 607.5 and bars of 656.25.
    if (column.x < 1) return;
    list.Fill({0, 0, column.x, screen.y}, kBarColor);
    list.Fill({column.Max().x, 0, column.x, screen.y}, kBarColor);
}

}  // namespace

void Canvas::UpdateAll() {
    for (Canvas* canvas : ActiveRoots()) {
        canvas->FitScreen();
        LayOut(canvas->Object());
    }
}

void Canvas::LayOut(SceneObject& subtree) {
    // Widths are final throughout the subtree before heights are worked out, so a height may
    // depend on a width.
    for (Axis axis : {kAxisX, kAxisY}) {
        FitTree(subtree, axis);
        ArrangeTree(subtree, axis);
    }
}

std::vector<CanvasItem> Canvas::Items(bool drawing) {
    std::vector<CanvasItem> items;
    for (Canvas* canvas : ActiveRoots()) {
        const SceneObject* parent = canvas->Object().Parent();
        Collect(canvas->Object(),
                {.toScreen = parent ? parent->WorldMatrix() : Mat4(1),
                 .pixelsPerUnit = canvas->ScaleFactor(),
                 .drawing = drawing},
                items);
    }
    const auto order = [](const CanvasItem& item) { return item.state.order; };
    // Must be stable: items of equal order keep their place in the tree.
    if (!std::ranges::is_sorted(items, {}, order)) std::ranges::stable_sort(items, {}, order);
    return items;
}

void Canvas::DrawAll(DrawList& list) {
    const std::vector<Canvas*> roots = ActiveRoots();
    const auto confining = std::ranges::find_if(roots, &Canvas::confined);
    // Drawn first, so that the bars lie behind every item.
    if (confining != roots.end()) DrawBars(list, (*confining)->GetRect().ScreenRect());

    const ViewPoint view{Vec3(Screen::Size() / 2.0f, -Screen::Height()), kRight, kUp, kForward};
    for (const CanvasItem& item : Items(true)) {
        list.PushClip(item.state.clip);
        list.SetOpacity(item.state.alpha);
        Guarded([&] { item.widget ? item.widget->Draw(list, item.state) : item.renderable->Draw(list, view); });
        list.PopClip();
    }
    list.SetOpacity(1);
}

float Canvas::ScaleFactor() const {
    const Vec2 ratio = Screen::Size() / referenceResolution;
    return confined ? std::min(ratio.x, ratio.y) : glm::mix(ratio.x, ratio.y, matchWidthOrHeight);
}

bool Canvas::IsRoot() const { return !Object().Parent() || !Object().Parent()->GetInParents<Canvas>(); }

void Canvas::OnEnable() {
    // A canvas switched off and on again before the list was cleaned is still in it.
    if (std::ranges::find(canvases, this, &Handle<Canvas>::Get) == canvases.end()) canvases.push_back(this);
    FitScreen();
}

void Canvas::Style(WidgetState& state) const {
    const Canvas* root = this;
    while (!root->IsRoot()) root = root->Object().Parent()->GetInParents<Canvas>();
    // Replaces the clip instead of narrowing it, which is what frees a nested canvas. Orders add
    // up: 2 inside 1 gives 3.
    state.clip = root->GetRect().ScreenRect();
    state.order += sortOrder;
}

void Canvas::FitScreen() {
    if (!IsRoot()) return;
    const float scale = ScaleFactor();
    UiRect& rect = GetRect();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.5f);
    rect.sizeDelta = Screen::Size() / scale;
    // The height keeps what the window allows: 1080 by 2400 has scale 1 and a canvas 2400 high.
    if (confined) rect.sizeDelta.x = referenceResolution.x;
    Object().SetLocalScale(Vec3(scale));
    Object().SetPosition({Screen::Size() / 2.0f, 0});
}
