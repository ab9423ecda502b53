// The words of one line of a driver script. Double quotes keep spaces together, with \", \\ and \n inside them, and
// # starts a comment. Every accessor throws a message fit for the script's author.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Arguments {
public:
    explicit Arguments(std::string_view line);

    // Empty for a blank line or a comment.
    const std::string& Command() const { return command; }
    std::size_t Count() const { return words.size(); }
    const std::string& Text(std::size_t index) const { return At(index).text; }
    // An unquoted word that starts with a slash names an object.
    bool IsPath(std::size_t index) const { return !At(index).quoted && Text(index).starts_with('/'); }
    double Number(std::size_t index) const;
    double Number(std::size_t index, double fallback) const { return index < Count() ? Number(index) : fallback; }

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    const Word& At(std::size_t index) const;

    std::string command;
    std::vector<Word> words;
};
