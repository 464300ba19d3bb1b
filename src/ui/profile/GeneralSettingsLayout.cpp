// The general tab, top to bottom: the language chips, the music and effects sliders, the
// about and community buttons, and the version at the foot.
#include "ui/profile/ProfileLayout.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "ui/kit/Widgets.hpp"
#include "ui/profile/GeneralSettingsView.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

namespace {

// A language chip; its lit face shows while that language is on.
GameObject* BuildLanguageChip(GameObject* parent, std::string name, std::string_view key, Vec2 corner, float width,
                              Button*& button) {
    // Places the chip with the same corner as anchor and pivot, so it sits flush in that corner of
    // the parent. The button goes out through the reference and the lit face is returned, because
    // the view toggles the face separately.
    LitChip language = BuildLitChip(parent, std::move(name), key);
    Place(language.chip.object, corner, {0, 0}, {width, Space::Touch}, corner);
    button = language.chip.button;
    return language.lit;
}

}  // namespace

// Builds the tab from fixed offsets below the top of the root, with only the version band tied to
// the bottom. Changing one height therefore means moving the offsets of the rows beneath it by
// hand.
GeneralSettingsView* BuildGeneralSettingsView(GameObject* parent) {
    auto* root = Fill("GeneralSettingsView", parent);
    auto* view = root->AddComponent<GeneralSettingsView>();
    // Width of one of two columns on a 1080-wide layout. Two columns and the gap between them make
    // 2 * half + Gap, which is the width given to the sliders so that they line up with the pairs.
    const float half = (1080 - 2 * Space::Margin - 3 * Space::Gap) / 2;

    // The band leaves 56 + 8 = 64 units above the chips, which sit on its bottom edge; the caption
    // takes the first 52 of them.
    auto* language = TopBand("Language", root, 0, 56 + 8 + Space::Touch);
    SectionCaption(language, "Caption", 0, "settings.language");
    view->russianMark = BuildLanguageChip(language, "RussianButton", "settings.lang_ru", {0, 0}, half,
                                          view->russianButton);
    view->englishMark = BuildLanguageChip(language, "EnglishButton", "settings.lang_en", {1, 0}, half,
                                          view->englishButton);

    SliderParts music = MakeSlider(root, "MusicSlider", "settings.music");
    // This slider covers 232 to 382 below the top. The effects slider starts at 412, 30 lower, and
    // ends at 562, which leaves 54 before the buttons at 616.
    Place(music.object, {0.5f, 1}, {0, -232}, {2 * half + Space::Gap, 150}, {0.5f, 1});
    SliderParts sfx = MakeSlider(root, "SfxSlider", "settings.sfx");
    Place(sfx.object, {0.5f, 1}, {0, -412}, {2 * half + Space::Gap, 150}, {0.5f, 1});
    view->musicSlider = music.slider;
    view->musicValue = music.value;
    view->sfxSlider = sfx.slider;
    view->sfxValue = sfx.value;

    ButtonParts about = MakeButton(root, "AboutButton", ButtonStyle::Secondary, "settings.about");
    Place(about.object, {0, 1}, {0, -616}, {half, Space::ButtonHeight}, {0, 1});
    ButtonParts community = MakeButton(root, "CommunityButton", ButtonStyle::Secondary, "settings.community");
    Place(community.object, {1, 1}, {0, -616}, {half, Space::ButtonHeight}, {1, 1});
    view->aboutButton = about.button;
    view->communityButton = community.button;

    view->versionLabel = Label(BottomBand("Version", root, 0, 56), "VersionLabel", TextRole::Caption);
    view->versionLabel->alignment = TextAnchor::MiddleCenter;
    // Has to come after the last assignment, as it checks the fields filled in above.
    view->CheckAuthored();
    return view;
}

}  // namespace Tavolin::UI
