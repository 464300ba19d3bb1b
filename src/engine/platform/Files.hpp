// File helpers for saves and preferences: whole-file reads and crash-safe atomic writes.
// Failures throw std::runtime_error naming the file; callers catch at their boundary and log.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/Bytes.hpp"

namespace Tavolin::Engine::Files {

bool Exists(const std::filesystem::path& path);
std::string ReadAllText(const std::filesystem::path& path);
Bytes ReadAllBytes(const std::filesystem::path& path);

// Writes path + ".tmp", syncs it to disk, renames it over path and syncs the folder, so a crash
// leaves either the old file or the new one, never half of one. ownerOnly makes the file 0600.
void WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text, bool ownerOnly = false);
void WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         bool ownerOnly = false);

// A missing file is not an error.
void Delete(const std::filesystem::path& path);
// Replaces `to` when it exists.
void Move(const std::filesystem::path& from, const std::filesystem::path& to);
void CreateDirectories(const std::filesystem::path& path);

}  // namespace Tavolin::Engine::Files
