// What the fuzz targets share: silence for the log lines every bad input earns, a scratch folder
// in memory, and the test fixtures' small complete configuration.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/platform/Log.hpp"

#ifndef TAVOLIN_SOURCE_DIR
#error "TAVOLIN_SOURCE_DIR names the source tree (set by fuzz/CMakeLists.txt)"
#endif

namespace Tavolin::Fuzz {

// Holds what one input logs (a capture prints nothing unless asked) and lets it go with the input,
// so a run of millions of inputs keeps neither the lines nor the time it takes to print them.
using QuietLog = Engine::LogCapture;

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process, in memory where the machine has /dev/shm: the targets that go
// through files sync them, which on a disk would cost more than the parsing under test.
inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                               : std::filesystem::temp_directory_path();
        std::filesystem::path path = base / ("tavolin-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchFolder(), ignored);
        });
        return path;
    }();
    return folder;
}

// Writes bytes as they are, without the atomic writer's syncs (scratch files only).
inline void WriteScratch(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::filesystem::path FixtureAssets() { return std::filesystem::path(TAVOLIN_SOURCE_DIR) / "tests/fixtures/assets"; }

// Stops the run with a message naming the broken property; libFuzzer saves the input.
[[noreturn]] inline void Broken(const char* property) {
    std::fprintf(stderr, "fuzz property broken: %s\n", property);
    std::abort();
}

}  // namespace Tavolin::Fuzz
