/*
 * Turns the events of a poker hand into text lines for a sink and checks the game's bookkeeping as
 * they pass. BeginHand clears the per-hand state, the On callbacks then write their lines, and
 * EndHand settles what is still open. Antes, blinds, bets and refunds build up a contribution for
 * each seat beside the pot's own books; the showdown levels, their pools and their seats are
 * worked out again from these, and the rightful winners from the shown cards. A level is judged
 * when the next one opens or the hand ends, since its payouts arrive after its line. A failed
 * check is counted and written as a line starting with #, and the hand goes on.
 */
#include "games/poker/table/PokerTranscript.h"

#include "games/poker/model/PokerDeck.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/model/PokerHand.h"
#include "games/poker/ai/PokerPlayer.h"
#include "games/poker/table/PokerSettings.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <set>

namespace {
// The per-seat arrays in the writer and in the counts have 8 entries, so this must not grow past 8
// without them.
constexpr int kSeats = PokerPlayer::MAX_POKER_PLAYERS;

// Ranks are stored from 0, so a deuce becomes 2 and an ace 14.
int RankNumber(const PokerCard& card) { return card.GetRank().ucRank + 2; }

// The hand holds pointers to cards; copying the cards keeps a shown hand as it was, even if the
// player's hand changes before the level is judged.
std::vector<PokerCard> HandCards(const PokerPlayer& p)
{
    std::vector<PokerCard> cards;
    for (const PokerCard* card : p.GetHand())
        cards.push_back(*card);
    return cards;
}

// One line to the sink, formatted, without its line feed.
void Print(const PokerTranscriptWriter::Sink& sink, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Print(const PokerTranscriptWriter::Sink& sink, const char* format, ...)
{
    // A line longer than 1023 characters is cut here, not overrun. A full deck, the longest card
    // list, needs about 160.
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::string line = text;
    // The formats end in a line feed, but the sink expects lines without one.
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    sink(line);
}
}  // namespace

// The rank counts from 0 and the suit sits in the high four bits, from 1 to 4: rank 8 with suit
// 0x30 gives "10H". Values outside these ranges give "?" instead of reading past the tables.
std::string PokerTranscriptCard(const PokerCard& card)
{
    static const char* const ranks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    const int r = card.GetRank().ucRank;
    const int s = card.GetSuit().ucSuit >> 4;
    if (r < 0 || r > 12 || s < 1 || s > 4)
        return "?";
    return std::string(ranks[r]) + "CDHS"[s - 1];
}

std::string PokerTranscriptCards(const std::vector<PokerCard>& cards)
{
    std::string text;
    for (const PokerCard& card : cards)
        text += (text.empty() ? "" : " ") + PokerTranscriptCard(card);
    // An empty list prints as a dash, so the field is still there for whoever splits the line.
    return text.empty() ? "-" : text;
}

// The names follow the category codes of the game's own evaluation, not the smaller category
// numbers PokerTranscriptRank uses. A code not listed prints as "other".
const char* PokerTranscriptCategory(const PokerHandValue& value)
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
long PokerTranscriptRank(const std::vector<PokerCard>& cards, bool bLow)
{
    // Indexed by rank from 1 to 14: in lowball the ace moves from 14 down to 1, so it counts as
    // the lowest card.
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
    // Larger groups come first, so pairs are compared before kickers: K 7 3 7 K is ordered K K 7 7
    // 3.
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
    // Five groups from five cards means five different ranks, the only case where a straight or
    // flush can be. Lowball skips this, so straights and flushes do not count against a low hand.
    if (!bLow && groups.size() == 5 && cards.size() == 5) {
        const bool flush = suits.size() == 1;
        int high = 0;
        // With five different ranks, a span of 4 can only be a run. The ace that plays low is
        // caught apart: an ace followed by a 5 leaves only 4, 3 and 2 for the rest, and the
        // straight is five high.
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
        // A straight is compared by its high card alone. Without this, A 5 4 3 2 would keep its
        // ace in front and beat a king-high straight.
        if (high)
            order = {high, 0, 0, 0, 0};
    }
    if (bLow) {
        // Pairs rank as in high hands, worse the higher the category; within it, the lower the better.
        const int lowCategory = top == 4 ? 5 : top == 3 && second == 2 ? 4 : top == 3 ? 3 : top == 2 && second == 2 ? 2 : top == 2 ? 1 : 0;
        category = lowCategory;
    }
    key = category;
    // Each rank takes one base-16 digit below the category, and missing cards count as 0. K K 7 7
    // 3 gives 0x2DD773, so any higher category beats any kickers, and equal hands give equal keys,
    // which is how ties are found.
    for (size_t i = 0; i < 5; ++i)
        key = key * 16 + (i < order.size() ? order[i] : 0);
    // Negating makes the larger key the better hand in lowball too: 7 5 4 3 A gives -0x75431,
    // which is above -0x84321 for 8 4 3 2 A.
    return bLow ? -key : key;
}

// The game, the flow and the counts are kept by reference and must outlive the writer. The counts
// are added to, not reset, so several writers or games can share one set.
PokerTranscriptWriter::PokerTranscriptWriter(PokerGame& game, PokerFlow& flow, Sink sink, PokerTranscriptCounts& counts)
    : game(game), flow(flow), sink(std::move(sink)), counts(counts)
{
}

PokerTranscriptWriter::~PokerTranscriptWriter() = default;

void PokerTranscriptWriter::Violation(const std::string& text)
{
    ++violations;
    // Every violation is counted and sent to the sink, but just the first 20 are kept as texts, so
    // a run that fails in each hand does not grow the list without end.
    if (notes.size() < 20)
        notes.push_back("hand " + std::to_string(handNumber) + ": " + text);
    Print(sink, "# violation %s\n", text.c_str());
}

// The game number is counts.games as it stands; the caller advances it. The strategies may be
// null, and the computer seats then print without one.
void PokerTranscriptWriter::WriteGame(int variant, int players, int length, const char* seat0, const int* strategies)
{
    Print(sink, "game %ld variant %d players %d length %d seat0 %s\n", counts.games, variant, players, length, seat0);
    for (int seat = 0; seat < kSeats; ++seat) {
        const PokerPlayer& p = *game.GetPlayer(seat);
        const int kind = p.GetPlayerType();
        if (kind == PokerPlayer::COMPUTERPLAYER && strategies)
            Print(sink, "seat %d computer chips %d strategy %d\n", seat, p.GetChips(), strategies[seat]);
        else if (kind == PokerPlayer::COMPUTERPLAYER)
            Print(sink, "seat %d computer chips %d\n", seat, p.GetChips());
        else if (kind == PokerPlayer::HUMANPLAYER)
            Print(sink, "seat %d human chips %d\n", seat, p.GetChips());
        else
            Print(sink, "seat %d empty chips 0\n", seat);
    }
}

// Must run before the antes are taken: the chips noted here are the base of each seat's result in
// CheckHandEnd. The level's pool, seats and wins are not cleared here, because OnLevel sets them
// afresh before they are read.
void PokerTranscriptWriter::BeginHand(long number)
{
    handNumber = number;
    for (int seat = 0; seat < kSeats; ++seat) {
        chipsAtStart[seat] = game.GetPlayer(seat)->GetChips();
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
}

void PokerTranscriptWriter::EndHand()
{
    // No further level will close the last one, so it is settled here, before the checks of the
    // whole hand.
    FinishLevel();
    CheckHandEnd();
    std::string line = "chips";
    for (int seat = 0; seat < kSeats; ++seat)
        line += game.IsOccupied(seat) ? " " + std::to_string(game.GetPlayer(seat)->GetChips()) : std::string(" -");
    sink(line);
}

void PokerTranscriptWriter::WriteGameOver(bool humanWon, const PokerSettings& s)
{
    // The reason indexes both counts.endings and the names below, so the three must keep the same
    // order. Seat 0 being out of chips is tested first, then whether any computer still holds
    // chips; what remains is the limit. The humanWon flag is printed but plays no part in the
    // choice.
    int reason = 2;
    if (game.GetPlayer(0)->GetChips() == 0) {
        reason = 0;
    } else {
        bool bComputerLeft = false;
        for (int seat = 1; seat < kSeats; ++seat)
            bComputerLeft = bComputerLeft || (game.IsOccupied(seat) && game.GetPlayer(seat)->GetChips() >= 1);
        if (!bComputerLeft)
            reason = 1;
    }
    ++counts.endings[reason];
    static const char* const reasons[] = {"broke", "computersbroke", "limit"};
    Print(sink, "gameover %s humanwon %d hands %d stats %d %d %ld\n", reasons[reason], humanWon ? 1 : 0,
          game.GetHandsPlayed(), static_cast<int>(s.nGamesPlayed), static_cast<int>(s.nGamesWon),
          static_cast<long>(s.lNetWinnings));
}

void PokerTranscriptWriter::WriteStopped()
{
    sink("gameover stopped");
    ++counts.stopped;
}

// ---- The flow's events and their checks ----

void PokerTranscriptWriter::OnHandStart()
{
    PokerGame& g = game;
    std::string line = "hand " + std::to_string(handNumber) + " dealer " + std::to_string(g.GetDealer()) + " stakes " +
                       std::to_string(g.GetMultiplier()) + " ante " + std::to_string(g.GetAnte()) + " min " +
                       std::to_string(g.GetLimitMinimumBet()) + " max " + std::to_string(g.GetLimitMaximumBeforeDraw()) +
                       " " + std::to_string(g.GetLimitMaximumAfterDraw());
    if (g.GetLimitType() == 0)
        line += " blinds " + std::to_string(g.GetSmallBlind()) + " " + std::to_string(g.GetBetBeforeDraw());
    Print(sink, "%s\n", line.c_str());
    std::vector<PokerCard> deck;
    std::set<u8> distinct;
    // The deck is read here in its order before the deal, so the line lets the whole hand be
    // followed card by card.
    for (int i = 0; i < g.GetDeck()->Size(); ++i) {
        deck.push_back(*g.GetDeck()->GetCard(i));
        distinct.insert(deck.back().GetSuitAndRank());
    }
    // Both sizes are needed: 53 cards with one repeated would still give 52 different ones.
    if (distinct.size() != 52 || deck.size() != 52)
        Violation("the deck is not 52 different cards");
    Print(sink, "deck %s\n", PokerTranscriptCards(deck).c_str());
    for (int seat = 0; seat < kSeats; ++seat) {
        const PokerPlayer& p = *g.GetPlayer(seat);
        // A pot index of 0 or more marks a seat as dealt in. The levels, refunds and seat
        // statistics later pass over seats without this mark.
        if (p.GetPotIndex() >= 0) {
            dealtIn[seat] = true;
            Print(sink, "in %d chips %d\n", seat, p.GetChips());
        }
    }
    if (g.GetPlayer(0)->GetPlayerType() == PokerPlayer::HUMANPLAYER &&
        g.GetPlayer(0)->GetPlayerStatus() == PokerPlayer::NOTPLAYING && g.GetPlayer(0)->HasEnoughChips())
        Print(sink, "sitout 0\n");
}

// Stands in for OnHandStart when nothing is dealt: the same opening fields without blinds, and no
// deck line.
void PokerTranscriptWriter::OnNoHand()
{
    ++counts.noHands;
    Print(sink, "hand %ld dealer %d stakes %d ante %d min %d max %d %d\n", handNumber, game.GetDealer(),
                     game.GetMultiplier(), game.GetAnte(), game.GetLimitMinimumBet(),
                     game.GetLimitMaximumBeforeDraw(), game.GetLimitMaximumAfterDraw());
    if (game.GetPlayer(0)->GetPlayerStatus() == PokerPlayer::NOTPLAYING && game.GetPlayer(0)->HasEnoughChips())
        Print(sink, "sitout 0\n");
    Print(sink, "nohand\n");
}

void PokerTranscriptWriter::OnAnte(int seat, i32 paid, bool allIn)
{
    // Contributions are kept in the unit of the players' chips. The pot counts in units of the
    // chip value, so its figures are multiplied by GetChipValue before they are compared with
    // these.
    putIn[seat] += paid;
    counts.allIns += allIn;
    Print(sink, "ante %d %d%s\n", seat, paid, allIn ? " allin" : "");
}

void PokerTranscriptWriter::OnBlind(int seat, i32 paid, bool allIn)
{
    putIn[seat] += paid;
    counts.allIns += allIn;
    Print(sink, "blind %d %d%s\n", seat, paid, allIn ? " allin" : "");
}

void PokerTranscriptWriter::OnDealt(int seat)
{
    // The deal lines come whole once the fifth card is down; the draw's cards in its own line.
    if (flow.hs.bAfterDraw)
        return;
    // A dealt card lands at the front of the row; the row is sorted only before the next card.
    const PokerPlayer& p = *game.GetPlayer(seat);
    received[seat].push_back(*p.GetHand().front());
    if (received[seat].size() == 5)
        Print(sink, "deal %d %s\n", seat, PokerTranscriptCards(received[seat]).c_str());
}

void PokerTranscriptWriter::OnDecision(int seat)
{
    if (onDecision)
        onDecision(seat);
}

// A negative round number reports a round that was skipped: -2 prints "round 2 skipped", and the
// first seat is then ignored.
void PokerTranscriptWriter::OnRoundStart(int round, int firstSeat)
{
    if (round < 0)
        Print(sink, "round %d skipped\n", -round);
    else
        Print(sink, "round %d first %d\n", round, firstSeat);
}

// The checks read two moments at once: the player's chips with the payment already taken, and the
// pot as it stood before this action. If the pot had booked the action first, the tests for a bet
// to call would judge the wrong state.
void PokerTranscriptWriter::OnAction(int seat, int action, i32 paid, i32 raise, bool allIn)
{
    PokerGame& g = game;
    const PokerPot& pot = g.thePot;
    const PokerPlayer& p = *g.GetPlayer(seat);
    const i32 v = g.GetChipValue();
    if (p.GetChips() < 0)
        Violation("seat " + std::to_string(seat) + " paid more than it held");
    const bool bLimit = g.GetLimitType() == 1;
    // The limits are given in chips, the payments in money, so both bounds are scaled by the chip
    // value. The maximum comes from the flow, since it depends on the round.
    const i32 lMin = g.GetLimitMinimumBet() * v;
    const i32 lMax = flow.RoundMaximum() * v;
    switch (action) {
    case PokerGame::ACTION_CHECK:
        if (!pot.IsCheckOrBetPossible())
            Violation("seat " + std::to_string(seat) + " checked with a bet to call");
        Print(sink, "check %d\n", seat);
        break;
    case PokerGame::ACTION_BET:
        if (!pot.IsCheckOrBetPossible())
            Violation("seat " + std::to_string(seat) + " bet with a bet to call");
        // An all-in bet is exempt, because a short stack may not reach the minimum.
        if (bLimit && !allIn && (paid < lMin || paid > lMax))
            Violation("seat " + std::to_string(seat) + " bet outside the limits");
        putIn[seat] += paid;
        Print(sink, "bet %d %d%s\n", seat, paid, allIn ? " allin" : "");
        break;
    case PokerGame::ACTION_CALL:
        if (pot.GetChipsToCall() <= 0)
            Violation("seat " + std::to_string(seat) + " called with nothing to call");
        putIn[seat] += paid;
        Print(sink, "call %d %d%s\n", seat, paid, allIn ? " allin" : "");
        break;
    case PokerGame::ACTION_RAISE:
        if (!pot.IsRaisePossible())
            Violation("seat " + std::to_string(seat) + " raised where no raise is allowed");
        // The raise part alone is held to the limits, while the whole payment goes into the
        // contribution.
        if (bLimit && !allIn && (raise < lMin || raise > lMax))
            Violation("seat " + std::to_string(seat) + " raised outside the limits");
        putIn[seat] += paid;
        Print(sink, "raise %d %d by %d%s\n", seat, paid, raise, allIn ? " allin" : "");
        break;
    case PokerGame::ACTION_FOLD:
        folded[seat] = true;
        Print(sink, "fold %d\n", seat);
        break;
    default: Violation("an unknown action"); break;
    }
    counts.allIns += allIn;
}

void PokerTranscriptWriter::OnRoundEnd(int round, int how)
{
    const PokerPot& pot = game.thePot;
    const i32 total = pot.GetTotalPot() * game.GetChipValue();
    i32 sum = 0;
    for (int seat = 0; seat < kSeats; ++seat)
        sum += putIn[seat];
    // The total is also rebuilt from the pot's share for each seat, which tests the pot against
    // itself as well as against the contributions.
    i32 potSum = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        const int index = game.GetPlayer(seat)->GetPotIndex();
        if (index >= 0)
            potSum += pot.GetChipsInPot(static_cast<i16>(index)) * game.GetChipValue();
    }
    // A refund follows NOMOREBETTING: the pot still holds it here.
    if (total != potSum || (how != PokerPot::NOMOREBETTING && total != sum))
        Violation("the pot's total " + std::to_string(total) + " is off the contributions " + std::to_string(sum));
    Print(sink, "roundend %d pot %d%s\n", round, total,
                     how == PokerPot::NOMOREBETTING ? " nomorebetting" : how == PokerPot::ONEPLAYERLEFT ? " oneplayerleft" : "");
}

// The pot's refund cuts the contributions down to what the players still competing can match;
// the chips it cut must be the refund.
void PokerTranscriptWriter::OnRefund(int seat, i32 chips, bool bOwnChips)
{
    ++counts.refunds;
    Print(sink, "refund %d %d\n", seat, chips);
    // A player's own chips coming back touch that seat alone, so there is nothing to compare with
    // the pot.
    if (bOwnChips) {
        putIn[seat] -= chips;
        return;
    }
    i32 cut = 0;
    std::array<i32, 8> after = putIn;
    for (int s = 0; s < kSeats; ++s) {
        const int index = game.GetPlayer(s)->GetPotIndex();
        if (!dealtIn[s] || index < 0)
            continue;
        // The pot has already been cut when this arrives, so its shares are the new contributions.
        // If seats 1 and 2 put in 100 and 60 and the pot now shows 60 and 60, the cut is 40 and
        // the refund must be 40.
        after[s] = game.thePot.GetChipsInPot(static_cast<i16>(index)) * game.GetChipValue();
        cut += putIn[s] - after[s];
    }
    if (cut != chips)
        Violation("a refund of " + std::to_string(chips) + " for " + std::to_string(cut) + " cut from the contributions");
    // OnLevel derives its amounts from these, so leaving the old figures would produce a level
    // that no longer exists in the pot.
    putIn = after;
    refunded[seat] += chips;
}

void PokerTranscriptWriter::OnDraw(int seat, const std::vector<PokerCard>& thrown, const std::vector<PokerCard>& got)
{
    if (seat == 0 && thrown.size() > 3)
        Violation("the human threw more than three cards");
    if (thrown.size() != got.size())
        Violation("seat " + std::to_string(seat) + " got " + std::to_string(got.size()) + " cards for " +
                  std::to_string(thrown.size()));
    if (thrown.empty())
        Print(sink, "stand %d\n", seat);
    else
        Print(sink, "draw %d throw %s get %s\n", seat, PokerTranscriptCards(thrown).c_str(), PokerTranscriptCards(got).c_str());
}

void PokerTranscriptWriter::OnReshuffle()
{
    ++counts.reshuffles;
    const std::vector<PokerCard*>& pile = game.GetDiscardPile();
    std::vector<PokerCard> rest;
    // The pile is listed from its counter on; entries before it are left out.
    for (size_t i = static_cast<size_t>(game.GetDiscardPileCounter()); i < pile.size(); ++i)
        rest.push_back(*pile[i]);
    Print(sink, "reshuffle %s\n", PokerTranscriptCards(rest).c_str());
}

void PokerTranscriptWriter::OnShow(int seat)
{
    const PokerPlayer& p = *game.GetPlayer(seat);
    shown[seat] = true;
    shownCards[seat] = HandCards(p);
    PokerHandValue value;
    const bool bLow = game.GetHighlowType() == PokerGame::LOW;
    // The printed category and value come from the game's own evaluation, while FinishLevel ranks
    // the same cards with PokerTranscriptRank, so a fault in one does not hide in the other.
    p.MakePokerHand().Evaluate(value, !bLow, !bLow, true, !bLow, false, false, false);
    char text[64];
    std::snprintf(text, sizeof text, " %s value %02x %04x", PokerTranscriptCategory(value), value.ucCategoryAndStrength,
                  value.usKickers);
    // The line is held back until the next OnLevel, so that shows stand below the level they
    // belong to. The cards stay in shownCards for the later levels as well.
    pendingShows.push_back("show " + std::to_string(seat) + " " + PokerTranscriptCards(shownCards[seat]) + text);
}

// The level's pool and seats by the contributions: the k-th distinct amount, from the top, among
// the players still in, every contribution counted up to it above the level below.
void PokerTranscriptWriter::OnLevel(const std::vector<int>&)
{
    // The previous level must be judged before its number, pool, seats and wins are overwritten
    // below.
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
        // A seat that put in less than the level below adds 0.
        levelPool += std::max(0, std::min(putIn[seat], ceiling) - std::min(putIn[seat], below));
        if (!folded[seat] && putIn[seat] >= amount)
            levelSeats.push_back(seat);
    }
    if (k >= levelAmounts.size())
        Violation("a level beyond the contributions");
    std::string seats;
    for (int seat : levelSeats)
        seats += " " + std::to_string(seat);
    Print(sink, "level %d amount %d pool %d seats%s\n", levelNumber, amount, levelPool, seats.c_str());
    for (const std::string& line : pendingShows)
        Print(sink, "%s\n", line.c_str());
    pendingShows.clear();
    levelWins.clear();
    bLevelOpen = true;
}

// Compares what the level paid with its pool and its winners with the best shown hands. The open
// flag makes a second call harmless, so EndHand can call it for hands that had no showdown.
void PokerTranscriptWriter::FinishLevel()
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
    // The payouts must add up exactly, odd chips included: two winners sharing a pool of 25 must
    // get 25 between them, however it is split.
    if (paid != levelPool)
        Violation("level " + std::to_string(levelNumber) + " paid " + std::to_string(paid) + " of its pool " +
                  std::to_string(levelPool));
    if (winners.size() > 1)
        ++counts.ties;
    const bool bLow = game.GetHighlowType() == PokerGame::LOW;
    long best = 0;
    bool bAny = false;
    for (int seat : levelSeats) {
        if (shownCards[seat].size() != 5) {
            Violation("seat " + std::to_string(seat) + " of a level showed no hand");
            continue;
        }
        const long rank = PokerTranscriptRank(shownCards[seat], bLow);
        // Lowball keys are negative, so the starting 0 would beat them all; the first hand is
        // therefore taken whatever its key.
        if (!bAny || rank > best)
            best = rank;
        bAny = true;
    }
    std::set<int> expected;
    for (int seat : levelSeats)
        if (shownCards[seat].size() == 5 && PokerTranscriptRank(shownCards[seat], bLow) == best)
            expected.insert(seat);
    // Compared as sets, so a tied hand left unpaid is reported just like a wrong winner, while the
    // order of payment does not matter.
    if (expected != winners)
        Violation("level " + std::to_string(levelNumber) + " was won by others than the best hands");
}

void PokerTranscriptWriter::OnWin(int seat, i32 chips, bool uncontested)
{
    // A pot won without a showdown opens no level, so it is checked here against all contributions
    // and kept out of levelWins.
    if (uncontested) {
        ++counts.uncontested;
        i32 sum = 0;
        for (int s = 0; s < kSeats; ++s)
            sum += putIn[s];
        if (sum != chips)
            Violation("the uncontested pot " + std::to_string(chips) + " is off the contributions " + std::to_string(sum));
        Print(sink, "uncontested %d %d\n", seat, chips);
        return;
    }
    levelWins.push_back({seat, chips});
    Print(sink, "win %d %d\n", seat, chips);
}

void PokerTranscriptWriter::OnState(int script, int state)
{
    if (!stateTrace)
        return;
    std::string& line = script == 0 ? dealStates : flowStates;
    // The first state of a hand brings the label with it, giving for example "deal 3 4".
    line += (line.empty() ? (script == 0 ? "deal" : "flow") : "") + (" " + std::to_string(state));
}

void PokerTranscriptWriter::OnHandEnd()
{
    if (!stateTrace)
        return;
    // Two entries are added for each hand, deal first, even when one is empty, so the pairs stay
    // in step.
    stateTrace->push_back(dealStates);
    stateTrace->push_back(flowStates);
    dealStates.clear();
    flowStates.clear();
}

void PokerTranscriptWriter::OnUnpaid(int potIndex, i32 chips)
{
    ++counts.unpaid;
    Print(sink, "# unpaid pot index %d chips %d\n", potIndex, chips);
}

void PokerTranscriptWriter::OnPassedIn()
{
    ++counts.passedIn;
    Print(sink, "# passed in\n");
}

void PokerTranscriptWriter::CheckHandEnd()
{
    i64 total = 0;
    int seated = 0;
    std::set<u8> cards;
    size_t held = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        const PokerPlayer& p = *game.GetPlayer(seat);
        if (!game.IsOccupied(seat))
            continue;
        ++seated;
        total += p.GetChips();
        if (dealtIn[seat]) {
            const i32 result = p.GetChips() - chipsAtStart[seat];
            ++counts.seatHands[seat];
            counts.seatSum[seat] += result;
            // Widened before multiplying, since a result of 50000 squared no longer fits in 32
            // bits. With the count and the sum, the squares give a seat's mean and variance.
            counts.seatSquares[seat] += static_cast<double>(result) * result;
            if (!folded[seat])
                for (const PokerCard* card : p.GetHand()) {
                    cards.insert(card->GetSuitAndRank());
                    ++held;
                }
        }
    }
    // Each occupied seat accounts for one starting stack, so a broke player's seat must still
    // count as occupied or the sum would seem too high.
    if (total != static_cast<i64>(seated) * PokerGame::STARTING_CHIPS)
        Violation("chips not conserved: " + std::to_string(total));
    // The set drops repeats, so fewer cards in it than were held means two hands share one. Folded
    // hands are not looked at.
    if (cards.size() != held)
        Violation("a card in two places");
    if (flow.Stalls() != lastStalls)
        Violation("a wait without a cue");
    // The flow's stall count runs on across hands; remembering it here reports a stall just in the
    // hand where it happened.
    lastStalls = flow.Stalls();
}
