// Strews a ground tile with props and flat decals, and draws them all as one renderable, so that a forest costs no
// scene objects. Each copy of a tile gets an arrangement of its own, and the game's generator is left alone.
#pragma once

#include <boost/describe/class.hpp>
#include <map>
#include <string>
#include <vector>

#include "data/config/RandomValue.h"
#include "engine/render/Renderable.h"

class RandomStream;

class Scenery : public Renderable {
    COMPONENT(Scenery, Renderable)

public:
    // Pieces of one sort, in a strip to either side of the tile's middle.
    struct Belt {
        std::vector<Sprite> sprites;  // Repeat one to make it commoner.
        int count = 0;                // at most: a piece that finds no room is left out
        RandomValue distance;         // from the middle, to the piece's inner edge
        RandomValue scale{1, 1};
        Color color{1, 1, 1, 1};
        bool flat = false;  // lies on the ground instead of facing the camera
        BOOST_DESCRIBE_CLASS(Belt, (), (sprites, count, distance, scale, color, flat), (), ())
    };

    void OnWake() override;
    void Draw(DrawList& list, const ViewPoint& view) override;
    void CollectSprites(std::vector<Sprite>& sprites) const override;

private:
    struct Piece {
        Sprite sprite;
        Vec3 position;
        Vec2 size;  // A negative width mirrors it.
        Color color;
        bool flat;
    };

    Piece DrawLots(const Belt& belt, RandomStream& random) const;
    bool HasRoomFor(const Piece& piece) const;

    std::map<std::string, Belt> belts;  // strewn in the order of their names
    float length = 0;
    float spacing = 1;  // the least distance between two pieces, as a fraction of their mean width
    Sprite shadow;
    Color shadowColor;

    std::vector<Piece> pieces;  // in painting order
};
