// Makes up a person's name from syllables, such as "Zagmo Wonali".
#pragma once

#include <string>

struct NameGenerator {
    static std::string DoCreateName();
};
