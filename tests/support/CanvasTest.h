// Fixture for tests that work an interface through real input events. A screen pixel is one canvas unit.
#pragma once

#include "support/WorldTest.h"

class CanvasTest : public WorldTest {
protected:
    CanvasTest();

    // Makes a canvas with these children, written as an indented YAML map, and lays it out.
    void Show(const std::string& children);

    SceneObject& At(std::string_view name) const;
    template <class T>
    T& At(std::string_view name) const {
        return At(name).Require<T>();
    }

    // Each runs one frame, and Tap two.
    static void Press(Vec2 point);
    static void MoveTo(Vec2 point);
    static void Release(Vec2 point);
    static void Tap(Vec2 point);

    Handle<SceneObject> canvas;
};
