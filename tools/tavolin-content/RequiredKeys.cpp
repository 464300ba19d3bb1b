// The code's text keys, family by family. A key added to the code is added here too, so the
// content check can tell the authors which text is still missing.
#include "RequiredKeys.hpp"

#include <set>

#include "services/ErrorKeys.hpp"

namespace TavolinContent {

namespace {

// "name" or "name:N" (N arguments).
void Add(std::vector<RequiredKey>& keys, const std::string& family, std::initializer_list<const char*> names) {
    // Each name is joined to the family with a dot, so "ok" under "common" is stored as
    // "common.ok" with no arguments.
    for (const char* name : names) {
        std::string text = name;
        int arguments = 0;
        // In the family "boot", "loading:1" splits at the colon into the key "boot.loading" and
        // the count 1. A name without a colon keeps the count 0.
        if (const size_t colon = text.find(':'); colon != std::string::npos) {
            // The count has to be read before the resize, which cuts the colon and everything
            // after it off the key. Digits must follow a colon: std::stoi throws on anything else,
            // and the exception would leave through the first call of RequiredKeys().
            arguments = std::stoi(text.substr(colon + 1));
            text.resize(colon);
        }
        keys.push_back({family + "." + text, arguments});
    }
}

// Fills the list in two steps: first the families written out by hand, then the error keys that no
// family has listed yet. The order matters, because the second step gives every key it adds an
// argument count of 0, while the entries written here carry their own counts.
std::vector<RequiredKey> MakeKeys() {
    std::vector<RequiredKey> keys;
    Add(keys, "common", {"ok", "cancel", "yes", "later"});
    Add(keys, "boot", {"loading:1"});
    Add(keys, "stat", {"strength", "agility", "mastery", "intelligence"});
    Add(keys, "category", {"hero", "villain", "robot", "creature", "purpledragon", "bonus"});
    Add(keys, "sort", {"number", "strength", "agility", "mastery", "intelligence", "rarity", "title"});
    Add(keys, "filter", {"own_all", "own_owned", "own_missing", "asc", "desc"});
    Add(keys, "effect",
        {"dodge", "double:1", "double_any", "in_strength", "in_agility", "in_mastery", "in_intelligence",
         "use_shredder", "grab_card", "see_points", "swap_points", "save_card", "take_card", "another_cards"});
    Add(keys, "album",
        {"all", "found", "duplicates:1", "filter_count:1", "filter_none", "sell_title", "sell_body:2",
         "sell_confirm", "sold:1"});
    Add(keys, "viewer", {"owned:1", "not_owned", "show_overlay", "hide_overlay"});
    Add(keys, "deck",
        {"count:2", "in_deck", "clear_title", "clear_body", "code_title", "code_copied", "code_applied",
         "code_partial:2", "code_need_full:1", "code_need_full_short", "best", "worth:2", "card_worth_effect:1",
         "worth_title", "worth_help:2", "first_built"});
    // Formatted texts state how many values the code fills in: "summary:3" becomes
    // "opening.summary" with 3 arguments, which means the placeholders {0} to {2}.
    Add(keys, "opening",
        {"tap_to_open", "one_by_one", "show_all", "new", "duplicate", "next:1", "sell:1", "sell_title",
         "sell_body:2", "sold", "summary:3"});
    Add(keys, "shop",
        {"booster_name:1", "buy", "claim", "confirm_title", "confirm_body:3", "crystals_added:1",
         "crystals_amount:1", "free_pack", "free_pack_left:2", "open_now", "open_x:1", "payments_title",
         "purchased", "purchased_title", "purchased_body:2"});
    Add(keys, "battle",
        {"vs_bot", "vs_online", "in_development", "loading:1", "need_deck_title", "need_deck_body:2", "open_deck",
         "deck_title:1", "deck_empty", "show_all", "round:4", "round_banner:1", "sum:1", "your_turn", "bot_turn",
         "end_turn", "take", "save_prompt", "save_prompt_section", "points_line:2", "categories:2", "round_win",
         "round_lose", "round_draw", "victory", "defeat", "draw", "result_body:4", "reward:1", "fx_another",
         "fx_dodge", "fx_grab", "fx_no_shredder", "fx_save", "fx_see", "fx_shredder", "fx_swap", "fx_take",
         "fx_take_random"});
    Add(keys, "welcome", {"title", "body:3", "open", "later"});
    Add(keys, "profile",
        {"avatar_changed", "change_nick_title", "change_nick_body:2", "nick_changed", "delete_title",
         "delete_body", "delete_body2", "delete_confirm", "cosmetics", "nickname", "achievements", "code_caption",
         "code_placeholder", "code_redeem", "delete_button", "current_nick", "new_nick", "new_nick_placeholder",
         "change_cost", "change"});
    Add(keys, "settings",
        {"about", "about_text", "tab_profile", "tab_general", "language", "lang_ru", "lang_en", "music", "sfx",
         "community"});
    Add(keys, "registration", {"title", "nickname", "nickname_placeholder", "avatar", "confirm"});
    Add(keys, "community", {"title"});
    Add(keys, "reward", {"crystals:1", "booster:2", "series:1", "title:1", "avatar", "frame", "background"});
    Add(keys, "achievements", {"summary:2", "completed_toast:1", "reward_title", "title", "claim", "claimed"});
    Add(keys, "cosmetic",
        {"hint_achievement:1", "hint_unknown", "no_title", "popup_title", "tab_avatar", "tab_frame", "tab_title",
         "tab_background", "apply", "empty"});
    // The nickname errors name the length limits; every other error text takes no argument.
    Add(keys, "error", {"nick_short:2", "nick_long:2"});
    Add(keys, "cheat", {"accepted_title"});

    // The error keys come from the code itself, so a new error cannot be forgotten here.
    std::set<std::string> listed;
    // The set starts with the keys listed by hand, so an error key written above with a count,
    // such as "error.nick_short" with 2, is not appended again with 0. It only guards the loop
    // below; a name written twice in the Add calls would stay twice in the list.
    for (const RequiredKey& k : keys) listed.insert(k.key);
    // These entries are taken as complete keys, with no family put in front, unlike the names
    // given to Add. The second member of insert's result is true only for a key not seen before,
    // so a key that repeats within All is also added just once.
    for (const char* key : Tavolin::Services::ErrorKeys::All)
        if (listed.insert(key).second) keys.push_back({key, 0});
    // Callers get the families in the order of the Add calls, followed by the remaining error keys
    // in the order of All.
    return keys;
}

}  // namespace

const std::vector<RequiredKey>& RequiredKeys() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing. The language makes this initialisation happen once even
    // when several threads arrive together.
    static const std::vector<RequiredKey> keys = MakeKeys();
    return keys;
}

}  // namespace TavolinContent
