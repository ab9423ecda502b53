/*
 * Wraps YAML nodes in a reader that checks as it reads. Load makes the root, and indexing, Items
 * and Fields hand out child Recipes that carry the same file name. Whatever does not fit ends in
 * Fail, which throws, so callers need no error checks of their own.
 */
#include "Recipe.h"

#include <algorithm>
#include <stdexcept>

Recipe Recipe::Load(const std::string& file) {
    try {
        return {file, YAML::LoadFile(file)};
    } catch (const YAML::BadFile&) {
        // BadFile derives from YAML::Exception, so it has to be caught first; it has no line to
        // report.
        throw std::runtime_error(file + ": cannot be read");
    } catch (const YAML::Exception& error) {
        throw std::runtime_error(file + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
}

// The map check comes first because yaml-cpp throws when a scalar is indexed by key.
bool Recipe::Has(const std::string& key) const { return node.IsMap() && node[key].IsDefined(); }

Recipe Recipe::operator[](const std::string& key) const {
    if (!Has(key)) Fail("the field '" + key + "' is missing");
    return {file, node[key]};
}

std::vector<Recipe> Recipe::Items() const {
    if (!node.IsSequence()) return {*this};
    if (node.size() == 0) Fail("the list is empty");
    std::vector<Recipe> items;
    for (const auto& item : node) items.push_back({file, item});
    return items;
}

std::vector<std::pair<std::string, Recipe>> Recipe::Fields() const {
    if (!node.IsMap()) Fail("expected a map");
    std::vector<std::pair<std::string, Recipe>> fields;
    for (const auto& field : node) fields.emplace_back(field.first.Scalar(), Recipe(file, field.second));
    return fields;
}

void Recipe::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Fields()) {
        // Fails on the value, so that the message gives its line and not that of the map.
        if (std::ranges::find(keys, key) == keys.end()) value.Fail("unknown field '" + key + "'");
    }
}

std::string Recipe::Text() const {
    if (!node.IsScalar()) Fail("expected a single value");
    return node.Scalar();
}

float Recipe::Number(float min, float max) const {
    float value = 0;
    if (!YAML::convert<float>::decode(node, value)) Fail("'" + Text() + "' is not a number");
    // Written as a negation so that NaN, which YAML can spell, is refused too.
    if (!(value >= min && value <= max)) {
        Fail(Text() + " is not between " + YAML::Node(min).Scalar() + " and " + YAML::Node(max).Scalar());
    }
    return value;
}

float Recipe::Number(const std::string& key, float fallback, float min, float max) const {
    return Has(key) ? (*this)[key].Number(min, max) : fallback;
}

void Recipe::Fail(const std::string& message) const {
    throw std::runtime_error(file + ":" + std::to_string(std::max(node.Mark().line, 0) + 1) + ": " + message);
}
