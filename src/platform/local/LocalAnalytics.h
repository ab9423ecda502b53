// An analytics receiver that sends nothing anywhere. All five write to "analytics.log", each under its own name.
#pragma once

#include "platform/AnalyticsReceiver.h"

class LocalAnalytics : public AnalyticsReceiver {
public:
    static constexpr const char* kFile = "analytics.log";

    explicit LocalAnalytics(std::string receiverName) : receiverName(std::move(receiverName)) {}

    void Report(const AnalyticsEvent& event) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    std::string receiverName;
};
