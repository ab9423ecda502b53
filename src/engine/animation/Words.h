// Takes apart the names of tracks and the conditions of transitions.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Leaves out empty pieces.
inline std::vector<std::string> SplitWords(std::string_view text, char separator = ' ') {
    std::vector<std::string> words;
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find(separator, start), text.size());
        if (end > start) words.emplace_back(text.substr(start, end - start));
    }
    return words;
}
