// Card-art cache: shared loads and textures, cancelled deliveries, the unused list and its
// eviction, the per-frame decode bound, the logged failures and the kept runner.
#include "ui/cards/CardArtCache.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CardArtCrypto.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/render/Texture.hpp"
#include "support/TempFolder.hpp"
#include "support/TestImages.hpp"
#include "ui/Statics.hpp"

using namespace Tavolin::Engine;
using Tavolin::Data::CardArtCrypto;
using Tavolin::Tests::TempFolder;
using Tavolin::UI::ArtCallback;
using Tavolin::UI::CardArtCache;

namespace {

using TexturePtr = std::shared_ptr<const Texture>;

// A w x h PNG of one colour, encoded in memory with SDL_image's writer.
Bytes Png(int w, int h, uint8_t red) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, red, 90, 30, 255));
    // A memory stream cannot grow, so the buffer holds the raw pixels plus 4096 bytes for the
    // format's own data: 4 x 6 gives 96 + 4096 = 4192. It is cut to the written length at the end.
    Bytes buffer(static_cast<size_t>(w * h * 4 + 4096));
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 tells the writer not to close the stream, because its position is read next to learn
    // how many bytes were written.
    const int status = IMG_SavePNG_RW(surface, rw, 0);
    const auto size = SDL_RWtell(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    if (status != 0 || size <= 0) return {};
    buffer.resize(static_cast<size_t>(size));
    return buffer;
}

// What each callback received, in the order the cache called them.
struct Deliveries {
    // Holding shared pointers lets a test look at a texture after the cache has dropped it and ask
    // whether it was destroyed.
    std::vector<std::pair<std::string, TexturePtr>> got;

    ArtCallback To(std::string who) {
        // The callback points back at this object, so the Deliveries must still exist whenever the
        // cache may call it.
        return [this, who](const TexturePtr& texture) { got.emplace_back(who, texture); };
    }
    std::vector<std::string> Who() const {
        std::vector<std::string> names;
        for (const auto& [who, texture] : got) names.push_back(who);
        return names;
    }
};

// Each test gets its own empty art folder and a cache without entries. The folder is declared
// before the host, so it is removed only after the engine has shut down.
class CardArtCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(_folder.Path());
        Tavolin::UI::ResetAllStatics();
    }
    void TearDown() override {
        // Reads still under way are finished and delivered first, while the cache and the root
        // they belong to are still there. Otherwise a late completion could land in the next test.
        Resources::WaitForPendingReads();
        Resources::DeliverCompletions();
        Tavolin::UI::ResetAllStatics();
        Resources::UnloadAll();
        Resources::SetRoot({});
    }

    // Ships the art of "CardArt/<name>" as the game's loader finds it.
    void WriteBlob(const std::string& name, const Bytes& blob) {
        const auto file = _folder.Path() / "CardArtData" / name;
        Files::CreateDirectories(file.parent_path());
        Files::WriteAllBytesAtomic(file, blob);
    }
    void WriteArt(const std::string& name, int w = 4, int h = 6) {
        // The colour depends only on the length of the name: "Hero" gives 4 * 20 = 80, while
        // "Card0" and "Card1" both give 100. Tests therefore tell arts apart by size, callback
        // name or pointer, not by colour.
        const Bytes png = Png(w, h, static_cast<uint8_t>(name.size() * 20));
        ASSERT_FALSE(png.empty()) << IMG_GetError();
        // The cache expects encrypted files; a plain PNG here would not be a valid blob.
        WriteBlob(name, CardArtCrypto::Encrypt(png));
    }
    // Lets the loader finish, then runs frames: completions arrive and the runner decodes.
    void Arrive(int frames = 1) {
        // Waiting first takes disk timing out of the tests: what arrives then depends only on the
        // number of frames, and each frame decodes a limited number of arts.
        Resources::WaitForPendingReads();
        _host.Step(frames);
    }
    static std::string Art(int i) { return "CardArt/Card" + std::to_string(i); }

    TempFolder _folder;
    TestHost _host;
};

}  // namespace

TEST_F(CardArtCacheTest, EmptyPathAnswersAtOnceWithNoTextureAndRegistersNothing) {
    Deliveries d;
    CardArtCache::Acquire("", d.To("view"));
    // No frame has run, so the answer came from inside Acquire itself.
    ASSERT_EQ(d.Who(), std::vector<std::string>{"view"});
    EXPECT_EQ(d.got[0].second, nullptr);
    CardArtCache::Acquire("");  // pinning nothing is harmless too
    CardArtCache::Release("", nullptr);
    EXPECT_EQ(CardArtCache::EntryCount(), 0u);
    EXPECT_EQ(Resources::PendingCount(), 0u);
}

TEST_F(CardArtCacheTest, TwoUsersBeforeArrivalShareOneLoadAndOneTextureInAcquireOrder) {
    WriteArt("Hero", 4, 6);
    Deliveries d;
    CardArtCache::Acquire("CardArt/Hero", d.To("first"));
    CardArtCache::Acquire("CardArt/Hero", d.To("second"));
    // The second request joined the read that was already pending instead of starting its own.
    EXPECT_EQ(Resources::PendingCount(), 1u);
    EXPECT_TRUE(d.got.empty());  // never synchronously while loading

    Arrive();
    ASSERT_EQ(d.Who(), (std::vector<std::string>{"first", "second"}));
    ASSERT_NE(d.got[0].second, nullptr);
    // Compares pointers: both users hold one texture, not two equal copies.
    EXPECT_EQ(d.got[0].second, d.got[1].second);
    EXPECT_EQ(d.got[0].second->Width(), 4);
    EXPECT_EQ(d.got[0].second->Height(), 6);
    const auto* entry = CardArtCache::Find("CardArt/Hero");
    ASSERT_NE(entry, nullptr);
    // One reference for each Acquire, counted from the request and kept after the delivery.
    EXPECT_EQ(entry->refs, 2);
    EXPECT_FALSE(entry->loading);
    EXPECT_EQ(CardArtCache::QueuedCount(), 0u);

    // A third user gets the same texture at once, with no new load.
    CardArtCache::Acquire("CardArt/Hero", d.To("third"));
    EXPECT_EQ(Resources::PendingCount(), 0u);
    ASSERT_EQ(d.got.size(), 3u);
    EXPECT_EQ(d.got[2].second, d.got[0].second);
}

TEST_F(CardArtCacheTest, ReleasingBeforeArrivalCancelsOnlyThatDelivery) {
    WriteArt("Hero");
    Deliveries d;
    // Kept in a variable because Release needs the same callback that Acquire got; it is what
    // tells this user's delivery from the other one.
    const ArtCallback leaving = d.To("leaving");
    CardArtCache::Acquire("CardArt/Hero", leaving);
    CardArtCache::Acquire("CardArt/Hero", d.To("staying"));
    CardArtCache::Release("CardArt/Hero", leaving);
    Arrive();
    EXPECT_EQ(d.Who(), std::vector<std::string>{"staying"});
    // Two acquired, one left before arrival: 2 - 1 = 1, and the load went on for the user who
    // stayed.
    EXPECT_EQ(CardArtCache::Find("CardArt/Hero")->refs, 1);
}

TEST_F(CardArtCacheTest, ArtReleasedBeforeArrivalIsDecodedIntoTheUnusedListAndReusedAtOnce) {
    WriteArt("Hero");
    Deliveries d;
    const ArtCallback view = d.To("view");
    CardArtCache::Acquire("CardArt/Hero", view);
    CardArtCache::Release("CardArt/Hero", view);
    EXPECT_EQ(CardArtCache::UnusedCount(), 0u);  // still loading: not unused yet

    Arrive();
    EXPECT_TRUE(d.got.empty());
    const auto* entry = CardArtCache::Find("CardArt/Hero");
    ASSERT_NE(entry, nullptr);
    // Nobody was waiting any more, yet the art was decoded and kept, so the work of the read is
    // not thrown away.
    ASSERT_NE(entry->texture, nullptr);
    EXPECT_EQ(entry->refs, 0);
    EXPECT_TRUE(entry->lruNode.has_value());
    EXPECT_EQ(CardArtCache::UnusedCount(), 1u);

    // Taking the art back removes it from the unused list, so it can no longer be chosen for
    // eviction. The entry itself stays the same object, which is why the pointer found above is
    // still used below.
    CardArtCache::Acquire("CardArt/Hero", d.To("again"));
    ASSERT_EQ(d.Who(), std::vector<std::string>{"again"});
    EXPECT_EQ(d.got[0].second, entry->texture);
    EXPECT_EQ(CardArtCache::UnusedCount(), 0u);
    EXPECT_FALSE(entry->lruNode.has_value());
}

TEST_F(CardArtCacheTest, TheTwentyFifthUnusedArtEvictsTheOldest) {
    // One more than the unused list may hold, so releasing all of them forces exactly one
    // eviction.
    const int count = CardArtCache::MaxUnusedCached + 1;
    for (int i = 0; i < count; ++i) WriteArt("Card" + std::to_string(i));
    Deliveries d;
    for (int i = 0; i < count; ++i) CardArtCache::Acquire(Art(i), d.To(Art(i)));
    // Adding 1 before dividing rounds up for two decodes a frame: 25 arts need 26 / 2 = 13 frames,
    // where 25 / 2 would give 12 and leave one undecoded.
    Arrive((count + 1) / CardArtCache::DecodesPerFrame);
    ASSERT_EQ(d.got.size(), static_cast<size_t>(count));

    // Released in ascending order, so number 0 has been unused the longest. This fills the list
    // exactly to its limit, and nothing is evicted yet.
    for (int i = 0; i < count - 1; ++i) CardArtCache::Release(Art(i));
    EXPECT_EQ(CardArtCache::UnusedCount(), static_cast<size_t>(CardArtCache::MaxUnusedCached));
    EXPECT_NE(CardArtCache::Find(Art(0)), nullptr);

    CardArtCache::Release(Art(count - 1));
    EXPECT_EQ(CardArtCache::UnusedCount(), static_cast<size_t>(CardArtCache::MaxUnusedCached));
    EXPECT_EQ(CardArtCache::Find(Art(0)), nullptr);
    // Eviction destroys the texture even though the test still holds a pointer to it. A user who
    // has released an art must therefore not go on drawing it.
    EXPECT_TRUE(d.got[0].second->IsDestroyed());
    const auto* second = CardArtCache::Find(Art(1));
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->texture->IsDestroyed());

    // The evicted art loads again on its next use; a cached one comes back at once.
    d.got.clear();
    // Number 1 was next in line for eviction; it is answered without a frame because its texture
    // is still cached.
    CardArtCache::Acquire(Art(1), d.To("cached"));
    EXPECT_EQ(d.Who(), std::vector<std::string>{"cached"});
    CardArtCache::Acquire(Art(0), d.To("evicted"));
    // Only the evicted art needs a read; the cached one above started none.
    EXPECT_EQ(Resources::PendingCount(), 1u);
    Arrive();
    ASSERT_EQ(d.Who(), (std::vector<std::string>{"cached", "evicted"}));
    ASSERT_NE(d.got[1].second, nullptr);
    EXPECT_FALSE(d.got[1].second->IsDestroyed());
}

TEST_F(CardArtCacheTest, UsedArtIsNeverEvicted) {
    // More arts than the unused list may hold, but none is released: the limit counts unused arts
    // only, so all of them stay.
    const int count = CardArtCache::MaxUnusedCached + 6;
    for (int i = 0; i < count; ++i) WriteArt("Card" + std::to_string(i));
    Deliveries d;
    for (int i = 0; i < count; ++i) CardArtCache::Acquire(Art(i), d.To(Art(i)));
    Arrive(count / CardArtCache::DecodesPerFrame);
    ASSERT_EQ(d.got.size(), static_cast<size_t>(count));
    EXPECT_EQ(CardArtCache::EntryCount(), static_cast<size_t>(count));
    for (const auto& [who, texture] : d.got) EXPECT_FALSE(texture->IsDestroyed()) << who;
}

TEST_F(CardArtCacheTest, TenBlobsArrivingInOneFrameAreDecodedOverFiveFrames) {
    for (int i = 0; i < 10; ++i) WriteArt("Card" + std::to_string(i));
    Deliveries d;
    for (int i = 0; i < 10; ++i) CardArtCache::Acquire(Art(i), d.To(Art(i)));
    // All reads end before the first frame, so only the limit on decoding can spread the
    // deliveries out.
    Resources::WaitForPendingReads();
    for (int frame = 1; frame <= 5; ++frame) {
        _host.Step();
        // Two more arts in each frame: 2, 4, 6, 8 and 10 after the fifth.
        EXPECT_EQ(d.got.size(), static_cast<size_t>(2 * frame)) << "after frame " << frame;
    }
    std::vector<std::string> inOrder;
    for (int i = 0; i < 10; ++i) inOrder.push_back(Art(i));
    // The queue is worked off in the order of the requests, so the art asked for first is shown
    // first.
    EXPECT_EQ(d.Who(), inOrder);
}

TEST_F(CardArtCacheTest, ArtThatCannotBeShownIsLoggedDeliveredAsNoneAndLoadedAgainNextTime) {
    WriteBlob("Garbled", Bytes(48, 0x5A));  // whole blocks, but not under our key
    WriteBlob("Stub", Bytes(5, 1));
    // This one decrypts properly and fails only as an image, so it is logged as impossible to
    // unpack. Garbled and Stub already fail before that and are logged like a missing file.
    WriteBlob("NotAnImage", CardArtCrypto::Encrypt(Bytes(300, 7)));
    // A few hundred bytes whose header asks for 65497 x 65496 pixels (17 GB decoded).
    const Bytes enormous = Tavolin::Tests::TestImages::WithJpegSize(Tavolin::Tests::TestImages::Flat(8, 8, true), 65497, 65496);
    ASSERT_FALSE(enormous.empty());
    // A valid small JPEG except for the size in its header. It must end as an ordinary decoding
    // failure with no texture, like the file that is no image.
    WriteBlob("Enormous", CardArtCrypto::Encrypt(enormous));
    const struct {
        const char* path;
        const char* line;
    } cases[] = {
        {"CardArt/Missing", "[CardArt] Не найден арт: CardArt/Missing"},
        {"CardArt/Garbled", "[CardArt] Не найден арт: CardArt/Garbled"},
        {"CardArt/Stub", "[CardArt] Не найден арт: CardArt/Stub"},
        {"CardArt/NotAnImage", "[CardArt] Не удалось распаковать арт: CardArt/NotAnImage"},
        {"CardArt/Enormous", "[CardArt] Не удалось распаковать арт: CardArt/Enormous"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        Deliveries d;
        CardArtCache::Acquire(c.path, d.To("view"));
        Arrive();
        // A failure is still delivered, with a null texture, so a view is not left waiting for an
        // answer.
        ASSERT_EQ(d.Who(), std::vector<std::string>{"view"});
        EXPECT_EQ(d.got[0].second, nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.line));
        const auto* entry = CardArtCache::Find(c.path);
        ASSERT_NE(entry, nullptr);
        // The entry stays with its reference but without a texture, which is what makes the next
        // Acquire load again.
        EXPECT_EQ(entry->texture, nullptr);

        CardArtCache::Acquire(c.path, d.To("retry"));
        // The failure is not remembered as an answer: the second request starts a new read, so art
        // that appears later can still be shown.
        EXPECT_EQ(Resources::PendingCount(), 1u);
        Arrive();
        EXPECT_EQ(d.Who(), (std::vector<std::string>{"view", "retry"}));
    }
}

TEST_F(CardArtCacheTest, ReleasingMoreOftenThanAcquiringNeverGoesBelowZero) {
    WriteArt("Hero");
    CardArtCache::Acquire("CardArt/Hero");
    Arrive();
    // One Acquire against three Releases. The count must stop at 0, and the art must enter the
    // unused list once, not once for each call.
    for (int i = 0; i < 3; ++i) CardArtCache::Release("CardArt/Hero");
    EXPECT_EQ(CardArtCache::Find("CardArt/Hero")->refs, 0);
    EXPECT_EQ(CardArtCache::UnusedCount(), 1u);
    CardArtCache::Acquire("CardArt/Hero");
    // Had the count gone down to -2, this Acquire would bring it to -1 and art in use would look
    // unused.
    EXPECT_EQ(CardArtCache::Find("CardArt/Hero")->refs, 1);
    EXPECT_EQ(CardArtCache::UnusedCount(), 0u);
    CardArtCache::Release("CardArt/Unknown");  // no entry: nothing happens
    EXPECT_EQ(CardArtCache::Find("CardArt/Unknown"), nullptr);
}

TEST_F(CardArtCacheTest, RunnerIsKeptAcrossSceneLoadsAndAResetLeavesOnlyOneDecoding) {
    // An empty scene to switch to, so that only what is kept between scenes survives the load.
    SceneManager::Register("CardArtCacheTests.Empty", [](Scene&) {});
    for (int i = 0; i < 4; ++i) WriteArt("Card" + std::to_string(i));
    Deliveries d;
    CardArtCache::Acquire(Art(0), d.To("before the load"));
    GameObject* runner = GameObject::FindByPath(CardArtCache::RunnerName);
    ASSERT_NE(runner, nullptr);
    // Living in the persistent scene lets the runner outlast the load below and finish the art
    // requested before it.
    EXPECT_EQ(runner->GetScene(), SceneManager::PersistentScene());
    ASSERT_TRUE(SceneManager::LoadScene("CardArtCacheTests.Empty"));
    Arrive();
    EXPECT_EQ(d.Who(), std::vector<std::string>{"before the load"});

    // The forgotten runner lives on in the kept scene; it must not decode beside the new one.
    d.got.clear();
    CardArtCache::Acquire(Art(3), d.To("dropped"));
    // Drops the entries and the callback waiting for Art(3). "dropped" must never be delivered,
    // even though its read was already requested.
    CardArtCache::ResetStatics();
    for (int i = 0; i < 4; ++i) CardArtCache::Acquire(Art(i), d.To(Art(i)));
    Arrive();
    // One frame allows two decodes. If the old runner worked as well, four arts would arrive here
    // at once.
    EXPECT_EQ(d.Who(), (std::vector<std::string>{Art(0), Art(1)}));
    Arrive();
    EXPECT_EQ(d.Who(), (std::vector<std::string>{Art(0), Art(1), Art(2), Art(3)}));
}

TEST(CardArtCacheDataPath, PutsTheArtNameUnderTheDataFolder) {
    const struct {
        const char* artPath;
        const char* dataPath;
    } cases[] = {
        {"CardArt/Forest_Guard", "CardArtData/Forest_Guard"},
        {"CardArt/Series2/Hero", "CardArtData/Series2/Hero"},
        {"Hero", "CardArtData/Hero"},
        {"Other/CardArt/Hero", "CardArtData/Other/CardArt/Hero"},
        {"cardart/Hero", "CardArtData/cardart/Hero"},
        {"CardArt/CardArt/Hero", "CardArtData/CardArt/Hero"},
        {"CardArt", "CardArtData/CardArt"},
    };
    // Only a leading "CardArt/" is replaced, once and with exact case: "CardArt/CardArt/Hero"
    // keeps its second part and becomes "CardArtData/CardArt/Hero". Without the slash, as in plain
    // "CardArt", or further inside the path, the word is treated as part of the name.
    for (const auto& c : cases) EXPECT_EQ(CardArtCache::DataPath(c.artPath), c.dataPath) << c.artPath;
}
