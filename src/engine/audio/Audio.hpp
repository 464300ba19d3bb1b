// The audio back end the game plays through: the SDL2_mixer one when a device opens, otherwise
// (headless runs, machines without sound) the null one that records what would have played.
#pragma once

#include "engine/audio/AudioBackend.hpp"
#include "engine/audio/NullAudioBackend.hpp"

#include <memory>

namespace Tavolin::Engine {

class Audio {
public:
    // Opens the audio device unless headless; on any failure falls back to the null back end and
    // says so in one log line. Calling it again starts over. Music the null back end was playing
    // carries on through the opened device (the device may open after the first frames).
    static void Initialize(bool headless);
    // Never null: until Initialize, and after Shutdown, a null back end stands in.
    static AudioBackend& Backend();
    // The null back end when it is the one in use, else null; for tests and headless checks.
    static NullAudioBackend* Null();
    // Once per frame with unscaled seconds: sounds do not freeze when the game is paused.
    static void Advance(float unscaledSeconds) { Backend().Advance(unscaledSeconds); }
    // Closes the device and puts a fresh null back end in place.
    static void Shutdown();

private:
    static void UseNull();

    // Created on first use, so code running before Initialize (or during static set-up) is safe.
    static inline std::unique_ptr<AudioBackend> _backend;
    static inline NullAudioBackend* _null = nullptr;
    static inline bool _sdlAudioStarted = false;
};

}  // namespace Tavolin::Engine
