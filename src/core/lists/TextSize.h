// Wraps or cuts a text at whole words, by the widths of its characters. The pass-player marker fits names with it.
#pragma once

#include <string>
#include <unordered_map>

class TextBlock;

class TextSize {
public:
    static constexpr int kNoLimit = -1;

    // Widths are remembered, so the text must keep its style, and outlive this.
    explicit TextSize(TextBlock& textMesh);

    float GetTextWidth(const std::string& text);
    float width();

    // Rewrites the text. With `maxLines` 0 only what fits on one line remains.
    void FitToWidth(float wantedWidth, int maxLines = kNoLimit);
    // Breaks at most `maxLines` times, and drops the rest.
    std::string wrapLine(const std::string& line, float wantedWidth, int maxLines = kNoLimit);

private:
    float Measure(const std::string& text) const;
    float WidthOf(char32_t character);

    TextBlock& textMesh;
    std::unordered_map<char32_t, float> dict;
};
