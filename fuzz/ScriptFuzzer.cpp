// Lines of a scripted run: splitting any line into words ends, drops the quotes, and never makes
// more words than the line has characters. (Running commands needs a host; only parsing is here.)
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.hpp"
#include "engine/host/ScriptRunner.hpp"

using Tavolin::Engine::ScriptRunner;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Tavolin::Fuzz::Text(data, size);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string line(text.substr(start, end - start));
        const std::vector<std::string> words = ScriptRunner::Split(line);
        if (words.size() > line.size()) Tavolin::Fuzz::Broken("no more words than characters");
        std::size_t letters = 0;
        for (const std::string& word : words) {
            if (word.find('"') != std::string::npos) Tavolin::Fuzz::Broken("quotes never reach a word");
            letters += word.size();
        }
        if (letters > line.size()) Tavolin::Fuzz::Broken("words hold only the line's own characters");
        start = end + 1;
    }
    return 0;
}
