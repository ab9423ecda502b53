// Reads the object key `rect`, the short way to write a UiRect (see docs/reference/canvas.md).
#include <map>

#include "engine/canvas/UiRect.h"
#include "engine/canvas/layout/Insets.h"
#include "engine/data/Reader.h"
#include "engine/scene/ObjectBuilder.h"

namespace {

// The lower left anchor, then the upper right one.
const std::map<std::string, Vec4> kAnchorPresets = {
    {"topLeft", {0, 1, 0, 1}},    {"top", {0.5f, 1, 0.5f, 1}},          {"topRight", {1, 1, 1, 1}},
    {"left", {0, 0.5f, 0, 0.5f}}, {"center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"right", {1, 0.5f, 1, 0.5f}},
    {"bottomLeft", {0, 0, 0, 0}}, {"bottom", {0.5f, 0, 0.5f, 0}},       {"bottomRight", {1, 0, 1, 0}},
    {"fillTop", {0, 1, 1, 1}},    {"fillX", {0, 0.5f, 1, 0.5f}},        {"fillBottom", {0, 0, 1, 0}},
    {"fillLeft", {0, 0, 0, 1}},   {"fillY", {0.5f, 0, 0.5f, 1}},        {"fillRight", {1, 0, 1, 1}},
    {"fill", {0, 0, 1, 1}},
};

void ReadAnchor(const DataNode& node, UiRect& rect) {
    if (node.IsList()) {
        // Two numbers are one point, used for both corners.
        const Vec4 anchors = node.Items().size() == 2 ? Vec4(node.As<Vec2>(), node.As<Vec2>()) : node.As<Vec4>();
        rect.anchorMin = {anchors.x, anchors.y};
        rect.anchorMax = {anchors.z, anchors.w};
        return;
    }
    const auto preset = kAnchorPresets.find(node.Text());
    if (preset == kAnchorPresets.end()) {
        std::string problem = "'" + node.Text() + "' is not one of:";
        for (const auto& entry : kAnchorPresets) problem += " " + entry.first;
        node.Fail(problem);
    }
    rect.anchorMin = {preset->second.x, preset->second.y};
    rect.anchorMax = {preset->second.z, preset->second.w};
    // Only presets move the pivot: topLeft puts it at (0, 1), fillTop at (0.5, 1). Anchors given
    // as a list leave it alone.
    rect.pivot = (rect.anchorMin + rect.anchorMax) / 2.0f;
}

void ReadExtent(const DataNode* node, float& extent, bool& fit) {
    if (!node) return;
    // With "fit" the extent keeps its value until layout sets it from the content; a number turns
    // fitting off again. Without the key both stay as they were.
    fit = node->IsScalar() && node->Text() == "fit";
    if (!fit) ReadInto(*node, extent);
}

void ReadRect(SceneObject& object, const DataNode& node) {
    node.AllowOnly({"anchor", "pivot", "position", "size", "width", "height", "margin"});
    UiRect& rect = object.GetOrAdd<UiRect>();
    // The anchor comes first, since a preset sets the pivot, which the key "pivot" may then
    // override. The margins below need both.
    if (const DataNode* anchor = node.Find("anchor")) ReadAnchor(*anchor, rect);
    rect.pivot = node.Get("pivot", rect.pivot);

    // A width or height given as a number overrides that axis of the size.
    Vec2 size = node.Get("size", rect.sizeDelta);
    ReadExtent(node.Find("width"), size.x, rect.fitWidth);
    ReadExtent(node.Find("height"), size.y, rect.fitHeight);

    const Insets margin = node.Get<Insets>("margin");
    Vec2 position = node.Get("position", Vec2(0));
    for (Axis axis : {kAxisX, kAxisY}) {
        const bool stretched = rect.anchorMin[axis] != rect.anchorMax[axis];
        // On a stretched axis the given size is ignored. Margins of 20 and 30 make the rectangle
        // 50 smaller than its anchors' span.
        rect.sizeDelta[axis] = stretched ? -margin.Total()[axis] : size[axis];
        // Moves the pivot so that the margins hold. With 20 and 30, a stretched axis with its
        // pivot at 0.5 shifts by 20 - 25 = -5; an unstretched one shifts by 20 at anchor 0 and by
        // -30 at anchor 1.
        position[axis] += margin.Min()[axis] - margin.Total()[axis] * (stretched ? rect.pivot : rect.anchorMin)[axis];
    }
    rect.SetAnchoredPosition(position);
}

const bool kAdded = ObjectBuilder::AddKey("rect", ReadRect);

}  // namespace
