// A layout that leaves out a field its component cannot do without stops a development build,
// naming the object by its path and the field.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Resources.hpp"
#include "ui/Statics.hpp"
#include "ui/base/ConfirmPopup.hpp"
#include "ui/base/Popups.hpp"
#include "ui/base/Toast.hpp"
#include "ui/shell/MenuLayout.hpp"

namespace Tavolin::Tests {
namespace {

class AuthoredDeathTest : public ::testing::Test {
protected:
    void SetUp() override {
#if !TAVOLIN_DEVELOPMENT_BUILD
        GTEST_SKIP() << "release builds do not check authored fields";
#endif
        // The child re-runs this test alone instead of forking a process that holds threads.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        Engine::Resources::SetRoot(TAVOLIN_TEST_ASSETS);
        UI::ResetAllStatics();
        canvas = Engine::GameObject::Create("Canvas");
    }
    void TearDown() override {
        UI::ResetAllStatics();
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot({});
    }

    Engine::LogCapture quiet;
    Engine::TestHost host;
    Engine::GameObject* canvas = nullptr;
};

TEST_F(AuthoredDeathTest, AFieldLeftEmptyStopsTheRunWithTheObjectsPath) {
    UI::Popups* popups = UI::BuildPopups(canvas);
    UI::Toast* toast = UI::BuildToast(canvas);
    UI::ConfirmPopup* confirm = popups->confirm.Get();
    ASSERT_NE(confirm, nullptr);
    // As built, nothing is missing.
    confirm->CheckAuthored();
    toast->CheckAuthored();

    struct Case {
        const char* what;
        std::function<void()> leaveOut;
        std::function<void()> check;
        const char* report;
    };
    const Case cases[] = {
        {"a button", [&] { confirm->confirmButton = nullptr; }, [&] { confirm->CheckAuthored(); },
         "\\[Authored\\] Canvas/Popups/ConfirmPopup: confirmButton is not set"},
        {"a label", [&] { confirm->cancelLabel = nullptr; }, [&] { confirm->CheckAuthored(); },
         "\\[Authored\\] Canvas/Popups/ConfirmPopup: cancelLabel is not set"},
        {"the toast's group", [&] { toast->group = nullptr; }, [&] { toast->CheckAuthored(); },
         "\\[Authored\\] Canvas/Toast: group is not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DEATH(
            {
                c.leaveOut();
                c.check();
            },
            c.report);
    }
}

}  // namespace
}  // namespace Tavolin::Tests
