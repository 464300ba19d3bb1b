/*
 * Gathers per-frame timings and drawing counts and prints them as a block of aligned text. Times
 * arrive in seconds and are stored as whole microseconds in value-to-count maps, from which
 * percentiles, maximum and mean are worked out only when asked for. Printing turns the
 * microseconds back into milliseconds. The number of frames is the sample count of the frame
 * distribution, so a frame counts once its figures have been added.
 */
#include "engine/host/FrameStatistics.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#endif

namespace Tavolin::Engine {

namespace {
// Negative spans count as zero. Rounding to whole microseconds lets close times share one map
// entry: 0.0166667 s becomes 16667.
int64_t Microseconds(double seconds) { return std::llround(std::max(0.0, seconds) * 1e6); }

std::string Ms(int64_t microseconds) {
    char s[32];
    std::snprintf(s, sizeof s, "%.3f", double(microseconds) / 1000.0);
    return s;
}

// "p50 0.41  p95 0.62  max 3.10" in milliseconds, columns padded so the block lines up.
std::string TimeLine(const char* label, const FrameStatistics::Distribution& d, const char* note = "") {
    char s[160];
    // The strings made by Ms live until the end of this whole statement, which keeps their c_str
    // pointers valid during the call. Text beyond the buffer is cut off.
    std::snprintf(s, sizeof s, "%-10s p50 %6s  p95 %6s  max %7s ms%s%s\n", label, Ms(d.Percentile(50)).c_str(),
                  Ms(d.Percentile(95)).c_str(), Ms(d.Max()).c_str(), *note ? "  " : "", note);
    return s;
}

std::string CountLine(const char* label, const FrameStatistics::Distribution& d, const char* note) {
    char s[160];
    std::snprintf(s, sizeof s, "%-10s p50 %6lld  p95 %6lld  max %7lld  mean %.1f%s%s\n", label,
                  static_cast<long long>(d.Percentile(50)), static_cast<long long>(d.Percentile(95)),
                  static_cast<long long>(d.Max()), d.Mean(), *note ? "  " : "", note);
    return s;
}
}  // namespace

void FrameStatistics::Distribution::Add(int64_t value) {
    ++_counts[value];
    ++_count;
    _sum += value;
}

// Relies on the map being sorted by value. For the samples 10, 10, 20, 50, p50 has rank 2 and
// gives 10, while p95 has rank ceil(3.8) = 4 and gives 50. The clamp lifts a percent of 0 to rank
// 1, the smallest sample.
int64_t FrameStatistics::Distribution::Percentile(double percent) const {
    if (_count == 0) return 0;
    auto rank = static_cast<int64_t>(std::ceil(percent / 100.0 * double(_count)));
    rank = std::clamp<int64_t>(rank, 1, _count);
    int64_t seen = 0;
    for (auto& [value, count] : _counts)
        if ((seen += count) >= rank) return value;
    return Max();
}

void FrameStatistics::AddFrame(const Phases& p, const RenderStats& render) {
    _update.Add(Microseconds(p.update));
    _layout.Add(Microseconds(p.layout));
    _draw.Add(Microseconds(p.draw));
    _end.Add(Microseconds(p.end));
    _present.Add(Microseconds(p.present));
    // Summed before rounding, so it can differ slightly from the sum of the stored phases: four
    // phases of 0.4 microseconds are stored as 0 each, but as 2 here. Present is left out because
    // it is mostly waiting.
    _frame.Add(Microseconds(p.update + p.layout + p.draw + p.end));
    _drawCalls.Add(render.drawCalls);
    _triangles.Add(render.triangles);
    _textureChanges.Add(render.textureChanges);
}

void FrameStatistics::AddSleep(double seconds) { _sleep.Add(Microseconds(seconds)); }

void FrameStatistics::Print(std::ostream& out, const std::string& setup, double wallSeconds) const {
    out << "[Stats]\n";
    char s[200];
    std::snprintf(s, sizeof s, "run        %s; %lld frames in %.2f s (%.1f frames/s)\n", setup.c_str(),
                  static_cast<long long>(Frames()), wallSeconds, wallSeconds > 0 ? double(Frames()) / wallSeconds : 0.0);
    out << s;
    if (Frames() == 0) {
        out << "no frames ran\n";
    } else {
        out << TimeLine("frame", _frame, "work: update + layout + draw + end")
            << TimeLine("  update", _update, "input, Update, routines, LateUpdate") << TimeLine("  layout", _layout)
            << TimeLine("  draw", _draw) << TimeLine("  end", _end, "destruction, scene switches, audio")
            << TimeLine("present", _present, "apart: vsync wait and the back end's deferred work");
        // Host::Run also adds a zero for a windowed frame that did not sleep, so "none" means that
        // no sample was added, as in headless runs.
        if (_sleep.Count()) {
            std::snprintf(s, sizeof s, "total %.2f s, frame-rate cap", double(_sleep.Sum()) / 1e6);
            out << TimeLine("sleep", _sleep, s);
        } else {
            out << "sleep      none\n";
        }
        out << CountLine("draws", _drawCalls, "draw calls per frame")
            << CountLine("triangles", _triangles, "per frame")
            << CountLine("textures", _textureChanges, "texture changes per frame");
    }
    int64_t peak = PeakResidentKiB();
    if (peak < 0) out << "memory     peak resident unknown\n";
    else {
        std::snprintf(s, sizeof s, "memory     peak resident %.1f MiB\n", double(peak) / 1024.0);
        out << s;
    }
}

int64_t FrameStatistics::PeakResidentKiB() {
#if defined(__unix__) || defined(__APPLE__)
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return -1;
#if defined(__APPLE__)
    return usage.ru_maxrss / 1024;  // bytes there, KiB elsewhere
#else
    return usage.ru_maxrss;
#endif
#else
    return -1;
#endif
}

}  // namespace Tavolin::Engine
