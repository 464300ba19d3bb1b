// File storage of the save record. Writes go through a synced temporary file renamed over the
// old one, so a crash at any moment leaves a complete record (the old or the new) on disk.
#include "services/LocalJsonSaveStorage.hpp"

#include <exception>
#include <system_error>

#include "engine/platform/Application.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Log.hpp"

namespace Tavolin::Services {

namespace fs = std::filesystem;

namespace {

bool IsRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

}  // namespace

LocalJsonSaveStorage::LocalJsonSaveStorage(const std::string& fileName)
    : _filePath(Engine::Application::PersistentDataPath() / fileName) {}

fs::path LocalJsonSaveStorage::TempPath() const {
    fs::path temp = _filePath;
    temp += ".tmp";
    return temp;
}

fs::path LocalJsonSaveStorage::CopyPath(const std::string& label) const {
    fs::path copy = _filePath;
    copy += "." + label + "-" + Engine::Files::ContentDigest(_filePath).substr(0, 16);
    return copy;
}

bool LocalJsonSaveStorage::TryLoad(std::optional<PlayerSaveData>& data) {
    data.reset();
    _keepLabel.clear();
    try {
        if (!Engine::Files::Exists(_filePath)) {
            // Only a crash during the very first write can leave a temporary file without the save
            // file; it is used when it is complete (it parses), and then moved into place. A link
            // at that name is no file of ours and is never followed.
            fs::path temp = TempPath();
            if (!IsRegularFile(temp)) return false;
            data = ParsePlayerSaveData(Engine::Files::ReadAllText(temp, MaxFileBytes));
            Engine::Files::Move(temp, _filePath);
            Engine::Log::Warning("[Save] Сохранение восстановлено из временного файла");
            return true;
        }
        data = ParsePlayerSaveData(Engine::Files::ReadAllText(_filePath, MaxFileBytes));
        return true;
    } catch (const std::exception& e) {
        data.reset();
        // The player's only copy: never overwrite it without keeping it aside first.
        if (Engine::Files::Exists(_filePath)) _keepLabel = "bad";
        Engine::Log::Error(std::string("[Save] Не удалось прочитать сохранение: ") + e.what());
        return false;
    }
}

void LocalJsonSaveStorage::KeepCopyBeforeNextWrite(const std::string& label) {
    // An unreadable file is kept as unreadable; nothing on disk means nothing to keep.
    if (_keepLabel.empty() && Engine::Files::Exists(_filePath)) _keepLabel = label;
}

bool LocalJsonSaveStorage::KeepCopy() {
    try {
        if (!Engine::Files::Exists(_filePath)) {
            _keepLabel.clear();
            return true;
        }
        fs::path copy = CopyPath(_keepLabel);
        if (IsRegularFile(copy)) {
            Engine::Log::Info("[Save] Копия сохранения уже есть: " + copy.filename().string());
        } else {
            Engine::Files::CopyAtomic(_filePath, copy, /*ownerOnly*/ true);
            Engine::Log::Warning("[Save] Копия сохранения сохранена как " + copy.filename().string());
        }
        _keepLabel.clear();
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[Save] Не удалось сохранить копию сохранения: ") + e.what());
        return false;
    }
}

void LocalJsonSaveStorage::Save(const PlayerSaveData& data) {
    try {
        // Without the copy the old file stays untouched; the next save tries again.
        if (!_keepLabel.empty() && !KeepCopy()) {
            _writeFailed.Raise();
            return;
        }
        SerializePlayerSaveData(data, _text);
        Engine::Files::CreateDirectories(_filePath.parent_path());
        Engine::Files::WriteAllTextAtomic(_filePath, _text, /*ownerOnly*/ true);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[Save] Не удалось записать сохранение: ") + e.what());
        _writeFailed.Raise();
    }
}

void LocalJsonSaveStorage::Delete() {
    try {
        if (!_keepLabel.empty() && !KeepCopy()) {
            _writeFailed.Raise();
            return;
        }
        Engine::Files::Delete(_filePath);
        // A leftover temporary file would otherwise bring the deleted progress back at next launch.
        Engine::Files::Delete(TempPath());
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[Save] Не удалось удалить сохранение: ") + e.what());
        _writeFailed.Raise();
    }
}

}  // namespace Tavolin::Services
