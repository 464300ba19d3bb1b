// File helpers: atomic replacement, owner-only files, links at the temporary name, writes that
// fail part-way, size limits on reading and readable failures.
#include "engine/platform/Files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>

#include "support/FileSizeLimit.hpp"
#include "support/TempFolder.hpp"

using namespace Tavolin::Engine;
using Tavolin::Tests::FileSizeLimit;
using Tavolin::Tests::TempFolder;

namespace {
// Runs the Files helpers against a real directory: each test makes its own TempFolder, writes
// through the atomic calls and then reads back content, permission bits or the directory listing.
// ModeOf and Entries do the looking from outside Files, so a wrong mode or a leftover cannot be
// hidden by the code under test. Several tests first plant something at the target's name plus
// ".tmp", because that is the name the atomic write is expected to pass through before the final
// replacement.
unsigned ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    // A failed stat is reported but does not stop the test; info was zeroed, so the mode comes
    // back as 0 and an expected 0600 fails too.
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    // The mask drops the file type bits: a regular file with st_mode 0100600 gives 0600.
    return info.st_mode & 0777;
}

std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // directory_iterator promises no order, so exact list comparisons need the sort.
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

TEST(Files, AtomicWriteReplacesContentAndLeavesNoTemporaryFile) {
    TempFolder folder;
    auto file = folder.Path() / "save.json";
    // The longer text goes first so that overwriting in place without truncating would show: the
    // second write would leave "second and longer than the second".
    Files::WriteAllTextAtomic(file, "first, and longer than the second");
    Files::WriteAllTextAtomic(file, "second");
    EXPECT_EQ(Files::ReadAllText(file), "second");
    // Comparing the whole listing catches a leftover under whatever name it has.
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"save.json"});
}

TEST(Files, BytesSurviveARoundTripExactly) {
    TempFolder folder;
    auto file = folder.Path() / "blob";
    // Zero bytes at both ends would be lost by code that treats the data as a C string, and 0x0a
    // and 0x0d would change under newline translation.
    Bytes data{0x00, 0xff, 0x0a, 0x0d, 0x1a, 0x80, 0x00};
    Files::WriteAllBytesAtomic(file, data);
    EXPECT_EQ(Files::ReadAllBytes(file), data);
    // Writing nothing is valid: it replaces the seven bytes with an empty file, which reads back
    // as empty instead of failing.
    Files::WriteAllBytesAtomic(file, Bytes{});
    EXPECT_TRUE(Files::ReadAllBytes(file).empty());
}

TEST(Files, OwnerOnlyFilesAreMode0600WhateverWasThereBefore) {
    struct Case {
        const char* name;
        bool existingFile;
        bool staleTemporary;
    };
    for (const Case& c : {Case{"new file", false, false}, Case{"existing 0644 file", true, false},
                          Case{"stale 0666 temporary", false, true}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        auto file = folder.Path() / "secret";
        auto temp = folder.Path() / "secret.tmp";
        if (c.existingFile) {
            Files::WriteAllTextAtomic(file, "old");
            // chmod sets the mode regardless of the umask, so the case starts from exactly 0644 on
            // any machine.
            ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
        }
        if (c.staleTemporary) {
            Files::WriteAllTextAtomic(temp, "left over by a crash");
            ASSERT_EQ(::chmod(temp.c_str(), 0666), 0);
        }
        // The last argument asks for an owner-only file. Neither the old target's mode nor the
        // stale temporary's may carry over to the result.
        Files::WriteAllTextAtomic(file, "new", true);
        EXPECT_EQ(ModeOf(file), 0600u);
        EXPECT_EQ(Files::ReadAllText(file), "new");
        EXPECT_FALSE(Files::Exists(temp));
    }
}

TEST(Files, FailuresThrowNamingTheFile) {
    TempFolder folder;
    auto missing = folder.Path() / "missing.txt";
    try {
        Files::ReadAllText(missing);
        // FAIL returns from the test without throwing, so the handler below sees just what
        // ReadAllText threw. EXPECT_THROW would not let the message be inspected.
        FAIL() << "reading a missing file must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("missing.txt"), std::string::npos) << e.what();
    }
    // A folder exists and has a name like a file, yet reading it must throw instead of giving
    // empty bytes.
    EXPECT_THROW(Files::ReadAllBytes(folder.Path()), std::runtime_error);
    // An atomic write does not create missing parents; callers use CreateDirectories first.
    EXPECT_THROW(Files::WriteAllTextAtomic(folder.Path() / "no" / "such" / "folder" / "f", "x"), std::runtime_error);
    EXPECT_THROW(Files::Move(missing, folder.Path() / "elsewhere"), std::runtime_error);
}

TEST(Files, DeleteToleratesMissingAndMoveReplacesTarget) {
    TempFolder folder;
    EXPECT_NO_THROW(Files::Delete(folder.Path() / "never-existed"));
    auto from = folder.Path() / "a";
    auto to = folder.Path() / "b";
    Files::WriteAllTextAtomic(from, "from");
    Files::WriteAllTextAtomic(to, "to");
    Files::Move(from, to);
    EXPECT_FALSE(Files::Exists(from));
    EXPECT_EQ(Files::ReadAllText(to), "from");
    Files::Delete(to);
    EXPECT_FALSE(Files::Exists(to));
    Files::CreateDirectories(folder.Path() / "x" / "y");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "x" / "y"));
}

TEST(Files, ALinkAtTheTemporaryNameIsReplacedNeverWrittenThrough) {
    struct Case {
        const char* name;
        bool targetExists;
    };
    for (const Case& c : {Case{"link to a file", true}, Case{"link to a file not yet there", false}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        auto file = folder.Path() / "save.json";
        auto target = folder.Path() / "elsewhere.txt";
        if (c.targetExists) Files::WriteAllTextAtomic(target, "precious");
        // The second case makes a dangling link: opening it for creation in the ordinary way would
        // follow it and create elsewhere.txt.
        std::filesystem::create_symlink(target, folder.Path() / "save.json.tmp");

        Files::WriteAllTextAtomic(file, "saved", true);
        EXPECT_EQ(Files::ReadAllText(file), "saved");
        // Renaming the link itself into place would make save.json a link. ModeOf follows links,
        // so it could not tell the difference.
        EXPECT_FALSE(std::filesystem::is_symlink(file));
        EXPECT_EQ(ModeOf(file), 0600u);
        if (c.targetExists) EXPECT_EQ(Files::ReadAllText(target), "precious");
        else EXPECT_FALSE(Files::Exists(target));
        // symlink_status looks at the link itself. A plain exists would follow a dangling link,
        // answer false and miss a link that was left behind.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder.Path() / "save.json.tmp")));
    }
}

TEST(Files, AWriteOrCopyThatFailsPartWayLeavesNothingBehind) {
    TempFolder folder;
    auto file = folder.Path() / "save.json";
    auto source = folder.Path() / "big";
    Files::WriteAllTextAtomic(file, "old");
    // The 256 KiB source has to be written before the 64 KiB limit starts, and the braces end the
    // limit before the copy is tried again.
    Files::WriteAllTextAtomic(source, std::string(256 * 1024, 'x'));
    {
        FileSizeLimit full(64 * 1024);
        EXPECT_THROW(Files::WriteAllTextAtomic(file, std::string(256 * 1024, 'y')), std::runtime_error);
        EXPECT_THROW(Files::CopyAtomic(source, folder.Path() / "copy", true), std::runtime_error);
    }
    EXPECT_EQ(Files::ReadAllText(file), "old");
    // Neither "copy" nor a temporary may remain, and the old save must still be whole.
    EXPECT_EQ(Entries(folder.Path()), (std::vector<std::string>{"big", "save.json"}));

    Files::CopyAtomic(source, folder.Path() / "copy", true);
    EXPECT_EQ(Files::ReadAllText(folder.Path() / "copy"), Files::ReadAllText(source));
    EXPECT_EQ(ModeOf(folder.Path() / "copy"), 0600u);
}

TEST(Files, ReadingRefusesAFileBeyondTheLimitAndDigestsNameTheContent) {
    TempFolder folder;
    auto file = folder.Path() / "f";
    Files::WriteAllTextAtomic(file, "abc");
    // The limit is inclusive: three bytes pass a limit of 3 and are refused at 2.
    EXPECT_EQ(Files::ReadAllText(file, 3), "abc");
    EXPECT_THROW(Files::ReadAllText(file, 2), std::runtime_error);
    EXPECT_THROW(Files::ReadAllBytes(file, 2), std::runtime_error);
    // The expected text is fixed, so a change of digest algorithm or of letter case fails here.
    EXPECT_EQ(Files::ContentDigest(file), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
