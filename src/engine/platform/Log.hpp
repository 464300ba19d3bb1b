// The platform log: game lines go to SDL's log exactly as written (each carries its own "[Tag]"
// prefix). LogCapture lets tests see what was logged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tavolin::Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

// Safe to call from any thread (the resource worker may log).
class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);
    // A programming error a run must not go past: logged as an error (captures record it), printed
    // whatever captures are alive, and then the process stops.
    [[noreturn]] static void Fatal(std::string_view message);
};

// Records every line logged while it is alive, on any thread. Captures may nest; each records.
// Lines are not printed unless some live capture was created with alsoPrint.
class LogCapture {
public:
    explicit LogCapture(bool alsoPrint = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    bool Contains(std::string_view substring) const;
    bool Contains(LogLevel level, std::string_view substring) const;
    void Clear();

private:
    friend class Log;
    bool _alsoPrint;
    std::vector<LogLine> _lines;  // guarded by the log's mutex
};

}  // namespace Tavolin::Engine
