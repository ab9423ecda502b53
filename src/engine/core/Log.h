// The console log, on standard error. Messages use fmt's syntax: Log::Info("wave {}", index).
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

class Log {
public:
    enum class Level { Info, Warning, Error, Exception };
    using Sink = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(Level level, std::string_view message);
    // Past any sink, for a sink that passes messages on.
    static void WriteToConsole(Level level, std::string_view message);

    // Exceptions logged since the process began. Any at all fails a test or a driver script.
    static int ExceptionCount();

    // Sends messages to `sink` in place of standard error; an empty sink restores the console. Gives the sink before.
    static Sink SetSink(Sink sink);
};

// Runs `work` and logs an exception instead of passing it on. Returns whether the work completed.
template <class Work>
bool Guarded(Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& exception) {
        Log::Write(Log::Level::Exception, exception.what());
        return false;
    }
}
