// Whatever retimes its movement when the field's pace changes, and the battle's list of those, through which the ship
// tells them. Something that only moves down the field needs no more than a FieldDrift.
#pragma once

#include <vector>

#include "engine/core/Handle.h"

// Implemented by a Trackable.
class IGamePlayCallbackReceiver {
public:
    virtual ~IGamePlayCallbackReceiver() = default;

    virtual void OnChangeWhenShipStartUseSpeedUp() = 0;
    virtual void OnChangeWhenShipStopUseSpeedUp() = 0;
    // The waves' speed scale has changed: by the slow item, or to 0 with the ship's destruction.
    virtual void OnChangeWhenSlowSpeedWave() = 0;

protected:
    // Both do nothing outside a battle, or a second time.
    void JoinCallbackReceivers();
    void LeaveCallbackReceivers();
};

class CallbackReceiverList {
public:
    void Add(IGamePlayCallbackReceiver* receiver);
    void Remove(IGamePlayCallbackReceiver* receiver);
    bool Contains(const IGamePlayCallbackReceiver* receiver) const;

    // Raise(&IGamePlayCallbackReceiver::OnChangeWhenSlowSpeedWave). The receivers may join and leave meanwhile.
    void Raise(void (IGamePlayCallbackReceiver::*operation)());

private:
    std::vector<Handle<IGamePlayCallbackReceiver>> receivers;
};
