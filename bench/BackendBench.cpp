// Cost of saving the player's record, which happens after every change on the main thread:
// serialising alone, and the whole write (count map → stacks, JSON, synced atomic replace), each
// beside the floor it is held against: the same bytes written, synced and renamed by hand.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>

#include "data/GameConfig.hpp"
#include "engine/core/Guid.hpp"
#include "engine/platform/Application.hpp"
#include "services/LocalGameBackend.hpp"
#include "services/LocalJsonSaveStorage.hpp"
#include "services/LocalNicknameValidator.hpp"

using namespace Tavolin;

namespace {

// A heavy player: 1,000 different cards owned and 200 kinds of booster held.
Services::PlayerSaveData LargeRecord() {
    Services::PlayerSaveData d;
    d.playerId = Engine::Guid::New().ToString();
    d.registered = true;
    d.nickname = "Коллекционер";
    d.crystals = 123456;
    for (int i = 0; i < 1000; ++i) d.cards.push_back({"card-" + std::to_string(i), 1 + i % 7});
    for (int i = 0; i < 200; ++i) d.unopenedBoosters.push_back({"booster-" + std::to_string(i), 1 + i % 3});
    d.decks.push_back({"Deck 1", {"card-1", "card-2", "card-3", "card-4"}});
    return d;
}

class DataFolder {
public:
    DataFolder() : _path(std::filesystem::temp_directory_path() / ("tavolin-bench-" + Engine::Guid::New().ToString())) {
        std::filesystem::create_directories(_path);
        Engine::Application::SetPersistentDataPath(_path);
    }
    ~DataFolder() {
        Engine::Application::SetPersistentDataPath({});
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Hands the loaded record to the backend once, then writes through to the file.
class PreloadedStorage final : public Services::ISaveStorage {
public:
    explicit PreloadedStorage(Services::PlayerSaveData data) : _data(std::move(data)), _file("player_profile.json") {}
    bool TryLoad(std::optional<Services::PlayerSaveData>& data) override {
        data = _data;
        return true;
    }
    void Save(const Services::PlayerSaveData& data) override { _file.Save(data); }
    void Delete() override { _file.Delete(); }

private:
    Services::PlayerSaveData _data;
    Services::LocalJsonSaveStorage _file;
};

void SaveSerializeOnly(benchmark::State& state) {
    Services::PlayerSaveData record = LargeRecord();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = Services::SerializePlayerSaveData(record);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveSerializeOnly)->Unit(benchmark::kMicrosecond);

// The floor of a save: the same bytes written to a new file, synced, closed and renamed over the
// previous one, with nothing else (no folder sync, no checks). Arg(1) adds the folder sync that
// the save keeps so that the rename itself survives a power cut.
void RawWriteFsyncRename(benchmark::State& state) {
    DataFolder folder;
    const std::string text = Services::SerializePlayerSaveData(LargeRecord());
    const std::string temp = (folder.Path() / "raw.json.tmp").string();
    const std::string file = (folder.Path() / "raw.json").string();
    const bool syncFolder = state.range(0) != 0;
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return state.SkipWithError("cannot create the file");
        const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        const bool synced = ::fsync(fd) == 0;
        ::close(fd);
        if (!written || !synced || std::rename(temp.c_str(), file.c_str()) != 0)
            return state.SkipWithError("the write failed");
        if (syncFolder) {
            const int dir = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dir >= 0) {
                ::fsync(dir);
                ::close(dir);
            }
        }
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.SetLabel(syncFolder ? "with folder sync" : "file only");
}
BENCHMARK(RawWriteFsyncRename)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The storage's Save() of the same record: serialise, then the synced atomic replace.
void SaveWholeWrite(benchmark::State& state) {
    DataFolder folder;
    Services::LocalJsonSaveStorage storage("player_profile.json");
    Services::PlayerSaveData record = LargeRecord();
    for (auto _ : state) storage.Save(record);
}
BENCHMARK(SaveWholeWrite)->Unit(benchmark::kMicrosecond);

// The backend's own Save(): the stacks rebuilt from the count map, then the whole write.
void BackendSave(benchmark::State& state) {
    DataFolder folder;
    auto config = std::make_shared<Data::GameConfig>();
    config->cards = std::make_shared<Data::CardDatabase>();
    PreloadedStorage storage(LargeRecord());
    Services::LocalNicknameValidator validator(3, 16);
    Services::LocalGameBackend backend(config, storage, validator);
    for (auto _ : state) backend.MarkWelcomeShown();  // sets one flag, then saves
}
BENCHMARK(BackendSave)->Unit(benchmark::kMicrosecond);

}  // namespace
