// tavolin-paint: draws the game's generated pictures (card art and every referenced sprite)
// with cairo, deterministically, into an output folder, plus a contact sheet to review them.
#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "CardArtPainter.hpp"
#include "CosmeticPainter.hpp"
#include "IconPainter.hpp"
#include "InterfacePainter.hpp"

namespace {

namespace fs = std::filesystem;

// Turns a content folder into card art, sprites, interface pictures, a slicing table and a contact
// sheet, or draws a single icon. main picks the mode; Run reads and checks its input before it
// creates an output folder, then worker threads claim jobs from a shared counter, write the full
// pictures and leave copies in slots set aside for them. Once the threads have joined, Run alone
// writes the table and builds the sheet from those slots. Most failures travel as exceptions:
// workers keep the first message, Run throws it again and main turns it into exit status 1.
constexpr const char* Usage =
    "Usage: tavolin-paint CONTENT_DIR OUT_DIR\n"
    "       tavolin-paint --icon FILE [SIZE]\n"
    "       tavolin-paint --help\n"
    "\n"
    "Reads CONTENT_DIR/cards.tsv and CONTENT_DIR/data/**/*.json and writes, as PNG:\n"
    "  OUT_DIR/CardArtSource/<id>.jpg   the art of every card (620 x 880)\n"
    "  OUT_DIR/<Sprites/...>.png        every sprite the data refers to, and the fixed\n"
    "                                   interface pieces (stat plates, crystal, navigation\n"
    "                                   glyphs, nine-slice skins)\n"
    "  OUT_DIR/Sprites/Skins/borders.json  where each skin is sliced: [left, bottom, right, top]\n"
    "  OUT_DIR/contact-sheet.png        all of it small, for review\n"
    "With --icon, writes only the application icon, SIZE x SIZE pixels (default 256), as PNG.\n"
    "The pictures depend only on ids and paths, so every run draws the same pixels.\n"
    "Exit status 1, with the reason on one line, when anything fails.\n";

// Returns the exit status, so a caller can print the reason and leave in one statement.
int Fail(const std::string& reason) {
    std::fprintf(stderr, "tavolin-paint: %s\n", reason.c_str());
    return 1;
}

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) cells.push_back(cell);
    // getline reports no cell after a final tab, so it is added here: "a, tab, b, tab" gives three
    // cells, the last one empty. An empty line gives none.
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    return cells;
}

std::vector<Paint::CardArtInfo> ReadCards(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::string line;
    if (!std::getline(in, line)) throw std::runtime_error(file.string() + " is empty");
    std::map<std::string, size_t> column;
    auto header = SplitTabs(line);
    // Cells are looked up by column name, so columns may come in any order and extra ones are
    // ignored; if a name repeats, the last one counts.
    for (size_t i = 0; i < header.size(); ++i) column[header[i]] = i;
    for (const char* need : {"id", "series", "category", "title_en"})
        if (!column.count(need)) throw std::runtime_error(file.string() + " has no column " + need);
    std::vector<Paint::CardArtInfo> cards;
    int lineNo = 1;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        auto cells = SplitTabs(line);
        // A row shorter than the header reads as empty in its missing columns. The header check
        // above guarantees the name exists; otherwise the lookup would add it as column 0.
        auto at = [&](const char* name) { size_t i = column[name]; return i < cells.size() ? cells[i] : std::string{}; };
        auto category = Paint::ParseCategory(at("category"));
        if (!category) throw std::runtime_error("line " + std::to_string(lineNo) + ": unknown category " + at("category"));
        Paint::CardArtInfo card{at("id"), at("series"), *category, at("title_en")};
        // The id becomes a file name: keep it to the characters ids are made of.
        if (card.id.empty() || !std::all_of(card.id.begin(), card.id.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            throw std::runtime_error("line " + std::to_string(lineNo) + ": bad card id");
        cards.push_back(card);
    }
    return cards;
}

// Walks the whole document and keeps each string value that starts with "Sprites/", whatever field
// it sits in. Iterating an object visits its values, so keys are not considered. The set drops
// repeats.
void CollectSprites(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s.rfind("Sprites/", 0) == 0) out.insert(s);
    } else if (j.is_structured()) {
        for (const auto& item : j) CollectSprites(item, out);
    }
}

// Guards the join with the output folder: a leading slash would make the path absolute and replace
// that folder. Dots are refused too, so the ".png" added later is the only extension.
// "Sprites/Skins/Panel" passes, "Sprites/" does not.
bool SafeResourcePath(const std::string& p) {
    if (p.empty() || p.front() == '/' || p.back() == '/' || p.find("//") != std::string::npos) return false;
    if (p.find("..") != std::string::npos) return false;
    return std::all_of(p.begin(), p.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/';
    });
}

std::set<std::string> ReadSpriteReferences(const fs::path& dataDir) {
    std::set<std::string> sprites;
    // A missing data folder is not an error: the result is empty, and the cards and fixed pieces
    // are still drawn.
    if (!fs::is_directory(dataDir)) return sprites;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(dataDir))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    // Directory order is unspecified; sorting makes the first bad file reported the same on each
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f);
        // Parsing without exceptions gives a discarded value on bad input, so the message below
        // can name the file.
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_discarded()) throw std::runtime_error(f.string() + " is not valid JSON");
        CollectSprites(j, sprites);
    }
    return sprites;
}

void WritePng(cairo_surface_t* surface, const fs::path& file) {
    fs::create_directories(file.parent_path());
    // cairo may hold back drawing; flushing completes it before the pixels are read.
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, file.string().c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

// Card art ships as JPEG: opaque pictures a tenth of their PNG size.
void WriteJpeg(cairo_surface_t* surface, const fs::path& file) {
    fs::create_directories(file.parent_path());
    cairo_surface_flush(surface);
    // cairo's ARGB32 is one native-endian 32-bit word per pixel, SDL's ARGB8888 likewise.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
        cairo_image_surface_get_height(surface), 32, cairo_image_surface_get_stride(surface), SDL_PIXELFORMAT_ARGB8888);
    if (!view) throw std::runtime_error("cannot wrap a picture for " + file.string());
    int result = IMG_SaveJPG(view, file.string().c_str(), 90);
    // The view only borrows cairo's pixels, so freeing it leaves the picture intact. It is freed
    // before the result is tested, so a failed save does not leak it.
    SDL_FreeSurface(view);
    if (result != 0) throw std::runtime_error("cannot write " + file.string());
}

// The caller owns the returned surface and must destroy it; the context goes here because it is
// needed only for drawing. DrawPiece and DrawSprite work the same way.
cairo_surface_t* DrawCard(const Paint::CardArtInfo& card) {
    auto* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Paint::CardArtWidth, Paint::CardArtHeight);
    cairo_t* cr = cairo_create(s);
    Paint::PaintCardArt(cr, card);
    cairo_destroy(cr);
    return s;
}

cairo_surface_t* DrawPiece(const Paint::InterfacePiece& piece) {
    // A new ARGB32 surface starts fully transparent, which gives the painter its cleared
    // background.
    auto* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, piece.width, piece.height);
    cairo_t* cr = cairo_create(s);
    piece.paint(cr);
    cairo_destroy(cr);
    return s;
}

cairo_surface_t* DrawSprite(const std::string& path) {
    auto size = Paint::SizeOfSprite(path);
    auto* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height);
    cairo_t* cr = cairo_create(s);
    Paint::PaintSprite(cr, path);
    cairo_destroy(cr);
    return s;
}

void PlaceScaled(cairo_t* cr, cairo_surface_t* s, double x, double y, double boxW, double boxH) {
    double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    // The smaller ratio keeps the proportions: a 620 x 880 card in a 124 x 174 box takes 174 / 880
    // = 0.198, becomes about 122.6 wide and is centred with 0.7 px on each side. Small pictures
    // are enlarged.
    double k = std::min(boxW / w, boxH / h);
    cairo_save(cr);
    cairo_translate(cr, x + (boxW - w * k) / 2, y + (boxH - h * k) / 2);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, s, 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the surface becomes the
    // source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Thumbnail shrinks to this size and WriteContactSheet spaces its grid by it; with differing
// values the thumbnails would be resampled once more.
constexpr int CellW = 124, CellH = 174;
using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// A copy scaled by k (at most 1).
cairo_surface_t* Shrunk(cairo_surface_t* full, double k) {
    double w = cairo_image_surface_get_width(full), h = cairo_image_surface_get_height(full);
    k = std::min(1.0, k);
    // Each side is at least 1 pixel: a 1000 x 2 picture at 0.1 would otherwise round to a height
    // of 0. Even at k = 1 this is a separate surface, so the original can be destroyed.
    auto* thumb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, static_cast<int>(std::lround(w * k))),
                                             std::max(1, static_cast<int>(std::lround(h * k))));
    cairo_t* cr = cairo_create(thumb);
    PlaceScaled(cr, full, 0, 0, w * k, h * k);
    cairo_destroy(cr);
    return thumb;
}

// A copy shrunk to fit one contact-sheet cell, so the full-size pictures need not be kept.
cairo_surface_t* Thumbnail(cairo_surface_t* full) {
    // Doubles, so the divisions below keep their fractions. A 64 x 64 sprite gives a factor above
    // 1, which Shrunk caps; it stays 64 x 64 here and is enlarged only when placed on the sheet.
    double w = cairo_image_surface_get_width(full), h = cairo_image_surface_get_height(full);
    return Shrunk(full, std::min(CellW / w, CellH / h));
}

// Draws a skin stretched to w x h the way the game slices it: corners as they are, edges
// stretched along their length, the middle stretched both ways.
void NineSlice(cairo_t* cr, cairo_surface_t* s, const std::array<int, 4>& border, double x, double y, double w, double h) {
    const double sw = cairo_image_surface_get_width(s), sh = cairo_image_surface_get_height(s);
    // The four cut lines across the skin. A 64 px wide skin with insets of 20 is cut at 0, 20, 44
    // and 64; drawn 280 wide at x = 0 the cuts fall at 0, 20, 260 and 280, so the middle stretches
    // tenfold and the corners stay at scale 1.
    const double srcX[4] = {0, static_cast<double>(border[0]), sw - border[2], sw};
    // y runs downwards, so the top inset, border[3], comes first and the bottom one, border[1], is
    // taken from the far edge.
    const double srcY[4] = {0, static_cast<double>(border[3]), sh - border[1], sh};
    const double dstX[4] = {x, x + border[0], x + w - border[2], x + w};
    const double dstY[4] = {y, y + border[3], y + h - border[1], y + h};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double sW = srcX[i + 1] - srcX[i], sH = srcY[j + 1] - srcY[j];
            const double dW = dstX[i + 1] - dstX[i], dH = dstY[j + 1] - dstY[j];
            // An inset of 0 gives an empty slice; scaling by it would divide by zero or put the
            // context into an error state.
            if (sW <= 0 || sH <= 0 || dW <= 0 || dH <= 0) continue;
            cairo_save(cr);
            cairo_rectangle(cr, dstX[i], dstY[j], dW, dH);
            // cairo_paint covers everything it may, so the clip confines it to this slice. The
            // restore at the end lifts it; clips only ever narrow, and the next slice would
            // otherwise vanish.
            cairo_clip(cr);
            cairo_translate(cr, dstX[i], dstY[j]);
            cairo_scale(cr, dW / sW, dH / sH);
            cairo_set_source_surface(cr, s, -srcX[i], -srcY[j]);
            // Repeats edge pixels beyond the surface, so stretched outer slices do not fade into
            // transparency at the border.
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
}

void CentredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, double r, double g, double b) {
    cairo_select_font_face(cr, Paint::LetteringFamily().c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Centres the advance across and the inked box down. With y_bearing -22 and height 22 the
    // ink's middle is 11 above the baseline, so the baseline goes to cy + 11. Whole pixels keep
    // the lettering crisp.
    cairo_move_to(cr, std::round(cx - e.x_advance / 2), std::round(cy - (e.y_bearing + e.height / 2)));
    cairo_set_source_rgb(cr, r, g, b);
    cairo_show_text(cr, text.c_str());
}

// The interface pieces as the screens will show them, on a backdrop like the game's: stat
// plates with a value in the well, icons plain and tinted, and each skin at its own size and
// stretched through its nine-slice, where a wrong border shows at once.
struct Tile {
    // The space FlowTiles reserves; draw receives the tile's top-left corner. A line-break tile
    // has no draw function, so it must be skipped before the call.
    double w = 0, h = 0; // w == 0: start a new line
    std::function<void(cairo_t*, double, double)> draw;
};

// Expects art[i] to be the finished picture of piece i. The tiles keep bare surface pointers, so
// all the surfaces must outlive the list. cardPreview is null when there are no cards.
std::vector<Tile> InterfaceTiles(const std::vector<cairo_surface_t*>& art, cairo_surface_t* cardPreview) {
    const auto& pieces = Paint::InterfacePieces();
    std::vector<Tile> tiles;
    if (cardPreview) { // the plates stacked where the card frame puts them, at half size
        std::vector<cairo_surface_t*> plates;
        for (size_t i = 0; i < pieces.size(); ++i)
            if (pieces[i].path.rfind("Sprites/Stats/", 0) == 0 && pieces[i].path != "Sprites/Stats/Blank") plates.push_back(art[i]);
        tiles.push_back({310, 440, [cardPreview, plates](cairo_t* cr, double x, double y) {
            cairo_set_source_surface(cr, cardPreview, x, y);
            cairo_paint(cr);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 0.5, 0.5);
            // From the bottom up, the lowest plate 148 px above the card's lower edge, 6 apart
            for (size_t i = 0; i < plates.size(); ++i) {
                // The last plate's top is 880 - 148 - 58 = 674 and the one before it 610: 64 is
                // the plate's 58 plus the gap of 6.
                const double top = Paint::CardArtHeight - 148 - 58 - (plates.size() - 1 - i) * 64.0;
                const double left = Paint::CardArtWidth - 24 - 200;
                cairo_set_source_surface(cr, plates[i], left, top);
                cairo_paint(cr);
                // The middle of the value area: 138 + 56 / 2 = 166 from the plate's left and 7 +
                // 44 / 2 = 29 from its top.
                CentredText(cr, std::to_string(2 + i * 3), left + Paint::StatValueLeft + Paint::StatValueWidth / 2,
                            top + Paint::StatValueTop + Paint::StatValueHeight / 2, 32, 1, 1, 1);
            }
            cairo_restore(cr);
        }});
    }
    auto plain = [](cairo_surface_t* s) {
        return [s](cairo_t* cr, double x, double y) {
            cairo_set_source_surface(cr, s, x, y);
            cairo_paint(cr);
        };
    };
    auto size = [](cairo_surface_t* s) { return std::pair<double, double>(cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)); };
    int value = 3;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].path.rfind("Sprites/Stats/", 0) != 0) continue;
        auto [w, h] = size(art[i]);
        // The number is turned into text now, because the drawing runs later, when value has moved
        // on.
        tiles.push_back({w, h, [s = art[i], v = std::to_string(value)](cairo_t* cr, double x, double y) {
            cairo_set_source_surface(cr, s, x, y);
            cairo_paint(cr);
            CentredText(cr, v, x + Paint::StatValueLeft + Paint::StatValueWidth / 2,
                        y + Paint::StatValueTop + Paint::StatValueHeight / 2, 32, 1, 1, 1);
        }});
        // Varies the sample between one and two digits: 3, 10, 5, then 3 again.
        value = value * 3 % 13 + 1;
    }
    tiles.push_back({});
    // The first pass shows navigation glyphs and icons in their own colours, the second only the
    // navigation glyphs, tinted. Each pass ends its line.
    for (bool tinted : {false, true}) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            const auto& p = pieces[i].path;
            const bool nav = p.rfind("Sprites/Nav/", 0) == 0;
            if (!(nav || (!tinted && p.rfind("Sprites/Icons/", 0) == 0))) continue;
            auto [w, h] = size(art[i]);
            if (!tinted) { tiles.push_back({w, h, plain(art[i])}); continue; }
            tiles.push_back({w, h, [s = art[i]](cairo_t* cr, double x, double y) {
                cairo_set_source_rgb(cr, 1.0, 0.85, 0.29); // the way a selected tab tints its glyph
                // Only the glyph's alpha is used, so its own colours give way to the tint.
                cairo_mask_surface(cr, s, x, y);
            }});
        }
        tiles.push_back({});
    }
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].IsSkin()) {
            auto [w, h] = size(art[i]);
            tiles.push_back({w, h, plain(art[i])});
        }
    tiles.push_back({});
    for (size_t i = 0; i < pieces.size(); ++i) {
        const auto& p = pieces[i];
        if (!p.IsSkin()) continue;
        // The size for skins that match no name below; the first match wins, so a path with both
        // "Panel" and "Chip" would count as a panel.
        double w = 280, h = 110;
        std::string label = "ИГРАТЬ";
        if (p.path.find("Panel") != std::string::npos) { w = 360; h = 200; label = "ПАНЕЛЬ"; }
        else if (p.path.find("Chip") != std::string::npos) { w = 170; h = 64; label = "ГЕРОИ"; }
        else if (p.path.find("Input") != std::string::npos) { w = 340; h = 96; label = "Имя игрока"; }
        const bool dark = p.path.find("Primary") != std::string::npos;
        tiles.push_back({w, h, [s = art[i], border = p.border, w, h, label, dark](cairo_t* cr, double x, double y) {
            NineSlice(cr, s, border, x, y, w, h);
            const double c = dark ? 0.16 : 0.97;
            // Raises the label 3 px only at the default height of 110; 64, 96 and 200 fall outside
            // the range. The colour leans slightly to blue: 0.16 gives 0.168 and 0.192, while 0.97
            // is capped at 1 in green and blue.
            CentredText(cr, label, x + w / 2, y + h / 2 - (h > 100 && h < 150 ? 3 : 0), 34, c, c * 1.05 > 1 ? 1 : c * 1.05, c * 1.2 > 1 ? 1 : c * 1.2);
        }});
    }
    return tiles;
}

// Lays tiles out in lines across `width` from `top`; returns the height used. Draws when cr is set.
double FlowTiles(cairo_t* cr, const std::vector<Tile>& tiles, double width, double top, double gap) {
    double x = gap, y = top, line = 0;
    for (const auto& t : tiles) {
        // Wraps when the tile and its right margin no longer fit. A tile wider than the sheet is
        // still placed, at the start of a line.
        if (t.w == 0 || x + t.w + gap > width) {
            // Moves down only if the line holds something, so a break right after a wrap or
            // another break adds no empty line.
            if (line > 0) y += line + gap * 3;
            x = gap;
            line = 0;
            if (t.w == 0) continue;
        }
        // Without a context only positions are worked out. Both passes share this code, so the
        // measured height matches what is drawn.
        if (cr) t.draw(cr, x, y);
        x += t.w + gap * 3;
        line = std::max(line, t.h);
    }
    return y + line + gap - top;
}

// All card art at hand-card size (124 x 174) in catalogue order, then the sprites, then the
// interface pieces.
void WriteContactSheet(const std::vector<cairo_surface_t*>& cards, const std::vector<cairo_surface_t*>& sprites,
                       const std::vector<cairo_surface_t*>& interface, cairo_surface_t* cardPreview, const fs::path& file) {
    constexpr int Gap = 6, Columns = 16;
    // Rounds up to whole rows: 17 cards give (17 + 15) / 16 = 2.
    const int cardRows = (static_cast<int>(cards.size()) + Columns - 1) / Columns;
    const int spriteRows = (static_cast<int>(sprites.size()) + Columns - 1) / Columns;
    const int width = Columns * (CellW + Gap) + Gap;
    const auto tiles = InterfaceTiles(interface, cardPreview);
    const double uiTop = (cardRows + spriteRows) * (CellH + Gap) + Gap * 8;
    // The sheet's height must be known before its surface exists, so the tiles are measured first.
    // Gap * 6 covers the Gap * 3 above them and as much below.
    const double uiHeight = FlowTiles(nullptr, tiles, width, uiTop + Gap * 3, Gap) + Gap * 6;
    const int height = static_cast<int>(std::ceil(uiTop + uiHeight));
    auto* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
    cairo_paint(cr);
    for (size_t i = 0; i < cards.size(); ++i) {
        double x = Gap + (i % Columns) * (CellW + Gap), y = Gap + (i / Columns) * (CellH + Gap);
        PlaceScaled(cr, cards[i], x, y, CellW, CellH);
    }
    // Sprites start below the card rows with an extra Gap * 3; uiTop counts the same rows and must
    // change along with this line.
    const double top = Gap * 4 + cardRows * (CellH + Gap);
    for (size_t i = 0; i < sprites.size(); ++i) {
        double x = Gap + (i % Columns) * (CellW + Gap), y = top + (i / Columns) * (CellH + Gap);
        cairo_rectangle(cr, x, y, CellW, CellH); // a mid grey shows transparent parts
        cairo_set_source_rgb(cr, 0.42, 0.44, 0.48);
        cairo_fill(cr);
        PlaceScaled(cr, sprites[i], x, y, CellW, CellH);
    }
    // Has to come before the tiles, which it would otherwise cover.
    Paint::FillVertical(cr, 0, uiTop, width, uiHeight, Paint::Hex(0x1b2c4a), Paint::Hex(0x0a1220));
    FlowTiles(cr, tiles, width, uiTop + Gap * 3, Gap);
    cairo_destroy(cr);
    WritePng(sheet, file);
    cairo_surface_destroy(sheet);
}

int Run(const fs::path& contentDir, const fs::path& outDir) {
    auto start = std::chrono::steady_clock::now();
    auto cards = ReadCards(contentDir / "cards.tsv");
    auto spritePaths = ReadSpriteReferences(contentDir / "data");
    // All names are checked before the first folder is made, so a refused path leaves no partial
    // output.
    for (const auto& path : spritePaths)
        if (!SafeResourcePath(path)) throw std::runtime_error("refusing sprite path " + path);
    // Pictures are independent and cairo contexts are per thread, so they are drawn and
    // compressed in parallel; each output depends only on its own id, never on the order.
    // The fixed interface pieces are drawn by their own painters, even where content names them.
    const auto& pieces = Paint::InterfacePieces();
    // Also keeps two workers from writing the same file. The set becomes a vector next because
    // jobs are found by index.
    for (const auto& piece : pieces) spritePaths.erase(piece.path);
    const std::vector<std::string> sprites(spritePaths.begin(), spritePaths.end());
    // Sized in full before the threads start: each job fills only its own slot, so no lock is
    // needed and nothing is reallocated under a running worker.
    std::vector<cairo_surface_t*> cardArt(cards.size(), nullptr), spriteArt(sprites.size(), nullptr),
        pieceArt(pieces.size(), nullptr);
    cairo_surface_t* cardPreview = nullptr; // the first card at half size, under the stat plates
    fs::create_directories(outDir / "CardArtSource");
    for (const auto& path : sprites) fs::create_directories((outDir / path).parent_path());
    for (const auto& piece : pieces) fs::create_directories((outDir / piece.path).parent_path());
    // One index range covers three lists: cards, then sprites, then pieces. With 300 cards and 40
    // sprites, job 345 is piece 5.
    const size_t jobs = cards.size() + sprites.size() + pieces.size();
    std::atomic<size_t> next{0};
    std::mutex errorLock;
    std::string error;
    auto worker = [&] {
        // fetch_add hands each index to exactly one worker; a worker ends when it draws a number
        // past the last job.
        for (size_t i; (i = next.fetch_add(1)) < jobs;) {
            try {
                if (i < cards.size()) {
                    // The owning pointer frees the full picture even if writing it throws, and
                    // limits memory to about one full-size picture per thread.
                    SurfacePtr full(DrawCard(cards[i]), cairo_surface_destroy);
                    WriteJpeg(full.get(), outDir / "CardArtSource" / (cards[i].id + ".jpg"));
                    cardArt[i] = Thumbnail(full.get());
                    // Only job 0 writes cardPreview, and it is read after the join, so it needs no
                    // lock.
                    if (i == 0) cardPreview = Shrunk(full.get(), 0.5);
                } else if (i >= cards.size() + sprites.size()) {
                    size_t k = i - cards.size() - sprites.size();
                    // Stored before it is written, so release still frees it if the write fails.
                    pieceArt[k] = DrawPiece(pieces[k]); // small: kept whole for the sheet
                    WritePng(pieceArt[k], outDir / (pieces[k].path + ".png"));
                } else {
                    size_t k = i - cards.size();
                    SurfacePtr full(DrawSprite(sprites[k]), cairo_surface_destroy);
                    WritePng(full.get(), outDir / (sprites[k] + ".png"));
                    spriteArt[k] = Thumbnail(full.get());
                }
            } catch (const std::exception& e) {
                // An exception leaving a thread would end the program, so it stops here. The first
                // message is kept and the remaining jobs still run.
                std::lock_guard<std::mutex> lock(errorLock);
                if (error.empty()) error = e.what();
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; at least one worker is needed
    // to do the jobs.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    // Skips the empty slots of failed jobs. It does not clear the pointers, so each way out may
    // call it only once.
    auto release = [&] {
        for (auto* list : {&cardArt, &spriteArt, &pieceArt})
            for (auto* s : *list) if (s) cairo_surface_destroy(s);
        if (cardPreview) cairo_surface_destroy(cardPreview);
    };
    if (!error.empty()) {
        release();
        throw std::runtime_error(error);
    }
    {
        // Binary mode keeps line ends untranslated, so the bytes are the same on each platform.
        std::ofstream borders(outDir / "Sprites/Skins/borders.json", std::ios::binary | std::ios::trunc);
        borders << Paint::SkinBordersJson();
        if (!borders) {
            release();
            throw std::runtime_error("cannot write " + (outDir / "Sprites/Skins/borders.json").string());
        }
    }
    WriteContactSheet(cardArt, spriteArt, pieceArt, cardPreview, outDir / "contact-sheet.png");
    release();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("tavolin-paint: %zu card pictures, %zu sprites, %zu interface pieces in %.1f s\n", cards.size(),
                sprites.size(), pieces.size(), seconds);
    return 0;
}

// The desktop's icon; sizes outside 16..1024 are refused rather than drawn as a blur or a giant.
int WriteIcon(const fs::path& file, const std::string& sizeArg) {
    int size = 0;
    try {
        size_t used = 0;
        size = std::stoi(sizeArg, &used);
        // stoi stops at the first character that is no digit: "64px" gives 64 with 2 of 4
        // characters used, so it is turned into 0, which the range check refuses. Text without a
        // number or beyond int throws and ends up the same.
        if (used != sizeArg.size()) size = 0;
    } catch (const std::exception&) {
        size = 0;
    }
    if (size < 16 || size > 1024) return Fail("icon size must be a whole number from 16 to 1024: " + sizeArg);
    SurfacePtr icon(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size), cairo_surface_destroy);
    cairo_t* cr = cairo_create(icon.get());
    Paint::PaintAppIcon(cr, size);
    cairo_destroy(cr);
    WritePng(icon.get(), file);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(Usage, stdout);
        return 0;
    }
    const bool icon = !args.empty() && args[0] == "--icon" && (args.size() == 2 || args.size() == 3);
    // A first argument starting with "--" is refused here, so a mistyped option is not taken for a
    // content folder. "--icon" with no file, or with too many arguments, also lands here.
    if (!icon && (args.size() != 2 || args[0].rfind("--", 0) == 0)) {
        std::fputs(Usage, stderr);
        return 1;
    }
    try {
        // The default goes through as text, so it takes the same parsing and range check as a
        // given size.
        if (icon) return WriteIcon(args[1], args.size() == 3 ? args[2] : "256");
        return Run(args[0], args[1]);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}
