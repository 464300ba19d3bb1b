/*
 * Advances the frame clocks. At time scale 0.5, a stall of 1 s adds 1 s to real time, 1/3 s to
 * unscaled time and 1/6 s to game time.
 */
#include "engine/core/Time.hpp"

#include <algorithm>

namespace Tavolin::Engine {

void Time::BeginFrame(double realDelta) {
    realDelta = std::max(0.0, realDelta);
    _realtime += realDelta;
    _unscaledDeltaTime = static_cast<float>(std::min<double>(realDelta, MaximumDeltaTime));
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;
    ++_frameCount;
}

void Time::Reset() {
    _deltaTime = _unscaledDeltaTime = 0;
    _timeScale = 1;
    _time = _unscaledTime = _realtime = 0;
    _frameCount = 0;
}

}  // namespace Tavolin::Engine
