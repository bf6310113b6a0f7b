/*
 * Keeps the whole state of a Hearts game in one record and answers the questions the rules raise:
 * whose turn it is, which cards are legal, who won a trick, what it cost and who is known to be
 * out of a suit. A hand runs from NewHand through the deal, the pass exchange and the tricks, each
 * stored by RecordTrick, to AddHandPointsToScores. Scores, broken hearts and voids are worked out
 * from the recorded tricks on demand, so they depend on those records and on trickNumber. Two
 * further copies of the record, the start of the hand and a backup, let RewindToTrick rebuild an
 * earlier trick and EndReview return. Options are read from the table's settings block.
 */
#include "games/hearts/HeartsState.h"

#include "card/CardCodes.h"
#include "card/LogicalDeck.h"
#include "games/hearts/HeartsAI.h"
#include "card/TableContext.h"
#include "base/MessageTexts.h"
#include "base/RandomNumbers.h"
#include "base/Assert.h"
#include "veklib/platform/OSHelpers.h"

#include <cstdio>
#include <cstring>

HeartsState* heartsState = nullptr;

namespace {

constexpr const char* SRC = "card\\heartsstate";
// Zero serves as a wildcard for the card searches below, which is why HasCardBeenPlayed, needing
// one exact card, asserts against it.
constexpr int ANY_RANK = 0;
constexpr int ANY_SUIT = 0;
constexpr int HEARTS_SORT_ORDER = 3; // clubs, diamonds, spades, hearts

const u16 TWO_OF_CLUBS = MakeCard(TWO, CLUBS);
const u16 QUEEN_OF_SPADES = MakeCard(QUEEN, SPADES);

bool IsQueenOfSpades(u16 c) { return c == QUEEN_OF_SPADES; }
// Empty slots are ruled out first, since callers also pass seats that have not played yet.
bool IsHeart(u16 c) { return c != EMPTY_CARD && GetSuit(c) == HEARTS; }

// Zero is a real seat number, so the seat fields that mean "none" are set to -1 after the
// clearing. Otherwise IsTrickRecorded would take unplayed tricks as recorded.
void ClearRecord(HeartsStateRecord& r)
{
    std::memset(&r, 0, sizeof r);
    for (HeartsTrickRecord& t : r.tricks)
        t.leader = -1;
    for (HeartsSeatRecord& s : r.seats)
        s.moonTarget = -1;
}

// The text of a trick result: the stored text may hold %s (the leader's, then the winner's name)
// and %i or %d (the points); anything else is copied as it stands, so the text cannot steer the
// formatting.
void FormatTrickResult(char* out, std::size_t size, const char* pattern, const char* leaderName,
                       const char* winnerName, int points)
{
    if (!out || size == 0)
        return;
    std::size_t n = 0;
    int namesUsed = 0;
    // Stops at size - 1 characters, as the main loop does, so there is room for the final zero: a
    // buffer of 8 takes at most 7 characters.
    auto put = [&](const char* s) {
        for (; *s && n + 1 < size; ++s)
            out[n++] = *s;
    };
    for (const char* p = pattern ? pattern : ""; *p && n + 1 < size; ++p) {
        // The first %s takes the leader's name and the second the winner's; a third is copied as
        // plain text. The extra step of p skips the letter after the percent sign.
        if (p[0] == '%' && p[1] == 's' && namesUsed < 2) {
            put(namesUsed++ == 0 ? leaderName : winnerName);
            ++p;
        } else if (p[0] == '%' && (p[1] == 'i' || p[1] == 'd')) {
            char num[16];
            std::snprintf(num, sizeof num, "%d", points);
            put(num);
            ++p;
        } else {
            out[n++] = *p;
        }
    }
    out[n] = 0;
}

} // namespace

// All three records start out cleared, so copying one over another is well defined even before the
// first hand.
HeartsState::HeartsState()
{
    ClearRecord(m_current);
    m_startOfHand = m_current;
    m_reviewBackup = m_current;
}

// ---- Options ----

HeartsGameSettings HeartsState::Settings() const
{
    // The block is loaded again on every call and nothing is cached here, so a changed option
    // counts from the next call on.
    const u8* block = GetTableContext().GetGameSpecificSettings(HEARTS_GAME_ID);
    if (!VEK_ASSERT(block != nullptr, SRC))
        return HeartsGameSettings::Defaults();
    return HeartsGameSettings::Load(block);
}

// Loads the settings, lets edit change them and stores the whole set, so the other options keep
// their values. Without a block the edit is dropped.
template <typename Edit> void HeartsState::EditSettings(Edit edit)
{
    u8* block = GetTableContext().GetGameSpecificSettings(HEARTS_GAME_ID);
    if (!VEK_ASSERT(block != nullptr, SRC))
        return;
    HeartsGameSettings s = HeartsGameSettings::Load(block);
    edit(s);
    s.Store(block);
}

void HeartsState::SetQueenBreaksHearts(bool on)
{
    EditSettings([on](HeartsGameSettings& s) { s.queenBreaksHearts = on; });
}
void HeartsState::SetPointsOnFirstTrick(bool on)
{
    EditSettings([on](HeartsGameSettings& s) { s.pointsOnFirstTrick = on; });
}
void HeartsState::SetTwoOfClubsLeads(bool on)
{
    EditSettings([on](HeartsGameSettings& s) { s.twoOfClubsLeads = on; });
}
void HeartsState::SetPassingMode(u32 mode)
{
    EditSettings([mode](HeartsGameSettings& s) { s.passingMode = mode; });
}
void HeartsState::SetAllowClaims(bool on)
{
    EditSettings([on](HeartsGameSettings& s) { s.allowClaims = on; });
}
void HeartsState::SetHandOrder(bool on)
{
    EditSettings([on](HeartsGameSettings& s) { s.handOrder = on; });
}
void HeartsState::SetSkillLevel(int level)
{
    EditSettings([level](HeartsGameSettings& s) { s.skillLevel = static_cast<u32>(level); });
}

// ---- Life and hands ----

void HeartsState::Init() { m_current.gamesBegun = 0; }

// Resets what lasts for a whole game and leaves the rest to NewHand, which also advances
// passDirection. That is why the direction is set before the call.
void HeartsState::NewGame()
{
    HeartsStateRecord& r = m_current;
    r.gamesBegun++;
    r.handNumber = 1;
    r.dealer = static_cast<i8>(RandomBelow(HEARTS_NUM_PLAYERS));
    r.leader = static_cast<i8>(GetNextSeat(r.dealer));
    r.passDirection = HEARTS_PASS_HOLD; // so that rotation starts with passing to the next seat
    for (HeartsSeatRecord& s : r.seats)
        s.score = 0;
    r.handScored = r.gameEndHandled = r.standingsShown = 0;
    NewHand();
}

// The four directions follow one another and wrap round through the modulo, so a hand without
// passing is followed by a pass to the next seat.
int HeartsState::GetNextPassDirection() const { return (m_current.passDirection + 1) % 4; }

// Clears what belongs to one hand but keeps scores, dealer and the last pass direction, from which
// rotation moves on. It deals no cards: the hands are left empty and trickNumber is 0 until
// DealShuffledHand sets it to 1.
void HeartsState::NewHand()
{
    HeartsStateRecord& r = m_current;
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p) {
        HeartsSeatRecord& s = r.seats[p];
        s.hasPassed = 0;
        std::memset(s.passCards, 0, sizeof s.passCards);
        std::memset(r.passedCards[p], 0, sizeof r.passedCards[p]);
        std::memset(s.hand, 0, sizeof s.hand);
    }
    for (HeartsTrickRecord& t : r.tricks) {
        t.leader = -1;
        std::memset(t.cards, 0, sizeof t.cards);
    }
    // The computer player's beliefs start afresh with every hand.
    for (HeartsSeatRecord& s : r.seats)
        s.moonTarget = -1;

    switch (GetPassingMode()) {
    case HEARTS_PASS_NEVER:
        r.passDirection = HEARTS_PASS_HOLD;
        break;
    case HEARTS_PASS_ALWAYS_NEXT:
        r.passDirection = HEARTS_PASS_NEXT;
        break;
    default:
        r.passDirection = static_cast<i8>(GetNextPassDirection());
        break;
    }
    // With nothing to pass, each seat counts as having passed. Otherwise GetCurrentPlayer would go
    // on naming a passer and play could not begin.
    if (r.passDirection == HEARTS_PASS_HOLD)
        for (HeartsSeatRecord& s : r.seats)
            s.hasPassed = 1;
    r.passExchanged = r.trickTalkDone = r.sweepStarted = 0;
    r.passDelayDone = r.playDelayDone = r.claimDone = 0;
    r.trickNumber = 0;
    ClearCardsPlayed();
    // The hands are still empty here. RewindToTrick rebuilds from this copy, so the copy must hold
    // the dealt cards before a review starts.
    m_startOfHand = m_current;
}

void HeartsState::ClearCardsPlayed()
{
    for (HeartsSeatRecord& s : m_current.seats)
        s.cardPlayed = EMPTY_CARD;
}

// ---- Turn queries ----

int HeartsState::GetNextPasser() const
{
    // Past the last trick the hand is over and nobody is due to act.
    if (m_current.trickNumber > HEARTS_NUM_TRICKS)
        return -1;
    // Seats are asked in turn from the leader: with leader 2 the order is 2, 3, 0, 1.
    for (int i = 0; i < HEARTS_NUM_PLAYERS; ++i) {
        int p = (m_current.leader + i) % HEARTS_NUM_PLAYERS;
        if (!m_current.seats[p].hasPassed)
            return p;
    }
    return -1;
}

// Goes round from the leader as GetNextPasser does and returns the first seat with no card on the
// table. The result -1 means that the trick is complete or the hand is over.
int HeartsState::GetNextPlayer() const
{
    if (m_current.trickNumber > HEARTS_NUM_TRICKS)
        return -1;
    for (int i = 0; i < HEARTS_NUM_PLAYERS; ++i) {
        int p = (m_current.leader + i) % HEARTS_NUM_PLAYERS;
        if (m_current.seats[p].cardPlayed == EMPTY_CARD)
            return p;
    }
    return -1;
}

// Passing comes before playing: while a seat still has to pass, that seat is the current player,
// and IsLegalPlay refuses a card from another one.
int HeartsState::GetCurrentPlayer() const
{
    int p = GetNextPasser();
    return p != -1 ? p : GetNextPlayer();
}

bool HeartsState::IsCurrentPlayerHuman() const
{
    int p = GetCurrentPlayer();
    if (p == -1) {
        VEK_ASSERT(false, SRC);
        return false;
    }
    return IsPlayerHuman(p);
}

// Later seats overwrite earlier ones, so the last match wins: with leader 3 and cards from seats 3
// and 0 the result is 0. The leader must have played.
int HeartsState::GetLastPlayer() const
{
    int leader = m_current.leader;
    if (!VEK_ASSERT(GetPlayerCardPlayed(leader) != EMPTY_CARD, SRC))
        return leader;
    int last = leader;
    for (int i = 1; i < HEARTS_NUM_PLAYERS; ++i) {
        int p = (leader + i) % HEARTS_NUM_PLAYERS;
        if (GetPlayerCardPlayed(p) != EMPTY_CARD)
            last = p;
    }
    return last;
}

u16 HeartsState::GetPlayerCardPlayed(int p) const { return m_current.seats[p].cardPlayed; }

bool HeartsState::IsPlayerAI(int p) const { return GetTableContext().IsPlayerAI(p); }
bool HeartsState::IsPlayerHuman(int p) const { return GetTableContext().IsPlayerHuman(p); }

// InHand does not see cards laid aside for passing, and the two of clubs may change hands, so ask
// this after ExchangePassCards. If no hand holds the card it asserts and falls back to the seat
// after the dealer.
int HeartsState::GetFirstLeader() const
{
    if (GetTwoOfClubsLeads()) {
        for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p)
            if (InHand(p, TWO_OF_CLUBS))
                return p;
        VEK_ASSERT(false, SRC);
    }
    return GetNextSeat(m_current.dealer);
}

// Positions and seats have the same numbers. A position out of range asserts and gives seat 0,
// which is still a valid index.
int HeartsState::GetSeatAtPosition(int position) const
{
    if (position >= 0 && position < HEARTS_NUM_PLAYERS)
        return position;
    VEK_ASSERT(false, SRC);
    return 0;
}

// Gives the same results as GetSeatAtPosition, but raises no assertion for a bad position while
// the settings dialog is open.
int HeartsState::GetSeatAtPositionQuiet(int position) const
{
    if (position >= 0 && position < HEARTS_NUM_PLAYERS)
        return position;
    if (!GetTableContext().IsSettingsDialogOpen())
        VEK_ASSERT(false, SRC);
    return 0;
}

bool HeartsState::InHand(int p, u16 card) const
{
    return ContainsCard(m_current.seats[p].hand, HEARTS_HAND_SIZE, card);
}

// ---- Passing ----

int HeartsState::GetPassTarget(int p) const
{
    switch (m_current.passDirection) {
    case HEARTS_PASS_NEXT:
        return (p + 1) % HEARTS_NUM_PLAYERS;
    case HEARTS_PASS_PREVIOUS:
        // Adding 3 is one step back modulo 4 without going negative: seat 0 passes to seat 3.
        return (p + 3) % HEARTS_NUM_PLAYERS;
    case HEARTS_PASS_ACROSS:
        return (p + 2) % HEARTS_NUM_PLAYERS;
    // A hand without passing has no target, so callers must rule out HEARTS_PASS_HOLD first.
    default:
        Assert("FALSE", SRC, __LINE__);
        return p;
    }
}

bool HeartsState::IsPassCard(int p, u16 card) const
{
    // An empty card would match an unused slot, so it is refused before the search.
    if (!IsValidCard(card)) {
        VEK_ASSERT(false, SRC);
        return false;
    }
    for (u16 c : m_current.seats[p].passCards)
        if (c == card)
            return true;
    return false;
}

// Moves a card from the hand to the first free pass slot, so it is in one place at a time. With
// the slots full it asserts and the hand stays as it was.
void HeartsState::AddPassCard(int p, u16 card)
{
    HeartsSeatRecord& s = m_current.seats[p];
    // A card that is not in the hand would be made out of nothing.
    if (IsPassCard(p, card) || !InHand(p, card)) {
        VEK_ASSERT(false, SRC);
        return;
    }
    for (u16& slot : s.passCards) {
        if (slot == EMPTY_CARD) {
            RemoveCardFromArray(s.hand, HEARTS_HAND_SIZE, card);
            slot = card;
            return;
        }
    }
    VEK_ASSERT(false, SRC);
}

// The reverse of AddPassCard. The freed slot may lie between two used ones; AddPassCard fills such
// a gap again because it looks for the first empty slot.
void HeartsState::RemovePassCard(int p, u16 card)
{
    HeartsSeatRecord& s = m_current.seats[p];
    for (u16& slot : s.passCards) {
        if (slot != EMPTY_CARD && slot == card) {
            slot = EMPTY_CARD;
            AddCardToArray(s.hand, HEARTS_HAND_SIZE, card);
            return;
        }
    }
    VEK_ASSERT(false, SRC);
}

// Gives each seat's laid-aside cards to its target. They left the hands in AddPassCard, so there
// is room: a hand of 13 is down to 10 before it receives 3. The direction must not be hold, for
// which GetPassTarget has no answer.
void HeartsState::ExchangePassCards()
{
    HeartsStateRecord& r = m_current;
    for (int s = 0; s < HEARTS_NUM_PLAYERS; ++s) {
        int t = GetPassTarget(s);
        for (int i = 0; i < HEARTS_PASS_COUNT; ++i) {
            u16 card = r.seats[s].passCards[i];
            if (card != EMPTY_CARD)
                AddCardToArray(r.seats[t].hand, HEARTS_HAND_SIZE, card);
            // Remembers what the seat gave away, because the pass slots are emptied next and
            // RewindToTrick needs these cards to repeat the exchange.
            r.passedCards[s][i] = card;
            r.seats[s].passCards[i] = EMPTY_CARD;
        }
        SortCardsBySuitOrder(r.seats[t].hand, HEARTS_HAND_SIZE, HEARTS_SORT_ORDER);
        r.seats[s].hasPassed = 1;
    }
}

// ---- Playing ----

bool HeartsState::IsLegalPlay(int p, u16 card, int* reason) const
{
    int dummy = 0;
    int& why = reason ? *reason : dummy;
    // A call out of turn or with a card not in the hand returns false with this value still in
    // place, so callers must go by the return value and use the reason just to explain a refusal
    // by the rules.
    why = HEARTS_LEGAL;
    if (p != GetCurrentPlayer()) {
        VEK_ASSERT(false, SRC);
        return false;
    }
    if (!IsValidCard(card) || !InHand(p, card)) {
        VEK_ASSERT(false, SRC);
        return false;
    }
    const u16* hand = m_current.seats[p].hand;
    // Comparing these two counts tells whether the hand holds anything but hearts, which decides
    // the exceptions below.
    int hearts = CountCardsInSuit(hand, HEARTS_HAND_SIZE, HEARTS);
    int all = CountCardsInSuit(hand, HEARTS_HAND_SIZE, NOSUIT);
    int trick = m_current.trickNumber;

    if (p == m_current.leader) {
        if (trick == 1 && GetTwoOfClubsLeads() && card != TWO_OF_CLUBS) {
            why = HEARTS_TWO_OF_CLUBS_LEADS;
            return false;
        }
        if (!WereHeartsBrokenBefore(trick)) {
            // Before hearts are broken a heart may be led if the hand has nothing else, that is
            // when hearts equals all.
            if (IsHeart(card) && hearts < all) {
                why = HEARTS_HEARTS_NOT_BROKEN;
                return false;
            }
            // The queen may lead the first trick if the other cards are all hearts. With 12 hearts
            // and the queen, 12 + 1 < 13 is false and she is allowed; with 11 hearts and a club,
            // 11 + 1 < 13 refuses her.
            if (trick == 1 && IsQueenOfSpades(card) && hearts + 1 < all) {
                why = HEARTS_NO_QUEEN_FIRST_TRICK;
                return false;
            }
        }
        return true;
    }

    u16 led = GetPlayerCardPlayed(m_current.leader);
    if (led == EMPTY_CARD) {
        VEK_ASSERT(false, SRC);
        return false;
    }
    int ledSuit = GetSuit(led);
    if (GetSuit(card) != ledSuit) {
        if (HasCard(hand, HEARTS_HAND_SIZE, ANY_RANK, ledSuit)) {
            why = HEARTS_MUST_FOLLOW_SUIT;
            return false;
        }
        if (trick == 1 && !GetPointsOnFirstTrick()) {
            // A hand made up of point cards alone has nothing else to give. With 12 hearts and the
            // queen, pointCards is 13, the same as all, and the ban below does not apply.
            int pointCards =
                hearts + (ContainsCard(hand, HEARTS_HAND_SIZE, QUEEN_OF_SPADES) ? 1 : 0);
            if (pointCards < all) {
                if (IsHeart(card)) {
                    why = HEARTS_NO_HEARTS_FIRST_TRICK;
                    return false;
                }
                if (IsQueenOfSpades(card)) {
                    why = HEARTS_NO_QUEEN_FIRST_TRICK;
                    return false;
                }
            }
        }
    }
    return true;
}

// Moves the card from the hand to the table. It asserts the turn but does not test the rules, so
// callers ask IsLegalPlay first.
void HeartsState::PlayCard(int p, u16 card)
{
    VEK_ASSERT(p == GetCurrentPlayer(), SRC);
    VEK_ASSERT(GetPlayerCardPlayed(p) == EMPTY_CARD, SRC);
    RemoveCardFromArray(m_current.seats[p].hand, HEARTS_HAND_SIZE, card);
    m_current.seats[p].cardPlayed = card;
    if (!heartsAI)
        return;
    int skill = GetSkillLevel();
    // The other computer seats reconsider their moon watch after the card is on the table, so that
    // TrackMoon sees the state with this card in it.
    for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q)
        if (q != p && IsPlayerAI(q))
            heartsAI->TrackMoon(q, p, skill);
}

// Stores the table cards by seat, not by order of play, with trick 1 at index 0. It must run
// before ClearCardsPlayed and before the leader changes. The trick number is not advanced here.
void HeartsState::RecordTrick()
{
    int t = m_current.trickNumber;
    if (!VEK_ASSERT(t >= 1 && t <= HEARTS_NUM_TRICKS, SRC))
        return;
    HeartsTrickRecord& rec = m_current.tricks[t - 1];
    rec.leader = m_current.leader;
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p)
        rec.cards[p] = m_current.seats[p].cardPlayed;
}

// Starts with the leader's card as the best and lets later seats replace it. Empty places are
// skipped, so it also works for a trick still in progress; the leader's card must be there.
int HeartsState::GetTrickWinner(int leader, const u16 cards[HEARTS_NUM_PLAYERS]) const
{
    if (leader < 0 || leader >= HEARTS_NUM_PLAYERS || cards[leader] == EMPTY_CARD) {
        VEK_ASSERT(false, SRC);
        return -1;
    }
    int ledSuit = GetSuit(cards[leader]);
    int winner = leader;
    for (int i = 1; i < HEARTS_NUM_PLAYERS; ++i) {
        int q = (leader + i) % HEARTS_NUM_PLAYERS;
        if (cards[q] != EMPTY_CARD && IsHigherCard(cards[q], cards[winner], ledSuit))
            winner = q;
    }
    return winner;
}

int HeartsState::GetCurrentTrickWinner() const
{
    int leader = m_current.leader;
    if (GetPlayerCardPlayed(leader) == EMPTY_CARD) {
        VEK_ASSERT(false, SRC);
        return leader;
    }
    u16 cards[HEARTS_NUM_PLAYERS];
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p)
        cards[p] = m_current.seats[p].cardPlayed;
    return GetTrickWinner(leader, cards);
}

// Thirteen hearts at 1 and the queen at 13 make 26 in a hand, the figure the moon tests look for.
int HeartsState::GetCardPoints(u16 card)
{
    if (IsHeart(card))
        return 1;
    return IsQueenOfSpades(card) ? 13 : 0;
}

bool HeartsState::IsTrickRecorded(int trick) const
{
    return trick >= 1 && trick <= HEARTS_NUM_TRICKS && m_current.tricks[trick - 1].leader != -1;
}

// The outputs are cleared first, so a result of -1 leaves 0 points and an empty text. A trick out
// of range also asserts, while one not yet recorded just returns -1.
int HeartsState::GetTrickResult(int trick, char* text, std::size_t textSize, int* points) const
{
    if (points)
        *points = 0;
    if (text && textSize)
        text[0] = 0;
    if (!VEK_ASSERT(trick >= 1 && trick <= HEARTS_NUM_TRICKS, SRC) || !IsTrickRecorded(trick))
        return -1;
    const HeartsTrickRecord& rec = m_current.tricks[trick - 1];
    int sum = 0;
    for (u16 c : rec.cards)
        sum += GetCardPoints(c);
    int winner = GetTrickWinner(rec.leader, rec.cards);
    if (points)
        *points = sum;
    if (text && winner != -1) {
        const char* leaderName = GetTableContext().GetPlayerName(rec.leader);
        const char* winnerName = GetTableContext().GetPlayerName(winner);
        // One point has a text of its own, to get the singular right.
        const i32 pattern = sum == 1 ? HEARTS_TEXT_TRICK_RESULT_ONE : HEARTS_TEXT_TRICK_RESULT;
        FormatTrickResult(text, textSize, GetText(pattern), leaderName, winnerName, sum);
    }
    return winner;
}

int HeartsState::GetPointsTaken(int p) const
{
    int sum = 0;
    // Tricks count when they lie below trickNumber, so the number must have moved past the last
    // trick before the total of a hand is complete.
    for (int t = 1; t < m_current.trickNumber && t <= HEARTS_NUM_TRICKS; ++t) {
        const HeartsTrickRecord& rec = m_current.tricks[t - 1];
        if (rec.leader == -1 || GetTrickWinner(rec.leader, rec.cards) != p)
            continue;
        for (u16 c : rec.cards)
            sum += GetCardPoints(c);
    }
    return sum;
}

int HeartsState::GetTrickOfCard(u16 card) const
{
    if (IsValidCard(card))
        for (int t = 1; t <= HEARTS_NUM_TRICKS; ++t)
            if (IsTrickRecorded(t))
                for (u16 c : m_current.tricks[t - 1].cards)
                    if (c == card)
                        return t;
    VEK_ASSERT(false, SRC);
    return -1;
}

// Adds to the scores on each call, so call it once per hand, after the last trick is counted.
// Points of 26, 0, 0, 0 leave the first seat's score alone and add 26 to each of the others. It
// returns the shooter's seat, or -1.
int HeartsState::AddHandPointsToScores()
{
    int taken[HEARTS_NUM_PLAYERS];
    int shooter = -1;
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p) {
        taken[p] = GetPointsTaken(p);
        if (taken[p] == 26)
            shooter = p;
    }
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p) {
        if (shooter == -1)
            m_current.seats[p].score += taken[p];
        else if (p != shooter)
            m_current.seats[p].score += 26;
    }
    return shooter;
}

// ---- Hearts broken and card knowledge ----

bool HeartsState::WereHeartsBrokenBefore(int trick) const
{
    bool queenBreaks = GetQueenBreaksHearts();
    // The given trick itself is left out, so for trick 1 the answer is false.
    for (int t = 1; t < trick && t <= HEARTS_NUM_TRICKS; ++t)
        for (u16 c : m_current.tricks[t - 1].cards)
            if (IsHeart(c) || (queenBreaks && IsQueenOfSpades(c)))
                return true;
    return false;
}

// True when the trick on the table is the one that breaks hearts. If an earlier trick did so the
// answer is false, so the event shows up in a single trick.
bool HeartsState::AreHeartsBrokenInTrick() const
{
    if (WereHeartsBrokenBefore(m_current.trickNumber))
        return false;
    bool queenBreaks = GetQueenBreaksHearts();
    for (const HeartsSeatRecord& s : m_current.seats)
        if (IsHeart(s.cardPlayed) || (queenBreaks && IsQueenOfSpades(s.cardPlayed)))
            return true;
    return false;
}

bool HeartsState::AreHeartsBroken(bool includeCurrentTrick) const
{
    return WereHeartsBrokenBefore(m_current.trickNumber) ||
           (includeCurrentTrick && AreHeartsBrokenInTrick());
}

// Looks at finished tricks; a card lying on the table in the current trick does not count as
// played yet.
bool HeartsState::HasCardBeenPlayed(int rank, int suit) const
{
    VEK_ASSERT(rank != ANY_RANK, SRC);
    VEK_ASSERT(suit != ANY_SUIT, SRC);
    u16 card = MakeCard(rank, suit);
    for (int t = 1; t < m_current.trickNumber && t <= HEARTS_NUM_TRICKS; ++t)
        for (u16 c : m_current.tricks[t - 1].cards)
            if (c == card)
                return true;
    return false;
}

bool HeartsState::HasCardBeenPlayed(u16 card) const
{
    return HasCardBeenPlayed(GetRank(card), GetSuit(card));
}

int HeartsState::CountPlayedInRange(int suit, int low, int high) const
{
    int n = 0;
    for (int t = 1; t < m_current.trickNumber && t <= HEARTS_NUM_TRICKS; ++t)
        for (u16 c : m_current.tricks[t - 1].cards)
            if (c != EMPTY_CARD && GetSuit(c) == suit && GetRank(c) >= low && GetRank(c) <= high)
                ++n;
    return n;
}

// There are two proofs of a void: the heart lead explained below, and a follower who plays another
// suit. A club from seat 2 on a diamond lead shows seat 2 void in diamonds and says nothing about
// spades.
bool HeartsState::TrickShowsVoidGiven(bool brokenBefore, int p, int suit, int leader,
                                      const u16 cards[HEARTS_NUM_PLAYERS])
{
    if (leader < 0 || leader >= HEARTS_NUM_PLAYERS)
        return false;
    // A heart may be led before hearts are broken only from a hand of hearts.
    if (p == leader && IsHeart(cards[p]) && !brokenBefore &&
        (suit == CLUBS || suit == DIAMONDS || suit == SPADES))
        return true;
    return p != leader && cards[p] != EMPTY_CARD && cards[leader] != EMPTY_CARD &&
           GetSuit(cards[leader]) == suit && GetSuit(cards[p]) != suit;
}

bool HeartsState::TrickShowsVoid(int trick, int p, int suit, int leader,
                                 const u16 cards[HEARTS_NUM_PLAYERS]) const
{
    return TrickShowsVoidGiven(WereHeartsBrokenBefore(trick), p, suit, leader, cards);
}

// Searches the finished tricks and then the cards on the table, so a discard in the current trick
// counts at once.
bool HeartsState::IsKnownVoid(int p, int suit) const
{
    int now = m_current.trickNumber;
    for (int t = 1; t < now && t <= HEARTS_NUM_TRICKS; ++t) {
        const HeartsTrickRecord& rec = m_current.tricks[t - 1];
        if (TrickShowsVoid(t, p, suit, rec.leader, rec.cards))
            return true;
    }
    u16 table[HEARTS_NUM_PLAYERS];
    for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q)
        table[q] = m_current.seats[q].cardPlayed;
    return TrickShowsVoid(now, p, suit, m_current.leader, table);
}

// Answers what IsKnownVoid does, for all seats and suits in one pass. It carries the broken flag
// along from trick to trick instead of searching the earlier tricks again each time.
void HeartsState::GetKnownVoids(bool voids[HEARTS_NUM_PLAYERS][5]) const
{
    bool queenBreaks = GetQueenBreaksHearts();
    bool broken = false;
    int now = m_current.trickNumber;
    auto apply = [&](int leader, const u16* cards) {
        for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p)
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                if (TrickShowsVoidGiven(broken, p, suit, leader, cards))
                    voids[p][suit] = true;
    };
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p)
        for (int suit = 0; suit < 5; ++suit)
            voids[p][suit] = false;
    for (int t = 1; t < now && t <= HEARTS_NUM_TRICKS; ++t) {
        const HeartsTrickRecord& rec = m_current.tricks[t - 1];
        // Apply the trick before updating broken: the flag must tell how things stood when the
        // trick was led, or the heart lead that breaks hearts would no longer count as proof.
        apply(rec.leader, rec.cards);
        for (u16 c : rec.cards)
            if (IsHeart(c) || (queenBreaks && IsQueenOfSpades(c)))
                broken = true;
    }
    u16 table[HEARTS_NUM_PLAYERS];
    for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q)
        table[q] = m_current.seats[q].cardPlayed;
    apply(m_current.leader, table);
}

// The limit is inclusive and must be a finished trick, so the current table cards play no part.
bool HeartsState::WasKnownVoidByTrick(int limit, int p, int suit) const
{
    if (limit >= m_current.trickNumber) {
        VEK_ASSERT(false, SRC);
        return false;
    }
    for (int t = 1; t <= limit && t <= HEARTS_NUM_TRICKS; ++t) {
        const HeartsTrickRecord& rec = m_current.tricks[t - 1];
        if (TrickShowsVoid(t, p, suit, rec.leader, rec.cards))
            return true;
    }
    return false;
}

// A suit has 13 cards; once they have all been played nobody can hold one.
bool HeartsState::CannotHoldSuit(int p, int suit) const
{
    return IsKnownVoid(p, suit) || CountPlayedInSuit(suit) == 13;
}

// ---- Claiming ----

bool HeartsState::HoldsAllWinners(int p) const
{
    if (!VEK_ASSERT(p >= 0 && p < HEARTS_NUM_PLAYERS, SRC))
        return false;
    VEK_ASSERT(GetPlayerCardPlayed(p) == EMPTY_CARD, SRC);
    // Compares the real hands of the other seats, not just what p could know. The search ends at
    // the first empty slot, so hands must be packed from the front.
    for (u16 c : m_current.seats[p].hand) {
        if (c == EMPTY_CARD)
            break;
        for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q) {
            if (q == p)
                continue;
            // One higher card of the same suit elsewhere is enough to fail: a king does not count
            // as a winner while another seat holds that ace.
            if (CountCardsInRankRange(m_current.seats[q].hand, HEARTS_HAND_SIZE, GetSuit(c),
                                      GetRank(c) + 1, ACEHIGH) > 0)
                return false;
        }
    }
    return true;
}

// The claimer must be on lead with nothing played, because top cards are sure to win only when
// their suit is led. Claims are open from trick 6 to trick 12.
bool HeartsState::CanClaimRest(int p) const
{
    int t = m_current.trickNumber;
    return GetAllowClaims() && p == m_current.leader &&
           GetPlayerCardPlayed(m_current.leader) == EMPTY_CARD && t >= 6 && t <= 12 &&
           HoldsAllWinners(p);
}

// Writes the remaining tricks as if p led its cards one after another, suit by suit. A claim at
// trick 11 with three cards left fills tricks 11, 12 and 13. It checks no conditions itself, so
// CanClaimRest must come first.
void HeartsState::ClaimRemainingTricks(int p)
{
    HeartsStateRecord& r = m_current;
    // Cards are removed from these copies, so the loop over p's real hand is not disturbed and the
    // hands in the record stay as they were.
    u16 hands[HEARTS_NUM_PLAYERS][HEARTS_HAND_SIZE];
    for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q)
        std::memcpy(hands[q], r.seats[q].hand, sizeof hands[q]);
    int t = r.trickNumber;
    // Set past the last trick so that GetPointsTaken counts the tricks filled in below; t keeps
    // the number where they start.
    r.trickNumber = HEARTS_NUM_TRICKS + 1;
    const int suits[] = {CLUBS, DIAMONDS, HEARTS, SPADES};
    for (int suit : suits) {
        for (u16 lead : r.seats[p].hand) {
            if (lead == EMPTY_CARD)
                break;
            if (GetSuit(lead) != suit || t < 1 || t > HEARTS_NUM_TRICKS)
                continue;
            HeartsTrickRecord& rec = r.tricks[t - 1];
            rec.leader = p;
            rec.cards[p] = lead;
            RemoveCardFromArray(hands[p], HEARTS_HAND_SIZE, lead);
            for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q) {
                if (q == p)
                    continue;
                int i = FindCardIndex(hands[q], HEARTS_HAND_SIZE, ANY_RANK, suit);
                // A seat without the suit gives its first card, whatever that is. It cannot win,
                // and p takes the points wherever they fall.
                u16 card = hands[q][i == -1 ? 0 : i];
                VEK_ASSERT(card != EMPTY_CARD, SRC);
                rec.cards[q] = card;
                if (card != EMPTY_CARD)
                    RemoveCardFromArray(hands[q], HEARTS_HAND_SIZE, card);
            }
            ++t;
        }
    }
}

// ---- Game end ----

bool HeartsState::IsGameOver() const
{
    // One seat at 100 or more ends the game; exactly 100 is enough.
    for (const HeartsSeatRecord& s : m_current.seats)
        if (s.score >= 100)
            return true;
    return false;
}

// The lowest score wins once the game is over. Equal lowest scores make several winners: with 101,
// 40, 40, 77 both seats 1 and 2 qualify, which IsTie reports.
bool HeartsState::IsWinner(int p) const
{
    if (!IsGameOver())
        return false;
    for (const HeartsSeatRecord& s : m_current.seats)
        if (s.score < m_current.seats[p].score)
            return false;
    return true;
}

bool HeartsState::IsTie() const
{
    int winners = 0;
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p)
        if (IsWinner(p))
            ++winners;
    return winners > 1;
}

// ---- Review ----

void HeartsState::RewindToTrick(int trick, bool beforePass)
{
    // Only a recorded trick can be shown as it began.
    if (!VEK_ASSERT(IsTrickRecorded(trick), SRC))
        return;
    // Save the state before it is overwritten. A second rewind would replace this backup with the
    // rewound state, so EndReview has to come in between.
    m_reviewBackup = m_current;
    m_current = m_startOfHand;
    HeartsStateRecord& r = m_current;
    const HeartsStateRecord& b = m_reviewBackup;
    // The start copy shows the hands before the exchange, so the pass is repeated from the
    // remembered cards. It is left out when trick 1 is wanted as it stood before passing.
    if (r.passDirection != HEARTS_PASS_HOLD && !(trick <= 1 && beforePass)) {
        for (int s = 0; s < HEARTS_NUM_PLAYERS; ++s)
            for (u16 c : b.passedCards[s])
                if (c != EMPTY_CARD)
                    AddPassCard(s, c);
        r.passExchanged = 1;
        ExchangePassCards();
    }
    // Takes the cards of the earlier tricks out of the rebuilt hands. For trick 5, tricks 1 to 4
    // are copied and each seat is left with 9 cards.
    for (int t = 1; t < trick; ++t) {
        r.tricks[t - 1] = b.tricks[t - 1];
        for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q)
            if (b.tricks[t - 1].cards[q] != EMPTY_CARD)
                RemoveCardFromArray(r.seats[q].hand, HEARTS_HAND_SIZE, b.tricks[t - 1].cards[q]);
    }
    r.trickNumber = static_cast<i8>(trick);
    r.leader = static_cast<i8>(b.tricks[trick - 1].leader);
}

void HeartsState::EndReview() { m_current = m_reviewBackup; }

// A game can be dropped during its first hand until a human seat has passed. In a hand without
// passing NewHand marks the seats as passed, so the answer is false as soon as a human is at the
// table.
bool HeartsState::CanDiscardGame() const
{
    if (GetTableContext().IsReplaying() || m_current.handNumber != 1)
        return false;
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p)
        if (IsPlayerHuman(p) && m_current.seats[p].hasPassed)
            return false;
    return true;
}

// Deals into the given record, which must have its dealer set and its hands empty, since old cards
// are not cleared here.
void HeartsState::DealShuffledHand(HeartsStateRecord& r)
{
    r.trickNumber = 1;
    LogicalDeck deck;
    deck.Create(DECK_52_ACEHIGH);
    deck.Shuffle(true, nullptr);
    int seat = GetNextSeat(r.dealer);
    // A round ends when the dealer gets a card. Dealing starts at the seat after the dealer, so 13
    // rounds of four cards use up the 52-card deck.
    for (int cycle = 1; cycle <= HEARTS_HAND_SIZE;) {
        AddCardToArray(r.seats[seat].hand, HEARTS_HAND_SIZE, deck.DealCard());
        if (seat == r.dealer)
            ++cycle;
        seat = GetNextSeat(seat);
    }
    for (HeartsSeatRecord& s : r.seats)
        SortCardsBySuitOrder(s.hand, HEARTS_HAND_SIZE, 3);
}
