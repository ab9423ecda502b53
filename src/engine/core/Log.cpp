/*
 * Messages pass through Write, which counts exceptions before handing them to the sink or, if that
 * is empty, to standard error.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace {

int exceptionCount = 0;

Log::Sink& CurrentSink() {
    // Never destroyed, so that static objects can still log while the process ends.
    static Log::Sink& sink = *new Log::Sink;
    return sink;
}

}  // namespace

void Log::Write(Level level, std::string_view message) {
    if (level == Level::Exception) ++exceptionCount;
    if (CurrentSink()) return CurrentSink()(level, message);
    WriteToConsole(level, message);
}

void Log::WriteToConsole(Level level, std::string_view message) {
    // Indexed by Level, so both keep one order.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "exception: "};
    std::fputs(fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], message).c_str(), stderr);
}

int Log::ExceptionCount() { return exceptionCount; }

Log::Sink Log::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }
