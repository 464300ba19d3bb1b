// What `--stats` reports at exit: the work of each frame by phase, the wait in present and in
// the frame-rate sleep kept apart from it, drawing counts per frame and peak resident memory.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

#include "engine/render/Renderer.hpp"

namespace Tavolin::Engine {

class FrameStatistics {
public:
    // Seconds spent in each phase of one frame.
    struct Phases {
        double update = 0;   // input, Update, routines, LateUpdate
        double layout = 0;   // the layout pass
        double draw = 0;     // clear and building the frame's draws
        double present = 0;  // showing the frame: vsync wait and whatever the back end defers
        double end = 0;      // deferred destruction, scene switches, audio
    };

    // Exact counts of whole numbers (microseconds, draws), so percentiles are exact and the
    // memory grows with the spread of the values, not with the length of the run.
    class Distribution {
    public:
        void Add(int64_t value);
        int64_t Count() const { return _count; }
        // Nearest rank: the smallest value at least `percent` of the samples do not exceed.
        int64_t Percentile(double percent) const;
        int64_t Max() const { return _counts.empty() ? 0 : _counts.rbegin()->first; }
        double Mean() const { return _count ? double(_sum) / double(_count) : 0; }
        int64_t Sum() const { return _sum; }

    private:
        std::map<int64_t, int64_t> _counts;
        int64_t _count = 0;
        int64_t _sum = 0;
    };

    void AddFrame(const Phases& phases, const RenderStats& render);
    // The frame-rate sleep after a frame (only loops that sleep report it).
    void AddSleep(double seconds);
    int64_t Frames() const { return _frame.Count(); }

    const Distribution& FrameWork() const { return _frame; }
    const Distribution& Update() const { return _update; }
    const Distribution& Layout() const { return _layout; }
    const Distribution& Draw() const { return _draw; }
    const Distribution& Present() const { return _present; }
    const Distribution& DrawCalls() const { return _drawCalls; }
    const Distribution& Triangles() const { return _triangles; }
    const Distribution& TextureChanges() const { return _textureChanges; }

    // The block `--stats` prints, starting with the line "[Stats]"; `setup` says what ran
    // (headless, window and its renderer, vsync). Seconds of wall time since the first frame.
    void Print(std::ostream& out, const std::string& setup, double wallSeconds) const;

    // Peak resident memory of this process in KiB, or -1 where the platform does not say.
    static int64_t PeakResidentKiB();

private:
    Distribution _frame, _update, _layout, _draw, _end, _present, _sleep;
    Distribution _drawCalls, _triangles, _textureChanges;
};

}  // namespace Tavolin::Engine
