// Carries the services' answers to the game: once each, on a later frame, on the frame loop, in the order posted. An
// answer whose owner has gone by then is dropped. Post from the frame loop only.
#pragma once

#include <functional>

#include "engine/core/Callback.h"

class ServiceAnswers {
public:
    template <class... Args, class... Values>
    static void Post(Callback<Args...> answer, Values... values) {
        PostWork([=] { answer(values...); });
    }

private:
    static void PostWork(std::function<void()> work);
};
