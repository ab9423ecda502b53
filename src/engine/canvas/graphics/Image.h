// A sprite, or with none a plain colour, in a rectangle of the canvas. It takes touches even where it is transparent.
#pragma once

#include <boost/describe.hpp>

#include "engine/canvas/Widget.h"
#include "engine/render/Sprite.h"

struct Paint;

class Image : public Widget {
    COMPONENT(Image, Widget)

public:
    enum class Mode {
        stretch,  // sliced, if the sprite has a border
        fit,      // keeps its shape inside the rectangle; draws nothing without a sprite
        cover,    // keeps its shape and is cropped to the rectangle
        tile,     // shows `uvRect`, repeating outside 0..1
    };
    BOOST_DESCRIBE_NESTED_ENUM(Mode, stretch, fit, cover, tile)

    enum class Fill { horizontal, vertical, radial };  // from the left, from the bottom, clockwise from the top
    BOOST_DESCRIBE_NESTED_ENUM(Fill, horizontal, vertical, radial)

    void SetNativeSize() { GetRect().SetSize(sprite.Size()); }

    void Draw(DrawList& list, const WidgetState& state) const override;
    bool TakesTouches() const override { return takesTouches; }
    float ContentSize(Axis axis) const override { return sprite.Border().IsEmpty() ? sprite.Size()[axis] : 0; }

    Sprite sprite;
    Color color;
    Color flash{1, 1, 1, 0};  // replaces the sprite's colours by the fraction in its alpha: a glow or a silhouette
    bool additive = false;
    bool nearest = false;  // see Paint: for a soft shade stretched over much of the screen
    Mode mode = Mode::stretch;
    Fill fill = Fill::horizontal;
    float fillAmount = 1;
    Rect uvRect{0, 0, 1, 1};
    float spin = 0;  // degrees a second of unscaled time, anticlockwise
    bool takesTouches = true;

private:
    void DrawShape(DrawList& list, const Sprite& shown, const Mat4& toScreen, Rect rect, const Paint& paint) const;
};
