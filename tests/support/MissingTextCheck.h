#pragma once
// Fails the test during which a text was asked for that strings.txt does not hold: the player
// would see text 1 in its place. A test program calls Install once (from any of its files) to
// have every one of its tests checked.
#include "base/MessageTexts.h"

#include <gtest/gtest.h>

namespace missing_text_check {

inline i32 counted = 0;

// A failure for every text missed since the last check, which then starts anew.
inline void Check()
{
    const i32 missing = CountMissingTexts() - counted;
    counted = CountMissingTexts();
    if (missing > 0)
        ADD_FAILURE() << missing << " text(s) asked for that strings.txt lacks, the last number "
                      << LastMissingText();
}

class Listener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { counted = CountMissingTexts(); }
    // The end events reach the listeners last-added first, so the failure is the test's own
    // before its result is printed.
    void OnTestEnd(const ::testing::TestInfo&) override { Check(); }
};

// Answers true, so that a support header can install it from an inline variable; once a program.
inline bool Install()
{
    static const bool installed = [] {
        ::testing::UnitTest::GetInstance()->listeners().Append(new Listener);
        return true;
    }();
    return installed;
}

}  // namespace missing_text_check
