// Cosmetic lookups with and without falling back to the default, the uniform entry view, and
// reading the cosmetics asset.
#include "data/AvatarDatabase.hpp"

#include <nlohmann/json.hpp>

#include "data/JsonColor.hpp"

namespace Tavolin::Data {

namespace {

// An avatar has no name or colour of its own, so those two keep the entry's defaults.
CosmeticEntry EntryOf(const AvatarDefinition& avatar) {
    CosmeticEntry entry;
    entry.kind = CosmeticKind::Avatar;
    entry.id = avatar.id;
    entry.sprite = avatar.sprite;
    entry.availableByDefault = avatar.availableByDefault;
    entry.hiddenWhileLocked = avatar.hiddenWhileLocked;
    entry.roundMask = avatar.roundMask;
    return entry;
}

// The definition doesn't record which list it came from, so the caller passes the kind. The round
// mask is left at its default.
CosmeticEntry EntryOf(CosmeticKind kind, const CosmeticDefinition& cosmetic) {
    CosmeticEntry entry;
    entry.kind = kind;
    entry.id = cosmetic.id;
    entry.sprite = cosmetic.sprite;
    entry.displayName = cosmetic.displayName;
    entry.color = cosmetic.color;
    entry.availableByDefault = cosmetic.availableByDefault;
    entry.hiddenWhileLocked = cosmetic.hiddenWhileLocked;
    return entry;
}

}  // namespace

// Falls back to the first avatar, so the order of the asset matters: with avatars A and B, an
// unknown id gives A. Null comes back only when the list is empty.
const AvatarDefinition* AvatarDatabase::GetAvatar(const std::string& id) const {
    if (const AvatarDefinition* found = FindAvatar(id)) return found;
    return avatars.empty() ? nullptr : &avatars.front();
}

const AvatarDefinition* AvatarDatabase::FindAvatar(const std::string& id) const {
    for (const AvatarDefinition& avatar : avatars)
        if (avatar.id == id) return &avatar;
    return nullptr;
}

// The same fallback for a list the caller chooses. The result points into that list, which must
// outlive it.
const CosmeticDefinition* AvatarDatabase::Get(const std::vector<CosmeticDefinition>& list, const std::string& id) {
    for (const CosmeticDefinition& cosmetic : list)
        if (cosmetic.id == id) return &cosmetic;
    return list.empty() ? nullptr : &list.front();
}

// Avatars are stored as another type and have no list here, so null tells callers to handle them
// separately.
const std::vector<CosmeticDefinition>* AvatarDatabase::GetList(CosmeticKind kind) const {
    switch (kind) {
        case CosmeticKind::Frame: return &frames;
        case CosmeticKind::Title: return &titles;
        case CosmeticKind::UserbarBackground: return &userbarBackgrounds;
        case CosmeticKind::Avatar: break;
    }
    return nullptr;
}

// Without a fallback, so an unknown id is null; so is any id asked for under the Avatar kind,
// which FindAvatar serves.
const CosmeticDefinition* AvatarDatabase::Find(CosmeticKind kind, const std::string& id) const {
    const std::vector<CosmeticDefinition>* list = GetList(kind);
    if (!list) return nullptr;
    for (const CosmeticDefinition& cosmetic : *list)
        if (cosmetic.id == id) return &cosmetic;
    return nullptr;
}

// Returns copies in authored order. An entry with an empty id is left out, as nothing could refer
// to it.
std::vector<CosmeticEntry> AvatarDatabase::GetEntries(CosmeticKind kind) const {
    std::vector<CosmeticEntry> entries;
    if (kind == CosmeticKind::Avatar) {
        for (const AvatarDefinition& avatar : avatars)
            if (!avatar.id.empty()) entries.push_back(EntryOf(avatar));
    } else if (const std::vector<CosmeticDefinition>* list = GetList(kind)) {
        for (const CosmeticDefinition& cosmetic : *list)
            if (!cosmetic.id.empty()) entries.push_back(EntryOf(kind, cosmetic));
    }
    return entries;
}

// Goes through GetEntries, so an empty id never matches. The match is moved out of that temporary
// list, and no match gives a default entry.
CosmeticEntry AvatarDatabase::GetEntry(CosmeticKind kind, const std::string& id) const {
    for (CosmeticEntry& entry : GetEntries(kind))
        if (entry.id == id) return std::move(entry);
    return {};
}

// Uses the lookup without a fallback: an unknown id is false even when the first item of its kind
// is available by default.
bool AvatarDatabase::IsDefault(CosmeticKind kind, const std::string& id) const {
    const CosmeticEntry entry = GetEntry(kind, id);
    return entry.IsValid() && entry.availableByDefault;
}

// A field of the wrong shape is reported and skipped on its own, so the avatar keeps its other
// fields and its place in the list.
void from_json(const nlohmann::json& j, AvatarDefinition& a) {
    ReadField(j, "id", a.id);
    ReadRef(j, "sprite", a.sprite);
    ReadField(j, "availableByDefault", a.availableByDefault);
    ReadField(j, "roundMask", a.roundMask);
    ReadField(j, "hiddenWhileLocked", a.hiddenWhileLocked);
}

void from_json(const nlohmann::json& j, CosmeticDefinition& c) {
    ReadField(j, "id", c.id);
    ReadField(j, "displayName", c.displayName);
    ReadRef(j, "sprite", c.sprite);
    ReadColor(j, "color", c.color);
    ReadField(j, "availableByDefault", c.availableByDefault);
    ReadField(j, "hiddenWhileLocked", c.hiddenWhileLocked);
}

// The lists are read independently: if "frames" is not an array, frames stays as it was and the
// other three still load.
void from_json(const nlohmann::json& j, AvatarDatabase& d) {
    ReadField(j, "avatars", d.avatars);
    ReadField(j, "frames", d.frames);
    ReadField(j, "userbarBackgrounds", d.userbarBackgrounds);
    ReadField(j, "titles", d.titles);
}

}  // namespace Tavolin::Data
