// The filter popup's chips: built anew at each opening from the catalogue and the current
// language, each with its test and its toggle, and redrawn after every tap.
#include "ui/collection/FilterPopup.hpp"

#include <algorithm>
#include <utility>

#include "data/GameConfig.hpp"
#include "data/InvariantText.hpp"
#include "data/RarityConfig.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"

namespace Tavolin::UI {

using Data::CardCategory;
using Data::CardRarity;
using Data::CardSortMode;
using Data::OwnershipFilter;
using Services::GameServices;

namespace {

// Enumerations in their order with the lower-case names their text keys are made of.
constexpr std::pair<CardRarity, const char*> Rarities[] = {{CardRarity::Common, "common"},
                                                           {CardRarity::Rare, "rare"},
                                                           {CardRarity::SuperRare, "superrare"},
                                                           {CardRarity::UltraRare, "ultrarare"},
                                                           {CardRarity::Silver, "silver"}};
// The names end up in text keys and in the chips' object names: "robot" gives "category.robot" and
// "Chip.robot". The order here is the order of the chips in the row.
constexpr std::pair<CardCategory, const char*> Categories[] = {
    {CardCategory::Hero, "hero"},         {CardCategory::Villain, "villain"},           {CardCategory::Robot, "robot"},
    {CardCategory::Creature, "creature"}, {CardCategory::PurpleDragon, "purpledragon"}, {CardCategory::Bonus, "bonus"}};
constexpr std::pair<OwnershipFilter, const char*> Ownerships[] = {
    {OwnershipFilter::All, "all"}, {OwnershipFilter::Owned, "owned"}, {OwnershipFilter::Missing, "missing"}};
constexpr std::pair<CardSortMode, const char*> Sorts[] = {
    {CardSortMode::Number, "number"},     {CardSortMode::Strength, "strength"},         {CardSortMode::Agility, "agility"},
    {CardSortMode::Mastery, "mastery"},   {CardSortMode::Intelligence, "intelligence"}, {CardSortMode::Rarity, "rarity"},
    {CardSortMode::Title, "title"}};

// erase returns how many elements it removed, so 0 means the value was absent and has to go in.
// With {Rare}, toggling Rare leaves an empty set, and toggling it again restores {Rare}.
template <class T>
void Toggle(std::set<T>& set, const T& value) {
    if (!set.erase(value)) set.insert(value);
}

}  // namespace

// These subscriptions are made once and stay, while the chips' own are replaced at each opening.
// The handlers change only _filter and then redraw; no chip is rebuilt, because each chip reads
// its state from _filter.
void FilterPopup::Awake() {
    if (directionButton)
        _buttons += directionButton->Clicked().Subscribe([this] {
            _filter.descending = !_filter.descending;
            RefreshChips();
        });
    if (resetButton)
        _buttons += resetButton->Clicked().Subscribe([this] {
            _filter.Reset();
            RefreshChips();
        });
    if (applyButton) _buttons += applyButton->Clicked().Subscribe([this] { Apply(); });
    if (closeButton) _buttons += closeButton->Clicked().Subscribe([this] { Close(); });
}

// The filter is copied before BuildChips, whose final redraw already reads it. Closing without
// applying leaves the old handler stored, and the assignment here replaces it at the next opening.
void FilterPopup::Show(const CollectionFilter& current, ApplyHandler onApply, bool showOwnership) {
    _filter = current.Clone();
    _onApply = std::move(onApply);
    // Only the row and its header are hidden. The ownership chips are still built, so chip indices
    // do not shift, and the ownership value of the current filter is handed back unchanged unless
    // it is reset.
    if (ownershipRow) ownershipRow->SetActive(showOwnership);
    if (ownershipHeader) ownershipHeader->SetActive(showOwnership);
    BuildChips();
    Open();
}

void FilterPopup::Apply() {
    // The handler is moved out and runs last, so it may call Show again: the handler stored by
    // that call is not wiped here. The explicit null is needed because a moved-from std::function
    // has an unspecified value. A second Apply before the next Show finds no handler and just
    // closes.
    ApplyHandler handler = std::move(_onApply);
    _onApply = nullptr;
    Close();
    if (handler) handler(_filter);
}

bool FilterPopup::IsChipOn(size_t index) const { return index < _chips.size() && _chips[index].isOn(); }

Engine::Button* FilterPopup::ChipButton(size_t index) const {
    return index < _chips.size() ? _chips[index].chip.button : nullptr;
}

// --- Chips ---

void FilterPopup::BuildChips() {
    // The taps go first. Their lambdas hold an index into _chips, and an old chip lives on until
    // the end of the frame, so a late click would otherwise toggle whichever new chip has the same
    // index.
    _chipTaps.Clear();
    for (Entry& entry : _chips) {
        // Out of the rows' layout at once; gone at the end of the frame.
        entry.chip.object->SetActive(false);
        Engine::Object::Destroy(entry.chip.object);
    }
    _chips.clear();
    const Data::GameLanguage language = Loc::Language();

    const Data::GameConfig* config = GameServices::Config();
    const Data::RarityConfig* rarityTable = config ? config->rarity.get() : nullptr;
    for (const auto& [rarity, name] : Rarities) {
        // Without a rarity table the caption falls back to the enumeration's own name, so the chip
        // is still there to tap.
        const std::string caption = rarityTable ? rarityTable->Get(rarity).fullName.Get(language) : Data::ToString(rarity);
        AddChip(rarityRow, name, caption,
                [this, r = rarity] { return _filter.rarities.count(r) > 0; }, [this, r = rarity] { Toggle(_filter.rarities, r); });
    }

    std::vector<const Data::SeriesDefinition*> series;
    if (const Data::CardDatabase* catalogue = GameServices::Cards())
        for (const Data::SeriesDefinition& s : catalogue->series) series.push_back(&s);
    // Stable, so series of equal order keep their catalogue order: orders 2, 1, 1 give the two 1s
    // as listed, then the 2.
    std::stable_sort(series.begin(), series.end(), [](auto* a, auto* b) { return a->order < b->order; });
    // The lambdas copy the id, so a chip does not depend on the catalogue pointer after this loop.
    for (const Data::SeriesDefinition* s : series)
        AddChip(seriesRow, s->id, s->name.Get(language), [this, id = s->id] { return _filter.series.count(id) > 0; },
                [this, id = s->id] { Toggle(_filter.series, id); });

    for (const auto& [category, name] : Categories)
        AddChip(categoryRow, name, Loc::Get(std::string("category.") + name),
                [this, c = category] { return _filter.categories.count(c) > 0; },
                [this, c = category] { Toggle(_filter.categories, c); });

    // A single choice, unlike the sets above: a tap assigns the value, so tapping the chip that is
    // on leaves it on, and the one chosen before goes off at the redraw. Sorting works the same
    // way.
    for (const auto& [ownership, name] : Ownerships)
        AddChip(ownershipRow, name, Loc::Get(std::string("filter.own_") + name),
                [this, o = ownership] { return _filter.ownership == o; }, [this, o = ownership] { _filter.ownership = o; });

    for (const auto& [sort, name] : Sorts)
        AddChip(sortRow, name, Loc::Get(std::string("sort.") + name),
                [this, s = sort] { return _filter.sort == s; }, [this, s = sort] { _filter.sort = s; });

    RefreshChips();
}

// Chips are numbered across all rows in building order: five rarity chips take 0 to 4, three
// series would take 5 to 7, and the first category chip is then 8. A missing row, template or chip
// object adds no entry, so later chips move up.
void FilterPopup::AddChip(Engine::GameObject* row, const std::string& name, const std::string& caption,
                          std::function<bool()> isOn, std::function<void()> toggle) {
    if (!row || !chipTemplate) return;
    Chip chip = chipTemplate(row);
    if (!chip.object) return;
    chip.object->SetName("Chip." + name);
    // The template may hand over an inactive chip, as MakeFilterChip does.
    chip.object->SetActive(true);
    if (chip.caption) chip.caption->text = Data::InvariantText::ToUpper(caption);
    // Taken before the push_back below, so it is the position this chip will have. The lambda
    // keeps the index rather than a reference, which would dangle when the vector grows.
    const size_t index = _chips.size();
    if (chip.button)
        _chipTaps += chip.button->Clicked().Subscribe([this, index] {
            if (index >= _chips.size()) return;
            _chips[index].toggle();
            // All chips are redrawn, since choosing one ownership or sort value turns another chip
            // off.
            RefreshChips();
        });
    _chips.push_back({chip, std::move(isOn), std::move(toggle)});
}

void FilterPopup::RefreshChips() {
    for (const Entry& entry : _chips) {
        const bool on = entry.isOn();
        if (Engine::Image* background = entry.chip.background) {
            if (const auto& skin = on ? chipOnSkin : chipOffSkin) background->sprite = skin;
            background->color = on ? chipOn : chipOff;
            // Called after the background has its new colour, so the button does not go on with
            // the colour of the previous state.
            if (entry.chip.button) entry.chip.button->RefreshBaseColor();
        }
        if (entry.chip.caption) entry.chip.caption->color = on ? captionOn : captionOff;
    }
    if (directionLabel) directionLabel->text = Loc::Get(_filter.descending ? "filter.desc" : "filter.asc");
}

}  // namespace Tavolin::UI
