/*
 * Keeps the state of one seat at the table: its cards, chips, texts, tags and markers, and builds
 * the hands that are passed on for evaluation. Each row of cards has a parallel list of places,
 * and both lists must change together because everything is matched by index. Dealing and sorting
 * change the order, the arranging methods then derive positions from it, and tags copy the
 * positions of the cards. The hand builders work on copies, turning wild cards into a special card
 * where a game asks for it, so the cards on the table stay as dealt.
 */
#include "games/poker/ai/PokerPlayer.h"

#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "card/TableText.h"
#include "games/poker/ai/PokerSeats.h"


namespace {
constexpr const char* kPlayerSource = "card\\pkrplayr";
// The chip text of a player left with nothing.
constexpr i32 POKER_TEXT_BROKE = 3110037;
constexpr i32 kCardSpacing = 13;

// Type 1 makes threes and nines wild, type 2 only the queen of spades, and any other type leaves
// all cards natural.
bool IsWildUnder(const PokerCard& card, i16 shWildCardType)
{
    const PokerCardRank rank = card.GetRank();
    if (shWildCardType == 1)
        return rank == ThreeRank || rank == NineRank;
    if (shWildCardType == 2)
        return rank == QueenRank && card.GetSuit() == SpadesSuit;
    return false;
}

PokerCard CopyCard(const PokerCard& card) { return PokerCard(card.GetRank(), card.GetSuit()); }

// A wild card loses its own rank and suit here, so the resulting hand can no longer tell which
// card it was.
PokerCard ConvertWild(const PokerCard& card, i16 shWildCardType)
{
    return IsWildUnder(card, shWildCardType) ? PokerCard(WildRank, WildSuit) : CopyCard(card);
}

// These two must stay equal to the type numbers tested in IsWildUnder.
constexpr i16 kThreesNinesWild = 1;
constexpr i16 kQueenOfSpadesWild = 2;
constexpr int STUDPOKER = 1;
}  // namespace

#define PLAYER_ASSERT(cond) VEK_ASSERT(cond, kPlayerSource)

PokerPlayer::PokerPlayer(const PokerGameRules& gameRules) : rules(gameRules) {}

// Fixes the seat's coordinates, which PlaceFromAnchor needs to decide on which side the cards go,
// so the seat has to be set first.
void PokerPlayer::SetSeatNumber(int seat)
{
    nSeatNumber = seat;
    character.SetSeat(seat);
    nSeatX = GetPokerSeatX(seat);
    nSeatY = GetPokerSeatY(seat);
}

// The dealer only has its cards cleared. Any other player also loses all opponent statistics and
// gets newly chosen strategies, so this is for starting afresh, not for the next hand.
void PokerPlayer::SetupPlayer(bool bDealer)
{
    ClearCards();
    if (bDealer)
        return;
    opponentStats = PokerOpponentStats{};
    for (i16 seat = 0; seat < MAX_POKER_PLAYERS; ++seat)
        ResetSeatStats(seat);
    lHandsDealt = 0;
    ChooseStrategies();
}

// The cards run from the character's side towards the table's middle; the markers stand in a
// row of three above the plaque, 20 pixels apart.
void PokerPlayer::PlaceFromAnchor(i32 px, i32 py)
{
    // Seats up to x = 320 lay everything out to the right, the others mirrored. With px = 100 the
    // markers stand at 190, 170 and 150 on the left side, and at 95, 115 and 135 on the right.
    const bool bLeft = nSeatX <= 320;
    nCardX = bLeft ? px + 86 : px - 75;
    nCardY = py - 79;
    nNameX[0] = bLeft ? px + 102 : px - 89;
    nNameY[0] = py + 6;
    nNameX[1] = nNameX[0];
    nNameY[1] = nNameY[0];
    for (int m = 0; m < 3; ++m) {
        nMarkerX[m] = bLeft ? px + 90 - 20 * m : px - 5 + 20 * m;
        nMarkerY[m] = py - 5;
    }
}

// A new computer player brings the starting chips of the table's stakes.
void PokerPlayer::SetPlayerType(int kind)
{
    nPlayerType = kind;
    if (kind != COMPUTERPLAYER)
        return;
    const i32 lMultiplier = rules.GetMultiplier();
    // Brings the bet back to its unmultiplied size, with a multiplier of zero or less counting as
    // 1. A bet of 400 with multiplier 2 gives 200, which brings 5000 chips.
    const i32 s = rules.GetBetAfterDraw() / (lMultiplier > 0 ? lMultiplier : 1);
    lChips = s >= 20000 ? 500000 : s >= 4000 ? 100000 : s >= 1000 ? 25000 : s >= 200 ? 5000 : s >= 50 ? 1000 : 200;
}

void PokerPlayer::UpdateStatusFromChips()
{
    nPlayerStatus = nPlayerType != EMPTYSEAT && HasEnoughChips() ? ACTIVE : NOTPLAYING;
}

bool PokerPlayer::HasEnoughChips() const { return lChips >= rules.GetChipValue(); }

void PokerPlayer::ShowChips(bool bShowBrokeText)
{
    // An empty seat's text is emptied and left as it stands, shown or hidden.
    if (nPlayerType == EMPTYSEAT || GetTableContext().IsPlayerEmpty(nSeatNumber)) {
        chipsText.clear();
        return;
    }
    // A count of -1 is shown as question marks. It has to be tested before the amount is formatted
    // as money.
    if (lChips == -1)
        chipsText = "???";
    else if (bShowBrokeText && lChips == 0)
        chipsText = GetText(POKER_TEXT_BROKE);
    else
        chipsText = FormatTableMoney(lChips);
    bChipsShown = true;
}

// ---- Cards ----

void PokerPlayer::DealCard(PokerCard* card, bool bFaceUp, bool bSecondRow)
{
    PokerCardPlace place;
    place.faceUp = bFaceUp;
    place.shown = true;
    std::vector<PokerCard*>& row = bSecondRow ? handSecondRow : hand;
    std::vector<PokerCardPlace>& places = bSecondRow ? secondRowPlaces : handPlaces;
    row.insert(row.begin(), card);
    places.insert(places.begin(), place);
}

void PokerPlayer::SetCardPoint(bool bSecondRow, int index, i32 x, i32 y, i16 priority)
{
    std::vector<PokerCardPlace>& places = bSecondRow ? secondRowPlaces : handPlaces;
    if (!PLAYER_ASSERT(index >= 0 && index < static_cast<int>(places.size())))
        return;
    places[static_cast<size_t>(index)].x = x;
    places[static_cast<size_t>(index)].y = y;
    places[static_cast<size_t>(index)].priority = priority;
}

void PokerPlayer::RemoveCard(int index)
{
    if (!PLAYER_ASSERT(index >= 0 && index < static_cast<int>(hand.size())))
        return;
    hand.erase(hand.begin() + index);
    handPlaces.erase(handPlaces.begin() + index);
}

// Drops the pointers without deleting the cards, which must be released by whoever owns them. Tags
// are not hidden here.
void PokerPlayer::ClearCards()
{
    hand.clear();
    handSecondRow.clear();
    handPlaces.clear();
    secondRowPlaces.clear();
}

// Hides the first n cards of each row, not n in total, and the cards stay in the hand. A player
// without a seat number keeps its tags untouched.
void PokerPlayer::HideCards(i16 n)
{
    if (nSeatNumber != -1)
        HideTags();
    for (size_t i = 0; i < handPlaces.size() && static_cast<i16>(i) < n; ++i)
        handPlaces[i].shown = false;
    for (size_t i = 0; i < secondRowPlaces.size() && static_cast<i16>(i) < n; ++i)
        secondRowPlaces[i].shown = false;
}

// By rank, a card the wild-card rule turns wild after every natural card; equal keys by suit.
// Each pass takes a card that is out of order with the one before it to the front of the row.
void PokerPlayer::SortCards()
{
    const i16 shWild = rules.GetWildCardType();
    const auto key = [shWild](const PokerCard* card) {
        return card->GetRank().ucRank + (IsWildUnder(*card, shWild) ? 100 : 0);
    };
    const auto outOfOrder = [&key](const PokerCard* a, const PokerCard* b) {
        return key(a) > key(b) || (key(a) == key(b) && a->GetSuit().ucSuit > b->GetSuit().ucSuit);
    };
    const size_t n = hand.size();
    // When a card moves to the front, the larger one before it slides to j + 1. The largest card
    // is therefore carried to the end in each pass, and n passes are enough. The ranks 1, 3, 2
    // become 2, 1, 3 and then 1, 2, 3.
    for (size_t pass = 0; pass < n; ++pass) {
        for (size_t j = 0; j + 1 < n; ++j) {
            if (outOfOrder(hand[j], hand[j + 1])) {
                PokerCard* card = hand[j + 1];
                // The place is copied before the erase and moves along with its card, so face-up
                // and shown states stay with the right card. Its coordinates move too, so the row
                // must be arranged again afterwards.
                const PokerCardPlace place = handPlaces[j + 1];
                hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(j + 1));
                handPlaces.erase(handPlaces.begin() + static_cast<std::ptrdiff_t>(j + 1));
                hand.insert(hand.begin(), card);
                handPlaces.insert(handPlaces.begin(), place);
            }
        }
    }
}

void PokerPlayer::SortAndShowCards()
{
    // Sorting has to come first, because positions are given out by index.
    SortCards();
    ArrangeCards(true);
}

// Card i of n lies 13 pixels right of the one before, the newest in front.
void PokerPlayer::PlaceRow(std::vector<PokerCardPlace>& places, i32 y) const
{
    const i16 n = static_cast<i16>(places.size());
    for (i16 i = 0; i < n; ++i) {
        places[static_cast<size_t>(i)].x = nCardX + kCardSpacing * i;
        places[static_cast<size_t>(i)].y = y;
        // The last card gets priority 103 whatever the length of the row: five cards run from 99
        // to 103.
        places[static_cast<size_t>(i)].priority = static_cast<i16>(104 - (n - i));
    }
}

// Without bTurnFaceUp the cards only move, and their faces and the hole tags stay as they are.
void PokerPlayer::ArrangeCards(bool bTurnFaceUp)
{
    PlaceRow(handPlaces, nCardY);
    if (!bTurnFaceUp)
        return;
    for (PokerCardPlace& place : handPlaces) {
        place.faceUp = true;
        place.shown = true;
    }
    HideHoleTags();
}

void PokerPlayer::ShowCards(bool bFaceUp)
{
    PlaceRow(handPlaces, nCardY);
    const i16 n = static_cast<i16>(handPlaces.size());
    for (i16 i = 0; i < n; ++i) {
        PokerCardPlace& place = handPlaces[static_cast<size_t>(i)];
        place.faceUp = bFaceUp;
        place.shown = true;
        if (!bFaceUp)
            place.priority = static_cast<i16>(13 - (n - i));
    }
}

// The two hole cards and the last one lie face down unless all are shown, when each of them
// carries a hole tag.
void PokerPlayer::ArrangeStudCards(bool bShowAll, bool bHideHoleTags)
{
    PlaceRow(handPlaces, nCardY);
    int shTag = 0;
    for (size_t i = 0; i < handPlaces.size(); ++i) {
        PokerCardPlace& place = handPlaces[i];
        // Indices 0, 1 and 6 onwards count as hole cards, but only 0, 1 and 6 can get a tag.
        const bool bHole = i < 2 || i >= 6;
        place.faceUp = bShowAll || !bHole;
        place.shown = true;
        if (bShowAll && (i < 2 || i == 6) && shTag < MAX_HOLE_TAGS) {
            holeTags[shTag].x = place.x + 2;
            holeTags[shTag].y = place.y + 23;
            holeTags[shTag].shown = true;
            ++shTag;
        }
    }
    // Comes after the loop so that it also hides tags just placed. With both flags set, all cards
    // are face up without hole tags. With neither set, hole tags from an earlier call remain.
    if (bHideHoleTags)
        HideHoleTags();
}

// The first two cards stay at the seat. From index 2 on they move to a fixed spot on the table, at
// x = 205, 218, 231 and so on, and are face up in any case.
void PokerPlayer::ArrangeBoardCards(bool bShowAll)
{
    PlaceRow(handPlaces, nCardY);
    for (size_t i = 0; i < handPlaces.size(); ++i) {
        PokerCardPlace& place = handPlaces[i];
        if (i >= 2) {
            place.x = 205 + kCardSpacing * static_cast<i32>(i - 2);
            place.y = 201;
        }
        place.faceUp = bShowAll || i >= 2;
        place.shown = true;
    }
}

void PokerPlayer::TagCards(const PokerHand& cards, i16 shType)
{
    PokerTagPlace* tags = nullptr;
    int shMaxTags = MAX_TAGS;
    i16 cel = 0;
    i32 yOffset = 0;
    // Types 0 and 1 share one set of tags, so the later call overwrites the earlier. Type 2 has
    // its own set and can be shown beside them, and type 3 uses the hole tags that
    // ArrangeStudCards also places.
    switch (shType) {
    case 0: tags = cardTags, cel = 2, yOffset = 21; break;
    case 1: tags = cardTags, cel = 0, yOffset = 19; break;
    case 2: tags = cardTags2, cel = 1, yOffset = 37; break;
    case 3: tags = holeTags, shMaxTags = MAX_HOLE_TAGS, cel = 2, yOffset = 21; break;
    default: Assert("0", kPlayerSource, __LINE__); return;
    }
    int shTagToUse = 0;
    for (size_t i = 0; i < hand.size(); ++i) {
        if (!cards.ContainsCard(*hand[i]))
            continue;
        // A card beyond the tags there are stays untagged.
        if (shMaxTags == MAX_HOLE_TAGS ? !PLAYER_ASSERT(shTagToUse < MAX_HOLE_TAGS)
                                       : !PLAYER_ASSERT(shTagToUse < MAX_TAGS))
            continue;
        // Tags are used up in row order. Those beyond the last match keep their earlier state, so
        // old tags need hiding before a smaller set is marked.
        PokerTagPlace& tag = tags[shTagToUse++];
        tag.x = handPlaces[i].x;
        tag.y = handPlaces[i].y + yOffset;
        tag.cel = cel;
        tag.shown = true;
    }
}

void PokerPlayer::HideHoleTags()
{
    for (PokerTagPlace& tag : holeTags)
        tag.shown = false;
}

void PokerPlayer::HideTags()
{
    for (PokerTagPlace& tag : cardTags)
        tag.shown = false;
    for (PokerTagPlace& tag : cardTags2)
        tag.shown = false;
    HideHoleTags();
}

// ---- What the seat shows ----

void PokerPlayer::ShowAll()
{
    RefreshChips();
    bPlaqueShown = true;
}

// Plaque text and the first hand name exclude each other: showing one hides the other. The second
// hand name is independent of both.
void PokerPlayer::SetPlaqueText(const std::string& line1, const std::string& line2)
{
    plaqueLines[0] = line1;
    plaqueLines[1] = line2;
    bPlaqueTextShown = true;
    bHandNameShown = false;
}

void PokerPlayer::SetHandName(const std::string& name, bool bSecond)
{
    (bSecond ? secondHandName : handName) = name;
    (bSecond ? bSecondHandNameShown : bHandNameShown) = true;
    if (!bSecond)
        bPlaqueTextShown = false;
}

// The count only limits the cards: those at index n and beyond stay shown in both rows.
void PokerPlayer::HideAll(i16 n)
{
    HideChips();
    HidePlaque();
    HideHandName();
    HideSecondHandName();
    bPlaqueShown = false;
    HideShowdownMarker();
    HideLowWinMarker();
    HideHighWinMarker();
    HideCards(n);
}

// Type 0 marks the low half's winner; the other types share the high marker's picture.
void PokerPlayer::ShowLowWinMarker(i16 shType)
{
    PLAYER_ASSERT(shType >= 0);
    PLAYER_ASSERT(shType <= 4);
    nLowWinMarkerView = shType == 0 ? LOW_WIN_MARKER_VIEW : HIGH_WIN_MARKER_VIEW;
    bLowWinMarkerShown = true;
}

// ---- Hands for the evaluators ----

PokerHand PokerPlayer::MakePokerHand() const
{
    PokerHand ph;
    for (const PokerCard* card : hand)
        ph.AddCard(CopyCard(*card));
    return ph;
}

// The row's cards are turned from the back, card 4 first; a line takes its cards among those.
PokerHand PokerPlayer::MakeLineHand(bool bSecondLine, i16 shCardsToUse) const
{
    PokerHand ph;
    // All three conditions are evaluated before the exit, so each failing one is reported. Failure
    // returns an empty hand.
    const bool bRow = PLAYER_ASSERT(hand.size() == 5);
    const bool bLow = PLAYER_ASSERT(shCardsToUse >= 0);
    const bool bHigh = PLAYER_ASSERT(shCardsToUse <= 5);
    if (!bRow || !bLow || !bHigh)
        return ph;
    static constexpr int kFirstLine[3] = {0, 2, 4};
    static constexpr int kSecondLine[3] = {0, 1, 3};
    // With shCardsToUse = 3 only indices 2 to 4 count, so the first line gets cards 2 and 4 and
    // the second line card 3.
    for (const int i : bSecondLine ? kSecondLine : kFirstLine)
        if (i >= 5 - shCardsToUse)
            ph.AddCard(CopyCard(*hand[static_cast<size_t>(i)]));
    return ph;
}

PokerHand PokerPlayer::MakeRevealedHand(i16 shCardsToUse) const
{
    PokerHand ph;
    const bool bRow = PLAYER_ASSERT(hand.size() == 4);
    const bool bLow = PLAYER_ASSERT(shCardsToUse >= 0);
    const bool bHigh = PLAYER_ASSERT(shCardsToUse <= 4);
    if (!bRow || !bLow || !bHigh)
        return ph;
    // Takes cards from the back of the row: one card to use means index 3, and zero gives an empty
    // hand.
    for (int i = 4 - shCardsToUse; i < 4; ++i)
        ph.AddCard(CopyCard(*hand[static_cast<size_t>(i)]));
    return ph;
}

// The wild type is fixed here instead of being read from the rules, so threes and nines are
// converted whatever the table's setting.
PokerHand PokerPlayer::MakeWildBothRowsHand() const
{
    PokerHand ph;
    for (const PokerCard* card : hand)
        ph.AddCard(ConvertWild(*card, kThreesNinesWild));
    for (const PokerCard* card : handSecondRow)
        ph.AddCard(ConvertWild(*card, kThreesNinesWild));
    return ph;
}

PokerHand PokerPlayer::MakeQueenWildHand() const
{
    PokerHand ph;
    for (const PokerCard* card : hand)
        ph.AddCard(ConvertWild(*card, kQueenOfSpadesWild));
    return ph;
}

// Takes at most four cards, at indices 2 to 5, and fewer when the row is short.
PokerHand PokerPlayer::MakeMiddleCardsHand() const
{
    PokerHand ph;
    for (size_t i = 2; i <= 5 && i < hand.size(); ++i)
        ph.AddCard(CopyCard(*hand[i]));
    return ph;
}

// A row holds its newest card first: from the last card back is the order of the deal.
PokerHand PokerPlayer::MakeStudUpCardsHand() const
{
    PokerHand ph;
    if (rules.GetGameType() != STUDPOKER)
        Assert("pokerGame->GetGameType() == STUDPOKER", kPlayerSource, __LINE__);
    const int n = static_cast<int>(hand.size());
    // A place counts from the first card dealt and is turned into an index from the back. With
    // seven cards, places 2 to 5 are indices 4, 3, 2 and 1. The row must still be in deal order,
    // so sorting it first would pick other cards.
    for (int place = 2; place <= 5 && place < n; ++place)
        ph.AddCard(ConvertWild(*hand[static_cast<size_t>(n - 1 - place)], kThreesNinesWild));
    for (int i = static_cast<int>(handSecondRow.size()) - 1; i >= 0; --i)
        ph.AddCard(ConvertWild(*handSecondRow[static_cast<size_t>(i)], kThreesNinesWild));
    return ph;
}

PokerHand PokerPlayer::MakeStudDownCardsHand() const
{
    PokerHand ph;
    if (rules.GetGameType() != STUDPOKER)
        Assert("pokerGame->GetGameType() == STUDPOKER", kPlayerSource, __LINE__);
    const int n = static_cast<int>(hand.size());
    for (int place = 0; place < n; ++place)
        if (place == 0 || (place == 1 && rules.GetGameNumber() != 2) || place >= 6)
            ph.AddCard(CopyCard(*hand[static_cast<size_t>(n - 1 - place)]));
    return ph;
}
