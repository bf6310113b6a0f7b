#include "games/crazyeights/CrazyState.h"

#include "card/LogicalDeck.h"
#include "card/TableContext.h"
#include "base/RandomNumbers.h"
#include "base/Assert.h"

#include <cstring>
#include <iterator>

CrazyState* crazyState = nullptr;

namespace {

constexpr const char* kSource = "card\\crazystate";

constexpr int SPECIAL_VALUES[] = {EIGHT, TWO, JACK, QUEEN, SPADES, KING};

constexpr int CARD_POINTS_EIGHT = 50;
constexpr int CARD_POINTS_COURT = 10;

// Passes in a row that end a hand blocked.
constexpr int BLOCKING_PASSES = 4;
// An ordinary draw that still leaves the seat unable to play is the third in a row, or the seat
// plays at last after this many.
constexpr int MANY_DRAWS = 3;
constexpr int PLAYS_AT_LAST_DRAWS = 4;

} // namespace

CrazyState::CrazyState()
{
    std::memset(&m_current, 0, sizeof m_current);
    m_snapshot = m_current;
}

const char* CrazyState::CheckSavedBlock(const u8* block, u32 size)
{
    if (!block || size != CRAZY_RECORD_SIZE)
        return "saved game of the wrong size";
    CrazyEightsSaveBlock record;
    const char* fault = nullptr;
    ReadCrazyRecord(block, &record, &fault);
    return fault;
}

int CrazyState::GetSpecialValue(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(SPECIAL_VALUES))) {
        Assert("false", kSource, __LINE__);
        return 0;
    }
    return SPECIAL_VALUES[index];
}

bool CrazyState::IsQueenOfSpades(CardCode card)
{
    return HasSpecialRank(card, CRAZY_RANK_DRAWFIVE) && GetSuit(card) == GetSpecialValue(CRAZY_SUIT_DRAWFIVE);
}

int CrazyState::GetCardPoints(CardCode card)
{
    const int rank = GetRank(card);
    if (rank == EIGHT)
        return CARD_POINTS_EIGHT;
    if (rank >= JACK)
        return CARD_POINTS_COURT;
    return rank;
}

bool CrazyState::IsSeat(int seat) const
{
    if (seat >= 0 && seat < CRAZY_NUM_SEATS)
        return true;
    Assert("false", kSource, __LINE__);
    return false;
}

bool CrazyState::IsOccupied(int seat) const { return !GetTableContext().IsPlayerEmpty(seat); }

int CrazyState::CountCards(int seat) const
{
    if (!IsSeat(seat))
        return 0;
    const u16* hand = m_current.seats[seat].hand;
    int n = 0;
    while (n < CRAZY_PILE_SIZE && hand[n] != EMPTY_CARD)
        ++n;
    return n;
}

int CrazyState::GetHandPoints(int seat) const
{
    if (!IsSeat(seat) || !IsOccupied(seat))
        return 0;
    int points = 0;
    for (int i = 0; i < CountCards(seat); ++i)
        points += GetCardPoints(m_current.seats[seat].hand[i]);
    return points;
}

int CrazyState::CountActiveSeats() const
{
    int n = 0;
    for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat)
        n += IsOccupied(seat);
    return n;
}

int CrazyState::CountHumanSeats() const
{
    int n = 0;
    for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat)
        n += GetTableContext().IsPlayerHuman(seat);
    return n;
}

bool CrazyState::IsCurrentPlayerHuman() const
{
    return IsSeat(m_current.currentSeat) && GetTableContext().IsPlayerHuman(m_current.currentSeat);
}

int CrazyState::GetNextSeat(int seat, int direction) const
{
    const int step = direction == 0 ? 1 : CRAZY_NUM_SEATS - 1;
    int next = seat;
    for (int i = 0; i < CRAZY_NUM_SEATS; ++i) {
        next = (next + step) % CRAZY_NUM_SEATS;
        if (IsOccupied(next))
            return next;
    }
    Assert("false", kSource, __LINE__);
    return seat;
}

CardCode CrazyState::GetUpcard(int depth) const
{
    const int index = m_current.discardTop - depth;
    return depth >= 0 && index >= 0 ? m_current.discard[index] : EMPTY_CARD;
}

bool CrazyState::IsInDiscard(CardCode card) const
{
    for (int i = 0; i <= m_current.discardTop; ++i)
        if (m_current.discard[i] == card)
            return true;
    return false;
}

CardCode CrazyState::PeekStock() const
{
    if (m_current.stockTop < 0) {
        Assert("false", kSource, __LINE__);
        return EMPTY_CARD;
    }
    return m_current.stock[m_current.stockTop];
}

int CrazyState::GetDrawableCount() const
{
    int n = GetStockCount();
    if (GetReshuffle() && GetDiscardCount() > 1)
        n += GetDiscardCount() - 1;
    return n;
}

bool CrazyState::IsLegalPlay(CardCode card) const
{
    const int penalty = m_current.penalty;
    if (penalty > 0)
        return false;
    if (penalty < 0)
        return HasSpecialRank(card, CRAZY_RANK_DRAWTWO);
    const CardCode upcard = GetUpcard();
    const int follow = m_current.chosenSuit != CRAZY_NO_SUIT ? m_current.chosenSuit : GetSuit(upcard);
    return HasSpecialRank(card, CRAZY_RANK_WILD) || GetRank(card) == GetRank(upcard) || GetSuit(card) == follow;
}

bool CrazyState::CannotPlay() const
{
    if (m_current.chosenSuit == ANY_SUIT)
        return false;
    const int seat = m_current.currentSeat;
    for (int i = 0; i < CountCards(seat); ++i)
        if (IsLegalPlay(m_current.seats[seat].hand[i]))
            return false;
    return true;
}

bool CrazyState::IsHandOver() const
{
    if (m_current.discardTop < 0)
        return false;
    if (m_current.passes >= BLOCKING_PASSES)
        return true;
    for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat)
        if (IsOccupied(seat) && CountCards(seat) == 0)
            return true;
    return false;
}

int CrazyState::GetHandWinner() const
{
    if (m_current.passes >= BLOCKING_PASSES)
        return -1;
    for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat)
        if (IsOccupied(seat) && CountCards(seat) == 0)
            return seat;
    Assert("false", kSource, __LINE__);
    return 0;
}

int CrazyState::GetGameWinner() const
{
    const int target = GetPointsToWin();
    for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat) {
        const int score = m_current.seats[seat].score;
        if (score > 0 && score >= target)
            return seat;
    }
    return -1;
}

bool CrazyState::IsGameWinnerHuman() const
{
    const int winner = GetGameWinner();
    return winner != -1 && GetTableContext().IsPlayerHuman(winner);
}

bool CrazyState::IsAtStartOfGame() const
{
    for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat)
        if (IsOccupied(seat) && m_current.seats[seat].score != 0)
            return false;
    return GetDiscardCount() <= 1;
}

void CrazyState::Init()
{
    m_current.gameNumber = 0;
    m_current.dealer = CRAZY_NUM_SEATS - 1;
}

void CrazyState::NewGame()
{
    CrazyEightsSaveBlock& r = m_current;
    ++r.gameNumber;
    r.handNumber = 1;
    r.humanMoved = 0;
    for (CrazySeatRecord& s : r.seats)
        s.score = s.previousScore = 0;
    r.gameEndRecorded = r.reserved = r.pause = r.resultsShown = 0;
    r.dealer = RandomBelow(CountActiveSeats());
    NewHand();
}

void CrazyState::NewHand()
{
    CrazyEightsSaveBlock& r = m_current;
    std::memset(r.stock, 0, sizeof r.stock);
    std::memset(r.discard, 0, sizeof r.discard);
    r.stockTop = r.discardTop = -1;
    r.direction = 0;
    r.chosenSuit = CRAZY_NO_SUIT;
    r.passes = 0;
    r.penalty = 0;
    r.dealer = GetNextSeat(r.dealer);
    r.currentSeat = GetNextSeat(r.dealer);
    r.turnSeat = r.talkEvent = r.talkSeat = -1;
    r.drawsInARow = 0;
    r.moveMessage = CRAZY_MESSAGE_NONE;
    r.special = r.hideHands = r.noticeShown = 0;
    r.reservedCard = EMPTY_CARD;
    for (CrazySeatRecord& s : r.seats) {
        std::memset(s.hand, 0, sizeof s.hand);
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            s.namedSuits[suit] = s.drawnOnSuits[suit] = 0;
            s.reserved[suit] = 5;
        }
    }
}

void CrazyState::ShuffleDeck(LogicalDeck& deck)
{
    deck.Create(DECK_52_ACELOW);
    deck.Shuffle(true, nullptr);
}

void CrazyState::Deal(LogicalDeck& deck)
{
    CrazyEightsSaveBlock& r = m_current;
    const int size = GetDealSize();
    for (int round = 1; round <= size; ++round)
        for (int seat = GetNextSeat(r.dealer);; seat = GetNextSeat(seat)) {
            AddCardToArray(r.seats[seat].hand, CRAZY_PILE_SIZE, deck.DealCard());
            if (seat == r.dealer)
                break;
        }
    FinishDeal(deck);
}

void CrazyState::FinishDeal(LogicalDeck& deck)
{
    CrazyEightsSaveBlock& r = m_current;
    while (!deck.IsEmpty())
        PushStock(deck.DealCard());
    const CardCode upcard = PopStock();
    PushDiscard(upcard);
    if (HasSpecialRank(upcard, CRAZY_RANK_WILD))
        r.chosenSuit = GetSuit(upcard);
    if (IsCurrentPlayerHuman() && CountHumanSeats() > 1)
        r.hideHands = 1;
    for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat)
        SortCards(r.seats[seat].hand, CountCards(seat));
}

void CrazyState::PushStock(CardCode card)
{
    if (m_current.stockTop >= CRAZY_PILE_SIZE - 1) {
        Assert("false", kSource, __LINE__);
        return;
    }
    m_current.stock[++m_current.stockTop] = card;
}

CardCode CrazyState::PopStock()
{
    if (m_current.stockTop < 0) {
        Assert("false", kSource, __LINE__);
        return EMPTY_CARD;
    }
    const CardCode card = m_current.stock[m_current.stockTop];
    m_current.stock[m_current.stockTop--] = EMPTY_CARD;
    return card;
}

void CrazyState::PushDiscard(CardCode card)
{
    if (m_current.discardTop >= CRAZY_PILE_SIZE - 1) {
        Assert("false", kSource, __LINE__);
        return;
    }
    m_current.discard[++m_current.discardTop] = card;
}

void CrazyState::SetPenalty(int value) { m_current.penalty = GetDrawableCount() == 0 ? 0 : value; }

void CrazyState::AdvanceTurn()
{
    CrazyEightsSaveBlock& r = m_current;
    r.currentSeat = GetNextSeat(r.currentSeat);
    // Hands are packed, so sorting the cards held sorts the whole hand.
    for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat)
        if (IsOccupied(seat) && CountCards(seat) > 0)
            SortCards(r.seats[seat].hand, CountCards(seat));
    r.drawsInARow = 0;
    r.hideHands = IsCurrentPlayerHuman() && CountHumanSeats() > 1;
    r.noticeShown = 0;
}

CardCode CrazyState::DrawCard()
{
    CrazyEightsSaveBlock& r = m_current;
    const int seat = r.currentSeat;
    r.moveMessage = CRAZY_MESSAGE_NONE;
    if (IsCurrentPlayerHuman())
        r.humanMoved = 1;
    if (r.stockTop < 0 || CountCards(seat) >= CRAZY_PILE_SIZE) {
        Assert("false", kSource, __LINE__);
        return EMPTY_CARD;
    }
    const CardCode card = PopStock();
    CrazySeatRecord& s = r.seats[seat];
    s.hand[CountCards(seat)] = card;
    const int penalty = r.penalty;
    if (penalty == 0) {
        const int upSuit = GetSuit(GetUpcard());
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            s.drawnOnSuits[suit] = suit == upSuit;
        if (CannotPlay()) {
            ++r.drawsInARow;
            r.talkEvent = r.drawsInARow < MANY_DRAWS ? CRAZY_TALK_DRAW : CRAZY_TALK_MANY_DRAWS;
            r.talkSeat = seat;
        } else if (r.drawsInARow >= PLAYS_AT_LAST_DRAWS) {
            r.drawsInARow = 0;
            r.talkEvent = CRAZY_TALK_PLAYS_AT_LAST;
            r.talkSeat = seat;
        }
    }
    r.special = 0;
    if (penalty < 0) {
        SetPenalty(-1 - penalty);
    } else if (penalty > 0) {
        const int left = penalty - 1;
        if (left == CRAZY_QUEEN_BASE || (left > CRAZY_QUEEN_BASE && GetDrawableCount() == 0)) {
            AdvanceTurn();
            r.penalty = 0;
        } else {
            SetPenalty(left);
        }
    }
    const int draws = r.penalty >= CRAZY_QUEEN_BASE ? r.penalty - CRAZY_QUEEN_BASE : r.penalty;
    if (draws >= 1 && draws <= 7)
        r.moveMessage = draws + CRAZY_MESSAGE_DRAWS_LEFT;
    return card;
}

void CrazyState::PlayCard(CardCode card)
{
    CrazyEightsSaveBlock& r = m_current;
    const int seat = r.currentSeat;
    r.moveMessage = CRAZY_MESSAGE_NONE;
    if (!IsSeat(seat) || card == EMPTY_CARD || !ContainsCard(r.seats[seat].hand, CRAZY_PILE_SIZE, card)) {
        Assert("false", kSource, __LINE__);
        return;
    }
    if (IsCurrentPlayerHuman())
        r.humanMoved = 1;
    r.passes = 0;
    RemoveCardFromArray(r.seats[seat].hand, CRAZY_PILE_SIZE, card);
    PushDiscard(card);
    r.chosenSuit = CRAZY_NO_SUIT;
    r.seats[seat].namedSuits[GetSuit(card)] = 0;
    if (IsHandOver()) {
        ScoreHand();
        r.penalty = 0;
        r.special = 0;
        r.moveMessage = GetHandWinner() != -1 ? CRAZY_MESSAGE_OUT : CRAZY_MESSAGE_BLOCKED;
        return;
    }
    if (HasSpecialRank(card, CRAZY_RANK_WILD)) {
        r.chosenSuit = ANY_SUIT;
        SetPenalty(0);
        r.special = 0;
        r.moveMessage = CRAZY_MESSAGE_EIGHT;
        return;
    }
    const int penaltyBefore = r.penalty;
    AdvanceTurn();
    r.penalty = 0;
    r.special = 0;
    if (GetRules() == 1)
        ApplySpecialCard(card, seat, penaltyBefore);
}

void CrazyState::ApplySpecialCard(CardCode card, int player, int penaltyBefore)
{
    CrazyEightsSaveBlock& r = m_current;
    if (HasSpecialRank(card, CRAZY_RANK_DRAWTWO)) {
        if (penaltyBefore < 0) {
            const int stacked = penaltyBefore - 2;
            if (stacked < -8 || stacked > -4)
                Assert("false", kSource, __LINE__);
            SetPenalty(stacked);
            r.moveMessage = stacked == -6 ? CRAZY_MESSAGE_TWO_STACKED + 1
                          : stacked == -8 ? CRAZY_MESSAGE_TWO_STACKED + 2
                                          : CRAZY_MESSAGE_TWO_STACKED;
        } else {
            SetPenalty(-2);
            r.moveMessage = CRAZY_MESSAGE_TWO;
        }
        r.talkEvent = CRAZY_TALK_TWO;
        r.talkSeat = player;
        r.special = r.penalty != 0;
    } else if (HasSpecialRank(card, CRAZY_RANK_SKIP)) {
        r.talkEvent = CRAZY_TALK_JACK;
        r.talkSeat = r.currentSeat;
        AdvanceTurn();
        r.special = 1;
        r.moveMessage = CRAZY_MESSAGE_JACK;
    } else if (IsQueenOfSpades(card)) {
        r.talkEvent = CRAZY_TALK_QUEEN;
        r.talkSeat = player;
        if (GetDrawableCount() >= 1) {
            r.penalty = CRAZY_QUEEN_PENALTY;
            r.moveMessage = CRAZY_MESSAGE_QUEEN;
        } else {
            AdvanceTurn();
        }
        r.special = r.penalty > 0;
    } else if (HasSpecialRank(card, CRAZY_RANK_REVERSE)) {
        r.talkEvent = CRAZY_TALK_KING;
        r.talkSeat = player;
        r.direction = r.direction == 0 ? 1 : 0;
        AdvanceTurn();
        AdvanceTurn();
        r.special = 1;
        r.moveMessage = CRAZY_MESSAGE_KING;
    }
}

void CrazyState::ChooseSuit(int suit)
{
    CrazyEightsSaveBlock& r = m_current;
    r.moveMessage = CRAZY_MESSAGE_NONE;
    if (GetChosenSuit() != ANY_SUIT)
        Assert("GetChosenSuit() == ANY_SUIT", kSource, __LINE__);
    if (!HasSpecialRank(GetUpcard(), CRAZY_RANK_WILD))
        Assert("GetRank(GetUpcard()) == GetSpecialValue(CRAZY_RANK_WILD)", kSource, __LINE__);
    if (suit < CLUBS || suit > SPADES || !IsSeat(r.currentSeat)) {
        Assert("false", kSource, __LINE__);
        return;
    }
    r.chosenSuit = suit;
    r.seats[r.currentSeat].namedSuits[suit] = 1;
    if (!GetTableContext().IsPlayerHuman(r.currentSeat)) {
        r.talkEvent = CRAZY_TALK_SUIT_NAMED;
        r.talkSeat = r.currentSeat;
    }
    AdvanceTurn();
}

void CrazyState::Pass()
{
    CrazyEightsSaveBlock& r = m_current;
    if (!MustCurrentPlayerPass())
        Assert("MustCurrentPlayerPass()", kSource, __LINE__);
    r.moveMessage = CRAZY_MESSAGE_NONE;
    ++r.passes;
    r.talkEvent = CRAZY_TALK_PASS;
    r.talkSeat = r.currentSeat;
    AdvanceTurn();
    if (IsHandOver())
        ScoreHand();
}

void CrazyState::ScoreHand()
{
    CrazyEightsSaveBlock& r = m_current;
    for (CrazySeatRecord& s : r.seats)
        s.previousScore = s.score;
    const int winner = GetHandWinner();
    if (winner == -1) {
        r.talkEvent = CRAZY_TALK_BLOCKED;
        r.talkSeat = -1;
        return;
    }
    r.talkEvent = CRAZY_TALK_OUT;
    r.talkSeat = winner;
    for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat)
        r.seats[winner].score += GetHandPoints(seat);
}

bool CrazyState::ReshuffleDiscards()
{
    CrazyEightsSaveBlock& r = m_current;
    if (!GetReshuffle() || r.stockTop >= 0 || GetDiscardCount() < 2)
        return false;
    const CardCode upcard = GetUpcard();
    LogicalDeck deck;
    ShuffleDeck(deck);
    while (!deck.IsEmpty()) {
        const CardCode card = deck.DealCard();
        if (card != upcard && IsInDiscard(card))
            PushStock(card);
    }
    std::memset(r.discard, 0, sizeof r.discard);
    r.discardTop = -1;
    PushDiscard(upcard);
    return true;
}

CrazyEightsGameSettings CrazyState::Settings() const
{
    const u8* block = GetTableContext().GetGameSpecificSettings(CRAZY_GAME_ID);
    return block ? CrazyEightsGameSettings::Load(block) : CrazyEightsGameSettings::Defaults();
}

template <typename Change> void CrazyState::ChangeSettings(Change change)
{
    u8* block = GetTableContext().GetGameSpecificSettings(CRAZY_GAME_ID);
    if (!block) {
        Assert("false", kSource, __LINE__);
        return;
    }
    CrazyEightsGameSettings s = CrazyEightsGameSettings::Load(block);
    change(s);
    s.Store(block);
}

void CrazyState::SetRules(int rules)
{
    ChangeSettings([rules](CrazyEightsGameSettings& s) { s.rules = rules; });
}

void CrazyState::SetAutoDraw(bool on)
{
    ChangeSettings([on](CrazyEightsGameSettings& s) { s.autoDraw = on ? 1 : 0; });
}

void CrazyState::SetReshuffle(int on)
{
    ChangeSettings([on](CrazyEightsGameSettings& s) { s.reshuffle = on != 0 ? 1 : 0; });
}

void CrazyState::SetPointsToWin(int points)
{
    ChangeSettings([points](CrazyEightsGameSettings& s) { s.pointsToWin = points; });
}

void CrazyState::SetSkill(int skill)
{
    ChangeSettings([skill](CrazyEightsGameSettings& s) { s.skill = skill; });
}
