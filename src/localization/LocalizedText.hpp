// Shows a localized text by key on the Text widget of its object, and redraws it when the
// language changes while it is active. An empty key leaves the authored text alone.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"

namespace Tavolin::UI {

class LocalizedText : public Engine::Behaviour {
public:
    std::string key;
    bool upperCase = false;

    const std::string& Key() const { return key; }
    void SetKey(std::string newKey);

    // Formats the text with these arguments from now on; none goes back to the plain text.
    template <class... Args>
    void SetArgs(const Args&... args) {
        SetArgsWith(std::vector<FormatArg>{ToFormatArg(args)...});
    }
    void SetArgsWith(std::vector<FormatArg> args);

    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::WeakRef<Engine::Text> _text;
    std::vector<FormatArg> _args;
    Engine::Subscription _languageChanged;
};

}  // namespace Tavolin::UI
