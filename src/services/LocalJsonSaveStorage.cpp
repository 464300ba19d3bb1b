// File storage of the save record. Writes go through a synced temporary file renamed over the
// old one, so a crash at any moment leaves a complete record (the old or the new) on disk.
#include "services/LocalJsonSaveStorage.hpp"

#include <ctime>
#include <exception>
#include <system_error>

#include "engine/core/Clock.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Log.hpp"

namespace Tavolin::Services {

namespace fs = std::filesystem;

namespace {

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(Engine::Clock::UtcNow());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

}  // namespace

LocalJsonSaveStorage::LocalJsonSaveStorage(const std::string& fileName)
    : _filePath(Engine::Application::PersistentDataPath() / fileName) {}

fs::path LocalJsonSaveStorage::TempPath() const {
    fs::path temp = _filePath;
    temp += ".tmp";
    return temp;
}

bool LocalJsonSaveStorage::TryLoad(std::optional<PlayerSaveData>& data) {
    data.reset();
    _keepUnreadable = false;
    try {
        if (!Engine::Files::Exists(_filePath)) {
            // Only a crash during the very first write can leave a temporary file without the save
            // file; it is used when it is complete (it parses), and then moved into place.
            fs::path temp = TempPath();
            if (!Engine::Files::Exists(temp)) return false;
            data = ParsePlayerSaveData(Engine::Files::ReadAllText(temp));
            Engine::Files::Move(temp, _filePath);
            Engine::Log::Warning("[Save] Сохранение восстановлено из временного файла");
            return true;
        }
        data = ParsePlayerSaveData(Engine::Files::ReadAllText(_filePath));
        return true;
    } catch (const std::exception& e) {
        data.reset();
        // The player's only copy: never overwrite it without keeping it aside first.
        _keepUnreadable = Engine::Files::Exists(_filePath);
        Engine::Log::Error(std::string("[Save] Не удалось прочитать сохранение: ") + e.what());
        return false;
    }
}

bool LocalJsonSaveStorage::BackUpUnreadable() {
    try {
        fs::path backup = _filePath;
        backup += ".bad-" + UtcStamp();
        for (int n = 2; Engine::Files::Exists(backup); ++n) {
            backup = _filePath;
            backup += ".bad-" + UtcStamp() + "-" + std::to_string(n);
        }
        fs::copy_file(_filePath, backup);
        fs::permissions(backup, fs::perms::owner_read | fs::perms::owner_write);
        Engine::Log::Warning("[Save] Нечитаемое сохранение сохранено как " + backup.filename().string());
        _keepUnreadable = false;
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[Save] Не удалось сохранить копию нечитаемого сохранения: ") + e.what());
        return false;
    }
}

void LocalJsonSaveStorage::Save(const PlayerSaveData& data) {
    try {
        // Without a backup the unreadable file stays untouched; the next save tries again.
        if (_keepUnreadable && !BackUpUnreadable()) return;
        std::string text = SerializePlayerSaveData(data);
        Engine::Files::CreateDirectories(_filePath.parent_path());
        Engine::Files::WriteAllTextAtomic(_filePath, text, /*ownerOnly*/ true);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[Save] Не удалось записать сохранение: ") + e.what());
    }
}

void LocalJsonSaveStorage::Delete() {
    try {
        if (_keepUnreadable && !BackUpUnreadable()) return;
        Engine::Files::Delete(_filePath);
        // A leftover temporary file would otherwise bring the deleted progress back at next launch.
        Engine::Files::Delete(TempPath());
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[Save] Не удалось удалить сохранение: ") + e.what());
    }
}

}  // namespace Tavolin::Services
