#include "devtools/network/TestPerformanceSceneController.h"

#include "engine/Engine.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/core/ParseNumber.h"
#include "engine/core/Time.h"
#include "engine/scene/Registration.h"
#include "platform/Platform.h"
#include "platform/http/WebText.h"

REGISTER_COMPONENT(TestPerformanceSceneController,
                   FIELDS(inputUrl, inputField1, inputFieldValue1, inputField2, inputFieldValue2, inputHeader,
                          inputHeaderValue, inputCount, inputDelay, txtStatus, txtLog),
                   ACTIONS(OnButtonStartClick));

namespace {

constexpr std::size_t kLongestShownReply = 600;

void AddIfNamed(HttpFields& fields, const InputField& name, const InputField& value) {
    if (!name.GetText().empty()) fields.emplace_back(name.GetText(), value.GetText());
}

}  // namespace

void TestPerformanceSceneController::OnWake() { Engine::SetRunsInBackground(true); }

void TestPerformanceSceneController::OnDestroy() { Engine::SetRunsInBackground(false); }

void TestPerformanceSceneController::OnButtonStartClick() {
    StopRoutines();
    const HttpMessage message = BuildMessage();
    txtLog->text = "URL=" + message.url;
    const std::optional<int> count = ParseNumber<int>(inputCount->GetText());
    const std::optional<float> spacing = ParseNumber<float>(inputDelay->GetText());
    if (count && spacing) StartRoutine(SendRequests(message, *count, *spacing));
}

HttpMessage TestPerformanceSceneController::BuildMessage() const {
    HttpMessage message{inputUrl->GetText()};
    HttpFields query;
    AddIfNamed(query, *inputField1, *inputFieldValue1);
    AddIfNamed(query, *inputField2, *inputFieldValue2);
    if (!query.empty()) message.url += '?' + WebText::EncodeFields(query);
    AddIfNamed(message.headers, *inputHeader, *inputHeaderValue);
    return message;
}

Routine TestPerformanceSceneController::SendRequests(HttpMessage message, int count, float spacing) {
    // The replies belong to this run, so those of one that was restarted count for nothing.
    const Trackable run;
    int replies = 0;
    const HttpClient::Answer onReply{&run, [this, &replies](const HttpResponse& response) {
                                         ++replies;
                                         ShowReply(response);
                                     }};
    txtStatus->text = "Processing";
    double nextRequestTime = Time::Now();
    for (int sent = 0; sent < count; ++sent, nextRequestTime += spacing) {
        txtLog->text = "CALL URL:" + message.url;
        while (Time::Now() <= nextRequestTime) co_await NextFrame();
        Platform::Get().http->Send(message, onReply);
    }
    txtStatus->text = "Sent";
    co_await Until([&] { return replies >= count; });
    txtStatus->text = "Done!";
}

void TestPerformanceSceneController::ShowReply(const HttpResponse& response) {
    if (response.Arrived()) {
        Log::Info("RESPONSE:{}", response.body);
        txtLog->text = response.body.substr(0, kLongestShownReply);
    } else {
        Log::Info("NULL RESPONSE");
        txtLog->text = "NULL RESPONSE";
    }
}
