// tavolin-paint: draws the game's generated pictures (card art and every referenced sprite)
// with cairo, deterministically, into an output folder, plus a contact sheet to review them.
#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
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

namespace {

namespace fs = std::filesystem;

constexpr const char* Usage =
    "Usage: tavolin-paint CONTENT_DIR OUT_DIR\n"
    "       tavolin-paint --help\n"
    "\n"
    "Reads CONTENT_DIR/cards.tsv and CONTENT_DIR/data/**/*.json and writes, as PNG:\n"
    "  OUT_DIR/CardArtSource/<id>.jpg   the art of every card (620 x 880)\n"
    "  OUT_DIR/<Sprites/...>.png        every sprite the data refers to\n"
    "  OUT_DIR/contact-sheet.png        all of it small, for review\n"
    "The pictures depend only on ids and paths, so every run draws the same pixels.\n"
    "Exit status 1, with the reason on one line, when anything fails.\n";

int Fail(const std::string& reason) {
    std::fprintf(stderr, "tavolin-paint: %s\n", reason.c_str());
    return 1;
}

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) cells.push_back(cell);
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

void CollectSprites(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s.rfind("Sprites/", 0) == 0) out.insert(s);
    } else if (j.is_structured()) {
        for (const auto& item : j) CollectSprites(item, out);
    }
}

bool SafeResourcePath(const std::string& p) {
    if (p.empty() || p.front() == '/' || p.back() == '/' || p.find("//") != std::string::npos) return false;
    if (p.find("..") != std::string::npos) return false;
    return std::all_of(p.begin(), p.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/';
    });
}

std::set<std::string> ReadSpriteReferences(const fs::path& dataDir) {
    std::set<std::string> sprites;
    if (!fs::is_directory(dataDir)) return sprites;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(dataDir))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f);
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_discarded()) throw std::runtime_error(f.string() + " is not valid JSON");
        CollectSprites(j, sprites);
    }
    return sprites;
}

void WritePng(cairo_surface_t* surface, const fs::path& file) {
    fs::create_directories(file.parent_path());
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
    SDL_FreeSurface(view);
    if (result != 0) throw std::runtime_error("cannot write " + file.string());
}

cairo_surface_t* DrawCard(const Paint::CardArtInfo& card) {
    auto* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Paint::CardArtWidth, Paint::CardArtHeight);
    cairo_t* cr = cairo_create(s);
    Paint::PaintCardArt(cr, card);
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
    double k = std::min(boxW / w, boxH / h);
    cairo_save(cr);
    cairo_translate(cr, x + (boxW - w * k) / 2, y + (boxH - h * k) / 2);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

constexpr int CellW = 124, CellH = 174;
using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// A copy shrunk to fit one contact-sheet cell, so the full-size pictures need not be kept.
cairo_surface_t* Thumbnail(cairo_surface_t* full) {
    double w = cairo_image_surface_get_width(full), h = cairo_image_surface_get_height(full);
    double k = std::min(1.0, std::min(CellW / w, CellH / h));
    auto* thumb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, static_cast<int>(std::lround(w * k))),
                                             std::max(1, static_cast<int>(std::lround(h * k))));
    cairo_t* cr = cairo_create(thumb);
    PlaceScaled(cr, full, 0, 0, w * k, h * k);
    cairo_destroy(cr);
    return thumb;
}

// All card art at hand-card size (124 x 174) in catalogue order, then the sprites.
void WriteContactSheet(const std::vector<cairo_surface_t*>& cards, const std::vector<cairo_surface_t*>& sprites,
                       const fs::path& file) {
    constexpr int Gap = 6, Columns = 16;
    const int cardRows = (static_cast<int>(cards.size()) + Columns - 1) / Columns;
    const int spriteRows = (static_cast<int>(sprites.size()) + Columns - 1) / Columns;
    const int width = Columns * (CellW + Gap) + Gap;
    const int height = (cardRows + spriteRows) * (CellH + Gap) + Gap * 4;
    auto* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
    cairo_paint(cr);
    for (size_t i = 0; i < cards.size(); ++i) {
        double x = Gap + (i % Columns) * (CellW + Gap), y = Gap + (i / Columns) * (CellH + Gap);
        PlaceScaled(cr, cards[i], x, y, CellW, CellH);
    }
    const double top = Gap * 4 + cardRows * (CellH + Gap);
    for (size_t i = 0; i < sprites.size(); ++i) {
        double x = Gap + (i % Columns) * (CellW + Gap), y = top + (i / Columns) * (CellH + Gap);
        cairo_rectangle(cr, x, y, CellW, CellH); // a mid grey shows transparent parts
        cairo_set_source_rgb(cr, 0.42, 0.44, 0.48);
        cairo_fill(cr);
        PlaceScaled(cr, sprites[i], x, y, CellW, CellH);
    }
    cairo_destroy(cr);
    WritePng(sheet, file);
    cairo_surface_destroy(sheet);
}

int Run(const fs::path& contentDir, const fs::path& outDir) {
    auto start = std::chrono::steady_clock::now();
    auto cards = ReadCards(contentDir / "cards.tsv");
    auto spritePaths = ReadSpriteReferences(contentDir / "data");
    for (const auto& path : spritePaths)
        if (!SafeResourcePath(path)) throw std::runtime_error("refusing sprite path " + path);
    // Pictures are independent and cairo contexts are per thread, so they are drawn and
    // compressed in parallel; each output depends only on its own id, never on the order.
    const std::vector<std::string> sprites(spritePaths.begin(), spritePaths.end());
    std::vector<cairo_surface_t*> cardArt(cards.size(), nullptr), spriteArt(sprites.size(), nullptr);
    fs::create_directories(outDir / "CardArtSource");
    for (const auto& path : sprites) fs::create_directories((outDir / path).parent_path());
    const size_t jobs = cards.size() + sprites.size();
    std::atomic<size_t> next{0};
    std::mutex errorLock;
    std::string error;
    auto worker = [&] {
        for (size_t i; (i = next.fetch_add(1)) < jobs;) {
            try {
                if (i < cards.size()) {
                    SurfacePtr full(DrawCard(cards[i]), cairo_surface_destroy);
                    WriteJpeg(full.get(), outDir / "CardArtSource" / (cards[i].id + ".jpg"));
                    cardArt[i] = Thumbnail(full.get());
                } else {
                    size_t k = i - cards.size();
                    SurfacePtr full(DrawSprite(sprites[k]), cairo_surface_destroy);
                    WritePng(full.get(), outDir / (sprites[k] + ".png"));
                    spriteArt[k] = Thumbnail(full.get());
                }
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(errorLock);
                if (error.empty()) error = e.what();
            }
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    if (!error.empty()) {
        for (auto* s : cardArt) if (s) cairo_surface_destroy(s);
        for (auto* s : spriteArt) if (s) cairo_surface_destroy(s);
        throw std::runtime_error(error);
    }
    WriteContactSheet(cardArt, spriteArt, outDir / "contact-sheet.png");
    for (auto* s : cardArt) cairo_surface_destroy(s);
    for (auto* s : spriteArt) cairo_surface_destroy(s);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("tavolin-paint: %zu card pictures, %zu sprites in %.1f s\n", cards.size(), sprites.size(), seconds);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (args.size() != 2) {
        std::fputs(Usage, stderr);
        return 1;
    }
    try {
        return Run(args[0], args[1]);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}
