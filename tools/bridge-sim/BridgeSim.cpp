/*
 * Plays bridge deals without a screen, prints each step to a transcript and checks the engine's
 * results against a separate recount. Run takes one of two paths: rubbers and four-deal rubbers
 * step the table's own flow and answer it when it waits, while duplicate boards drive auction and
 * play straight on the model. Both paths share the decisions, the transcript lines and the trick
 * count. They lean on member state set in order: the table number before a board's first decision,
 * the trick wins zeroed before the first card, the engine pointer while rubbers run. A mismatch
 * goes to Violation, which counts it and returns.
 */
#include "BridgeSim.h"

#include "BridgeSimBidding.h"

#include "base/RandomNumbers.h"
#include "games/bridge/table/BridgeHeadless.h"
#include "games/bridge/model/BridgeRubberSave.h"
#include "games/bridge/table/BridgeSettings.h"

#include "games/bridge/bidding/BridgeAIPlayer.h"

#include <chrono>
#include <memory>

namespace {

// In the order of the seat codes: TrickWinnerCode answers an index into this table, and AfterCard
// compares it with GetSeatCode.
const BridgeSeat* const kSeats[4] = {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South, &BridgeSeat::West};
// Side numbers are 0 for North-South and 1 for East-West, the same as SideOf answers.
const BridgeSide* const kSides[2] = {&BridgeSide::NorthSouth, &BridgeSide::EastWest};
const BridgeBidOddTricks* const kLevels[7] = {&BridgeBid::OneOddTrick,   &BridgeBid::TwoOddTricks, &BridgeBid::ThreeOddTricks,
                                              &BridgeBid::FourOddTricks, &BridgeBid::FiveOddTricks, &BridgeBid::SixOddTricks,
                                              &BridgeBid::SevenOddTricks};
// Lowest to highest, matching ToShort's 1 to 5, so 5 means notrump wherever a denomination is a
// number.
const BridgeBidDenomination* const kDenominations[5] = {&BridgeBid::ClubsDenomination, &BridgeBid::DiamondsDenomination,
                                                        &BridgeBid::HeartsDenomination, &BridgeBid::SpadesDenomination,
                                                        &BridgeBid::NotrumpDenomination};
constexpr int kMaxNotes = 10;
constexpr int kRubbersPerMatch = 1000;
// Tested between rubbers only. A rubber may start with 60000 deals recorded and is stopped after
// 4000 more, and 64000 still fits in 16 bits.
constexpr u16 kDealsPerMatch = 60000;
// Stays below 4095, the largest number that 12 bits hold.
constexpr long kDealsPerRubber = 4000;

// The answer indexes m_trickWins, the points and kSides, so all of them must keep the same order.
int SideOf(const BridgeSeat& seat) { return seat.GetSide() == BridgeSide::NorthSouth ? 0 : 1; }

const char* VulText(bool ns, bool ew) { return ns ? (ew ? "both" : "ns") : (ew ? "ew" : "none"); }

// Both numbers count from 1: BidCall(3, 5) is three notrump. Levels must be 1 to 7 and
// denominations 1 to 5, since they index the tables unchecked.
BridgeCall BidCall(int level, int denomination) { return BridgeCall(BridgeBid(*kLevels[level - 1], *kDenominations[denomination - 1])); }

// The legal calls: pass, double, redouble and the legal bids of levels low to high.
std::vector<BridgeCall> LegalCalls(const BridgeAuction& auction, bool pass, int low, int high)
{
    // The order of this list is part of a run's outcome: random callers pick by index, so another
    // order gives other calls from the same seed.
    std::vector<BridgeCall> calls;
    if (pass)
        calls.push_back(BridgeCall(BridgeCall::Pass));
    for (const BridgeCallType* type : {&BridgeCall::Double, &BridgeCall::Redouble})
        if (auction.IsCallLegal(BridgeCall(*type)))
            calls.push_back(BridgeCall(*type));
    // A caller may ask for one level above the lowest legal one, so high can be 8 or 9; the second
    // test keeps BidCall within its table.
    for (int level = low; level <= high && level <= 7; ++level)
        for (int d = 1; d <= 5; ++d)
            if (auction.IsCallLegal(BidCall(level, d)))
                calls.push_back(BidCall(level, d));
    return calls;
}

// The level alone, not the denomination: after one heart it is still 1, because one spade is
// legal, and after one notrump it is 2.
int LowestLegalLevel(const BridgeAuction& auction)
{
    for (int level = 1; level <= 7; ++level)
        for (int d = 1; d <= 5; ++d)
            if (auction.IsCallLegal(BidCall(level, d)))
                return level;
    // No bid is left, as after seven notrump. LegalCalls started from 8 adds no bids, just a
    // double or redouble if legal.
    return 8;
}

// The cards the seat to play may put down, in the order its hand holds them. Callers take front()
// or draw an index below the size, so ask only while the play is unfinished.
std::vector<BridgeCard> LegalCards(const BridgePlay& play)
{
    std::vector<BridgeCard> cards;
    const BridgeHand hand = play.GetHand(play.GetCurrentPlaySeat());
    for (i16 i = 1; i <= hand.CountUnplayedCards(); ++i)
        if (play.IsCardPlayLegal(hand.GetUnplayedCard(i)))
            cards.push_back(hand.GetUnplayedCard(i));
    return cards;
}

// The winner of a finished trick by the laws: the highest trump, else the highest of the suit led.
int TrickWinnerCode(const BridgePlay& play, i16 trick)
{
    const BridgeSeat& leader = play.GetTrickLead(trick);
    const BridgeCardSuit& led = play.GetCardPlayed(trick, leader).GetSuit();
    const BridgeBidDenomination& trump = play.GetTrump();
    int best = -1, bestValue = -1;
    // Goes by seat code, not by order of play; that is harmless because no two cards of a trick
    // that can win have the same value.
    for (int code = 0; code < 4; ++code) {
        const BridgeCard card = play.GetCardPlayed(trick, *kSeats[code]);
        // Rank values run from 1 for the ace to 13 for the two, so this turns them round: the ace
        // becomes 13 and the two becomes 1.
        const int rank = 14 - card.GetRank().GetValue();
        int value = -1;
        // The 100 lifts each trump over each plain card: the two of trumps is worth 101, the ace
        // of the suit led 13. A discard keeps -1.
        if (trump != BridgeBid::NotrumpDenomination && card.GetSuit().GetDenomination() == trump)
            value = 100 + rank;
        else if (card.GetSuit() == led)
            value = rank;
        // A discard's -1 does not beat the starting -1, and the leader's own card is worth at
        // least 1, so best is set by the end.
        if (value > bestValue) {
            bestValue = value;
            best = code;
        }
    }
    return best;
}

// A scratch rubber that answers the computer's questions about a board: its dealer deals next
// and the board's vulnerable sides have each won a game.
void StandForBoard(BridgeRubber& rubber, const BridgeSeat& dealer, bool vulNS, bool vulEW)
{
    // Each game recorded below passes the deal on one seat, so the rubber starts that many seats
    // earlier. With North (0) to deal and both sides vulnerable, 0 + 4 - 2 starts it at South, and
    // two deals later it is North's turn. The 4 keeps the unsigned sum from going below zero; it
    // can exceed 3, as 5 for East with no game, so FromSeatCode has to wrap it.
    const u32 games = (vulNS ? 1u : 0u) + (vulEW ? 1u : 0u);
    rubber.Start(BridgeSeat::FromSeatCode(dealer.GetSeatCode() + 4 - games));
    // Three notrump made exactly scores 100 below the line, so one recorded deal is a whole game.
    const BridgeContract game(BridgeContract::Undoubled, BridgeBid(BridgeBid::ThreeOddTricks, BridgeBid::NotrumpDenomination));
    if (vulNS)
        rubber.RecordDeal(BridgeSide::NorthSouth, game, 9);
    // With both vulnerable the rubber stands at one game all and is still open.
    if (vulEW)
        rubber.RecordDeal(BridgeSide::EastWest, game, 9);
}

}  // namespace

std::string BridgeSimSeatText(const BridgeSeat& seat) { return std::string(1, "NESW"[seat.GetSeatCode()]); }

std::string BridgeSimCardText(const BridgeCard& card)
{
    // Indexed by the rank value less one. A value outside 1 to 13 prints as "?", so a message
    // about a bad card can still be written.
    static const char* const ranks[13] = {"A", "K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2"};
    const int value = card.GetRank().GetValue();
    const BridgeCardSuit& suit = card.GetSuit();
    const char* suitText = suit == BridgeCard::ClubsSuit ? "C" : suit == BridgeCard::DiamondsSuit ? "D"
                           : suit == BridgeCard::HeartsSuit ? "H" : "S";
    return std::string(value >= 1 && value <= 13 ? ranks[value - 1] : "?") + suitText;
}

std::string BridgeSimCallText(BridgeCall call)
{
    if (call.GetType() == BridgeCall::Pass)
        return "P";
    if (call.GetType() == BridgeCall::Double)
        return "X";
    if (call.GetType() == BridgeCall::Redouble)
        return "XX";
    // Pass, double and redouble have returned by now, so the call holds a bid.
    const BridgeBid bid = call.GetBid();
    // Indexing the literal gives a single character, which is appended to the level: level 3 in
    // denomination 5 reads "3N".
    return std::to_string(bid.GetOddTricks().GetLevel()) + "CDHSN"[bid.GetDenomination().ToShort() - 1];
}

std::string BridgeSimContractText(const BridgeContract& contract)
{
    const BridgeContractType& type = contract.GetType();
    // Wraps the bid in a call to reuse its text: four spades doubled reads "4SX".
    return BridgeSimCallText(BridgeCall(contract.GetBid())) +
           (type == BridgeContract::Redoubled ? "XX" : type == BridgeContract::Doubled ? "X" : "");
}

// This generator serves the random calls, leads and cards. The deal numbers are drawn from
// RandomBelow instead.
BridgeSim::BridgeSim(const BridgeSimOptions& options, SimTranscript& transcript)
    : m_options(options), m_transcript(transcript), m_seatRandom(options.seed + 1)
{
}

void BridgeSim::Run()
{
    // Both tables are indexed by the option values themselves, so their order must follow the
    // enumerations.
    static const char* const scorings[3] = {"rubber", "chicago", "duplicate"};
    static const char* const opponents[5] = {"computer", "random", "randomcalls", "pass", "randomcards"};
    // The first line repeats the options, so a transcript tells how it was made. The texts from
    // std::to_string live until Print returns, which keeps their c_str() valid.
    m_transcript.Print("# bridge-sim seed %d scoring %s calls %s skill %d random-seat %s opponents %s\n", m_options.seed,
                       scorings[m_options.scoring], m_options.calls == CALLS_RANDOM ? "random" : "computer",
                       m_options.skill, m_options.randomSeat < 0 ? "none" : std::to_string(m_options.randomSeat).c_str(),
                       m_options.opponents < 0 ? "none" : opponents[m_options.opponents]);
    if (m_options.scoring == SCORING_DUPLICATE)
        RunBoards();
    else
        RunRubbers();
    // In a duplicate run the rubber count is the number of boards finished at both tables.
    m_transcript.Print("end deals %ld rubbers %ld\n", m_counts.deals, m_counts.rubbers);
}

void BridgeSim::Violation(const std::string& what)
{
    // The count goes on after the notes are full, so it can exceed the number of notes kept.
    ++m_counts.violations;
    if (m_counts.notes.size() < kMaxNotes)
        m_counts.notes.push_back("deal " + std::to_string(m_counts.deals) + ": " + what);
}

u32 BridgeSim::DrawDealNumber()
{
    // Two 16-bit draws make one 32-bit number: 1 and then 2 give 65538. They are separate
    // statements because the order of two calls within one expression is not fixed, and the same
    // seed must give the same number.
    const u32 high = static_cast<u32>(RandomBelow(65536));
    const u32 low = static_cast<u32>(RandomBelow(65536));
    return high << 16 | low;
}

// Seat 0 gives (0 + 2) % 4 = 2, South, and seat 3 gives 5 % 4 = 1, East. The test for a negative
// option is needed: -1 would otherwise come out as 1 and make East random.
bool BridgeSim::IsRandomSeat(const BridgeSeat& seat) const
{
    // The random seat counts round the table from South: South, West, North, East.
    return m_options.randomSeat >= 0 && seat.GetSeatCode() == static_cast<u32>(m_options.randomSeat + 2) % 4;
}

// A limit of zero or less means no limit on deals.
static bool LimitReached(const BridgeSimOptions& options, long deals) { return options.deals > 0 && deals >= options.deals; }

// ---- decisions

bool BridgeSim::IsComputerSide(const BridgeSeat& seat) const
{
    // The computer sits North-South except at the second table of a duplicate board, where it
    // takes East-West. It so meets the same cards from both sides. Without opponents each seat
    // counts as the computer's.
    const int computerSide = m_options.scoring == SCORING_DUPLICATE && m_table == 2 ? 1 : 0;
    return m_options.opponents == OPPONENTS_NONE || SideOf(seat) == computerSide;
}

bool BridgeSim::HasRandomCards(const BridgeSeat& seat) const
{
    // Opponents that merely call at random, or pass throughout, are missing here: their cards are
    // still chosen by the computer player.
    return IsRandomSeat(seat) || (!IsComputerSide(seat) && (m_options.opponents == OPPONENTS_RANDOM ||
                                                            m_options.opponents == OPPONENTS_RANDOMCARDS));
}

void BridgeSim::PrintAssertions()
{
    for (const auto& [source, expression] : BridgeSimTakeAssertions())
        m_transcript.Print("# assert %s %s\n", source.c_str(), expression.c_str());
}

BridgeCall BridgeSim::DecideCall(const BridgeSeat& seat, const BridgeHand& hand, const BridgeAuction& auction,
                                 const BridgeRubber& rubber, const char*& kind)
{
    // Tells PrintCall what follows the call. The texts begin with a space because they are
    // appended directly; an empty text marks a computer call, whose own fields and grades are
    // printed instead.
    kind = " random";
    // Keeps the grades of an earlier computer call from standing beside a call made another way.
    m_grades.clear();
    if (IsRandomSeat(seat)) {
        // Pass is included, so there is something to draw from even when no bid or double is
        // legal.
        const std::vector<BridgeCall> calls = LegalCalls(auction, true, 1, 7);
        return calls[m_seatRandom.GetRandom(static_cast<u32>(calls.size()))];
    }
    // Random calls as an option for the whole run apply to the computer's side as well; the
    // opponents' setting touches the other side alone.
    const bool randomCalls = m_options.calls == CALLS_RANDOM ||
                             (!IsComputerSide(seat) && (m_options.opponents == OPPONENTS_RANDOM ||
                                                        m_options.opponents == OPPONENTS_RANDOMCALLS));
    if (randomCalls) {
        // Half of these turns pass, which lets auctions come to an end. The list below therefore
        // leaves pass out.
        if (m_seatRandom.GetRandom(2) == 0)
            return BridgeCall(BridgeCall::Pass);
        // Bids stay within the lowest legal level and the next: after one notrump the choice is
        // among levels 2 and 3, plus a double if legal. Without this bound most auctions would
        // leap to the high levels.
        const int low = LowestLegalLevel(auction);
        const std::vector<BridgeCall> calls = LegalCalls(auction, false, low, low + 1);
        // Happens when no bid is left and no double is legal, as after partner's seven notrump.
        if (calls.empty())
            return BridgeCall(BridgeCall::Pass);
        return calls[m_seatRandom.GetRandom(static_cast<u32>(calls.size()))];
    }
    if (!IsComputerSide(seat) && m_options.opponents == OPPONENTS_PASS) {
        kind = " pass";
        return BridgeCall(BridgeCall::Pass);
    }
    kind = "";
    // Leaves the text for this call's transcript line in m_callFields, so PrintCall must come
    // before the next decision.
    const BridgeCall call = RouteComputerCall(seat, hand, auction, rubber, m_callFields);
    m_grades = BridgeSimGrades(hand, auction, rubber, m_options.skill);
    return call;
}

BridgeCard BridgeSim::DecideLead(const BridgeSeat& leader, const BridgeHand& hand, const BridgeAuction& auction,
                                 const BridgeRubber& rubber)
{
    if (HasRandomCards(leader)) {
        // The draw picks a position, so the cards are put in a fixed order first. A copy is sorted
        // because the caller's hand is constant.
        BridgeHand sorted = hand;
        sorted.Sort();
        // The opening leader still holds 13 cards; a draw of 0 to 12 becomes a position of 1 to
        // 13.
        return sorted.GetUnplayedCard(static_cast<i16>(1 + m_seatRandom.GetRandom(13)));
    }
    // The answer is dropped on purpose: it clears what was gathered before, so that the print
    // below shows this decision's assertions.
    BridgeSimTakeAssertions();
    // A new player for each decision, so nothing is carried over in the player object from one
    // card to the next.
    std::unique_ptr<BridgeComputerPlayer> player = MakeBridgeComputerPlayer(m_options.skill);
    // The mark must surround the choice alone; left on, it would also cover the decisions that
    // follow.
    BridgeSimDecidingLead(true);
    const BridgeCard lead = player->ChooseOpeningLead(hand, auction, rubber, *player);
    BridgeSimDecidingLead(false);
    PrintAssertions();
    return lead;
}

BridgeCard BridgeSim::DecideCard(const BridgePlay& play, const BridgeAuction& auction, const BridgeRubber& rubber)
{
    // The declarer's driver plays the dummy's cards too.
    const BridgeSeat& declarer = auction.GetDeclarer();
    const BridgeSeat& seat = play.GetCurrentPlaySeat();
    // With South declaring, North's cards are decided as South's are. A random seat that is dummy
    // thus has no say over its cards, and a random declarer plays both hands at random.
    const BridgeSeat& driver = seat == declarer.GetPartnerSeat() ? declarer : seat;
    if (HasRandomCards(driver)) {
        const std::vector<BridgeCard> cards = LegalCards(play);
        return cards[m_seatRandom.GetRandom(static_cast<u32>(cards.size()))];
    }
    BridgeSimTakeAssertions();
    std::unique_ptr<BridgeComputerPlayer> player = MakeBridgeComputerPlayer(m_options.skill);
    // The observer below captures nothing, so it reaches the counters through this static. It is
    // assigned on each call, since an initialiser would run once and keep pointing at the first
    // simulator's counts.
    static long* keptTrials = nullptr;
    keptTrials = m_counts.keptTrials;
    // Counts kept trials by plausibility 0 to 3 and ignores other values.
    BridgePlayerAI::SetKeptTrialObserver([](i32 plausibility) {
        if (plausibility >= 0 && plausibility <= 3)
            ++keptTrials[plausibility];
    });
    // A steady clock is not moved by changes to the system time. It starts after the player is
    // made, so the figure covers the choice of the card alone.
    const auto start = std::chrono::steady_clock::now();
    const BridgeCard card = player->ChooseCardPlay(play, auction, rubber, *player);
    m_counts.cardMicroseconds.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    // Taken off again so that trials run outside this decision, such as those for a lead, are not
    // counted.
    BridgePlayerAI::SetKeptTrialObserver(nullptr);
    PrintAssertions();
    return card;
}

// ---- transcript lines shared by both tables

void BridgeSim::PrintHands(const BridgeDeal& deal)
{
    // Spades first and clubs last, with ranks from the ace down.
    static const BridgeCardSuit* const suits[4] = {&BridgeCard::SpadesSuit, &BridgeCard::HeartsSuit,
                                                   &BridgeCard::DiamondsSuit, &BridgeCard::ClubsSuit};
    for (const BridgeSeat* seat : kSeats) {
        const BridgeHand hand = deal.GetHand(*seat);
        std::string line = "hand " + BridgeSimSeatText(*seat);
        for (const BridgeCardSuit* suit : suits) {
            const BridgeRankBunch ranks = hand.GetCardsInSuit(*suit);
            for (const BridgeCardRank* rank = &BridgeCard::AceRank;; rank = &rank->GetNextLower()) {
                if (ranks.ContainsRank(*rank))
                    line += " " + BridgeSimCardText(BridgeCard(*rank, *suit));
                // The way out has to be here, before the loop's step asks for a rank below the
                // two.
                if (*rank == BridgeCard::TwoRank)
                    break;
            }
        }
        m_transcript.Print("%s\n", line.c_str());
    }
}

void BridgeSim::PrintCall(const BridgeSeat& seat, BridgeCall call, const char* kind)
{
    // The computer's fields describe its decision. If the caller replaced an illegal call by a
    // pass, the line shows the pass with the fields of the call first chosen.
    m_transcript.Print("call %s %s%s\n", BridgeSimSeatText(seat).c_str(), BridgeSimCallText(call).c_str(),
                       kind[0] == 0 ? m_callFields.c_str() : kind);
    if (kind[0] == 0)
        m_transcript.Print("# grades %s %s\n", BridgeSimSeatText(seat).c_str(), m_grades.c_str());
    PrintAssertions();
}

void BridgeSim::AfterCard(const BridgePlay& play)
{
    // Called after each card, but goes on only when that card completed a trick: the new round
    // then has no plays yet, or the play is finished.
    if (!play.IsFinished() && play.GetPlaysCurrentRound() != 0)
        return;
    // After a trick the play already stands in the next round: when trick 1 is complete the round
    // is 2, so 1 is taken off. The last trick has no next round and is named outright.
    const i16 trick = play.IsFinished() ? 13 : static_cast<i16>(play.GetCurrentRound() - 1);
    const BridgeSeat& leader = play.GetTrickLead(trick);
    std::string line = "trick " + std::to_string(trick);
    const BridgeSeat* seat = &leader;
    // Starts at the leader and goes round the table, so the line shows the cards in the order they
    // were played.
    for (int i = 0; i < 4; ++i, seat = &seat->GetNextSeat())
        line += " " + BridgeSimSeatText(*seat) + ":" + BridgeSimCardText(play.GetCardPlayed(trick, *seat));
    const BridgeSeat& winner = play.GetTrickWinner(trick);
    m_transcript.Print("%s won %s\n", line.c_str(), BridgeSimSeatText(winner).c_str());
    if (static_cast<int>(winner.GetSeatCode()) != TrickWinnerCode(play, trick))
        Violation("trick " + std::to_string(trick) + " won by " + BridgeSimSeatText(winner));
    // Adds up the winners the engine names; CountContract holds its totals against this sum.
    ++m_trickWins[SideOf(winner)];
}

// Counts the contract and checks the declarers' tricks; answers them.
int BridgeSim::CountContract(const BridgeAuction& auction, const BridgePlay& play)
{
    const BridgeContract contract = auction.GetContract();
    const SimContract c = SimContractOf(contract);
    const BridgeSeat& declarer = auction.GetDeclarer();
    // Tricks taken by the dummy belong to the declarer, so the partner's are added.
    const int tricks = play.CountTricksWon(declarer) + play.CountTricksWon(declarer.GetPartnerSeat());
    // Relies on AfterCard having seen each card since m_trickWins was last zeroed. The two sides'
    // tricks must also come to 13.
    if (tricks != m_trickWins[SideOf(declarer)] || m_trickWins[0] + m_trickWins[1] != 13)
        Violation("the declarers' trick count " + std::to_string(tricks));
    ++m_counts.byLevel[c.level];
    ++m_counts.byDenomination[c.denomination];
    ++m_counts.byDoubling[c.doubling];
    if (c.denomination == 5) {
        // Index 0 holds notrump contracts declared by the computer's side, 1 those of the
        // opponents.
        const int who = IsComputerSide(declarer) ? 0 : 1;
        ++m_counts.notrumpDeals[who];
        m_counts.notrumpTricks[who] += tricks;
    }
    ++m_counts.declarerDeals;
    m_counts.declarerTricks += tricks;
    // A bid promises its level plus six: four spades needs 10 tricks.
    const bool made = tricks >= c.level + 6;
    // The choice yields the counter itself, not a copy, so the increment reaches it.
    ++(made ? m_counts.made : m_counts.defeated);
    // Levels 6 and 7 become index 0 and 1: small slams and grand slams.
    if (c.level >= 6) {
        ++m_counts.slamsBid[c.level - 6];
        if (made)
            ++m_counts.slamsMade[c.level - 6];
    }
    m_transcript.Print("result %s tricks %d need %d\n", SideOf(declarer) ? "ew" : "ns", tricks, c.level + 6);
    return tricks;
}

void BridgeSim::PrintScores(const BridgeRubber& rubber, u16 from, const std::vector<SimScore>& expected)
{
    // Records before from belong to earlier deals and are already printed.
    for (u16 i = from; i < rubber.GetScoreCount(); ++i) {
        // Unpacks a record: bit 15 is the side, bits 12 to 14 the second field, the upper 16 bits
        // the third and the lowest 12 the fourth. For example 0x0064A003 gives side 1, then 2, 100
        // and 3.
        const u32 w = rubber.GetScoreWord(i);
        const SimScore s{(w & 0x8000u) ? 1 : 0, static_cast<int>((w >> 12) & 7u), static_cast<int>(w >> 16),
                         static_cast<int>(w & 0x0FFFu)};
        m_transcript.Print("%s\n", SimScoreText(s).c_str());
        m_counts.points[s.side] += s.points;
        const size_t k = static_cast<size_t>(i - from);
        // Records must agree in order as well as in content. The size is tested first, so a
        // surplus record is reported rather than compared past the end.
        if (k >= expected.size() || !(expected[k] == s))
            Violation(SimScoreText(s));
    }
    // Catches records that are missing, which the loop cannot see.
    if (static_cast<size_t>(rubber.GetScoreCount() - from) != expected.size())
        Violation("the deal wrote " + std::to_string(rubber.GetScoreCount() - from) + " records, not " +
                  std::to_string(expected.size()));
}

void BridgeSim::PrintTotals(const BridgeRubber& rubber)
{
    const BridgeSide& ns = BridgeSide::NorthSouth;
    const BridgeSide& ew = BridgeSide::EastWest;
    m_transcript.Print("totals ns %d %d %d ew %d %d %d\n", rubber.GetTotalTrickScore(ns), rubber.GetTotalOverLine(ns),
                       rubber.GetTotalScore(ns), rubber.GetTotalTrickScore(ew), rubber.GetTotalOverLine(ew),
                       rubber.GetTotalScore(ew));
}

// ---- rubbers on the table's flow

void BridgeSim::RunRubbers()
{
    const bool chicago = m_options.scoring == SCORING_CHICAGO;
    // The human calls and plays for all four seats: the flow waits for every call and card, and
    // the simulator's seats hand them in.
    BridgeGameSettings settings;
    settings.m_shWhoPlays = 2;
    settings.m_nScoring = chicago ? 1 : 0;
    WriteBridgeSettings(settings);
    BridgeHeadless table;
    BridgeStateEngine& e = table.game.bse;
    // The deal, score, save and rubber-end checks reach the engine through this pointer. It aims
    // into the local table and is cleared before that goes away.
    m_pRubberEngine = &e;
    // Empty until step 4 has begun the first rubber; the steps after it use it without a test.
    std::unique_ptr<SimRubberRecount> recount;
    int rubbers = 0;
    long dealsOfRubber = 0;
    bool restarted = false;
    // How many score records the rubber had before the current deal was scored. ScoreDeal prints
    // and checks from there on.
    u16 before = 0;
    std::vector<SimScore> expected;
    table.flow.Start();
    // Each pass does one of two things. If the flow waits, it hands in a call or card; if a step
    // is pending, it looks at the step's number, notes what must be read beforehand, runs it and
    // checks the outcome.
    for (;;) {
        if (!table.pending) {
            const i32 waiting = table.flow.GetState();
            if (waiting == BRIDGE_STEP_WAIT_CALL) {
                const BridgeAuction& auction = e.GetCurrentAuction();
                const BridgeSeat& seat = auction.GetCurrentCallSeat();
                const char* kind = "";
                BridgeCall call = DecideCall(seat, e.GetCurrentDeal().GetHand(seat), auction, e.GetCurrentRubber(), kind);
                // An illegal call is reported and replaced by a pass, which keeps the auction
                // moving. The transcript shows the pass.
                if (!auction.IsCallLegal(call)) {
                    Violation("illegal call " + BridgeSimCallText(call));
                    call = BridgeCall(BridgeCall::Pass);
                }
                PrintCall(seat, call, kind);
                table.game.SubmitEvent(BridgeEventRecord::Call(call));
            } else if (waiting == BRIDGE_STEP_WAIT_LEAD || waiting == BRIDGE_STEP_WAIT_CARD) {
                const BridgePlay& play = e.GetCurrentPlay();
                const BridgeAuction& auction = e.GetCurrentAuction();
                BridgeCard card;
                if (waiting == BRIDGE_STEP_WAIT_LEAD) {
                    const BridgeSeat& leader = play.GetCurrentPlaySeat();
                    card = DecideLead(leader, e.GetCurrentDeal().GetHand(leader), auction, e.GetCurrentRubber());
                } else {
                    card = DecideCard(play, auction, e.GetCurrentRubber());
                }
                // The hand must hold the card before its legality is asked. The seat is the one to
                // play, so in the dummy's turn it is the dummy's hand.
                if (!play.GetHandPointer(play.GetCurrentPlaySeat())->ContainsUnplayedCard(card) ||
                    !play.IsCardPlayLegal(card)) {
                    Violation("illegal card " + BridgeSimCardText(card));
                    card = LegalCards(play).front();
                }
                table.game.SubmitEvent(BridgeEventRecord::Card(card));
            } else {
                // Nothing here can answer any other kind of wait, so staying in the loop would not
                // move the flow on.
                Violation("the flow stopped at step " + std::to_string(waiting));
                break;
            }
            // An accepted call or card leaves a step pending. Without this test a refused one
            // would be asked for again without end.
            if (!table.pending) {
                Violation("the flow took no call or card at step " + std::to_string(waiting));
                break;
            }
            continue;
        }
        // Before the step the flow is about to take.
        const i32 next = table.flow.GetValue();
        // As used here, 4 begins a rubber, 9 comes between deals, 10 deals, 21 follows a settled
        // contract, 22 a passed-out deal, 30 and 37 play a card, 40 and 44 count and score, 6 and
        // 8 end the rubber.
        if (next == 4) {
            // Both limits are tested before a rubber is begun, so nothing has to be closed here.
            if (rubbers >= m_options.rubbers || LimitReached(m_options, m_counts.deals))
                break;
            // The recorders count in 16 bits: a new match long before they fill. Random calls
            // make long rubbers, so the deals recorded are watched too.
            if (rubbers > 0 && !restarted && (rubbers % kRubbersPerMatch == 0 || e.GetDealsRecorded() > kDealsPerMatch)) {
                // The rubber count does not change through a restart: at 1000 the remainder is
                // still 0 when step 4 returns. This mark lets that second visit through instead of
                // restarting for ever.
                restarted = true;
                table.flow.Continue(BRIDGE_FLOW_NEW_MATCH, 0);
                continue;
            }
            restarted = false;
        } else if (next == 9) {
            CheckSave();
            // A rubber numbers its deals in 12 bits; one that has not ended by then never will
            // (four seats that pass every deal).
            if (LimitReached(m_options, m_counts.deals) || dealsOfRubber == kDealsPerRubber) {
                if (dealsOfRubber == kDealsPerRubber)
                    Violation("the rubber has not ended after " + std::to_string(kDealsPerRubber) + " deals");
                // Closes the open rubber, then leaves the run as a whole, not just this rubber.
                EndRubber(*recount, true);
                break;
            }
        } else if (next == 10) {
            // The simulator's own deal number, dealt as a chosen one is.
            table.game.m_uDealNumber = DrawDealNumber();
            table.game.m_bReplayDealNumber = 1;
        } else if (next == 21) {
            const BridgeAuction& auction = e.GetCurrentAuction();
            m_transcript.Print("contract %s declarer %s\n", BridgeSimContractText(auction.GetContract()).c_str(),
                               BridgeSimSeatText(auction.GetDeclarer()).c_str());
            // Zeroed once per contract, ahead of the first card, because AfterCard only adds.
            m_trickWins[0] = m_trickWins[1] = 0;
            before = e.GetCurrentRubber().GetScoreCount();
        } else if (next == 22) {
            m_transcript.Print("passout\n");
            ++m_counts.passedOut;
            recount->PassedOut();
            before = e.GetCurrentRubber().GetScoreCount();
            // A passed-out deal must write no score. Without this the previous deal's records
            // would still be expected.
            expected.clear();
        } else if (next == 40) {
            // Read before the step runs: the recount works out its records from the contract,
            // tricks and hands, and ScoreDeal compares them once step 44 has scored the deal.
            const BridgeAuction& auction = e.GetCurrentAuction();
            const int tricks = CountContract(auction, e.GetCurrentPlay());
            const BridgeDeal& dealt = e.GetCurrentDeal();
            const BridgeHand hands[4] = {dealt.GetHand(BridgeSeat::North), dealt.GetHand(BridgeSeat::East),
                                         dealt.GetHand(BridgeSeat::South), dealt.GetHand(BridgeSeat::West)};
            // Points at the copies above, so the pointers are good only until this branch ends.
            const BridgeHand* handList[4] = {&hands[0], &hands[1], &hands[2], &hands[3]};
            expected = recount->Played(SimContractOf(auction.GetContract()), SideOf(auction.GetDeclarer()), tricks, handList);
        } else if (next == 6 || next == 8) {
            // Done ahead of the step, while the engine still holds the rubber that has just ended.
            EndRubber(*recount, false);
        }
        table.Step();
        // After it.
        if (next == 4) {
            ++rubbers;
            // The first dealer is taken from the engine; from there the recount follows the deal
            // by itself and BeginDeal compares the two.
            const BridgeSeat& first = e.GetCurrentRubber().GetCurrentDealer();
            m_transcript.Print("rubber %d firstdealer %s\n", rubbers, BridgeSimSeatText(first).c_str());
            recount = std::make_unique<SimRubberRecount>(chicago, static_cast<int>(first.GetSeatCode()));
            dealsOfRubber = 0;
        } else if (next == 10) {
            BeginDeal(*recount, table.game.m_uDealNumber);
            ++dealsOfRubber;
        } else if (next == 30 || next == 37) {
            AfterCard(e.GetCurrentPlay());
        } else if (next == 22 || next == 44) {
            ScoreDeal(*recount, before, expected);
        }
    }
    m_pRubberEngine = nullptr;
}

void BridgeSim::BeginDeal(const SimRubberRecount& recount, u32 number)
{
    const BridgeStateEngine& e = *m_pRubberEngine;
    // Counted before the checks, so that a violation found here carries this deal's number.
    ++m_counts.deals;
    const BridgeRubber& rubber = e.GetCurrentRubber();
    const bool vulNS = rubber.IsVulnerable(BridgeSide::NorthSouth);
    const bool vulEW = rubber.IsVulnerable(BridgeSide::EastWest);
    const int deal = rubber.GetCurrentDealNumber();
    // Compares the position before a card is played, so a slip in the previous deal's bookkeeping
    // shows here and not first in a score.
    if (deal != recount.DealNumber() || static_cast<int>(rubber.GetCurrentDealer().GetSeatCode()) != recount.DealerCode() ||
        vulNS != recount.IsVulnerable(0) || vulEW != recount.IsVulnerable(1))
        Violation("deal number, dealer or vulnerability");
    m_transcript.Print("deal %d number %u dealer %s vul %s\n", deal, number,
                       BridgeSimSeatText(rubber.GetCurrentDealer()).c_str(), VulText(vulNS, vulEW));
    PrintHands(e.GetCurrentDeal());
}

void BridgeSim::ScoreDeal(const SimRubberRecount& recount, u16 before, const std::vector<SimScore>& expected)
{
    const BridgeStateEngine& e = *m_pRubberEngine;
    const BridgeRubber& scored = e.GetCurrentRubber();
    PrintScores(scored, before, expected);
    for (int side = 0; side < 2; ++side)
        if (scored.GetTotalTrickScore(*kSides[side]) != recount.Below(side) ||
            scored.GetTotalOverLine(*kSides[side]) != recount.Above(side))
            Violation("totals");
    PrintTotals(scored);
    // Once a deal is scored, the state DealBegin means that the same rubber goes on; another state
    // means it has ended.
    const bool ended = e.GetCurrentState() != BridgeState::DealBegin;
    if (ended != recount.Ended())
        Violation(ended ? "the rubber ended too early" : "the rubber went on too long");
}

void BridgeSim::EndRubber(const SimRubberRecount& recount, bool stopped)
{
    ++m_counts.rubbers;
    const BridgeRubber& engineRubber = m_pRubberEngine->GetCurrentRubber();
    const char* how = "finished";
    // A rubber stopped by the run's end is closed with its bonuses; a four-deal rubber has none.
    BridgeRubber closed = engineRubber;
    if (stopped && m_options.scoring == SCORING_RUBBER) {
        how = "unfinished";
        ++m_counts.unfinished;
        // Marks the end of the records already printed, so only the closing bonuses are printed
        // and compared.
        const u16 before = closed.GetScoreCount();
        closed.EndRubberUnfinished();
        PrintScores(closed, before, recount.Unfinished());
        PrintTotals(closed);
    } else if (stopped) {
        how = "stopped";
        ++m_counts.stopped;
    } else {
        if (!recount.Ended())
            Violation("the rubber ended too early");
        for (int side = 0; side < 2; ++side)
            if (engineRubber.GetGamesWon(*kSides[side]) == 2 && m_options.scoring == SCORING_RUBBER)
                ++m_counts.won[side];
        if (m_options.scoring == SCORING_CHICAGO) {
            const int ns = engineRubber.GetTotalScore(BridgeSide::NorthSouth);
            const int ew = engineRubber.GetTotalScore(BridgeSide::EastWest);
            if (ns != ew)
                ++m_counts.won[ns > ew ? 0 : 1];
        }
    }
    // Games are the rubber's own (a plain copy would count a four-deal rubber's as a rubber's).
    const int gamesNS = engineRubber.GetGamesWon(BridgeSide::NorthSouth);
    const int gamesEW = engineRubber.GetGamesWon(BridgeSide::EastWest);
    if (gamesNS != recount.Games(0) || gamesEW != recount.Games(1))
        Violation("games won");
    // The games come from the engine's rubber and the totals from the closed copy, so an
    // unfinished rubber's totals include its bonuses.
    m_transcript.Print("rubberend %s games %d %d ns %d ew %d\n", how, gamesNS, gamesEW,
                       closed.GetTotalScore(BridgeSide::NorthSouth), closed.GetTotalScore(BridgeSide::EastWest));
}

void BridgeSim::CheckSave()
{
    const BridgeRubber& rubber = m_pRubberEngine->GetCurrentRubber();
    if (rubber.IsRubberEnded())
        return;
    BridgeRubberSave save;
    m_pRubberEngine->GetRubberSave(save);
    u8 bytes[BRIDGE_RUBBER_SAVE_SIZE];
    // The bytes are checked only if writing them succeeded. They are not read back: the round trip
    // below goes through the record itself.
    if (!WriteBridgeRubberSave(save, bytes, sizeof bytes) || !IsBridgeRubberSaveSound(bytes, sizeof bytes))
        Violation("a saved record its own check refuses");
    // Restoring and saving again must give an equal record, through the rubber class that belongs
    // to the scoring in use.
    BridgeRubberSave back;
    if (m_options.scoring == SCORING_CHICAGO) {
        BridgeSimplifiedFourDealRubber rebuilt;
        rebuilt.RestoreSave(save);
        back = rebuilt.GetSave();
    } else {
        BridgeSimplifiedRubber rebuilt;
        rebuilt.RestoreSave(save);
        back = rebuilt.GetSave();
    }
    if (back != save)
        Violation("a saved record RestoreSave does not give back");
}

// ---- duplicate boards on the model

void BridgeSim::RunBoards()
{
    for (int board = 1; board <= m_options.rubbers; ++board) {
        // One number for both tables, so each pair of scores comes from the same cards.
        const u32 number = DrawDealNumber();
        int ns[2] = {0, 0};
        // If the deal limit falls between the tables, the first table's score is dropped. With a
        // limit of 3, board 2 is played once, gets no imps and is not counted as finished.
        if (!PlayBoard(board, 1, number, ns[0]) || !PlayBoard(board, 2, number, ns[1]))
            break;
        ++m_counts.rubbers;
        // Both scores are North-South's: 420 and 170 differ by 250 in favour of the first table.
        // With opponents set, the computer is North-South there and East-West at the second, so a
        // plus is the computer's gain.
        const int imps = GetIMPs(ns[0], ns[1]);
        if (imps != SimImps(ns[0] - ns[1]))
            Violation("imps of board " + std::to_string(board));
        m_counts.imps += imps;
        // Widened before the multiplication, so the product is formed in the wider type.
        m_counts.impsSquared += static_cast<long long>(imps) * imps;
        m_transcript.Print("imps %d %d\n", board, imps);
    }
}

bool BridgeSim::PlayBoard(int board, int table, u32 number, int& nsScore)
{
    // The one case that answers false; it tells RunBoards to stop.
    if (LimitReached(m_options, m_counts.deals))
        return false;
    ++m_counts.deals;
    // Set before the first decision, because IsComputerSide reads it to tell which side the
    // computer holds.
    m_table = table;
    // Dealers and vulnerability repeat every 16 boards, which keeps the number within 16 bits.
    const i16 b = static_cast<i16>((board - 1) % 16 + 1);
    // Board 16 stays 16 and board 17 becomes 1 again.
    const BridgeSeat& dealer = GetBoardDealer(b);
    const bool vulNS = IsBoardVulnerable(b, BridgeSide::NorthSouth);
    const bool vulEW = IsBoardVulnerable(b, BridgeSide::EastWest);
    m_transcript.Print("board %d table %d number %u dealer %s vul %s\n", board, table, number,
                       BridgeSimSeatText(dealer).c_str(), VulText(vulNS, vulEW));
    BridgeDeal deal;
    // Seeded directly before the shuffle, so whatever was drawn during the other table's play does
    // not change the cards.
    SeedDeal(number);
    deal.Shuffle();
    PrintHands(deal);
    BridgeRubber rubber;
    // The computer player takes a rubber to judge dealer and vulnerability by; this one stands in
    // for the board and is not scored.
    StandForBoard(rubber, dealer, vulNS, vulEW);
    BridgeAuction auction;
    auction.Reset(dealer);
    while (auction.IsAuctionInProgress()) {
        const BridgeSeat& seat = auction.GetCurrentCallSeat();
        const char* kind = "";
        BridgeCall call = DecideCall(seat, deal.GetHand(seat), auction, rubber, kind);
        if (!auction.IsCallLegal(call)) {
            Violation("illegal call " + BridgeSimCallText(call));
            call = BridgeCall(BridgeCall::Pass);
        }
        PrintCall(seat, call, kind);
        auction.MakeCall(call);
    }
    // Stays zero for a board that is passed out, which still counts in the comparison of the two
    // tables.
    nsScore = 0;
    const BridgeContract contract = auction.GetContract();
    if (contract.GetType() == BridgeContract::NoContract) {
        m_transcript.Print("passout\n");
        ++m_counts.passedOut;
    } else {
        const BridgeSeat& declarer = auction.GetDeclarer();
        m_transcript.Print("contract %s declarer %s\n", BridgeSimContractText(contract).c_str(),
                           BridgeSimSeatText(declarer).c_str());
        BridgePlay play;
        play.Reset();
        for (const BridgeSeat* seat : kSeats)
            play.SetHand(*seat, deal.GetHand(*seat));
        // The hands are in place before the start, and the seat after the declarer leads.
        play.Start(declarer.GetNextSeat(), contract.GetBid().GetDenomination());
        m_trickWins[0] = m_trickWins[1] = 0;
        // The opening lead is chosen before the loop. Each pass then checks the card in hand,
        // plays it and chooses the next.
        BridgeCard card = DecideLead(declarer.GetNextSeat(), deal.GetHand(declarer.GetNextSeat()), auction, rubber);
        while (!play.IsFinished()) {
            if (!play.GetHandPointer(play.GetCurrentPlaySeat())->ContainsUnplayedCard(card) || !play.IsCardPlayLegal(card)) {
                Violation("illegal card " + BridgeSimCardText(card));
                card = LegalCards(play).front();
            }
            play.PlayCard(card);
            AfterCard(play);
            // After the last card no seat has a card left to choose.
            if (!play.IsFinished())
                card = DecideCard(play, auction, rubber);
        }
        const int tricks = CountContract(auction, play);
        const int side = SideOf(declarer);
        // The declaring side's own vulnerability decides the score, not the board's as a whole.
        const bool vulnerable = side == 0 ? vulNS : vulEW;
        const int score = GetBoardScore(contract, static_cast<i16>(tricks), vulnerable);
        if (score != SimBoardScore(SimContractOf(contract), tricks, vulnerable))
            Violation("board score " + std::to_string(score));
        // The board score is the declarer's; 620 for East-West becomes -620 for North-South.
        nsScore = side == 0 ? score : -score;
    }
    // A minus for North-South is added to East-West's points as a plus.
    m_counts.points[nsScore >= 0 ? 0 : 1] += nsScore >= 0 ? nsScore : -nsScore;
    m_transcript.Print("boardscore %d\n", nsScore);
    return true;
}
