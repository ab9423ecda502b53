// A real HTTP server on a free loopback port. It notes each request and gives all of them the reply set by the test.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class LoopbackServer {
public:
    struct Request {
        std::string method, target, body;
        std::map<std::string, std::string> headers;
    };

    struct Reply {
        std::string body{};
        int status = 200;
        std::string location{};
        int delayMs = 0;
    };

    LoopbackServer();
    ~LoopbackServer();

    // Where connections are refused.
    static std::string DeadAddress() { return "http://127.0.0.1:1"; }
    std::string Address() const;

    void SetReply(Reply reply);
    std::vector<Request> Requests() const;

    // Runs frames, giving the network real time between them. Throws if the condition never comes to hold.
    static void RunUntil(const std::function<bool()>& condition);

private:
    struct State;
    std::unique_ptr<State> state;
};
