// JSON form of the save record. Reading goes field by field so that one value of the wrong type
// (a hand-edited file, an old bug) costs only that value, with a warning naming it.
#include "services/PlayerSaveData.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/platform/Log.hpp"

namespace Tavolin::Services {

using nlohmann::json;

// --- Writing ---

namespace {

// Writes the record straight into one text buffer, laid out exactly as nlohmann's dump(2) lays
// out the same values (two-space indent, ": " after keys, "[]" and "{}" when empty, UTF-8 kept
// as it is), so files written before and after read and compare the same. No JSON tree is built:
// a save happens after every change, and copying the whole record into one first cost as much as
// the text itself.
class SaveTextWriter {
public:
    explicit SaveTextWriter(std::string& out) : _out(out) {}

    void Open(char bracket) {
        _out += bracket;
        ++_depth;
        _empty = true;
    }
    void Close(char bracket) {
        --_depth;
        if (!_empty) NewLine();
        _out += bracket;
        _empty = false;
    }
    // Starts the next element of the open array.
    void Item() {
        if (!_empty) _out += ',';
        NewLine();
        _empty = false;
    }
    // Starts the next member of the open object; keys are our own plain names, never escaped.
    void Key(std::string_view key) {
        Item();
        _out += '"';
        _out += key;
        _out += "\": ";
    }

    void Value(bool v) { _out += v ? "true" : "false"; }
    void Value(std::int64_t v) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
        _out.append(digits, end);
    }
    void Value(int v) { Value(static_cast<std::int64_t>(v)); }
    void Value(std::string_view text);

    template <class T>
    void Member(std::string_view key, const T& v) {
        Key(key);
        Value(v);
    }
    void Member(std::string_view key, const std::vector<std::string>& list) {
        Key(key);
        Open('[');
        for (const std::string& text : list) {
            Item();
            Value(text);
        }
        Close(']');
    }
    template <class T, class WriteRecord>
    void Records(std::string_view key, const std::vector<T>& list, WriteRecord writeRecord) {
        Key(key);
        Open('[');
        for (const T& record : list) {
            Item();
            Open('{');
            writeRecord(*this, record);
            Close('}');
        }
        Close(']');
    }

private:
    std::string& _out;
    int _depth = 0;
    bool _empty = true;  // nothing written yet in the innermost open array or object

    void NewLine() {
        _out += '\n';
        _out.append(static_cast<std::size_t>(2 * _depth), ' ');
    }
};

// Length of the well-formed UTF-8 sequence starting at text[i] (RFC 3629: no overlong forms, no
// surrogates, nothing past U+10FFFF), or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() - i < length || byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

void SaveTextWriter::Value(std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    _out += '"';
    // Plain runs are copied whole; only quotes, backslashes and control characters are escaped.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text, i);
            // The same refusal nlohmann gives: a save that cannot be read back is not written.
            if (length == 0) throw std::runtime_error("invalid UTF-8 in a text of the save at byte " + std::to_string(i));
            i += length;
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        _out.append(text.data() + run, i - run);
        switch (c) {
            case '"': _out += "\\\""; break;
            case '\\': _out += "\\\\"; break;
            case '\b': _out += "\\b"; break;
            case '\f': _out += "\\f"; break;
            case '\n': _out += "\\n"; break;
            case '\r': _out += "\\r"; break;
            case '\t': _out += "\\t"; break;
            default:
                _out += "\\u00";
                _out += Hex[c >> 4];
                _out += Hex[c & 15];
        }
        run = ++i;
    }
    _out.append(text.data() + run, text.size() - run);
    _out += '"';
}

void WriteCardStack(SaveTextWriter& w, const CardStack& v) {
    w.Member("id", v.id);
    w.Member("count", v.count);
}

void WriteBoosterStack(SaveTextWriter& w, const BoosterStack& v) {
    w.Member("boosterId", v.boosterId);
    w.Member("count", v.count);
}

void WriteOfferClaim(SaveTextWriter& w, const OfferClaim& v) {
    w.Member("offerId", v.offerId);
    w.Member("lastClaimDate", v.lastClaimDate);
    w.Member("claimCount", v.claimCount);
}

void WritePackClaim(SaveTextWriter& w, const PackClaim& v) {
    w.Member("packId", v.packId);
    w.Member("date", v.date);
    w.Member("count", v.count);
}

void WriteDeck(SaveTextWriter& w, const DeckData& v) {
    w.Member("name", v.name);
    w.Member("cardIds", v.cardIds);
}

}  // namespace

void SerializePlayerSaveData(const PlayerSaveData& v, std::string& out) {
    out.clear();
    SaveTextWriter w(out);
    w.Open('{');
    w.Member("saveVersion", v.saveVersion);
    w.Member("playerId", v.playerId);
    w.Member("registered", v.registered);
    w.Member("nickname", v.nickname);
    w.Member("avatarId", v.avatarId);
    w.Member("frameId", v.frameId);
    w.Member("userbarBackgroundId", v.userbarBackgroundId);
    w.Member("titleId", v.titleId);
    w.Member("createdAtUnix", v.createdAtUnix);
    w.Member("crystals", v.crystals);
    w.Records("cards", v.cards, WriteCardStack);
    w.Records("unopenedBoosters", v.unopenedBoosters, WriteBoosterStack);
    w.Member("oneTimePurchases", v.oneTimePurchases);
    w.Records("offerClaims", v.offerClaims, WriteOfferClaim);
    w.Records("decks", v.decks, WriteDeck);
    w.Member("activeDeckIndex", v.activeDeckIndex);
    w.Member("welcomeBonusGranted", v.welcomeBonusGranted);
    w.Member("welcomeBonusShown", v.welcomeBonusShown);
    w.Member("achievementsClaimed", v.achievementsClaimed);
    w.Member("unlockedAvatars", v.unlockedAvatars);
    w.Member("unlockedFrames", v.unlockedFrames);
    w.Member("unlockedTitles", v.unlockedTitles);
    w.Member("unlockedBackgrounds", v.unlockedBackgrounds);
    w.Member("redeemedCodes", v.redeemedCodes);
    w.Member("achievementsNotified", v.achievementsNotified);
    w.Records("boostersOpened", v.boostersOpened, WriteBoosterStack);
    w.Records("boostersBought", v.boostersBought, WriteBoosterStack);
    w.Member("welcomeBoostersPending", v.welcomeBoostersPending);
    w.Member("welcomeBoostersOpened", v.welcomeBoostersOpened);
    w.Member("nicknameChanges", v.nicknameChanges);
    w.Member("botBattlesPlayed", v.botBattlesPlayed);
    w.Member("botBattlesWon", v.botBattlesWon);
    w.Records("packClaims", v.packClaims, WritePackClaim);
    w.Close('}');
}

std::string SerializePlayerSaveData(const PlayerSaveData& data) {
    std::string text;
    SerializePlayerSaveData(data, text);
    return text;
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
