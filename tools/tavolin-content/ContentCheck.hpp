// `tavolin-content check`: loads the assets through the game's own loaders and reports every
// broken reference, duplicate id, missing text and undecodable card art.
#pragma once

#include <filesystem>

namespace TavolinContent {

// Prints the counts and one line per problem; returns 0 when there is none, 1 otherwise.
// Without requireArt a card whose art file is absent is fine (art may come later).
int Check(const std::filesystem::path& assetsDir, bool requireArt);

}  // namespace TavolinContent
