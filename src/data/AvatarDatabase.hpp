// The cosmetics catalogue: avatars, avatar frames, titles and user-bar backgrounds.
// One authored asset; the first element of each list is the default of its kind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/AssetRef.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Sprite.hpp"
#include "localization/LocalizedString.hpp"

namespace Tavolin::Data {

enum class CosmeticKind : int32_t { Avatar = 0, Frame = 1, Title = 2, UserbarBackground = 3 };

struct AvatarDefinition {
    std::string id;
    AssetPtr<Engine::Sprite> sprite;
    bool availableByDefault = true;  // otherwise unlocked by a reward, shown locked until then
    bool roundMask = false;          // crop square art without transparency to a circle
    bool hiddenWhileLocked = false;  // secret: not listed until unlocked
};

// Frames, titles and user-bar backgrounds.
struct CosmeticDefinition {
    std::string id;
    LocalizedString displayName;  // the text of a title
    AssetPtr<Engine::Sprite> sprite;
    Engine::Color color = Engine::Color::White();  // text colour of a title
    bool availableByDefault = true;
    bool hiddenWhileLocked = false;
};

// One cosmetic of any kind, seen the same way. A default-made entry is empty: not valid, not
// available, transparent.
struct CosmeticEntry {
    CosmeticKind kind = CosmeticKind::Avatar;
    std::string id;
    AssetPtr<Engine::Sprite> sprite;
    LocalizedString displayName;
    Engine::Color color = Engine::Color::Clear();
    bool availableByDefault = false;
    bool hiddenWhileLocked = false;
    bool roundMask = false;

    bool IsValid() const { return !id.empty(); }
};

class AvatarDatabase {
public:
    std::vector<AvatarDefinition> avatars;
    std::vector<CosmeticDefinition> frames;
    std::vector<CosmeticDefinition> userbarBackgrounds;
    std::vector<CosmeticDefinition> titles;

    // The avatar with that id, else the default (first) avatar; null for an empty list.
    const AvatarDefinition* GetAvatar(const std::string& id) const;
    // The avatar with that id, or null.
    const AvatarDefinition* FindAvatar(const std::string& id) const;
    const CosmeticDefinition* GetFrame(const std::string& id) const { return Get(frames, id); }
    const CosmeticDefinition* GetUserbarBackground(const std::string& id) const { return Get(userbarBackgrounds, id); }
    const CosmeticDefinition* GetTitle(const std::string& id) const { return Get(titles, id); }

    // The element with that id, else the first element; null for an empty list.
    static const CosmeticDefinition* Get(const std::vector<CosmeticDefinition>& list, const std::string& id);

    // The list of frames, titles or backgrounds; null for avatars, which have a list of their own.
    const std::vector<CosmeticDefinition>* GetList(CosmeticKind kind) const;
    // The element with that id in the kind's list, without falling back; null for avatars.
    const CosmeticDefinition* Find(CosmeticKind kind, const std::string& id) const;

    // One entry per element of the kind's list, in order, leaving out elements without an id.
    std::vector<CosmeticEntry> GetEntries(CosmeticKind kind) const;
    // The entry with that id, or an empty (invalid) entry.
    CosmeticEntry GetEntry(CosmeticKind kind, const std::string& id) const;
    bool IsDefault(CosmeticKind kind, const std::string& id) const;
};

void from_json(const nlohmann::json& j, AvatarDefinition& avatar);
void from_json(const nlohmann::json& j, CosmeticDefinition& cosmetic);
void from_json(const nlohmann::json& j, AvatarDatabase& database);

}  // namespace Tavolin::Data
