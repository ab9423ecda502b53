// Marks where one member of a wave pattern appears, and says what it may be. It sits on a child of the pattern.
#pragma once

#include <boost/describe/class.hpp>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"

class IWaveController;

struct Vector2XZ {
    float x = 0;
    float z = 0;
};
BOOST_DESCRIBE_STRUCT(Vector2XZ, (), (x, z))

class WavePlaceHolder : public Component {
    COMPONENT(WavePlaceHolder, Component)

public:
    // One of the templates, made at the placeholder and left inactive. Null if the entry drawn is an empty one.
    SceneObject* Create() const;
    static IWaveController& Install(SceneObject& member, int hpLevel, int atkLevel);

    // Empties the entries that a wave cannot place.
    void GeneratePrivateFields();
    // The template that stands for the placeholder: its first.
    Template drawedTemplate() const { return templates.empty() ? Template{} : templates.front(); }

    std::vector<Template> templates;
    float appearanceRate = 1;
    Vector2XZ randomPosition;  // the full extents of the member's random offset
};
