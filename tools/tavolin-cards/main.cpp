// tavolin-cards: draws every card of the catalogue as the player sees it (art, texts, plates,
// glow) through the offscreen renderer, one picture per card plus contact sheets for review.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/CardDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Time.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/render/OffscreenRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "ui/Statics.hpp"
#include "ui/cards/CardArtCache.hpp"
#include "ui/cards/CardView.hpp"
#include "ui/cards/CardViewLayout.hpp"
#include "ui/cards/RarityGlow.hpp"

namespace {

using namespace Tavolin;
using Engine::GameObject;
using Engine::Vec2;

constexpr const char* Usage =
    "Usage: tavolin-cards OUT [--lang ru|en] [--size full|album|hand] [--cards ID,ID,...] [--assets DIR]\n"
    "\n"
    "Draws every card of the catalogue (or the listed ones) as the game shows it, with its rarity\n"
    "glow, into OUT/<id>.png, and puts them side by side with their ids into OUT/contact-sheet.png\n"
    "(contact-sheet-1.png, -2, ... when they do not fit on one sheet).\n"
    "  --lang ru|en    the language of the texts (default ru)\n"
    "  --size full     620 x 880, the design size (default)\n"
    "  --size album    300 x 426, the album's cells\n"
    "  --size hand     124 x 174, a card in the battle hand\n"
    "  --assets DIR    the built assets (default: TAVOLIN_ASSETS, else assets/ beside the program)\n"
    "Every label that does not fit its place is listed; the exit status is then 1. Status 2 for a\n"
    "wrong command line, 3 when the game's data or a picture cannot be loaded or written.\n";

// Lies behind each card and behind the contact sheets too, so on a sheet the tiles run into one
// surface with no visible edges.
constexpr Engine::Color Backdrop = Engine::Color::FromBytes(0x14, 0x1b, 0x2d);
// Frames between showing a card's glow and taking its picture; the sparks start settled, so
// this only has to be the same for every card.
constexpr int SettleFrames = 2;
// Sheets stay below this many pixels a side.
constexpr int MaxSheetSide = 4400;

// Filled by Parse(), read by everything after it. An empty `only` means the whole catalogue; an
// empty `assets` leaves the resource root as the engine sets it.
struct Options {
    std::filesystem::path out;
    Data::GameLanguage lang = Data::GameLanguage::Russian;
    Vec2 cardSize{620, 880};
    std::set<std::string> only;
    std::string assets;
};

// Status 2 with the usage text, for a wrong command line and for a --cards list that matches no
// card. Failures of data or pictures print their own message in main() and give 3.
int Fail(const std::string& message) {
    std::fprintf(stderr, "tavolin-cards: %s\n%s", message.c_str(), Usage);
    return 2;
}

// Goes through the arguments once and stops at the first bad one, with the reason in `error`. A
// repeated --lang, --size or --assets replaces the earlier value, while repeated --cards lists add
// up.
bool Parse(int argc, char** argv, Options& o, std::string& error) {
    const auto bad = [&error](std::string why) {
        error = std::move(why);
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves `i` past the value it returns; without that the loop would take "en" of "--lang
        // en" for the output folder. At the end of the line it returns an empty view, which is no
        // valid language, size or assets folder.
        const auto value = [&]() -> std::string_view { return i + 1 < argc ? std::string_view(argv[++i]) : std::string_view(); };
        if (arg == "--lang") {
            const std::string_view v = value();
            if (v != "ru" && v != "en") return bad("--lang is ru or en");
            o.lang = v == "ru" ? Data::GameLanguage::Russian : Data::GameLanguage::English;
        } else if (arg == "--size") {
            const std::string_view v = value();
            if (v == "full") o.cardSize = {620, 880};
            else if (v == "album") o.cardSize = {300, 426};
            else if (v == "hand") o.cardSize = {124, 174};
            else return bad("--size is full, album or hand");
        } else if (arg == "--cards") {
            std::stringstream list{std::string(value())};
            // Empty pieces are dropped and the set removes repeats: "a,,b,a" gives a and b.
            for (std::string id; std::getline(list, id, ',');)
                if (!id.empty()) o.only.insert(id);
            if (o.only.empty()) return bad("--cards needs ids separated by commas");
        } else if (arg == "--assets") {
            o.assets = std::string(value());
            if (o.assets.empty()) return bad("--assets needs a folder");
        } else if (!arg.empty() && arg[0] == '-') {
            return bad("unknown option '" + std::string(arg) + "'");
        } else if (o.out.empty()) {
            o.out = std::string(arg);
        } else {
            return bad("one output folder only");
        }
    }
    if (o.out.empty()) return bad("the output folder is required");
    return true;
}

// The size must be the one just given to UseOffscreen(), or layout units and pixels no longer
// match. The caller destroys the canvas once its picture is saved.
GameObject* Canvas(Vec2 size) {
    auto* canvas = GameObject::Create("Canvas");
    auto* scaler = canvas->AddComponent<Engine::Canvas>();
    scaler->referenceResolution = size;  // one layout unit, one pixel
    scaler->Apply();
    auto* background = GameObject::Create("Background", canvas);
    background->Transform()->Stretch();
    background->AddComponent<Engine::Image>()->color = Backdrop;
    return canvas;
}

// Anchors and pivot are all the top left corner, so `position` is the distance from the parent's
// top left corner to the box's own. Downwards is negative: {8, -8} is 8 to the right and 8 down.
GameObject* Box(const char* name, GameObject* parent, Vec2 position, Vec2 size) {
    auto* object = GameObject::Create(name, parent);
    object->Transform()->SetAnchors({0, 1}, {0, 1});
    object->Transform()->SetPivot({0, 1});
    object->Transform()->SetAnchoredPosition(position);
    object->Transform()->SetSizeDelta(size);
    return object;
}

// Every card alone on a backdrop with room for its glow; the overflowing labels, by card.
bool DrawCards(Engine::TestHost& host, const Options& o, const std::vector<const Data::CardDefinition*>& cards,
               Vec2 tile, std::vector<std::string>& overflows) {
    host.UseOffscreen(static_cast<int>(tile.x), static_cast<int>(tile.y));
    auto* canvas = Canvas(tile);
    auto* holder = GameObject::Create("Card", canvas);
    holder->Transform()->SetSizeDelta(o.cardSize);
    // One view and one glow serve all the cards: SetCard() and SetRarity() fill them, Clear()
    // empties the view before the next card.
    UI::CardView* view = UI::BuildFittedCardView(holder);
    UI::RarityGlow* glow = UI::BuildRarityGlow(view);
    auto& renderer = static_cast<Engine::OffscreenRenderer&>(host.GetRenderer());
    for (const Data::CardDefinition* card : cards) {
        view->SetCard(card);
        // Art arrives after SetCard(), so each round finishes the pending reads and gives the view
        // a frame to take the texture. A card with no art path skips the loop, and after 30 rounds
        // a card is drawn without its art instead of holding up the run.
        for (int frame = 0; frame < 30 && !view->ArtPath().empty() && !view->art->texture; ++frame) {
            Engine::Resources::WaitForPendingReads();
            host.Step();
        }
        // Every card at the same moment of its glow's pulse and of its sparks' life.
        Engine::Time::Reset();
        // Comes after the clock is reset and the art is in, so the number of frames spent waiting
        // for art does not show in the glow.
        glow->SetRarity(card->rarity);
        host.Step(SettleFrames);
        // Asked only after the frames above have run with this card's texts in place. A label that
        // does not fit is noted and the picture is still saved.
        for (const Engine::Text* label : view->OverflowingLabels())
            overflows.push_back(card->id + ": " + label->GetGameObject()->Name() + " \"" + label->text + "\"");
        if (!renderer.SavePng((o.out / (card->id + ".png")).string())) return false;
        view->Clear();
    }
    Engine::Object::Destroy(canvas);
    host.Step();
    return true;
}

// The pictures side by side, rows of ids beneath them, on as few sheets as keep within the limit.
bool DrawSheets(Engine::TestHost& host, const Options& o, const std::vector<const Data::CardDefinition*>& cards,
                Vec2 tile) {
    constexpr float Caption = 26, Gap = 8;
    const Vec2 cell{tile.x + Gap, tile.y + Caption + Gap};
    const int n = static_cast<int>(cards.size());
    // The column count that makes a sheet about square: columns * cell.x equals rows * cell.y when
    // columns is sqrt(n * cell.y / cell.x). For 40 full-size cards a cell is 740 x 1026, the root
    // is 7.4 and this gives 8; the limit of 4400 / 740 then cuts it to 5.
    const int squareColumns = static_cast<int>(std::ceil(std::sqrt(n * cell.y / cell.x)));
    const int columns = std::clamp(squareColumns, 1, std::max(1, static_cast<int>(MaxSheetSide / cell.x)));
    // Rows needed, rounded up, or as many as the limit allows. In the same example 40 cards in 5
    // columns need 8 rows, but only 4 of 1026 fit, so a sheet holds 20 and there are two sheets.
    const int rows = std::max(1, std::min((n + columns - 1) / columns, static_cast<int>(MaxSheetSide / cell.y)));
    const int perSheet = columns * rows;
    const int sheets = (n + perSheet - 1) / perSheet;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        // The last sheet takes what is left: with 45 cards and 20 a sheet, the third starts at
        // card 40 and holds 5.
        const int first = sheet * perSheet, count = std::min(perSheet, n - first);
        const int usedRows = (count + columns - 1) / columns;
        // Only the cells in use count, so a short last sheet is a smaller picture. Each cell
        // carries the gap on its right and below; the extra Gap is the left and top edge.
        const Vec2 size{Gap + cell.x * static_cast<float>(std::min(count, columns)), Gap + cell.y * static_cast<float>(usedRows)};
        host.UseOffscreen(static_cast<int>(size.x), static_cast<int>(size.y));
        auto* canvas = Canvas(size);
        for (int i = 0; i < count; ++i) {
            const Data::CardDefinition& card = *cards[static_cast<size_t>(first + i)];
            // Cards run left to right, then down. With 5 columns of 740 x 1026, i = 7 is column 2
            // of row 1, at {1488, -1034}.
            const Vec2 at{Gap + cell.x * static_cast<float>(i % columns), -Gap - cell.y * static_cast<float>(i / columns)};
            auto* picture = Box("Picture", canvas, at, tile)->AddComponent<Engine::RawImage>();
            // Reads back the picture DrawCards() wrote for this id, so the sheets can only be
            // drawn after it, into the same folder.
            picture->texture = Engine::Texture::FromEncoded(Engine::Files::ReadAllBytes(o.out / (card.id + ".png")));
            auto* caption = Box("Caption", canvas, at + Vec2{0, -tile.y}, {tile.x, Caption})->AddComponent<Engine::Text>();
            // Narrow tiles (the hand's) have room for the id alone.
            caption->text = tile.x < 240 ? card.id : card.id + "  " + card.title.Get(o.lang);
            caption->fontStyle = Engine::FontStyle::Bold;
            caption->bestFit = true;
            caption->minSize = 10;
            caption->maxSize = 18;
            caption->wrap = false;
            caption->alignment = Engine::TextAnchor::MiddleCenter;
        }
        host.Step();
        // The number appears only when there are several sheets, and counts from 1.
        const std::string name = sheets == 1 ? "contact-sheet.png" : "contact-sheet-" + std::to_string(sheet + 1) + ".png";
        if (!static_cast<Engine::OffscreenRenderer&>(host.GetRenderer()).SavePng((o.out / name).string())) return false;
        Engine::Object::Destroy(canvas);
        host.Step();
    }
    return true;
}

}  // namespace

// Loads the game's data without a window, picks the cards, draws them one by one and then as
// sheets. Labels that do not fit do not stop the run; they are listed at the end and turn the
// status into 1.
int main(int argc, char** argv) {
    // Looked for before parsing, so --help works anywhere on the line, even beside a wrong option.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        }
    Options o;
    std::string error;
    if (!Parse(argc, argv, o, error)) return Fail(error);

    // Made before the host and the services, so what they log while starting can be printed if the
    // data does not load.
    Engine::LogCapture log;
    Engine::TestHost host;
    // Has to come before GameServices::Initialize(), which loads the data from this root.
    if (!o.assets.empty()) Engine::Resources::SetRoot(o.assets);
    UI::ResetAllStatics();
    Services::GameServices::Initialize();
    const Data::CardDatabase* catalogue = Services::GameServices::Cards();
    if (!Services::GameServices::IsInitialized() || !catalogue) {
        for (const Engine::LogLine& line : log.Lines()) std::fprintf(stderr, "  %s\n", line.text.c_str());
        std::fprintf(stderr, "tavolin-cards: the game's data did not load (assets: %s)\n", Engine::Resources::Root().string().c_str());
        return 3;
    }
    Loc::SetLanguage(o.lang);

    // Pointers into the catalogue's own list, valid as long as that list is not changed. The order
    // is the catalogue's, not that of --cards, and a listed id without a card is passed over as
    // long as another one matches.
    std::vector<const Data::CardDefinition*> cards;
    for (const Data::CardDefinition& card : catalogue->cards)
        if (o.only.empty() || o.only.count(card.id)) cards.push_back(&card);
    if (cards.empty()) return Fail("none of the listed cards is in the catalogue");
    Engine::Files::CreateDirectories(o.out);

    // Room around the card for its glow, which reaches out by about a twelfth of its width.
    const float margin = std::ceil(o.cardSize.x * 0.09f);
    const Vec2 tile{o.cardSize.x + 2 * margin, o.cardSize.y + 2 * margin};
    std::vector<std::string> overflows;
    // The sheets are drawn only when every card's picture has been written, since they are made
    // from those.
    if (!DrawCards(host, o, cards, tile, overflows) || !DrawSheets(host, o, cards, tile)) {
        std::fprintf(stderr, "tavolin-cards: could not write into %s\n", o.out.string().c_str());
        return 3;
    }
    // Warnings and errors from the whole run are shown here, but they do not change the exit
    // status.
    for (const Engine::LogLine& line : log.Lines())
        if (line.level != Engine::LogLevel::Info) std::fprintf(stderr, "  %s\n", line.text.c_str());
    std::printf("%zu cards drawn into %s\n", cards.size(), o.out.string().c_str());
    for (const std::string& line : overflows) std::printf("does not fit: %s\n", line.c_str());
    return overflows.empty() ? 0 : 1;
}
