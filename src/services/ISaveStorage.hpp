// Where the backend keeps its save record: a file on the device, or a fake in tests.
// Storage failures are logged by the storage and never reach the player's operation.
#pragma once

#include <optional>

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
};

}  // namespace Tavolin::Services
