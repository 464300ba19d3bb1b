// Clipboard without a window: the in-memory text that headless runs and tests rely on.
#include "engine/platform/Clipboard.hpp"

#include <gtest/gtest.h>

#include "engine/platform/Application.hpp"

using namespace Tavolin::Engine;

TEST(Clipboard, HeadlessKeepsTheLastTextExactly) {
    bool wasHeadless = Application::IsHeadless();
    Application::SetHeadless(true);
    std::string before = Clipboard::GetText();

    const std::string deckCode = "TVL1:Колода-ёж/β+=\n\t2";
    EXPECT_TRUE(Clipboard::SetText(deckCode));
    EXPECT_EQ(Clipboard::GetText(), deckCode);
    EXPECT_TRUE(Clipboard::SetText(""));
    EXPECT_EQ(Clipboard::GetText(), "");

    Clipboard::SetText(before);
    Application::SetHeadless(wasHeadless);
}
