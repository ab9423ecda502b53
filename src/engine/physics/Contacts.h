// Finds which shapes touch and tells their objects (see Shape.h), and answers questions about what lies where.
// Queries see the shapes that are still enabled, where the last fixed step found them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Shape.h"

struct ShapeHit {
    Handle<Shape> shape;
    Vec3 point{0};
};

class Contacts {
public:
    // Replaces `found` with the shapes that overlap the volume, oldest first. With tags, only shapes that have one.
    static void Overlapping(const Volume& volume, std::vector<Handle<Shape>>& found,
                            std::span<const std::string> tags = {});
    // The first shape met by a volume that has come to its place by a straight move; an absent one if none.
    static ShapeHit FirstHit(const Volume& volume, Vec3 travelled, std::span<const std::string> tags = {});

    // For the engine.
    static void Add(Shape& shape);
    static void Step();
    static void NoteStartingPlaces();
    static void Reset();

private:
    struct Entry;
    struct Added;
    struct Touch;
    struct State;

    static State& Shared();
    static bool IsCurrent(const Added& added);
    static void MeasureShapes();
    static Volume Measured(const Entry& entry, const Shape& shape);
    static void FindCandidates();
    static void FindTouches();
    static void ReportChanges();
    template <class TouchAt>
    static void TellAll(std::size_t count, TouchAt touchAt, void (Component::*hook)(Shape&));
    static void Tell(const Touch& touch, void (Component::*hook)(Shape&));
};
