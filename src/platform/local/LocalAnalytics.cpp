#include "platform/local/LocalAnalytics.h"

#include "platform/local/support/Journal.h"
#include "platform/local/support/ServiceFault.h"

namespace {

// A receiver that fails loses its events without a word, as the real ones do.
ServiceFault fault{"analytics"};

}  // namespace

void LocalAnalytics::Report(const AnalyticsEvent& event) {
    if (fault.Is()) return;
    std::string line = fmt::format("{} {}", receiverName, event.eventName);
    for (const EventParam& parameter : event.parameters.value_or(EventParams{}))
        line += fmt::format(" {}={}", parameter.name, parameter.value);
    if (event.valueToSum) line += fmt::format(" (sum {})", *event.valueToSum);
    Journal::Append(kFile, line);
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (!fault.Is()) Journal::Append(kFile, fmt::format("{} user {}={}", receiverName, name, value));
}
