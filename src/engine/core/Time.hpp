// Frame timing: game time (scaled, frozen at time scale 0) and unscaled real time.
// The main loop advances it once per frame; tests drive it through TestHost.
#pragma once

#include <cstdint>

namespace Tavolin::Engine {

class Time {
public:
    // Longest frame step the game ever sees, so a stall does not teleport animations.
    static constexpr float MaximumDeltaTime = 1.f / 3.f;

    static float DeltaTime() { return _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    // Game time since start: the sum of scaled deltas.
    static double GameTime() { return _time; }
    static double UnscaledTime() { return _unscaledTime; }
    // Real seconds since start, not clamped and not scaled.
    static double RealtimeSinceStartup() { return _realtime; }
    static int64_t FrameCount() { return _frameCount; }

    // Called by the main loop at the start of each frame with the real elapsed seconds.
    static void BeginFrame(double realDelta);
    static void Reset();

private:
    static inline float _deltaTime = 0;
    static inline float _unscaledDeltaTime = 0;
    static inline float _timeScale = 1;
    static inline double _time = 0;
    static inline double _unscaledTime = 0;
    static inline double _realtime = 0;
    static inline int64_t _frameCount = 0;
};

}  // namespace Tavolin::Engine
