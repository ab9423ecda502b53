/*
 * Splits a script line into words in one pass, then takes the first off as the command, so
 * argument 0 is the word after it. ReadQuoted handles the quoted stretches and moves the shared
 * position past them. An open quote, a missing argument or a bad number ends in a runtime_error.
 */
#include "devtools/driver/Arguments.h"

#include <fmt/core.h>

#include <cctype>
#include <stdexcept>

#include "engine/core/ParseNumber.h"

namespace {

// The cast is needed because isspace is undefined for the negative values that a char may hold.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)); }

// `at` is on the opening quote, and ends up after the closing one.
std::string ReadQuoted(std::string_view line, std::size_t& at) {
    std::string text;
    for (++at; at < line.size() && line[at] != '"'; ++at) {
        const bool escaped = line[at] == '\\' && at + 1 < line.size();
        if (escaped) ++at;
        // After a backslash, n becomes a line break and any other character stands for itself, so
        // \" does not end the text.
        text += escaped && line[at] == 'n' ? '\n' : line[at];
    }
    if (at++ >= line.size()) throw std::runtime_error("a quote is not closed");
    return text;
}

}  // namespace

Arguments::Arguments(std::string_view line) {
    // The test for # runs only between words, so a#b stays one word.
    for (std::size_t at = 0; at < line.size() && line[at] != '#';) {
        if (IsSpace(line[at])) {
            ++at;
            continue;
        }
        // The first character alone decides: "/a" is text, while /a" b" is still a path, with a
        // space in it.
        Word& word = words.emplace_back(Word{.quoted = line[at] == '"'});
        while (at < line.size() && !IsSpace(line[at])) {
            if (line[at] == '"')
                word.text += ReadQuoted(line, at);
            else
                word.text += line[at++];
        }
    }
    if (words.empty()) return;
    command = words.front().text;
    words.erase(words.begin());
}

double Arguments::Number(std::size_t index) const {
    const std::string& text = Text(index);
    const std::optional<double> number = ParseNumber<double>(text);
    if (!number) throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    return *number;
}

const Arguments::Word& Arguments::At(std::size_t index) const {
    if (index >= words.size()) throw std::runtime_error(fmt::format("argument {} is missing", index + 1));
    return words[index];
}
