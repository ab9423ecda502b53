/*
 * Queues each answer with the number of the frame it was posted in, and delivers it in the
 * services phase of a later one.
 */
#include "platform/ServiceAnswers.h"

#include <deque>

#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace {

struct Answer {
    std::int64_t postedInFrame;
    std::function<void()> deliver;
};

std::deque<Answer> pending;

void DeliverDue() {
    // An answer posted by a delivery in frame 7 carries 7, which is not below 7, so it ends the
    // loop and waits.
    while (!pending.empty() && pending.front().postedInFrame < Time::Frame()) {
        const Answer answer = std::move(pending.front());
        pending.pop_front();
        answer.deliver();
    }
}

const bool kSystemsAdded = World::AddSystem(World::Phase::Services, DeliverDue) &&
                           World::AddSystem(World::Phase::Reset, [] { pending.clear(); });

}  // namespace

void ServiceAnswers::PostWork(std::function<void()> work) { pending.push_back({Time::Frame(), std::move(work)}); }
