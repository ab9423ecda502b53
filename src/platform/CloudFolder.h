// Named files kept for the player away from the device.
#pragma once

#include <chrono>
#include <string>

#include "engine/core/Callback.h"

struct CloudResult {
    static constexpr int kOk = 0;
    static constexpr int kUnknownError = -13000;
    static constexpr int kObjectNotFound = -13010;
    static constexpr int kNotAuthorized = -13021;
    static constexpr int kRetryLimitExceeded = -13030;

    int code = kOk;
    std::string message{};  // Of a failure.
    std::string content{};  // Of a download.
};

class CloudFolder {
public:
    using Answer = Callback<const CloudResult&>;

    virtual ~CloudFolder() = default;

    // The object is `location` followed by `name`. Each gives up after `retryLimit`.
    virtual void Upload(const std::string& location, const std::string& name, const std::string& content,
                        std::chrono::seconds retryLimit, Answer answer) = 0;
    virtual void Download(const std::string& location, const std::string& name, std::chrono::seconds retryLimit,
                          Answer answer) = 0;
};
