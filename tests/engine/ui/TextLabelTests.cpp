// Labels: rasterised once while nothing changes, crisp at the on-screen size, best fit.
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/render/TextCache.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Text.hpp"

using namespace Tavolin::Engine;

namespace {
// Needs a live TestHost, which each caller creates first. It does not run a frame, so callers can
// take their baselines before or after the first one.
Text* MakeLabel(const char* text, Vec2 size) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* go = GameObject::Create("Label", canvas);
    go->Transform()->SetSizeDelta(size);
    auto* label = go->AddComponent<Text>();
    label->text = text;
    label->fontSize = 40;
    return label;
}
}  // namespace

TEST(TextLabel, UnchangedLabelCostsNoRasterisationButTextOrSizeDo) {
    TestHost host;
    Text* label = MakeLabel("Кристаллы: 120", {600, 80});
    host.Step();
    // The counter is shared by all labels, so the tests compare differences and not absolute
    // counts.
    uint64_t afterFirst = TextCache::RasterizationCount();
    host.Step(10);
    EXPECT_EQ(TextCache::RasterizationCount(), afterFirst);
    label->color = Color{1, 0, 0, 1};  // colour lives in the vertices
    host.Step();
    EXPECT_EQ(TextCache::RasterizationCount(), afterFirst);
    label->text = "Кристаллы: 125";
    host.Step();
    EXPECT_EQ(TextCache::RasterizationCount(), afterFirst + 1);
    label->fontSize = 48;
    // Three frames but one more rasterisation: the new size is drawn once and then reused.
    host.Step(3);
    EXPECT_EQ(TextCache::RasterizationCount(), afterFirst + 2);
}

TEST(TextLabel, RasterisesAtTheRealPixelSize) {
    TestHost host;
    // The scale is 540 / 1080 = 0.5, so a font size of 40 needs 20 px glyphs while the reported
    // size stays in canvas units.
    host.SetScreenSize(540, 960);  // half the reference canvas
    Text* label = MakeLabel("Ветроград", {600, 100});
    host.Step();
    EXPECT_FLOAT_EQ(label->RenderedFontSize(), 40);  // in canvas units, drawn with 20 px glyphs
    host.SetScreenSize(1080, 1920);
    // Counted after the resize but before the frame, because the glyphs are redrawn by the frame
    // and not by the resize call.
    uint64_t before = TextCache::RasterizationCount();
    host.Step();
    EXPECT_EQ(TextCache::RasterizationCount(), before + 1);  // a bigger window gets sharper text
}

TEST(TextLabel, BestFitShrinksLongTextIntoItsBox) {
    TestHost host;
    Text* label = MakeLabel("Небесный фронт: грозовые всадники над мостами Ветрограда", {300, 80});
    // The text is too long for a 300 x 80 box at 40, so the chosen size must fall below that, but
    // not under minSize even if the text still overflows there.
    label->bestFit = true;
    label->minSize = 20;
    label->maxSize = 60;
    host.Step();
    EXPECT_LT(label->RenderedFontSize(), 40);
    EXPECT_GE(label->RenderedFontSize(), 20);
}

TEST(TextLabel, PreferredSizeGrowsWithTheText) {
    TestHost host;
    Text* label = MakeLabel("Шторм", {400, 80});
    // No frame is needed: the width is measured on request from the current text. The second
    // string has 17 characters against 5, hence more than double, and an empty one measures
    // exactly 0.
    float shortWidth = label->PreferredWidth();
    label->text = "Шторм над гаванью";
    EXPECT_GT(label->PreferredWidth(), shortWidth * 2);
    label->text = "";
    EXPECT_EQ(label->PreferredWidth(), 0);
}

TEST(TextLabel, ChangingTheTextReflowsTheLayoutAroundIt) {
    TestHost host;
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* chip = GameObject::Create("Chip", canvas);
    auto* row = chip->AddComponent<HorizontalLayoutGroup>();
    row->padding = {20, 20, 10, 10};
    chip->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* label = GameObject::Create("Label", chip)->AddComponent<Text>();
    label->text = "120";
    host.Step();
    float narrow = chip->Transform()->Size().x;
    // The 40 is the horizontal padding, 20 on each side. The same sum must hold after the text
    // changes, with a single frame to carry the new width from the label through the row to the
    // chip.
    EXPECT_NEAR(narrow, label->PreferredWidth() + 40, 0.5);
    label->text = "120 000 кристаллов";
    host.Step();
    EXPECT_GT(chip->Transform()->Size().x, narrow * 3);
    EXPECT_NEAR(chip->Transform()->Size().x, label->PreferredWidth() + 40, 0.5);
}
