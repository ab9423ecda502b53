/*
 * Runs HTTP transfers side by side on one curl multi handle, driven by the frame loop. Start adds
 * a Transfer to the list, and its constructor sets up an easy handle and joins it to the multi
 * handle. In the services phase MoveOn advances them, finds the Transfer behind each completed
 * handle through its private pointer, and has it post its answer through ServiceAnswers. An empty
 * answer marks a Transfer as over, and MoveOn then takes it out of the list.
 */
#include "platform/http/CurlTransfers.h"

#include <curl/curl.h>

#include <list>
#include <memory>

#include "engine/scene/World.h"
#include "platform/ServiceAnswers.h"
#include "platform/http/WebText.h"

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirections = 5;

// The release function is part of the type: integral_constant converts to the function pointer,
// which unique_ptr calls as its deleter.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

// Made on first use, so that a game that stays local never starts the library.
CURLM* Multi() {
    static CURLM* const multi = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return multi;
}

// Must stay at one address, because libcurl holds `this` for the write function and as the private
// pointer. A std::list never moves its elements.
class Transfer {
public:
    Transfer(const HttpMessage& message, const HttpClient::Options& options, HttpClient::Answer answer)
        : answer(std::move(answer)) {
        Set(CURLOPT_URL, message.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirections);
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.requestTimeout.count()));
        Set(CURLOPT_FORBID_REUSE, 1L);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up a transfer waits for its name look-up to end.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_PRIVATE, this);
        // libcurl copies the text, as the encoded string is gone after this statement. Setting it
        // also makes the request a POST, even when the form is empty.
        if (message.form) Set(CURLOPT_COPYPOSTFIELDS, WebText::EncodeFields(*message.form).c_str());
        for (const auto& [name, value] : message.headers)
            headers.reset(curl_slist_append(headers.release(), (name + ": " + value).c_str()));
        Set(CURLOPT_HTTPHEADER, headers.get());
        // A handle that was not added never turns up among the completed ones, so its failure is
        // posted here.
        if (curl_multi_add_handle(multi, easy.get()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }

    // Runs before the members are destroyed, as the easy handle has to leave the multi handle
    // before it is cleaned up.
    ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }

    // A status such as 404 still comes with CURLE_OK, and so becomes a response with a status and
    // a body, not a failure.
    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        ServiceAnswers::Post(std::exchange(answer, {}),
                             result == CURLE_OK ? HttpResponse{.status = static_cast<int>(status), .body = body}
                                                : HttpResponse{.failure = curl_easy_strerror(result)});
    }

    // Finished, or wanted no longer.
    bool IsOver() const { return !answer; }

private:
    // curl_easy_setopt is variadic and converts nothing, so a number has to arrive as a long:
    // hence 1L and the casts.
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    // Returning less than `count` makes libcurl end the transfer with a write error, so a body
    // over the limit becomes a failure instead of a shortened text.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->body;
        if (body.size() + count > CurlTransfers::kLargestBody) return 0;
        body.append(bytes, count);
        return count;
    }

    CURLM* multi = Multi();
    // Declared before `easy` and so destroyed after it: libcurl keeps a pointer to this list, not
    // a copy.
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    HttpClient::Answer answer;
    std::string body;
};

std::list<Transfer> transfers;

void MoveOn() {
    // Also keeps Multi() from starting libcurl while there is nothing to send.
    if (transfers.empty()) return;
    int remaining = 0;
    curl_multi_perform(Multi(), &remaining);
    while (const CURLMsg* done = curl_multi_info_read(Multi(), &remaining)) {
        void* transfer = nullptr;
        curl_easy_getinfo(done->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->Finish(done->data.result);
    }
    // Waits for the loop to end, since removing a handle invalidates the message that
    // curl_multi_info_read returned for it.
    transfers.remove_if([](const Transfer& transfer) { return transfer.IsOver(); });
}

const bool kSystemsAdded = World::AddSystem(World::Phase::Services, MoveOn) &&
                           World::AddSystem(World::Phase::Reset, [] { transfers.clear(); });

}  // namespace

void CurlTransfers::Start(const HttpMessage& message, const HttpClient::Options& options, HttpClient::Answer answer) {
    transfers.emplace_back(message, options, std::move(answer));
}
