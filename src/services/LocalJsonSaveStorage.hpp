// The save record as a JSON file in the persistent data folder, written atomically and readable
// by its owner only; an unreadable file is kept aside before anything replaces it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "services/ISaveStorage.hpp"

namespace Tavolin::Services {

class LocalJsonSaveStorage final : public ISaveStorage {
public:
    // A save holds a few thousand values at most; a file beyond this is damaged, and is kept
    // aside as unreadable without being parsed.
    static constexpr std::size_t MaxFileBytes = 16 * 1024 * 1024;

    // The file name joined to the application's persistent data folder, as it is now.
    explicit LocalJsonSaveStorage(const std::string& fileName);

    const std::filesystem::path& FilePath() const { return _filePath; }
    // The temporary file of an atomic write; read back only when the save file itself is missing.
    std::filesystem::path TempPath() const;
    // Where a copy of the file as it is now goes: "<file>.<label>-<first 16 hex digits of its
    // SHA-256>", so one content is kept once however often it is kept.
    std::filesystem::path CopyPath(const std::string& label) const;

    bool TryLoad(std::optional<PlayerSaveData>& data) override;
    void Save(const PlayerSaveData& data) override;
    void Delete() override;
    void KeepCopyBeforeNextWrite(const std::string& label) override;

private:
    std::filesystem::path _filePath;
    // When not empty, the file on disk is copied aside under this label ("bad" for an
    // unreadable file) before the first write or delete.
    std::string _keepLabel;
    // The text of the last save; kept so that each save serialises into memory already grown.
    std::string _text;

    // Copies the file to CopyPath(_keepLabel) unless that copy exists; false when that failed.
    bool KeepCopy();
};

}  // namespace Tavolin::Services
