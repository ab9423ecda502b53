// Scrambles the save file with a repeating key. It keeps casual editing away; it is not encryption.
#pragma once

#include <string>
#include <string_view>

struct SaveGameSimpleEncoder {
    // The same call scrambles and unscrambles. The key must not be empty.
    static std::string EncryptDecrypt(std::string text, std::string_view key) {
        for (std::size_t i = 0; i < text.size(); ++i) text[i] ^= key[i % key.size()];
        return text;
    }
};
