// The resource loader entry for audio clips.
#include "engine/audio/AudioResources.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/platform/Resources.hpp"

#include <string>

namespace Tavolin::Engine {

namespace {

// "Audio/Click" and "Audio/Click.ogg" both name the clip "Click", as it shows in logs and plays.
std::string ClipName(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    for (const char* extension : {".ogg", ".wav"}) {
        const std::string ext(extension);
        if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
            name.resize(name.size() - ext.size());
    }
    return name;
}

}  // namespace

void RegisterAudioResourceTypes() {
    Resources::RegisterType<AudioClip>({".ogg", ".wav"}, [](const Bytes& data, const std::string& path) {
        return AudioClip::FromBytes(data, ClipName(path));
    });
}

}  // namespace Tavolin::Engine
