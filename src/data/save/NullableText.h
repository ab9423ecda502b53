// A string for the fields that the save file and the wire write as null until they are given a value. To the game a
// null text is simply empty.
#pragma once

#include <string>
#include <utility>

class NullableText : public std::string {
public:
    NullableText() = default;
    NullableText(std::string text) : std::string(std::move(text)), isSet(true) {}
    NullableText(const char* text) : std::string(text), isSet(true) {}

    bool IsNull() const { return !isSet && empty(); }

private:
    bool isSet = false;
};
