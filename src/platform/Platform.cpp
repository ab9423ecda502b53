#include "platform/Platform.h"

Platform& Platform::Get() {
    // Never destroyed, like the world whose objects use it.
    static Platform& platform = *new Platform;
    return platform;
}
