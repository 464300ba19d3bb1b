// POSIX implementation of the file helpers (open/write/fsync/rename for the atomic writes).
#include "engine/platform/Files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/evp.h>

#include <cerrno>
#include <cstring>
#include <memory>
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

// Reads an open file to its end in pieces, handing each to `take`.
template <class Take>
void ReadPieces(int fd, const std::filesystem::path& path, Take take) {
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot read", path, errno);
        }
        if (got == 0) return;
        take(buffer, static_cast<size_t>(got));
    }
}

template <class Container>
Container ReadAll(const std::filesystem::path& path, size_t maxBytes) {
    FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) Fail("Cannot open", path, errno);
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) Fail("Cannot read", path, errno);
    if (S_ISDIR(info.st_mode)) Fail("Cannot read", path, EISDIR);
    if (info.st_size > 0 && static_cast<std::uintmax_t>(info.st_size) > maxBytes) Fail("Cannot read", path, EFBIG);
    Container data;
    // The size is a hint only: the file may change while we read it, so the limit is kept below too.
    data.reserve(info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0);
    ReadPieces(file.fd, path, [&](const char* piece, size_t size) {
        if (size > maxBytes - data.size()) Fail("Cannot read", path, EFBIG);
        data.insert(data.end(), piece, piece + size);
    });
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

// Creates the temporary file anew: a leftover of a crash is removed first, and the new one is
// made exclusively without following links, so a link planted at that name can never turn a
// save into a write somewhere else. unlink removes a link itself, never what it points to.
int CreateTemporary(const std::filesystem::path& temp, bool ownerOnly) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, ownerOnly ? 0600 : 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) return -1;
        if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return -1;
    }
    errno = EEXIST;
    return -1;
}

// A file written beside its final name and renamed over it only when complete and synced; on
// any failure, and when dropped uncommitted, the temporary file is removed.
class AtomicFile {
public:
    AtomicFile(std::filesystem::path path, bool ownerOnly) : _path(std::move(path)), _temp(_path) {
        _temp += ".tmp";
        _file.fd = CreateTemporary(_temp, ownerOnly);
        if (_file.fd < 0) Fail("Cannot create", _temp, errno);
    }
    ~AtomicFile() {
        if (_file.fd >= 0) ::close(_file.Release());
        if (!_committed) ::unlink(_temp.c_str());
    }
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void Write(const void* data, size_t size) {
        const char* bytes = static_cast<const char*>(data);
        while (size > 0) {
            ssize_t written = ::write(_file.fd, bytes, size);
            if (written < 0) {
                if (errno == EINTR) continue;
                Fail("Cannot write", _temp, errno);
            }
            bytes += written;
            size -= static_cast<size_t>(written);
        }
    }

    void Commit() {
        if (::fsync(_file.fd) != 0) Fail("Cannot sync", _temp, errno);
        if (::close(_file.Release()) != 0) Fail("Cannot close", _temp, errno);
        if (::rename(_temp.c_str(), _path.c_str()) != 0) Fail("Cannot replace", _path, errno);
        _committed = true;
        SyncFolder(_path);
    }

private:
    std::filesystem::path _path;
    std::filesystem::path _temp;
    FileDescriptor _file;
    bool _committed = false;
};

void WriteAtomic(const std::filesystem::path& path, const void* data, size_t size, bool ownerOnly) {
    AtomicFile file(path, ownerOnly);
    file.Write(data, size);
    file.Commit();
}

}  // namespace

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::string ReadAllText(const std::filesystem::path& path, size_t maxBytes) {
    return ReadAll<std::string>(path, maxBytes);
}

Bytes ReadAllBytes(const std::filesystem::path& path, size_t maxBytes) { return ReadAll<Bytes>(path, maxBytes); }

void WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text, bool ownerOnly) {
    WriteAtomic(path, text.data(), text.size(), ownerOnly);
}

void WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, bool ownerOnly) {
    WriteAtomic(path, bytes.data(), bytes.size(), ownerOnly);
}

void CopyAtomic(const std::filesystem::path& from, const std::filesystem::path& to, bool ownerOnly) {
    FileDescriptor source{::open(from.c_str(), O_RDONLY | O_CLOEXEC)};
    if (source.fd < 0) Fail("Cannot open", from, errno);
    AtomicFile copy(to, ownerOnly);
    ReadPieces(source.fd, from, [&](const char* piece, size_t size) { copy.Write(piece, size); });
    copy.Commit();
}

std::string ContentDigest(const std::filesystem::path& path) {
    FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) Fail("Cannot open", path, errno);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("Cannot digest '" + path.string() + "': no SHA-256");
    ReadPieces(file.fd, path,
               [&](const char* piece, size_t size) { EVP_DigestUpdate(context.get(), piece, size); });
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_DigestFinal_ex(context.get(), digest, &length);
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    for (unsigned i = 0; i < length; ++i) {
        text += Hex[digest[i] >> 4];
        text += Hex[digest[i] & 15];
    }
    return text;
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
