/*
 * Plays poker hands at one table without a display and answers for seat 0 whenever the flow stops
 * with a question. Run starts games and calls PlayHand until a limit is reached; PlayHand
 * alternates between flow->Run and AnswerQuestion until the hand ends, then tests whether the game
 * is over. Each answer depends on options.seat0 and goes back through the flow's Answer calls.
 * AnswerMakePlay may leave a wished bet on the player, which AnswerBet reads later. The writer
 * listens to the flow, shares counts with this class and collects the violations that Run copies
 * out at the end.
 */
#include "PokerSim.h"

#include "base/RandomNumbers.h"
#include "card/HeadlessTable.h"
#include "games/poker/ai/PokerAIDecision.h"
#include "games/poker/model/PokerDeck.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/model/PokerHand.h"
#include "games/poker/table/PokerHeadless.h"
#include "games/poker/ai/PokerPlayer.h"
#include "games/poker/table/PokerSettings.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace {
// Bounds the loop that fills strategies, which has eight elements, so it must not exceed 8.
constexpr int kSeats = PokerPlayer::MAX_POKER_PLAYERS;

// The whole-dollar amount uniform from low to high.
i32 Uniform(i32 low, i32 high) { return high <= low ? low : low + RandomBelow(high - low + 1); }
}  // namespace

PokerSim::PokerSim(const PokerSimOptions& options, SimTranscript& transcript, HeadlessTableContext& context)
    : options(options), transcript(transcript), context(context)
{
    // The seats and the game length go into the context before the game is built. The settings are
    // read, changed and written back whole, so that only the length differs.
    context.SeatComputers(options.players);
    PokerSettings settings = ReadPokerSettings(context.Settings(), POKER_SETTINGS_SIZE);
    settings.nGameLength = options.length;
    WritePokerSettings(settings, context.Settings(), POKER_SETTINGS_SIZE);
    host = std::make_unique<PokerHeadlessHost>();
    host->keepFlights = false;
    game = std::make_unique<PokerGame>(*host);
    game->SetupTable();
    game->SetGameChoice(options.variant);
    ai = std::make_unique<PokerComputerPlayer>(*game);
    flow = std::make_unique<PokerFlow>(*game, *ai);
    writer = std::make_unique<PokerTranscriptWriter>(
        *game, *flow, [this](const std::string& line) { this->transcript.Print("%s\n", line.c_str()); }, counts);
    if (options.traceAI)
        writer->onDecision = [this](int) { this->transcript.Print("%s\n", FormatDecisionRecord(ai->LastDecision()).c_str()); };
    // The flow and the host keep raw pointers to objects owned here, so these must live as long as
    // the table is played.
    flow->listener = writer.get();
    host->flow = flow.get();
    // The players stay from game to game; each keeps one strategy for the run.
    for (int seat = 0; seat < kSeats; ++seat) {
        // A strategy of 0 draws 1 to 10 for each seat. The loop covers empty seats too, so the
        // count of random draws does not depend on the number of players.
        strategies[seat] = options.strategy > 0 ? options.strategy : RandomBelow(10) + 1;
        game->GetPlayer(seat)->UseStrategy(static_cast<i16>(strategies[seat]));
    }
}

// Defined here because the header only forward-declares some of the classes held by unique_ptr,
// and deleting them needs the full types.
PokerSim::~PokerSim() = default;

int PokerSim::SeatedWithChips() const
{
    int n = 0;
    for (int seat = 0; seat < kSeats; ++seat)
        if (game->IsOccupied(seat) && game->GetPlayer(seat)->HasEnoughChips())
            ++n;
    return n;
}

void PokerSim::StartGame()
{
    ++counts.games;
    game->StartGame();
    bGameRunning = true;
    // Indexed by PokerSeatDriver, so the order must stay Computer, Random, Call.
    static const char* const drivers[] = {"ai", "random", "call"};
    writer->WriteGame(options.variant, options.players, options.length, drivers[static_cast<int>(options.seat0)],
                      strategies.data());
}

void PokerSim::Run()
{
    // Handed over here and not in the constructor, because the caller sets stateTrace after
    // construction.
    writer->stateTrace = stateTrace;
    while (true) {
        if (!bGameRunning) {
            // The game limit is tested only between games, so a started game is played out. The
            // hand limit, tested in PlayHand, can end the run in mid-game, and then WriteStopped
            // records it.
            if (options.games > 0 && counts.games >= options.games)
                break;
            StartGame();
        }
        if (!PlayHand())
            break;
    }
    if (bGameRunning)
        writer->WriteStopped();
    violations = writer->violations;
    notes = writer->notes;
}

bool PokerSim::ChooseAnte()
{
    // Only the random driver ever declines the ante, and only with three or more stacks in play,
    // so that at least two others are left for the hand.
    if (options.seat0 != PokerSeatDriver::Random || SeatedWithChips() < 3)
        return true;
    return RandomBelow(2) == 0;
}

bool PokerSim::PlayHand()
{
    if (options.hands > 0 && handNumber >= options.hands)
        return false;
    ++handNumber;
    ++counts.hands;
    writer->BeginHand(handNumber);
    const bool bAnte = ChooseAnte();
    flow->AnswerAnte(bAnte);
    // Run returns true when the hand is over and false when it waits for an answer. The guard
    // turns a hand that would never finish into a reported violation instead of a hang.
    for (int guard = 0; guard < 10000; ++guard) {
        if (flow->Run())
            break;
        AnswerQuestion();
    }
    if (flow->IsRunning())
        writer->Violation("the hand did not end");
    writer->EndHand();
    // The game's end, as the room checks it after every hand.
    bool humanWon = false;
    if (game->IsGameOver(nullptr, &humanWon)) {
        game->CheckGameOver();
        writer->WriteGameOver(humanWon, ReadPokerSettings(context.Settings(), POKER_SETTINGS_SIZE));
        bGameRunning = false;
    }
    return true;
}

// ---- Seat 0's answers ----

void PokerSim::AnswerQuestion()
{
    // A copy, so the question stays as it was while the answer changes the flow.
    const PokerQuestion q = flow->Question();
    switch (q.kind) {
    case POKER_DIALOG_MAKEPLAY: AnswerMakePlay(q); break;
    case POKER_DIALOG_BET: AnswerBet(q); break;
    case POKER_DIALOG_DISCARD: AnswerDiscards(); break;
    default: writer->Violation("a question the seat cannot answer"); flow->AnswerMakePlay(POKER_ANSWER_FOLD); break;
    }
}

void PokerSim::AnswerMakePlay(const PokerQuestion& q)
{
    const bool bBetEnabled = (q.checkOrBetPossible || q.raisePossible) && q.raiseLimit != 0;
    i16 answer = POKER_ANSWER_CHECKCALL;
    switch (options.seat0) {
    case PokerSeatDriver::Call: answer = POKER_ANSWER_CHECKCALL; break;
    case PokerSeatDriver::Random: {
        // With betting enabled the order is check/call, bet/raise, fold, and each has a chance of
        // one in three; otherwise the two left have one in two. The order decides which random
        // number gives which answer.
        std::vector<i16> enabled = {POKER_ANSWER_CHECKCALL, POKER_ANSWER_FOLD};
        if (bBetEnabled)
            enabled.insert(enabled.begin() + 1, POKER_ANSWER_BETRAISE);
        answer = enabled[static_cast<size_t>(RandomBelow(static_cast<i32>(enabled.size())))];
        break;
    }
    case PokerSeatDriver::Computer: {
        const PokerHandState& hs = flow->hs;
        const int code = game->GetHighlowType() == PokerGame::LOW
                             ? ai->LowballAIChooseAction(!hs.bAfterDraw, hs.nPlayersDealtIn, hs.nPlayersInHand)
                             : ai->DrawAIChooseAction(!hs.bAfterDraw, hs.nPlayersDealtIn, hs.nPlayersInHand,
                                                      hs.nAnteMultiplier);
        if (options.traceAI)
            transcript.Print("%s\n", FormatDecisionRecord(ai->LastDecision()).c_str());
        // A fold becomes a check when there is nothing to call. A bet or raise that is not enabled
        // keeps the initial check/call.
        if (code == PokerComputerPlayer::FOLD)
            answer = q.checkOrBetPossible ? POKER_ANSWER_CHECKCALL : POKER_ANSWER_FOLD;
        else if ((code == PokerComputerPlayer::BET || code == PokerComputerPlayer::RAISE) && bBetEnabled)
            answer = POKER_ANSWER_BETRAISE;
        if (answer == POKER_ANSWER_BETRAISE && game->GetLimitType() == 1) {
            const i32 lMax = flow->RoundMaximum();
            game->GetPlayer(0)->SetDesiredLimitBetOrRaiseChips(
                game->GetPlayer(0)->ChooseLimitBetOrRaiseChips(game->GetLimitMinimumBet(), lMax));
        }
        break;
    }
    }
    flow->AnswerMakePlay(answer);
}

void PokerSim::AnswerBet(const PokerQuestion& q)
{
    // The most that the rules and the stack both allow. With minimum 10, maximum 50 and 30
    // available, a wish of 40 becomes 30. With only 6 available the upper bound is lifted to 10,
    // since std::clamp needs low <= high, and the answer is 10.
    const i32 high = std::min(q.maximum, q.available);
    i32 amount = q.minimum;
    if (options.seat0 == PokerSeatDriver::Random)
        amount = Uniform(q.minimum, high);
    else
        amount = std::clamp(game->GetPlayer(0)->lDesiredLimitBetOrRaiseChips * game->GetChipValue(), q.minimum,
                            std::max(q.minimum, high));
    flow->AnswerBet(true, amount);
}

void PokerSim::AnswerDiscards()
{
    PokerPlayer& me = *game->GetPlayer(0);
    bool byPosition[5] = {false, false, false, false, false};
    const PokerHand hand = me.MakePokerHand();
    switch (options.seat0) {
    case PokerSeatDriver::Random: {
        // One of the 26 sets of at most three of the five cards.
        std::vector<int> sets;
        for (int bits = 0; bits < 32; ++bits)
            if (__builtin_popcount(static_cast<unsigned>(bits)) <= 3)
                sets.push_back(bits);
        const int bits = sets[static_cast<size_t>(RandomBelow(static_cast<i32>(sets.size())))];
        // Bit i stands for position i: 5 (binary 101) discards positions 0 and 2, and 0 keeps the
        // whole hand.
        for (int i = 0; i < 5; ++i)
            byPosition[i] = (bits >> i) & 1;
        break;
    }
    case PokerSeatDriver::Call:
        if (game->GetHighlowType() == PokerGame::LOW) {
            const i16 pat = hand.GetLowballHandIndex();
            if (pat < 32) {
                const i16 d1 = hand.GetLowballDrawOneIndex();
                const i16 d2 = hand.GetLowballDrawTwoIndex();
                const i16 d3 = hand.GetLowballDrawThreeIndex();
                // A one-card draw in its range wins over a two-card draw in its range, and the
                // three-card index is the last resort: d1 = 40 with d2 = 52 gives 52. A negative
                // index discards nothing.
                i16 index = d3;
                if (d1 >= 42 && d1 <= 46)
                    index = d1;
                else if (d2 >= 50 && d2 <= 55)
                    index = d2;
                if (index >= 0)
                    hand.GetLowballDiscards(index, byPosition);
            }
        } else {
            hand.GetDrawDiscards(hand.GetDrawHandIndex(), byPosition, -1);
        }
        break;
    case PokerSeatDriver::Computer:
        if (game->GetHighlowType() == PokerGame::LOW)
            ai->LowballAIChooseDiscards(byPosition, flow->hs.nPlayersInHand);
        else
            ai->DrawAIChooseDiscards(byPosition, flow->hs.nPlayersInHand);
        break;
    }
    // The flow counts the cards from the other end, so positions 0 and 2 become marks 4 and 2. At
    // most three are passed on, the lowest positions first.
    bool marks[5] = {false, false, false, false, false};
    int n = 0;
    for (int position = 0; position < 5; ++position)
        if (byPosition[position] && n < 3) {
            marks[4 - position] = true;
            ++n;
        }
    flow->AnswerDiscards(marks);
}
