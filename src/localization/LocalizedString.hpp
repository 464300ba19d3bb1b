// A Russian and an English text carried inline by authored content (card titles, names).
// English falls back to Russian when it was never written; Russian never falls back.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "localization/GameLanguage.hpp"

namespace Tavolin::Data {

struct LocalizedString {
    std::string ru;
    std::string en;

    LocalizedString() = default;
    LocalizedString(std::string ruText, std::string enText) : ru(std::move(ruText)), en(std::move(enText)) {}

    const std::string& Get(GameLanguage lang) const { return lang == GameLanguage::English && !en.empty() ? en : ru; }
    bool IsEmpty() const { return ru.empty() && en.empty(); }
    // The text in the interface's current language.
    std::string ToString() const;

    bool operator==(const LocalizedString&) const = default;
};

// Authored as {"ru": "...", "en": "..."}; either key may be missing.
void from_json(const nlohmann::json& j, LocalizedString& s);
void to_json(nlohmann::json& j, const LocalizedString& s);

}  // namespace Tavolin::Data
