// The desktop as a device. Its id is in "device-id", and the addresses it was asked to open are in "addresses.log".
#pragma once

#include "platform/Device.h"

class LocalDevice : public Device {
public:
    explicit LocalDevice(bool opensAddresses) : opensAddresses(opensAddresses) {}

    std::string Id() override;
    void OpenAddress(const std::string& address) override;
    bool HasScreenInsets() const override { return false; }
    bool IsGameCovered() const override;

private:
    bool opensAddresses;
    std::string id;
};
