// Card-art cache: acquire and release counting, background loads, the per-frame decode queue,
// the list of unused textures and the runner that drives it.
#include "ui/cards/CardArtCache.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include "data/CardArtCrypto.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/render/Texture.hpp"

namespace Tavolin::UI {

using Engine::Bytes;
using Engine::Resources;
using Engine::Texture;

void CardArtCache::Runner::Update() {
    // A runner forgotten by ResetStatics may live on until its scene goes; only the current one
    // decodes, so the per-frame bound holds.
    if (_runner.Get() == this) ProcessQueue();
}

// --- Users ---

void CardArtCache::Acquire(const std::string& path, ArtCallback onLoaded) {
    if (path.empty()) {
        if (onLoaded) onLoaded(nullptr);
        return;
    }
    std::shared_ptr<Entry>& slot = Entries[path];
    if (!slot) {
        slot = std::make_shared<Entry>();
        slot->path = path;
    }
    std::shared_ptr<Entry> entry = slot;
    ++entry->refs;
    if (entry->lruNode) {
        Lru.erase(*entry->lruNode);
        entry->lruNode.reset();
    }

    if (entry->texture && !entry->texture->IsDestroyed()) {
        if (onLoaded) onLoaded(entry->texture);
        return;
    }
    if (onLoaded) entry->waiters.push_back(std::move(onLoaded));
    if (!entry->loading) StartLoad(entry);
}

void CardArtCache::Release(const std::string& path, const ArtCallback& onLoaded) {
    if (path.empty()) return;
    auto found = Entries.find(path);
    if (found == Entries.end()) return;
    // Held here: MarkUnused may evict the entry from the map.
    std::shared_ptr<Entry> entry = found->second;
    if (onLoaded) {
        auto waiter = std::find(entry->waiters.begin(), entry->waiters.end(), onLoaded);
        if (waiter != entry->waiters.end()) entry->waiters.erase(waiter);
    }
    entry->refs = std::max(0, entry->refs - 1);
    if (entry->refs == 0 && !entry->loading) MarkUnused(path, *entry);
}

std::string CardArtCache::DataPath(std::string_view artPath) {
    if (artPath.starts_with(SourcePrefix)) artPath.remove_prefix(SourcePrefix.size());
    std::string path(DataFolder);
    path += artPath;
    return path;
}

const CardArtCache::Entry* CardArtCache::Find(const std::string& path) {
    auto found = Entries.find(path);
    return found == Entries.end() ? nullptr : found->second.get();
}

// --- Loading and decoding ---

void CardArtCache::StartLoad(const std::shared_ptr<Entry>& entry) {
    entry->loading = true;
    EnsureRunner();
    const std::string dataPath = DataPath(entry->path);
    const unsigned generation = _generation;
    Resources::LoadBytesAsync(dataPath).Then(
        [entry, dataPath, generation](const std::shared_ptr<const Bytes>& bytes) {
            // The loader caches what it delivers; the cache keeps the texture, not the blob.
            Resources::Unload(dataPath);
            if (generation != _generation) return;
            DecodeQueue.push_back(Decoding{entry, bytes});
        });
}

void CardArtCache::ProcessQueue() {
    for (int decoded = 0; decoded < DecodesPerFrame && !DecodeQueue.empty(); ++decoded) {
        Decoding next = std::move(DecodeQueue.front());
        DecodeQueue.pop_front();
        Entry& entry = *next.entry;
        entry.loading = false;

        std::shared_ptr<Texture> texture = Decode(entry.path, next.bytes.get());
        entry.texture = texture;

        // Callbacks may acquire or release (this path too), so they run from a copy.
        std::vector<ArtCallback> waiters = std::move(entry.waiters);
        entry.waiters.clear();
        for (const ArtCallback& waiter : waiters)
            if (waiter) waiter(texture);

        // A callback may have released the last use already (and evicted it); mark it once.
        auto current = Entries.find(entry.path);
        const bool stillCached = current != Entries.end() && current->second == next.entry;
        if (stillCached && entry.refs <= 0 && !entry.loading) MarkUnused(entry.path, entry);
    }
}

std::shared_ptr<Texture> CardArtCache::Decode(const std::string& path, const Bytes* encrypted) {
    std::optional<Bytes> plain;
    if (encrypted) plain = Data::CardArtCrypto::Decrypt(*encrypted);
    if (!plain) {
        Engine::Log::Warning("[CardArt] Не найден арт: " + path);
        return nullptr;
    }
    // The texture keeps its pixels as decoded (RGBA); edges clamp, as every texture of ours does.
    std::shared_ptr<Texture> texture = Texture::FromEncoded(*plain);
    if (!texture) {
        Engine::Log::Warning("[CardArt] Не удалось распаковать арт: " + path);
        return nullptr;
    }
    texture->SetFilter(Engine::TextureFilter::Bilinear);
    return texture;
}

// --- Unused art ---

void CardArtCache::MarkUnused(const std::string& path, Entry& e) {
    if (!e.lruNode) e.lruNode = Lru.insert(Lru.end(), path);
    while (Lru.size() > static_cast<size_t>(MaxUnusedCached)) {
        std::string oldest = std::move(Lru.front());
        Lru.pop_front();
        auto found = Entries.find(oldest);
        if (found == Entries.end()) continue;
        Entry& evicted = *found->second;
        evicted.lruNode.reset();
        if (evicted.refs > 0 || evicted.loading) continue;
        if (evicted.texture) evicted.texture->Destroy();
        evicted.texture.reset();
        Entries.erase(found);
    }
}

// --- Runner and reset ---

void CardArtCache::EnsureRunner() {
    if (Runner* live = _runner.Get(); live && !live->IsDestroying()) return;
    auto* object = Engine::GameObject::Create(RunnerName);
    object->DontDestroyOnLoad();
    _runner = object->AddComponent<Runner>();
}

void CardArtCache::ResetStatics() {
    Entries.clear();
    Lru.clear();
    DecodeQueue.clear();
    _runner.Reset();
    ++_generation;
}

}  // namespace Tavolin::UI
