// The cards and chips on the poker table: a card dealt from the deck (then from the reshuffled
// discards), the hands laid out, a player's move applied, the pot's total and chip piles, the
// hint lines, the debug preset of the deck and the log of every shuffle, and the widow's cards.
#include "games/poker/table/PokerGame.h"

#include "base/DebugOutput.h"
#include "base/RandomNumbers.h"
#include "card/CardCodes.h"
#include "card/TableContext.h"
#include "games/poker/table/PokerGameSource.h"
#include "games/poker/table/PokerHost.h"
#include "games/poker/table/PokerResources.h"
#include "veklib/platform/Random.h"

#include <cstdio>
#include <cstdlib>
#include <set>

namespace {
// Horizontal step between neighbouring cards of a row, also used by SetWidowSplitPosition, so the
// widow marker moves with the card spacing.
constexpr i32 kCardSpacing = 13;

// The pot's area by layout mode and game type (x low, x high, y low, y high).
struct PokerPotArea {
    i32 xLow, xHigh, yLow, yHigh;
};
constexpr PokerPotArea kPotAreas[2][2] = {
    {{275, 358, 193, 276}, {315, 398, 193, 276}},
    {{208, 499, 140, 313}, {286, 498, 113, 330}},
};

// The spread layout keeps its last three places for the whole run.
i32 g_lastPileX[3] = {0, 0, 0};
// The starting zeros block nothing: both spread areas begin at x 208 or more, so no pile can come
// within 30 of them. RemoveChipPiles leaves these places as they are.
i32 g_lastPileY[3] = {0, 0, 0};
}  // namespace

// ---- Cards ----

PokerCard* PokerGame::TakeNextCard(bool* fromDeck)
{
    *fromDeck = nDeckPosition < deck->Size();
    // The deck is used up first, and only then the pile from nDiscardPileCounter on. Nothing
    // advances here: the caller must hand the fromDeck answer to AfterCardSent, or the next call
    // returns the same card again.
    if (*fromDeck)
        return deck->GetCard(nDeckPosition);
    if (!GAME_ASSERT(nDiscardPileCounter < static_cast<int>(discardPile.size())))
        return nullptr;
    return discardPile[static_cast<size_t>(nDiscardPileCounter)];
}

// Moves the counter of the source the card came from and reshuffles as soon as that source runs
// out, not at the next draw. With a 52-card deck, sending the card at position 51 makes the
// position 52 and mixes the discards at once, ready for TakeNextCard.
void PokerGame::AfterCardSent(bool fromDeck)
{
    if (fromDeck) {
        if (++nDeckPosition == deck->Size())
            ReshuffleDiscards();
    } else if (++nDiscardPileCounter == nDiscardPileDealtSize) {
        ReshuffleDiscards();
    }
}

// With no card left (deck and pile both used up) nothing is dealt and the script goes on.
short PokerGame::DealCards(PokerPlayer* player, int numCards, bool faceUp, bool faceDownFlag, int spare,
                           bool toUpperRow)
{
    (void)faceDownFlag;
    (void)spare;
    GAME_ASSERT(numCards == 1);
    // Nobody to deal to still cues the script, since no flight will be started for this seat.
    if (!player || player->GetPlayerType() == PokerPlayer::EMPTYSEAT) {
        host.CueDealScript();
        return 0;
    }
    for (int i = 0; i < numCards; ++i) {
        host.PlaySound(POKER_SOUND_DEAL);
        bool fromDeck = false;
        PokerCard* card = TakeNextCard(&fromDeck);
        if (!card) {
            host.CueDealScript();
            continue;
        }
        // A card for the upper row lies face up whatever the caller asked for.
        const bool bFaceUp = toUpperRow || faceUp;
        // The card joins the player's row before its goal is worked out, because the offset below
        // is taken from the size of the row. The first hand card makes the size 1 and gets offset
        // 0, the third gets 13 * 2 = 26.
        player->DealCard(card, bFaceUp, toUpperRow);
        PokerCardFlight flight;
        flight.seat = player->GetSeatNumber();
        flight.card = card;
        flight.fromX = nDealOriginX;
        flight.fromY = nDealOriginY;
        if (toUpperRow) {
            flight.toX = player->nCardX + kCardSpacing * static_cast<i32>(player->GetSecondRow().size() + 1);
            flight.toY = player->nCardY - 18;
        } else {
            flight.toX = player->nCardX + kCardSpacing * static_cast<i32>(player->GetHand().size() - 1);
            flight.toY = player->nCardY;
        }
        flight.faceUp = bFaceUp;
        flight.speed = GetTableContext().GetPlayDelay(1);
        // The card lies at its goal from now on; the flight only shows it on its way.
        player->SetCardPoint(toUpperRow, 0, flight.toX, flight.toY, 104);
        // The counters move on before the flight starts, so whatever the host runs from FlyCard
        // already finds the next card, or the reshuffled pile.
        AfterCardSent(fromDeck);
        host.FlyCard(flight);
    }
    return 0;
}

// Lays out one seat's hand, or every hand when seat is -1. Empty hands are passed over without a
// refresh.
void PokerGame::ArrangeHands(i16 seat, bool sort)
{
    for (int s = 0; s < PokerPlayer::MAX_POKER_PLAYERS; ++s) {
        if (seat != -1 && s != seat)
            continue;
        PokerPlayer& player = *players[s];
        if (player.GetHand().empty())
            continue;
        // Sorting has to come before ArrangeCards, as the places read back below belong to the
        // order the cards have at that moment.
        if (sort)
            player.SortCards();
        player.ArrangeCards(false);
        // Copies each arranged place into the card's point. The priority rises from 50 with the
        // index, in place of the 104 a card was given when dealt.
        for (int k = 0; k < static_cast<int>(player.GetHand().size()); ++k) {
            const PokerCardPlace& place = player.GetCardPlace(k);
            player.SetCardPoint(false, k, place.x, place.y, static_cast<i16>(50 + k));
        }
        host.RefreshSeat(s);
    }
}

// Without bShuffle the deck keeps its order but is still dealt from the start again. The settings
// come last so that a preset deck replaces the shuffled order instead of being mixed by it.
void PokerGame::ShuffleForDeal(bool bShuffle)
{
    if (bShuffle)
        deck->Shuffle();
    ResetDeckPosition();
    host.PlaySound(POKER_SOUND_SHUFFLE);
    ApplyDeckSettingsAndLog();
}

// Only the part of the pile not yet dealt again is shuffled. The draws run one short of the
// range, as the table always drew them, and a single card left asks the generator for 0 (which
// it reports, answering 0).
void PokerGame::ReshuffleDiscards()
{
    ++nReshuffles;
    host.PlaySound(POKER_SOUND_SHUFFLE);
    // Without a generator the pile keeps its order, yet the line after the loops still releases it
    // for dealing.
    Random* generator = deck->GetGenerator();
    const int size = static_cast<int>(discardPile.size());
    for (int pass = 0; pass < 5 && generator; ++pass) {
        // With the counter at 10 and 14 cards in the pile, i runs from 10 to 13 and the cards
        // below 10, already dealt again, stay put. When counter and size are equal the body never
        // runs, so the unsigned cast below is never given -1.
        for (int i = nDiscardPileCounter; i < size; ++i) {
            const int j = static_cast<int>(generator->GetRandom(static_cast<u32>(size - 1 - nDiscardPileCounter)));
            std::swap(discardPile[static_cast<size_t>(i)], discardPile[static_cast<size_t>(nDiscardPileCounter + j)]);
        }
    }
    // Marks how far the pile may be dealt before the next reshuffle. Cards thrown in later lie
    // beyond this mark, and AfterCardSent mixes them in when the counter reaches it.
    nDiscardPileDealtSize = size;
}

// Puts up to five cards of the hand on the pile, highest index first, the same order HandleMove
// uses for discards. The hand itself keeps its cards; the pile only receives the same pointers.
void PokerGame::DiscardFolded(const PokerPlayer& player)
{
    const std::vector<PokerCard*>& hand = player.GetHand();
    for (int i = 4; i >= 0; --i)
        if (i < static_cast<int>(hand.size()))
            discardPile.push_back(hand[static_cast<size_t>(i)]);
}

// The counter and the dealt size index into the pile and must fall to 0 with it; otherwise the
// next draw from the pile would start past the new cards.
void PokerGame::ClearDiscardPile()
{
    discardPile.clear();
    nDiscardPileCounter = 0;
    nDiscardPileDealtSize = 0;
}

// ---- Moves ----

void PokerGame::SendAction(i8 kind, i32 amount, i8 action)
{
    // The amount is split lowest byte first and the action takes the fifth byte: 300 is 0x12C and
    // becomes 0x2C, 0x01, 0, 0. Going through u32 keeps the shifts well defined for a negative
    // amount, and MoveAmount puts the same value together again.
    const u32 bits = static_cast<u32>(amount);
    const i8 data[5] = {static_cast<i8>(bits & 0xFF), static_cast<i8>((bits >> 8) & 0xFF),
                        static_cast<i8>((bits >> 16) & 0xFF), static_cast<i8>((bits >> 24) & 0xFF), action};
    SendMove(kind, data);
}

// The move is applied before this returns, so the caller sees the player's state already changed.
void PokerGame::SendMove(i8 kind, const i8 data[5])
{
    PokerMove move;
    move.kind = kind;
    for (int i = 0; i < 5; ++i)
        move.data[i] = data[i];
    HandleMove(move);
}

// Carries the value in the first byte and zeros in the others. What becomes of it depends on the
// kind, as HandleMove acts on kinds 1 and 2 only.
void PokerGame::SendMoveByte(i8 kind, i8 value)
{
    const i8 data[5] = {value, 0, 0, 0, 0};
    SendMove(kind, data);
}

namespace {
// Reverses the split made in SendAction, starting from the highest byte. The cast to u8 matters:
// the byte 0xC8 is held as -56 in an i8 and would otherwise fill all higher bits with ones.
i32 MoveAmount(const PokerMove& move)
{
    u32 bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = bits << 8 | static_cast<u8>(move.data[i]);
    return static_cast<i32>(bits);
}
}  // namespace

void PokerGame::HandleMove(const PokerMove& move)
{
    PokerPlayer* player = GetPlayer(nCurrentPlayer);
    // Any other kind returns before the script is cued, so it neither changes the player nor moves
    // the hand on.
    if (!player || (move.kind != 1 && move.kind != 2))
        return;
    // A betting move is only noted on the player here; no chips change hands in this method. The
    // hand flow script cued at the end takes over from there.
    if (move.kind == 1) {
        player->cMoveAction = move.data[4];
        player->lMoveChips = MoveAmount(move);
    } else {
        player->lDiscardCount = 0;
        // The indices fall as i rises, so no removal shifts a later one.
        std::vector<PokerCard*> thrown;
        // The flags run against the hand: data[0] stands for card 4 and data[4] for card 0. With
        // {1, 0, 0, 0, 1} card 4 goes first and card 0 second. A flag beyond the hand's size is
        // skipped, so a short hand needs no special case.
        for (int i = 0; i < 5; ++i) {
            const int index = 4 - i;
            if (move.data[i] == 0 || index >= static_cast<int>(player->GetHand().size()))
                continue;
            // The pointer goes to the pile before RemoveCard, since the index no longer names this
            // card afterwards.
            discardPile.push_back(player->GetHand()[static_cast<size_t>(index)]);
            player->RemoveCard(index);
            ++player->lDiscardCount;
        }
        player->ShowCards(IsHumanPlayer(player) || bShowAllHands);
        host.RefreshSeat(nCurrentPlayer);
    }
    if (!host.CueHandFlowScript())
        Assert("roomPoker->script->script", kPokerGameSource, __LINE__);
}

// Gives the move as text without applying it. Any kind other than 1 and 2 yields an empty string.
std::string PokerGame::FormatMove(const PokerMove& move)
{
    char out[128] = "";
    if (move.kind == 1) {
        const long amount = MoveAmount(move);
        switch (move.data[4]) {
        case ACTION_FOLD: std::snprintf(out, sizeof out, "FOLD"); break;
        case ACTION_CHECK: std::snprintf(out, sizeof out, "CHECK"); break;
        case ACTION_BET: std::snprintf(out, sizeof out, "BET: %ld", amount); break;
        case ACTION_CALL: std::snprintf(out, sizeof out, "CALL"); break;
        case ACTION_RAISE: std::snprintf(out, sizeof out, "RAISE: %ld", amount); break;
        default: std::snprintf(out, sizeof out, "UNKNOWN"); break;
        }
    } else if (move.kind == 2) {
        // The five values are the flags as sent, so card1 speaks of hand index 4 and card5 of
        // index 0.
        std::snprintf(out, sizeof out, "DISCARD: card1 = %hd, card2 = %hd, card3 = %hd, card4 = %hd, card5 = %hd",
                      static_cast<short>(move.data[0]), static_cast<short>(move.data[1]),
                      static_cast<short>(move.data[2]), static_cast<short>(move.data[3]),
                      static_cast<short>(move.data[4]));
    }
    return out;
}

// ---- Pot display and hints ----

void PokerGame::ShowPotTotal()
{
    // The pot counts chips and the text shows dollars: 30 chips at a chip value of 5 give 150. The
    // text is fixed at this moment, so a later change of the pot needs another call.
    potText = FormatDollars(thePot.GetTotalPot() * nChipValue);
    bPotTextShown = true;
    host.RefreshPot();
}

void PokerGame::HidePotTotal()
{
    bPotTextShown = false;
    host.RefreshPot();
}

// Updates the display only: the total is read from thePot, which must already hold the new chips,
// while dollars merely decides whether a pile is added and how it looks. With no place left for a
// pile the total is still renewed.
void PokerGame::AddToPot(int dollars)
{
    ShowPotTotal();
    bPotPanelShown = true;
    if (dollars > 0 && shChipViewCount < MAX_CHIP_PILES)
        AddChipPile(dollars);
    host.RefreshPot();
}

// Clears what is drawn; the chips in thePot are not touched.
void PokerGame::ClearPotDisplay()
{
    HidePotTotal();
    bPotPanelShown = false;
    RemoveChipPiles();
}

// The entries stay in the vector, only hidden, and AddChipPile fills them again from the first
// one.
void PokerGame::RemoveChipPiles()
{
    for (int i = 0; i < shChipViewCount; ++i)
        chipPiles[static_cast<size_t>(i)].shown = false;
    shChipViewCount = 0;
    host.RefreshPot();
}

void PokerGame::PlayChipSound()
{
    if (ucChipLayoutMode == 0)
        host.PlaySound(POKER_SOUND_CHIPS);
}

// Each limit reached moves one view further: 120 passes 5, 25 and 100 and gives the first view
// plus 3. Amounts run from the first view below 5 to the first plus 7 at 25000 and above, so these
// eight views must be numbered in a row.
i32 PokerGame::ChipPileView(int dollars)
{
    constexpr int kLimits[] = {5, 25, 100, 500, 1000, 5000, 25000};
    i32 view = POKER_VIEW_CHIPS_FIRST;
    for (int limit : kLimits)
        if (dollars >= limit)
            ++view;
    return view;
}

// Mode 0 gathers the piles towards the middle (the mean of two draws); mode 1 spreads them,
// keeping clear of the last three places where it can.
void PokerGame::AddChipPile(int dollars)
{
    if (shChipViewCount >= MAX_CHIP_PILES || dollars == 0)
        return;
    // Taken as a copy because the picture's size is subtracted from its high ends below.
    PokerPotArea area = kPotAreas[ucChipLayoutMode ? 1 : 0][nGameType == BOARDPOKER ? 1 : 0];
    const i32 view = ucChipLayoutMode == 0 ? ChipPileView(dollars) : 0;
    if (static_cast<int>(chipPiles.size()) <= shChipViewCount)
        chipPiles.emplace_back();
    // The reference is taken after emplace_back, which may move the vector's elements.
    PokerChipPile& pile = chipPiles[static_cast<size_t>(shChipViewCount)];
    pile.view = view;
    i32 width = 0, height = 0;
    host.GetPictureSize(view, &width, &height);
    area.xHigh -= width;
    area.yHigh -= height;
    // The range is what remains after the picture's size, so the whole picture stays inside the
    // area. A picture larger than the area gives 0 and sits at the low corner.
    const i32 rangeX = std::max(area.xHigh - area.xLow, 0);
    const i32 rangeY = std::max(area.yHigh - area.yLow, 0);
    i32 x = 0, y = 0;
    if (ucChipLayoutMode == 0) {
        // With a picture 30 wide in the area 275 to 358 the range is 53; draws of 10 and 41
        // average to 25 and put the pile at x 300.
        x = area.xLow + (RandomBelow(rangeX + 1) + RandomBelow(rangeX + 1)) / 2;
        y = area.yLow + (RandomBelow(rangeY + 1) + RandomBelow(rangeY + 1)) / 2;
    } else {
        // A place counts as too near only if both distances are under 30. After eight tries the
        // last place is taken even if it is near, so the search always ends.
        for (int attempt = 0; attempt < 8; ++attempt) {
            x = area.xLow + RandomBelow(rangeX + 1);
            y = area.yLow + RandomBelow(rangeY + 1);
            bool bClear = true;
            for (int k = 0; k < 3; ++k)
                if (std::abs(x - g_lastPileX[k]) < 30 && std::abs(y - g_lastPileY[k]) < 30)
                    bClear = false;
            if (bClear)
                break;
        }
        // Drops the oldest place and moves the other two down, leaving the last slot for the new
        // pile.
        for (int k = 0; k < 2; ++k) {
            g_lastPileX[k] = g_lastPileX[k + 1];
            g_lastPileY[k] = g_lastPileY[k + 1];
        }
        g_lastPileX[2] = x;
        g_lastPileY[2] = y;
    }
    pile.x = x;
    pile.y = y;
    // Priorities rise from 2 in the order the piles are added.
    pile.priority = static_cast<i16>(shChipViewCount + 2);
    pile.shown = true;
    ++shChipViewCount;
}

void PokerGame::ShowHints()
{
    bHintsShown = true;
    host.RefreshPot();
}

void PokerGame::HideHints()
{
    bHintsShown = false;
    host.RefreshPot();
}

// ---- Deck preset and log ----

int PokerGame::GetCardSuitNumber(const PokerCard& card)
{
    const u8 suit = card.GetSuit().ucSuit;
    // Whatever is not clubs, diamonds or hearts counts as 4.
    return suit == ClubsSuit.ucSuit ? 1 : suit == DiamondsSuit.ucSuit ? 2 : suit == HeartsSuit.ucSuit ? 3 : 4;
}

// The way back from GetCardSuitNumber; a number outside 1 to 3 gives spades, so ApplyPresetDeck
// checks the range before it calls this.
u8 PokerGame::SuitFromCardCode(int n)
{
    return n == 1 ? ClubsSuit.ucSuit : n == 2 ? DiamondsSuit.ucSuit : n == 3 ? HeartsSuit.ucSuit : SpadesSuit.ucSuit;
}

// The key sets the deck only as 52 distinct natural cards; anything else leaves the shuffle.
void PokerGame::ApplyPresetDeck(const char* key)
{
    const std::string text = host.ReadDebugKey(key).substr(0, 511);
    if (text.empty())
        return;
    // The cards are gathered here first and written only after all 52 have passed, so a mistake in
    // the last one still leaves the deck as it was.
    u8 bytes[52];
    std::set<u8> seen;
    for (int i = 0; i < 52; ++i) {
        int rank = 0, suit = 0;
        if (!ParseCard(text.c_str(), i, &rank, &suit) || rank < 2 || rank > 14 || suit < 1 || suit > 4) {
            DebugPrintf("%s ignored: card %d is not a card\n", key, i + 1);
            return;
        }
        // Suit and rank codes are joined into one byte, which also serves as the card's identity
        // in the test for doubles.
        bytes[i] = static_cast<u8>(SuitFromCardCode(suit) | RankFromCardCode(rank));
        if (!seen.insert(bytes[i]).second) {
            DebugPrintf("%s ignored: card %d is there twice\n", key, i + 1);
            return;
        }
    }
    for (int i = 0; i < 52 && i < deck->Size(); ++i)
        deck->GetCard(i)->SetSuitAndRank(bytes[i]);
}

// Writes *dealer only on success, so the caller can put its fallback there first.
bool PokerGame::ParsePresetDealer(int* dealer)
{
    const std::string text = host.ReadDebugKey("PokerDealer");
    if (text.empty())
        return false;
    char* end = nullptr;
    const long seat = std::strtol(text.c_str(), &end, 10);
    // Blanks after the number are accepted, anything else is not: "3 " names seat 3, "3x" is
    // refused.
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    // The range is tested before IsOccupied and players[seat], which use the number as a seat.
    if (!end || *end != '\0' || seat < 0 || seat >= PokerPlayer::MAX_POKER_PLAYERS || !IsOccupied(static_cast<int>(seat)) ||
        players[seat]->GetPlayerStatus() == PokerPlayer::NOTPLAYING) {
        DebugPrintf("PokerDealer ignored: %s is not a seat dealt in\n", text.c_str());
        return false;
    }
    *dealer = static_cast<int>(seat);
    return true;
}

// Lists the whole deck from card 0 whatever the deal position, with a space after each card.
std::string PokerGame::DeckOrderText() const
{
    std::string words;
    for (int i = 0; i < deck->Size(); ++i) {
        char card[CARD_TEXT_SIZE] = "";
        GetCardText(card, GetCardRankNumber(*deck->GetCard(i)), GetCardSuitNumber(*deck->GetCard(i)), false);
        words += card;
        words += ' ';
    }
    return words;
}

// The dealer stays as he is unless the preset names a valid one. The log is written last and thus
// shows the deck and dealer really used, under the same key names that are read here.
void PokerGame::ApplyDeckSettingsAndLog()
{
    ApplyPresetDeck("PokerDeck");
    int dealer = nDealer;
    ParsePresetDealer(&dealer);
    SetDealer(dealer);
    // Antes and cards both start with the first player after the dealer.
    nCurrentPlayer = dealer;
    // Passes over seats not playing and stops after one step per seat, so the loop ends even when
    // nobody plays.
    for (int step = 0; step < PokerPlayer::MAX_POKER_PLAYERS; ++step) {
        AdvanceCurrentPlayer();
        if (players[nCurrentPlayer]->GetPlayerStatus() != PokerPlayer::NOTPLAYING)
            break;
    }
    ShowDealerMarker();
    DebugPrintf("\nSUMMARY: POKER DECK ORDER:\n");
    DebugPrintf("PokerDeck=%s\n", DeckOrderText().c_str());
    DebugPrintf("PokerDealer=%d\n\n", nDealer);
}

// ---- Widow cards ----

void PokerGame::DealToWidow(PokerPlayer* dealToPlayer)
{
    if (!dealToPlayer)
        return;
    GAME_ASSERT(dealToPlayer->GetSeatNumber() == -1);
    host.PlaySound(POKER_SOUND_DEAL);
    bool fromDeck = false;
    PokerCard* card = TakeNextCard(&fromDeck);
    if (!card) {
        host.CueDealScript();
        return;
    }
    dealToPlayer->DealCard(card, false, false);
    // The card has already joined the hand, so the first one gives 0 and the fifth gives 4, the
    // index into the cross.
    const int nCurrentHandSize = static_cast<int>(dealToPlayer->GetHand().size()) - 1;
    GAME_ASSERT(nCurrentHandSize < 5);
    // A cross of four cards round the last, dealt into the middle.
    static constexpr struct {
        i32 dx, dy;
        i16 priority;
    } kCross[5] = {{13, -29, 100}, {0, -7, 101}, {13, 15, 104}, {26, -7, 103}, {13, -7, 102}};
    // An index outside the cross falls back to the middle place instead of reading past the table.
    const auto& spot = kCross[nCurrentHandSize >= 0 && nCurrentHandSize < 5 ? nCurrentHandSize : 4];
    PokerCardFlight flight;
    flight.seat = -1;
    flight.card = card;
    flight.fromX = nDealOriginX;
    flight.fromY = nDealOriginY;
    flight.toX = dealToPlayer->nCardX + spot.dx;
    flight.toY = dealToPlayer->nCardY + spot.dy;
    flight.speed = GetTableContext().GetPlayDelay(1);
    dealToPlayer->SetCardPoint(false, 0, flight.toX, flight.toY, spot.priority);
    AfterCardSent(fromDeck);
    host.FlyCard(flight);
}

// Position 0 or below changes nothing. Position 3 puts the marker at the widow's seat x + 86 + 13
// * 2, which is 112 to the right.
void PokerGame::SetWidowSplitPosition(int nCardIndex)
{
    GAME_ASSERT(nCardIndex >= 0);
    GAME_ASSERT(nCardIndex <= 4);
    if (nCardIndex <= 0)
        return;
    suitSplitPosition = nCardIndex;
    nWidowMarkerX = theWidow->nSeatX + 86 + kCardSpacing * (nCardIndex - 1);
    nWidowMarkerY = theWidow->nSeatY - 92;
    bWidowMarkerShown = true;
    host.RefreshPot();
}

// The position counts against the order of the hand: 1 reads card 3 and 4 reads card 0. A null
// suit only asks whether there is a split card, and on false *suit is left alone.
bool PokerGame::GetWidowSplitSuit(PokerCardSuit* suit) const
{
    GAME_ASSERT(suitSplitPosition > 0);
    GAME_ASSERT(theWidow->GetHand().size() == 4);
    const int index = 4 - suitSplitPosition;
    if (suitSplitPosition <= 0 || index < 0 || index >= static_cast<int>(theWidow->GetHand().size()))
        return false;
    if (suit)
        *suit = theWidow->GetHand()[static_cast<size_t>(index)]->GetSuit();
    return true;
}

// Uses the same count from the end as GetWidowSplitSuit. False can mean a lower rank or no split
// card at all, so a caller that must tell them apart has to ask GetWidowSplitSuit as well.
bool PokerGame::IsWidowSplitEightOrHigher() const
{
    GAME_ASSERT(suitSplitPosition > 0);
    GAME_ASSERT(theWidow->GetHand().size() == 4);
    const int index = 4 - suitSplitPosition;
    if (suitSplitPosition <= 0 || index < 0 || index >= static_cast<int>(theWidow->GetHand().size()))
        return false;
    return theWidow->GetHand()[static_cast<size_t>(index)]->GetRank().ucRank >= EightRank.ucRank;
}

// Only the marker goes; suitSplitPosition keeps its value for the two questions above.
void PokerGame::HideWidowMarker()
{
    bWidowMarkerShown = false;
    host.RefreshPot();
}
