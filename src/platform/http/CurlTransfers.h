// Real HTTP, on libcurl. Transfers move on once a frame and never wait. Only http and https are spoken, also after a
// redirection, and a body is limited in size.
#pragma once

#include <cstddef>

#include "platform/HttpClient.h"

struct CurlTransfers {
    static constexpr std::size_t kLargestBody = 8 * 1024 * 1024;

    static void Start(const HttpMessage& message, const HttpClient::Options& options, HttpClient::Answer answer);
};
