// tavolin-deckcode: encode 16 card ids as a deck share code, or decode a code back to its ids,
// so that players can trade decks outside the game (forums, chats) with the same codes it uses.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "data/DeckCode.hpp"

namespace {

namespace DeckCode = Tavolin::Data::DeckCode;

// Turns card ids into a share code or a code back into ids, leaving the conversion itself to
// DeckCode. main picks the direction from the first argument and hands the remaining ones to
// Encode or Decode. Each of these prints its result on stdout, or one line on stderr with the
// reason, so the output can be piped without messages mixed in. Their return value, 0 or 1,
// becomes the exit status, while 2 is kept for a wrong command line.
constexpr const char* Usage =
    "Usage: tavolin-deckcode encode ID... (16 card ids, such as 7 or S3)\n"
    "       tavolin-deckcode decode CODE... (the code, in one piece or in groups)\n"
    "       tavolin-deckcode --help\n"
    "\n"
    "encode prints the deck's share code; decode prints its 16 card ids, lowest first.\n"
    "Case, blanks and dashes in a code do not matter. Exit status 1 when the deck or the code\n"
    "is not valid, 2 for a wrong command line.\n";

// Names the first id that fits no version, for a reason the player can act on.
std::string WhyNotEncodable(const std::vector<std::string>& ids, DeckCode::EncodeError error) {
    // There is no default label, so a compiler that checks switches over enums can point out an
    // error value added later without a text.
    switch (error) {
        case DeckCode::EncodeError::WrongCount:
            return "a deck has " + std::to_string(DeckCode::CardCount) + " cards, got " + std::to_string(ids.size());
        case DeckCode::EncodeError::IdFitsNoVersion:
            // Encoding reports only the kind of error, so the ids are tested again one by one to
            // find one to quote. The test and the ranges in the message both use version 1.
            for (const std::string& id : ids)
                if (DeckCode::ToValue(id, 1) < 0)
                    return "'" + id + "' is not a card id (1 to " + std::to_string(DeckCode::SilverStart(1) - 1) +
                           ", or S1 to S" + std::to_string(DeckCode::SilverSlots[1]) + ")";
            // Reached when every id has a value of zero or more in version 1, which leaves no
            // single id to blame.
            return "a card id does not fit a deck code";
        case DeckCode::EncodeError::RepeatedCard: return "the same card is in the deck twice";
        case DeckCode::EncodeError::None: break;
    }
    return "the deck cannot be encoded";
}

const char* WhyNotDecodable(DeckCode::DecodeError error) {
    switch (error) {
        case DeckCode::DecodeError::Blank: return "the code is empty";
        case DeckCode::DecodeError::WrongLength: return "a deck code has 26 or 32 letters and digits";
        case DeckCode::DecodeError::UnknownSymbol: return "the code holds a symbol that no deck code uses";
        // Both errors share one text, since a player can do the same thing about either: compare
        // the typed code with the source.
        case DeckCode::DecodeError::WrongVersion:
        case DeckCode::DecodeError::WrongChecksum: return "the code is mistyped (its check does not match)";
        case DeckCode::DecodeError::RankOutOfRange:
        case DeckCode::DecodeError::ZeroValue: return "the code does not name a deck";
        case DeckCode::DecodeError::None: break;
    }
    return "not a deck code";
}

int Encode(const std::vector<std::string>& ids) {
    DeckCode::EncodeError error = DeckCode::EncodeError::None;
    const std::string code = DeckCode::Encode(ids, error);
    // An empty code is the sign of failure, and only then is the error value turned into a
    // message.
    if (code.empty()) {
        std::fprintf(stderr, "tavolin-deckcode: %s\n", WhyNotEncodable(ids, error).c_str());
        return 1;
    }
    std::printf("%s\n", code.c_str());
    return 0;
}

int Decode(const std::vector<std::string>& words) {
    std::string code;
    // The shell splits a code written in groups into several arguments, so they are joined again
    // with single blanks: AB CD arrives as two words and becomes "AB CD". The first word gets no
    // blank in front.
    for (const std::string& word : words) code += (code.empty() ? "" : " ") + word;
    std::vector<std::string> ids;
    DeckCode::DecodeError error = DeckCode::DecodeError::None;
    // Both ids and error are filled in by the call; ids is used only after success and error only
    // after failure.
    if (!DeckCode::TryDecode(code, ids, error)) {
        std::fprintf(stderr, "tavolin-deckcode: %s\n", WhyNotDecodable(error));
        return 1;
    }
    std::string line;
    for (const std::string& id : ids) line += (line.empty() ? "" : " ") + id;
    std::printf("%s\n", line.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Help counts only as the first argument. Asked for, it goes to stdout with status 0; the same
    // text after a wrong command goes to stderr with status 2.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (args.empty() || (args[0] != "encode" && args[0] != "decode")) {
        std::fputs(Usage, stderr);
        return 2;
    }
    // The check above has ruled out an empty list, so stepping past the first argument is valid.
    // The rest may still be empty and is passed on as it is.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // Only the two known commands get this far, so whatever is not "encode" is "decode".
    return args[0] == "encode" ? Encode(rest) : Decode(rest);
}
