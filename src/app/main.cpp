// Entry point of the game: reads the command line, opens the window and runs the main loop.
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Application.hpp"
#include "engine/host/CommandLine.hpp"
#include "engine/host/Host.hpp"
#include "engine/host/ProcessClock.hpp"
#include "engine/host/ScriptRunner.hpp"
#include "engine/ui/SdlInput.hpp"
#include "engine/ui/UIRenderer.hpp"
#include "boot/EventSystemBootstrap.hpp"
#include "services/GameServices.hpp"
#include "scenes/BootScene.hpp"
#include "scenes/CardGalleryScene.hpp"
#include "scenes/DemoScene.hpp"
#include "scenes/MainScene.hpp"
#include "ui/Statics.hpp"
#include "localization/Loc.hpp"

using namespace Tavolin::Engine;

int main(int argc, char** argv) {
    // First, so `--stats` can tell how long the process ran before main.
    ProcessClock::ProcessStart();
#if defined(__GLIBC__)
    // Scrolling the album decodes and frees card pictures of a few megabytes all the time. With
    // glibc's self-raising threshold those blocks move into the heap after the first free, and
    // the heap then keeps growing with the distance scrolled (about 300 MB per trip through the
    // album). A fixed threshold sends every picture-sized block straight back to the system.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLineResult parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tavolin: %s\n", parsed.error.c_str());
        return 2;
    }
    const HostOptions& options = parsed.options;
    if (options.help) {
        std::fputs(CommandLineHelp("tavolin").c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("Tavolin %s\n", Application::Version().c_str());
        return 0;
    }
    Random::SetRunSeed(options.seed);
    // A clean registry and clean caches at every launch, before any scene or asset.
    Tavolin::UI::ResetAllStatics();
    Tavolin::Scenes::RegisterBootScene();
    Tavolin::Scenes::RegisterMainScene();
    Tavolin::Scenes::RegisterDemoScene();
    Tavolin::Scenes::RegisterCardGalleryScene();
    if (!options.scene.empty() && !SceneManager::IsRegistered(options.scene)) {
        std::fprintf(stderr, "tavolin: there is no scene \"%s\"\n", options.scene.c_str());
        return 2;
    }

    // The boot screen's pictures and font lookup take as long as the window takes to open: both
    // at once.
    std::thread bootScreen;
    if (options.scene.empty() || options.scene == Tavolin::Scenes::BootSceneName)
        bootScreen = std::thread(Tavolin::Scenes::PrepareBootScreen);

    Host host(options);
    if (!host.Start()) {
        if (bootScreen.joinable()) bootScreen.join();
        return 1;
    }
    host.SetDrawer(UIRenderer::Draw);
    if (SDL_Window* window = host.Window()) {
        SdlInput::Attach(window);
        host.SetEventHandler(SdlInput::Handle);
    }
    // The language asked for stands in for the device's, which decides a fresh profile's.
    if (!options.lang.empty()) Application::SetSystemLanguageOverride(options.lang);
    // The services exist before the first scene; the boot scene's own call then does nothing.
    Tavolin::Services::GameServices::AutoInitialize();
    // A language asked for on the command line wins for this run without becoming a setting.
    if (!options.lang.empty())
        Tavolin::Loc::SetLanguage(options.lang == "ru" ? Tavolin::Data::GameLanguage::Russian
                                                       : Tavolin::Data::GameLanguage::English);
    if (bootScreen.joinable()) bootScreen.join();
    SceneManager::LoadScene(options.scene.empty() ? Tavolin::Scenes::BootSceneName : options.scene);
    Tavolin::Boot::EventSystemBootstrap::Init();
    int code = 0;
    if (!options.script.empty()) {
        ScriptRunner runner(host, options.shots.empty() ? std::filesystem::path("shots") : options.shots, std::cout);
        code = runner.RunFile(options.script);
    } else {
        code = host.Run();
    }
    host.PrintStatistics(std::cout);
    return code;
}
