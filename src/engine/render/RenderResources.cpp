// Loaders for Texture and Sprite, and the sprite side files that carry nine-slice borders.
// A broken side file is logged and ignored: the picture still shows, only unsliced.
#include "engine/render/RenderResources.hpp"

#include "engine/platform/Files.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <optional>

namespace Tavolin::Engine {

namespace {

const std::vector<std::string> TextureExtensions{".png", ".jpg", ".jpeg"};
const std::vector<std::string> SpriteExtensions{".png", ".jpg"};

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The side file for a sprite loaded as `path` (already checked and normalised by Resources).
std::optional<std::filesystem::path> SideFile(const std::string& path) {
    std::vector<std::string> names{path + ".sprite.json"};
    bool hasExtension = false;
    for (const std::string& ext : TextureExtensions)
        if (EndsWith(path, ext)) {
            hasExtension = true;
            names.push_back(path.substr(0, path.size() - ext.size()) + ".sprite.json");
        }
    if (!hasExtension)
        for (const std::string& ext : SpriteExtensions) names.push_back(path + ext + ".sprite.json");
    for (const std::string& name : names) {
        std::filesystem::path file = Resources::Root() / name;
        if (Files::Exists(file)) return file;
    }
    return std::nullopt;
}

void ApplySideFile(Sprite& sprite, const std::filesystem::path& file) {
    try {
        const nlohmann::json json = nlohmann::json::parse(Files::ReadAllText(file));
        if (json.contains("border")) {
            const auto border = json.at("border").get<std::array<float, 4>>();
            sprite.border = {border[0], border[1], border[2], border[3]};
        }
        if (json.contains("pixelsPerUnit")) {
            const float ppu = json.at("pixelsPerUnit").get<float>();
            if (ppu > 0) sprite.pixelsPerUnit = ppu;
        }
    } catch (const std::exception& e) {
        Log::Warning("[Render] Ignoring sprite settings in " + file.string() + ": " + e.what());
    }
}

}  // namespace

void RegisterRenderResourceTypes() {
    // Decoded when first drawn: loading the configuration brings every authored picture along.
    Resources::RegisterType<Texture>(TextureExtensions, [](const Bytes& data, const std::string&) {
        return Texture::FromEncodedDeferred(data);
    });
    Resources::RegisterType<Sprite>(SpriteExtensions, [](const Bytes& data, const std::string& path) -> std::shared_ptr<Sprite> {
        // One GPU copy per picture: the sprite shares the texture cached under the same path.
        std::shared_ptr<const Texture> texture = Resources::Load<Texture>(path);
        if (!texture) texture = Texture::FromEncodedDeferred(data);
        auto sprite = Sprite::FromTexture(std::move(texture));
        if (!sprite) return nullptr;
        if (auto side = SideFile(path)) ApplySideFile(*sprite, *side);
        return sprite;
    });
}

}  // namespace Tavolin::Engine
