/*
 * Runs an HTTP server on its own thread while the test runs engine frames on another. Both sides
 * share the reply and the list of requests, which the mutex guards.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <csignal>
#include <mutex>
#include <thread>

#include "engine/Engine.h"

using namespace std::chrono_literals;

struct LoopbackServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(
            {request.method, request.target, request.body, {request.headers.begin(), request.headers.end()}});
        // The reply is copied so that the lock can be released before the delay. Otherwise
        // SetReply and Requests would block for as long as the reply is held back.
        const Reply given = reply;
        lock.unlock();

        std::this_thread::sleep_for(std::chrono::milliseconds(given.delayMs));
        response.status = given.status;
        response.body = given.body;
        if (!given.location.empty()) response.set_header("Location", given.location);
    }

    httplib::Server server;
    int port = 0;
    std::jthread thread;
    std::mutex mutex;
    Reply reply;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    // Writing to a connection the client has closed would otherwise end the whole test process.
    std::signal(SIGPIPE, SIG_IGN);
    // A proxy set in the environment must not take the requests meant for this server.
    setenv("no_proxy", "127.0.0.1", 1);
    const auto serve = std::bind_front(&State::Serve, state.get());
    state->server.Get(".*", serve);
    // Post has several overloads, so the handler type is named to choose one.
    state->server.Post(".*", httplib::Server::Handler(serve));
    // Binding comes before the thread starts, so the port is known when the constructor returns.
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("no loopback port is free");
    state->thread = std::jthread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    // Stopping makes the listening call return; without it the join would wait forever.
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::Address() const { return "http://127.0.0.1:" + std::to_string(state->port); }

void LoopbackServer::SetReply(Reply reply) {
    const std::scoped_lock lock(state->mutex);
    state->reply = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

void LoopbackServer::RunUntil(const std::function<bool()>& condition) {
    // The limit is real time, not game time, because the answer comes from real threads.
    const auto limit = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("the network never answered");
        Engine::RunFrame(1.0 / Engine::kFramesPerSecond, false);
        std::this_thread::sleep_for(1ms);
    }
}
