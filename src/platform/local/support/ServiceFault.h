// The switch by which the driver and tests make one stand-in fail. Each is a static that lives beside its stand-in:
//     ServiceFault fault{"cloud"};        if (fault.IsUnreachable()) ...
#pragma once

#include <string>
#include <string_view>
#include <vector>

class ServiceFault {
public:
    static constexpr const char* kUsualMode = "error";

    // `otherModes` are the further ways in which this service can go wrong.
    explicit ServiceFault(std::string name, std::vector<std::string> otherModes = {});
    ServiceFault(const ServiceFault&) = delete;
    ServiceFault& operator=(const ServiceFault&) = delete;

    // Throws, naming the choices, for a service that does not exist.
    static ServiceFault& Named(std::string_view name);
    static void MendAll();

    // Cuts off every service that needs a network.
    static void SetOffline(bool value) { offline = value; }
    static bool IsOffline() { return offline; }

    // Throws, naming the choices, for a mode that this service lacks.
    void Break(const std::string& newMode = kUsualMode);
    void Mend() { mode.clear(); }

    const std::string& Name() const { return name; }
    bool Is(std::string_view wanted = kUsualMode) const { return mode == wanted; }
    bool IsUnreachable() const { return offline || Is(); }

private:
    static inline bool offline = false;

    std::string name;
    std::vector<std::string> modes;
    std::string mode;
};
