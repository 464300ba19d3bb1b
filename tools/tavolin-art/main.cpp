// tavolin-art: encrypt a card's source image into the form the game ships under CardArtData/,
// or decrypt a shipped blob back to its image, with the key pieces this build was made with.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "data/CardArtCrypto.hpp"
#include "engine/platform/Files.hpp"

namespace {

using Tavolin::Data::CardArtCrypto;
namespace Files = Tavolin::Engine::Files;

constexpr const char* Usage =
    "Usage: tavolin-art encrypt IN OUT   (IN: a PNG or JPEG image; OUT: the blob for CardArtData/)\n"
    "       tavolin-art decrypt IN OUT   (IN: a blob from CardArtData/; OUT: the image it holds)\n"
    "       tavolin-art --help\n"
    "\n"
    "One file each time; OUT is replaced as a whole. A shipped blob has no file extension: the\n"
    "art path \"CardArt/Name\" of a card is read from \"CardArtData/Name\". The key pieces are those\n"
    "this build was configured with (content/art-key.cmake), the same as the game's.\n"
    "Exit status 1, with the reason on one line, when anything fails.\n";

int Fail(const std::string& reason) {
    std::fprintf(stderr, "tavolin-art: %s\n", reason.c_str());
    return 1;
}

// Takes the command word as main() admitted it, so whatever is not "encrypt" is handled as
// decrypt. The whole result is made in memory before OUT is touched: a blob that does not decrypt
// leaves an existing OUT as it was.
int Run(const std::string& command, const std::filesystem::path& in, const std::filesystem::path& out) {
    std::error_code error;
    // With the error_code form a missing IN gives false and the one-line message, not an
    // exception.
    if (!std::filesystem::is_regular_file(in, error)) return Fail("'" + in.string() + "' is not a file");
    // Compares the files, not their spelling, so "a.png" and "./a.png" count as one. An OUT that
    // does not exist yet gives false here and goes on.
    if (std::filesystem::equivalent(in, out, error)) return Fail("IN and OUT are the same file");

    const Tavolin::Engine::Bytes input = Files::ReadAllBytes(in);
    Tavolin::Engine::Bytes output;
    if (command == "encrypt") {
        output = CardArtCrypto::Encrypt(input);
    } else {
        auto plain = CardArtCrypto::Decrypt(input);
        if (!plain)
            return Fail("'" + in.string() + "' does not decrypt (too short, not whole blocks, or another key)");
        output = std::move(*plain);
    }
    // A bare file name has an empty parent path, and then there is no folder to create.
    if (out.has_parent_path()) Files::CreateDirectories(out.parent_path());
    Files::WriteAllBytesAtomic(out, output);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The program's name is left out, so a full command line is three entries: command, IN, OUT.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (args.empty() || (args[0] != "encrypt" && args[0] != "decrypt"))
        return Fail("expected 'encrypt IN OUT' or 'decrypt IN OUT' (see --help)");
    if (args.size() != 3) return Fail(args[0] + " takes exactly two files, IN and OUT (see --help)");
    // Failed reads and writes come here as exceptions and leave with status 1, like the checks in
    // Run().
    try {
        return Run(args[0], args[1], args[2]);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}
