// Text in a rectangle of the canvas. It is plain unless `rich` is set, so a player's name can carry no markup.
#pragma once

#include "engine/canvas/Widget.h"
#include "engine/text/TextBlock.h"

class Text : public Widget, public TextBlock {
    COMPONENT(Text, Widget)

public:
    void Draw(DrawList& list, const WidgetState& state) const override;
    float ContentSize(Axis axis) const override;

    bool showsCaret = false;  // after the last character; set by an input field

private:
    void DrawCaret(DrawList& list, const WidgetState& state) const;
};
