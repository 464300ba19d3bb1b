// The outcome of a player operation: success, or the localization key of the message to show.
// Player operations report failure this way and never throw.
#pragma once

#include <string>
#include <utility>

namespace Tavolin::Services {

class OperationResult {
public:
    bool Success() const { return _success; }
    // On failure one of ErrorKeys; empty on success.
    const std::string& ErrorKey() const { return _errorKey; }

    static OperationResult Ok() { return OperationResult(true, {}); }
    static OperationResult Fail(std::string errorKey) { return OperationResult(false, std::move(errorKey)); }

protected:
    OperationResult(bool success, std::string errorKey) : _success(success), _errorKey(std::move(errorKey)) {}

private:
    bool _success = false;
    std::string _errorKey;
};

// An operation result with a payload. C++ cannot give a class and a class template the same
// name, so the generic form is OperationResultOf<T>; it is an OperationResult wherever one is taken.
template <class T>
class OperationResultOf : public OperationResult {
public:
    // Set only on success; a default T after a failure.
    const T& Value() const { return _value; }

    static OperationResultOf Ok(T value) { return OperationResultOf(true, {}, std::move(value)); }
    static OperationResultOf Fail(std::string errorKey) { return OperationResultOf(false, std::move(errorKey), T{}); }

private:
    OperationResultOf(bool success, std::string errorKey, T value)
        : OperationResult(success, std::move(errorKey)), _value(std::move(value)) {}

    T _value;
};

}  // namespace Tavolin::Services
