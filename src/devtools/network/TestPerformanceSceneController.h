// The HTTP load tester of Scenes/Dev/HttpLoad: sends one GET again and again at a fixed spacing, without waiting for
// the replies, and shows them as they come.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/HttpClient.h"

class InputField;
class Text;

class TestPerformanceSceneController : public Component {
    COMPONENT(TestPerformanceSceneController, Component)

public:
    void OnButtonStartClick();

    void OnWake() override;
    void OnDestroy() override;

    Handle<InputField> inputUrl, inputField1, inputFieldValue1, inputField2, inputFieldValue2;
    Handle<InputField> inputHeader, inputHeaderValue, inputCount, inputDelay;
    Handle<Text> txtStatus, txtLog;

private:
    HttpMessage BuildMessage() const;
    Routine SendRequests(HttpMessage message, int count, float spacing);
    void ShowReply(const HttpResponse& response);
};
