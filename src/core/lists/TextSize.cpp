/*
 * Breaks lines by summed character widths, which are measured on the text block itself and kept in
 * dict. FitToWidth splits the block's text at its newlines, passes the lines through wrapLine and
 * writes the result back.
 */
#include "core/lists/TextSize.h"

#include <sstream>
#include <utility>

#include "engine/text/TextBlock.h"
#include "engine/text/Utf8.h"

TextSize::TextSize(TextBlock& textMesh) : textMesh(textMesh) {}

float TextSize::GetTextWidth(const std::string& text) {
    float sum = 0;
    for (const char32_t character : DecodeUtf8(text)) sum += WidthOf(character);
    return sum;
}

float TextSize::width() { return GetTextWidth(textMesh.text); }

void TextSize::FitToWidth(float wantedWidth, int maxLines) {
    std::istringstream source(textMesh.text);
    std::string fitted;
    std::string line;
    for (int done = 0; std::getline(source, line);) {
        fitted += wrapLine(line, wantedWidth, maxLines == kNoLimit ? kNoLimit : maxLines - done);
        if (maxLines != kNoLimit && ++done >= maxLines) break;
        fitted += '\n';
    }
    textMesh.text = fitted;
}

std::string TextSize::wrapLine(const std::string& line, float wantedWidth, int maxLines) {
    // A width of 0 means no wrapping.
    if (wantedWidth == 0) return line;
    std::string wrapped;
    float lineWidth = 0;
    int breaks = 0;
    for (size_t start = 0; start < line.size();) {
        // A word carries the space before it, which is what turns into a break.
        const size_t end = std::min(line.find(' ', start + 1), line.size());
        std::string word = line.substr(start, end - start);
        // A single space at the end of the line is dropped, so it cannot cause a break.
        if (word == " " && end == line.size()) break;
        start = end;

        const float wordWidth = GetTextWidth(word);
        lineWidth += wordWidth;
        if (lineWidth >= wantedWidth) {
            // The count is compared before it is raised: 0 stops at the first overflow, and
            // kNoLimit, being -1, is never met.
            if (breaks++ == maxLines) break;
            if (word.front() == ' ') word.front() = '\n';
            // The word that overflowed opens the new line, so its width is where the next sum
            // starts.
            lineWidth = wordWidth;
        }
        wrapped += word;
    }
    return wrapped;
}

float TextSize::Measure(const std::string& text) const {
    // The block serves as the ruler, so its own text is put aside here and must be put back before
    // returning.
    const std::string shown = std::exchange(textMesh.text, text);
    const float measured = textMesh.Measure().x;
    textMesh.text = shown;
    return measured;
}

float TextSize::WidthOf(char32_t character) {
    const auto [entry, isNew] = dict.try_emplace(character);
    // Between two letters, so that a space has its width and the outline is not counted.
    if (isNew) entry->second = Measure("a" + EncodeUtf8({&character, 1}) + "a") - Measure("aa");
    return entry->second;
}
