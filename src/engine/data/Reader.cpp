/*
 * Turns the text or items of a node into plain values and fails at that node when they do not fit.
 * Numbers share one template; vectors, rectangles and listed colours go through a float array,
 * whose reader refuses a wrong count.
 */
#include "engine/data/Reader.h"

#include <charconv>

namespace {

// The whole text must be used up: "12px" stops at the p and is refused, as is "1.5" for an int. A
// number too large for the type fails through `ec`.
template <class Number>
void ReadNumber(const DataNode& node, Number& value) {
    const std::string& text = node.Text();
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end) {
        node.Fail("'" + text + (std::is_integral_v<Number> ? "' is not a whole number" : "' is not a number"));
    }
}

template <class Vector>
void ReadVector(const DataNode& node, Vector& value) {
    if (node.IsScalar()) {
        value = Vector(node.As<float>());
        return;
    }
    // A null item leaves its component at 0, so [1, ~] reads as (1, 0).
    const auto components = node.As<std::array<float, Vector::length()>>();
    for (int i = 0; i < Vector::length(); ++i) value[i] = components[i];
}

}  // namespace

// Only these two spellings count; "True" and "yes" are refused.
void ReadPlain(const DataNode& node, bool& value) {
    if (node.Text() != "true" && node.Text() != "false") node.Fail("expected true or false");
    value = node.Text() == "true";
}

void ReadPlain(const DataNode& node, int& value) { ReadNumber(node, value); }
void ReadPlain(const DataNode& node, long& value) { ReadNumber(node, value); }
void ReadPlain(const DataNode& node, long long& value) { ReadNumber(node, value); }
void ReadPlain(const DataNode& node, float& value) { ReadNumber(node, value); }
void ReadPlain(const DataNode& node, double& value) { ReadNumber(node, value); }
void ReadPlain(const DataNode& node, std::string& value) { value = node.Text(); }
void ReadPlain(const DataNode& node, Vec2& value) { ReadVector(node, value); }
void ReadPlain(const DataNode& node, Vec3& value) { ReadVector(node, value); }
void ReadPlain(const DataNode& node, Vec4& value) { ReadVector(node, value); }
void ReadPlain(const DataNode& node, DataNode& value) { value = node; }

void ReadPlain(const DataNode& node, Rect& value) {
    const auto [x, y, width, height] = node.As<std::array<float, 4>>();
    value = {x, y, width, height};
}

// A list needs all four components, alpha too; anything else must be a text.
void ReadPlain(const DataNode& node, Color& value) {
    if (node.IsList()) {
        const auto [r, g, b, a] = node.As<std::array<float, 4>>();
        value = {r, g, b, a};
        return;
    }
    const std::optional<Color> color = FindColor(node.Text());
    if (!color) node.Fail("'" + node.Text() + "' is neither a palette colour nor #RRGGBB");
    value = *color;
}

// Hex texts are handled first and need no palette. Without a palette file the answer is empty, not
// an error. A palette entry goes straight to FromHex, so it cannot name another entry.
std::optional<Color> FindColor(std::string_view name) {
    if (name.starts_with('#')) return Color::FromHex(name);
    if (!Resources::HasDocument("Data", "Palette")) return std::nullopt;
    const DataNode* entry = Resources::Document("Data", "Palette").Find(name);
    return entry ? Color::FromHex(entry->Text()) : std::nullopt;
}
