// `tavolin-content build`: the authored tables and JSON of content/ turned into assets.
#pragma once

#include <filesystem>

namespace TavolinContent {

// Writes Cards/CardDatabase.json, Localization/Texts.json and copies content/data/**, each file
// only when its text changed. Returns the exit code; a refused table prints one line and gives 1.
int Build(const std::filesystem::path& contentDir, const std::filesystem::path& assetsDir);

}  // namespace TavolinContent
