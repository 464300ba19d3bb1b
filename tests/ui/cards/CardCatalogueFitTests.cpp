// Every label of every shipped card, in both languages, at the design size, the album's and
// the hand's, stays inside its rect: shrunk within its sizes, wrapped where it is long.
#include <string>
#include <vector>

#include "engine/ui/Text.hpp"
#include "ui/cards/CardStatPlate.hpp"
#include "ui/cards/CardTestSupport.hpp"

namespace Tavolin::Tests {
namespace {

using CardCatalogueFitTest = CardTest;

// The labels of the catalogue that do not fit on a card of `width` × `height` screen pixels.
std::vector<std::string> Overflowing(Engine::TestHost& host, Engine::GameObject* canvas, Engine::Vec2 size) {
    auto* holder = Engine::GameObject::Create("Holder", canvas);
    holder->Transform()->SetSizeDelta(size);
    UI::CardView* view = UI::BuildFittedCardView(holder);
    std::vector<std::string> found;
    for (Data::GameLanguage lang : {Data::GameLanguage::Russian, Data::GameLanguage::English}) {
        Loc::SetLanguage(lang);
        for (const Data::CardDefinition& card : Services::GameServices::Cards()->cards) {
            view->SetCard(&card);
            host.Step();  // drawn: every shown label laid out at its pixel size
            for (const Engine::Text* label : view->OverflowingLabels())
                found.push_back(card.id + (lang == Data::GameLanguage::English ? " en " : " ru ") +
                                label->GetGameObject()->Name() + ": " + label->text);
            view->Clear();
        }
    }
    Engine::Object::Destroy(holder);
    host.Step();
    return found;
}

TEST_F(CardCatalogueFitTest, EveryLabelOfEveryCardFitsAtEverySize) {
    ASSERT_GT(Catalogue().Count(), 100);
    for (Engine::Vec2 size : {Engine::Vec2{620, 880}, Engine::Vec2{300, 426}, Engine::Vec2{124, 174}}) {
        const std::vector<std::string> overflowing = Overflowing(host, Canvas(), size);
        for (const std::string& line : overflowing) ADD_FAILURE() << size.x << " x " << size.y << ": " << line;
    }
}

// The check above sees an overflow when there is one: a word that no size makes fit.
TEST_F(CardCatalogueFitTest, AnOverflowingLabelIsReported) {
    UI::CardView* view = MakeView();
    Data::CardDefinition card = MakeCard("1", {"3"});
    card.title = {"Сверхпереэлектрифицированнейший", ""};
    card.categoryLabel = {std::string(60, 'W'), ""};
    view->SetCard(&card);
    host.Step();
    std::vector<std::string> names;
    for (const Engine::Text* label : view->OverflowingLabels()) names.push_back(label->GetGameObject()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"CategoryLabel"}));  // the title wraps inside the word, and fits
}

}  // namespace
}  // namespace Tavolin::Tests
