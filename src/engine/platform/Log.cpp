// SDL-backed log and the capture used by tests.
#include "engine/platform/Log.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace Tavolin::Engine {

namespace {
// One mutex guards the capture list and every capture's lines, so a capture can be read while
// another thread logs.
std::mutex& CaptureMutex() {
    // Built on first use, so logging works even during static initialisation.
    static std::mutex mutex;
    return mutex;
}
// Non-owning pointers; callers hold CaptureMutex while using the list.
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}
}  // namespace

// Stores the line in every live capture under the lock, but prints after releasing it, so an SDL
// log callback that logs again cannot deadlock on this non-recursive mutex.
void Log::Write(LogLevel level, std::string_view message) {
    std::string text(message);
    bool print = true;
    {
        std::lock_guard lock(CaptureMutex());
        auto& captures = Captures();
        if (!captures.empty()) {
            print = false;
            for (LogCapture* capture : captures) {
                // One alsoPrint capture is enough: with one false and one true, the line is
                // printed once.
                capture->_lines.push_back(LogLine{level, text});
                print = print || capture->_alsoPrint;
            }
        }
    }
    if (!print) return;
    // The message is data, never the format: a '%' in a card name must not read the stack.
    switch (level) {
        case LogLevel::Info: SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str()); break;
        case LogLevel::Warning: SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str()); break;
        case LogLevel::Error: SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str()); break;
    }
}

// Abort runs no destructors, so Host does not save changed preferences on this path.
void Log::Fatal(std::string_view message) {
    std::string text(message);
    {
        std::lock_guard lock(CaptureMutex());
        for (LogCapture* capture : Captures()) capture->_lines.push_back(LogLine{LogLevel::Error, text});
    }
    SDL_LogCritical(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str());
    std::abort();
}

// The list holds this object's address, which is why captures cannot be copied.
LogCapture::LogCapture(bool alsoPrint) : _alsoPrint(alsoPrint) {
    std::lock_guard lock(CaptureMutex());
    Captures().push_back(this);
}

// Waits for a Write in progress, then unregisters before _lines is destroyed, so no thread appends
// to a dead capture.
LogCapture::~LogCapture() {
    std::lock_guard lock(CaptureMutex());
    std::erase(Captures(), this);
}

// Returns a copy made under the lock; lines logged later do not appear in it.
std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(CaptureMutex());
    return _lines;
}

// Case-sensitive; an empty substring matches as soon as one line exists.
bool LogCapture::Contains(std::string_view substring) const {
    std::lock_guard lock(CaptureMutex());
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const LogLine& line) { return line.text.find(substring) != std::string::npos; });
}

// Level and text must match on the same line, not on two different ones.
bool LogCapture::Contains(LogLevel level, std::string_view substring) const {
    std::lock_guard lock(CaptureMutex());
    return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(substring) != std::string::npos;
    });
}

// Drops the lines so far; the capture stays registered and goes on recording.
void LogCapture::Clear() {
    std::lock_guard lock(CaptureMutex());
    _lines.clear();
}

}  // namespace Tavolin::Engine
