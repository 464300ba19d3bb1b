// Small key-value preferences (volume, language, last screen…), kept in memory and saved as a
// JSON object in <data folder>/prefs.json. Main-thread only.
#pragma once

#include <filesystem>
#include <string>

namespace Tavolin::Engine {

class PlayerPrefs {
public:
    // Any stored number reads as a float; an int reads only from a stored integer; a string only
    // from a string. Anything else gives the default.
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the file when something changed since the last load or save. A failed write is
    // logged and the changes stay pending for the next Save.
    static void Save();

    // Drops what is in memory, unsaved changes included; the next access reads the file of the
    // current data folder. For a new data folder and for tests.
    static void Reload();

    // The file the preferences were loaded from (after the first access).
    static std::filesystem::path FilePath();
};

}  // namespace Tavolin::Engine
