// The pieces around a card: the rarity glow and its sparks, fitting a card to its parent, and
// the info button with its popup.
#include <algorithm>
#include <cmath>

#include "data/GameConfig.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Geometry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "localization/TextFix.hpp"
#include "ui/cards/CardInfoButton.hpp"
#include "ui/cards/FitScale.hpp"
#include "ui/cards/RarityGlow.hpp"
#include "ui/cards/UIParticles.hpp"
#include "ui/cards/CardTestSupport.hpp"
#include "ui/shell/MenuLayout.hpp"
#include "ui/base/MessagePopup.hpp"
#include "ui/base/Popups.hpp"

namespace Tavolin::Tests {
namespace {

using UI::RarityGlow;
using UI::UIParticles;

using CardCompanionTest = CardTest;

// What one BuildGeometry call gave, copied out of its buffer so that results from different
// moments can be compared. When nothing was built, quads stays 0 and vertices stays empty.
struct Drawn {
    int quads = 0;
    const Engine::Texture* texture = nullptr;
    std::vector<Engine::Vertex> vertices;
};

Drawn Draw(UIParticles& particles) {
    Engine::GeometryBuffer buffer;
    Drawn drawn;
    if (particles.BuildGeometry(buffer, drawn.texture, {1, 1920})) {
        // A quad is two triangles, so six indices: 24 indices count as 4 sparks.
        drawn.quads = static_cast<int>(buffer.indices.size() / 6);
        drawn.vertices = buffer.vertices;
    }
    return drawn;
}

TEST_F(CardCompanionTest, GlowTakesItsRaritysLookAndPulsesWithinItsIntensity) {
    UI::CardView* view = MakeView();
    RarityGlow* glow = UI::BuildRarityGlow(view);
    EXPECT_FALSE(glow->glow->GetGameObject()->ActiveSelf());  // hidden until a rarity is set

    glow->SetRarity(Data::CardRarity::SuperRare);
    // The expected look is read from the shipped config, so retuning a rarity does not break the
    // test.
    const Data::RarityConfig::Entry entry = Services::GameServices::Config()->rarity->Get(Data::CardRarity::SuperRare);
    EXPECT_TRUE(glow->glow->GetGameObject()->ActiveSelf());
    EXPECT_EQ(glow->GlowColor(), entry.glowColor);
    EXPECT_EQ(glow->particles->MaxParticles(), entry.particleCount);
    EXPECT_FLOAT_EQ(glow->particles->EmissionRate(), entry.particleCount * 0.6f);

    host.Step();
    const float t = static_cast<float>(Engine::Time::UnscaledTime());
    // The sine runs from -1 to 1, so the pulse factor runs from 0.5 to 1: an intensity of 0.8
    // would breathe between 0.4 and 0.8. The time is read after the step, so that it matches the
    // frame whose alpha is checked.
    const float expected = std::clamp((std::sin(t * 2.2f) * 0.25f + 0.75f) * entry.glowIntensity, 0.f, 1.f);
    EXPECT_NEAR(glow->glow->color.a, expected, 1e-4);
    EXPECT_FLOAT_EQ(glow->glow->color.r, entry.glowColor.r);

    // Silver is brighter than the glow can show: clamped, never above 1.
    glow->SetRarity(Data::CardRarity::Silver);
    // Three seconds at 2.2 radians a second is 6.6 radians, just over a full turn, so the samples
    // pass the brightest point of the pulse.
    for (double at = 0; at < 3; at += 0.1) EXPECT_LE(glow->OpacityAt(at), 1.f);

    glow->Hide();
    EXPECT_FALSE(glow->glow->GetGameObject()->ActiveSelf());
    EXPECT_EQ(glow->particles->AliveCount(), 0);  // stopped and cleared with it
}

TEST_F(CardCompanionTest, SparksStayWithinTheirPoolAndDrawAsOneBatch) {
    UI::CardView* view = MakeView();
    RarityGlow* glow = UI::BuildRarityGlow(view);
    glow->SetRarity(Data::CardRarity::UltraRare);
    UIParticles& sparks = *glow->particles;
    int most = 0;
    for (int frame = 0; frame < 240; ++frame) {
        host.Step();
        most = std::max(most, sparks.AliveCount());
        ASSERT_LE(sparks.AliveCount(), sparks.MaxParticles());
    }
    // Without this the limit checked in the loop would also hold for an emitter that hardly emits.
    EXPECT_GT(most, sparks.MaxParticles() / 2);
    const Drawn drawn = Draw(sparks);
    // One quad for each live spark. No frame may run between Draw and this count, or sparks could
    // be born or die in between.
    EXPECT_EQ(drawn.quads, sparks.AliveCount());
    ASSERT_NE(drawn.texture, nullptr);

    // A rarity without sparks draws nothing.
    sparks.Configure(Engine::Color::White(), 0, 0);
    host.Step(30);
    EXPECT_EQ(Draw(sparks).quads, 0);
}

TEST_F(CardCompanionTest, TheSameSeedGivesTheSameSparks) {
    UI::CardView* view = MakeView();
    UIParticles& sparks = *UI::BuildRarityGlow(view)->particles;
    // No rarity is set in this test, so the sparks' object is switched on by hand.
    sparks.GetGameObject()->SetActive(true);
    // Simulates 50 fixed steps of 1/60 s directly instead of through host frames, so the outcome
    // does not depend on the clock. All runs share one emitter: the second can match the first
    // only if Configure leaves nothing of the earlier run behind. The seed is set before Configure
    // for the same reason.
    const auto run = [&](uint32_t seed) {
        sparks.seed = seed;
        sparks.Configure(Engine::Color::White(), 24, 14);
        for (int i = 0; i < 50; ++i) sparks.Simulate(1.f / 60);
        return Draw(sparks).vertices;
    };
    const std::vector<Engine::Vertex> first = run(11), again = run(11), other = run(12);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].position, again[i].position);
    // Different seeds may also give different numbers of sparks. The size test comes first, so
    // front() is read only when both lists have the same, non-zero length.
    EXPECT_FALSE(first.size() == other.size() && first.front().position == other.front().position);
}

TEST_F(CardCompanionTest, FitScaleScalesTheDesignSizeIntoItsParentWhenThatChanges) {
    auto* cell = Engine::GameObject::Create("Cell", Canvas());
    cell->Transform()->SetSizeDelta({300, 426});
    UI::CardView* view = UI::BuildFittedCardView(cell);
    host.Step();
    // The card keeps its design size and only its scale changes. Here the width decides: 300/620
    // is about 0.4839, just under 426/880, about 0.4841.
    EXPECT_EQ(view->Rect()->Size(), (Engine::Vec2{620, 880}));
    EXPECT_NEAR(view->Rect()->LocalScale().x, 300.f / 620.f, 1e-6);
    EXPECT_EQ(view->Rect()->LocalScale().z, 1);

    // The scale of 1 is a marker: a refit on every frame would put it back to about 0.484.
    view->Rect()->SetLocalScale(1);  // not refitted while the parent keeps its size
    host.Step();
    EXPECT_EQ(view->Rect()->LocalScale().x, 1);

    // The smaller ratio wins: 620/620 is 1 and 440/880 is 0.5, so both axes get 0.5.
    cell->Transform()->SetSizeDelta({620, 440});  // now the height decides
    host.Step();
    EXPECT_NEAR(view->Rect()->LocalScale().x, 0.5f, 1e-6);
    EXPECT_NEAR(view->Rect()->LocalScale().y, 0.5f, 1e-6);
}

TEST_F(CardCompanionTest, InfoButtonShowsOnlyForEffectCardsAndOpensTheirDescription) {
    Engine::GameObject* canvas = Canvas();
    UI::BuildPopups(canvas);
    UI::CardView* view = MakeView();
    auto* slot = Engine::GameObject::Create("Slot", canvas);
    slot->Transform()->SetSizeDelta({120, 120});
    UI::CardInfoButton* info = UI::BuildCardInfoButton(slot, view, 120);
    const Data::CardDefinition plain = MakeCard("1", {"3", "4", "5", "6"});
    // Only the third line differs in kind from the plain card's: a tag in place of a number, which
    // is what makes the button appear.
    Data::CardDefinition shredder = MakeCard("2", {"3", "4", "use_shredder", "6"});
    shredder.title = {"Шреддер «Ёрш»", "Ruff Shredder"};

    view->SetCard(&plain);
    host.Step();
    EXPECT_FALSE(info->visual->ActiveSelf());
    view->SetCard(&shredder);
    host.Step();
    ASSERT_TRUE(info->visual->ActiveSelf());

    // Earlier sounds are dropped so that the count at the end covers this tap alone. It must be
    // exactly one: a button and a popup that both clicked would give two.
    Engine::Audio::Null()->ClearPlays();
    host.Tap(info->button->GetGameObject());
    host.Step(3);
    UI::MessagePopup* popup = UI::Popups::Message();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    // The title is upper-cased and keeps its Ё, while the body is compared after NoYo.
    EXPECT_EQ(popup->title->text, "ШРЕДДЕР «ЁРШ»");
    EXPECT_EQ(popup->body->text, UI::TextFix::NoYo(Loc::Get("effect.use_shredder")));  // the popup writes ё as е
    const auto& plays = Engine::Audio::Null()->Plays();
    EXPECT_EQ(std::count_if(plays.begin(), plays.end(), [](const Engine::AudioPlay& p) { return p.clipName.find("Click") != std::string::npos; }), 1);
}

}  // namespace
}  // namespace Tavolin::Tests
