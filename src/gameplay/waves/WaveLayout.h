// Lets a wave pattern be drawn as text. Each symbol of the legend becomes a placeholder, the bottom row arriving first:
//     rows: |
//       a.......a
//       ....T....
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gameplay/waves/WavePlaceHolder.h"

class WaveLayout : public Component {
    COMPONENT(WaveLayout, Component)

public:
    // What a symbol stands for: the fields of its placeholder.
    struct Symbol {
        std::vector<Template> templates;
        float appearanceRate = 1;
        Vector2XZ randomPosition;
        BOOST_DESCRIBE_CLASS(Symbol, (), (templates, appearanceRate, randomPosition), (), ())
    };

    // Adds the placeholders as children. The pattern calls this once, when it wakes.
    void CreatePlaceHolders() const;
    void Validate() const override;

private:
    struct Mark {
        const Symbol* symbol;
        Vec3 position;
    };

    // Throws on a symbol that the legend lacks and on a row of the wrong width.
    std::vector<Mark> Marks() const;

    std::map<std::string, Symbol> legend;
    int columns = 0;
    float columnSpacing = 0;
    float rowSpacing = 0;
    std::string rows;
};
