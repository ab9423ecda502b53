/*
 * Reads a pattern drawn as text into marks, each a legend symbol with a local position, and makes
 * a child placeholder of each mark. Validate and CreatePlaceHolders both go through Marks, so a
 * malformed drawing throws in either. Rows climb along Z from 0, and columns are centred on X = 0.
 */
#include "gameplay/waves/WaveLayout.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(WaveLayout, FIELDS(legend, columns, columnSpacing, rowSpacing, rows));

namespace {

constexpr char kBlank = '.';

// Splitting at white space drops indentation and blank lines, so an empty row must be drawn in
// dots.
std::vector<std::string> RowsFromBottom(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> rows;
    for (std::string row; stream >> row;) rows.insert(rows.begin(), row);
    return rows;
}

}  // namespace

void WaveLayout::CreatePlaceHolders() const {
    for (const Mark& mark : Marks()) {
        SceneObject& child = SceneObject::Create("PlaceHolder", &Object());
        child.SetLocalPosition(mark.position);
        WavePlaceHolder& holder = child.Add<WavePlaceHolder>();
        holder.templates = mark.symbol->templates;
        holder.appearanceRate = mark.symbol->appearanceRate;
        holder.randomPosition = mark.symbol->randomPosition;
    }
}

void WaveLayout::Validate() const {
    const std::vector<Mark> marks = Marks();
    const auto isCertain = [](const Mark& mark) { return mark.symbol->appearanceRate >= 1; };
    // If every member could fail its draw, a wave might come up empty. A drawing without any marks
    // passes.
    if (!marks.empty() && std::ranges::none_of(marks, isCertain)) {
        throw std::invalid_argument("at least one member must be sure to appear");
    }
}

std::vector<WaveLayout::Mark> WaveLayout::Marks() const {
    std::vector<Mark> marks;
    float z = 0;
    for (const std::string& row : RowsFromBottom(rows)) {
        if (std::ssize(row) != columns) {
            throw std::invalid_argument(fmt::format("the row '{}' is not {} wide", row, columns));
        }
        for (int column = 0; column < columns; ++column) {
            if (row[column] == kBlank) continue;
            const auto symbol = legend.find(row.substr(column, 1));
            if (symbol == legend.end()) throw std::invalid_argument(fmt::format("the legend lacks '{}'", row[column]));
            // Nine columns 2 apart give -8 for the first, 0 for the fifth and 8 for the last.
            const float x = static_cast<float>(2 * column + 1 - columns) * columnSpacing / 2;
            // The mark points into the legend, so it is good only while the legend keeps that
            // entry.
            marks.push_back({&symbol->second, {x, 0, z}});
        }
        z += rowSpacing;
    }
    return marks;
}
