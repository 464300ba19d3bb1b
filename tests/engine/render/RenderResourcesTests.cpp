// Loading textures and sprites through Resources, with and without sprite side files.
#include "engine/platform/Files.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/render/RenderResources.hpp"
#include "engine/render/Sprite.hpp"
#include "RenderTestSupport.hpp"
#include "support/TempFolder.hpp"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace Tavolin::Engine;
using namespace RenderTest;

namespace {

// Resources keeps its root and loaded assets outside the fixture, so both are reset before and
// after each test.
class RenderAssets : public ::testing::Test {
protected:
    // Its own folder: ctest runs tests of this suite side by side.
    Tavolin::Tests::TempFolder folder;
    // Must stay declared after the folder, because members are initialised in declaration order
    // and this one reads the folder's path.
    std::filesystem::path root = folder.Path();

    void SetUp() override {
        // Saving a PNG does not create missing folders, so the subfolder has to exist before the
        // first WritePng.
        std::filesystem::create_directories(root / "UI");
        Resources::SetRoot(root);
        Resources::UnloadAll();
        RegisterRenderResourceTypes();
    }
    void TearDown() override {
        Resources::UnloadAll();
        Resources::SetRoot({});
    }
    // A failed ASSERT here marks the test as failed but returns only from this helper; the calling
    // test runs on.
    void WritePng(const std::string& name, int w, int h) {
        auto texture = PaintedTexture(w, h, [](int, int) { return Red; });
        ASSERT_EQ(IMG_SavePNG(texture->Surface(), (root / name).string().c_str()), 0);
    }
    void WriteText(const std::string& name, const std::string& text) { Files::WriteAllTextAtomic(root / name, text); }
};

}  // namespace

TEST_F(RenderAssets, TextureAndSpriteShareOnePicture) {
    WritePng("UI/Frame.png", 30, 20);
    auto texture = Resources::Load<Texture>("UI/Frame");
    auto sprite = Resources::Load<Sprite>("UI/Frame");
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(sprite, nullptr);
    // Pointers are compared: the sprite must hold the very texture that was loaded by itself, not
    // a second copy of the picture.
    EXPECT_EQ(sprite->texture, texture);
    EXPECT_EQ(sprite->rect, Rect(0, 0, 30, 20));
    EXPECT_FALSE(sprite->HasBorder());
    EXPECT_EQ(sprite->pixelsPerUnit, 100);
    // A repeated load returns the same sprite object.
    EXPECT_EQ(Resources::Load<Sprite>("UI/Frame"), sprite);
}

TEST_F(RenderAssets, SideFileSetsBorderAndPixelsPerUnit) {
    for (const std::string side : {"UI/Frame.sprite.json", "UI/Frame.png.sprite.json"}) {
        // Without unloading, the second pass could get the first pass's sprite back. Both side
        // files are removed too, so that each pass is decided by one spelling of the name only.
        Resources::UnloadAll();
        std::filesystem::remove(root / "UI/Frame.sprite.json");
        std::filesystem::remove(root / "UI/Frame.png.sprite.json");
        WritePng("UI/Frame.png", 30, 30);
        WriteText(side, R"({"border":[10,8,6,4],"pixelsPerUnit":50})");
        auto sprite = Resources::Load<Sprite>("UI/Frame");
        ASSERT_NE(sprite, nullptr) << side;
        EXPECT_EQ(sprite->border, (SpriteBorder{10, 8, 6, 4})) << side;
        EXPECT_EQ(sprite->pixelsPerUnit, 50) << side;
    }
}

TEST_F(RenderAssets, BrokenSideFileLeavesAPlainSprite) {
    WritePng("UI/Panel.png", 8, 8);
    // The border has two numbers where the working side file above gives four.
    WriteText("UI/Panel.sprite.json", R"({"border":[1,2]})");
    // Has to exist before the load, so that it catches the warning.
    LogCapture log;
    auto sprite = Resources::Load<Sprite>("UI/Panel");
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->HasBorder());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "UI/Panel.sprite.json"));
}

TEST_F(RenderAssets, FileThatIsNoPictureGivesNothing) {
    WriteText("UI/Fake.png", "not a picture");
    LogCapture log;
    // The file exists under a picture's name, so it is the content that makes both loads return
    // null.
    EXPECT_EQ(Resources::Load<Texture>("UI/Fake"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("UI/Fake"), nullptr);
}
