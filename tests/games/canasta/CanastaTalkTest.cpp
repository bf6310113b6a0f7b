// The table talk as one table: a talk event with its seat, the seat kinds and the scores give a
// speaker, a situation, an alternative, its probability and the importance; the events that say
// nothing leave the request as it was.
#include "CanastaTestSupport.h"
#include "games/canasta/CanastaAI.h"
#include "shell/SpeechRequest.h"

#include <algorithm>
#include <set>

namespace {

// A random cheer of a computer seat.
const std::set<int> kCheer = {1000, 2268};

// One row holds the table's position and the answers accepted for it. The answers are sets because
// some choices are random. With an empty speaker set the call must return false, and the remaining
// expectations are not looked at.
struct TalkRow {
    const char* name;
    int event;
    // The seat the event is about, which need not be the speaker: when seat 0 is the human, a
    // computer seat speaks for its events.
    int talkSeat;
    bool humanSouth;      // seat 0 human, else four computer seats
    // It can decide the whole remark: for the human's canasta, 3 gives speaker 3 with situation
    // 2137, while 2 gives the partner with 2268.
    int randomComputer;   // the seat PickRandomComputerSeat answers
    // Scores of the two partnerships. They matter beyond the end of the game: 3000 for side 1
    // raises the importance of its initial meld from 0.5 to 0.75.
    int score0, score1;
    std::set<int> speakers;   // empty: no remark
    std::set<int> situations;
    // A value of -1 does not imply a probability of 0: the tie rows expect -1 together with 0.25.
    std::set<int> alternatives;
    double probability;
    double importance;
};

class CanastaTalkTest : public CanastaTest {
public:
    // Can bind to the state here because the base class, which creates it, is constructed before
    // this member.
    CanastaAI ai{*state};
};

TEST_F(CanastaTalkTest, EveryEventChoosesItsSpeakerAndSituation)
{
    // In the rows of event 11 the situation follows the size of the lead: 0 gives 1022, 300 gives
    // 2264 or 2265, 1000 gives 2266 or 2267, and 2000 gives 2262 or 2263. A new row needs a lead
    // that falls clearly into one of these groups.
    const std::vector<TalkRow> rows = {
        {"red three, computer", 0, 1, true, 3, 0, 0, {1}, {1077}, kCheer, 0.25, 0.5},
        {"red three, human", 0, 0, true, 2, 0, 0, {1, 3}, {1078}, {1001}, 0.25, 0.5},
        {"initial meld", 1, 1, true, 3, 0, 0, {1}, kCheer, {-1}, 0, 0.5},
        {"initial meld at 120", 1, 1, true, 3, 0, 3000, {1}, kCheer, {-1}, 0, 0.75},
        {"initial meld, human, partner praises", 1, 0, true, 2, 0, 0, {2}, {2268}, {-1}, 0, 0.5},
        {"initial meld, human, opponent cheers", 1, 0, true, 1, 0, 0, {1}, {1001}, {-1}, 0, 0.5},
        {"big pile", 2, 3, true, 1, 0, 0, {3}, {2132}, kCheer, 0, 0.75},
        {"big pile, human", 2, 0, true, 1, 0, 0, {1}, {2138}, {1001}, 0, 0.75},
        {"big pile, human, partner", 2, 0, true, 2, 0, 0, {2}, {2268}, {1001}, 0, 0.75},
        {"middle pile", 3, 1, true, 3, 0, 0, {1}, kCheer, {-1}, 0, 0.5},
        {"small pile", 4, 1, true, 3, 0, 0, {1}, kCheer, {-1}, 0, 0.25},
        {"canasta", 5, 1, true, 3, 0, 0, {1}, {2131}, kCheer, 0.25, 0.75},
        {"canasta, human", 5, 0, true, 3, 0, 0, {3}, {2137}, {1001}, 0.25, 0.75},
        {"canasta, human, partner", 5, 0, true, 2, 0, 0, {2}, {2268}, {1001}, 0, 0.75},
        {"canasta with the last card", 5, 3, true, 1, 0, 0, {}, {}, {}, 0, 0},
        {"question", 6, 1, true, 3, 0, 0, {1}, {2133}, {-1}, 0, 1.0},
        {"human's question", 6, 0, true, 3, 0, 0, {3}, {2133}, {-1}, 0, 1.0},
        {"no", 7, 2, true, 3, 0, 0, {2}, {2134}, {-1}, 0, 1.0},
        {"yes", 8, 3, true, 1, 0, 0, {3}, {2135}, {-1}, 0, 1.0},
        {"nobody out", 9, 1, true, 3, 0, 0, {}, {}, {}, 0, 0},
        {"out", 10, 1, true, 3, 0, 0, {1}, {2130}, kCheer, 0.25, 1.0},
        {"out, human", 10, 0, true, 3, 0, 0, {3}, {2136}, {1001}, 0.25, 1.0},
        {"out, human, partner", 10, 0, true, 2, 0, 0, {2}, {2268}, {1001}, 0, 1.0},
        {"no such event", 12, 1, true, 3, 0, 0, {}, {}, {}, 0, 0},
        // The end of the game: A is the talk seat's side, d its lead.
        {"tie", 11, 1, true, 3, 5000, 5000, {1}, {1022}, {-1}, 0.25, 1.0},
        {"tie, human out", 11, 0, true, 3, 5000, 5000, {3}, {1022}, {-1}, 0.25, 1.0},
        {"A big, computer pair", 11, 1, true, 3, 4000, 6000, {1}, {2263}, kCheer, 0.25, 1.0},
        {"A big, human's side", 11, 0, true, 3, 6000, 4000, {2}, {2262}, {2268}, 0.25, 1.0},
        {"B big, computer pair", 11, 1, true, 3, 6000, 4000, {2}, {2262}, {2268}, 0.25, 1.0},
        {"B big, human's side", 11, 0, true, 3, 4000, 6000, {1, 3}, {2263}, kCheer, 0.25, 1.0},
        {"A barely, computer pair", 11, 1, true, 3, 5000, 5300, {1}, {2265}, kCheer, 0.25, 1.0},
        {"A barely, human's side", 11, 2, true, 3, 5300, 5000, {2}, {2264}, {2268}, 0.25, 1.0},
        {"B barely, computer pair", 11, 3, true, 1, 5300, 5000, {2}, {2264}, {2268}, 0.25, 1.0},
        {"B barely, human's side", 11, 0, true, 3, 5000, 5300, {1, 3}, {2265}, kCheer, 0.25, 1.0},
        {"A wins, computer pair", 11, 1, true, 3, 5000, 6000, {1}, {2267}, kCheer, 0.25, 1.0},
        {"A wins, human's side", 11, 0, true, 3, 6000, 5000, {2}, {2266}, {2268}, 0.25, 1.0},
        {"B wins, computer pair", 11, 1, true, 3, 6000, 5000, {2}, {2266}, {2268}, 0.25, 1.0},
        {"B wins, human's side", 11, 2, true, 3, 5000, 6000, {1, 3}, {2267}, kCheer, 0.25, 1.0},
        {"A wins, four computers", 11, 2, false, 3, 6000, 5000, {2}, {2267}, kCheer, 0.25, 1.0},
        {"B wins, four computers", 11, 2, false, 1, 5000, 6000, {3}, {2266}, {2268}, 0.25, 1.0},
    };
    // All rows run on one table, so each sets the seat kind, the forced seat, the talk seat, both
    // scores and the hands again. East is emptied for each row of event 5, yet only the row whose
    // talk seat is East expects silence.
    for (const TalkRow& row : rows) {
        context.seats[0] = row.humanSouth ? HeadlessSeat::Human : HeadlessSeat::Computer;
        context.forcedComputerSeat = row.randomComputer;
        R().talkSeat = row.talkSeat;
        R().score[0] = row.score0;
        R().score[1] = row.score1;
        // Every seat holds cards but East: its canasta came with its last card.
        for (int seat = 0; seat < CANASTA_SEATS; ++seat)
            Hand(seat, seat == 3 && row.event == 5 ? "" : "4C 5C");
        // Random choices are drawn many times: every draw must land in the row's sets.
        for (int draw = 0; draw < 20; ++draw) {
            SpeechRequest request;
            // No seat has the number 99, so a silent event that still wrote a speaker would show
            // up below.
            request.seat = 99;
            const bool chosen = ai.ChooseTableTalk(row.event, &request);
            ASSERT_EQ(chosen, !row.speakers.empty()) << row.name;
            if (!chosen) {
                EXPECT_EQ(request.seat, 99) << row.name;
                EXPECT_EQ(request.situation, -1) << row.name;
                // The sets of a silent row are empty, so the membership checks below would fail
                // for any value.
                continue;
            }
            // Membership alone would also pass if one value of a set never came up; the next test
            // covers that for two of the random choices.
            EXPECT_TRUE(row.speakers.count(request.seat)) << row.name << ": speaker " << request.seat;
            EXPECT_TRUE(row.situations.count(request.situation)) << row.name << ": situation " << request.situation;
            EXPECT_TRUE(row.alternatives.count(request.alternative)) << row.name << ": alternative " << request.alternative;
            EXPECT_DOUBLE_EQ(request.alternativeProbability, row.probability) << row.name;
            EXPECT_DOUBLE_EQ(request.importance, row.importance) << row.name;
        }
    }
}

// The random choices take both their values.
TEST_F(CanastaTalkTest, RandomChoicesTakeBothValues)
{
    // Seat 0 is human from SetUp, so its red three is remarked on by either opponent, 1 or 3.
    R().talkSeat = 0;
    std::set<int> speakers, cheers;
    // If both values are equally likely, 100 draws miss one of them with a chance of about 1 in
    // 2^99, so a failure here means a real change.
    for (int draw = 0; draw < 100; ++draw) {
        SpeechRequest request;
        ASSERT_TRUE(ai.ChooseTableTalk(0, &request));
        speakers.insert(request.seat);
    }
    // For a computer's middle pile the speaker is fixed and the situation itself is the random
    // part.
    R().talkSeat = 1;
    for (int draw = 0; draw < 100; ++draw) {
        SpeechRequest request;
        ASSERT_TRUE(ai.ChooseTableTalk(3, &request));
        cheers.insert(request.situation);
    }
    // Comparing whole sets fails on a value that never came as well as on an unexpected one.
    EXPECT_EQ(speakers, (std::set<int>{1, 3}));
    EXPECT_EQ(cheers, kCheer);
}

}  // namespace
