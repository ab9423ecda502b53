// One of the services that count what players do. The game reports through ApplicationManager::LogEvent.
#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <vector>

// A value of any type is sent as its text:  {"league_id", 3}
struct EventParam {
    template <class Value>
    EventParam(std::string name, const Value& value) : name(std::move(name)), value(fmt::format("{}", value)) {}

    bool operator==(const EventParam&) const = default;

    std::string name;
    std::string value;
};
using EventParams = std::vector<EventParam>;

struct AnalyticsEvent {
    std::string eventName;
    std::optional<EventParams> parameters{};
    std::optional<double> valueToSum{};
};

class AnalyticsReceiver {
public:
    virtual ~AnalyticsReceiver() = default;

    virtual void Report(const AnalyticsEvent& event) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};
