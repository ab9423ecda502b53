/*
 * Joins two random syllables into a capitalised word for each half of the name, and sometimes adds
 * a suffix to the second.
 */
#include "core/helpers/NameGenerator.h"

#include <array>
#include <cctype>

#include "core/helpers/List_Extension.h"

namespace {

constexpr std::array kFirstNameSyllables{"mon", "fay", "shi", "zag", "lar", "ras", "zen",
                                         "tee", "mo",  "zi",  "ez",  "so",  "ra",  "ka"};
constexpr std::array kLastNameSyllables{"lo", "zak", "bo", "wo", "nen", "na", "ali", "kai", "lor", "ana"};
constexpr std::array kSuffixes{"son", "li", "ssen", "kor"};
constexpr int kSuffixPercent = 50;

std::string MakeWord(const auto& syllables) {
    std::string word = List_Extension::GetRandom(syllables);
    // The two draws are independent, so a syllable can repeat, as in "Monmon".
    word += List_Extension::GetRandom(syllables);
    word[0] = static_cast<char>(std::toupper(word[0]));
    return word;
}

}  // namespace

std::string NameGenerator::DoCreateName() {
    std::string name = MakeWord(kFirstNameSyllables) + ' ';
    name += MakeWord(kLastNameSyllables);
    // The draw runs from 0 to 99, and 0 to 49 add a suffix, which makes 50 in 100.
    if (Random::Range(0, 100) < kSuffixPercent) name += List_Extension::GetRandom(kSuffixes);
    return name;
}
