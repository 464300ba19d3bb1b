// Choosing the back end at start-up and closing the device at exit.
#include "engine/audio/Audio.hpp"

#include "engine/platform/Log.hpp"
#include "engine/audio/MixerAudioBackend.hpp"

#include <SDL.h>

#include <string>

namespace Tavolin::Engine {

void Audio::UseNull() {
    auto null = std::make_unique<NullAudioBackend>();
    // Taken before the move empties the local pointer. _null owns nothing: it is valid only while
    // _backend holds this same object.
    _null = null.get();
    _backend = std::move(null);
}

AudioBackend& Audio::Backend() {
    if (!_backend) UseNull();
    return *_backend;
}

NullAudioBackend* Audio::Null() {
    Backend();
    return _null;
}

void Audio::Initialize(bool headless) {
    std::shared_ptr<const AudioClip> music;
    bool loop = false;
    float volume = 1;
    // Copied before Shutdown replaces the back end that holds it. With a mixer in use _null is
    // null, so nothing carries over.
    if (_null) {
        music = _null->Music();
        loop = _null->MusicLoops();
        volume = _null->MusicVolume();
    }
    // Leaves a fresh null back end in place, so each early return below still has something to
    // play through.
    Shutdown();
    if (headless) {
        Log::Warning("[Audio] Headless run: sounds are recorded, not played");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("[Audio] No audio device, sounds are off: ") + SDL_GetError());
        return;
    }
    _sdlAudioStarted = true;
    std::string error;
    auto mixer = MixerAudioBackend::Open(error);
    if (!mixer) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // Cleared so that a later Shutdown does not stop the subsystem a second time.
        _sdlAudioStarted = false;
        Log::Warning("[Audio] No audio device, sounds are off: " + error);
        return;
    }
    // Cleared first because the assignment below destroys the null back end it points to.
    _null = nullptr;
    _backend = std::move(mixer);
    if (music) _backend->PlayMusic(std::move(music), loop, volume);
}

void Audio::Shutdown() {
    // The mixer back end closes the device as it goes, before SDL's audio subsystem stops.
    UseNull();
    if (_sdlAudioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _sdlAudioStarted = false;
}

}  // namespace Tavolin::Engine
