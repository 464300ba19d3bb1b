// Building the assets from content/: tables through ContentImport, data files copied as they are.
#include "ContentBuild.hpp"

#include <iostream>
#include <system_error>

#include "data/ContentImport.hpp"
#include "engine/platform/Files.hpp"

namespace TavolinContent {

namespace fs = std::filesystem;
using namespace Tavolin;

namespace {

// Untouched files keep their time stamps, so whatever depends on them is not rebuilt.
bool WriteIfChanged(const fs::path& file, std::string_view text) {
    // Existence is asked first so that a new file is not read. The result is added to Build()'s
    // count as 1 or 0.
    if (Engine::Files::Exists(file) && Engine::Files::ReadAllText(file) == text) return false;
    Engine::Files::CreateDirectories(file.parent_path());
    Engine::Files::WriteAllTextAtomic(file, text);
    return true;
}

// ordered_json keeps its keys in the order they were added, so the same tables give the same text
// and WriteIfChanged() can leave the asset alone.
std::string Json(const nlohmann::ordered_json& j) { return j.dump(2) + "\n"; }

}  // namespace

// Stops at the first failure; assets written before it stay. Nothing is ever removed, so an asset
// whose source is gone remains in the folder.
int Build(const fs::path& contentDir, const fs::path& assetsDir) {
    int written = 0;
    try {
        const fs::path seriesFile = contentDir / "series.tsv";
        const fs::path cardsFile = contentDir / "cards.tsv";
        const fs::path textsFile = contentDir / "localization.tsv";
        // Both tables are read and built before the write, so a refused one leaves the old
        // CardDatabase.json in place.
        const auto cards = Data::ContentImport::BuildCardDatabase(
            Engine::Files::ReadAllText(seriesFile), Engine::Files::ReadAllText(cardsFile), seriesFile.string(),
            cardsFile.string());
        written += WriteIfChanged(assetsDir / "Cards" / "CardDatabase.json", Json(cards));
        const auto texts =
            Data::ContentImport::BuildLocalization(Engine::Files::ReadAllText(textsFile), textsFile.string());
        written += WriteIfChanged(assetsDir / "Localization" / "Texts.json", Json(texts));

        const fs::path dataDir = contentDir / "data";
        // The data folder is optional; without it only the two tables are built.
        if (fs::is_directory(dataDir)) {
            for (const auto& item : fs::recursive_directory_iterator(dataDir)) {
                if (!item.is_regular_file()) continue;
                // Keeps the subfolders: data/Audio/a.json becomes Audio/a.json under the assets
                // folder.
                const fs::path relative = fs::relative(item.path(), dataDir);
                written += WriteIfChanged(assetsDir / relative, Engine::Files::ReadAllText(item.path()));
            }
        }
    } catch (const Data::ContentImport::ImportError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        // Missing or unreadable sources, an unwritable assets folder.
        std::cerr << "tavolin-content build: " << e.what() << "\n";
        return 1;
    }
    std::cout << "tavolin-content build: " << written << " file(s) written to " << assetsDir.string() << "\n";
    return 0;
}

}  // namespace TavolinContent
