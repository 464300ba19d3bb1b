// Lets Resources load audio clips: Resources::Load<AudioClip>("Audio/Click") finds
// "Audio/Click.ogg" or "Audio/Click.wav" under the assets folder.
#pragma once

namespace Tavolin::Engine {

// Call once at start-up, before the first clip is loaded.
void RegisterAudioResourceTypes();

}  // namespace Tavolin::Engine
