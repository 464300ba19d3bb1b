// File helpers: atomic replacement, owner-only files and readable failures.
#include "engine/platform/Files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>

#include "support/TempFolder.hpp"

using namespace Tavolin::Engine;
using Tavolin::Tests::TempFolder;

namespace {
unsigned ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 0777;
}

std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

TEST(Files, AtomicWriteReplacesContentAndLeavesNoTemporaryFile) {
    TempFolder folder;
    auto file = folder.Path() / "save.json";
    Files::WriteAllTextAtomic(file, "first, and longer than the second");
    Files::WriteAllTextAtomic(file, "second");
    EXPECT_EQ(Files::ReadAllText(file), "second");
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"save.json"});
}

TEST(Files, BytesSurviveARoundTripExactly) {
    TempFolder folder;
    auto file = folder.Path() / "blob";
    Bytes data{0x00, 0xff, 0x0a, 0x0d, 0x1a, 0x80, 0x00};
    Files::WriteAllBytesAtomic(file, data);
    EXPECT_EQ(Files::ReadAllBytes(file), data);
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
            ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
        }
        if (c.staleTemporary) {
            Files::WriteAllTextAtomic(temp, "left over by a crash");
            ASSERT_EQ(::chmod(temp.c_str(), 0666), 0);
        }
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
        FAIL() << "reading a missing file must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("missing.txt"), std::string::npos) << e.what();
    }
    EXPECT_THROW(Files::ReadAllBytes(folder.Path()), std::runtime_error);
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
