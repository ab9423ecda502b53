// Where the store says this installation came from: "key=value" pairs joined by "&", kept until cleared.
#pragma once

#include <string>

class InstallReferrer {
public:
    virtual ~InstallReferrer() = default;

    // Empty when there is none.
    virtual std::string Read() = 0;
    virtual void Clear() = 0;
};
