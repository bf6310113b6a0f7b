/*
 * Rebuilds the separate combinations from the point totals of a show breakdown, then numbers them
 * with a running total. The lines come in a fixed order: fifteens, pairs, runs, flush and nobs.
 */
#include "games/cribbage/CribScoreLines.h"

#include "games/cribbage/CribResources.h"


namespace {

struct Kind {
    i32 text;
    i32 points;
};
constexpr Kind kFifteen{CRIB_TEXT_FIFTEEN, 2};
constexpr Kind kPair{CRIB_TEXT_PAIR, 2};
constexpr Kind kThree{CRIB_TEXT_THREE_OF_A_KIND, 6};
constexpr Kind kFour{CRIB_TEXT_FOUR_OF_A_KIND, 12};
constexpr Kind kRun3{CRIB_TEXT_RUN_OF_THREE, 3};
constexpr Kind kRun4{CRIB_TEXT_RUN_OF_THREE + 1, 4};
constexpr Kind kRun5{CRIB_TEXT_RUN_OF_THREE + 2, 5};
constexpr Kind kDoubleRun{CRIB_TEXT_DOUBLE_RUN, 8};

// Among five cards each total has one make-up: 4 is two pairs, and 8 is three of a kind with a
// pair. Other totals give no line.
std::vector<Kind> PairKinds(i32 points)
{
    switch (points) {
    case 2: return {kPair};
    case 4: return {kPair, kPair};
    case 6: return {kThree};
    case 8: return {kThree, kPair};
    case 12: return {kFour};
    default: return {};
    }
}

// Here 8 means two runs of four, while 9 and 12 are three and four runs of three.
std::vector<Kind> RunKinds(i32 points)
{
    switch (points) {
    case 3: return {kRun3};
    case 4: return {kRun4};
    case 5: return {kRun5};
    case 6: return {kRun3, kRun3};
    case 8: return {kRun4, kRun4};
    case 9: return {kRun3, kRun3, kRun3};
    case 12: return {kRun3, kRun3, kRun3, kRun3};
    default: return {};
    }
}

} // namespace

std::vector<CribScoreLine> CribScoreLines(const CribShowBreakdown& show)
{
    std::vector<Kind> kinds(show.fifteens / 2, kFifteen);
    // The pair's 2 and the runs' 6 merge into one line of 8. With 4 points of fifteens before it,
    // the running totals are 2, 4 and 12.
    if (show.pairs == 2 && show.runs == 6) {
        kinds.push_back(kDoubleRun);
    } else {
        for (const Kind& kind : PairKinds(show.pairs))
            kinds.push_back(kind);
        for (const Kind& kind : RunKinds(show.runs))
            kinds.push_back(kind);
    }
    if (show.flush == 4 || show.flush == 5)
        kinds.push_back({CRIB_TEXT_FLUSH, show.flush});
    if (show.nobs)
        kinds.push_back({CRIB_TEXT_NOBS, 1});
    std::vector<CribScoreLine> lines;
    i32 total = 0;
    for (const Kind& kind : kinds) {
        total += kind.points;
        lines.push_back({kind.text, total});
    }
    return lines;
}
