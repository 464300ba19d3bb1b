// Resource registry, cache and the single worker thread that reads files for async loads.
#include "engine/platform/Resources.hpp"

#include <SDL.h>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "engine/platform/Files.hpp"
#include "engine/platform/Log.hpp"

namespace Tavolin::Engine {

namespace {

using BytesPtr = std::shared_ptr<const Bytes>;

// Turns asset paths into shared, typed objects, either at once or through one worker thread that
// only reads files. Both routes reduce the path to a cache key and list candidate files; a direct
// load then builds the object and caches it. An async load parks a task under an id and queues a
// request; the worker answers with a result under the same id, and DeliverCompletions matches the
// two, fills the cache and completes the task on the main thread. One State holds all of this. Its
// mutex guards only the two queues and the two flags, so cache, registrations and pending loads
// must stay on the main thread.
struct Registration {
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<const void>(const Bytes&, const std::string&)> make;
};

// Handed to the worker: everything it needs, so it touches no other state.
struct ReadRequest {
    std::uint64_t id = 0;
    std::vector<std::filesystem::path> candidates;
};

// Handed back to the main thread. Null bytes with an error to log, or with none when the
// problem was logged already.
struct ReadResult {
    std::uint64_t id = 0;
    BytesPtr bytes;
    std::string error;
};

struct PendingLoad {
    // The normalized key, so Unload can compare it directly. It stays empty for a refused path,
    // which no valid key equals.
    std::string path;
    TaskSource<BytesPtr> source;
    bool cacheOnDelivery = true;  // cleared by Unload while the read is in flight
};

struct State {
    // --- main thread ---
    std::filesystem::path root;
    std::unordered_map<std::type_index, Registration> registrations;
    // Path first, then type: one file may be cached as several types, and a single erase of the
    // path forgets them all.
    std::map<std::string, std::unordered_map<std::type_index, std::shared_ptr<const void>>> cache;
    std::map<std::uint64_t, PendingLoad> pending;
    std::uint64_t nextId = 0;
    std::thread worker;

    // --- shared with the worker, under mutex ---
    std::mutex mutex;
    std::condition_variable wake;  // the worker: a request or a stop
    std::condition_variable idle;  // waiters: the worker has nothing left to read
    std::deque<ReadRequest> requests;
    std::deque<ReadResult> results;
    bool stopping = false;
    // Set while a request has left the queue but its result is not stored yet; without it the
    // worker would look idle in that gap.
    bool reading = false;

    // LoadBytesAsync looks up the Bytes registration with at(), which relies on this entry being
    // there from the start.
    State() {
        registrations[typeid(Bytes)] = Registration{
            {".bytes", ".txt"},
            [](const Bytes& data, const std::string&) -> std::shared_ptr<const void> {
                return std::make_shared<Bytes>(data);
            }};
    }
    // Destroying a std::thread that is still joinable terminates the program, so the worker is
    // joined first.
    ~State() { StopWorker(); }

    void StopWorker() {
        if (!worker.joinable()) return;
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        // Joined with the mutex released, because the worker needs it to store a read in progress
        // and to see the stop flag.
        worker.join();
        std::lock_guard lock(mutex);
        // Cleared so that a worker started by a later load does not quit at once. Requests left in
        // the queue become null results, so their tasks still complete.
        stopping = false;
        for (ReadRequest& request : requests) results.push_back(ReadResult{request.id, nullptr, "cancelled by shutdown"});
        requests.clear();
        idle.notify_all();
    }
};

State& S() {
    static State state;
    return state;
}

std::string TypeName(std::type_index type) {
#if __has_include(<cxxabi.h>)
    int status = 0;
    // The demangled name is allocated with malloc, hence the free after copying it.
    if (char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status)) {
        std::string result(name);
        std::free(name);
        return result;
    }
#endif
    return type.name();
}

// The cache key of a resource path, or nullopt (and why) when the path could reach outside the
// assets folder or is not a file path at all.
std::optional<std::string> NormalizedPath(const std::string& path, std::string& why) {
    auto refuse = [&](const char* reason) -> std::optional<std::string> {
        why = reason;
        return std::nullopt;
    };
    if (path.empty()) return refuse("empty path");
    if (path.find('\0') != std::string::npos) return refuse("NUL in path");
    if (path.find('\\') != std::string::npos) return refuse("backslash in path (use '/')");
    std::filesystem::path p(path);
    // Joining an absolute path to the root with operator/ would discard the root altogether.
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return refuse("absolute path");
    // Checked before normalizing, which would hide it: "a/../b" would collapse to "b". Here it is
    // refused even when it would stay inside the folder.
    for (const auto& part : p)
        if (part == "..") return refuse("'..' in path");
    // Different spellings share one cache entry: "a/./b" and "a//b" both become "a/b". A trailing
    // slash survives, so "a/" is refused below as a folder.
    std::string normal = p.lexically_normal().generic_string();
    if (normal.empty() || normal == "." || normal.back() == '/') return refuse("not a file path");
    return normal;
}

// The extension is appended, never substituted: "a.b" with ".json" gives "a.b", then "a.b.json".
// The root is resolved here, on the calling thread, so a later SetRoot does not affect requests
// already queued.
std::vector<std::filesystem::path> Candidates(const std::string& path, const std::vector<std::string>& extensions) {
    std::filesystem::path root = Resources::Root();
    std::vector<std::filesystem::path> files{root / path};
    for (const std::string& extension : extensions) files.push_back(root / (path + extension));
    return files;
}

// Shared by the main thread and the worker: the first candidate that is a regular file.
std::optional<std::filesystem::path> FirstExisting(const std::vector<std::filesystem::path>& candidates) {
    for (const auto& file : candidates) {
        std::error_code error;
        // The error_code overload reports failure as false instead of throwing, so an unreadable
        // candidate is skipped and the next one tried.
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

void WorkerLoop() {
    State& s = S();
    for (;;) {
        ReadRequest request;
        {
            std::unique_lock lock(s.mutex);
            s.wake.wait(lock, [&] { return s.stopping || !s.requests.empty(); });
            // A stop wins over queued requests; StopWorker answers those after the join.
            if (s.stopping) return;
            request = std::move(s.requests.front());
            s.requests.pop_front();
            // Set in the same locked section as the pop, so WaitForPendingReads cannot see an
            // empty queue before this read is counted.
            s.reading = true;
        }
        ReadResult result{request.id, nullptr, {}};
        if (auto file = FirstExisting(request.candidates)) {
            try {
                // The read runs without the mutex, so the main thread can keep queueing and
                // delivering meanwhile. An exception becomes an error text, since one escaping the
                // thread would end the program.
                result.bytes = std::make_shared<const Bytes>(Files::ReadAllBytes(*file));
            } catch (const std::exception& e) {
                result.error = e.what();
            }
        } else {
            result.error = "missing (looked for " + request.candidates.front().string() + " and its extensions)";
        }
        {
            std::lock_guard lock(s.mutex);
            // The result is stored before reading is cleared, under one lock: whoever wakes from
            // WaitForPendingReads finds it ready for delivery.
            s.results.push_back(std::move(result));
            s.reading = false;
        }
        s.idle.notify_all();
    }
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) { S().root = std::move(root); }

// The environment variable is consulted on each call while no root is set, but the folder found
// from the executable is worked out once and kept.
std::filesystem::path Resources::Root() {
    if (!S().root.empty()) return S().root;
    if (const char* env = std::getenv("TAVOLIN_ASSETS"); env && *env) return env;
    static const std::filesystem::path besideExecutable = [] {
        std::filesystem::path base;
        // With a null base path, base stays empty and the result is relative to the working
        // directory.
        if (char* path = SDL_GetBasePath()) {
            base = path;
            SDL_free(path);
        }
        // The build tree keeps assets/ beside the executable; an installed game keeps them in
        // <prefix>/share/tavolin/assets, beside the <prefix>/bin it runs from.
        std::error_code error;
        if (!std::filesystem::is_directory(base / "assets", error)) {
            auto installed = (base / ".." / "share" / "tavolin" / "assets").lexically_normal();
            if (std::filesystem::is_directory(installed, error)) return installed;
        }
        return base / "assets";
    }();
    return besideExecutable;
}

void Resources::RegisterUntyped(std::type_index type, std::vector<std::string> extensions, Maker make) {
    // Registering a type again replaces its loader, but objects already cached stay as they were
    // built.
    S().registrations[type] = Registration{std::move(extensions), std::move(make)};
}

std::shared_ptr<const void> Resources::LoadUntyped(std::type_index type, const std::string& path) {
    State& s = S();
    std::string why;
    auto key = NormalizedPath(path, why);
    if (!key) {
        Log::Warning("[Resources] Refused to load '" + path + "': " + why);
        return nullptr;
    }
    // A hit returns before any file or loader is looked at, so a changed file is not noticed until
    // the path is unloaded.
    if (auto entry = s.cache.find(*key); entry != s.cache.end()) {
        if (auto hit = entry->second.find(type); hit != entry->second.end()) return hit->second;
    }
    auto registration = s.registrations.find(type);
    if (registration == s.registrations.end()) {
        Log::Error("[Resources] No loader registered for " + TypeName(type) + " (loading '" + *key + "')");
        return nullptr;
    }
    auto candidates = Candidates(*key, registration->second.extensions);
    auto file = FirstExisting(candidates);
    if (!file) {
        Log::Warning("[Resources] Missing " + TypeName(type) + " '" + *key + "' under " + Root().string());
        return nullptr;
    }
    std::shared_ptr<const void> object;
    try {
        object = registration->second.make(Files::ReadAllBytes(*file), *key);
    } catch (const std::exception& e) {
        Log::Error("[Resources] Could not load " + TypeName(type) + " from " + file->string() + ": " + e.what());
        return nullptr;
    }
    if (!object) {
        Log::Error("[Resources] Loader of " + TypeName(type) + " gave nothing for " + file->string());
        return nullptr;
    }
    // Only successes are cached. A missing or broken file is tried, and logged, again on the next
    // load.
    s.cache[*key][type] = object;
    return object;
}

Task<std::shared_ptr<const Bytes>> Resources::LoadBytesAsync(const std::string& path) {
    State& s = S();
    std::uint64_t id = ++s.nextId;
    // Map references survive other insertions, so this one stays valid to the end of the function.
    // Each exit below must leave a result or a request for this id, or the task would never
    // complete.
    PendingLoad& load = s.pending[id];
    Task<BytesPtr> task = load.source.GetTask();

    std::string why;
    auto key = NormalizedPath(path, why);
    if (!key) {
        Log::Warning("[Resources] Refused to load '" + path + "': " + why);
        load.cacheOnDelivery = false;
        std::lock_guard lock(s.mutex);
        // The empty error text keeps DeliverCompletions from logging the refusal a second time.
        s.results.push_back(ReadResult{id, nullptr, {}});
        return task;
    }
    load.path = *key;
    if (auto entry = s.cache.find(*key); entry != s.cache.end()) {
        if (auto hit = entry->second.find(typeid(Bytes)); hit != entry->second.end()) {
            std::lock_guard lock(s.mutex);
            // A cached object also goes through the results queue, so callers see the same timing
            // whether or not the file had to be read.
            s.results.push_back(ReadResult{id, std::static_pointer_cast<const Bytes>(hit->second), {}});
            return task;
        }
    }
    ReadRequest request{id, Candidates(*key, s.registrations.at(typeid(Bytes)).extensions)};
    {
        std::lock_guard lock(s.mutex);
        s.requests.push_back(std::move(request));
    }
    // The first read, or the first after a shutdown, starts the thread. The request is already
    // queued and the worker tests the queue before sleeping, so no wake-up is lost.
    if (!s.worker.joinable()) s.worker = std::thread(WorkerLoop);
    s.wake.notify_one();
    return task;
}

void Resources::DeliverCompletions() {
    State& s = S();
    std::deque<ReadResult> ready;
    {
        std::lock_guard lock(s.mutex);
        // Taking the whole batch releases the mutex before any continuation runs; one that calls
        // LoadBytesAsync locks it again. Results queued from then on wait for the next call.
        ready.swap(s.results);
    }
    for (ReadResult& result : ready) {
        auto found = s.pending.find(result.id);
        if (found == s.pending.end()) continue;
        PendingLoad load = std::move(found->second);
        // Removed before the task completes, so a continuation sees PendingCount without this load
        // and may add new loads freely.
        s.pending.erase(found);
        BytesPtr bytes = std::move(result.bytes);
        if (!bytes && !result.error.empty())
            Log::Warning("[Resources] Could not load bytes '" + load.path + "': " + result.error);
        // The flag is read at delivery time, so an Unload made by an earlier continuation of the
        // same batch still counts.
        if (bytes && load.cacheOnDelivery) {
            // A Load<Bytes> or an earlier delivery may have cached this path meanwhile: keep that
            // object so the path still means one object.
            auto& slot = s.cache[load.path][typeid(Bytes)];
            if (slot) bytes = std::static_pointer_cast<const Bytes>(slot);
            else slot = bytes;
        }
        load.source.SetResult(std::move(bytes));
    }
}

// Refused and cached requests count too until they are delivered.
size_t Resources::PendingCount() { return S().pending.size(); }

void Resources::WaitForPendingReads() {
    State& s = S();
    std::unique_lock lock(s.mutex);
    // Returns at once when nothing was ever requested, since the queue is empty and no read is
    // running.
    s.idle.wait(lock, [&] { return s.requests.empty() && !s.reading; });
}

void Resources::Unload(const std::string& path) {
    State& s = S();
    std::string why;
    auto key = NormalizedPath(path, why);
    if (!key) return;
    s.cache.erase(*key);
    // Erasing the cache is not enough: a read in flight would otherwise put the path back when it
    // is delivered.
    for (auto& [id, load] : s.pending)
        if (load.path == *key) load.cacheOnDelivery = false;
}

void Resources::UnloadAll() {
    State& s = S();
    s.cache.clear();
    for (auto& [id, load] : s.pending) load.cacheOnDelivery = false;
}

void Resources::Shutdown() { S().StopWorker(); }

}  // namespace Tavolin::Engine
