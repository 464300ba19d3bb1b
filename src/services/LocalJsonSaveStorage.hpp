// The save record as a JSON file in the persistent data folder, written atomically and readable
// by its owner only; an unreadable file is kept aside before anything replaces it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "services/ISaveStorage.hpp"

namespace Tavolin::Services {

class LocalJsonSaveStorage final : public ISaveStorage {
public:
    // The file name joined to the application's persistent data folder, as it is now.
    explicit LocalJsonSaveStorage(const std::string& fileName);

    const std::filesystem::path& FilePath() const { return _filePath; }
    // The temporary file of an atomic write; read back only when the save file itself is missing.
    std::filesystem::path TempPath() const;

    bool TryLoad(std::optional<PlayerSaveData>& data) override;
    void Save(const PlayerSaveData& data) override;
    void Delete() override;

private:
    std::filesystem::path _filePath;
    // The file on disk could not be read: copy it aside before the first write or delete.
    bool _keepUnreadable = false;

    // Copies the unreadable file to "<file>.bad-<UTC timestamp>"; false when that failed.
    bool BackUpUnreadable();
};

}  // namespace Tavolin::Services
