// The play of the cards: turns, legal cards, trick winners with the Excuse's cases, collecting a
// trick into the won piles, and the card points of the piles.
#include "games/tarot/TarotState.h"

#include "games/tarot/TarotResources.h"
#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "card/TableText.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* kSource = "card\\tarotstate";
// Half a point the Excuse's owner gives when it keeps the Excuse from the winning team.
constexpr int kExcuseDebt = 5;

bool IsTrump(CardCode card) { return GetSuit(card) == TAROT_TRUMPS; }
bool IsSeat(int seat) { return seat >= 0 && seat < TAROT_NUM_PLAYERS; }

// The highest trump rank among the cards, 0 when none.
int HighestTrump(const CardCode* cards, int n)
{
    int high = 0;
    for (int i = 0; i < n; ++i)
        if (IsTrump(cards[i]) && GetRank(cards[i]) > high)
            high = GetRank(cards[i]);
    return high;
}

// The hand must be packed to the front, since the first empty slot ends the search.
bool HoldsTrumpAbove(const CardCode* hand, int high)
{
    for (int i = 0; i < TAROT_MAX_HAND && hand[i] != EMPTY_CARD; ++i)
        if (IsTrump(hand[i]) && GetRank(hand[i]) > high)
            return true;
    return false;
}

// Turns tenths into points for display: 45 gives "4.5", and 40 gives "4" because %g drops the
// trailing zero.
std::string Tenths(int tenths)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", tenths / 10.0);
    return text;
}

} // namespace

// Cards are played in seat order from the leader, so the first seat without one has the turn. The
// answer is -1 when the trick is full or there is no leader.
int TarotState::GetNextPlayer() const
{
    const TarotRecord& r = m_current;
    if (!IsSeat(r.leader))
        return -1;
    int seat = r.leader;
    for (int i = 0; i < TAROT_NUM_PLAYERS; ++i, seat = GetNextSeat(seat))
        if (r.players[seat].cardPlayed == EMPTY_CARD)
            return seat;
    return -1;
}

bool TarotState::IsTrickComplete() const
{
    for (const TarotPlayerRecord& p : m_current.players)
        if (p.cardPlayed == EMPTY_CARD)
            return false;
    return true;
}

bool TarotState::CanPlayCard(int seat, CardCode card, int* reason) const
{
    *reason = TAROT_REFUSE_NONE;
    if (!CheckSeat(seat))
        return false;
    const TarotRecord& r = m_current;
    const CardCode* hand = r.players[seat].hand;
    if (!IsValidCard(card) || !ContainsCard(hand, TAROT_MAX_HAND, card)) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    // The leader may play anything, and the Excuse may be played at any time, whatever was led.
    if (seat == r.leader || card == TAROT_EXCUSE_CARD)
        return true;
    const CardCode lead = r.players[r.leader].cardPlayed;
    if (lead == EMPTY_CARD) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    int led = GetSuit(lead);
    // An Excuse sets no suit. The second player is then as free as a leader, and that card is the
    // one the others have to follow.
    if (lead == TAROT_EXCUSE_CARD) {
        const int second = GetNextSeat(r.leader);
        if (seat == second)
            return true;
        if (r.players[second].cardPlayed == EMPTY_CARD) {
            Assert("false", kSource, __LINE__);
            return false;
        }
        led = GetSuit(r.players[second].cardPlayed);
    }
    CardCode table[TAROT_NUM_PLAYERS];
    for (int s = 0; s < TAROT_NUM_PLAYERS; ++s)
        table[s] = r.players[s].cardPlayed;
    // With no trump on the table high is 0 and no card can be below it. With the 14 on the table,
    // a hand of 9 and 17 may not play the 9, but a hand of 9 and 12 may, as it holds nothing
    // higher.
    const int high = HighestTrump(table, TAROT_NUM_PLAYERS);
    const bool below = IsTrump(card) && GetRank(card) < high && HoldsTrumpAbove(hand, high);
    if (GetSuit(card) != led) {
        // The duties are tested in order: follow the suit led; when void in it, a trump has to
        // beat the highest one if the hand can; and a plain card is refused while the hand still
        // has a trump.
        if (CountTarotCardsInSuit(hand, TAROT_MAX_HAND, led) > 0) {
            *reason = TAROT_REFUSE_FOLLOW;
            return false;
        }
        if (below) {
            *reason = TAROT_REFUSE_OVERTRUMP;
            return false;
        }
        if (!IsTrump(card) && CountTarotCardsInSuit(hand, TAROT_MAX_HAND, TAROT_TRUMPS) > 0) {
            *reason = TAROT_REFUSE_TRUMP;
            return false;
        }
    } else if (led == TAROT_TRUMPS && below) {
        *reason = TAROT_REFUSE_OVERTRUMP;
        return false;
    }
    return true;
}

// Does not ask whether the move is legal; that is CanPlayCard's task and belongs before this call,
// because the card leaves the hand here.
void TarotState::PlayCard(int seat, CardCode card)
{
    if (!CheckSeat(seat))
        return;
    TarotPlayerRecord& p = m_current.players[seat];
    // Tested before the card is removed, so a second play in the same trick leaves the hand whole.
    if (p.cardPlayed != EMPTY_CARD) {
        Assert("GetPlayerCardPlayed(p) == EMPTY_CARD", kSource, __LINE__);
        return;
    }
    RemoveCardFromArray(p.hand, TAROT_MAX_HAND, card);
    p.cardPlayed = card;
}

// Judges the cards it is given, not those in the record, so it serves finished tricks, unfinished
// ones and trial plays alike. Empty seats are passed over, but the leader must have played. It
// returns -1 when the trick cannot be judged.
int TarotState::FindTrickWinner(int trick, int leader, const CardCode cards[TAROT_NUM_PLAYERS],
                                int leaderTeamTricks) const
{
    if (leader < 0 || leader >= TAROT_NUM_PLAYERS || cards[leader] == EMPTY_CARD) {
        Assert("false", kSource, __LINE__);
        return -1;
    }
    int led = GetSuit(cards[leader]);
    int best = leader;
    if (cards[leader] == TAROT_EXCUSE_CARD) {
        // The Excuse wins only here: led to the last trick by a team that has taken all the tricks
        // before it.
        if (trick == TAROT_NUM_TRICKS && leaderTeamTricks == TAROT_NUM_TRICKS - 1)
            return leader;
        // Otherwise the second card sets the suit and is the first to beat, so it must be there.
        best = GetNextSeat(leader);
        if (cards[best] == EMPTY_CARD) {
            Assert("false", kSource, __LINE__);
            return -1;
        }
        led = GetSuit(cards[best]);
    }
    // The walk begins after the first card to beat. Following an Excuse lead it can come round to
    // the leader again, whose Excuse is passed over.
    int seat = GetNextSeat(best);
    for (int i = 0; i < 3; ++i, seat = GetNextSeat(seat))
        if (cards[seat] != EMPTY_CARD && cards[seat] != TAROT_EXCUSE_CARD &&
            IsHigherCardInTrick(cards[seat], cards[best], led, TAROT_TRUMPS))
            best = seat;
    return best;
}

// Works in the middle of a trick and tells who leads so far. When the Excuse was led, the second
// card has to be down as well.
int TarotState::GetCurrentWinner() const
{
    const TarotRecord& r = m_current;
    if (!IsSeat(r.leader) || r.players[r.leader].cardPlayed == EMPTY_CARD) {
        Assert("false", kSource, __LINE__);
        return 0;
    }
    CardCode cards[TAROT_NUM_PLAYERS];
    for (int s = 0; s < TAROT_NUM_PLAYERS; ++s)
        cards[s] = r.players[s].cardPlayed;
    return FindTrickWinner(r.trickNumber, r.leader, cards, GetTeamTricksWon(GetTeam(r.leader)));
}

bool TarotState::WouldWinTrick(int seat, CardCode card) const
{
    const TarotRecord& r = m_current;
    if (!CheckSeat(seat))
        return false;
    if (!IsSeat(r.leader) || r.players[r.leader].cardPlayed == EMPTY_CARD) {
        Assert("false", kSource, __LINE__);
        return true;
    }
    if (r.players[seat].cardPlayed != EMPTY_CARD) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    CardCode cards[TAROT_NUM_PLAYERS];
    for (int s = 0; s < TAROT_NUM_PLAYERS; ++s)
        cards[s] = r.players[s].cardPlayed;
    // Laid in the local copy only, so the record stays untouched. The answer covers the cards
    // played so far; seats still to play may beat it.
    cards[seat] = card;
    return FindTrickWinner(r.trickNumber, r.leader, cards, GetTeamTricksWon(GetTeam(r.leader))) == seat;
}

// Works out a finished trick again from its record, with t counted from 1. A null text asks for
// the winner alone, which is how the trick counters use it; otherwise the buffer must hold
// TAROT_SCORE_LINE_SIZE characters.
int TarotState::GetTrickResult(int t, char* text) const
{
    if (t < 1 || t > TAROT_NUM_TRICKS || m_current.tricks[t - 1].leader == -1) {
        Assert("false", kSource, __LINE__);
        return -1;
    }
    const TarotTrickRecord& tr = m_current.tricks[t - 1];
    const int leader = tr.leader;
    const bool excuseLed = tr.cards[leader] == TAROT_EXCUSE_CARD;
    // The leader's team's earlier tricks decide only an Excuse led to the last trick.
    int k = 0;
    // Counted here and not with GetTeamTricksWon, which calls this method: once trickNumber is
    // past the last trick, the two would call each other without end. The 0 passed for earlier
    // tricks is enough, as the leader's count matters in the last trick alone.
    if (t == TAROT_NUM_TRICKS && excuseLed)
        for (int e = 1; e < t; ++e) {
            const TarotTrickRecord& earlier = m_current.tricks[e - 1];
            const int w = FindTrickWinner(e, earlier.leader, earlier.cards, 0);
            k += w != -1 && GetTeam(w) == GetTeam(leader);
        }
    const int winner = FindTrickWinner(t, leader, tr.cards, k);
    if (winner == -1 || !text)
        return winner;
    int points = 0, excuseSeat = -1;
    for (int s = 0; s < TAROT_NUM_PLAYERS; ++s) {
        points += GetCardPoints(tr.cards[s]);
        if (tr.cards[s] == TAROT_EXCUSE_CARD)
            excuseSeat = s;
    }
    // Of the Excuse's 45 tenths only 5 stay in the sum when the other team wins. A king, the
    // Excuse and two low cards make 45 + 45 + 5 + 5 = 100, and 60 is shown as "6".
    if (excuseSeat != -1 && GetTeam(excuseSeat) != GetTeam(winner))
        points -= 40;
    TableContext& table = GetTableContext();
    std::string line = FormatTableText(GetText(TAROT_TEXT_TRICK_RESULT),
                                       {table.GetPlayerName(leader), table.GetPlayerName(winner), Tenths(points)});
    i32 more = 0;
    if (excuseSeat == -1) {
        if (t == TAROT_NUM_TRICKS && ContainsCard(tr.cards, TAROT_NUM_PLAYERS, TAROT_PETIT))
            more = TAROT_TEXT_PETIT_LAST;
    } else if (t == TAROT_NUM_TRICKS) {
        // k can reach all the earlier tricks only when the Excuse was led, since it stays 0
        // otherwise.
        more = k == TAROT_NUM_TRICKS - 1 && excuseLed ? TAROT_TEXT_EXCUSE_SLAM : TAROT_TEXT_EXCUSE_LAST;
    } else {
        more = GetTeam(excuseSeat) == GetTeam(winner) ? TAROT_TEXT_EXCUSE_OWN_TEAM : TAROT_TEXT_EXCUSE_KEPT;
    }
    if (more)
        line += GetText(more);
    std::snprintf(text, TAROT_SCORE_LINE_SIZE, "%s", line.c_str());
    return winner;
}

int TarotState::GetTricksWon(int seat) const
{
    if (!CheckSeat(seat))
        return 0;
    int won = 0;
    // Stops before trickNumber, so the trick on the table does not count until the number has
    // moved on.
    for (int t = 1; t < m_current.trickNumber && t <= TAROT_NUM_TRICKS; ++t)
        won += m_current.tricks[t - 1].leader != -1 && GetTrickResult(t, nullptr) == seat;
    return won;
}

int TarotState::GetTeamTricksWon(int team) const
{
    int won = 0;
    for (int t = 1; t < m_current.trickNumber && t <= TAROT_NUM_TRICKS; ++t) {
        if (m_current.tricks[t - 1].leader == -1)
            continue;
        const int w = GetTrickResult(t, nullptr);
        // The -1 is sorted out first, so GetTeam is asked only about a real seat.
        won += w != -1 && GetTeam(w) == team;
    }
    return won;
}

// Stores the trick in its record, moves the cards to the won piles and makes the winner the next
// leader. It has to run once for each trick, since the leader it judges by is replaced. The cards
// on the table and trickNumber stay as they are; the sweep script clears and raises them
// afterwards.
int TarotState::CollectTrick(bool* oudlerTaken, bool* trumpPlayed, bool* winnerTrumped, int* points)
{
    TarotRecord& r = m_current;
    *oudlerTaken = *trumpPlayed = *winnerTrumped = false;
    *points = 0;
    if (r.trickNumber < 1 || r.trickNumber > TAROT_NUM_TRICKS) {
        Assert("false", kSource, __LINE__);
        return -1;
    }
    CardCode cards[TAROT_NUM_PLAYERS];
    for (int s = 0; s < TAROT_NUM_PLAYERS; ++s)
        cards[s] = r.players[s].cardPlayed;
    // trickNumber still names this trick, so the team's count covers only the earlier ones, as the
    // last-trick rule of the Excuse needs.
    const int winner = FindTrickWinner(r.trickNumber, r.leader, cards, GetTeamTricksWon(GetTeam(r.leader)));
    if (winner == -1) {
        Assert("false", kSource, __LINE__);
        return -1;
    }
    TarotTrickRecord& tr = r.tricks[r.trickNumber - 1];
    // The old leader is kept with the trick before r.leader is overwritten; GetTrickResult needs
    // it to find the winner again.
    tr.leader = r.leader;
    std::memcpy(tr.cards, cards, sizeof tr.cards);
    r.leader = winner;
    int excuseSeat = -1;
    for (int s = 0; s < TAROT_NUM_PLAYERS; ++s) {
        const CardCode card = cards[s];
        if (IsTrump(card)) {
            *trumpPlayed = true;
            if (s == winner)
                *winnerTrumped = true;
        }
        // Set aside until the loop is over, because its pile depends on the trick number and not
        // only on the winner.
        if (card == TAROT_EXCUSE_CARD) {
            *points += kExcuseDebt;
            excuseSeat = s;
            continue;
        }
        AddCardToArray(r.players[winner].won, TAROT_DECK_SIZE, card);
        *points += GetCardPoints(card);
        if (IsOudler(card))
            *oudlerTaken = true;
    }
    if (excuseSeat != -1) {
        // In the last trick the Excuse goes to the winner like any other card. Before that it
        // returns to its owner's pile, and excuseKept notes that the other team won the trick and
        // is owed half a point.
        if (r.trickNumber == TAROT_NUM_TRICKS) {
            AddCardToArray(r.players[winner].won, TAROT_DECK_SIZE, TAROT_EXCUSE_CARD);
            *oudlerTaken = true;
        } else {
            AddCardToArray(r.players[excuseSeat].won, TAROT_DECK_SIZE, TAROT_EXCUSE_CARD);
            if (GetTeam(excuseSeat) != GetTeam(winner))
                r.excuseKept = 1;
        }
    }
    return winner;
}

// Values are in tenths of a point, so halves stay whole numbers. Over the 78 cards they add up to
// 910, which is 91 points.
int TarotState::GetCardPoints(CardCode card)
{
    // Comes before the trump test, which would give the petit and the 21 only 5.
    if (IsOudler(card))
        return 45;
    if (IsTrump(card))
        return 5;
    switch (GetRank(card)) {
    case TAROT_KING: return 45;
    case TAROT_QUEEN: return 35;
    case TAROT_KNIGHT: return 25;
    case TAROT_JACK: return 15;
    default: return 5;
    }
}

// The sum stays in tenths; callers divide after adding piles together, so that halves can pair up
// first.
int TarotState::GetWonPoints(int seat) const
{
    if (!CheckSeat(seat))
        return 0;
    int tenths = 0;
    const u16* won = m_current.players[seat].won;
    for (int i = 0; i < TAROT_DECK_SIZE && won[i] != EMPTY_CARD; ++i)
        tenths += GetCardPoints(won[i]);
    return tenths;
}

int TarotState::GetChienPoints() const
{
    int tenths = 0;
    for (u16 card : m_current.chien)
        if (card != EMPTY_CARD)
            tenths += GetCardPoints(card);
    // The division drops a half point: 65 tenths give 6.
    return tenths / 10;
}

int TarotState::GetTakerPoints() const
{
    const TarotRecord& r = m_current;
    if (r.taker == -1) {
        Assert("false", kSource, __LINE__);
        return 0;
    }
    int p = GetWonPoints(r.taker);
    // The Excuse's owner holds all 45 tenths in the pile but owes 5 for it. If the taker kept it,
    // a pile of 405 becomes 400 and gives 40; if a defender did, the taker gains the 5 instead.
    if (r.excuseKept)
        p += GetCardWinnerTeam(TAROT_EXCUSE_CARD) == TAROT_TEAM_TAKER ? -kExcuseDebt : kExcuseDebt;
    return p / 10;
}

int TarotState::GetDefenderPoints() const
{
    const TarotRecord& r = m_current;
    if (r.taker == -1) {
        Assert("false", kSource, __LINE__);
        return 0;
    }
    int p = 0;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat)
        if (seat != r.taker)
            p += GetWonPoints(seat);
    // The mirror of the taker's case, applied once to the defenders' joint sum, so what one side
    // gives the other receives.
    if (r.excuseKept)
        p += GetCardWinnerTeam(TAROT_EXCUSE_CARD) == TAROT_TEAM_DEFENCE ? -kExcuseDebt : kExcuseDebt;
    return p / 10;
}

// Suit 0 stands for every suit, and both rank limits are included.
int TarotState::CountWonCards(int seat, int suit, int minRank, int maxRank) const
{
    if (!CheckSeat(seat))
        return 0;
    int n = 0;
    const u16* won = m_current.players[seat].won;
    for (int i = 0; i < TAROT_DECK_SIZE && won[i] != EMPTY_CARD; ++i)
        n += (suit == 0 || GetSuit(won[i]) == suit) && GetRank(won[i]) >= minRank && GetRank(won[i]) <= maxRank;
    return n;
}

// Gives -1 until the card is in a won pile. For a kept Excuse it is the owner's seat, not that of
// the trick's winner.
int TarotState::GetCardWinner(CardCode card) const
{
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat)
        if (ContainsCard(m_current.players[seat].won, TAROT_DECK_SIZE, card))
            return seat;
    return -1;
}

int TarotState::GetCardWinnerTeam(CardCode card) const
{
    const int seat = GetCardWinner(card);
    return seat == -1 ? -1 : GetTeam(seat);
}

int TarotState::GetTeamOudlers(int team) const
{
    int n = 0;
    // An oudler that nobody has won yet gives team -1 and so counts for neither side.
    for (CardCode card : {TAROT_PETIT, TAROT_21, TAROT_EXCUSE_CARD})
        n += GetCardWinnerTeam(card) == team;
    return n;
}

// Searches the recorded tricks only, by the cards as they were played. A card still in a hand, in
// the chien or in the trick on the table gives -1; trick numbers start at 1.
int TarotState::GetTrickOfCard(CardCode card) const
{
    for (int t = 0; t < TAROT_NUM_TRICKS; ++t)
        if (m_current.tricks[t].leader != -1 && ContainsCard(m_current.tricks[t].cards, TAROT_NUM_PLAYERS, card))
            return t + 1;
    return -1;
}
