// The authored tables of content/ as the content tool reads them: the interface texts, and the
// series and card tables (the input holds both, split at the first form feed). Refusals are
// ImportErrors naming the row; what is accepted loads as the game's own assets.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.hpp"
#include "data/CardDatabase.hpp"
#include "data/ContentImport.hpp"
#include "localization/LocalizationTable.hpp"

using namespace Tavolin;
using namespace Tavolin::Data;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::QuietLog quiet;
    const std::string_view text = Fuzz::Text(data, size);

    try {
        const nlohmann::json built = nlohmann::json::parse(ContentImport::BuildLocalization(text).dump());
        LocalizationTable table = built.get<LocalizationTable>();
        std::string value;
        for (const auto& entry : table.entries)
            if (!table.TryGet(entry.key, GameLanguage::Russian, value)) Fuzz::Broken("every imported key is found");
    } catch (const ContentImport::ImportError&) {
    }

    const std::size_t split = text.find('\f');
    const std::string_view series = split == std::string_view::npos ? std::string_view("id\torder\tcardCount\tname_ru\tname_en\ns1\t1\t70\tА\tA\n")
                                                                     : text.substr(0, split);
    const std::string_view cards = split == std::string_view::npos ? text : text.substr(split + 1);
    try {
        const nlohmann::json built = nlohmann::json::parse(ContentImport::BuildCardDatabase(series, cards).dump());
        CardDatabase database = built.get<CardDatabase>();
        database.RebuildIndex();
        for (const auto& card : database.cards)
            if (!database.GetCard(card.id)) Fuzz::Broken("every imported card is found");
    } catch (const ContentImport::ImportError&) {
    }
    return 0;
}
