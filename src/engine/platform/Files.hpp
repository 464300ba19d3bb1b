// File helpers for saves and preferences: whole-file reads and crash-safe atomic writes.
// Failures throw std::runtime_error naming the file; callers catch at their boundary and log.
#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/Bytes.hpp"

namespace Tavolin::Engine::Files {

bool Exists(const std::filesystem::path& path);
// A file larger than maxBytes is refused (File too large) without reading it.
std::string ReadAllText(const std::filesystem::path& path, size_t maxBytes = std::numeric_limits<size_t>::max());
Bytes ReadAllBytes(const std::filesystem::path& path, size_t maxBytes = std::numeric_limits<size_t>::max());

// Writes path + ".tmp", syncs it to disk, renames it over path and syncs the folder, so a crash
// leaves either the old file or the new one, never half of one; a failed write leaves no
// temporary file. The temporary file is always created afresh, never through a link planted at
// its name. ownerOnly makes the file 0600 from its creation.
void WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text, bool ownerOnly = false);
void WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         bool ownerOnly = false);

// Copies `from` to `to` the same way, piece by piece: a copy that fails part-way (a full disk)
// leaves nothing behind, and `to` replaces a file of that name only once complete.
void CopyAtomic(const std::filesystem::path& from, const std::filesystem::path& to, bool ownerOnly = false);

// The SHA-256 of the file's bytes in lower-case hex, read piece by piece.
std::string ContentDigest(const std::filesystem::path& path);

// A missing file is not an error.
void Delete(const std::filesystem::path& path);
// Replaces `to` when it exists.
void Move(const std::filesystem::path& from, const std::filesystem::path& to);
void CreateDirectories(const std::filesystem::path& path);

}  // namespace Tavolin::Engine::Files
