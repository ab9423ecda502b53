/*
 * Rewrites SVG text into a plainer document of gradients, groups and shapes, and rasterises that
 * at any size. The constructor runs Simplifier once, which reads the root's measures, indexes ids,
 * resolves gradients and copies the drawing with its use elements expanded. Only the rewritten
 * document and the layout are kept. Rasterise edits a copy of that document, so calls do not
 * affect each other. Input that breaks a rule ends in a DataError with the file name and line.
 */
#include "engine/render/art/SvgDocument.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "engine/data/DataNode.h"

namespace {

// Avatars come from outside, so a document's growth is bounded.
constexpr int kMostElements = 50000;
// Bounds the source's nesting, chains of gradient links, and copying through use elements, where a
// link back to an enclosing element would otherwise recurse without end.
constexpr int kDeepestNesting = 48;
constexpr float kLargestSide = 16384;

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

bool IsGradient(pugi::xml_node node) { return IsOneOf(node.name(), {"linearGradient", "radialGradient"}); }

bool IsShape(pugi::xml_node node) {
    return IsOneOf(node.name(), {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"});
}

// The rasteriser paints any other colour grey, or wrongly.
bool IsKnownPaint(std::string_view paint) {
    if (paint.starts_with('#')) return paint.size() == 4 || paint.size() == 7;
    return paint.starts_with("url(#") || paint.starts_with("rgb(") ||
           IsOneOf(paint,
                   {"none", "black", "white", "gray", "grey", "red", "green", "blue", "yellow", "cyan", "magenta"});
}

// Steps over whatever lies between numbers, so "0,0 24px" gives 0, 0 and 24. Values that are not
// finite or do not fit a float are dropped, and Read then reports a wrong count.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    for (const char *at = text.data(), *end = at + text.size(); at < end;) {
        float number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error == std::errc() && std::isfinite(number)) numbers.push_back(number);
        // When nothing matches, from_chars returns its start, so the loop would hang on a comma
        // without this minimum step.
        at = std::max(next, at + 1);
    }
    return numbers;
}

// append_attribute does not look for an existing one, so the old value has to go first.
void Set(pugi::xml_node node, const char* name, const std::string& value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

std::string_view LinkOf(pugi::xml_node node) {
    return node.attribute("href").as_string(node.attribute("xlink:href").as_string());
}

// Copies a source document into one with only gradients, groups and shapes.
class Simplifier {
public:
    // The text and the name are not copied and must outlive this object. Fail still needs the text
    // after parsing, to turn offsets into lines.
    Simplifier(std::string_view text, const std::string& fileName) : text(text), fileName(fileName) {
        const pugi::xml_parse_result result = source.load_buffer(text.data(), text.size());
        if (!result) Fail(result.offset, result.description());
        root = source.child("svg");
        if (!root) Fail(0, "the root is not <svg>");
    }

    // ReadRoot comes first because the view box and the pivots need its origin and size, and Index
    // precedes the copying because Follow looks links up in byId.
    ArtLayout Run(pugi::xml_document& target) {
        ArtLayout layout = ReadRoot();
        pugi::xml_node svg = target.append_child("svg");
        Set(svg, "viewBox", fmt::format("{} {} {} {}", viewOrigin.x, viewOrigin.y, viewSize.x, viewSize.y));
        // Stretches the view box to whatever width and height Rasterise sets, even in other
        // proportions.
        Set(svg, "preserveAspectRatio", "none");
        Index(root, 0);
        pugi::xml_node definitions = svg.append_child("defs");
        for (const auto& [id, node] : byId)
            if (IsGradient(node)) CopyGradient(node, definitions);

        pugi::xml_node picture = svg.append_child("g");
        CopyAttributes(root, picture, {"id", "width", "height", "viewBox"});
        for (pugi::xml_node child : root.children()) Copy(child, picture, {}, 0);
        ReadParts(picture, layout);
        return layout;
    }

private:
    struct Inherited {
        float opacity = 1;
        bool strokeFirst = false;
    };

    [[noreturn]] void Fail(std::ptrdiff_t offset, std::string_view message) const {
        const auto line = 1 + std::ranges::count(text.substr(0, std::max<std::ptrdiff_t>(offset, 0)), '\n');
        throw DataError(fmt::format("{}:{}: {}", fileName, line, message));
    }

    // Empty when the attribute is absent.
    std::vector<float> Read(pugi::xml_node node, const char* attribute, std::size_t count) const {
        const std::vector<float> numbers = Numbers(node.attribute(attribute).as_string());
        // A present attribute must hold exactly `count` numbers, so callers may index the result
        // once they know it is not empty.
        if (node.attribute(attribute) && numbers.size() != count)
            Fail(node.offset_debug(), fmt::format("{}: expected {} number(s)", attribute, count));
        return numbers;
    }

    Vec2 ReadPivot(pugi::xml_node node, Vec2 fallback) const {
        const std::vector<float> point = Read(node, "data-pivot", 2);
        if (point.empty()) return fallback;
        // In a view box of 0 0 100 50 the point 25 10 gives 0.25, 0.2, and flipping y makes it
        // 0.25, 0.8. ReadRoot checks viewSize before this divides by it.
        const Vec2 fraction = (Vec2(point[0], point[1]) - viewOrigin) / viewSize;
        return {fraction.x, 1 - fraction.y};
    }

    ArtLayout ReadRoot() {
        const auto box = Read(root, "viewBox", 4), width = Read(root, "width", 1), height = Read(root, "height", 1);
        ArtLayout layout;
        // These count only as a pair; with just one of them the size comes from the view box.
        if (!width.empty() && !height.empty()) layout.size = viewSize = {width[0], height[0]};
        if (!box.empty()) {
            viewOrigin = {box[0], box[1]};
            viewSize = {box[2], box[3]};
            if (layout.size == Vec2(0)) layout.size = viewSize;
        }
        // A root with neither a size nor a view box still has zeros here and fails, which also
        // keeps zero out of the divisions below.
        for (float side : {layout.size.x, layout.size.y, viewSize.x, viewSize.y})
            if (side < 1 || side > kLargestSide) Fail(root.offset_debug(), "width, height: missing or out of range");

        layout.pivot = ReadPivot(root, layout.pivot);
        // Borders are written in view box units: at a width of 48 over a box 24 wide the scale is
        // 2, and a border of 3 becomes 6.
        const Vec2 scale = layout.size / viewSize;
        if (const auto rim = Read(root, "data-border", 4); !rim.empty())
            layout.border = {rim[0] * scale.x, rim[1] * scale.y, rim[2] * scale.x, rim[3] * scale.y};
        if (const auto density = Read(root, "data-density", 1); !density.empty()) layout.density = density[0];
        return layout;
    }

    // Whatever lies between the named groups becomes a part too, so that the parts add up to the picture.
    void ReadParts(pugi::xml_node picture, ArtLayout& layout) const {
        const auto isNamedGroup = [](pugi::xml_node node) { return !IsShape(node) && node.attribute("id"); };
        if (!picture.find_child(isNamedGroup)) return;
        for (pugi::xml_node child : picture.children()) {
            // A group "body", a bare path and a group "arm" give the parts body, shape1 and arm.
            // The id goes into the kept document, where Rasterise looks for it.
            if (!child.attribute("id")) Set(child, "id", fmt::format("shape{}", layout.parts.size()));
            const std::string id = child.attribute("id").value();
            const auto original = byId.find(id);
            layout.parts.push_back(
                {id, original == byId.end() ? layout.pivot : ReadPivot(original->second, layout.pivot)});
        }
    }

    void Index(pugi::xml_node parent, int depth) {
        if (depth > kDeepestNesting) Fail(parent.offset_debug(), "nested too deeply");
        for (pugi::xml_node node : parent.children()) {
            // When an id occurs twice, emplace keeps the first node.
            if (node.attribute("id")) byId.emplace(node.attribute("id").value(), node);
            for (const char* paint : {"fill", "stroke", "stop-color"}) {
                if (!IsKnownPaint(node.attribute(paint).as_string("none")))
                    Fail(node.offset_debug(), fmt::format("{}: write the colour as #RRGGBB", paint));
            }
            Index(node, depth + 1);
        }
    }

    // Follows only links within the document, such as #leaf. Any other link fails, so callers get
    // a node that exists.
    pugi::xml_node Follow(pugi::xml_node node) const {
        const std::string_view link = LinkOf(node);
        const auto found = link.starts_with('#') ? byId.find(link.substr(1)) : byId.end();
        if (found == byId.end()) Fail(node.offset_debug(), fmt::format("href: nothing is named \"{}\"", link));
        return found->second;
    }

    static void CopyAttributes(pugi::xml_node from, pugi::xml_node to, std::initializer_list<std::string_view> except) {
        for (pugi::xml_attribute attribute : from.attributes()) {
            const std::string_view name = attribute.name();
            // What the target already has wins, so CopyGradient can walk along a chain of links
            // and keep the nearest value.
            if (!IsOneOf(name, except) && !IsOneOf(name, {"href", "xlink:href"}) && !to.attribute(attribute.name()))
                to.append_copy(attribute);
        }
    }

    void CopyGradient(pugi::xml_node gradient, pugi::xml_node definitions) const {
        pugi::xml_node copy = definitions.append_child(gradient.name());
        // The first gradient gives the element's kind and id, and those it refers to fill in only
        // what is missing. The stops come as one set from the first gradient that has any.
        for (int depth = 0;; ++depth, gradient = Follow(gradient)) {
            if (depth > kDeepestNesting) Fail(gradient.offset_debug(), "href: refers to itself");
            CopyAttributes(gradient, copy, {});
            if (!copy.child("stop")) {
                for (pugi::xml_node stop : gradient.children("stop"))
                    CopyAttributes(stop, copy.append_child("stop"), {});
            }
            if (LinkOf(gradient).empty()) break;
        }
        if (!copy.child("stop")) Fail(gradient.offset_debug(), "a gradient needs a stop");
        if (std::string_view(copy.attribute("gradientUnits").value()) == "userSpaceOnUse") return;
        // The rasteriser takes only percentages as relative to the shape.
        for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
            const std::string_view value = copy.attribute(name).value();
            // 0.25 becomes 25.000%.
            if (!value.empty() && !value.ends_with('%'))
                Set(copy, name, fmt::format("{:.3f}%", copy.attribute(name).as_float() * 100));
        }
    }

    // `inherited` is passed by value, so a group's opacity and paint order reach its descendants
    // but not its siblings.
    void Copy(pugi::xml_node node, pugi::xml_node parent, Inherited inherited, int depth) {
        const std::string_view name = node.name();
        // Gradients are already in the definitions, and what lies in defs is drawn only when a use
        // leads to it.
        if (node.type() != pugi::node_element || IsGradient(node) || IsOneOf(name, {"defs", "title", "desc"})) return;
        if (name == "symbol" && !parent.attribute("data-use")) return;
        // Depth stops a use that leads back to itself. The count stops growth in width: six levels
        // of ten uses each would make a million copies at a modest depth.
        if (depth > kDeepestNesting || ++elements > kMostElements) Fail(node.offset_debug(), "<use> never ends");
        if (!IsShape(node) && !IsOneOf(name, {"g", "use", "symbol"}))
            Fail(node.offset_debug(), fmt::format("<{}> is not supported", name));

        // A half-opaque shape in a half-opaque group ends up at 0.25, which CopyShape writes on
        // the shape itself.
        inherited.opacity *= node.attribute("opacity").as_float(1);
        if (const std::string_view order = node.attribute("paint-order").value(); !order.empty())
            inherited.strokeFirst = order.starts_with("stroke");
        if (IsShape(node)) return CopyShape(node, parent, inherited);

        pugi::xml_node group = parent.append_child("g");
        CopyAttributes(node, group, {"x", "y", "width", "height"});
        if (name == "use") {
            // Only its presence matters: it lets Copy accept a symbol under this group.
            Set(group, "data-use", "");
            // The translation stands last, so the element's own transform acts on it too: with
            // scale(2) and an x of 10 the content moves by 20.
            Set(group, "transform",
                fmt::format("{} translate({:f} {:f})", node.attribute("transform").value(),
                            node.attribute("x").as_float(), node.attribute("y").as_float()));
            Copy(Follow(node), group, inherited, depth + 1);
        }
        for (pugi::xml_node child : node.children()) Copy(child, group, inherited, depth + 1);
    }

    static void CopyShape(pugi::xml_node shape, pugi::xml_node parent, const Inherited& inherited) {
        pugi::xml_node copy = parent.append_child(shape.name());
        CopyAttributes(shape, copy, {"id"});
        Set(copy, "opacity", fmt::format("{:f}", inherited.opacity));
        if (!inherited.strokeFirst) return;
        // Later siblings paint on top, so this copy lays the fill over the stroke. It must be
        // taken before the next line removes the fill.
        Set(parent.append_copy(copy), "stroke", "none");
        Set(copy, "fill", "none");
    }

    std::string_view text;
    const std::string& fileName;
    pugi::xml_document source;
    pugi::xml_node root;
    std::map<std::string, pugi::xml_node, std::less<>> byId;
    Vec2 viewOrigin{0}, viewSize{0};
    int elements = 0;
};

}  // namespace

// `document` is declared before `layout`, so it exists when Run fills it to compute the layout.
// Swapping the two members would break this.
SvgDocument::SvgDocument(std::string_view text, const std::string& fileName)
    : document(std::make_unique<pugi::xml_document>()), layout(Simplifier(text, fileName).Run(*document)) {}

// The header only declares xml_document, and unique_ptr needs the complete type to delete it.
SvgDocument::~SvgDocument() = default;

Bitmap SvgDocument::Rasterise(int width, int height, std::string_view part) const {
    pugi::xml_document sized;
    sized.reset(*document);
    pugi::xml_node svg = sized.child("svg");
    svg.prepend_attribute("height") = height;
    svg.prepend_attribute("width") = width;
    if (!part.empty()) {
        pugi::xml_node picture = svg.child("g");
        // Removing a child ends any iteration over it, so each search starts afresh until only
        // children with that id remain. An unknown id leaves a blank picture.
        while (pugi::xml_node other =
                   picture.find_child([&](pugi::xml_node node) { return node.attribute("id").value() != part; }))
            picture.remove_child(other);
    }
    std::ostringstream text;
    sized.save(text, "", pugi::format_raw);
    // Text that cannot be decoded gives a transparent picture of the size asked for.
    return Bitmap::DecodeSvg(text.view()).value_or(Bitmap(width, height));
}
