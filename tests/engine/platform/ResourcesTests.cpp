// Resources: one shared object per path and type, refused paths, JSON assets, and async loads
// that complete only when the frame loop delivers them.
#include "engine/platform/Resources.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.hpp"
#include "support/TempFolder.hpp"

using namespace Tavolin::Engine;
using Tavolin::Tests::TempFolder;

namespace {

// Drives the static Resources cache and its background reader over a small assets folder. Blocking
// loads give a shared object or null at once; asynchronous ones go from request to worker read to
// DeliverCompletions, which stands for the frame loop and is where tasks complete. Tests compare
// pointers to tell a cached object from a freshly loaded one, and Text to compare content. Cache,
// root and worker are shared by the process, so the fixture sets them up and takes them down
// around each test.
struct TestConfig {
    int lives = 3;
    std::string title = "untitled";
};
// The JSON library finds this by argument type. A missing key keeps the value already in c, so
// lives stays 3, while a key of the wrong type makes value() throw; the "many" case below relies
// on that.
void from_json(const nlohmann::json& j, TestConfig& c) {
    c.lives = j.value("lives", c.lives);
    c.title = j.value("title", c.title);
}

// Has no RegisterJsonType call, so loading it must be refused however good the file is.
struct NeverRegistered {};

std::string Text(const std::shared_ptr<const Bytes>& bytes) {
    // A null load becomes readable text, so a failing comparison prints it instead of
    // dereferencing null.
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<null>";
}

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        _root = _folder.Path() / "assets";
        std::filesystem::create_directories(_root);
        Resources::SetRoot(_root);
        Resources::RegisterJsonType<TestConfig>();
    }
    void TearDown() override {
        // The order matters: stop the worker, deliver what it left queued, then empty the cache.
        // Otherwise a completion from this test could run inside the next one.
        Resources::Shutdown();
        Resources::DeliverCompletions();
        Resources::UnloadAll();
        Resources::SetRoot({});
    }
    // Paths are relative to the assets root. Tests that need a file outside it call _folder.Write
    // directly.
    void Write(const std::string& relative, const std::string& content) { _folder.Write("assets/" + relative, content); }

    // Waits for the worker, then lets the frame loop deliver.
    static void FinishReads() {
        Resources::WaitForPendingReads();
        Resources::DeliverCompletions();
    }

    TempFolder _folder;
    std::filesystem::path _root;
};

}  // namespace

TEST_F(ResourcesTest, SamePathGivesSameObjectUntilUnloaded) {
    Write("Texts/intro.txt", "hello");
    auto first = Resources::Load<Bytes>("Texts/intro");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Text(first), "hello");
    // Compares pointers, not content: the second load must be the very same object.
    EXPECT_EQ(Resources::Load<Bytes>("Texts/intro"), first);
    EXPECT_EQ(Resources::Load<Bytes>("./Texts//intro"), first);  // one file, one object

    Resources::Unload("Texts/intro");
    auto second = Resources::Load<Bytes>("Texts/intro");
    ASSERT_NE(second, nullptr);
    // Holding first keeps its memory in use, so a new object cannot land on the same address and
    // pass for the old one.
    EXPECT_NE(second, first);
    EXPECT_EQ(Text(first), "hello");  // holders keep what they had
}

// An exact name beats any extension, and .bytes beats .txt, which is tried when nothing earlier
// exists.
TEST_F(ResourcesTest, ExactFileWinsThenExtensionsInOrder) {
    Write("a", "exact");
    Write("a.bytes", "bytes");
    Write("b.txt", "txt");
    Write("b.bytes", "bytes");
    Write("c.txt", "txt");
    EXPECT_EQ(Text(Resources::Load<Bytes>("a")), "exact");
    EXPECT_EQ(Text(Resources::Load<Bytes>("b")), "bytes");
    EXPECT_EQ(Text(Resources::Load<Bytes>("c")), "txt");
}

TEST_F(ResourcesTest, EachTypeAtAPathIsItsOwnObjectAndUnloadDropsThemAll) {
    Write("Config/game.json", R"({"lives": 5})");
    auto config = Resources::Load<TestConfig>("Config/game.json");
    auto bytes = Resources::Load<Bytes>("Config/game.json");
    ASSERT_NE(config, nullptr);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(config->lives, 5);
    // Unload takes a path without a type, so one call must forget both the parsed config and the
    // raw bytes.
    Resources::Unload("Config/game.json");
    EXPECT_NE(Resources::Load<TestConfig>("Config/game.json"), config);
    EXPECT_NE(Resources::Load<Bytes>("Config/game.json"), bytes);
}

TEST_F(ResourcesTest, JsonAssetsKeepDefaultsForMissingKeys) {
    Write("Config/partial.json", R"({"title": "Тавола"})");
    // Asked for without its extension, so this also shows that .json is tried for a JSON type.
    auto config = Resources::Load<TestConfig>("Config/partial");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->title, "Тавола");
    EXPECT_EQ(config->lives, 3);
}

TEST_F(ResourcesTest, FailuresGiveNullAndALogLine) {
    Write("Config/broken.json", R"({"lives": )");
    Write("Config/wrongType.json", R"({"lives": "many"})");
    Write("Config/fine.json", "{}");
    struct Case {
        const char* name;
        // The asset type is a template argument, so each case wraps its own Load call.
        std::function<bool()> loadIsNull;
    };
    for (const Case& c : {
             Case{"missing file", [] { return Resources::Load<Bytes>("Nowhere/none") == nullptr; }},
             Case{"malformed json", [] { return Resources::Load<TestConfig>("Config/broken") == nullptr; }},
             Case{"wrong value type", [] { return Resources::Load<TestConfig>("Config/wrongType") == nullptr; }},
             Case{"unregistered type", [] { return Resources::Load<NeverRegistered>("Config/fine") == nullptr; }},
         }) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a line from an earlier failure cannot satisfy the check.
        LogCapture log;
        EXPECT_TRUE(c.loadIsNull());
        EXPECT_TRUE(log.Contains("[Resources]"));
    }
    // A failure is not cached: once the file is there, it loads.
    Write("Nowhere/none.txt", "now here");
    EXPECT_EQ(Text(Resources::Load<Bytes>("Nowhere/none")), "now here");
}

TEST_F(ResourcesTest, PathsLeavingTheAssetsFolderAreRefused) {
    _folder.Write("secret.txt", "outside");  // real files, so a refusal is not just "missing"
    Write("Inner/file.txt", "inner");
    // "Inner/../../secret" starts in a real folder and climbs out to the real secret.txt. The
    // absolute path built at run time also names an existing file, so a null there has to come
    // from the refusal. "Inner/" names a folder, not an asset.
    for (const std::string& path : std::vector<std::string>{"../secret", "../secret.txt", "Inner/../../secret", "Inner/../file", "/etc/passwd",
                             (_folder.Path() / "secret.txt").string(), std::string(), "Inner\\..\\..\\secret",
                             "Inner/"}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_EQ(Resources::Load<Bytes>(path), nullptr);
        EXPECT_TRUE(log.Contains("[Resources]"));
    }
}

TEST_F(ResourcesTest, AsyncLoadCompletesOnlyInDeliverCompletionsWithTheCachedObject) {
    Write("Art/card.bytes", "pixels");
    int calls = 0;
    auto task = Resources::LoadBytesAsync("Art/card");
    task.Then([&](const std::shared_ptr<const Bytes>&) { ++calls; });
    // A request is pending from the call until its delivery, not until its read ends, so the count
    // is still 1 after the wait below.
    EXPECT_EQ(Resources::PendingCount(), 1u);

    Resources::WaitForPendingReads();  // the read is done, the frame has not started
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Resources::PendingCount(), 1u);

    Resources::DeliverCompletions();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Resources::PendingCount(), 0u);
    EXPECT_EQ(Text(task.Result()), "pixels");
    // Delivery also fills the cache: a later blocking load gives the task's own object.
    EXPECT_EQ(Resources::Load<Bytes>("Art/card"), task.Result());
}

TEST_F(ResourcesTest, CachedAsyncLoadStillWaitsForDelivery) {
    Write("Art/card.bytes", "pixels");
    auto cached = Resources::Load<Bytes>("Art/card");
    auto task = Resources::LoadBytesAsync("Art/card");
    // A cached asset could be answered at once, but then callbacks would run before or after the
    // call returned depending on the cache. Completion always waits for delivery.
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(Resources::PendingCount(), 1u);
    Resources::DeliverCompletions();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), cached);
}

TEST_F(ResourcesTest, TwoAsyncLoadsOfOnePathDeliverOneObject) {
    Write("Art/card.bytes", "pixels");
    auto a = Resources::LoadBytesAsync("Art/card");
    auto b = Resources::LoadBytesAsync("Art/card");
    FinishReads();
    ASSERT_TRUE(a.IsCompleted() && b.IsCompleted());
    // Two nulls would compare equal, so this check gives the next one its meaning.
    ASSERT_NE(a.Result(), nullptr);
    EXPECT_EQ(a.Result(), b.Result());
}

TEST_F(ResourcesTest, MissingOrRefusedAsyncLoadsDeliverNullAndLog) {
    for (const char* path : {"Art/none", "../escape"}) {
        SCOPED_TRACE(path);
        // Starts before the request, so the line is caught whether it is logged at the call,
        // during the read or at delivery.
        LogCapture log;
        auto task = Resources::LoadBytesAsync(path);
        Resources::WaitForPendingReads();
        EXPECT_FALSE(task.IsCompleted());
        Resources::DeliverCompletions();
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result(), nullptr);
        EXPECT_TRUE(log.Contains("[Resources]"));
    }
}

TEST_F(ResourcesTest, UnloadDuringAReadKeepsTheFreshBytesOutOfTheCache) {
    Write("Art/card.bytes", "pixels");
    auto task = Resources::LoadBytesAsync("Art/card");
    // Whether or not the worker has finished by now, the bytes have not been delivered, so Unload
    // has to affect a request under way and not just stored objects.
    Resources::Unload("Art/card");
    FinishReads();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(Text(task.Result()), "pixels");
    // The task keeps its object alive, so a different pointer means the cache did not hold it.
    EXPECT_NE(Resources::Load<Bytes>("Art/card"), task.Result());
}

TEST_F(ResourcesTest, LoadsRequestedDuringDeliveryWaitForTheNextDelivery) {
    Write("a.txt", "A");
    Write("b.txt", "B");
    // Declared outside the callback, which assigns it by reference during delivery; until then it
    // is not valid.
    Task<std::shared_ptr<const Bytes>> second;
    Resources::LoadBytesAsync("a").Then([&](const std::shared_ptr<const Bytes>&) {
        second = Resources::LoadBytesAsync("a");  // cached by now, still not synchronous
    });
    // Delivers one round. If the round also took in what its callbacks queue, second would be
    // complete already.
    FinishReads();
    ASSERT_TRUE(second.IsValid());
    EXPECT_FALSE(second.IsCompleted());
    Resources::DeliverCompletions();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(Text(second.Result()), "A");
}

TEST_F(ResourcesTest, ShutdownIsRepeatableAndTheNextLoadRestartsTheWorker) {
    Write("a.txt", "A");
    auto before = Resources::LoadBytesAsync("a");
    Resources::Shutdown();
    Resources::Shutdown();
    {
        LogCapture quiet;  // a cancelled read logs
        Resources::DeliverCompletions();
    }
    // Whether the read beat the shutdown or was cancelled, the task completes now.
    EXPECT_TRUE(before.IsCompleted());
    // Empties the cache so that the next load needs the worker again instead of being answered
    // from memory.
    Resources::UnloadAll();

    auto after = Resources::LoadBytesAsync("a");
    FinishReads();
    ASSERT_TRUE(after.IsCompleted());
    EXPECT_EQ(Text(after.Result()), "A");
    EXPECT_EQ(Resources::PendingCount(), 0u);
}
