// Cost of loading the root configuration, which the boot does before its first frame: the JSON
// assets and every authored picture they name. Arg 1 decodes every picture at once, as loading
// did before pictures waited for their first draw; arg 0 is loading as it is now. Needs the
// built assets; skipped without them.
#include <benchmark/benchmark.h>

#include "data/DataAssets.hpp"
#include "data/GameConfig.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/render/Texture.hpp"

namespace {

using namespace Tavolin;

void LoadGameConfig(benchmark::State& state) {
    Engine::LogCapture quiet;
    Engine::TestHost host;
    Data::RegisterDataAssetTypes();
    const bool decodeAtLoad = state.range(0) != 0;
    for (auto _ : state) {
        Engine::Resources::UnloadAll();
        std::shared_ptr<const Data::GameConfig> config = Data::GameConfig::Instance();
        if (!config) {
            state.SkipWithError("no GameConfig under the assets folder (build the content first)");
            break;
        }
        if (decodeAtLoad) Engine::Texture::DecodeDeferred(1e9);
        benchmark::DoNotOptimize(config.get());
    }
    Engine::Resources::UnloadAll();
}
BENCHMARK(LoadGameConfig)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
