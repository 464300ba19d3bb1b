// Deck share codes as a player may paste them: whatever decodes is a deck whose code decodes to
// the same deck; and the words of the input taken as card ids encode only into codes that decode
// back to those ids.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.hpp"
#include "data/DeckCode.hpp"

using namespace Tavolin::Data;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Tavolin::Fuzz::Text(data, size);

    std::vector<std::string> deck;
    if (DeckCode::TryDecode(text, deck)) {
        if (deck.size() != DeckCode::CardCount) Tavolin::Fuzz::Broken("a decoded deck has 16 cards");
        const std::string code = DeckCode::Encode(deck);
        if (code.empty()) Tavolin::Fuzz::Broken("a decoded deck encodes");
        std::vector<std::string> again;
        if (!DeckCode::TryDecode(code, again) || again != deck)
            Tavolin::Fuzz::Broken("a decoded deck re-encodes to a code of the same deck");
    } else if (!deck.empty()) {
        Tavolin::Fuzz::Broken("a failed decode leaves no cards");
    }

    std::vector<std::string> ids;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word && ids.size() <= DeckCode::CardCount;) ids.push_back(word);
    DeckCode::EncodeError error = DeckCode::EncodeError::None;
    const std::string code = DeckCode::Encode(ids, error);
    if (code.empty() != (error != DeckCode::EncodeError::None)) Tavolin::Fuzz::Broken("encoding reports why it failed");
    if (!code.empty()) {
        std::vector<std::string> decoded;
        if (!DeckCode::TryDecode(code, decoded)) Tavolin::Fuzz::Broken("an encoded deck decodes");
        // Ids come back in their canonical spelling ("007" as "7", "s3" as "S3").
        std::vector<int> given, back;
        for (const std::string& id : ids) given.push_back(DeckCode::ToValue(id, 1));
        for (const std::string& id : decoded) back.push_back(DeckCode::ToValue(id, 1));
        std::sort(given.begin(), given.end());
        std::sort(back.begin(), back.end());
        if (given != back) Tavolin::Fuzz::Broken("an encoded deck decodes to its own cards");
    }
    return 0;
}
