// The one owner of card-art textures: loads the encrypted art in the background, decrypts and
// decodes at most two pictures a frame, shares a texture among its users and keeps some unused.
#pragma once

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/Bytes.hpp"

namespace Tavolin::Engine {
class Texture;
}

namespace Tavolin::UI {

// Where the art of a card goes. Copies share one identity, so the copy a user keeps is what
// cancels the delivery it handed to Acquire; two callbacks made separately are never equal.
// The cache may call it after its maker is gone: capture a WeakRef, not a raw pointer.
class ArtCallback {
public:
    using Function = std::function<void(const std::shared_ptr<const Engine::Texture>&)>;

    ArtCallback() = default;
    ArtCallback(std::nullptr_t) {}
    ArtCallback(Function f) : _f(f ? std::make_shared<const Function>(std::move(f)) : nullptr) {}
    // Any lambda taking the texture, so that callers need not spell out the std::function.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, ArtCallback> && !std::is_same_v<std::decay_t<F>, Function> &&
                 std::is_invocable_v<F&, const std::shared_ptr<const Engine::Texture>&>)
    ArtCallback(F&& f) : ArtCallback(Function(std::forward<F>(f))) {}

    explicit operator bool() const { return _f != nullptr; }
    void operator()(const std::shared_ptr<const Engine::Texture>& texture) const {
        if (_f) (*_f)(texture);
    }
    bool operator==(const ArtCallback& other) const { return _f == other._f; }

private:
    std::shared_ptr<const Function> _f;
};

class CardArtCache {
public:
    static constexpr std::string_view SourcePrefix = "CardArt/";
    static constexpr std::string_view DataFolder = "CardArtData/";
    // Plain source images in the authoring tree; the game never reads it.
    static constexpr std::string_view EditorSourceRoot = "CardArtSource";
    static constexpr int MaxUnusedCached = 24;
    static constexpr int DecodesPerFrame = 2;
    static constexpr const char* RunnerName = "CardArtCache";

    struct Entry {
        std::string path;
        std::shared_ptr<Engine::Texture> texture;  // destroyed only on eviction
        int refs = 0;
        bool loading = false;  // a background load or a decode is pending
        std::vector<ArtCallback> waiters;
        std::optional<std::list<std::string>::iterator> lruNode;  // set while unused
    };

    // Calls ProcessQueue every frame; lives on a kept object for the rest of the launch.
    class Runner final : public Engine::Behaviour {
    protected:
        void Update() override;
    };

    // One more user of the art at `path`; the texture reaches onLoaded now (cached) or on a later
    // frame (null when the art is missing or broken). No callback pins the art without waiting.
    static void Acquire(const std::string& path, ArtCallback onLoaded = nullptr);
    // Ends one use; passing the callback given to Acquire cancels its pending delivery.
    static void Release(const std::string& path, const ArtCallback& onLoaded = nullptr);
    // "CardArt/Name" -> "CardArtData/Name"; any other art path is put under "CardArtData/" as is.
    static std::string DataPath(std::string_view artPath);

    // Decodes up to DecodesPerFrame loaded blobs and hands out their textures.
    static void ProcessQueue();
    // Null (and a "[CardArt]" warning) when the blob is absent, does not decrypt or does not decode.
    static std::shared_ptr<Engine::Texture> Decode(const std::string& path, const Engine::Bytes* encrypted);
    // Puts an entry without users at the young end of the unused list, evicting the oldest beyond
    // MaxUnusedCached.
    static void MarkUnused(const std::string& path, Entry& e);
    static void EnsureRunner();
    // Forgets every entry, the queue and the runner (start of a launch, and tests). Loads still in
    // flight are dropped when they arrive.
    static void ResetStatics();

    // --- Inspection (tests, diagnostics); the cache itself is driven only by the calls above ---
    static const Entry* Find(const std::string& path);
    static size_t EntryCount() { return Entries.size(); }
    static size_t UnusedCount() { return Lru.size(); }
    static size_t QueuedCount() { return DecodeQueue.size(); }

private:
    struct Decoding {
        std::shared_ptr<Entry> entry;
        std::shared_ptr<const Engine::Bytes> bytes;
    };

    static void StartLoad(const std::shared_ptr<Entry>& entry);

    static inline std::unordered_map<std::string, std::shared_ptr<Entry>> Entries;
    static inline std::list<std::string> Lru;  // oldest first
    static inline std::deque<Decoding> DecodeQueue;
    static inline Engine::WeakRef<Runner> _runner;
    // Bumped by ResetStatics so that loads begun before it are dropped on arrival.
    static inline unsigned _generation = 0;
};

}  // namespace Tavolin::UI
