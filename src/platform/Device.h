// The machine that the game runs on.
#pragma once

#include <string>

class Device {
public:
    virtual ~Device() = default;

    // Random for each installation, and the same on every start of it.
    virtual std::string Id() = 0;
    // Hands a web or store address to the operating system.
    virtual void OpenAddress(const std::string& address) = 0;
    // Whether a notch or a home bar can cover a part of the screen.
    virtual bool HasScreenInsets() const = 0;
    // Whether another service's screen lies over the game, and has the back key.
    virtual bool IsGameCovered() const = 0;
};
