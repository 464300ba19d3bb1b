// Text: Cyrillic and fallback glyphs, wrapping, alignment, best fit, and the label cache.
#include "engine/render/Font.hpp"
#include "engine/render/TextCache.hpp"
#include "engine/render/TextRasterizer.hpp"
#include "RenderTestSupport.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

using namespace Tavolin::Engine;

namespace {

// Sets only what nearly every test needs; the other settings keep their defaults, and a test
// changes them on the returned copy.
TextSettings Label(std::string text, Vec2 box, int size = 24) {
    TextSettings s;
    s.text = std::move(text);
    s.box = box;
    s.fontSize = size;
    return s;
}

// Counts pixels with alpha above 64, so the faintest smoothed edges are left out. The tests use
// the count as a measure of how much ink a text has.
int CoveredPixels(const Texture& texture) {
    int covered = 0;
    for (int y = 0; y < texture.Height(); ++y)
        for (int x = 0; x < texture.Width(); ++x) covered += texture.PixelAt(x, y).a > 64;
    return covered;
}

// Leftmost and rightmost columns with ink in rows [y0, y1).
std::pair<int, int> InkColumns(const Texture& texture, int y0, int y1) {
    // Starting from the opposite extremes lets the first inked pixel set both. Rows without ink
    // give the texture's width and -1, so left is then greater than right.
    int left = texture.Width(), right = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < texture.Width(); ++x)
            if (texture.PixelAt(x, y).a > 64) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

// Long enough to need several lines in a 200 pixel box, yet one line in a box of 2000.
const std::string Long = "Ветроград спит под снегом, а на площади горят фонари и играют в карты до утра";

}  // namespace

TEST(RenderFontLookup, FindsTheGameFacesByFamily) {
    const std::string regular = FontLibrary::FindFile(FontLibrary::PrimaryFamily, FontStyle::Regular);
    if (regular.empty()) GTEST_SKIP() << "Roboto Condensed is not installed (fonts-roboto)";
    EXPECT_NE(regular.find("RobotoCondensed-Regular"), std::string::npos) << regular;
    EXPECT_NE(FontLibrary::FindFile(FontLibrary::PrimaryFamily, FontStyle::Bold).find("RobotoCondensed-Bold"),
              std::string::npos);
    EXPECT_NE(FontLibrary::FindFile(FontLibrary::FallbackFamily, FontStyle::Regular).find("DejaVuSans.ttf"),
              std::string::npos);
    // An unknown family gives an empty path, not the file of some other face.
    EXPECT_EQ(FontLibrary::FindFile("No Such Family Anywhere", FontStyle::Regular), "");
    // The same style and size give the same font pointer, while another size gives a different
    // font.
    EXPECT_EQ(FontLibrary::Primary(FontStyle::Regular, 20), FontLibrary::Primary(FontStyle::Regular, 20));
    EXPECT_NE(FontLibrary::Primary(FontStyle::Regular, 20), FontLibrary::Primary(FontStyle::Regular, 21));
}

TEST(RenderText, CyrillicShowsWhiteGlyphs) {
    const RenderedText text = TextRasterizer::Render(Label("Привет, Ветроград!", {400, 60}));
    ASSERT_NE(text.texture, nullptr);
    EXPECT_EQ(text.lineCount, 1);
    EXPECT_EQ(text.usedFontSize, 24);
    // The texture alone would not prove much, as it could be blank; this asks for real ink.
    EXPECT_GT(CoveredPixels(*text.texture), 200);
    EXPECT_LE(text.texture->Width(), 400);
    // Colour comes from the vertices: every inked pixel is white.
    for (int y = 0; y < text.texture->Height(); ++y)
        for (int x = 0; x < text.texture->Width(); ++x) {
            const Rgba8 p = text.texture->PixelAt(x, y);
            // Fully transparent pixels are skipped, as their colour can never show.
            if (p.a > 0) {
                ASSERT_EQ((Rgba8{255, 255, 255, p.a}), p) << x << "," << y;
            }
        }
}

TEST(RenderText, BoldIsHeavierThanRegular) {
    // Text, box and size match the regular label, so any difference in ink comes from the style.
    TextSettings bold = Label("Ветроград", {400, 60});
    bold.style = FontStyle::Bold;
    const RenderedText regular = TextRasterizer::Render(Label("Ветроград", {400, 60}));
    const RenderedText heavy = TextRasterizer::Render(bold);
    ASSERT_TRUE(regular.texture && heavy.texture);
    EXPECT_GT(CoveredPixels(*heavy.texture), CoveredPixels(*regular.texture));
}

TEST(RenderText, GlyphsMissingFromTheFaceComeFromTheFallback) {
    const char32_t star = U'★';
    TTF_Font* primary = FontLibrary::Primary(FontStyle::Regular, 24);
    TTF_Font* fallback = FontLibrary::Fallback(FontStyle::Regular, 24);
    ASSERT_NE(primary, nullptr);
    // The test means something only if the star can come from nowhere but the fallback. A missing
    // fallback is checked first, so the glyph query never gets a null font.
    if (!fallback || primary == fallback || TTF_GlyphIsProvided32(primary, star) || !TTF_GlyphIsProvided32(fallback, star))
        GTEST_SKIP() << "needs a primary face without ★ and a fallback with it";
    // Draws the star straight through SDL_ttf with one given font, past the rasterizer, and counts
    // ink with the same threshold as CoveredPixels, so the numbers can be compared.
    auto inkOf = [](TTF_Font* font) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, "★", SDL_Color{255, 255, 255, 255});
        int covered = 0;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) {
                Uint8 r, g, b, a;
                // The pitch is in bytes and a pixel takes four, so pitch / 4 is the step from one
                // row to the next in pixels.
                SDL_GetRGBA(static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x], surface->format, &r, &g, &b, &a);
                covered += a > 64;
            }
        // The surface belongs to the caller and has to be freed here.
        SDL_FreeSurface(surface);
        return covered;
    };
    const int fromFallback = inkOf(fallback), fromPrimary = inkOf(primary);
    // If the star and the primary face's substitute had equal ink, the comparison below could not
    // tell which face drew it.
    ASSERT_NE(fromFallback, fromPrimary);
    const RenderedText text = TextRasterizer::Render(Label("★", {100, 60}));
    ASSERT_NE(text.texture, nullptr);
    EXPECT_EQ(CoveredPixels(*text.texture), fromFallback);

    // Within a line only the star switches face; the words around it keep theirs.
    auto inkOfLabel = [](const char* label) { return CoveredPixels(*TextRasterizer::Render(Label(label, {400, 60})).texture); };
    const RenderedText mixed = TextRasterizer::Render(Label("Ход ★ ход", {400, 60}));
    EXPECT_EQ(mixed.lineCount, 1);
    // Spaces leave no ink, so the line should hold the sum of its three parts. A few pixels of
    // slack allow for smoothed edges that differ with a glyph's position.
    EXPECT_NEAR(CoveredPixels(*mixed.texture), inkOfLabel("Ход") + fromFallback + inkOfLabel("ход"), 6);
}

TEST(RenderText, MalformedUtf8StillRenders) {
    // The bytes cover several kinds of damage: D0 and C3 each start a two-byte character but no
    // valid second byte follows, FF never occurs in UTF-8, and E2 82 is a three-byte character cut
    // off at the end of the text.
    const RenderedText text = TextRasterizer::Render(Label(std::string("Да\xD0\xFF\xC3") + "\xE2\x82", {300, 60}));
    ASSERT_NE(text.texture, nullptr);
    EXPECT_EQ(text.lineCount, 1);
}

TEST(RenderText, EmptyTextHasNoTexture) {
    const RenderedText text = TextRasterizer::Render(Label("", {100, 40}));
    // Empty text is a normal result with a null texture and no lines, so a caller has to check the
    // texture before using it.
    EXPECT_EQ(text.texture, nullptr);
    EXPECT_EQ(text.lineCount, 0);
}

TEST(RenderText, NarrowBoxWrapsIntoMoreLinesThatFit) {
    const RenderedText wide = TextRasterizer::Render(Label(Long, {2000, 400}));
    const RenderedText narrow = TextRasterizer::Render(Label(Long, {200, 400}));
    ASSERT_TRUE(wide.texture && narrow.texture);
    EXPECT_EQ(wide.lineCount, 1);
    EXPECT_GT(narrow.lineCount, 3);
    EXPECT_LE(narrow.texture->Width(), 200);
    // With more than three lines, the block must also be over three times as tall as the single
    // line, so the lines are really stacked.
    EXPECT_GT(narrow.texture->Height(), wide.texture->Height() * 3);

    TextSettings unwrapped = Label(Long, {200, 400});
    // With wrapping off the box no longer limits the width: the text stays on one line and runs
    // past 200.
    unwrapped.wrap = false;
    const RenderedText overflowing = TextRasterizer::Render(unwrapped);
    EXPECT_EQ(overflowing.lineCount, 1);
    EXPECT_GT(overflowing.texture->Width(), 200);
}

TEST(RenderText, WordLongerThanTheBoxBreaksBetweenCharacters) {
    // Twenty letters without a space, so the only way to stay within 60 pixels is to break inside
    // the word.
    const RenderedText text = TextRasterizer::Render(Label("Сверхкарточнейшество", {60, 400}));
    ASSERT_NE(text.texture, nullptr);
    EXPECT_GT(text.lineCount, 2);
    EXPECT_LE(text.texture->Width(), 60);
}

TEST(RenderText, NewlinesStartLinesWithOrWithoutWrapping) {
    for (bool wrap : {true, false}) {
        // The empty line between the two newlines counts as well, which makes three.
        TextSettings s = Label("Один\n\nТри", {300, 300});
        s.wrap = wrap;
        EXPECT_EQ(TextRasterizer::Render(s).lineCount, 3) << wrap;
    }
}

TEST(RenderText, LineSpacingScalesTheGapBetweenLines) {
    TextSettings single = Label("Раз\nДва", {300, 300});
    TextSettings doubled = single;
    doubled.lineSpacing = 2;
    const RenderedText a = TextRasterizer::Render(single), b = TextRasterizer::Render(doubled);
    TTF_Font* font = FontLibrary::Primary(FontStyle::Regular, 24);
    // Two lines have one gap between them, so doubling the spacing adds exactly one line skip to
    // the height.
    EXPECT_EQ(b.texture->Height() - a.texture->Height(), TTF_FontLineSkip(font));
}

TEST(RenderText, BlockIsPlacedInTheBoxByAlignment) {
    struct Case {
        TextAnchor anchor;
        // Halved, these give the share of free space before the text: none, half or all of it.
        int column, row;  // 0 start, 1 centre, 2 end
    };
    const Vec2 box{400, 200};
    for (const Case c : {Case{TextAnchor::UpperLeft, 0, 0}, Case{TextAnchor::MiddleCenter, 1, 1},
                         Case{TextAnchor::LowerRight, 2, 2}, Case{TextAnchor::UpperRight, 2, 0},
                         Case{TextAnchor::LowerLeft, 0, 2}}) {
        TextSettings s = Label("Карта", box);
        s.alignment = c.anchor;
        const RenderedText text = TextRasterizer::Render(s);
        ASSERT_NE(text.texture, nullptr);
        // The space left over once the text is placed. A texture 60 wide in the 400 box leaves
        // 340, so its offset is 0 at the start, 170 when centred and 340 at the end. One pixel of
        // tolerance covers rounding.
        const float freeX = box.x - static_cast<float>(text.texture->Width());
        const float freeY = box.y - static_cast<float>(text.texture->Height());
        EXPECT_NEAR(text.offset.x, freeX * static_cast<float>(c.column) / 2, 1) << int(c.anchor);
        EXPECT_NEAR(text.offset.y, freeY * static_cast<float>(c.row) / 2, 1) << int(c.anchor);
    }
}

TEST(RenderText, LinesAlignEachOnItsOwn) {
    TextSettings s = Label("Короткая\nГораздо более длинная строка", {600, 200});
    s.alignment = TextAnchor::UpperRight;
    const RenderedText right = TextRasterizer::Render(s);
    s.alignment = TextAnchor::UpperCenter;
    const RenderedText centred = TextRasterizer::Render(s);
    ASSERT_TRUE(right.texture && centred.texture);
    // The texture holds two lines, so its middle row separates the short one from the long one.
    const int half = right.texture->Height() / 2;
    const auto [shortLeft, shortRight] = InkColumns(*right.texture, 0, half);
    const auto [longLeft, longRight] = InkColumns(*right.texture, half, right.texture->Height());
    // Right-aligned lines end in the same column, within a few pixels because letters differ in
    // the blank space at their sides. The short line must therefore start well to the right of the
    // long one.
    EXPECT_NEAR(shortRight, longRight, 3);
    EXPECT_GT(shortLeft, longLeft + 40);
    const auto [cShortLeft, cShortRight] = InkColumns(*centred.texture, 0, half);
    const auto [cLongLeft, cLongRight] = InkColumns(*centred.texture, half, centred.texture->Height());
    // Centred means that the short line is inset equally on both sides, so the left inset is
    // compared with the right one.
    EXPECT_NEAR(cShortLeft - cLongLeft, cLongRight - cShortRight, 4);
}

TEST(RenderText, BestFitShrinksLongTextIntoTheBox) {
    TextSettings s = Label(Long, {220, 90});
    s.bestFit = true;
    s.minSize = 8;
    s.maxSize = 40;
    const RenderedText text = TextRasterizer::Render(s);
    ASSERT_NE(text.texture, nullptr);
    EXPECT_LT(text.usedFontSize, 40);
    EXPECT_GE(text.usedFontSize, 8);
    EXPECT_LE(text.texture->Width(), 220);
    EXPECT_LE(text.texture->Height(), 90);
    // The largest that fits: one size up does not.
    TextSettings bigger = s;
    // With best fit off the given size is used as it stands, so this really renders one size
    // larger.
    bigger.bestFit = false;
    bigger.fontSize = text.usedFontSize + 1;
    const RenderedText tooBig = TextRasterizer::Render(bigger);
    // Height is what gives way here, since wrapping keeps the lines within the width.
    EXPECT_GT(tooBig.texture->Height(), 90);
}

TEST(RenderText, BestFitNeverGoesBelowMinSizeOrAboveMaxSize) {
    // Twice the long text cannot fit into 50 x 20 at any readable size, so the search has to stop
    // at the minimum and accept the overflow.
    TextSettings crammed = Label(Long + " " + Long, {50, 20});
    crammed.bestFit = true;
    crammed.minSize = 12;
    EXPECT_EQ(TextRasterizer::Render(crammed).usedFontSize, 12);

    // Two letters in a huge box would fit at far larger sizes, so only the maximum holds the
    // result at 30.
    TextSettings roomy = Label("Да", {1000, 1000});
    roomy.bestFit = true;
    roomy.maxSize = 30;
    EXPECT_EQ(TextRasterizer::Render(roomy).usedFontSize, 30);

    TextSettings off = roomy;
    off.bestFit = false;
    // Without best fit, fontSize decides and the maximum of 30 left in the settings plays no part.
    off.fontSize = 17;
    EXPECT_EQ(TextRasterizer::Render(off).usedFontSize, 17);
}

TEST(RenderTextCache, UnchangedLabelIsNotRasterisedAgain) {
    TextCache cache;
    TextSettings s = Label("Ход соперника", {300, 60});
    // The count belongs to the class and not to this cache, so it may already be above zero; every
    // check is relative to this value.
    const uint64_t start = TextCache::RasterizationCount();
    const Texture* first = cache.Get(s).texture.get();
    EXPECT_EQ(TextCache::RasterizationCount(), start + 1);
    // The same texture address each time shows that the stored result is handed out again, not an
    // equal new one.
    for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(cache.Get(s).texture.get(), first);
    EXPECT_EQ(TextCache::RasterizationCount(), start + 1);

    s.text = "Ваш ход";
    cache.Get(s);
    EXPECT_EQ(TextCache::RasterizationCount(), start + 2);
    // The size is part of what identifies a label: changing it alone, with the text unchanged,
    // rasterises once more.
    s.fontSize = 30;
    EXPECT_EQ(cache.Get(s).usedFontSize, 30);
    EXPECT_EQ(TextCache::RasterizationCount(), start + 3);
    cache.Get(s);
    EXPECT_EQ(TextCache::RasterizationCount(), start + 3);
    // After Clear even an unchanged label has to be rasterised again.
    cache.Clear();
    cache.Get(s);
    EXPECT_EQ(TextCache::RasterizationCount(), start + 4);
}
