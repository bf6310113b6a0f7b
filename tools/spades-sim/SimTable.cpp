/*
 * Follows a simulated game of spades and checks the game's state against books of its own. The
 * host calls record deals, bids, cards and tricks in the transcript and pass on to
 * SpadesHeadlessHost. A deal resets the books of the hand, each card played leaves m_held, and
 * each sweep counts a trick. Tricks covered by a claim are added by AfterStep from the game's
 * record. EndOfHand then compares cards, tricks, scores and bags, so it has to come after that
 * replay.
 */
#include "SimTable.h"

#include "SimRandomSeat.h"
#include "games/spades/SpadesGame.h"
#include "games/spades/SpadesState.h"
#include "base/MessageBox.h"

#include <algorithm>

namespace {

// Hands are packed: cards fill the front and the first EMPTY_CARD ends them. The helpers below
// rely on this too.
int CountHeld(const u16* cards)
{
    int n = 0;
    while (n < 13 && cards[n] != EMPTY_CARD)
        ++n;
    return n;
}

// Suit 0 matches any card, so the question becomes whether the hand holds anything.
bool Holds(const u16* cards, int suit)
{
    for (int i = 0; i < 13 && cards[i] != EMPTY_CARD; ++i)
        if (suit == 0 || GetSuit(cards[i]) == suit)
            return true;
    return false;
}

bool HoldsNonSpade(const u16* cards)
{
    for (int i = 0; i < 13 && cards[i] != EMPTY_CARD; ++i)
        if (GetSuit(cards[i]) != SPADES)
            return true;
    return false;
}

bool Remove(u16* cards, CardCode card)
{
    for (int i = 0; i < 13 && cards[i] != EMPTY_CARD; ++i)
        if (cards[i] == card) {
            // Closes the gap, since an EMPTY_CARD in the middle would hide the cards behind it
            // from the other helpers.
            for (int j = i; j < 12; ++j)
                cards[j] = cards[j + 1];
            cards[12] = EMPTY_CARD;
            return true;
        }
    return false;
}

} // namespace

// The random seat's bids and cards draw from this one generator, so an extra draw anywhere shifts
// its later choices.
SimTable::SimTable(SimTranscript& transcript, int randomSeat, i32 seed)
    : m_transcript(transcript), m_randomSeat(randomSeat), m_random(seed)
{
}

// Counts and reports without stopping, so one run can show several violations.
void SimTable::Violation(const char* what)
{
    ++counts.violations;
    std::fprintf(stderr, "violation: %s (game %u hand %u)\n", what, spadesState->GetRecord().gamesStarted,
                 spadesState->GetRecord().handNumber);
}

void SimTable::RunDealScript()
{
    const SpadesRecord& r = spadesState->GetRecord();
    // Must be worked out before m_lastGame is updated below. A new game has to start from zero;
    // otherwise the scores must still be those left by the last EndOfHand.
    const bool newGame = static_cast<int>(r.gamesStarted) != m_lastGame;
    for (int team = 0; team < 2; ++team) {
        int expected = newGame ? 0 : m_scoreBefore[team];
        if (r.teamScore[team] != expected)
            Violation("score changed outside the scoring");
    }
    // The hands are copied only after the host's deal script has run. m_dealt stays whole for the
    // check at the end of the hand, while m_held shrinks as cards are played.
    SpadesHeadlessHost::RunDealScript();
    if (newGame) {
        m_lastGame = static_cast<int>(r.gamesStarted);
        m_transcript.Print("game %u\n", r.gamesStarted);
    }
    m_transcript.Print("hand %u dealer %d\n", r.handNumber, r.dealer);
    for (int seat = 0; seat < 4; ++seat) {
        std::copy(r.players[seat].hand, r.players[seat].hand + 13, m_dealt[seat]);
        std::copy(r.players[seat].hand, r.players[seat].hand + 13, m_held[seat]);
        if (CountHeld(m_dealt[seat]) != 13)
            Violation("hand not dealt whole");
        m_transcript.Deal(seat, m_dealt[seat], 13);
    }
    m_bidsLogged = 0;
    m_spadesBroken = false;
    std::fill(std::begin(m_tricksWon), std::end(m_tricksWon), 0);
    m_tricksSeen = 0;
    for (int team = 0; team < 2; ++team) {
        m_scoreBefore[team] = r.teamScore[team];
        m_bagsBefore[team] = r.teamBags[team];
    }
}

void SimTable::LogBids()
{
    const SpadesRecord& r = spadesState->GetRecord();
    // Bidding goes round from the dealer: with dealer 3, the seats are 3, 0, 1, 2. A bid of -1 is
    // not made yet and ends the loop, so repeated calls log each bid once and in order.
    while (m_bidsLogged < 4) {
        const int seat = (r.dealer + m_bidsLogged) % 4;
        const SpadesPlayerRecord& p = r.players[seat];
        if (p.bid == -1)
            break;
        if (p.bid == 0 && p.blind)
            m_transcript.Print("bid %d blind\n", seat);
        else
            m_transcript.Print("bid %d %d\n", seat, p.bid);
        ++m_bidsLogged;
    }
}

void SimTable::SpeakRemark(const SpeechRequest& request, int delayTicks)
{
    const SpadesRecord& r = spadesState->GetRecord();
    const int bidder = (r.dealer + m_bidsLogged) % 4;
    // m_bidsLogged still points at the seat whose bid is not in the transcript. The trick number
    // and the count keep remarks made later in the hand from being taken for bids.
    if (r.trickNumber == 1 && m_bidsLogged < 4 && r.players[bidder].bid != -1) {
        // A bid was just stored; the random seat replaces it with a uniform choice.
        if (bidder == m_randomSeat) {
            // A draw of 14 is passed on as 100; other draws are passed on as they are.
            int choice = static_cast<int>(m_random.GetRandom(15));
            spadesGame->SetBid(bidder, choice == 14 ? 100 : choice, false);
        }
        // Logged after the replacement, so that the transcript shows the bid that counts.
        LogBids();
    }
    SpadesHeadlessHost::SpeakRemark(request, delayTicks);
}

void SimTable::RunPlayCardScript(int seat, CardCode card)
{
    SpadesState& s = *spadesState;
    if (seat == m_randomSeat) {
        // The pick is made among the cards the game itself calls legal; the checks below then
        // judge that card by the table's own rules. With no pick, the card handed in is kept.
        const CardCode pick = SimRandomLegalCard(
            s.GetRecord().players[seat].hand, 13,
            [&](CardCode c) {
                int reason = 0;
                return s.IsLegalPlay(seat, c, &reason);
            },
            [this](int n) { return static_cast<int>(m_random.GetRandom(static_cast<u32>(n))); });
        if (pick != EMPTY_CARD)
            card = pick;
    }
    // Read before the card is passed to the host, so a leader about to lead must still have no
    // card on the table.
    const int leader = s.GetLeader();
    const CardCode led = s.GetPlayerCardPlayed(leader);
    if (seat == leader) {
        if (led != EMPTY_CARD)
            Violation("leader plays twice");
        // Leading a spade early is allowed when the hand holds nothing else.
        if (GetSuit(card) == SPADES && !m_spadesBroken && HoldsNonSpade(m_held[seat]))
            Violation("spade led before spades were broken");
    } else if (led == EMPTY_CARD) {
        Violation("played before the lead");
    } else if (GetSuit(card) != GetSuit(led) && Holds(m_held[seat], GetSuit(led))) {
        Violation("did not follow suit");
    }
    // Comes after the suit checks, which need the hand as it was before this card left it.
    if (!Remove(m_held[seat], card))
        Violation("card played that was not held");
    SpadesHeadlessHost::RunPlayCardScript(seat, card);
}

// Seats are compared in number order, not playing order, which gives the same winner. Say seat 2
// leads the nine of hearts, seat 0 plays the three of spades and seat 1 the king of hearts: seat 0
// takes over from seat 2 by trumping, and the king cannot beat a spade.
int SimTable::ExpectedWinner(int leader, const u16 cards[4]) const
{
    int winner = leader;
    const int led = GetSuit(cards[leader]);
    for (int seat = 0; seat < 4; ++seat) {
        const CardCode c = cards[seat], w = cards[winner];
        const bool trumps = GetSuit(c) == SPADES && GetSuit(w) != SPADES;
        const bool higher = GetSuit(c) == GetSuit(w) && GetRank(c) > GetRank(w);
        if ((GetSuit(c) == led || GetSuit(c) == SPADES) && (trumps || higher))
            winner = seat;
    }
    return winner;
}

void SimTable::RunSweepCardsScript(int winner)
{
    const SpadesRecord& r = spadesState->GetRecord();
    // Trick numbers count from 1, the array from 0.
    const SpadesTrickRecord& t = r.tricks[r.trickNumber - 1];
    for (int seat = 0; seat < 4; ++seat)
        if (t.cards[seat] == EMPTY_CARD || t.cards[seat] != r.players[seat].cardPlayed)
            Violation("trick record differs from the cards played");
    if (ExpectedWinner(t.leader, t.cards) != winner)
        Violation("wrong trick winner");
    // Updated once the trick is complete; that is soon enough, because only a lead is checked
    // against it.
    for (u16 c : t.cards)
        m_spadesBroken = m_spadesBroken || GetSuit(c) == SPADES;
    ++m_tricksWon[winner];
    ++m_tricksSeen;
    m_transcript.Trick(r.trickNumber, t.leader, t.cards, 4, winner);
    SpadesHeadlessHost::RunSweepCardsScript(winner);
}

int SimTable::DoMessageBox(const char* text, const char* caption, u32 flags)
{
    const SpadesRecord& r = spadesState->GetRecord();
    // A box with just an OK button is taken as a claim. Its seat and first trick are kept here,
    // and the cards are checked by AfterStep when the hand is over.
    if (flags == MB_OK) {
        m_claimer = r.seatToAct;
        m_claimFrom = r.trickNumber;
        ++counts.claims;
        if (r.trickNumber < 6 || r.trickNumber > 12)
            Violation("claim offered outside tricks 6 to 12");
        if (m_claimer != r.leader)
            Violation("claim offered to a seat that does not lead");
    }
    return SpadesHeadlessHost::DoMessageBox(text, caption, flags);
}

void SimTable::AfterStep()
{
    const SpadesRecord& r = spadesState->GetRecord();
    // A negative m_claimer means no claim is pending. It is reset at the end, so each claim is
    // replayed once.
    if (m_claimer < 0 || r.trickNumber != SPADES_HAND_OVER)
        return;
    m_transcript.Print("claim %d from %d\n", m_claimer, m_claimFrom);
    // Replays the tricks from the claim to the 13th under the same rules as cards played one by
    // one, taking cards out of m_held. The claimer must lead and win each of them.
    for (int t = m_claimFrom; t <= 13; ++t) {
        const SpadesTrickRecord& tr = r.tricks[t - 1];
        if (tr.leader != m_claimer) {
            Violation("claimed trick not led by the claimer");
            continue;
        }
        const CardCode led = tr.cards[tr.leader];
        // Goes round from the leader, so i == 0 is the lead and the other seats are held to its
        // suit.
        for (int i = 0; i < 4; ++i) {
            const int seat = (tr.leader + i) % 4;
            const CardCode c = tr.cards[seat];
            if (i == 0 && GetSuit(c) == SPADES && !m_spadesBroken && HoldsNonSpade(m_held[seat]))
                Violation("claim leads a spade before spades were broken");
            if (i > 0 && GetSuit(c) != GetSuit(led) && Holds(m_held[seat], GetSuit(led)))
                Violation("claim does not follow suit");
            if (!Remove(m_held[seat], c))
                Violation("claim plays a card that was not held");
        }
        const int winner = ExpectedWinner(tr.leader, tr.cards);
        if (winner != m_claimer)
            Violation("claimer lost a claimed trick");
        for (u16 c : tr.cards)
            m_spadesBroken = m_spadesBroken || GetSuit(c) == SPADES;
        ++m_tricksWon[winner];
        ++m_tricksSeen;
        m_transcript.Trick(t, tr.leader, tr.cards, 4, winner);
    }
    m_claimer = -1;
}

// Works out a team's hand apart from the game's own scoring. Bids of 4 and 3 with 5 and 4 tricks
// give 70 + 2 = 72 and 2 bags; with 9 bags carried in, the total of 11 costs 100, leaving a change
// of -28 and 1 bag.
void SimTable::ScoreTeam(int seatA, int seatB, const int tricks[4], int carried, int* delta, int* bags,
                         int* taken) const
{
    const SpadesRecord& r = spadesState->GetRecord();
    const int ba = r.players[seatA].bid, bb = r.players[seatB].bid;
    int change = 0, newBags = 0;
    if (ba != 0 || bb != 0) {
        // Inside this block taken is the number of tricks and hides the parameter of the same
        // name. When one partner bid nil, only the other's bid and tricks count here.
        int bid = ba + bb, taken = tricks[seatA] + tricks[seatB];
        if (ba == 0) {
            bid = bb;
            taken = tricks[seatB];
        } else if (bb == 0) {
            bid = ba;
            taken = tricks[seatA];
        }
        if (taken < bid) {
            change -= 10 * bid;
        } else {
            change += 10 * bid + (taken - bid);
            newBags += taken - bid;
        }
    }
    // Nil bids are scored seat by seat, so two in one team can go different ways. Tricks taken by
    // a failed nil become bags: a nil with 1 trick beside a partner making 4 exactly gives 40 -
    // 100 = -60 and 1 bag.
    for (int seat : {seatA, seatB}) {
        if (r.players[seat].bid != 0)
            continue;
        const int worth = r.players[seat].blind ? 200 : 100;
        if (tricks[seat] == 0) {
            change += worth;
        } else {
            change -= worth;
            newBags += tricks[seat];
        }
    }
    *taken = newBags;
    // The larger threshold is tested first, since a total of 20 or more would also pass the test
    // for 10.
    int total = carried + newBags;
    if (total >= 20) {
        change -= 200;
        total -= 20;
    } else if (total >= 10) {
        change -= 100;
        total -= 10;
    }
    *delta = change;
    *bags = total;
}

bool SimTable::EndOfHand()
{
    SpadesState& s = *spadesState;
    const SpadesRecord& r = s.GetRecord();
    if (m_tricksSeen != 13)
        Violation("hand without 13 tricks");
    // Sized so that suits 1 to 4 and ranks 2 to 14 index it directly; the range tests come first
    // to keep a bad card from indexing outside it. The 52 cards played must fill 52 different
    // places, so no repeat also means no card is missing.
    bool seen[5][15] = {};
    for (int t = 0; t < 13; ++t)
        for (int seat = 0; seat < 4; ++seat) {
            const CardCode c = r.tricks[t].cards[seat];
            const int suit = GetSuit(c), rank = GetRank(c);
            if (suit < 1 || suit > 4 || rank < 2 || rank > 14 || seen[suit][rank])
                Violation("card played twice or not at all");
            else
                seen[suit][rank] = true;
            if (std::find(m_dealt[seat], m_dealt[seat] + 13, c) == m_dealt[seat] + 13)
                Violation("card played by a seat that was not dealt it");
        }
    for (int seat = 0; seat < 4; ++seat) {
        // m_held is empty only if both the played and the claimed cards were taken out of it.
        if (CountHeld(m_held[seat]) != 0)
            Violation("cards left after the hand");
        if (s.GetTricksWon(seat) != m_tricksWon[seat])
            Violation("tricks won differ");
        const SpadesPlayerRecord& p = r.players[seat];
        if (p.bid == 0) {
            const bool made = m_tricksWon[seat] == 0;
            if (p.blind) {
                ++counts.blindNilBids;
                counts.blindNilsMade += made;
            } else {
                ++counts.nilBids;
                counts.nilsMade += made;
            }
        }
    }

    int delta[2], bags[2], taken[2];
    ScoreTeam(0, 2, m_tricksWon, m_bagsBefore[0], &delta[0], &bags[0], &taken[0]);
    // Team 1 is seats 3 and 1; the order of the two does not affect the result.
    ScoreTeam(3, 1, m_tricksWon, m_bagsBefore[1], &delta[1], &bags[1], &taken[1]);
    for (int team = 0; team < 2; ++team) {
        if (r.teamScore[team] != m_scoreBefore[team] + delta[team] || r.teamBags[team] != bags[team])
            Violation("score or bags differ from the scoring rules");
        counts.bags += taken[team];
        // Uses the bags before the hand, because the record already holds the total after any
        // deduction.
        counts.bagPenalties += m_bagsBefore[team] + taken[team] >= 10;
        // The next deal compares the record with this value to catch a change between hands.
        m_scoreBefore[team] = r.teamScore[team];
    }
    ++counts.hands;
    m_transcript.Print("score team0 %d %d team1 %d %d totals %d %d\n", delta[0], bags[0], delta[1], bags[1],
                       r.teamScore[0], r.teamScore[1]);

    const int playTo = s.GetPlayTo(), loseAt = s.GetLoseAt();
    const int t0 = r.teamScore[0], t1 = r.teamScore[1];
    // Either team reaching the upper or the lower limit ends the game, even when the scores are
    // level, in which case it counts as a tie.
    const bool over = t0 >= playTo || t1 >= playTo || t0 <= loseAt || t1 <= loseAt;
    if (over != s.IsGameOver())
        Violation("end of game differs from the rules");
    if (!over)
        return false;
    ++counts.games;
    if (t0 > t1)
        ++counts.teamWins[0];
    else if (t1 > t0)
        ++counts.teamWins[1];
    else
        ++counts.ties;
    m_transcript.Print("end winner %s\n", t0 > t1 ? "0" : t1 > t0 ? "1" : "none");
    return true;
}
