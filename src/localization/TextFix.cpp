#include "localization/TextFix.hpp"

namespace Tavolin::UI::TextFix {

std::string NoYo(std::string_view text) {
    // In UTF-8 "ё" is D1 91 and "Ё" is D0 81. A lead byte never occurs inside another
    // character, so matching byte pairs cannot split a different letter.
    std::string out(text);
    for (size_t i = 0; i + 1 < out.size(); ++i) {
        unsigned char lead = static_cast<unsigned char>(out[i]);
        unsigned char next = static_cast<unsigned char>(out[i + 1]);
        if (lead == 0xD1 && next == 0x91) {  // ё → е (D0 B5)
            out[i] = char(0xD0);
            out[i + 1] = char(0xB5);
            ++i;
        } else if (lead == 0xD0 && next == 0x81) {  // Ё → Е (D0 95)
            out[i + 1] = char(0x95);
            ++i;
        }
    }
    return out;
}

}  // namespace Tavolin::UI::TextFix
