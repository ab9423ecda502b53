// A node of a recipe file that knows where it was written, so that every complaint names file and line.
#pragma once

#include <yaml-cpp/yaml.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Recipe {
public:
    static Recipe Load(const std::string& file);

    bool Has(const std::string& key) const;
    // Fails when the field is missing.
    Recipe operator[](const std::string& key) const;
    // A list's items; anything else is a list of one.
    std::vector<Recipe> Items() const;
    std::vector<std::pair<std::string, Recipe>> Fields() const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    std::string Text() const;
    float Number(float min, float max) const;
    float Number(const std::string& key, float fallback, float min, float max) const;

    [[noreturn]] void Fail(const std::string& message) const;

private:
    Recipe(std::string file, const YAML::Node& node) : file(std::move(file)), node(node) {}

    std::string file;
    YAML::Node node;
};
