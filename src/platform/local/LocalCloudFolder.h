// The cloud as the folder "cloud". Fails as "cloud" or offline.
#pragma once

#include "platform/CloudFolder.h"

class LocalCloudFolder : public CloudFolder {
public:
    void Upload(const std::string& location, const std::string& name, const std::string& content,
                std::chrono::seconds retryLimit, Answer answer) override;
    void Download(const std::string& location, const std::string& name, std::chrono::seconds retryLimit,
                  Answer answer) override;
};
