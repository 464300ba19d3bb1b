// The nickname check behind registration and renaming; asynchronous so that an online check
// (a taken name) can replace the local one without changing its callers.
#pragma once

#include <string>

#include "engine/platform/Task.hpp"
#include "services/OperationResult.hpp"

namespace Tavolin::Services {

class INicknameValidator {
public:
    virtual ~INicknameValidator() = default;

    virtual Engine::Task<OperationResult> ValidateAsync(const std::string& nickname) = 0;
};

}  // namespace Tavolin::Services
