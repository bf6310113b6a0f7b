#include "PokerSim.h"

#include "base/RandomNumbers.h"
#include "card/HeadlessTable.h"
#include "games/poker/PokerAIDecision.h"
#include "games/poker/PokerDeck.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerHand.h"
#include "games/poker/PokerHeadless.h"
#include "games/poker/PokerPlayer.h"
#include "games/poker/PokerSettings.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace {
constexpr int kSeats = PokerPlayer::MAX_POKER_PLAYERS;

int RankNumber(const PokerCard& card) { return card.GetRank().ucRank + 2; }

std::vector<PokerCard> HandCards(const PokerPlayer& p)
{
    std::vector<PokerCard> cards;
    for (const PokerCard* card : p.GetHand())
        cards.push_back(*card);
    return cards;
}

// The whole-dollar amount uniform from low to high.
i32 Uniform(i32 low, i32 high) { return high <= low ? low : low + RandomBelow(high - low + 1); }
}  // namespace

std::string PokerSimCard(const PokerCard& card)
{
    static const char* const ranks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    const int r = card.GetRank().ucRank;
    const int s = card.GetSuit().ucSuit >> 4;
    if (r < 0 || r > 12 || s < 1 || s > 4)
        return "?";
    return std::string(ranks[r]) + "CDHS"[s - 1];
}

std::string PokerSimCards(const std::vector<PokerCard>& cards)
{
    std::string text;
    for (const PokerCard& card : cards)
        text += (text.empty() ? "" : " ") + PokerSimCard(card);
    return text.empty() ? "-" : text;
}

const char* PokerSimCategory(const PokerHandValue& value)
{
    const u8 c = value.GetCategory().ucCategory;
    switch (c) {
    case 0x10: return "nopair";
    case 0x20: return "onepair";
    case 0x40: return "twopair";
    case 0x50: return "threeofakind";
    case 0x60: return "straight";
    case 0x90: return "flush";
    case 0xA0: return "fullhouse";
    case 0xB0: return "fourofakind";
    case 0xC0: return "straightflush";
    default: return "other";
    }
}

// Ranks counted and ordered by count, then rank, each group's rank repeated: the tie order.
long PokerSimRank(const std::vector<PokerCard>& cards, bool bLow)
{
    int count[15] = {};
    std::set<int> suits;
    for (const PokerCard& card : cards) {
        int r = RankNumber(card);
        if (bLow && r == 14)
            r = 1;
        ++count[r];
        suits.insert(card.GetSuit().ucSuit);
    }
    std::vector<std::pair<int, int>> groups;  // count, rank
    for (int r = 14; r >= 1; --r)
        if (count[r])
            groups.push_back({count[r], r});
    std::sort(groups.begin(), groups.end(), [](auto a, auto b) { return a.first != b.first ? a.first > b.first : a.second > b.second; });
    int category = 0;
    const int top = groups.empty() ? 0 : groups[0].first;
    const int second = groups.size() > 1 ? groups[1].first : 0;
    if (top == 4)
        category = 7;
    else if (top == 3 && second == 2)
        category = 6;
    else if (top == 3)
        category = 3;
    else if (top == 2 && second == 2)
        category = 2;
    else if (top == 2)
        category = 1;
    long key = 0;
    std::vector<int> order;
    for (const auto& g : groups)
        for (int i = 0; i < g.first; ++i)
            order.push_back(g.second);
    if (!bLow && groups.size() == 5 && cards.size() == 5) {
        const bool flush = suits.size() == 1;
        int high = 0;
        if (groups[0].second - groups[4].second == 4)
            high = groups[0].second;
        else if (groups[0].second == 14 && groups[1].second == 5)
            high = 5;
        if (high && flush)
            category = 8;
        else if (flush)
            category = 5;
        else if (high)
            category = 4;
        if (high)
            order = {high, 0, 0, 0, 0};
    }
    if (bLow) {
        // Pairs rank as in high hands, worse the higher the category; within it, the lower the better.
        const int lowCategory = top == 4 ? 5 : top == 3 && second == 2 ? 4 : top == 3 ? 3 : top == 2 && second == 2 ? 2 : top == 2 ? 1 : 0;
        category = lowCategory;
    }
    key = category;
    for (size_t i = 0; i < 5; ++i)
        key = key * 16 + (i < order.size() ? order[i] : 0);
    return bLow ? -key : key;
}

PokerSim::PokerSim(const PokerSimOptions& options, SimTranscript& transcript, HeadlessTableContext& context)
    : options(options), transcript(transcript), context(context)
{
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
    flow->listener = this;
    host->flow = flow.get();
    // The players stay from game to game; each keeps one strategy for the run.
    for (int seat = 0; seat < kSeats; ++seat) {
        strategies[seat] = options.strategy > 0 ? options.strategy : RandomBelow(10) + 1;
        game->GetPlayer(seat)->UseStrategy(static_cast<i16>(strategies[seat]));
    }
}

PokerSim::~PokerSim() = default;

void PokerSim::Violation(const std::string& text)
{
    ++violations;
    if (notes.size() < 20)
        notes.push_back("hand " + std::to_string(handNumber) + ": " + text);
    transcript.Print("# violation %s\n", text.c_str());
}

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
    static const char* const drivers[] = {"ai", "random", "call"};
    transcript.Print("game %ld variant %d players %d length %d seat0 %s\n", counts.games, options.variant,
                     options.players, options.length, drivers[static_cast<int>(options.seat0)]);
    for (int seat = 0; seat < kSeats; ++seat) {
        const PokerPlayer& p = *game->GetPlayer(seat);
        const int kind = p.GetPlayerType();
        if (kind == PokerPlayer::COMPUTERPLAYER)
            transcript.Print("seat %d computer chips %d strategy %d\n", seat, p.GetChips(), strategies[seat]);
        else if (kind == PokerPlayer::HUMANPLAYER)
            transcript.Print("seat %d human chips %d\n", seat, p.GetChips());
        else
            transcript.Print("seat %d empty chips 0\n", seat);
    }
}

void PokerSim::Run()
{
    while (true) {
        if (!bGameRunning) {
            if (options.games > 0 && counts.games >= options.games)
                break;
            StartGame();
        }
        if (!PlayHand())
            break;
    }
    if (bGameRunning) {
        transcript.Print("gameover stopped\n");
        ++counts.stopped;
    }
}

bool PokerSim::ChooseAnte()
{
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
    for (int seat = 0; seat < kSeats; ++seat) {
        chipsAtStart[seat] = game->GetPlayer(seat)->GetChips();
        putIn[seat] = 0;
        refunded[seat] = 0;
        dealtIn[seat] = folded[seat] = shown[seat] = false;
        shownCards[seat].clear();
        received[seat].clear();
    }
    pendingShows.clear();
    levelAmounts.clear();
    levelNumber = 0;
    bLevelOpen = false;
    const bool bAnte = ChooseAnte();
    flow->AnswerAnte(bAnte);
    for (int guard = 0; guard < 10000; ++guard) {
        if (flow->Run())
            break;
        AnswerQuestion();
    }
    if (flow->IsRunning())
        Violation("the hand did not end");
    FinishLevel();
    CheckHandEnd();
    std::string line = "chips";
    for (int seat = 0; seat < kSeats; ++seat)
        line += game->IsOccupied(seat) ? " " + std::to_string(game->GetPlayer(seat)->GetChips()) : std::string(" -");
    transcript.Print("%s\n", line.c_str());
    // The game's end, as the room checks it after every hand.
    std::string message;
    bool humanWon = false;
    if (game->IsGameOver(&message, &humanWon)) {
        game->CheckGameOver();
        int reason = 2;
        if (game->GetPlayer(0)->GetChips() == 0)
            reason = 0;
        else {
            bool bComputerLeft = false;
            for (int seat = 1; seat < kSeats; ++seat)
                bComputerLeft = bComputerLeft || (game->IsOccupied(seat) && game->GetPlayer(seat)->GetChips() >= 1);
            if (!bComputerLeft)
                reason = 1;
        }
        ++counts.endings[reason];
        static const char* const reasons[] = {"broke", "computersbroke", "limit"};
        const PokerSettings s = ReadPokerSettings(context.Settings(), POKER_SETTINGS_SIZE);
        transcript.Print("gameover %s humanwon %d hands %d stats %d %d %ld\n", reasons[reason], humanWon ? 1 : 0,
                         game->GetHandsPlayed(), static_cast<int>(s.nGamesPlayed), static_cast<int>(s.nGamesWon),
                         static_cast<long>(s.lNetWinnings));
        bGameRunning = false;
    }
    return true;
}

// ---- Seat 0's answers ----

void PokerSim::AnswerQuestion()
{
    const PokerQuestion q = flow->Question();
    switch (q.kind) {
    case POKER_DIALOG_MAKEPLAY: AnswerMakePlay(q); break;
    case POKER_DIALOG_BET: AnswerBet(q); break;
    case POKER_DIALOG_DISCARD: AnswerDiscards(); break;
    default: Violation("a question the seat cannot answer"); flow->AnswerMakePlay(POKER_ANSWER_FOLD); break;
    }
}

void PokerSim::AnswerMakePlay(const PokerQuestion& q)
{
    const bool bBetEnabled = (q.checkOrBetPossible || q.raisePossible) && q.raiseLimit != 0;
    i16 answer = POKER_ANSWER_CHECKCALL;
    switch (options.seat0) {
    case PokerSeatDriver::Call: answer = POKER_ANSWER_CHECKCALL; break;
    case PokerSeatDriver::Random: {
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
    bool marks[5] = {false, false, false, false, false};
    int n = 0;
    for (int position = 0; position < 5; ++position)
        if (byPosition[position] && n < 3) {
            marks[4 - position] = true;
            ++n;
        }
    flow->AnswerDiscards(marks);
}

// ---- The transcript and the checks ----

void PokerSim::OnHandStart()
{
    PokerGame& g = *game;
    std::string line = "hand " + std::to_string(handNumber) + " dealer " + std::to_string(g.GetDealer()) + " stakes " +
                       std::to_string(g.GetMultiplier()) + " ante " + std::to_string(g.GetAnte()) + " min " +
                       std::to_string(g.GetLimitMinimumBet()) + " max " + std::to_string(g.GetLimitMaximumBeforeDraw()) +
                       " " + std::to_string(g.GetLimitMaximumAfterDraw());
    if (g.GetLimitType() == 0)
        line += " blinds " + std::to_string(g.GetSmallBlind()) + " " + std::to_string(g.GetBetBeforeDraw());
    transcript.Print("%s\n", line.c_str());
    std::vector<PokerCard> deck;
    std::set<u8> distinct;
    for (int i = 0; i < g.GetDeck()->Size(); ++i) {
        deck.push_back(*g.GetDeck()->GetCard(i));
        distinct.insert(deck.back().GetSuitAndRank());
    }
    if (distinct.size() != 52 || deck.size() != 52)
        Violation("the deck is not 52 different cards");
    transcript.Print("deck %s\n", PokerSimCards(deck).c_str());
    for (int seat = 0; seat < kSeats; ++seat) {
        const PokerPlayer& p = *g.GetPlayer(seat);
        if (p.GetPotIndex() >= 0) {
            dealtIn[seat] = true;
            transcript.Print("in %d chips %d\n", seat, p.GetChips());
        }
    }
    if (g.GetPlayer(0)->GetPlayerType() == PokerPlayer::HUMANPLAYER &&
        g.GetPlayer(0)->GetPlayerStatus() == PokerPlayer::NOTPLAYING && g.GetPlayer(0)->HasEnoughChips())
        transcript.Print("sitout 0\n");
}

void PokerSim::OnNoHand()
{
    ++counts.noHands;
    transcript.Print("hand %ld dealer %d stakes %d ante %d min %d max %d %d\n", handNumber, game->GetDealer(),
                     game->GetMultiplier(), game->GetAnte(), game->GetLimitMinimumBet(),
                     game->GetLimitMaximumBeforeDraw(), game->GetLimitMaximumAfterDraw());
    if (game->GetPlayer(0)->GetPlayerStatus() == PokerPlayer::NOTPLAYING && game->GetPlayer(0)->HasEnoughChips())
        transcript.Print("sitout 0\n");
    transcript.Print("nohand\n");
}

void PokerSim::OnAnte(int seat, i32 paid, bool allIn)
{
    putIn[seat] += paid;
    counts.allIns += allIn;
    transcript.Print("ante %d %d%s\n", seat, paid, allIn ? " allin" : "");
}

void PokerSim::OnBlind(int seat, i32 paid, bool allIn)
{
    putIn[seat] += paid;
    counts.allIns += allIn;
    transcript.Print("blind %d %d%s\n", seat, paid, allIn ? " allin" : "");
}

void PokerSim::OnDealt(int seat)
{
    // The deal lines come whole once the fifth card is down; the draw's cards in its own line.
    if (flow->hs.bAfterDraw)
        return;
    // A dealt card lands at the front of the row; the row is sorted only before the next card.
    const PokerPlayer& p = *game->GetPlayer(seat);
    received[seat].push_back(*p.GetHand().front());
    if (received[seat].size() == 5)
        transcript.Print("deal %d %s\n", seat, PokerSimCards(received[seat]).c_str());
}

void PokerSim::OnDecision(int seat)
{
    (void)seat;
    if (options.traceAI)
        transcript.Print("%s\n", FormatDecisionRecord(ai->LastDecision()).c_str());
}

void PokerSim::OnRoundStart(int round, int firstSeat)
{
    if (round < 0)
        transcript.Print("round %d skipped\n", -round);
    else
        transcript.Print("round %d first %d\n", round, firstSeat);
}

void PokerSim::OnAction(int seat, int action, i32 paid, i32 raise, bool allIn)
{
    PokerGame& g = *game;
    const PokerPot& pot = g.thePot;
    const PokerPlayer& p = *g.GetPlayer(seat);
    const i32 v = g.GetChipValue();
    if (p.GetChips() < 0)
        Violation("seat " + std::to_string(seat) + " paid more than it held");
    const bool bLimit = g.GetLimitType() == 1;
    const i32 lMin = g.GetLimitMinimumBet() * v;
    const i32 lMax = flow->RoundMaximum() * v;
    switch (action) {
    case PokerGame::ACTION_CHECK:
        if (!pot.IsCheckOrBetPossible())
            Violation("seat " + std::to_string(seat) + " checked with a bet to call");
        transcript.Print("check %d\n", seat);
        break;
    case PokerGame::ACTION_BET:
        if (!pot.IsCheckOrBetPossible())
            Violation("seat " + std::to_string(seat) + " bet with a bet to call");
        if (bLimit && !allIn && (paid < lMin || paid > lMax))
            Violation("seat " + std::to_string(seat) + " bet outside the limits");
        putIn[seat] += paid;
        transcript.Print("bet %d %d%s\n", seat, paid, allIn ? " allin" : "");
        break;
    case PokerGame::ACTION_CALL:
        if (pot.GetChipsToCall() <= 0)
            Violation("seat " + std::to_string(seat) + " called with nothing to call");
        putIn[seat] += paid;
        transcript.Print("call %d %d%s\n", seat, paid, allIn ? " allin" : "");
        break;
    case PokerGame::ACTION_RAISE:
        if (!pot.IsRaisePossible())
            Violation("seat " + std::to_string(seat) + " raised where no raise is allowed");
        if (bLimit && !allIn && (raise < lMin || raise > lMax))
            Violation("seat " + std::to_string(seat) + " raised outside the limits");
        putIn[seat] += paid;
        transcript.Print("raise %d %d by %d%s\n", seat, paid, raise, allIn ? " allin" : "");
        break;
    case PokerGame::ACTION_FOLD:
        folded[seat] = true;
        transcript.Print("fold %d\n", seat);
        break;
    default: Violation("an unknown action"); break;
    }
    counts.allIns += allIn;
}

void PokerSim::OnRoundEnd(int round, int how)
{
    const PokerPot& pot = game->thePot;
    const i32 total = pot.GetTotalPot() * game->GetChipValue();
    i32 sum = 0;
    for (int seat = 0; seat < kSeats; ++seat)
        sum += putIn[seat];
    i32 potSum = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        const int index = game->GetPlayer(seat)->GetPotIndex();
        if (index >= 0)
            potSum += pot.GetChipsInPot(static_cast<i16>(index)) * game->GetChipValue();
    }
    // A refund follows NOMOREBETTING: the pot still holds it here.
    if (total != potSum || (how != PokerPot::NOMOREBETTING && total != sum))
        Violation("the pot's total " + std::to_string(total) + " is off the contributions " + std::to_string(sum));
    transcript.Print("roundend %d pot %d%s\n", round, total,
                     how == PokerPot::NOMOREBETTING ? " nomorebetting" : how == PokerPot::ONEPLAYERLEFT ? " oneplayerleft" : "");
}

// The pot's refund cuts the contributions down to what the players still competing can match;
// the chips it cut must be the refund.
void PokerSim::OnRefund(int seat, i32 chips, bool bOwnChips)
{
    ++counts.refunds;
    transcript.Print("refund %d %d\n", seat, chips);
    if (bOwnChips) {
        putIn[seat] -= chips;
        return;
    }
    i32 cut = 0;
    std::array<i32, 8> after = putIn;
    for (int s = 0; s < kSeats; ++s) {
        const int index = game->GetPlayer(s)->GetPotIndex();
        if (!dealtIn[s] || index < 0)
            continue;
        after[s] = game->thePot.GetChipsInPot(static_cast<i16>(index)) * game->GetChipValue();
        cut += putIn[s] - after[s];
    }
    if (cut != chips)
        Violation("a refund of " + std::to_string(chips) + " for " + std::to_string(cut) + " cut from the contributions");
    putIn = after;
    refunded[seat] += chips;
}

void PokerSim::OnDraw(int seat, const std::vector<PokerCard>& thrown, const std::vector<PokerCard>& got)
{
    if (seat == 0 && thrown.size() > 3)
        Violation("the human threw more than three cards");
    if (thrown.size() != got.size())
        Violation("seat " + std::to_string(seat) + " got " + std::to_string(got.size()) + " cards for " +
                  std::to_string(thrown.size()));
    if (thrown.empty())
        transcript.Print("stand %d\n", seat);
    else
        transcript.Print("draw %d throw %s get %s\n", seat, PokerSimCards(thrown).c_str(), PokerSimCards(got).c_str());
}

void PokerSim::OnReshuffle()
{
    ++counts.reshuffles;
    const std::vector<PokerCard*>& pile = game->GetDiscardPile();
    std::vector<PokerCard> rest;
    for (size_t i = static_cast<size_t>(game->GetDiscardPileCounter()); i < pile.size(); ++i)
        rest.push_back(*pile[i]);
    transcript.Print("reshuffle %s\n", PokerSimCards(rest).c_str());
}

void PokerSim::OnShow(int seat)
{
    const PokerPlayer& p = *game->GetPlayer(seat);
    shown[seat] = true;
    shownCards[seat] = HandCards(p);
    PokerHandValue value;
    const bool bLow = game->GetHighlowType() == PokerGame::LOW;
    p.MakePokerHand().Evaluate(value, !bLow, !bLow, true, !bLow, false, false, false);
    char text[64];
    std::snprintf(text, sizeof text, " %s value %02x %04x", PokerSimCategory(value), value.ucCategoryAndStrength,
                  value.usKickers);
    pendingShows.push_back("show " + std::to_string(seat) + " " + PokerSimCards(shownCards[seat]) + text);
}

// The level's pool and seats by the contributions: the k-th distinct amount, from the top, among
// the players still in, every contribution counted up to it above the level below.
void PokerSim::OnLevel(const std::vector<int>&)
{
    FinishLevel();
    if (levelNumber == 0) {
        ++counts.showdowns;
        std::set<i32> amounts;
        for (int seat = 0; seat < kSeats; ++seat)
            if (dealtIn[seat] && !folded[seat])
                amounts.insert(putIn[seat]);
        // The pot pays its top level first, then each lower one.
        levelAmounts.assign(amounts.rbegin(), amounts.rend());
    }
    ++levelNumber;
    if (levelNumber > 1)
        ++counts.sideLevels;
    const size_t k = static_cast<size_t>(levelNumber - 1);
    const i32 amount = k < levelAmounts.size() ? levelAmounts[k] : 0;
    const i32 below = k + 1 < levelAmounts.size() ? levelAmounts[k + 1] : 0;
    // Above the top level only folded players' chips can lie; the top level takes them too.
    const i32 ceiling = k == 0 ? 0x7fffffff : amount;
    levelPool = 0;
    levelSeats.clear();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!dealtIn[seat])
            continue;
        levelPool += std::max(0, std::min(putIn[seat], ceiling) - std::min(putIn[seat], below));
        if (!folded[seat] && putIn[seat] >= amount)
            levelSeats.push_back(seat);
    }
    if (k >= levelAmounts.size())
        Violation("a level beyond the contributions");
    std::string seats;
    for (int seat : levelSeats)
        seats += " " + std::to_string(seat);
    transcript.Print("level %d amount %d pool %d seats%s\n", levelNumber, amount, levelPool, seats.c_str());
    for (const std::string& line : pendingShows)
        transcript.Print("%s\n", line.c_str());
    pendingShows.clear();
    levelWins.clear();
    bLevelOpen = true;
}

void PokerSim::FinishLevel()
{
    if (!bLevelOpen)
        return;
    bLevelOpen = false;
    i32 paid = 0;
    std::set<int> winners;
    for (const auto& [seat, chips] : levelWins) {
        paid += chips;
        winners.insert(seat);
    }
    if (paid != levelPool)
        Violation("level " + std::to_string(levelNumber) + " paid " + std::to_string(paid) + " of its pool " +
                  std::to_string(levelPool));
    if (winners.size() > 1)
        ++counts.ties;
    const bool bLow = game->GetHighlowType() == PokerGame::LOW;
    long best = 0;
    bool bAny = false;
    for (int seat : levelSeats) {
        if (shownCards[seat].size() != 5) {
            Violation("seat " + std::to_string(seat) + " of a level showed no hand");
            continue;
        }
        const long rank = PokerSimRank(shownCards[seat], bLow);
        if (!bAny || rank > best)
            best = rank;
        bAny = true;
    }
    std::set<int> expected;
    for (int seat : levelSeats)
        if (shownCards[seat].size() == 5 && PokerSimRank(shownCards[seat], bLow) == best)
            expected.insert(seat);
    if (expected != winners)
        Violation("level " + std::to_string(levelNumber) + " was won by others than the best hands");
}

void PokerSim::OnWin(int seat, i32 chips, bool uncontested)
{
    if (uncontested) {
        ++counts.uncontested;
        i32 sum = 0;
        for (int s = 0; s < kSeats; ++s)
            sum += putIn[s];
        if (sum != chips)
            Violation("the uncontested pot " + std::to_string(chips) + " is off the contributions " + std::to_string(sum));
        transcript.Print("uncontested %d %d\n", seat, chips);
        return;
    }
    levelWins.push_back({seat, chips});
    transcript.Print("win %d %d\n", seat, chips);
}

void PokerSim::OnState(int script, int state)
{
    if (!stateTrace)
        return;
    std::string& line = script == 0 ? dealStates : flowStates;
    line += (line.empty() ? (script == 0 ? "deal" : "flow") : "") + (" " + std::to_string(state));
}

void PokerSim::OnHandEnd()
{
    if (!stateTrace)
        return;
    stateTrace->push_back(dealStates);
    stateTrace->push_back(flowStates);
    dealStates.clear();
    flowStates.clear();
}

void PokerSim::OnUnpaid(int potIndex, i32 chips)
{
    ++counts.unpaid;
    transcript.Print("# unpaid pot index %d chips %d\n", potIndex, chips);
}

void PokerSim::OnPassedIn()
{
    ++counts.passedIn;
    transcript.Print("# passed in\n");
}

void PokerSim::CheckHandEnd()
{
    i64 total = 0;
    int seated = 0;
    std::set<u8> cards;
    size_t held = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        const PokerPlayer& p = *game->GetPlayer(seat);
        if (!game->IsOccupied(seat))
            continue;
        ++seated;
        total += p.GetChips();
        if (dealtIn[seat]) {
            const i32 result = p.GetChips() - chipsAtStart[seat];
            ++counts.seatHands[seat];
            counts.seatSum[seat] += result;
            counts.seatSquares[seat] += static_cast<double>(result) * result;
            if (!folded[seat])
                for (const PokerCard* card : p.GetHand()) {
                    cards.insert(card->GetSuitAndRank());
                    ++held;
                }
        }
    }
    if (total != static_cast<i64>(seated) * PokerGame::STARTING_CHIPS)
        Violation("chips not conserved: " + std::to_string(total));
    if (cards.size() != held)
        Violation("a card in two places");
    if (flow->Stalls() != lastStalls)
        Violation("a wait without a cue");
    lastStalls = flow->Stalls();
}
