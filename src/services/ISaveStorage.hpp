// Where the backend keeps its save record: a file on the device, or a fake in tests.
// Storage failures are logged by the storage and announced by WriteFailed; they never fail the
// player's operation, which has already changed the record in memory.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.hpp"
#include "services/PlayerSaveData.hpp"

namespace Tavolin::Services {

class ISaveStorage {
public:
    virtual ~ISaveStorage() = default;

    // True and the record when a stored record could be read; false and none otherwise.
    virtual bool TryLoad(std::optional<PlayerSaveData>& data) = 0;
    // Stores the record, replacing the previous one.
    virtual void Save(const PlayerSaveData& data) = 0;
    // Removes the stored record.
    virtual void Delete() = 0;
    // Before the next Save or Delete replaces the stored record, keep a copy of it as it is now,
    // named by `label` (a record about to be migrated to a newer version). Without a copy nothing
    // replaces it. Storages that keep nothing on disk have nothing to copy.
    virtual void KeepCopyBeforeNextWrite(const std::string& label) { (void)label; }

    // Raised after each Save or Delete that did not reach the storage (a full disk, a folder
    // without write permission, a copy that could not be kept); the next Save tries again.
    Engine::Event<>& WriteFailed() { return _writeFailed; }

protected:
    Engine::Event<> _writeFailed;
};

}  // namespace Tavolin::Services
