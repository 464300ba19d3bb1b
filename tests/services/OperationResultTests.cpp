// Results of player operations: success, error keys and payloads.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "services/ErrorKeys.hpp"
#include "services/OperationResult.hpp"

using namespace Tavolin::Services;

TEST(OperationResult, OkHasNoErrorKeyAndFailKeepsItsKey) {
    OperationResult ok = OperationResult::Ok();
    EXPECT_TRUE(ok.Success());
    EXPECT_TRUE(ok.ErrorKey().empty());

    // Takes a key constant and checks the literal string, so renaming the key's text breaks this
    // test even if the constant keeps its name.
    OperationResult failed = OperationResult::Fail(ErrorKeys::DeckFull);
    EXPECT_FALSE(failed.Success());
    EXPECT_EQ(failed.ErrorKey(), "error.deck_full");
}

TEST(OperationResult, PayloadIsSetOnlyOnSuccess) {
    auto earned = OperationResultOf<int>::Ok(42);
    EXPECT_TRUE(earned.Success());
    EXPECT_TRUE(earned.ErrorKey().empty());
    EXPECT_EQ(earned.Value(), 42);

    auto nothing = OperationResultOf<int>::Fail(ErrorKeys::NothingToSell);
    EXPECT_FALSE(nothing.Success());
    EXPECT_EQ(nothing.ErrorKey(), "error.nothing_to_sell");
    // A failed result still answers Value(), with the type's default: 0 for int, an empty vector
    // below. As 0 could also be a real payload, callers have to look at Success first.
    EXPECT_EQ(nothing.Value(), 0);

    auto list = OperationResultOf<std::vector<std::string>>::Fail(ErrorKeys::CodeUsed);
    EXPECT_TRUE(list.Value().empty());
}

// The lambda accepts only the plain type, so this also proves at compile time that a result with a
// payload converts to it.
TEST(OperationResult, ResultWithPayloadPassesAsPlainResult) {
    // Callers that only show errors take the plain form.
    auto describe = [](const OperationResult& r) { return r.Success() ? std::string("ok") : r.ErrorKey(); };
    EXPECT_EQ(describe(OperationResultOf<int>::Ok(5)), "ok");
    EXPECT_EQ(describe(OperationResultOf<int>::Fail(ErrorKeys::Unknown)), "error.unknown");
}

TEST(OperationResult, ErrorKeyListHoldsEveryKeyOnce) {
    // A set drops repeats, so a key listed twice makes it smaller than the list.
    std::set<std::string> keys(ErrorKeys::All.begin(), ErrorKeys::All.end());
    EXPECT_EQ(keys.size(), ErrorKeys::All.size());
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the key begins with the prefix.
    for (const std::string& key : keys) EXPECT_EQ(key.rfind("error.", 0), 0u) << key;
    EXPECT_TRUE(keys.count(ErrorKeys::NicknameTaken));
    EXPECT_TRUE(keys.count(ErrorKeys::DeckCodeInvalid));
}
