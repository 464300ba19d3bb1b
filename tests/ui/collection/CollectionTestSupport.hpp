// The main scene on the shipped content over the collection fixture save (16 different cards
// owned, 7 duplicate copies, an empty deck, the welcome done): what the collection screen's
// tests drive and look at.
#pragma once

#include <string>
#include <vector>

#include "services/GameServices.hpp"
#include "engine/ui/Text.hpp"
#include "ui/collection/AlbumView.hpp"
#include "ui/collection/CardViewerPopup.hpp"
#include "ui/collection/CollectionScreen.hpp"
#include "ui/collection/DeckBuilderView.hpp"
#include "ui/collection/DeckCodePopup.hpp"
#include "ui/collection/FilterPopup.hpp"
#include "ui/base/ConfirmPopup.hpp"
#include "ui/shell/MainMenuController.hpp"
#include "ui/base/MessagePopup.hpp"
#include "ui/base/Popups.hpp"
#include "ui/base/Toast.hpp"
#include "ui/shell/MenuTestSupport.hpp"

namespace Tavolin::Tests {

class CollectionSceneTest : public MainSceneTest {
protected:

    // The owned cards of the fixture, in catalogue order.
    static inline const std::vector<std::string> OwnedIds = {"1",  "3",  "6",  "10", "14", "18", "21", "27",
                                                             "37", "39", "45", "56", "58", "62", "75", "S1"};

    void OpenCollection(Data::GameLanguage language = Data::GameLanguage::Russian) {
        Load("collection", language);
        TapPath("Canvas/NavBar/CollectionScreenTab");
        host.StepSeconds(0.3);
        Engine::Audio::Null()->ClearPlays();
    }
    void OpenDeckBuilder() {
        OpenCollection();
        TapPath("Canvas//DeckBuilderViewTab");
        host.StepSeconds(0.3);
        Engine::Audio::Null()->ClearPlays();
    }
    // Lets a popup's opening or closing animation run out.
    void Settle() { host.StepSeconds(0.3); }

    static UI::AlbumView* Album() { return FindComponent<UI::AlbumView>("Canvas//AlbumView"); }
    static UI::DeckBuilderView* Builder() { return FindComponent<UI::DeckBuilderView>("Canvas//DeckBuilderView"); }
    static UI::CardViewerPopup* Viewer() { return UI::Popups::CardViewer(); }
    static UI::DeckCodePopup* CodePopup() { return UI::Popups::DeckCode(); }
    static std::string TextAt(std::string_view path) {
        auto* text = FindComponent<Engine::Text>(path);
        return text ? text->text : std::string("<none>");
    }
    static std::string ToastText() { return TextAt("Canvas/Toast/Label"); }
    static bool Active(std::string_view path) {
        Engine::GameObject* object = Find(path);
        return object && object->ActiveInHierarchy();
    }
    static Services::ICollectionService* Collection() { return Services::GameServices::Collection(); }
    static Services::IDeckService* Decks() { return Services::GameServices::Decks(); }
    static const Data::CardDefinition* Card(const std::string& id) { return Services::GameServices::Cards()->GetCard(id); }
};

}  // namespace Tavolin::Tests
