// The install referrer is whatever a developer has put into the file "install-referrer".
#pragma once

#include "platform/InstallReferrer.h"
#include "platform/local/support/LocalFiles.h"

class LocalInstallReferrer : public InstallReferrer {
public:
    static constexpr const char* kFile = "install-referrer";

    std::string Read() override { return LocalFiles::ReadText(kFile); }
    void Clear() override { LocalFiles::Remove(kFile); }
};
