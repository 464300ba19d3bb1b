// Log: messages reach SDL verbatim (never as a format) and captures see every thread's lines.
#include "engine/platform/Log.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace Tavolin::Engine;

namespace {

// Checks Log from both ends: SdlOutput replaces SDL's output function and stores what arrives
// there, while LogCapture shows what was logged inside its scope. The two are nested to prove that
// a capture holds lines back from SDL unless it was built to print. The threaded test uses a
// capture alone, as SdlOutput's list has no lock.
struct SdlLine {
    SDL_LogPriority priority;
    std::string message;
};

// Routes SDL's output into a list for one scope.
class SdlOutput {
public:
    SdlOutput() {
        // The old function must be fetched before it is replaced, or the destructor would have
        // nothing to restore.
        SDL_LogGetOutputFunction(&_oldFunction, &_oldData);
        // SDL keeps this pointer, so the object must stay at its address until the destructor
        // runs.
        SDL_LogSetOutputFunction(&SdlOutput::Record, this);
    }
    ~SdlOutput() { SDL_LogSetOutputFunction(_oldFunction, _oldData); }
    std::vector<SdlLine> lines;

private:
    static void SDLCALL Record(void* self, int, SDL_LogPriority priority, const char* message) {
        static_cast<SdlOutput*>(self)->lines.push_back(SdlLine{priority, message});
    }
    SDL_LogOutputFunction _oldFunction = nullptr;
    void* _oldData = nullptr;
};

}  // namespace

TEST(Log, MessagesReachSdlVerbatimAtTheirLevel) {
    SdlOutput sdl;
    // Used as a format, this text would read arguments that were not passed, and "%%" would shrink
    // to "%".
    const std::string tricky = "[Shop] 100% off %s %d %n %%";
    Log::Info(tricky);
    Log::Warning("[Shop] warning");
    Log::Error("[Shop] error");
    ASSERT_EQ(sdl.lines.size(), 3u);
    EXPECT_EQ(sdl.lines[0].message, tricky);
    EXPECT_EQ(sdl.lines[0].priority, SDL_LOG_PRIORITY_INFO);
    EXPECT_EQ(sdl.lines[1].priority, SDL_LOG_PRIORITY_WARN);
    EXPECT_EQ(sdl.lines[2].priority, SDL_LOG_PRIORITY_ERROR);
}

TEST(Log, CaptureRecordsLevelsAndKeepsLinesQuietUnlessAskedToPrint) {
    SdlOutput sdl;
    {
        LogCapture quiet;
        Log::Warning("[Boot] no save found");
        EXPECT_TRUE(quiet.Contains("no save"));
        EXPECT_TRUE(quiet.Contains(LogLevel::Warning, "[Boot]"));
        EXPECT_FALSE(quiet.Contains(LogLevel::Error, "[Boot]"));
        EXPECT_FALSE(quiet.Contains("[Shop]"));
    }
    // Checked after the capture has ended, so lines held back and printed late would be caught as
    // well.
    EXPECT_TRUE(sdl.lines.empty());
    {
        LogCapture loud(true);
        Log::Info("[Boot] printed too");
        EXPECT_TRUE(loud.Contains("printed too"));
    }
    ASSERT_EQ(sdl.lines.size(), 1u);
    EXPECT_EQ(sdl.lines[0].message, "[Boot] printed too");
}

TEST(Log, CaptureSeesLinesFromEveryThread) {
    LogCapture log;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) Log::Info("[Worker] " + std::to_string(t) + ":" + std::to_string(i));
        });
    // Joining first means that no thread is still logging when the lines are counted: 4 threads
    // times 200 lines is 800.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(log.Lines().size(), 800u);
    EXPECT_TRUE(log.Contains("[Worker] 3:199"));
}
