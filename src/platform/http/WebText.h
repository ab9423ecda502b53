// The text forms that both ends of a web request need: percent-encoding, queries and forms, and the MD5 digest.
#pragma once

#include <string>
#include <string_view>

#include "platform/HttpClient.h"

struct WebText {
    // Everything but letters, digits and "-._~".
    static std::string Escape(std::string_view text);
    // "a=1&b=2", for a query or a form's body.
    static std::string EncodeFields(const HttpFields& fields);
    static HttpFields DecodeFields(std::string_view text);
    // The first value of that name; empty when there is none.
    static std::string Field(const HttpFields& fields, std::string_view name);

    // Whether it begins with "http://" or "https://", in any case.
    static bool IsWebAddress(std::string_view address);

    // 32 lower-case hexadecimal digits.
    static std::string Md5(std::string_view text);
};
