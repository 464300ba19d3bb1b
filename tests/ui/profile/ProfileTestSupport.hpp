// The main scene on the shipped content with the profile's popups at hand: what the profile
// and settings tests drive. Taps go through the event system, like a finger.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "ui/base/ConfirmPopup.hpp"
#include "ui/shell/MainMenuController.hpp"
#include "ui/base/MessagePopup.hpp"
#include "ui/base/Popups.hpp"
#include "ui/base/Toast.hpp"
#include "ui/base/AvatarView.hpp"
#include "ui/profile/ProfilePreview.hpp"
#include "ui/shell/MenuTestSupport.hpp"

namespace Tavolin::Tests {

class ProfileSceneTest : public MainSceneTest {
protected:
    // The registered fixture profile, its welcome answered with "later" (100 crystals).
    void LoadRegistered(Data::GameLanguage language = Data::GameLanguage::Russian) {
        Load("needs-welcome", language);
        TapPath("Canvas/Popups/ConfirmPopup/Window/Area/CancelButton");
        host.StepSeconds(0.3);
        Engine::Audio::Null()->ClearPlays();
    }
    void Tap(Engine::Button* button) {
        ASSERT_NE(button, nullptr);
        host.Tap(button->GetGameObject());
        host.Step();
    }
    // Types into a field the way a player does: a tap to focus, then the text.
    void TypeInto(Engine::InputField* field, const std::string& text) {
        ASSERT_NE(field, nullptr);
        host.Tap(field->GetGameObject());
        host.Type(text);
    }
    void AnswerConfirm(bool yes) {
        UI::ConfirmPopup* confirm = UI::Popups::Confirm();
        ASSERT_TRUE(confirm && confirm->IsOpen());
        Tap(yes ? confirm->confirmButton : confirm->cancelButton);
        host.StepSeconds(0.2);
    }
    static std::string ToastText() {
        UI::Toast* toast = UI::Toast::Instance();
        return toast && toast->label ? toast->label->text : std::string();
    }
    static int Crystals() { return Services::GameServices::Wallet()->Crystals(); }
    static UI::MainMenuController* Menu() { return UI::MainMenuController::Instance(); }
};

}  // namespace Tavolin::Tests
