// JSON form of the save record. Reading goes field by field so that one value of the wrong type
// (a hand-edited file, an old bug) costs only that value, with a warning naming it.
#include "services/PlayerSaveData.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/platform/Log.hpp"

namespace Tavolin::Services {

using nlohmann::json;
using nlohmann::ordered_json;

// --- Writing ---

void to_json(ordered_json& j, const CardStack& v) {
    j = ordered_json::object();
    j["id"] = v.id;
    j["count"] = v.count;
}

void to_json(ordered_json& j, const BoosterStack& v) {
    j = ordered_json::object();
    j["boosterId"] = v.boosterId;
    j["count"] = v.count;
}

void to_json(ordered_json& j, const OfferClaim& v) {
    j = ordered_json::object();
    j["offerId"] = v.offerId;
    j["lastClaimDate"] = v.lastClaimDate;
    j["claimCount"] = v.claimCount;
}

void to_json(ordered_json& j, const PackClaim& v) {
    j = ordered_json::object();
    j["packId"] = v.packId;
    j["date"] = v.date;
    j["count"] = v.count;
}

void to_json(ordered_json& j, const DeckData& v) {
    j = ordered_json::object();
    j["name"] = v.name;
    j["cardIds"] = v.cardIds;
}

void to_json(ordered_json& j, const PlayerSaveData& v) {
    j = ordered_json::object();
    j["saveVersion"] = v.saveVersion;
    j["playerId"] = v.playerId;
    j["registered"] = v.registered;
    j["nickname"] = v.nickname;
    j["avatarId"] = v.avatarId;
    j["frameId"] = v.frameId;
    j["userbarBackgroundId"] = v.userbarBackgroundId;
    j["titleId"] = v.titleId;
    j["createdAtUnix"] = v.createdAtUnix;
    j["crystals"] = v.crystals;
    j["cards"] = v.cards;
    j["unopenedBoosters"] = v.unopenedBoosters;
    j["oneTimePurchases"] = v.oneTimePurchases;
    j["offerClaims"] = v.offerClaims;
    j["decks"] = v.decks;
    j["activeDeckIndex"] = v.activeDeckIndex;
    j["welcomeBonusGranted"] = v.welcomeBonusGranted;
    j["welcomeBonusShown"] = v.welcomeBonusShown;
    j["achievementsClaimed"] = v.achievementsClaimed;
    j["unlockedAvatars"] = v.unlockedAvatars;
    j["unlockedFrames"] = v.unlockedFrames;
    j["unlockedTitles"] = v.unlockedTitles;
    j["unlockedBackgrounds"] = v.unlockedBackgrounds;
    j["redeemedCodes"] = v.redeemedCodes;
    j["achievementsNotified"] = v.achievementsNotified;
    j["boostersOpened"] = v.boostersOpened;
    j["boostersBought"] = v.boostersBought;
    j["welcomeBoostersPending"] = v.welcomeBoostersPending;
    j["welcomeBoostersOpened"] = v.welcomeBoostersOpened;
    j["nicknameChanges"] = v.nicknameChanges;
    j["botBattlesPlayed"] = v.botBattlesPlayed;
    j["botBattlesWon"] = v.botBattlesWon;
    j["packClaims"] = v.packClaims;
}

std::string SerializePlayerSaveData(const PlayerSaveData& data) {
    ordered_json j = data;
    return j.dump(2);
}

// --- Reading ---

namespace {

// One reader per nesting level; `path` names the value in warnings ("cards[2].count").
class FieldReader {
public:
    FieldReader(const json& object, std::string path) : _object(object), _path(std::move(path)) {}

    void Read(const char* key, std::string& out) const {
        const json* v = Find(key);
        if (!v) return;
        if (v->is_string()) out = v->get<std::string>();
        else Warn(key);
    }
    void Read(const char* key, bool& out) const {
        const json* v = Find(key);
        if (!v) return;
        if (v->is_boolean()) out = v->get<bool>();
        else Warn(key);
    }
    // Numbers beyond the field's range (a hand-edited 1e30, a count past 2^31) clamp to it, and
    // a fraction drops toward zero, rather than costing the player the whole value.
    void Read(const char* key, int& out) const { ReadNumber(key, out); }
    void Read(const char* key, std::int64_t& out) const { ReadNumber(key, out); }
    void Read(const char* key, std::vector<std::string>& out) const {
        const json* v = FindArray(key);
        if (!v) return;
        out.clear();
        for (std::size_t i = 0; i < v->size(); ++i) {
            const json& item = (*v)[i];
            if (item.is_string()) out.push_back(item.get<std::string>());
            else WarnItem(key, i);
        }
    }
    // A list of nested records; an entry that is not an object is left out (a missing stack).
    template <class T, class ReadItem>
    void ReadList(const char* key, std::vector<T>& out, ReadItem readItem) const {
        const json* v = FindArray(key);
        if (!v) return;
        out.clear();
        for (std::size_t i = 0; i < v->size(); ++i) {
            const json& item = (*v)[i];
            if (!item.is_object()) {
                if (!item.is_null()) WarnItem(key, i);
                continue;
            }
            T record;
            readItem(FieldReader(item, Name(key) + "[" + std::to_string(i) + "]"), record);
            out.push_back(std::move(record));
        }
    }

private:
    const json& _object;
    std::string _path;

    // Null counts as missing: the field keeps its default without a warning.
    const json* Find(const char* key) const {
        auto it = _object.find(key);
        if (it == _object.end() || it->is_null()) return nullptr;
        return &*it;
    }
    const json* FindArray(const char* key) const {
        const json* v = Find(key);
        if (v && !v->is_array()) {
            Warn(key);
            return nullptr;
        }
        return v;
    }
    template <class T>
    void ReadNumber(const char* key, T& out) const {
        const json* v = Find(key);
        if (!v) return;
        if (!v->is_number()) {
            Warn(key);
            return;
        }
        constexpr T Low = std::numeric_limits<T>::min();
        constexpr T High = std::numeric_limits<T>::max();
        bool adjusted = true;
        if (v->is_number_unsigned()) {
            const auto n = v->get<std::uint64_t>();
            out = n > static_cast<std::uint64_t>(High) ? High : static_cast<T>(n);
            adjusted = n > static_cast<std::uint64_t>(High);
        } else if (v->is_number_integer()) {
            const auto n = v->get<std::int64_t>();
            out = static_cast<T>(std::clamp<std::int64_t>(n, Low, High));
            adjusted = n < Low || n > High;
        } else {
            // Compared in long double, where both ends of a 64-bit range are exact.
            const long double d = std::trunc(static_cast<long double>(v->get<double>()));
            if (d <= static_cast<long double>(Low)) out = Low;
            else if (d >= static_cast<long double>(High)) out = High;
            else out = static_cast<T>(d);
        }
        if (adjusted) {
            Engine::Log::Warning("[Save] Поле «" + Name(key) + "» в сохранении не целое или вне допустимого диапазона, взято " +
                                 std::to_string(out));
        }
    }
    std::string Name(const char* key) const { return _path.empty() ? std::string(key) : _path + "." + key; }
    void Warn(const char* key) const {
        Engine::Log::Warning("[Save] Неверный тип поля «" + Name(key) + "» в сохранении, взято значение по умолчанию");
    }
    void WarnItem(const char* key, std::size_t i) const {
        Engine::Log::Warning("[Save] Неверный элемент «" + Name(key) + "[" + std::to_string(i) +
                             "]» в сохранении, пропущен");
    }
};

void ReadCardStack(const FieldReader& r, CardStack& v) {
    r.Read("id", v.id);
    r.Read("count", v.count);
}

void ReadBoosterStack(const FieldReader& r, BoosterStack& v) {
    r.Read("boosterId", v.boosterId);
    r.Read("count", v.count);
}

void ReadOfferClaim(const FieldReader& r, OfferClaim& v) {
    r.Read("offerId", v.offerId);
    r.Read("lastClaimDate", v.lastClaimDate);
    r.Read("claimCount", v.claimCount);
}

void ReadPackClaim(const FieldReader& r, PackClaim& v) {
    r.Read("packId", v.packId);
    r.Read("date", v.date);
    r.Read("count", v.count);
}

void ReadDeck(const FieldReader& r, DeckData& v) {
    r.Read("name", v.name);
    r.Read("cardIds", v.cardIds);
}

}  // namespace

PlayerSaveData PlayerSaveDataFromJson(const json& j) {
    if (!j.is_object()) throw std::runtime_error("the save is not a JSON object");
    PlayerSaveData v;
    FieldReader r(j, {});
    r.Read("saveVersion", v.saveVersion);
    r.Read("playerId", v.playerId);
    r.Read("registered", v.registered);
    r.Read("nickname", v.nickname);
    r.Read("avatarId", v.avatarId);
    r.Read("frameId", v.frameId);
    r.Read("userbarBackgroundId", v.userbarBackgroundId);
    r.Read("titleId", v.titleId);
    r.Read("createdAtUnix", v.createdAtUnix);
    r.Read("crystals", v.crystals);
    r.ReadList("cards", v.cards, ReadCardStack);
    r.ReadList("unopenedBoosters", v.unopenedBoosters, ReadBoosterStack);
    r.Read("oneTimePurchases", v.oneTimePurchases);
    r.ReadList("offerClaims", v.offerClaims, ReadOfferClaim);
    r.ReadList("decks", v.decks, ReadDeck);
    r.Read("activeDeckIndex", v.activeDeckIndex);
    r.Read("welcomeBonusGranted", v.welcomeBonusGranted);
    r.Read("welcomeBonusShown", v.welcomeBonusShown);
    r.Read("achievementsClaimed", v.achievementsClaimed);
    r.Read("unlockedAvatars", v.unlockedAvatars);
    r.Read("unlockedFrames", v.unlockedFrames);
    r.Read("unlockedTitles", v.unlockedTitles);
    r.Read("unlockedBackgrounds", v.unlockedBackgrounds);
    r.Read("redeemedCodes", v.redeemedCodes);
    r.Read("achievementsNotified", v.achievementsNotified);
    r.ReadList("boostersOpened", v.boostersOpened, ReadBoosterStack);
    r.ReadList("boostersBought", v.boostersBought, ReadBoosterStack);
    r.Read("welcomeBoostersPending", v.welcomeBoostersPending);
    r.Read("welcomeBoostersOpened", v.welcomeBoostersOpened);
    r.Read("nicknameChanges", v.nicknameChanges);
    r.Read("botBattlesPlayed", v.botBattlesPlayed);
    r.Read("botBattlesWon", v.botBattlesWon);
    r.ReadList("packClaims", v.packClaims, ReadPackClaim);
    return v;
}

PlayerSaveData ParsePlayerSaveData(const std::string& text) { return PlayerSaveDataFromJson(json::parse(text)); }

}  // namespace Tavolin::Services
