/*
 * Keeps the battle's list of receivers and calls one chosen operation on them. Joining and leaving
 * go through the current battle manager and do nothing without one.
 */
#include "gameplay/field/IGamePlayCallbackReceiver.h"

#include <algorithm>

#include "gameplay/battle/GamePlayManager.h"

void IGamePlayCallbackReceiver::JoinCallbackReceivers() {
    if (GamePlayManager* battle = GamePlayManager::GetInstance()) battle->callbackReceivers.Add(this);
}

void IGamePlayCallbackReceiver::LeaveCallbackReceivers() {
    if (GamePlayManager* battle = GamePlayManager::GetInstance()) battle->callbackReceivers.Remove(this);
}

void CallbackReceiverList::Add(IGamePlayCallbackReceiver* receiver) {
    // A receiver listed twice would be told twice.
    if (!Contains(receiver)) receivers.emplace_back(receiver);
}

void CallbackReceiverList::Remove(IGamePlayCallbackReceiver* receiver) {
    // Clears out handles whose receiver is gone along the way.
    std::erase_if(receivers, [&](const auto& listed) { return !listed || listed.Get() == receiver; });
}

bool CallbackReceiverList::Contains(const IGamePlayCallbackReceiver* receiver) const {
    return std::ranges::any_of(receivers, [&](const auto& listed) { return listed.Get() == receiver; });
}

void CallbackReceiverList::Raise(void (IGamePlayCallbackReceiver::*operation)()) {
    // Walks a copy, since a call may change the list. Whoever has left meanwhile is skipped, and
    // whoever joins waits for the next raise.
    for (const auto& receiver : std::vector(receivers)) {
        if (receiver && Contains(receiver)) (receiver.Get()->*operation)();
    }
}
