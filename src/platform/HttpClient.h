// HTTP that never blocks a frame. Requests overlap, and each is answered once, on a later frame.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpMessage {
    std::string url;
    std::optional<HttpFields> form{};  // With one, even an empty one, the request is a POST; otherwise a GET.
    HttpFields headers{};
};

struct HttpResponse {
    // False when nothing came back. Any status counts as an answer.
    bool Arrived() const { return failure.empty(); }

    std::string failure{};
    int status = 0;
    std::string body{};
};

// A request in flight. A handle to it reads as absent once it has been answered or aborted.
class HttpRequest : public Trackable {
public:
    // Its answer will never come.
    void Abort() { Expire(); }
};

class HttpClient {
public:
    using Answer = Callback<const HttpResponse&>;

    // Where the score service is looked for while the build settings name none.
    static constexpr const char* kLocalScoreService = "local://scores/api";

    // They hold for every request sent afterwards. Nothing is cached and no connection is kept open.
    struct Options {
        std::chrono::milliseconds connectTimeout{30'000};
        std::chrono::milliseconds requestTimeout{60'000};
    };

    virtual ~HttpClient() = default;

    Handle<HttpRequest> Send(const HttpMessage& message, Answer answer);

    // Whether the device has a network at all, which says nothing of any server.
    virtual bool IsNetworkReachable() const = 0;

    Options options;

protected:
    // The transfer may be given up once `answer` has lost its owner.
    virtual void Transfer(const HttpMessage& message, Answer answer) = 0;
};
