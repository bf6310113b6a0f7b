/*
 * Keeps the record of a Spades game and answers questions about turns, legal plays, tricks and
 * scores from it. The bidder or player to act is not read from a stored turn but worked out from
 * the bids, the leader and the cards on the table. PlayCard moves a card from hand to table,
 * EndTrick copies the table into the trick list, and ClearCardsPlayed then empties the table.
 * Trick counts and voids are recomputed from that list, so it must be filled before ScoreHand
 * runs. Separate copies of the record hold the start of the hand and the game set aside during a
 * replay.
 */
#include "games/spades/SpadesState.h"
#include "games/spades/SpadesResources.h"

#include "card/TableContext.h"
#include "games/spades/SpadesText.h"
#include "base/MessageTexts.h"
#include "base/RandomNumbers.h"
#include "base/Assert.h"

#include <cstring>

SpadesState* spadesState = nullptr;

namespace {

constexpr const char* kSource = "card\\spadesstate";

// Message texts of the trick review and the scoring sheets.

// The block used when no player is logged in: the defaults, never written back.
const u8* DefaultSettings()
{
    static u8 block[SPADES_SETTINGS_SIZE];
    static bool made = false;
    // The block is filled on the first call and shared by all later ones, which is why it is
    // handed out as const.
    if (!made) {
        InitSpadesSettings(block);
        made = true;
    }
    return block;
}

bool IsRealCard(CardCode card) { return card != EMPTY_CARD && card != HIDDEN_CARD; }

bool HandHolds(const u16* hand, CardCode card)
{
    // The scan stops at the first empty slot, so a hand must be kept without gaps: a card behind a
    // gap would not be found.
    for (int i = 0; i < SPADES_HAND_SIZE && hand[i] != EMPTY_CARD; ++i)
        if (hand[i] == card)
            return true;
    return false;
}

} // namespace

// Starts all three records from the same zeroed bytes, so that none is read uninitialised. Init
// also marks the seat to act as none.
SpadesState::SpadesState()
{
    std::memset(&m_current, 0, sizeof m_current);
    m_handStart = m_current;
    m_replayBackup = m_current;
}

void SpadesState::Init()
{
    std::memset(&m_current, 0, sizeof m_current);
    m_current.gamesStarted = 0;
    // Seat 0 is a real seat, so "nobody" has to be -1 and not the zero left by memset.
    m_current.seatToAct = -1;
    m_handStart = m_current;
    m_replayBackup = m_current;
}

// Resets only what belongs to a game. The record is not cleared as a whole, so the count of games
// started carries on from one game to the next.
void SpadesState::NewGame()
{
    SpadesRecord& r = m_current;
    ++r.gamesStarted;
    r.handNumber = 1;
    r.dealer = static_cast<i8>(RandomBelow(SPADES_NUM_PLAYERS));
    // The seat after the dealer leads the first trick; dealer 3 gives leader 0.
    r.leader = static_cast<i8>(GetNextPlayer(r.dealer));
    for (int team = 0; team < 2; ++team) {
        r.teamScore[team] = 0;
        r.teamBags[team] = 0;
    }
    r.standingsStep = 0;
    r.scoringStep = 0;
    r.gameEndStep = 0;
    // Comes last because NewHand copies the record into m_handStart, and that copy must already
    // hold the new dealer, leader and scores.
    NewHand();
}

// Clears what belongs to one hand and leaves the dealer, leader, hand number and scores alone.
void SpadesState::NewHand()
{
    SpadesRecord& r = m_current;
    for (SpadesPlayerRecord& p : r.players) {
        // A bid of 0 is a nil bid, so "not yet bid" needs -1. GetCurrentBidder looks for this
        // value.
        p.bid = -1;
        p.blind = 1;
        p.cardPlayed = EMPTY_CARD;
        // A claim plays the last tricks out of copies and leaves the hands as they were; the deal
        // adds to the first empty slot, so the hands must start empty.
        std::memset(p.hand, 0, sizeof p.hand);
    }
    for (SpadesTrickRecord& t : r.tricks) {
        // Marks a trick that has not been recorded. GetTricksWon skips such tricks and
        // ReplayFromTrick keeps the first leader for them.
        t.leader = -1;
        std::memset(t.cards, 0, sizeof t.cards);
    }
    r.trickNumber = 0;
    r.claimOffered = 0;
    r.trickTalkStep = 0;
    r.sweepStep = 0;
    r.bidPause = 0;
    r.playPause = 0;
    r.seatToAct = -1;
    // Taken while the hands are still empty; GetCurrentBidder replaces it when the dealer is about
    // to bid in trick 1.
    m_handStart = r;
}

// Must follow EndTrick, which still reads these cards. Once they are cleared, GetNextToPlay starts
// again from the leader.
void SpadesState::ClearCardsPlayed()
{
    for (SpadesPlayerRecord& p : m_current.players)
        p.cardPlayed = EMPTY_CARD;
}

// Rebuilds the position at the start of a trick by going back to the hand as dealt and taking out
// the cards already played. For trick 4, tricks 1 to 3 are copied back and each hand loses its
// three cards; trick 4 and later ones stay blank as in the snapshot.
void SpadesState::ReplayFromTrick(int trick, bool rebid)
{
    if (trick < 1 || trick > SPADES_NUM_TRICKS) {
        Assert("false", kSource, __LINE__);
        return;
    }
    // Must be saved before m_current is overwritten: the bids and tricks below are read from it,
    // and EndReplay returns to it.
    m_replayBackup = m_current;
    m_current = m_handStart;
    const SpadesRecord& backup = m_replayBackup;
    // The bids stay open only when the replay starts at trick 1 and a new auction is wanted. From
    // a later trick the old bids are restored whatever rebid says.
    if (!(trick == 1 && rebid)) {
        for (int seat = 0; seat < SPADES_NUM_PLAYERS; ++seat) {
            m_current.players[seat].bid = backup.players[seat].bid;
            m_current.players[seat].blind = backup.players[seat].blind;
        }
    }
    for (int t = 1; t < trick; ++t) {
        m_current.tricks[t - 1] = backup.tricks[t - 1];
        for (int seat = 0; seat < SPADES_NUM_PLAYERS; ++seat)
            RemoveCardFromArray(m_current.players[seat].hand, SPADES_HAND_SIZE, backup.tricks[t - 1].cards[seat]);
    }
    m_current.trickNumber = static_cast<i8>(trick);
    // A trick the hand never reached keeps the hand's first leader.
    if (backup.tricks[trick - 1].leader >= 0)
        m_current.leader = static_cast<i8>(backup.tricks[trick - 1].leader);
}

// Drops everything that happened in m_current since ReplayFromTrick, scores included. m_handStart
// is not restored here.
void SpadesState::EndReplay() { m_current = m_replayBackup; }

void SpadesState::SetRecords(const SpadesRecord& current, const SpadesRecord& handStart)
{
    m_current = current;
    m_handStart = handStart;
}

// Reports a seat outside the table and leaves the fallback to the caller, which must not index
// players after a false answer.
bool SpadesState::CheckSeat(int seat) const
{
    if (seat >= 0 && seat < SPADES_NUM_PLAYERS)
        return true;
    Assert("false", kSource, __LINE__);
    return false;
}

// A bad seat is reported, but an index outside the hand quietly reads as an empty slot.
CardCode SpadesState::GetPlayerCard(int seat, int index) const
{
    if (!CheckSeat(seat) || index < 0 || index >= SPADES_HAND_SIZE)
        return EMPTY_CARD;
    return m_current.players[seat].hand[index];
}

CardCode SpadesState::GetPlayerCardPlayed(int seat) const
{
    return CheckSeat(seat) ? m_current.players[seat].cardPlayed : EMPTY_CARD;
}

// The answer -1 means either that the seat has not bid or that the seat is not valid.
int SpadesState::GetBid(int seat) const { return CheckSeat(seat) ? m_current.players[seat].bid : -1; }

bool SpadesState::IsBlind(int seat) const { return CheckSeat(seat) && m_current.players[seat].blind != 0; }

// Bidding starts with the dealer and goes round, so dealer 2 gives the order 2, 3, 0, 1. The
// method is not const because it also refreshes m_handStart, on every call, as long as the dealer
// is unbid and still blind in trick 1.
int SpadesState::GetCurrentBidder()
{
    const SpadesRecord& r = m_current;
    if (r.trickNumber > SPADES_NUM_TRICKS)
        return -1;
    for (int i = 0; i < SPADES_NUM_PLAYERS; ++i) {
        int seat = (r.dealer + i) % SPADES_NUM_PLAYERS;
        if (r.players[seat].bid == -1) {
            // The snapshot holds the hand as dealt, before anyone has bid or looked at it.
            if (r.trickNumber == 1 && seat == r.dealer && r.players[seat].blind)
                m_handStart = m_current;
            return seat;
        }
    }
    return -1;
}

// Looks round from the leader for the first seat without a card on the table. It doesn't check the
// bidding, and -1 means that the trick is full or the hand is over.
int SpadesState::GetNextToPlay() const
{
    const SpadesRecord& r = m_current;
    if (r.trickNumber > SPADES_NUM_TRICKS)
        return -1;
    for (int i = 0; i < SPADES_NUM_PLAYERS; ++i) {
        int seat = (r.leader + i) % SPADES_NUM_PLAYERS;
        if (r.players[seat].cardPlayed == EMPTY_CARD)
            return seat;
    }
    return -1;
}

int SpadesState::GetCurrentPlayer()
{
    int bidder = GetCurrentBidder();
    // Bids must be asked for first: during the auction the table is empty, and GetNextToPlay would
    // already name the leader.
    return bidder != -1 ? bidder : GetNextToPlay();
}

bool SpadesState::IsCurrentPlayerHuman()
{
    int seat = GetCurrentPlayer();
    // Nobody is to act when the trick is full and not yet cleared, or when the hand is over, so
    // callers should ask only between those moments.
    if (seat == -1) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    return GetTableContext().IsPlayerHuman(seat);
}

// A game can be dropped only in its first hand, before any human has bid. Bids by computer players
// do not count, and a replay never qualifies.
bool SpadesState::CanDiscardGame()
{
    if (GetTableContext().IsReplaying())
        return false;
    if (m_current.handNumber != 1)
        return false;
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; ++seat)
        if (GetTableContext().IsPlayerHuman(seat) && m_current.players[seat].bid != -1)
            return false;
    return true;
}

int SpadesState::GetSkillLevel()
{
    if (IsCurrentPlayerHuman())
        Assert("!IsCurrentPlayerHuman()", kSource, __LINE__);
    int seat = GetCurrentPlayer();
    // A computer player whose partner is human plays at level 3 whatever the option says. The
    // other computer seats use the stored option.
    if (seat >= 0 && GetTableContext().IsPlayerHuman(GetPartnerSeat(seat)))
        return 3;
    return GetSkillOption();
}

// Looks only at recorded tricks before the given one, so for trick 1 the answer is false. One
// spade in any of them is enough.
bool SpadesState::AreSpadesBrokenBefore(int trick) const
{
    for (int t = 1; t < trick && t <= SPADES_NUM_TRICKS; ++t)
        for (u16 c : m_current.tricks[t - 1].cards)
            if (c != EMPTY_CARD && GetSuit(c) == SPADES)
                return true;
    return false;
}

// Tells whether the current trick is the one that breaks spades. If an earlier trick broke them
// the answer is false, even with a spade on the table.
bool SpadesState::IsSpadeInCurrentTrick() const
{
    if (AreSpadesBrokenBefore(m_current.trickNumber))
        return false;
    for (const SpadesPlayerRecord& p : m_current.players)
        if (p.cardPlayed != EMPTY_CARD && GetSuit(p.cardPlayed) == SPADES)
            return true;
    return false;
}

bool SpadesState::AreSpadesBroken(bool includeCurrentTrick) const
{
    if (AreSpadesBrokenBefore(m_current.trickNumber))
        return true;
    return includeCurrentTrick && IsSpadeInCurrentTrick();
}

// Counts only tricks below the current trick number; cards now on the table are not included. Zero
// stands for "any" in rank and suit, and a search for one card can't use it.
bool SpadesState::WasCardPlayed(int rank, int suit) const
{
    bool ok = true;
    if (rank == 0) {
        Assert("rank != ANY_RANK", kSource, __LINE__);
        ok = false;
    }
    if (suit == 0) {
        Assert("suit != ANY_SUIT", kSource, __LINE__);
        ok = false;
    }
    if (!ok)
        return false;
    CardCode card = MakeCard(rank, suit);
    for (int t = 1; t < m_current.trickNumber && t <= SPADES_NUM_TRICKS; ++t)
        for (u16 c : m_current.tricks[t - 1].cards)
            if (c == card)
                return true;
    return false;
}

// Both ends of the range are included, each played card adds one, and a low rank above the high
// one gives 0.
int SpadesState::CountCardsPlayed(int suit, int lowRank, int highRank) const
{
    int n = 0;
    for (int rank = lowRank; rank <= highRank; ++rank)
        n += WasCardPlayed(rank, suit);
    return n;
}

// Works from the rules in IsLegalPlay. A leader may open unbroken spades only with nothing but
// spades in hand, so such a lead shows a void in clubs, diamonds and hearts. Any other seat shows
// a void in the led suit by playing a different one.
bool SpadesState::ShowedVoid(int trick, int seat, int suit, int leader, const u16 cards[SPADES_NUM_PLAYERS]) const
{
    if (!CheckSeat(seat) || !CheckSeat(leader))
        return false;
    if (seat == leader) {
        return !AreSpadesBrokenBefore(trick) && cards[leader] != EMPTY_CARD && GetSuit(cards[leader]) == SPADES &&
               suit >= CLUBS && suit <= HEARTS;
    }
    if (cards[seat] == EMPTY_CARD)
        return false;
    // Without a led card the suit becomes NOSUIT, which matches none of the four real suits.
    int led = cards[leader] != EMPTY_CARD ? GetSuit(cards[leader]) : NOSUIT;
    return suit == led && GetSuit(cards[seat]) != suit;
}

bool SpadesState::HasShownVoid(int seat, int suit) const
{
    const SpadesRecord& r = m_current;
    for (int t = 1; t < r.trickNumber && t <= SPADES_NUM_TRICKS; ++t)
        if (ShowedVoid(t, seat, suit, r.tricks[t - 1].leader, r.tricks[t - 1].cards))
            return true;
    if (r.trickNumber < 1 || r.trickNumber > SPADES_NUM_TRICKS)
        return false;
    // The running trick is not in the trick list until EndTrick, so the cards on the table are
    // gathered into the same layout and tested separately.
    u16 onTable[SPADES_NUM_PLAYERS];
    for (int s = 0; s < SPADES_NUM_PLAYERS; ++s)
        onTable[s] = r.players[s].cardPlayed;
    return ShowedVoid(r.trickNumber, seat, suit, r.leader, onTable);
}

// Includes the given trick itself, which must be finished; the current trick is reported as an
// error.
bool SpadesState::HadShownVoidByTrick(int trick, int seat, int suit) const
{
    const SpadesRecord& r = m_current;
    if (trick >= r.trickNumber) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    for (int t = 1; t <= trick && t <= SPADES_NUM_TRICKS; ++t)
        if (ShowedVoid(t, seat, suit, r.tricks[t - 1].leader, r.tricks[t - 1].cards))
            return true;
    return false;
}

// Records the trick and makes its winner the next leader. It neither clears the table nor raises
// the trick number, and GetTricksWon won't count the trick until that number has moved past it.
int SpadesState::EndTrick()
{
    SpadesRecord& r = m_current;
    if (r.trickNumber < 1 || r.trickNumber > SPADES_NUM_TRICKS) {
        Assert("false", kSource, __LINE__);
        return -1;
    }
    SpadesTrickRecord& t = r.tricks[r.trickNumber - 1];
    // The leader is stored before r.leader changes below, because the winner of the trick can be
    // worked out again only from the seat that led it.
    t.leader = r.leader;
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; ++seat)
        t.cards[seat] = r.players[seat].cardPlayed;
    int winner = GetCurrentTrickWinner();
    if (winner >= 0)
        r.leader = static_cast<i8>(winner);
    return winner;
}

// Goes round from the leader and keeps the best card so far. If seat 1 leads a low heart, seat 2
// plays a higher heart, seat 3 a spade and seat 0 a diamond, the winner moves from 1 to 2 to 3 and
// stays there. Empty places are skipped, so an unfinished trick works too, but the leader's card
// must be present.
int SpadesState::GetWinningSeat(int leader, const u16 cards[SPADES_NUM_PLAYERS]) const
{
    if (leader < 0 || leader >= SPADES_NUM_PLAYERS || cards[leader] == EMPTY_CARD) {
        Assert("false", kSource, __LINE__);
        return -1;
    }
    int led = GetSuit(cards[leader]);
    int winner = leader;
    for (int i = 1; i < SPADES_NUM_PLAYERS; ++i) {
        int seat = (leader + i) % SPADES_NUM_PLAYERS;
        if (cards[seat] != EMPTY_CARD && IsHigherCardInTrick(cards[seat], cards[winner], led, SPADES))
            winner = seat;
    }
    return winner;
}

int SpadesState::GetCurrentTrickWinner() const
{
    const SpadesRecord& r = m_current;
    // Before the lead the leader counts as winning; GetWinningSeat would report the missing card
    // as an error.
    if (r.players[r.leader].cardPlayed == EMPTY_CARD)
        return r.leader;
    u16 onTable[SPADES_NUM_PLAYERS];
    for (int s = 0; s < SPADES_NUM_PLAYERS; ++s)
        onTable[s] = r.players[s].cardPlayed;
    return GetWinningSeat(r.leader, onTable);
}

int SpadesState::GetTrickWinner(int trick, char* text) const
{
    if (trick < 1 || trick > SPADES_NUM_TRICKS || m_current.tricks[trick - 1].leader < 0) {
        Assert("false", kSource, __LINE__);
        return -1;
    }
    const SpadesTrickRecord& t = m_current.tricks[trick - 1];
    int winner = GetWinningSeat(t.leader, t.cards);
    // The text is optional, and callers that want only the seat pass null.
    if (text && winner >= 0)
        FormatMessage(text, SPADES_SCORE_LINE_SIZE, SPADES_TEXT_TRICK_WINNER,
                      {GetTableContext().GetPlayerName(t.leader), GetTableContext().GetPlayerName(winner)});
    return winner;
}

// Replays the recorded tricks on each call, so there is no separate count to keep in step. The
// running trick is left out.
int SpadesState::GetTricksWon(int seat) const
{
    int won = 0;
    for (int t = 1; t < m_current.trickNumber && t <= SPADES_NUM_TRICKS; ++t) {
        const SpadesTrickRecord& tr = m_current.tricks[t - 1];
        if (tr.leader >= 0 && GetWinningSeat(tr.leader, tr.cards) == seat)
            ++won;
    }
    return won;
}

// A false answer sets reason to 1 for a spade led too early and 2 for not following suit. It stays
// 0 when the call itself is wrong, such as a seat out of turn or a card not in the hand.
bool SpadesState::IsLegalPlay(int seat, CardCode card, int* reason)
{
    *reason = 0;
    if (seat != GetCurrentPlayer() || !IsRealCard(card) || !CheckSeat(seat) ||
        !HandHolds(m_current.players[seat].hand, card)) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    const u16* hand = m_current.players[seat].hand;
    if (seat == m_current.leader) {
        // Compares the whole hand with its spades. With 5 cards, 2 of them spades, 5 > 2 refuses
        // the lead; with 3 cards, all spades, 3 > 3 is false and the lead is allowed.
        if (GetSuit(card) == SPADES && !AreSpadesBroken(false) &&
            CountCardsInSuit(hand, SPADES_HAND_SIZE, 0) > CountCardsInSuit(hand, SPADES_HAND_SIZE, SPADES)) {
            *reason = 1;
            return false;
        }
        return true;
    }
    CardCode led = m_current.players[m_current.leader].cardPlayed;
    if (led == EMPTY_CARD) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    // Another suit may be played only when the hand holds no card of the led suit; any card,
    // spades included, will then do.
    if (GetSuit(card) != GetSuit(led) && CountCardsInSuit(hand, SPADES_HAND_SIZE, GetSuit(led)) > 0) {
        *reason = 2;
        return false;
    }
    return true;
}

// Moves the card from the hand to the table. It checks turn and possession but not the rules of
// play, for which IsLegalPlay must be asked first.
void SpadesState::PlayCard(int seat, CardCode card)
{
    bool ok = true;
    if (seat != GetCurrentPlayer()) {
        Assert("p == GetCurrentPlayer()", kSource, __LINE__);
        ok = false;
    }
    // Returns at once, unlike the other checks, because the lines below use the seat as an index.
    if (!CheckSeat(seat))
        return;
    if (m_current.players[seat].cardPlayed != EMPTY_CARD) {
        Assert("GetPlayerCardPlayed(p) == EMPTY_CARD", kSource, __LINE__);
        ok = false;
    }
    if (ok && !HandHolds(m_current.players[seat].hand, card)) {
        Assert("false", kSource, __LINE__);
        ok = false;
    }
    if (!ok)
        return;
    RemoveCardFromArray(m_current.players[seat].hand, SPADES_HAND_SIZE, card);
    m_current.players[seat].cardPlayed = card;
}

// Searches every trick slot and not just those below the trick number. A card on the table is not
// found until EndTrick has recorded it.
int SpadesState::GetTrickOfCard(CardCode card, bool complain) const
{
    for (int t = 1; t <= SPADES_NUM_TRICKS; ++t)
        for (u16 c : m_current.tricks[t - 1].cards)
            if (c == card && card != EMPTY_CARD)
                return t;
    if (complain)
        Assert("false", kSource, __LINE__);
    return -1;
}

// A claim is open only to the seat about to lead, from trick 6 to trick 12, and only if no other
// hand holds a card that beats one of its own.
bool SpadesState::CanClaim(int seat)
{
    const SpadesRecord& r = m_current;
    return GetClaimsAllowed() && seat == r.leader && r.players[seat].cardPlayed == EMPTY_CARD &&
           r.trickNumber >= 6 && r.trickNumber <= 12 && HoldsAllWinners(seat);
}

bool SpadesState::HoldsAllWinners(int seat) const
{
    if (seat < 0 || seat >= SPADES_NUM_PLAYERS) {
        Assert("p >= 0 && p < SPADES_NUM_PLAYERS", kSource, __LINE__);
        return false;
    }
    if (m_current.players[seat].cardPlayed != EMPTY_CARD)
        Assert("GetPlayerCardPlayed(p) == EMPTY_CARD", kSource, __LINE__);
    const u16* mine = m_current.players[seat].hand;
    // The partner's cards are tested like those of the opponents. An empty hand passes, since
    // there is nothing to beat.
    for (int other = 0; other < SPADES_NUM_PLAYERS; ++other) {
        if (other == seat)
            continue;
        const u16* theirs = m_current.players[other].hand;
        for (int i = 0; i < SPADES_HAND_SIZE && mine[i] != EMPTY_CARD; ++i)
            for (int j = 0; j < SPADES_HAND_SIZE && theirs[j] != EMPTY_CARD; ++j)
                if (IsHigherCard(theirs[j], mine[i], SPADES))
                    return false;
    }
    return true;
}

void SpadesState::PlayOutClaim(int seat)
{
    if (!CheckSeat(seat))
        return;
    SpadesRecord& r = m_current;
    u16 copies[SPADES_NUM_PLAYERS][SPADES_HAND_SIZE];
    for (int s = 0; s < SPADES_NUM_PLAYERS; ++s)
        std::memcpy(copies[s], r.players[s].hand, sizeof copies[s]);
    // The trick number is kept before it is set to hand over, because the claimed tricks are
    // written from the current one onward. Moving the number on lets GetTricksWon count them.
    int t = r.trickNumber;
    r.trickNumber = SPADES_HAND_OVER;
    // The claimant leads out clubs first and spades last, one recorded trick for each card, until
    // the copy of the hand is empty.
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        int index;
        while (t >= 1 && t <= SPADES_NUM_TRICKS &&
               (index = FindCardIndex(copies[seat], SPADES_HAND_SIZE, 0, suit)) != -1) {
            SpadesTrickRecord& trick = r.tricks[t - 1];
            trick.cards[seat] = copies[seat][index];
            RemoveCardFromArray(copies[seat], SPADES_HAND_SIZE, trick.cards[seat]);
            for (int other = 0; other < SPADES_NUM_PLAYERS; ++other) {
                if (other == seat)
                    continue;
                int j = FindCardIndex(copies[other], SPADES_HAND_SIZE, 0, suit);
                // A seat that holds the suit follows with it; otherwise it gives up the first card
                // in its hand, which is at slot 0 because hands have no gaps.
                CardCode card = copies[other][j == -1 ? 0 : j];
                if (card == EMPTY_CARD)
                    Assert("card != EMPTY_CARD", kSource, __LINE__);
                trick.cards[other] = card;
                RemoveCardFromArray(copies[other], SPADES_HAND_SIZE, card);
            }
            trick.leader = seat;
            ++t;
        }
    }
}

int SpadesState::GetPlayerSeat(int index) const
{
    if (index >= 0 && index < SPADES_NUM_PLAYERS)
        return index;
    Assert("false", kSource, __LINE__);
    return 0;
}

int SpadesState::GetDisplaySeat(int index) const
{
    if (index >= 0 && index < SPADES_NUM_PLAYERS)
        return index;
    // Same as GetPlayerSeat, except that a bad index is not reported while the settings dialog is
    // open.
    if (!GetTableContext().IsSettingsDialogOpen())
        Assert("false", kSource, __LINE__);
    return 0;
}

bool SpadesState::IsTeamHuman(int seat) const
{
    return GetTableContext().IsPlayerHuman(seat) || GetTableContext().IsPlayerHuman(GetPartnerSeat(seat));
}

bool SpadesState::HasTeamNilBid(int seat) const
{
    return GetBid(seat) == 0 || GetBid(GetPartnerSeat(seat)) == 0;
}

// Meaningful only once both partners have bid, as a seat without a bid adds -1. A nil bid adds 0.
int SpadesState::GetTeamBid(int seat) const { return GetBid(seat) + GetBid(GetPartnerSeat(seat)); }

int SpadesState::GetTeamTricks(int seat) const { return GetTricksWon(seat) + GetTricksWon(GetPartnerSeat(seat)); }

// The bags pointer may be null. On a bad seat it is not written, so callers should set their
// variable beforehand.
int SpadesState::GetTeamScore(int seat, int* bags) const
{
    if (!CheckSeat(seat))
        return 0;
    int team = GetTeam(seat);
    if (bags)
        *bags = m_current.teamBags[team];
    return m_current.teamScore[team];
}

// Either partner's seat reaches the same entry: seats 0 and 2 are team 0, seats 1 and 3 team 1.
void SpadesState::SetTeamScore(int seat, int score, int bags)
{
    if (!CheckSeat(seat))
        return;
    m_current.teamScore[GetTeam(seat)] = score;
    m_current.teamBags[GetTeam(seat)] = static_cast<i8>(bags);
}

// Adds to the running score and bags and returns how many sheet lines it used. Bid 5 with 7 tricks
// gives 50, then 2 for overtricks and 2 bags, on two lines; bid 5 with 4 tricks gives -50 on one
// line.
int SpadesState::ScoreContract(int bid, int tricks, char* contractLine, char* overtrickLine, int* contractValue,
                               int* overtrickValue, int* score, int* bags) const
{
    if (tricks < bid) {
        *score -= 10 * bid;
        if (contractLine)
            FormatMessage(contractLine, SPADES_SCORE_LINE_SIZE, SPADES_TEXT_CONTRACT_SET, {bid});
        if (contractValue)
            *contractValue = -10 * bid;
        return 1;
    }
    *score += 10 * bid;
    if (contractLine)
        FormatMessage(contractLine, SPADES_SCORE_LINE_SIZE, SPADES_TEXT_CONTRACT_MADE, {bid});
    if (contractValue)
        *contractValue = 10 * bid;
    if (tricks == bid)
        return 1;
    int over = tricks - bid;
    *score += over;
    *bags += over;
    if (overtrickLine)
        FormatMessage(overtrickLine, SPADES_SCORE_LINE_SIZE, SPADES_TEXT_OVERTRICKS,
                      {over, GetText(over == 1 ? SPADES_TEXT_OVERTRICK_ONE : SPADES_TEXT_OVERTRICK_MANY)});
    if (overtrickValue)
        *overtrickValue = over;
    return 2;
}

bool SpadesState::ScoreHand(int seat, int partner, char lines[SPADES_SCORE_LINES][SPADES_SCORE_LINE_SIZE],
                            i32 values[SPADES_SCORE_LINES])
{
    for (int i = 0; i < SPADES_SCORE_LINES; ++i) {
        lines[i][0] = 0;
        values[i] = SPADES_NO_VALUE;
    }
    if (!CheckSeat(seat) || !CheckSeat(partner))
        return false;
    int carried = 0;
    const int before = GetTeamScore(seat, &carried);
    int score = before;
    int newBags = 0;
    FormatMessage(lines[0], SPADES_SCORE_LINE_SIZE, SPADES_TEXT_SCORE_BEFORE, {});
    values[0] = before;
    int line = 1;

    const int seats[2] = {seat, partner};
    const int b1 = GetBid(seat), b2 = GetBid(partner);
    const int t1 = GetTricksWon(seat), t2 = GetTricksWon(partner);
    // When both partners bid nil there is no contract, and the sheet goes straight to the nil
    // lines.
    if (b1 != 0 || b2 != 0) {
        int bid = b1 + b2, tricks = t1 + t2;
        // With one nil bidder only the other partner's bid and tricks make the contract; tricks
        // taken by the nil bidder do not help it.
        if (b1 == 0) {
            bid = b2;
            tricks = t2;
        } else if (b2 == 0) {
            bid = b1;
            tricks = t1;
        }
        line += ScoreContract(bid, tricks, lines[line], lines[line + 1], &values[line], &values[line + 1], &score,
                              &newBags);
    }
    for (int who : seats) {
        if (GetBid(who) != 0)
            continue;
        int taken = GetTricksWon(who);
        bool blind = IsBlind(who);
        int worth = blind ? 200 : 100;
        i32 text = blind ? (taken == 0 ? SPADES_TEXT_BLIND_NIL_MADE : SPADES_TEXT_BLIND_NIL_LOST)
                         : (taken == 0 ? SPADES_TEXT_NIL_MADE : SPADES_TEXT_NIL_LOST);
        int change = taken == 0 ? worth : -worth;
        // Tricks taken on a failed nil become bags but earn no points.
        if (taken > 0)
            newBags += taken;
        score += change;
        FormatMessage(lines[line], SPADES_SCORE_LINE_SIZE, text, {});
        values[line++] = change;
    }
    // At most one bag penalty a hand.
    int bags = carried + newBags;
    int penalty = 0;
    i32 bagText = 0;
    // The higher limit must be tested first, as 20 bags would also pass the test for 10. The
    // penalty takes its own bags away: 12 leaves 2, and 23 leaves 3.
    if (bags >= 20) {
        penalty = 200;
        bagText = SPADES_TEXT_BAGS_TWENTY;
    } else if (bags >= 10) {
        penalty = 100;
        bagText = SPADES_TEXT_BAGS_TEN;
    }
    if (penalty) {
        score -= penalty;
        bags -= penalty / 10;
        FormatMessage(lines[line], SPADES_SCORE_LINE_SIZE, bagText, {});
        values[line++] = -penalty;
    }
    FormatMessage(lines[5], SPADES_SCORE_LINE_SIZE, SPADES_TEXT_SCORE_AFTER, {});
    values[5] = score;
    // The result goes into the record, so this must run once for each team and hand; a second call
    // would add the same hand again.
    SetTeamScore(seat, score, bags);
    return values[5] < values[0];
}

bool SpadesState::IsGameOver() const
{
    int s0 = m_current.teamScore[0], s1 = m_current.teamScore[1];
    int playTo = GetPlayTo(), loseAt = GetLoseAt();
    // Both limits are inclusive. With limits of 500 and -200, a score of exactly 500 or exactly
    // -200 for either team ends the game.
    return s0 >= playTo || s1 >= playTo || s0 <= loseAt || s1 <= loseAt;
}

bool SpadesState::IsTeamAhead(int seat) const
{
    // The next seat always belongs to the other team. Equal scores answer false for both.
    return GetTeamScore(seat, nullptr) > GetTeamScore(GetNextPlayer(seat), nullptr);
}

bool SpadesState::HasTeamLost(int seat) const { return GetTeamScore(seat, nullptr) <= GetLoseAt(); }

// Reading works without a settings block by using the defaults, whereas SetOption reports the
// missing block and drops the value.
i32 SpadesState::Option(SpadesSettingsField field) const
{
    const u8* block = GetTableContext().GetGameSpecificSettings(SPADES_GAME_ID);
    return GetSpadesSetting(block ? block : DefaultSettings(), field);
}

void SpadesState::SetOption(SpadesSettingsField field, i32 value)
{
    u8* block = GetTableContext().GetGameSpecificSettings(SPADES_GAME_ID);
    if (!block) {
        Assert("false", kSource, __LINE__);
        return;
    }
    SetSpadesSetting(block, field, value);
}
