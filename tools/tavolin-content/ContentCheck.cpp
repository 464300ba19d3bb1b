// The content check. References are checked against the raw JSON, because a reference that does
// not resolve loads as null and looks exactly like no reference at all.
//
// --- Sections ---
// Problems and raw JSON · References · Ids · Rewards · Texts · Card art · Counts · Check
#include "ContentCheck.hpp"

#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <type_traits>

#include "RequiredKeys.hpp"
#include "RequiredSprites.hpp"
#include "data/CardArtCrypto.hpp"
#include "data/DataAssets.hpp"
#include "data/GameConfig.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioResources.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/render/RenderResources.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"

namespace TavolinContent {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace Tavolin;
using namespace Tavolin::Data;

namespace {

// --- Problems and raw JSON ---

class Checker {
public:
    // The root must be the folder given to Resources::SetRoot(), as Check() does; otherwise Raw()
    // would read other files than the ones Load() resolves.
    explicit Checker(fs::path root) : _root(std::move(root)) {}

    int problems = 0;

    // Reports and carries on, so one run lists as many problems as it can find. Check() turns the
    // count into the exit status.
    void Problem(const std::string& text) {
        ++problems;
        std::cout << "PROBLEM " << text << "\n";
    }

    // The file behind an asset path as the loader finds it ("a/b", then "a/b.json"); null when
    // missing or not JSON (the loader reports that as null too, which the reference check catches).
    json Raw(const std::string& path) {
        for (const fs::path& file : {_root / path, _root / (path + ".json")}) {
            if (!fs::is_regular_file(file)) continue;
            try {
                // With exceptions off, a syntax error gives a discarded value, so broken JSON and
                // a bare list or number end in the same message. The catch below is for a file
                // that cannot be read.
                json j = json::parse(Engine::Files::ReadAllText(file), nullptr, false);
                if (j.is_discarded() || !j.is_object()) {
                    Problem(path + ": not a JSON object");
                    return json();
                }
                return j;
            } catch (const std::exception& e) {
                Problem(path + ": " + e.what());
            }
        }
        return json();
    }

    // --- References ---

    // A named reference must load as T. Returns the path when one is named and loads.
    // A picture's pixels are decoded when the game first draws it; the check decodes them now.
    static bool Decodes(const Engine::Sprite& sprite) { return sprite.texture && sprite.texture->Surface(); }

    // Null and "" mean that nothing is referenced and pass without a problem. Any other value has
    // to be a string that loads as T. Callers use the returned path to open the asset with Raw()
    // and look at the references inside it.
    template <class T>
    std::optional<std::string> Ref(const std::string& where, const json& value) {
        if (value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty())) return std::nullopt;
        if (!value.is_string()) {
            Problem(where + ": a reference must be a resource path, got " + value.dump());
            return std::nullopt;
        }
        const std::string path = value.get<std::string>();
        const auto loaded = Engine::Resources::Load<T>(path);
        if (!loaded) {
            Problem(where + ": \"" + path + "\" does not resolve");
            return std::nullopt;
        }
        // Only sprites need this second step: one can load although its picture is broken.
        if constexpr (std::is_same_v<T, Engine::Sprite>) {
            if (!Decodes(*loaded)) {
                Problem(where + ": \"" + path + "\" does not decode");
                return std::nullopt;
            }
        }
        return path;
    }

    // The asset j[key] names, or none when it names nothing or does not resolve.
    template <class T>
    std::optional<std::string> Field(const std::string& owner, const json& j, const char* key) {
        // A key that is absent is no problem here; the caller just gets no path and does not look
        // further.
        return j.is_object() && j.contains(key) ? Ref<T>(owner + "." + key, j.at(key)) : std::nullopt;
    }

    // The same check for assets that hold no references worth following, so the path is dropped.
    template <class T>
    void RefField(const std::string& owner, const json& j, const char* key) {
        if (j.is_object() && j.contains(key)) Ref<T>(owner + "." + key, j.at(key));
    }

    // The field `key` of every element of the list j[list].
    template <class T>
    void RefInList(const std::string& owner, const json& j, const char* list, const char* key) {
        // An absent list is allowed. Elements are counted from 0 in the messages, as in
        // "categoryIcons[2].icon".
        if (!j.is_object() || !j.contains(list) || !j.at(list).is_array()) return;
        const json& items = j.at(list);
        for (size_t i = 0; i < items.size(); ++i)
            RefField<T>(owner + "." + list + "[" + std::to_string(i) + "]", items[i], key);
    }

    // A booster may be named by the shop, an achievement and the welcome gift. The set of visited
    // paths lets its pack picture be checked, and reported, once.
    void CheckBoosterRefs(const std::string& path) {
        if (!_boosterFiles.insert(path).second) return;
        RefField<Engine::Sprite>(path, Raw(path), "packSprite");
    }

    void CheckBoosterRef(const std::string& where, const json& value) {
        if (auto path = Ref<BoosterDefinition>(where, value)) CheckBoosterRefs(*path);
    }

    // Walks down from the root configuration: Field() proves that an asset loads and gives its
    // path, Raw() opens the same asset as JSON, and the references in it are checked in turn. An
    // asset that does not load ends its branch there, with one problem.
    void CheckReferences() {
        const json config = Raw(GameConfig::ResourcePath);
        const std::string root = GameConfig::ResourcePath;
        // The catalogue alone is demanded here. If the configuration cannot be read, `config` is
        // null, contains() is false and this is reported too.
        if (!config.contains("cards")) Problem(root + ".cards: missing (the card catalogue is required)");
        Field<CardDatabase>(root, config, "cards");
        Field<RarityConfig>(root, config, "rarity");
        Field<LocalizationTable>(root, config, "localization");
        Field<CheatCodeDatabase>(root, config, "cheatCodes");
        RefInList<Engine::Sprite>(root, config, "categoryIcons", "icon");
        RefInList<Engine::Sprite>(root, config, "socialLinks", "icon");
        RefField<Engine::Sprite>(root, config, "cardBack");
        if (config.contains("welcomeBooster")) CheckBoosterRef(root + ".welcomeBooster", config.at("welcomeBooster"));

        // A section without a list of boosters is passed over; each booster in the others is
        // followed into its own file.
        if (auto shop = Field<ShopConfig>(root, config, "shop")) {
            const json j = Raw(*shop);
            if (j.contains("sections") && j.at("sections").is_array()) {
                const json& sections = j.at("sections");
                for (size_t s = 0; s < sections.size(); ++s) {
                    const std::string where = *shop + ".sections[" + std::to_string(s) + "].boosters";
                    if (!sections[s].contains("boosters") || !sections[s].at("boosters").is_array()) continue;
                    const json& boosters = sections[s].at("boosters");
                    for (size_t b = 0; b < boosters.size(); ++b)
                        CheckBoosterRef(where + "[" + std::to_string(b) + "]", boosters[b]);
                }
            }
            RefInList<Engine::Sprite>(*shop, j, "crystalPacks", "icon");
            RefInList<Engine::Sprite>(*shop, j, "freeOffers", "icon");
        }
        if (auto avatars = Field<AvatarDatabase>(root, config, "avatars")) {
            const json j = Raw(*avatars);
            for (const char* list : {"avatars", "frames", "titles", "userbarBackgrounds"})
                RefInList<Engine::Sprite>(*avatars, j, list, "sprite");
        }
        if (auto achievements = Field<AchievementDatabase>(root, config, "achievements")) {
            const json j = Raw(*achievements);
            if (j.contains("achievements") && j.at("achievements").is_array())
                for (size_t i = 0; i < j.at("achievements").size(); ++i) {
                    const json& a = j.at("achievements")[i];
                    if (a.is_object() && a.contains("booster"))
                        CheckBoosterRef(*achievements + ".achievements[" + std::to_string(i) + "].booster",
                                        a.at("booster"));
                }
        }
        if (auto audio = Field<AudioConfig>(root, config, "audio")) {
            const json j = Raw(*audio);
            // Every key of the audio configuration counts as a clip, whatever its name. A setting
            // of another kind, such as a number, would be reported as a bad reference.
            for (const auto& [key, value] : j.items()) Ref<Engine::AudioClip>(*audio + "." + key, value);
        }
    }

    // --- Ids ---

    // Every id once and none empty; `what` names the list in the message.
    void Unique(const std::string& what, const std::vector<std::string>& ids, const std::string& noun = "id") {
        // Each repeat after the first is reported, so an id used three times gives two problems.
        // Empty ids are reported one by one and not compared with each other.
        std::set<std::string> seen;
        for (const std::string& id : ids) {
            if (id.empty()) Problem(what + ": an entry without an " + noun);
            else if (!seen.insert(id).second) Problem(what + ": duplicate " + noun + " \"" + id + "\"");
        }
    }

    template <class List, class Get>
    static std::vector<std::string> Ids(const List& list, Get get) {
        std::vector<std::string> ids;
        for (const auto& item : list) ids.push_back(get(item));
        return ids;
    }

    // Works on the loaded configuration, where a part that is absent or did not resolve is null
    // and is skipped.
    void CheckIds(const GameConfig& config) {
        auto id = [](const auto& item) { return item.id; };
        if (config.cards) {
            Unique("cards", Ids(config.cards->cards, id));
            Unique("series", Ids(config.cards->series, id));
            // Counts cards by the series they name. A card with an unknown series is counted under
            // that name only, so it does not hide a wrong count in a real one.
            std::map<std::string, int> perSeries;
            for (const CardDefinition& card : config.cards->cards) {
                if (!config.cards->GetSeries(card.seriesId))
                    Problem("card " + card.id + ": series \"" + card.seriesId + "\" does not exist");
                ++perSeries[card.seriesId];
            }
            // The lookup gives 0 for a series no card names, so an empty series passes only with a
            // cardCount of 0.
            for (const SeriesDefinition& s : config.cards->series)
                if (s.cardCount != perSeries[s.id])
                    Problem("series " + s.id + ": cardCount " + std::to_string(s.cardCount) + " but " +
                            std::to_string(perSeries[s.id]) + " cards");
        }
        // A booster listed twice is the same object; two objects with one id would share a save entry.
        std::vector<std::string> boosterIds;
        for (const auto& booster : Boosters(config)) {
            boosterIds.push_back(booster->id);
            if (config.cards)
                for (const std::string& s : booster->seriesIds)
                    if (!config.cards->GetSeries(s))
                        Problem("booster " + booster->id + ": series \"" + s + "\" does not exist");
        }
        Unique("boosters", boosterIds);
        if (config.avatars) {
            Unique("avatars", Ids(config.avatars->avatars, id));
            Unique("frames", Ids(config.avatars->frames, id));
            Unique("titles", Ids(config.avatars->titles, id));
            Unique("userbarBackgrounds", Ids(config.avatars->userbarBackgrounds, id));
        }
        if (config.achievements) Unique("achievements", Ids(config.achievements->achievements, id));
        // Codes are compared in normalized form: two spellings that normalize to the same text are
        // duplicates, and one that normalizes to nothing counts as an entry without a code.
        if (config.cheatCodes)
            Unique("codes", Ids(config.cheatCodes->codes,
                                [](const CheatCodeDefinition& c) { return CheatCodeDatabase::Normalize(c.code); }),
                   "code");
        if (config.shop) {
            Unique("shop sections", Ids(config.shop->sections, id));
            Unique("free offers", Ids(config.shop->freeOffers, id));
            Unique("crystal packs", Ids(config.shop->crystalPacks, id));
        }
    }

    // Every distinct booster the configuration reaches: the welcome booster, the shop's, achievements'.
    static std::vector<AssetPtr<BoosterDefinition>> Boosters(const GameConfig& config) {
        std::vector<AssetPtr<BoosterDefinition>> list;
        // Leaves out null boosters and those already in the list, so one booster sold in two
        // sections is not taken for a duplicate id.
        auto add = [&](const AssetPtr<BoosterDefinition>& b) {
            if (b && std::find(list.begin(), list.end(), b) == list.end()) list.push_back(b);
        };
        add(config.welcomeBooster);
        if (config.shop)
            for (const ShopSection& section : config.shop->sections)
                for (const auto& b : section.boosters) add(b);
        if (config.achievements)
            for (const AchievementDefinition& a : config.achievements->achievements) add(a.booster);
        return list;
    }

    // --- Rewards ---

    void CheckReward(const std::string& where, const RewardDefinition& reward, const GameConfig& config) {
        // Filled in by IsCosmetic() and read only when that returns true. The branches below cover
        // the known reward types; a number outside them ends in the last one, so a new type needs
        // its own branch here.
        CosmeticKind kind{};
        if (reward.type == RewardType::Crystals) {
            if (reward.amount <= 0) Problem(where + ": crystals reward without an amount");
        } else if (RewardDefinition::IsCosmetic(reward.type, kind)) {
            // Avatars have their own lookup; the other kinds share Find(). Without an avatar
            // database no cosmetic can be found, so each such reward is a problem.
            const bool found = config.avatars && (kind == CosmeticKind::Avatar ? config.avatars->FindAvatar(reward.id) != nullptr
                                                                                : config.avatars->Find(kind, reward.id) != nullptr);
            if (!found) Problem(where + ": no cosmetic \"" + reward.id + "\" of its kind");
        } else if (reward.type == RewardType::Booster) {
            // An achievement's own `booster` is not searched, so a booster found only there does
            // not satisfy a reward that names its id.
            const bool found = (config.shop && config.shop->FindBooster(reward.id)) ||
                               (config.welcomeBooster && config.welcomeBooster->id == reward.id);
            if (!found) Problem(where + ": no booster \"" + reward.id + "\" in the shop or as the welcome booster");
        } else if (reward.type == RewardType::SeriesCards) {
            if (!config.cards || !config.cards->GetSeries(reward.id))
                Problem(where + ": no series \"" + reward.id + "\"");
        } else {
            Problem(where + ": unknown reward type " + std::to_string(static_cast<int>(reward.type)));
        }
    }

    // Rewards are numbered from 1 in the messages, unlike the list indexes of the reference check.
    void CheckRewards(const GameConfig& config) {
        if (config.achievements)
            for (const AchievementDefinition& a : config.achievements->achievements) {
                for (size_t i = 0; i < a.rewards.size(); ++i)
                    CheckReward("achievement " + a.id + " reward " + std::to_string(i + 1), a.rewards[i], config);
                for (const std::string& s : a.seriesIds)
                    if (!config.cards || !config.cards->GetSeries(s))
                        Problem("achievement " + a.id + ": series \"" + s + "\" does not exist");
                // An empty offerId means no offer is tied to the achievement. A named one must be
                // among the shop's free offers, and without a shop it cannot be.
                if (!a.offerId.empty() && !(config.shop && std::any_of(config.shop->freeOffers.begin(),
                                                                       config.shop->freeOffers.end(),
                                                                       [&](const auto& o) { return o.id == a.offerId; })))
                    Problem("achievement " + a.id + ": free offer \"" + a.offerId + "\" does not exist");
            }
        if (config.cheatCodes)
            for (const CheatCodeDefinition& c : config.cheatCodes->codes)
                for (size_t i = 0; i < c.rewards.size(); ++i)
                    CheckReward("code " + c.code + " reward " + std::to_string(i + 1), c.rewards[i], config);
    }

    // --- Texts ---

    void CheckTexts(const GameConfig& config) {
        if (!config.localization) {
            Problem("localization: no table");
            return;
        }
        const auto& entries = config.localization->entries;
        Unique("localization", Ids(entries, [](const LocalizationTable::Entry& e) { return e.key; }), "key");
        // Points into the table's entries. When a key is there twice the last entry is the one
        // checked; Unique() has already reported the repeat.
        std::map<std::string, const LocalizationTable::Entry*> byKey;
        for (const auto& e : entries) byKey[e.key] = &e;
        // The group takes the number and ignores a format after it: "{1:N0}" gives 1. Static, so
        // the pattern is compiled once.
        static const std::regex placeholder(R"(\{(\d+)[^}]*\})");
        // Goes by the keys the code uses, so an entry the code does not ask for is not checked for
        // empty texts or placeholders.
        for (const RequiredKey& required : RequiredKeys()) {
            auto it = byKey.find(required.key);
            if (it == byKey.end()) {
                Problem("text " + required.key + ": missing");
                continue;
            }
            // Both languages of one entry are checked the same way. Placeholders count from 0:
            // with two arguments {0} and {1} are fine, and {2} is a problem.
            for (const auto& [language, text] : {std::pair{"ru", &it->second->ru}, std::pair{"en", &it->second->en}}) {
                if (text->empty()) Problem("text " + required.key + ": " + language + " is empty");
                // A placeholder beyond the arguments makes the whole text show unformatted.
                for (auto m = std::sregex_iterator(text->begin(), text->end(), placeholder); m != std::sregex_iterator();
                     ++m)
                    if (std::stoi((*m)[1].str()) >= required.arguments)
                        Problem("text " + required.key + ": " + language + " uses " + (*m)[0].str() + " but the code gives " +
                                std::to_string(required.arguments) + " argument(s)");
            }
        }
    }

    // --- Card art ---

    void CheckArt(const GameConfig& config, bool requireArt) {
        if (!config.cards) return;
        for (const CardDefinition& card : config.cards->cards) {
            // The 8 is the length of "CardArt/": "CardArt/Dragon" becomes "CardArtData/Dragon". A
            // path without that prefix is kept whole.
            std::string path = card.artPath.starts_with("CardArt/") ? card.artPath.substr(8) : card.artPath;
            path = "CardArtData/" + path;
            std::optional<fs::path> file;
            // The first that exists wins, in this order: no extension, .bytes, .txt.
            for (const fs::path& f : {_root / path, _root / (path + ".bytes"), _root / (path + ".txt")})
                if (!file && fs::is_regular_file(f)) file = f;
            if (!file) {
                // Absent art is a problem only on request, but art that is there is checked either
                // way.
                if (requireArt) Problem("card " + card.id + ": no art file " + path);
                continue;
            }
            // Counts files found, including those that fail below.
            ++artFiles;
            const Engine::Bytes blob = Engine::Files::ReadAllBytes(*file);
            // Two steps with a message each: the blob must decrypt with this build's key, and the
            // result must be a picture that can be decoded.
            const auto plain = CardArtCrypto::Decrypt(blob);
            if (!plain) Problem("card " + card.id + ": art " + path + " does not decrypt");
            else if (!Engine::Texture::FromEncoded(*plain)) Problem("card " + card.id + ": art " + path + " does not decode");
        }
    }

    // --- Interface pictures ---

    // The screens' fixed pictures load, and every skin has four borders inside its picture.
    void CheckInterfacePictures() {
        // Maps a picture's path to its four borders. If it cannot be read, each skin below is
        // reported as having none.
        const json borders = Raw("Sprites/Skins/borders");
        for (const RequiredSprite& required : RequiredSprites()) {
            const auto sprite = Engine::Resources::Load<Engine::Sprite>(required.path);
            if (!sprite) {
                Problem("interface picture " + required.path + " is missing");
                continue;
            }
            if (!Decodes(*sprite)) {
                Problem("interface picture " + required.path + " does not decode");
                continue;
            }
            // Plain pictures are done once they decode; only skins are stretched and need borders.
            if (!required.skin) continue;
            const json* b = borders.is_object() && borders.contains(required.path) ? &borders.at(required.path) : nullptr;
            const auto isWhole = [](const json& v) { return v.is_number_integer(); };
            // Must come before the values are read as int: converting a string would throw and end
            // the whole check, and a fraction would be cut off silently.
            if (!b || !b->is_array() || b->size() != 4 || !std::all_of(b->begin(), b->end(), isWhole)) {
                Problem("skin " + required.path + ": Sprites/Skins/borders has no [left, bottom, right, top] for it");
                continue;
            }
            const Engine::Vec2 size = sprite->Size();
            const int l = (*b)[0], bottom = (*b)[1], r = (*b)[2], t = (*b)[3];
            // Opposite borders must leave something between them. In a picture 64 wide, 32 on the
            // left and 32 on the right is refused, while 31 and 32 pass with one pixel left.
            if (l < 0 || bottom < 0 || r < 0 || t < 0 || l + r >= size.x || bottom + t >= size.y)
                Problem("skin " + required.path + ": borders " + b->dump() + " leave no middle to stretch");
        }
    }

    // Filled by CheckArt() and handed to PrintCounts() by Check().
    int artFiles = 0;

private:
    fs::path _root;
    // Paths of the boosters CheckBoosterRefs() has already looked at.
    std::set<std::string> _boosterFiles;
};

// --- Counts ---

void PrintCounts(const GameConfig& config, int artFiles) {
    // Information only: nothing printed here adds a problem. The maps are sorted, so the same
    // content prints in the same order each time.
    if (config.cards) {
        std::cout << "cards: " << config.cards->Count() << "\n";
        std::map<std::string, int> perSeries;
        std::map<int, int> perRarity, perCategory;
        for (const CardDefinition& card : config.cards->cards) {
            ++perSeries[card.seriesId];
            ++perRarity[static_cast<int>(card.rarity)];
            ++perCategory[static_cast<int>(card.category)];
        }
        for (const auto& [series, count] : perSeries) std::cout << "  series " << series << ": " << count << "\n";
        for (const auto& [rarity, count] : perRarity)
            std::cout << "  rarity " << ToString(static_cast<CardRarity>(rarity)) << ": " << count << "\n";
        // The names stand in the order of the category's numbers. A new category needs its name
        // here and a higher bound below, or it prints as "?".
        static const char* categories[] = {"Hero", "Villain", "Robot", "Creature", "PurpleDragon", "Bonus"};
        for (const auto& [category, count] : perCategory)
            std::cout << "  category " << (category >= 0 && category < 6 ? categories[category] : "?") << ": " << count
                      << "\n";
        std::cout << "  art files: " << artFiles << "\n";
    }
    // The first number is the table's entries, the second the keys the code needs; the first may
    // be larger without being a problem.
    std::cout << "keys: " << (config.localization ? config.localization->entries.size() : 0) << " (code uses "
              << RequiredKeys().size() << ")\n";
    if (config.avatars)
        std::cout << "cosmetics: avatars " << config.avatars->avatars.size() << ", frames "
                  << config.avatars->frames.size() << ", titles " << config.avatars->titles.size()
                  << ", userbarBackgrounds " << config.avatars->userbarBackgrounds.size() << "\n";
    std::cout << "achievements: " << (config.achievements ? config.achievements->achievements.size() : 0) << "\n";
    std::cout << "codes: " << (config.cheatCodes ? config.cheatCodes->codes.size() : 0) << "\n";
}

}  // namespace

// --- Check ---

int Check(const fs::path& assetsDir, bool requireArt) {
    // Printed directly because no Checker exists yet, in the same form as its problems.
    if (!fs::is_directory(assetsDir)) {
        std::cout << "PROBLEM " << assetsDir.string() << ": no such folder\n";
        return 1;
    }
    // The root and the asset types have to be set before GameConfig::Instance(), the first load
    // here.
    Engine::Resources::SetRoot(assetsDir);
    Data::RegisterDataAssetTypes();
    Engine::RegisterRenderResourceTypes();
    Engine::RegisterAudioResourceTypes();

    Checker checker(assetsDir);
    const auto config = GameConfig::Instance();
    // Without the configuration there is nothing for the other checks to look at, so this ends the
    // run with no counts.
    if (!config) {
        checker.Problem(std::string(GameConfig::ResourcePath) + ": does not load");
        return 1;
    }
    // Broken references come first because they explain later lines: a shop that does not resolve
    // is null in the loaded configuration, so rewards that name its boosters are then reported as
    // well.
    checker.CheckReferences();
    checker.CheckIds(*config);
    checker.CheckRewards(*config);
    checker.CheckTexts(*config);
    checker.CheckArt(*config, requireArt);
    // The fixed pictures come from the picture generator, like the art; a set without art
    // (the test fixtures) has none of them either.
    if (requireArt) checker.CheckInterfacePictures();
    // Runs after CheckArt(), which does the counting of art files, and prints even when there are
    // problems.
    PrintCounts(*config, checker.artFiles);
    std::cout << (checker.problems == 0 ? "OK" : std::to_string(checker.problems) + " problem(s)") << "\n";
    return checker.problems == 0 ? 0 : 1;
}

}  // namespace TavolinContent
