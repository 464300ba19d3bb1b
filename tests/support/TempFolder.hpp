// A fresh folder under the system's temp folder for one test, removed with everything in it.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Guid.hpp"
#include "engine/platform/Files.hpp"

namespace Tavolin::Tests {

class TempFolder {
public:
    TempFolder()
        : _path(std::filesystem::temp_directory_path() / ("tavolin-test-" + Engine::Guid::New().ToString())) {
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    // Writes a file below the folder, creating its parents.
    std::filesystem::path Write(const std::filesystem::path& relative, const std::string& content) const {
        std::filesystem::path file = _path / relative;
        std::filesystem::create_directories(file.parent_path());
        Engine::Files::WriteAllTextAtomic(file, content);
        return file;
    }

private:
    std::filesystem::path _path;
};

}  // namespace Tavolin::Tests
