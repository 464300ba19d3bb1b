// Preferences store: lazily loaded JSON object, saved atomically through Files.
#include "engine/platform/PlayerPrefs.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/platform/Application.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Log.hpp"

namespace Tavolin::Engine {

namespace {

// Preferences are a handful of small values; a larger file is damaged, not read.
constexpr std::size_t MaxFileBytes = 1024 * 1024;

struct Store {
    bool loaded = false;
    bool dirty = false;
    std::filesystem::path file;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
};

Store& State() {
    static Store store;
    return store;
}

// Reads the top level of prefs.json keeping only strings, numbers and booleans, the only values
// preferences ever hold. Anything else is skipped while it is read, never built: a damaged or
// hostile file of deeply nested arrays would otherwise overflow the stack when copied or written.
class ScalarReader : public nlohmann::json_sax<nlohmann::ordered_json> {
public:
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    std::vector<std::string> dropped;
    std::string error;

    bool null() override { return Drop(); }
    bool boolean(bool value) override { return Keep(value); }
    bool number_integer(number_integer_t value) override { return Keep(value); }
    bool number_unsigned(number_unsigned_t value) override { return Keep(value); }
    bool number_float(number_float_t value, const string_t&) override {
        return std::isfinite(value) ? Keep(value) : Drop();
    }
    bool string(string_t& value) override { return Keep(value); }
    bool binary(binary_t&) override { return Drop(); }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override {
        if (_depth == 0) return Fail("the file does not hold a JSON object");
        return Open();
    }
    bool key(string_t& name) override {
        if (_depth == 1) _key = name;
        return true;
    }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        return Fail(e.what());
    }

private:
    std::size_t _depth = 0;  // 1 inside the top-level object
    std::string _key;

    template <class T>
    bool Keep(T value) {
        if (_depth == 0) return Fail("the file does not hold a JSON object");
        if (_depth == 1) values[_key] = std::move(value);
        return true;
    }
    bool Drop() {
        if (_depth == 0) return Fail("the file does not hold a JSON object");
        if (_depth == 1) Dropped();
        return true;
    }
    bool Open() {
        if (_depth == 1) Dropped();
        ++_depth;
        return true;
    }
    bool Close() {
        --_depth;
        return true;
    }
    void Dropped() {
        values.erase(_key);  // a later value of a key replaces an earlier one, as parsing does
        dropped.push_back(_key);
    }
    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }
};

// Names a few of the dropped keys; a file may hold thousands.
std::string DroppedList(const std::vector<std::string>& keys) {
    std::string list;
    const std::size_t shown = std::min<std::size_t>(keys.size(), 5);
    for (std::size_t i = 0; i < shown; ++i) list += (i ? ", \"" : "\"") + keys[i].substr(0, 64) + "\"";
    if (keys.size() > shown) list += " and " + std::to_string(keys.size() - shown) + " more";
    return list;
}

// The store belongs to the folder it was read from: a Save after the data folder moved still
// writes back there, until Reload picks up the new folder.
Store& Loaded() {
    Store& s = State();
    if (s.loaded) return s;
    s.loaded = true;
    s.dirty = false;
    s.values = nlohmann::ordered_json::object();
    s.file = Application::PersistentDataPath() / "prefs.json";
    if (!Files::Exists(s.file)) return s;
    try {
        const std::string text = Files::ReadAllText(s.file, MaxFileBytes);
        ScalarReader reader;
        if (!nlohmann::ordered_json::sax_parse(text, &reader)) throw std::runtime_error(reader.error);
        s.values = std::move(reader.values);
        if (!reader.dropped.empty())
            Log::Warning("[PlayerPrefs] Dropped values of " + s.file.filename().string() +
                         " that are not strings, numbers or booleans: " + DroppedList(reader.dropped));
    } catch (const std::exception& e) {
        Log::Warning("[PlayerPrefs] Could not read " + s.file.string() + ", starting with empty preferences: " +
                     e.what());
    }
    return s;
}

const nlohmann::ordered_json* Find(const std::string& key) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : &*it;
}

void Put(const std::string& key, nlohmann::ordered_json value) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    if (it != s.values.end() && *it == value && it->type() == value.type()) return;
    s.values[key] = std::move(value);
    s.dirty = true;
}

}  // namespace

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const auto* value = Find(key);
    return value && value->is_number() ? value->get<float>() : defaultValue;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity: storing one would read back as something else.
    if (!std::isfinite(value)) {
        Log::Warning("[PlayerPrefs] Ignored a non-finite value for " + key);
        return;
    }
    Put(key, static_cast<double>(value));
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const auto* value = Find(key);
    if (!value) return defaultValue;
    if (value->is_number_unsigned()) {
        auto v = value->get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v) : defaultValue;
    }
    if (value->is_number_integer()) {
        auto v = value->get<std::int64_t>();
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max() ? static_cast<int>(v)
                                                                                             : defaultValue;
    }
    return defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Put(key, value); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const auto* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) { return Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& s = Loaded();
    if (s.values.erase(key) > 0) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    Store& s = Loaded();
    if (s.values.empty()) return;
    s.values = nlohmann::ordered_json::object();
    s.dirty = true;
}

void PlayerPrefs::Save() {
    Store& s = State();
    if (!s.loaded || !s.dirty) return;
    try {
        Files::WriteAllTextAtomic(s.file, s.values.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
        s.dirty = false;
    } catch (const std::exception& e) {
        Log::Error(std::string("[PlayerPrefs] Could not save: ") + e.what());
    }
}

void PlayerPrefs::Reload() {
    Store& s = State();
    s.loaded = false;
    s.dirty = false;
    s.values = nlohmann::ordered_json::object();
    s.file.clear();
}

std::filesystem::path PlayerPrefs::FilePath() { return Loaded().file; }

}  // namespace Tavolin::Engine
