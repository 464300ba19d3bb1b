// The report of a bad field, out of line so that every asset header need not include the log.
#include "data/AssetRef.hpp"

#include "engine/platform/Log.hpp"

namespace Tavolin::Data {

void ReportBadField(const char* key, const std::string& why) {
    Engine::Log::Error("[Data] " + AssetReadScope::Current() + ": поле \"" + key + "\" не прочитано (" + why +
                       "), оставлено значение по умолчанию");
}

}  // namespace Tavolin::Data
