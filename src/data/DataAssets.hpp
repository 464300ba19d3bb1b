// Teaches the resource loader every authored content type of the game, so that the root
// configuration and everything it references load from their JSON files.
#pragma once

namespace Tavolin::Data {

// Registers the JSON loaders of CardDatabase, RarityConfig, BoosterDefinition, ShopConfig,
// AvatarDatabase, AchievementDatabase, CheatCodeDatabase, GameConfig, AudioConfig and
// LocalizationTable, and points Loc at the root configuration's table. Sprites and audio clips
// inside them need the engine's own loaders (Engine::RegisterRenderResourceTypes,
// Engine::RegisterAudioResourceTypes). Call once at start-up; again is harmless.
void RegisterDataAssetTypes();

}  // namespace Tavolin::Data
