// tavolin-content: builds the game's assets from the authored sources in content/ and checks a
// finished assets folder the way the game will load it.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "ContentBuild.hpp"
#include "ContentCheck.hpp"
#include "engine/platform/Resources.hpp"

namespace {

int Usage() {
    std::cerr << "usage:\n"
                 "  tavolin-content build CONTENT_DIR ASSETS_DIR\n"
                 "  tavolin-content check [--require-art] [ASSETS_DIR]   (default: assets/ beside the program)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    if (args[0] == "build") {
        if (args.size() != 3) return Usage();
        return TavolinContent::Build(args[1], args[2]);
    }
    if (args[0] == "check") {
        bool requireArt = false;
        std::vector<std::string> folders;
        for (size_t i = 1; i < args.size(); ++i) {
            if (args[i] == "--require-art") requireArt = true;
            else if (args[i].starts_with("--")) return Usage();
            else folders.push_back(args[i]);
        }
        if (folders.size() > 1) return Usage();
        // The same folder the game itself would load from.
        const std::filesystem::path root =
            folders.empty() ? Tavolin::Engine::Resources::Root() : std::filesystem::path(folders[0]);
        return TavolinContent::Check(root, requireArt);
    }
    return Usage();
}
