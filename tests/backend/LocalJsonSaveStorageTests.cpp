// The save file on disk: atomic replacement, owner-only mode, recovery from a left-over
// temporary file, links at the temporary name, oversized files, an unreadable file kept aside
// (once per content, never half) before anything replaces it, and failed writes announced.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "engine/platform/Application.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Log.hpp"
#include "services/LocalJsonSaveStorage.hpp"
#include "support/FileSizeLimit.hpp"
#include "support/TempFolder.hpp"

namespace Tavolin::Tests {
namespace {

namespace fs = std::filesystem;
using Services::LocalJsonSaveStorage;
using Services::PlayerSaveData;

// Gives each test its own data folder. Storages are built inside the tests, after SetUp has set
// the path they resolve their file name against.
class LocalJsonSaveStorageTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Application::SetPersistentDataPath(folder.Path()); }
    // The path is shared by the whole process, so it is cleared to keep later tests from
    // inheriting this folder.
    void TearDown() override { Engine::Application::SetPersistentDataPath({}); }

    // Matches by prefix, because the part after the label differs from copy to copy. Directory
    // order is unspecified, so a test that expects several copies must sort what it reads.
    std::vector<fs::path> Backups(const std::string& label = "bad") const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(folder.Path())) {
            if (e.path().filename().string().rfind("player_profile.json." + label + "-", 0) == 0)
                found.push_back(e.path());
        }
        return found;
    }
    // Sorted, since a directory is listed in no particular order and the tests compare whole
    // lists.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder.Path())) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The mask drops the file type bits and leaves the permissions. stat follows links, so this is
    // the mode of the target.
    static unsigned Mode(const fs::path& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_mode & 0777;
    }
    // Loading must refuse the file as unreadable, saying so.
    static void ExpectUnreadable(LocalJsonSaveStorage& storage) {
        Engine::LogCapture log;
        std::optional<PlayerSaveData> data;
        EXPECT_FALSE(storage.TryLoad(data));
        EXPECT_FALSE(data.has_value());
        // The message says that the save could not be read. The text stops at the colon because
        // the reason that follows varies.
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[Save] Не удалось прочитать сохранение: "));
    }
    // The crystals serve as a mark that tells which record ended up in a file.
    static PlayerSaveData Record(int crystals) {
        PlayerSaveData d;
        d.nickname = "Saved";
        d.crystals = crystals;
        return d;
    }

    // Built before SetUp and destroyed after TearDown, so the data path never outlives the folder.
    TempFolder folder;
};

TEST_F(LocalJsonSaveStorageTest, PathIsTheFileInTheDataFolder) {
    LocalJsonSaveStorage storage("player_profile.json");
    EXPECT_EQ(storage.FilePath(), folder.Path() / "player_profile.json");
}

TEST_F(LocalJsonSaveStorageTest, MissingFileLoadsNothing) {
    LocalJsonSaveStorage storage("player_profile.json");
    // Starts filled, so the check below shows that a failed load empties the result instead of
    // leaving an old record in it.
    std::optional<PlayerSaveData> data = PlayerSaveData{};
    EXPECT_FALSE(storage.TryLoad(data));
    EXPECT_FALSE(data.has_value());
}

TEST_F(LocalJsonSaveStorageTest, SavedRecordLoadsBackAndOnlyItsOwnerMayReadIt) {
    LocalJsonSaveStorage storage("player_profile.json");
    storage.Save(Record(77));
    EXPECT_EQ(Mode(storage.FilePath()), 0600u);
    EXPECT_FALSE(fs::exists(storage.TempPath()));

    std::optional<PlayerSaveData> data;
    // A second storage does the reading, so the record must come from disk and not from anything
    // the first one holds.
    ASSERT_TRUE(LocalJsonSaveStorage("player_profile.json").TryLoad(data));
    EXPECT_EQ(data->crystals, 77);
    EXPECT_EQ(data->nickname, "Saved");
}

// Each save replaces the whole file, however long the previous one was; a record that cannot be
// written at all leaves the last good file exactly as it was.
TEST_F(LocalJsonSaveStorageTest, EachSaveReplacesTheFileAndAnUnwritableRecordLeavesTheLastOne) {
    LocalJsonSaveStorage storage("player_profile.json");
    PlayerSaveData large = Record(1);
    // 200 cards make the first file far longer than the second. If the second save wrote over it
    // in place, the old tail would remain after the new text.
    for (int i = 0; i < 200; ++i) large.cards.push_back({"card-" + std::to_string(i), 1});
    storage.Save(large);
    storage.Save(Record(2));
    const std::string saved = Engine::Files::ReadAllText(storage.FilePath(), LocalJsonSaveStorage::MaxFileBytes);
    EXPECT_EQ(saved, Services::SerializePlayerSaveData(Record(2)));

    int failures = 0;
    auto sub = storage.WriteFailed().Subscribe([&] { ++failures; });
    PlayerSaveData broken = Record(3);
    // The byte 0xff never occurs in valid UTF-8, so the record cannot be turned into JSON and the
    // save fails before it can replace the good file.
    broken.nickname = "\xff";
    Engine::LogCapture log;
    storage.Save(broken);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[Save] Не удалось записать сохранение: "));
    EXPECT_EQ(Engine::Files::ReadAllText(storage.FilePath(), LocalJsonSaveStorage::MaxFileBytes), saved);
    EXPECT_FALSE(fs::exists(storage.TempPath()));
}

TEST_F(LocalJsonSaveStorageTest, CompleteTempFileIsRecoveredWhenTheSaveIsMissing) {
    LocalJsonSaveStorage storage("player_profile.json");
    // This is the state left when a save stops after writing the temporary file but before
    // renaming it. Loading finishes the job: the record is returned and the file moves to its real
    // name.
    folder.Write("player_profile.json.tmp", Services::SerializePlayerSaveData(Record(31)));
    Engine::LogCapture log;
    std::optional<PlayerSaveData> data;
    ASSERT_TRUE(storage.TryLoad(data));
    EXPECT_EQ(data->crystals, 31);
    EXPECT_TRUE(fs::exists(storage.FilePath()));
    EXPECT_FALSE(fs::exists(storage.TempPath()));
}

TEST_F(LocalJsonSaveStorageTest, TruncatedTempFileIsNotUsed) {
    LocalJsonSaveStorage storage("player_profile.json");
    std::string text = Services::SerializePlayerSaveData(Record(31));
    // Half of the text is not complete JSON, so it must count as no save at all rather than as a
    // partial record.
    folder.Write("player_profile.json.tmp", text.substr(0, text.size() / 2));
    Engine::LogCapture log;
    std::optional<PlayerSaveData> data;
    EXPECT_FALSE(storage.TryLoad(data));
    EXPECT_FALSE(data.has_value());
}

TEST_F(LocalJsonSaveStorageTest, TempFileIsIgnoredWhileTheSaveExists) {
    LocalJsonSaveStorage storage("player_profile.json");
    storage.Save(Record(1));
    // The temporary file is a valid record too, but while the real save exists it wins: 1 is
    // loaded, not 2.
    folder.Write("player_profile.json.tmp", Services::SerializePlayerSaveData(Record(2)));
    std::optional<PlayerSaveData> data;
    ASSERT_TRUE(storage.TryLoad(data));
    EXPECT_EQ(data->crystals, 1);
}

TEST_F(LocalJsonSaveStorageTest, UnreadableFileIsKeptAsideBeforeTheFirstSave) {
    const std::string garbage = "{\"crystals\": 500, \"cards\": [";  // cut off mid-write by some old bug
    fs::path file = folder.Write("player_profile.json", garbage);
    LocalJsonSaveStorage storage("player_profile.json");
    ExpectUnreadable(storage);
    Engine::LogCapture log;
    // Loading alone changes nothing on disk.
    EXPECT_EQ(Engine::Files::ReadAllText(file), garbage);
    EXPECT_TRUE(Backups().empty());

    // The storage remembers from the failed load that the file is unreadable, and copies it aside
    // before this save replaces it.
    storage.Save(Record(5));
    std::vector<fs::path> backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(Engine::Files::ReadAllText(backups[0]), garbage);
    EXPECT_EQ(Mode(backups[0]), 0600u);
    // The warning names the copy, so that the lost progress can be found by hand.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, backups[0].filename().string()));

    // Only the first save keeps a copy; later ones just write.
    storage.Save(Record(6));
    EXPECT_EQ(Backups().size(), 1u);
    EXPECT_EQ(Services::ParsePlayerSaveData(Engine::Files::ReadAllText(file)).crystals, 6);
}

TEST_F(LocalJsonSaveStorageTest, DeletingAnUnreadableFileKeepsItAside) {
    folder.Write("player_profile.json", "not json");
    LocalJsonSaveStorage storage("player_profile.json");
    Engine::LogCapture log;
    std::optional<PlayerSaveData> data;
    storage.TryLoad(data);
    storage.Delete();
    EXPECT_FALSE(fs::exists(storage.FilePath()));
    EXPECT_EQ(Backups().size(), 1u);
}

TEST_F(LocalJsonSaveStorageTest, DeleteRemovesTheFileAndAnyTempFile) {
    LocalJsonSaveStorage storage("player_profile.json");
    storage.Save(Record(1));
    // If Delete left this file behind, the next load would find no save, recover the temporary one
    // and bring the deleted progress back.
    folder.Write("player_profile.json.tmp", Services::SerializePlayerSaveData(Record(2)));
    storage.Delete();
    EXPECT_FALSE(fs::exists(storage.FilePath()));
    EXPECT_FALSE(fs::exists(storage.TempPath()));
    std::optional<PlayerSaveData> data;
    EXPECT_FALSE(storage.TryLoad(data));
}

TEST_F(LocalJsonSaveStorageTest, FailedWriteIsLoggedAnnouncedAndDoesNotThrow) {
    // The data folder is a plain file, so nothing can be written below it.
    fs::path blocker = folder.Write("blocker", "x");
    Engine::Application::SetPersistentDataPath(blocker);
    LocalJsonSaveStorage storage("player_profile.json");
    int failures = 0;
    auto sub = storage.WriteFailed().Subscribe([&] { ++failures; });
    Engine::LogCapture log;
    EXPECT_NO_THROW(storage.Save(Record(1)));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[Save] Не удалось записать сохранение: "));
    EXPECT_NO_THROW(storage.Save(Record(2)));
    // Every failed save is announced, not only the first, so listeners must cope with repeated
    // calls.
    EXPECT_EQ(failures, 2);
}

TEST_F(LocalJsonSaveStorageTest, KeepingAsideThatFailsPartWayLeavesNothingAndTheNextSaveTriesAgain) {
    // The object is never closed, so it cannot be parsed. At 200 KB it exceeds the 64 KB limit set
    // below while a small record fits, so the saves fail because of the copy and not because of
    // their own size.
    const std::string garbage = "{\"crystals\": " + std::string(200 * 1024, '9');  // unreadable, 200 KB
    fs::path file = folder.Write("player_profile.json", garbage);
    // With 0644 on the original, the 0600 expected of the copy cannot simply be inherited.
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    LocalJsonSaveStorage storage("player_profile.json");
    int failures = 0;
    auto sub = storage.WriteFailed().Subscribe([&] { ++failures; });
    Engine::LogCapture log;
    std::optional<PlayerSaveData> data;
    EXPECT_FALSE(storage.TryLoad(data));
    {
        FileSizeLimit full(64 * 1024);  // the disk fills up during the copy
        storage.Save(Record(5));
        storage.Save(Record(6));
    }
    EXPECT_EQ(failures, 2);
    // The half-written copy must be gone, and no temporary file may remain. The unreadable
    // original stays in place, because replacing it without a full copy would lose it.
    EXPECT_EQ(Names(), std::vector<std::string>{"player_profile.json"});
    EXPECT_EQ(Engine::Files::ReadAllText(file), garbage);

    // The limit ended with the block above. The failed attempts did not mark the file as kept, so
    // this save makes the copy first and then writes; the failure count stays at 2.
    storage.Save(Record(7));
    std::vector<fs::path> backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(Engine::Files::ReadAllText(backups[0]), garbage);
    EXPECT_EQ(Mode(backups[0]), 0600u);
    EXPECT_EQ(Services::ParsePlayerSaveData(Engine::Files::ReadAllText(file)).crystals, 7);
    EXPECT_EQ(failures, 2);
}

TEST_F(LocalJsonSaveStorageTest, OneContentIsKeptAsideOnceHoweverOftenItIsFound) {
    // The same unreadable file at every launch (the save after the copy never landed), then another.
    for (const char* garbage : {"not json", "not json", "{ also broken"}) {
        folder.Write("player_profile.json", garbage);
        // A new storage each round has no memory of earlier ones, so only the copies on disk can
        // show that a content was already kept. Three rounds with two different contents leave two
        // copies.
        LocalJsonSaveStorage storage("player_profile.json");
        Engine::LogCapture log;
        std::optional<PlayerSaveData> data;
        EXPECT_FALSE(storage.TryLoad(data));
        storage.Save(Record(1));
    }
    std::vector<fs::path> backups = Backups();
    ASSERT_EQ(backups.size(), 2u);
    std::vector<std::string> kept = {Engine::Files::ReadAllText(backups[0]), Engine::Files::ReadAllText(backups[1])};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"not json", "{ also broken"}));
}

TEST_F(LocalJsonSaveStorageTest, OversizedFileIsKeptAsideWithoutBeingParsed) {
    // Well-formed, but far beyond any real save.
    const std::string huge = "{\"crystals\": 5, \"pad\": \"" + std::string(LocalJsonSaveStorage::MaxFileBytes, 'x') + "\"}";
    fs::path file = folder.Write("player_profile.json", huge);
    LocalJsonSaveStorage storage("player_profile.json");
    ExpectUnreadable(storage);
    Engine::LogCapture log;
    storage.Save(Record(3));
    std::vector<fs::path> backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    // The copy is complete although the file is larger than loading accepts; the limit does not
    // cut what is kept aside.
    EXPECT_EQ(fs::file_size(backups[0]), huge.size());
    EXPECT_EQ(Services::ParsePlayerSaveData(Engine::Files::ReadAllText(file)).crystals, 3);
}

TEST_F(LocalJsonSaveStorageTest, ALinkAtTheTemporaryNameNeitherRedirectsASaveNorIsLoaded) {
    // The target is a valid record with a mark of its own. Following the link on load would return
    // 99, and following it on save would overwrite this file.
    fs::path victim = folder.Write("victim.json", Services::SerializePlayerSaveData(Record(99)));
    fs::create_symlink(victim, folder.Path() / "player_profile.json.tmp");
    LocalJsonSaveStorage storage("player_profile.json");
    std::optional<PlayerSaveData> data;
    EXPECT_FALSE(storage.TryLoad(data));
    EXPECT_TRUE(fs::exists(victim));

    storage.Save(Record(4));
    EXPECT_EQ(Services::ParsePlayerSaveData(Engine::Files::ReadAllText(victim)).crystals, 99);
    EXPECT_EQ(Services::ParsePlayerSaveData(Engine::Files::ReadAllText(storage.FilePath())).crystals, 4);
    // Renaming a link into place would leave the save pointing at the other file, so the result
    // must be a regular file.
    EXPECT_FALSE(fs::is_symlink(storage.FilePath()));
    EXPECT_EQ(Names(), (std::vector<std::string>{"player_profile.json", "victim.json"}));
}

}  // namespace
}  // namespace Tavolin::Tests
