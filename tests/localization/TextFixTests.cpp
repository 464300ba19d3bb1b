// NoYo: only the two letters io change, wherever they stand.
#include "localization/TextFix.hpp"

#include <gtest/gtest.h>

using Tavolin::UI::TextFix::NoYo;

TEST(TextFix, NoYoReplacesBothLettersIoAndNothingElse) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"ёлка", "елка"},
        {"Ёж", "Еж"},
        {"ещё", "еще"},
        {"ЁЁёё", "ЕЕее"},
        {"Всё ещё Её", "Все еще Ее"},
        {"no letters io: еЕ abc", "no letters io: еЕ abc"},
        {"ЂђЀѐ", "ЂђЀѐ"},  // neighbours of ё and Ё in the code table stay
        {"a\u00A0ё😀ё", "a\u00A0е😀е"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(NoYo(in), out) << in;
}
