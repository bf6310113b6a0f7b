/*
 * Holds the record of one Go Fish game and carries out the basic changes and queries on it. A hand
 * is a fixed array kept packed, cards first and empty slots after; AddCards and FindFourOfAKind
 * count on this, so adding and removing both end in CompactHand. Changes go to the current record,
 * while the snapshot is replaced only by Init and TakeSnapshot. A bad seat is reported through
 * Assert, after which the method does nothing or answers with a harmless default. NewHand must
 * come before the first NextTurn of a hand, since it moves the dealer from whom the turns are
 * counted.
 */
#include "games/gofish/GoFishState.h"

#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "card/TableText.h"
#include "games/gofish/GoFishAI.h"
#include "games/gofish/GoFishResources.h"
#include "games/gofish/GoFishSettings.h"

#include <algorithm>
#include <vector>

GoFishState* goFishState = nullptr;

namespace {

constexpr const char* kSource = "card\\GoFishState";

} // namespace

GoFishState::GoFishState()
{
    Init();
}

// The caller passes its own line, so the report points to the method that got the bad seat and not
// to this helper.
bool GoFishState::IsSeat(int seat, int line) const
{
    if (seat >= 0 && seat < GOFISH_NUM_PLAYERS)
        return true;
    Assert("seat >= 0 && seat < GOFISH_NUM_PLAYERS", kSource, line);
    return false;
}

void GoFishState::Init()
{
    m_current = GoFishSaveBlock{};
    m_current.stage = GOFISH_GS_DEALING;
    m_current.previousStage = GOFISH_GS_DEALING;
    // NewHand moves the dealer on before the deal: with four seats the first hand is dealt by seat
    // 3 and its first turn falls to seat 0.
    m_current.dealer = 2;
    m_current.currentPlayer = 0;
    m_current.chosenPlayer = -1;
    m_current.chosenCardIndex = 0;
    m_snapshot = m_current;
}

void GoFishState::NewGame()
{
    ++m_current.gameNumber;
    m_current.handNumber = 0;
    // The hands are empty before the deal as well as at the end; this flag keeps IsHandOver false
    // until it is cleared.
    m_current.untouched = 1;
    NewHand();
}

void GoFishState::NewHand()
{
    for (GoFishSeatRecord& s : m_current.seats) {
        s.books = 0;
        std::fill(std::begin(s.hand), std::end(s.hand), EMPTY_CARD);
    }
    std::fill(std::begin(m_current.stock), std::end(m_current.stock), EMPTY_CARD);
    ++m_current.handNumber;
    SetGoFishGameStage(GOFISH_GS_DEALING, true);
    // Zero tells NextTurn to count from the dealer and not from the last hand's current player.
    m_current.turnNumber = 0;
    m_current.dealer = static_cast<i8>(GetNextSeat(m_current.dealer));
    if (goFishAI)
        goFishAI->ForgetAll();
}

void GoFishState::NextTurn()
{
    // With dealer 3 and turn 0 the turn goes to seat 0; the next call sees turn 1 and moves on
    // from seat 0 to seat 1.
    const int from = m_current.turnNumber == 0 ? m_current.dealer : m_current.currentPlayer;
    m_current.currentPlayer = static_cast<i8>(GetNextSeat(from));
    ++m_current.turnNumber;
    m_current.chosenPlayer = -1;
    // With -1 GetChosenRank answers 0 until a card is chosen.
    m_current.chosenCardIndex = -1;
    m_current.lucky = 0;
}

CardCode GoFishState::DrawFromStock()
{
    // An exhausted stock yields EMPTY_CARD and leaves the position where it is.
    if (!VEK_ASSERT(m_current.stockPosition < GOFISH_STOCK_SIZE, kSource))
        return EMPTY_CARD;
    return m_current.stock[m_current.stockPosition++];
}

// The four indices refer to the hand as it is on entry. The slots are blanked first and closed up
// once at the end, so one removal can't shift the cards the other indices mean: taking 0 and 2
// from A B C D leaves B D.
void GoFishState::RemoveCards(int seat, int i1, int i2, int i3, int i4)
{
    if (!IsSeat(seat, __LINE__))
        return;
    CardCode* hand = m_current.seats[seat].hand;
    const int indices[] = {i1, i2, i3, i4};
    for (int k = 0; k < 4; ++k) {
        const int i = indices[k];
        // A negative index after the first means unused; the first must name a card, so a negative
        // one there is reported.
        if (k > 0 && i < 0)
            continue;
        if (!VEK_ASSERT(i >= 0 && i < GOFISH_MAX_HAND_SIZE, kSource))
            continue;
        // An index given twice ends up here too, because its first pass has already emptied the
        // slot.
        if (hand[i] == EMPTY_CARD)
            Assert("cardValue != EMPTY_CARD", kSource, __LINE__);
        hand[i] = EMPTY_CARD;
    }
    CompactHand(seat);
}

void GoFishState::AddCards(int seat, CardCode c1, CardCode c2, CardCode c3)
{
    if (!IsSeat(seat, __LINE__))
        return;
    const CardCode cards[] = {c1, c2, c3};
    for (int k = 0; k < 3; ++k) {
        if (k > 0 && cards[k] == EMPTY_CARD)
            continue;
        // Counted anew for each card: in a packed hand the count is also the first free slot, so
        // the next card lands behind the one just stored.
        const int n = GetPlayerHandSize(seat);
        if (n == GOFISH_MAX_HAND_SIZE) {
            // A full hand keeps its forty cards: nothing is stored past the last slot.
            Assert("GetPlayerHandSize(p) != GOFISH_MAX_HAND_SIZE", kSource, __LINE__);
            continue;
        }
        m_current.seats[seat].hand[n] = cards[k];
    }
    CompactHand(seat);
}

// Keeps the cards in their order. The write position n never passes the read position i, so no
// card is overwritten before it is read.
void GoFishState::CompactHand(int seat)
{
    if (!IsSeat(seat, __LINE__))
        return;
    CardCode* hand = m_current.seats[seat].hand;
    int n = 0;
    for (int i = 0; i < GOFISH_MAX_HAND_SIZE; ++i)
        if (hand[i] != EMPTY_CARD)
            hand[n++] = hand[i];
    std::fill(hand + n, hand + GOFISH_MAX_HAND_SIZE, EMPTY_CARD);
}

void GoFishState::SortHands()
{
    // Hands are packed, so sorting the cards orders the forty slots as well.
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat)
        SortCardsByRank(m_current.seats[seat].hand, GetPlayerHandSize(seat));
}

void GoFishState::SetCurrentPlayer(int newPlayer)
{
    // Only a seat is stored, so the hand lookups that follow stay inside the record.
    if (VEK_ASSERT(newPlayer >= 0 && newPlayer < GOFISH_NUM_PLAYERS, kSource))
        m_current.currentPlayer = static_cast<i8>(newPlayer);
}

int GoFishState::GetBooks(int seat) const { return IsSeat(seat, __LINE__) ? m_current.seats[seat].books : 0; }

void GoFishState::SetBooks(int seat, int books)
{
    if (IsSeat(seat, __LINE__))
        m_current.seats[seat].books = static_cast<i8>(books);
}

// The pointer leads into the live record, so its contents change with later moves. A bad seat gets
// seat 0's hand, which keeps the result readable as a whole hand.
const CardCode* GoFishState::GetHand(int seat) const
{
    return m_current.seats[IsSeat(seat, __LINE__) ? seat : 0].hand;
}

CardCode GoFishState::GetHandCard(int seat, int index) const
{
    if (!IsSeat(seat, __LINE__) || !VEK_ASSERT(index >= 0 && index < GOFISH_MAX_HAND_SIZE, kSource))
        return EMPTY_CARD;
    return m_current.seats[seat].hand[index];
}

// Drawing only advances the stock position and doesn't clear the slot, so cards already drawn can
// still be read here.
CardCode GoFishState::GetStockCard(int pos) const
{
    if (!VEK_ASSERT(pos >= 0 && pos < GOFISH_STOCK_SIZE, kSource))
        return EMPTY_CARD;
    return m_current.stock[pos];
}

// WasLuckyFish depends on the previous stage. Without keepPrevious the older one stays as it was.
void GoFishState::SetGoFishGameStage(i32 stage, bool keepPrevious)
{
    if (keepPrevious)
        m_current.previousStage = m_current.stage;
    m_current.stage = stage;
}

int GoFishState::GetPlayerHandSize(int seat) const
{
    if (!IsSeat(seat, __LINE__))
        return 0;
    const CardCode* hand = m_current.seats[seat].hand;
    return static_cast<int>(std::count_if(hand, hand + GOFISH_MAX_HAND_SIZE, [](CardCode c) { return c != EMPTY_CARD; }));
}

int GoFishState::GetCardsInHands() const
{
    int n = 0;
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat)
        n += GetPlayerHandSize(seat);
    return n;
}

bool GoFishState::IsSeatHuman(int seat) const { return GetTableContext().IsPlayerHuman(seat); }

// The rank is looked up in the hand on each call, not stored with the choice. Sorting or removing
// cards can put another card under the same index.
int GoFishState::GetChosenRank() const
{
    const int index = m_current.chosenCardIndex;
    if (index < 0 || index >= GOFISH_MAX_HAND_SIZE || !IsSeat(m_current.currentPlayer, __LINE__))
        return 0;
    return GetRank(m_current.seats[m_current.currentPlayer].hand[index]);
}

bool GoFishState::IsHandOver() const { return m_current.untouched == 0 && GetCardsInHands() == 0; }

bool GoFishState::WasLuckyFish() const
{
    // The flag alone isn't enough, because it stays set until NextTurn or SetLuckyFish clears it;
    // the stage just left must also be fishing.
    return m_current.previousStage == GOFISH_GS_FISHING && m_current.lucky == 1;
}

int GoFishState::GetSeatPosition(int seat)
{
    if (seat >= 0 && seat < GOFISH_NUM_PLAYERS)
        return seat;
    Assert("false", kSource, __LINE__);
    return 0;
}

// Seats and positions share the same numbers, so the one mapping serves both ways.
int GoFishState::GetPositionSeat(int position) { return GetSeatPosition(position); }

int GoFishState::GetSkill() const
{
    const u8* block = GetTableContext().GetGameSpecificSettings(GOFISH_GAME_ID);
    return block ? GoFishGameSettings::Load(block).skill : GoFishGameSettings::Defaults().skill;
}

void GoFishState::SetSkill(int newSkill)
{
    VEK_ASSERT(newSkill >= SKILL_POOR && newSkill <= SKILL_EXPERT, kSource);
    u8* block = GetTableContext().GetGameSpecificSettings(GOFISH_GAME_ID);
    if (!block)
        return;
    // The whole block is read and written back so that the game counters survive a change of
    // skill.
    GoFishGameSettings s = GoFishGameSettings::Load(block);
    s.skill = newSkill;
    s.Store(block);
}

// Goes through the ranks from TWO up and stops at the first with four cards, so of two books the
// lower is found first. A hand 3 3 5 3 3 gives 0, 1, 3 and 4. The outputs are left untouched when
// there is no book.
bool GoFishState::FindFourOfAKind(int* i1, int* i2, int* i3, int* i4) const
{
    const int seat = m_current.currentPlayer;
    if (!IsSeat(seat, __LINE__))
        return false;
    const CardCode* hand = m_current.seats[seat].hand;
    const int n = GetPlayerHandSize(seat);
    for (int rank = TWO; rank <= ACEHIGH; ++rank) {
        int found[4];
        int count = 0;
        for (int i = 0; i < n && count < 4; ++i)
            if (GetRank(hand[i]) == rank)
                found[count++] = i;
        if (count == 4) {
            *i1 = found[0];
            *i2 = found[1];
            *i3 = found[2];
            *i4 = found[3];
            return true;
        }
    }
    return false;
}

int GoFishState::FindCardsOfRank(int seat, int rank, int* i1, int* i2, int* i3) const
{
    int* outputs[] = {i1, i2, i3};
    // Set before the seat is checked, so the outputs are defined even for a bad seat. The -1 is
    // also what RemoveCards takes as an unused index after the first.
    for (int* out : outputs)
        *out = -1;
    if (!IsSeat(seat, __LINE__))
        return 0;
    const CardCode* hand = m_current.seats[seat].hand;
    int count = 0;
    for (int i = 0; i < GOFISH_MAX_HAND_SIZE && count < 3; ++i)
        if (hand[i] != EMPTY_CARD && GetRank(hand[i]) == rank)
            *outputs[count++] = i;
    return count;
}

int GoFishState::GetSeatWithMostBooks() const
{
    int leader = 0;
    // The strict comparison leaves the lowest seat as leader in a tie. IsTiedForMostBooks relies
    // on this when it searches only the seats after the leader: with books 3, 5, 0, 5 the leader
    // is seat 1 and seat 3 makes the tie.
    for (int seat = 1; seat < GOFISH_NUM_PLAYERS; ++seat)
        if (m_current.seats[seat].books > m_current.seats[leader].books)
            leader = seat;
    return leader;
}

bool GoFishState::IsTiedForMostBooks() const
{
    const int leader = GetSeatWithMostBooks();
    for (int seat = leader + 1; seat < GOFISH_NUM_PLAYERS; ++seat)
        if (m_current.seats[seat].books == m_current.seats[leader].books)
            return true;
    return false;
}

// The maximum starts at 0, so with no books laid down all seats count as tied and nobody leads.
bool GoFishState::IsSoleLeader(int seat) const
{
    int leader = 0;
    int most = 0;
    bool tie = false;
    for (int s = 0; s < GOFISH_NUM_PLAYERS; ++s) {
        const int books = m_current.seats[s].books;
        if (books > most) {
            most = books;
            leader = s;
            // A higher count cancels a tie among lower ones: books 1, 1, 3, 0 set the flag at seat
            // 1 and clear it at seat 2, which leads alone.
            tie = false;
        } else if (books == most) {
            tie = true;
        }
    }
    return leader == seat && !tie;
}

bool GoFishState::IsSoleLast(int seat) const
{
    // Seat 0 starts as the minimum and is scanned too, so it ties with itself.
    int last = 0;
    bool tie = false;
    for (int s = 0; s < GOFISH_NUM_PLAYERS; ++s) {
        const int books = m_current.seats[s].books;
        if (books < m_current.seats[last].books) {
            last = s;
            tie = false;
        } else if (books == m_current.seats[last].books) {
            tie = true;
        }
    }
    return last == seat && !tie;
}

// The two checks only report; the answer is still worked out from the books. With a human and a
// computer at 5 books each and the others below, the result is true only when allowTie is set.
bool GoFishState::IsHumanWinner(bool allowTie) const
{
    if (!IsSeatHuman(0))
        Assert("shell->players[0]->IsHuman()", kSource, __LINE__);
    if (!IsGameOver())
        Assert("IsGameOver()", kSource, __LINE__);
    const int leader = GetSeatWithMostBooks();
    const bool tied = IsTiedForMostBooks();
    if (IsSeatHuman(leader) && !tied)
        return true;
    if (!allowTie || !tied)
        return false;
    // The leader is just the lowest tied seat and may be a computer, so every seat with the same
    // count is looked at.
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat)
        if (m_current.seats[seat].books == m_current.seats[leader].books && IsSeatHuman(seat))
            return true;
    return false;
}

std::string GoFishState::GetTiedText() const
{
    if (!IsGameOver() || !IsTiedForMostBooks())
        return {};
    const int most = m_current.seats[GetSeatWithMostBooks()].books;
    std::vector<std::string> names;
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat)
        if (m_current.seats[seat].books == most)
            names.push_back(GetTableContext().GetPlayerName(seat));
    // Thirteen books leave no four-way tie.
    if (names.size() == 2)
        return FormatTableText(GetText(GOFISH_TEXT_TIED_TWO), {names[0], names[1]});
    // A tie puts at least two names in the list and the case of two has returned, so the third
    // name exists.
    return FormatTableText(GetText(GOFISH_TEXT_TIED_THREE), {names[0], names[1], names[2]});
}

std::string GoFishState::GetWinnerText() const
{
    if (!IsGameOver()) {
        Assert("false", kSource, __LINE__);
        return {};
    }
    // Tested first, because GetSeatWithMostBooks would name just one of the tied players as the
    // winner.
    if (IsTiedForMostBooks())
        return GetText(GOFISH_TEXT_TIE);
    return FormatTableText(GetText(GOFISH_TEXT_WINNER), {GetTableContext().GetPlayerName(GetSeatWithMostBooks())});
}
