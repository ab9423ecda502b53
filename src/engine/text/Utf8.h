// Converts between UTF-8 and characters. Malformed bytes become the replacement character.
#pragma once

#include <string>
#include <string_view>

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
