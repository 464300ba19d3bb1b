// The store side of the backend: free offers once per local calendar day and free crystal
// packs within a daily limit. Days are local dates of the engine clock, compared as text.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <tuple>
#include <utility>

#include "engine/core/Clock.hpp"
#include "engine/platform/Application.hpp"
#include "services/ErrorKeys.hpp"
#include "services/LocalGameBackend.hpp"

namespace Tavolin::Services {

using std::chrono::system_clock;

namespace {
auto DateOf(const Engine::LocalDateTime& t) { return std::make_tuple(t.year, t.month, t.day); }

std::chrono::milliseconds Until(system_clock::time_point when, system_clock::time_point now) {
    return std::max(std::chrono::milliseconds::zero(), std::chrono::ceil<std::chrono::milliseconds>(when - now));
}

Engine::Task<OperationResult> Done(OperationResult result) { return Engine::Task<OperationResult>::FromResult(result); }
}  // namespace

std::string LocalGameBackend::Today() {
    Engine::LocalDateTime now = Engine::Clock::LocalNow();
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", now.year, now.month, now.day);
    return text;
}

system_clock::time_point LocalGameBackend::NextLocalMidnight(system_clock::time_point now) {
    // Searched through the local-time conversion itself rather than adding 24 hours: days are
    // 23 or 25 hours long across daylight-saving changes, and some zones skip midnight entirely
    // (their day starts at 01:00). The local date only moves forward, so the first second of a
    // later date is found by bisection: about 18 conversions.
    using std::chrono::seconds;
    const auto today = DateOf(Engine::Clock::ToLocal(now));
    auto lo = std::chrono::floor<seconds>(now);  // still today
    auto hi = lo + std::chrono::hours(50);       // certainly a later day
    while (hi - lo > seconds(1)) {
        auto mid = lo + (hi - lo) / 2;
        if (DateOf(Engine::Clock::ToLocal(mid)) > today) hi = mid;
        else lo = mid;
    }
    return hi;
}

const OfferClaim* LocalGameBackend::GetClaim(const std::string& offerId) const {
    for (const OfferClaim& claim : _data.offerClaims)
        if (claim.offerId == offerId) return &claim;
    return nullptr;
}

OfferClaim* LocalGameBackend::GetClaim(const std::string& offerId) {
    return const_cast<OfferClaim*>(std::as_const(*this).GetClaim(offerId));
}

const PackClaim* LocalGameBackend::GetPackClaim(const std::string& packId) const {
    for (const PackClaim& claim : _data.packClaims)
        if (claim.packId == packId) return &claim;
    return nullptr;
}

PackClaim* LocalGameBackend::GetPackClaim(const std::string& packId) {
    return const_cast<PackClaim*>(std::as_const(*this).GetPackClaim(packId));
}

// --- Free offers ---

bool LocalGameBackend::IsOfferAvailable(const Data::FreeOfferDefinition* offer) const {
    if (!offer) return false;
    const OfferClaim* claim = GetClaim(offer->id);
    // Only equality counts: with the device clock moved back, an offer claimed "tomorrow" is free again.
    return !claim || claim->lastClaimDate != Today();
}

std::chrono::milliseconds LocalGameBackend::TimeUntilOffer(const Data::FreeOfferDefinition* offer) const {
    if (!offer || IsOfferAvailable(offer)) return std::chrono::milliseconds::zero();
    return TimeUntilDailyReset();
}

Engine::Task<OperationResult> LocalGameBackend::ClaimOfferAsync(const Data::FreeOfferDefinition* offer) {
    if (!offer) return Done(OperationResult::Fail(ErrorKeys::Unknown));
    if (!IsOfferAvailable(offer)) return Done(OperationResult::Fail(ErrorKeys::DailyNotReady));

    OfferClaim* claim = GetClaim(offer->id);
    if (!claim) claim = &_data.offerClaims.emplace_back(OfferClaim{offer->id, {}, 0});
    claim->lastClaimDate = Today();
    if (claim->claimCount < INT_MAX) ++claim->claimCount;
    AddCrystals(offer->crystals, false);
    Save();
    CheckAchievements(true);
    return Done(OperationResult::Ok());
}

// --- Crystal packs ---

bool LocalGameBackend::CrystalPacksFree() const { return _config && _config->shop && _config->shop->freeCrystalPacks; }

int LocalGameBackend::CrystalPackDailyLimit() const {
    return _config && _config->shop ? std::max(1, _config->shop->freePackDailyLimit) : 1;
}

std::chrono::milliseconds LocalGameBackend::TimeUntilDailyReset() const {
    const system_clock::time_point now = Engine::Clock::UtcNow();
    return Until(NextLocalMidnight(now), now);
}

int LocalGameBackend::CrystalPackClaimsLeft(const Data::CrystalPackDefinition* pack) const {
    if (!pack) return 0;
    const PackClaim* claim = GetPackClaim(pack->id);
    const int used = claim && claim->date == Today() ? claim->count : 0;
    return std::max(0, CrystalPackDailyLimit() - used);
}

Engine::Task<OperationResult> LocalGameBackend::PurchaseCrystalPackAsync(const Data::CrystalPackDefinition* pack) {
    if (CrystalPacksFree()) {
        if (CrystalPackClaimsLeft(pack) <= 0) return Done(OperationResult::Fail(ErrorKeys::PackLimit));
        PackClaim* claim = GetPackClaim(pack->id);
        if (!claim) claim = &_data.packClaims.emplace_back(PackClaim{pack->id, {}, 0});
        const std::string today = Today();
        if (claim->date != today) {
            claim->date = today;
            claim->count = 1;
        } else {
            ++claim->count;
        }
    } else if (_config && _config->shop && _config->shop->grantCrystalPacksInDevelopment &&
               Engine::Application::IsDevelopmentBuild()) {
        // Testers get crystals without limit; nothing is recorded.
        if (!pack) return Done(OperationResult::Fail(ErrorKeys::Unknown));
    } else {
        return Done(OperationResult::Fail(ErrorKeys::PaymentsUnavailable));
    }
    AddCrystals(pack->crystals, true);
    return Done(OperationResult::Ok());
}

}  // namespace Tavolin::Services
