// POSIX implementation of the file helpers (open/write/fsync/rename for the atomic writes).
#include "engine/platform/Files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace Tavolin::Engine::Files {

namespace {

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int error) {
    throw std::runtime_error(std::string(what) + " '" + path.string() + "': " + std::strerror(error));
}

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, const std::error_code& error) {
    throw std::runtime_error(std::string(what) + " '" + path.string() + "': " + error.message());
}

// Closes the descriptor on every path out of a write.
struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    int Release() { return std::exchange(fd, -1); }
};

template <class Container>
Container ReadAll(const std::filesystem::path& path) {
    FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) Fail("Cannot open", path, errno);
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) Fail("Cannot read", path, errno);
    if (S_ISDIR(info.st_mode)) Fail("Cannot read", path, EISDIR);
    Container data;
    // The size is a hint only: the file may change while we read it.
    data.reserve(info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0);
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot read", path, errno);
        }
        if (got == 0) break;
        data.insert(data.end(), buffer, buffer + got);
    }
    return data;
}

void SyncFolder(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    FileDescriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    // Without the folder sync the rename itself may be lost on a power cut; the data is safe
    // either way, so a folder we cannot open is not worth failing the save for.
    if (dir.fd >= 0) ::fsync(dir.fd);
}

void WriteAtomic(const std::filesystem::path& path, const void* data, size_t size, bool ownerOnly) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    FileDescriptor file{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ownerOnly ? 0600 : 0666)};
    if (file.fd < 0) Fail("Cannot create", temp, errno);
    auto failAndRemove = [&](const char* what) {
        int error = errno;
        ::close(file.Release());
        ::unlink(temp.c_str());
        Fail(what, temp, error);
    };
    // A leftover temporary file keeps its old mode through O_CREAT, so set it explicitly.
    if (ownerOnly && ::fchmod(file.fd, 0600) != 0) failAndRemove("Cannot restrict");
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t written = ::write(file.fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            failAndRemove("Cannot write");
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    if (::fsync(file.fd) != 0) failAndRemove("Cannot sync");
    if (::close(file.Release()) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        Fail("Cannot close", temp, error);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        Fail("Cannot replace", path, error);
    }
    SyncFolder(path);
}

}  // namespace

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::string ReadAllText(const std::filesystem::path& path) { return ReadAll<std::string>(path); }

Bytes ReadAllBytes(const std::filesystem::path& path) { return ReadAll<Bytes>(path); }

void WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text, bool ownerOnly) {
    WriteAtomic(path, text.data(), text.size(), ownerOnly);
}

void WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, bool ownerOnly) {
    WriteAtomic(path, bytes.data(), bytes.size(), ownerOnly);
}

void Delete(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error && error != std::errc::no_such_file_or_directory) Fail("Cannot delete", path, error);
}

void Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error)
        throw std::runtime_error("Cannot move '" + from.string() + "' to '" + to.string() + "': " + error.message());
}

void CreateDirectories(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Fail("Cannot create folder", path, error);
}

}  // namespace Tavolin::Engine::Files
