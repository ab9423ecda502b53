// The store's note of where this installation came from, which goes out with the first-open event.
#pragma once

#include <string>
#include <string_view>

#include "platform/AnalyticsReceiver.h"

struct InstallReferrerReceiverBridge {
    // Empty when none is stored.
    static std::string getReferrerString();
    static void clearReferrerString();
};

// The "key=value" items of a referrer that fit the receivers' limits, in order, each key once.
EventParams ParseReferrer(std::string_view referrer);
