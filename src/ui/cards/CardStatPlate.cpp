// Stat plate: the number and the language-dependent name.
#include "ui/cards/CardStatPlate.hpp"

#include <string>

#include "data/InvariantText.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"

namespace Tavolin::UI {

namespace {
// Writes a stat's number and decides between two looks for its name. RefreshLanguage makes that
// decision once, and the plate picture, its tint and the label's visibility all follow it, so they
// must change together. Set ends with the same refresh, while a language change can call it alone
// and leave the number untouched.
const char* StatKey(Data::StatType stat) {
    switch (stat) {
        case Data::StatType::Strength: return "stat.strength";
        case Data::StatType::Agility: return "stat.agility";
        case Data::StatType::Mastery: return "stat.mastery";
        case Data::StatType::Intelligence: return "stat.intelligence";
    }
    return "stat.strength";
}
}  // namespace

void CardStatPlate::Set(int statValue) {
    if (value) value->text = std::to_string(statValue);
    RefreshLanguage();
}

void CardStatPlate::RefreshLanguage() {
    // Russian without a painted picture falls back to the blank plate and the text label.
    const bool painted = Loc::Language() == Data::GameLanguage::Russian && labeledSpriteRu;
    if (plate) {
        plate->sprite = painted ? labeledSpriteRu : blankSprite;
        // White leaves the painted picture's own colours as they are.
        plate->color = painted ? Engine::Color::White() : blankTint;
    }
    if (!label) return;
    label->GetGameObject()->SetActive(!painted);
    if (!painted) label->text = Data::InvariantText::ToUpper(Loc::Get(StatKey(stat)));
}

}  // namespace Tavolin::UI
