/*
 * Reads a table of five elements from data, either key by key from a map or by giving one value to
 * all five with the element's name put in.
 */
#include "combat/bullets/BulletElement.h"

#include <cctype>

#include "engine/data/Reader.h"

namespace {

DataNode WithElementName(const DataNode& node, std::string_view element) {
    // A list or other node that is not a scalar passes through unchanged, as does text without a
    // star.
    const std::size_t star = node.IsScalar() ? node.Text().find('*') : std::string::npos;
    if (star == std::string::npos) return node;
    std::string name(element);
    name[0] = static_cast<char>(std::toupper(name[0]));
    // Replaces the first star alone: for "ice", `Bullets/Orb*` has it at index 11 and becomes
    // `Bullets/OrbIce`.
    return node.WithText(std::string(node.Text()).replace(star, 1, name));
}

}  // namespace

template <class T>
void Reader<PerElement<T>>::Read(const DataNode& node, PerElement<T>& table) {
    if (node.IsMap()) node.AllowOnly({"normal", "fire", "ice", "lightning", "dark"});
    const auto read = [&](std::string_view element, T& value) {
        if (node.IsMap()) {
            value = node.Get<T>(element, value);
        } else {
            ReadInto(WithElementName(node, element), value);
        }
    };
    read("normal", table.normal);
    read("fire", table.fire);
    read("ice", table.ice);
    read("lightning", table.lightning);
    read("dark", table.dark);
}

// Read is defined in this source file, so a table of another type needs its own line here to link.
template struct Reader<PerElement<Template>>;
template struct Reader<PerElement<Sprite>>;
template struct Reader<PerElement<Color>>;
