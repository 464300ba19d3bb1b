// prefs.json as a damaged disk or a curious player may leave it: reading keeps what it can, a
// settings change saves, and what was saved reads back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/PlayerPrefs.hpp"

using namespace Tavolin;
using Engine::PlayerPrefs;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Application::SetPersistentDataPath(Fuzz::ScratchFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::QuietLog quiet;
    Fuzz::WriteScratch(Fuzz::ScratchFolder() / "prefs.json", Fuzz::Text(data, size));
    PlayerPrefs::Reload();
    // What the settings screen reads, then a change, as at the first settings change.
    const float music = PlayerPrefs::GetFloat("musicVolume", 1.0f);
    const int language = PlayerPrefs::GetInt("language", 0);
    const std::string text = PlayerPrefs::GetString("lastScreen", "");
    PlayerPrefs::SetFloat("musicVolume", music == 0.5f ? 0.25f : 0.5f);
    PlayerPrefs::SetString("fuzz", text + "!");
    PlayerPrefs::Save();
    const float saved = PlayerPrefs::GetFloat("musicVolume");

    PlayerPrefs::Reload();
    if (PlayerPrefs::GetFloat("musicVolume") != saved) Fuzz::Broken("a saved float reads back");
    if (PlayerPrefs::GetString("fuzz") != text + "!") Fuzz::Broken("a saved string reads back");
    if (PlayerPrefs::GetInt("language", 0) != language) Fuzz::Broken("an untouched value survives a save");
    return 0;
}
