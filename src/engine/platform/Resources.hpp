// Shipped assets loaded by path from the assets folder, built into typed objects and shared:
// loading the same path as the same type gives the same object until it is unloaded.
//
//   Resources::RegisterJsonType<GameConfig>();                 // from_json, "<path>.json"
//   auto config = Resources::Load<GameConfig>("Config/GameConfig");
//
// Paths are relative to Root() and use '/'. Main-thread only; LoadBytesAsync reads on one
// worker thread and completes on the main thread, in DeliverCompletions.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/platform/Bytes.hpp"
#include "engine/platform/Task.hpp"

namespace Tavolin::Engine {

class Resources {
public:
    using Bytes = Tavolin::Engine::Bytes;

    // SetRoot wins; else TAVOLIN_ASSETS; else "assets" beside the executable. Empty = default.
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Root();

    // How to build a T from a file. A load of "a/b" tries the file "a/b", then "a/b" plus each
    // extension in order. Bytes is registered from the start with ".bytes" and ".txt".
    template <class T>
    static void RegisterType(std::vector<std::string> extensions,
                             std::function<std::shared_ptr<T>(const Bytes& data, const std::string& path)> make) {
        RegisterUntyped(typeid(T), std::move(extensions),
                        [make = std::move(make)](const Bytes& data, const std::string& path)
                            -> std::shared_ptr<const void> { return make(data, path); });
    }

    // A T read from "<path>.json" with its from_json; keys missing from the file keep T's defaults
    // when from_json leaves them alone.
    template <class T>
    static void RegisterJsonType() {
        RegisterType<T>({".json"}, [](const Bytes& data, const std::string&) {
            auto value = std::make_shared<T>();
            nlohmann::json::parse(data.begin(), data.end()).get_to(*value);
            return value;
        });
    }

    // Null, with a "[Resources]" line in the log, when the path is refused, the file is missing,
    // the type is not registered or the file does not parse.
    template <class T>
    static std::shared_ptr<const T> Load(const std::string& path) {
        return std::static_pointer_cast<const T>(LoadUntyped(typeid(T), path));
    }

    // Reads the file on the worker thread. The task always completes later, inside a
    // DeliverCompletions call, even when the bytes are cached or the file is missing (null).
    // Delivered bytes enter the cache, so Load<Bytes> of the path then gives the same object;
    // when the path was unloaded while the read was in flight, the fresh bytes are handed to the
    // task but not cached.
    static Task<std::shared_ptr<const Bytes>> LoadBytesAsync(const std::string& path);
    // Completes the tasks whose reads are done. Called by the frame loop at the start of a frame;
    // loads requested by a continuation are delivered by a later call.
    static void DeliverCompletions();
    // Async loads requested and not yet delivered.
    static size_t PendingCount();
    // Blocks until the worker has read everything requested so far; their tasks still complete
    // only in DeliverCompletions. For loading screens that must not start a frame early, and tests.
    static void WaitForPendingReads();

    // Forgets every type cached at this path; holders keep their objects.
    static void Unload(const std::string& path);
    static void UnloadAll();
    // Stops and joins the worker. Reads not yet started complete with null at the next
    // DeliverCompletions. Safe to call twice; the next async load starts a new worker.
    static void Shutdown();

private:
    using Maker = std::function<std::shared_ptr<const void>(const Bytes&, const std::string&)>;

    static void RegisterUntyped(std::type_index type, std::vector<std::string> extensions, Maker make);
    static std::shared_ptr<const void> LoadUntyped(std::type_index type, const std::string& path);
};

}  // namespace Tavolin::Engine
