// JSON form of the save record: one key list, walked by a writer straight into a text buffer and by
// a reader that goes field by field, so one value of the wrong type costs only that value.
#include "services/PlayerSaveData.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "engine/platform/Log.hpp"

namespace Tavolin::Services {

using nlohmann::json;

namespace {

// --- Keys ---

// Each record's keys in file order with the field each names: the one list that writing and
// reading both walk, so the two can never disagree. `visit(key, field)` is called once per key.
template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

void VisitFields(RecordOf<CardStack> auto& v, auto&& visit) {
    visit("id", v.id);
    visit("count", v.count);
}

void VisitFields(RecordOf<BoosterStack> auto& v, auto&& visit) {
    visit("boosterId", v.boosterId);
    visit("count", v.count);
}

void VisitFields(RecordOf<OfferClaim> auto& v, auto&& visit) {
    visit("offerId", v.offerId);
    visit("lastClaimDate", v.lastClaimDate);
    visit("claimCount", v.claimCount);
}

void VisitFields(RecordOf<PackClaim> auto& v, auto&& visit) {
    visit("packId", v.packId);
    visit("date", v.date);
    visit("count", v.count);
}

void VisitFields(RecordOf<DeckData> auto& v, auto&& visit) {
    visit("name", v.name);
    visit("cardIds", v.cardIds);
}

void VisitFields(RecordOf<PlayerSaveData> auto& v, auto&& visit) {
    visit("saveVersion", v.saveVersion);
    visit("playerId", v.playerId);
    visit("registered", v.registered);
    visit("nickname", v.nickname);
    visit("avatarId", v.avatarId);
    visit("frameId", v.frameId);
    visit("userbarBackgroundId", v.userbarBackgroundId);
    visit("titleId", v.titleId);
    visit("createdAtUnix", v.createdAtUnix);
    visit("crystals", v.crystals);
    visit("cards", v.cards);
    visit("unopenedBoosters", v.unopenedBoosters);
    visit("oneTimePurchases", v.oneTimePurchases);
    visit("offerClaims", v.offerClaims);
    visit("decks", v.decks);
    visit("activeDeckIndex", v.activeDeckIndex);
    visit("welcomeBonusGranted", v.welcomeBonusGranted);
    visit("welcomeBonusShown", v.welcomeBonusShown);
    visit("achievementsClaimed", v.achievementsClaimed);
    visit("unlockedAvatars", v.unlockedAvatars);
    visit("unlockedFrames", v.unlockedFrames);
    visit("unlockedTitles", v.unlockedTitles);
    visit("unlockedBackgrounds", v.unlockedBackgrounds);
    visit("redeemedCodes", v.redeemedCodes);
    visit("achievementsNotified", v.achievementsNotified);
    visit("boostersOpened", v.boostersOpened);
    visit("boostersBought", v.boostersBought);
    visit("welcomeBoostersPending", v.welcomeBoostersPending);
    visit("welcomeBoostersOpened", v.welcomeBoostersOpened);
    visit("nicknameChanges", v.nicknameChanges);
    visit("botBattlesPlayed", v.botBattlesPlayed);
    visit("botBattlesWon", v.botBattlesWon);
    visit("packClaims", v.packClaims);
}

// --- Writing ---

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
    // A list of nested records, each an object of its own keys.
    template <class T>
    void Member(std::string_view key, const std::vector<T>& list) {
        Key(key);
        Open('[');
        for (const T& record : list) {
            Item();
            Open('{');
            VisitFields(record, *this);
            Close('}');
        }
        Close(']');
    }
    // The visitor of VisitFields: one member per key.
    template <class T>
    void operator()(std::string_view key, const T& v) {
        Member(key, v);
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

}  // namespace

void SerializePlayerSaveData(const PlayerSaveData& data, std::string& out) {
    out.clear();
    SaveTextWriter w(out);
    w.Open('{');
    VisitFields(data, w);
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
    template <class T>
    void Read(const char* key, std::vector<T>& out) const {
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
            VisitFields(record, FieldReader(item, Name(key) + "[" + std::to_string(i) + "]"));
            out.push_back(std::move(record));
        }
    }

    // The visitor of VisitFields: one field read per key.
    template <class T>
    void operator()(const char* key, T& field) const {
        Read(key, field);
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

}  // namespace

PlayerSaveData PlayerSaveDataFromJson(const json& j) {
    if (!j.is_object()) throw std::runtime_error("the save is not a JSON object");
    PlayerSaveData v;
    VisitFields(v, FieldReader(j, {}));
    return v;
}

PlayerSaveData ParsePlayerSaveData(const std::string& text) { return PlayerSaveDataFromJson(json::parse(text)); }

}  // namespace Tavolin::Services
