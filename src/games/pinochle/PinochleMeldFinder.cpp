// The meld finder: the first kind, in the fixed order, that the player can declare, as many
// copies as it holds (in two-hand one kind a turn, where only a pinochle may come twice), entered
// in the meld list and marked on the cards. Repeated melds replace the single value, so the
// points returned are always what the list's total grew by.
#include "games/pinochle/PinochleAI.h"

#include "base/Assert.h"
#include "games/pinochle/PinochleGame.h"

namespace {

constexpr const char* kSource = "card\\pinochleai";
constexpr int kAroundSuits[4] = {DIAMONDS, CLUBS, HEARTS, SPADES};
constexpr int kRunRanks[5] = {ACEHIGH, TEN, KING, QUEEN, JACK};

}  // namespace

// Group numbers start at 1 because the counter is raised before use. A meldGroup of 0 is what the
// hand tests take to mean a card not yet shown.
void PinochleAI::NewGroup(PinochlePlayer* player) const { ++player->hand.meldGroupCount; }

void PinochleAI::MarkCard(PinochlePlayer* player, PinochleCard* card, int rank, int suit, int meldClass)
{
    // One selected copy of this rank and suit is dropped for each card marked, and it need not be
    // the card marked. The selection tests, run again for the next copy, then see only what is
    // left: ten cards selected for two runs become five after the first. This happens even when
    // card is null.
    if (player->IsHuman())
        if (PinochleCard* chosen = player->hand.FindSelected(rank, suit))
            chosen->selected = false;
    if (card == nullptr)
        return;
    // The card takes the group opened last, so a card already shown in another meld moves out of
    // its old group. Callers must call NewGroup first, unless the card is to join the current
    // group.
    card->meldGroup = player->hand.meldGroupCount;
    card->SetUsed(meldClass);
}

void PinochleAI::MarkCard(PinochlePlayer* player, int rank, int suit, int meldClass)
{
    MarkCard(player, player->hand.HasCard(rank, suit, meldClass), rank, suit, meldClass);
}

void PinochleAI::MarkRun(PinochlePlayer* player)
{
    NewGroup(player);
    for (int rank : kRunRanks)
        MarkCard(player, rank, m_game.trumpSuit, SEQUENCE);
}

// The king and queen are already used in SEQUENCE by the marriage, so HasCard, which looks for a
// free card, cannot supply them. FindCard fetches them instead, and marking them again moves them
// into the run's new group. Ace, ten and jack must still be free and go the ordinary way.
void PinochleAI::MarkRunOnRoyalMarriage(PinochlePlayer* player)
{
    const int trump = m_game.trumpSuit;
    NewGroup(player);
    MarkCard(player, ACEHIGH, trump, SEQUENCE);
    MarkCard(player, TEN, trump, SEQUENCE);
    MarkCard(player, player->hand.FindCard(KING, trump), KING, trump, SEQUENCE);
    MarkCard(player, player->hand.FindCard(QUEEN, trump), QUEEN, trump, SEQUENCE);
    MarkCard(player, JACK, trump, SEQUENCE);
}

// Opens no group itself, as MarkPinochle does not either, so that the caller can let two copies
// share one.
void PinochleAI::MarkPair(PinochlePlayer* player, int suit)
{
    MarkCard(player, KING, suit, SEQUENCE);
    MarkCard(player, QUEEN, suit, SEQUENCE);
}

void PinochleAI::MarkAround(PinochlePlayer* player, int rank)
{
    NewGroup(player);
    for (int suit : kAroundSuits)
        MarkCard(player, rank, suit, AROUND);
}

void PinochleAI::MarkPinochle(PinochlePlayer* player)
{
    MarkCard(player, QUEEN, SPADES, SPECIAL);
    MarkCard(player, JACK, DIAMONDS, SPECIAL);
}

// Returns the points of the runs entered, or 0 when there is none, which tells FindNextMeld to try
// the next kind. Room is tested only for the first copy, since later ones raise the count of the
// same entry. In two-hand combine is false, so a run gets an entry of its own.
int PinochleAI::MeldRuns(PinochlePlayer* player)
{
    const int trump = m_game.trumpSuit;
    const bool twoHand = m_game.GetGameType() == PGT_TWOHANDPINOCHLE;
    if (!player->CanMeldRun() || !player->HasRoomFor(mtRun, trump, !twoHand))
        return 0;
    player->AddMeld(mtRun, trump, !twoHand);
    MarkRun(player);
    int count = 1;
    while (!twoHand && count < 4 && player->CanMeldRun()) {
        player->AddMeld(mtRun, trump, true);
        MarkRun(player);
        ++count;
    }
    return player->GetMeldValue(mtRun, count);
}

// True when a listed royal marriage can grow into a run: its king and queen are used in SEQUENCE
// while the ace, ten and jack are still free there. RunSelected applies to every player here, not
// only to one who melds by selection, so all five ranks must be selected.
bool PinochleAI::CanMeldRunOnRoyalMarriage(PinochlePlayer* player) const
{
    const PinochleHand& hand = player->hand;
    const int trump = m_game.trumpSuit;
    int index = -1;
    return hand.HasCard(ACEHIGH, trump, SEQUENCE) && hand.HasCard(TEN, trump, SEQUENCE) &&
           hand.FindUsed(KING, trump, SEQUENCE) && hand.FindUsed(QUEEN, trump, SEQUENCE) &&
           player->FindMeld(mtRoyalMarriage, trump, &index) > 0 && hand.HasCard(JACK, trump, SEQUENCE) &&
           player->RunSelected() && player->HasRoomFor(mtRunOnRoyalMarriage, trump, true);
}

int PinochleAI::MeldRunsOnRoyalMarriage(PinochlePlayer* player)
{
    // Points net of the marriages used up, at 40 each, as the list loses those entries' counts.
    // One run is 150 - 40 = 110, and two give 1420, which is 1500 less 80.
    static const int kFourSeatPoints[4] = {110, 1420, 2880, 5840};
    const int trump = m_game.trumpSuit;
    const bool twoHand = m_game.GetGameType() == PGT_TWOHANDPINOCHLE;
    if (!CanMeldRunOnRoyalMarriage(player))
        return 0;
    MarkRunOnRoyalMarriage(player);
    player->AddMeld(mtRunOnRoyalMarriage, trump, true);
    if (twoHand)
        return 150;
    int count = 1;
    while (count < 4 && CanMeldRunOnRoyalMarriage(player)) {
        MarkRunOnRoyalMarriage(player);
        player->AddMeld(mtRunOnRoyalMarriage, trump, true);
        ++count;
    }
    return kFourSeatPoints[count - 1];
}

int PinochleAI::MeldRoyalMarriages(PinochlePlayer* player)
{
    const int trump = m_game.trumpSuit;
    if (!player->CanMeldRoyalMarriage() || !player->HasRoomFor(mtRoyalMarriage, trump, true))
        return 0;
    player->AddMeld(mtRoyalMarriage, trump, true);
    NewGroup(player);
    MarkPair(player, trump);
    int count = 1;
    // Three pairs score 40 * 3 = 120 and take two groups: the first two pairs share one, and the
    // third opens another that a fourth would join.
    while (m_game.GetGameType() != PGT_TWOHANDPINOCHLE && count < 4 && player->CanMeldRoyalMarriage()) {
        // Two pairs share a group.
        if (count == 2)
            NewGroup(player);
        player->AddMeld(mtRoyalMarriage, trump, true);
        MarkPair(player, trump);
        ++count;
    }
    return 40 * count;
}

int PinochleAI::MeldArounds(PinochlePlayer* player, int kind, int rank)
{
    const bool twoHand = m_game.GetGameType() == PGT_TWOHANDPINOCHLE;
    const auto canMeld = [&] {
        switch (rank) {
        case ACEHIGH: return player->CanMeldAces();
        case KING: return player->CanMeldKings();
        case QUEEN: return player->CanMeldQueens();
        default: return player->CanMeldJacks();
        }
    };
    // Arounds belong to no single suit, so they are listed under suit 0. The same 0 must be used
    // for finding and adding, or copies would not combine.
    if (!canMeld() || !player->HasRoomFor(kind, 0, !twoHand))
        return 0;
    player->AddMeld(kind, 0, !twoHand);
    MarkAround(player, rank);
    int count = 1;
    while (!twoHand && count < 4 && canMeld()) {
        player->AddMeld(kind, 0, true);
        MarkAround(player, rank);
        ++count;
    }
    return player->GetMeldValue(kind, count);
}

int PinochleAI::MeldPinochles(PinochlePlayer* player)
{
    const bool twoHand = m_game.GetGameType() == PGT_TWOHANDPINOCHLE;
    if (!player->CanMeldPinochle())
        return 0;
    PinochleHand& hand = player->hand;
    // A second pinochle in two-hand, recognised by a jack and queen already used in SPECIAL. It
    // raises the first one's entry, so it fits even into a full list, and its cards join the first
    // one's group instead of opening a new one.
    if (twoHand && hand.FindUsed(JACK, DIAMONDS, SPECIAL) && hand.FindUsed(QUEEN, SPADES, SPECIAL)) {
        if (!player->HasRoomFor(mtPinochle, 0, true))
            return 0;
        i16 group = 0;
        // The group has to be read before the new jack is marked, since afterwards both jacks
        // would match. If several match now, the last in the hand decides.
        for (i32 i = 0; i < hand.Size(); ++i)
            if (hand.CardAt(i)->Is(JACK, DIAMONDS) && hand.CardAt(i)->usedInSpecial)
                group = hand.CardAt(i)->meldGroup;
        PinochleCard* jack = hand.HasCard(JACK, DIAMONDS, SPECIAL);
        PinochleCard* queen = hand.HasCard(QUEEN, SPADES, SPECIAL);
        VEK_ASSERT(player->hand.HasCard(JACK, DIAMONDS, SPECIAL), kSource);
        VEK_ASSERT(player->hand.HasCard(QUEEN, SPADES, SPECIAL), kSource);
        for (PinochleCard* card : {jack, queen})
            if (card != nullptr) {
                card->meldGroup = group;
                card->usedInSpecial = true;
            }
        player->AddMeld(mtPinochle, 0, true);
        // The growth of the entry as its count rises, not the value of both pinochles together.
        return 260;
    }
    if (!player->HasRoomFor(mtPinochle, 0, !twoHand))
        return 0;
    player->AddMeld(mtPinochle, 0, !twoHand);
    NewGroup(player);
    MarkPinochle(player);
    int count = 1;
    const int most = m_game.GetGameType() == PGT_DOUBLEPACK ? 4 : 2;
    while (count < most && player->CanMeldPinochle()) {
        if (count == 2)
            NewGroup(player);
        player->AddMeld(mtPinochle, 0, true);
        MarkPinochle(player);
        ++count;
    }
    return player->GetMeldValue(mtPinochle, count);
}

int PinochleAI::MeldDixes(PinochlePlayer* player)
{
    const int trump = m_game.trumpSuit;
    if (!player->CanMeldDix() || !player->HasRoomFor(mtDix, trump, true))
        return 0;
    player->AddMeld(mtDix, trump, true);
    NewGroup(player);
    MarkCard(player, NINE, trump, SPECIAL);
    // The second nine needs no new room test, because it combines with the entry just made, and it
    // stays in the same group. In two-hand it has to wait for another call.
    if (m_game.GetGameType() == PGT_TWOHANDPINOCHLE || !player->CanMeldDix())
        return 10;
    player->AddMeld(mtDix, trump, true);
    MarkCard(player, NINE, trump, SPECIAL);
    return 20;
}

// Handles one suit a call and returns at the first that yields a marriage. With two pairs in clubs
// and one in hearts, the first call returns 40 and the next 20. Trump is skipped because its king
// and queen form a royal marriage.
int PinochleAI::MeldMarriages(PinochlePlayer* player)
{
    const int trump = m_game.trumpSuit;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        if (suit == trump || !player->CanMeldMarriage(suit) || !player->HasRoomFor(mtMarriage, suit, true))
            continue;
        player->AddMeld(mtMarriage, suit, true);
        NewGroup(player);
        MarkPair(player, suit);
        int count = 1;
        while (m_game.GetGameType() != PGT_TWOHANDPINOCHLE && count < 4 && player->CanMeldMarriage(suit)) {
            if (count == 2)
                NewGroup(player);
            player->AddMeld(mtMarriage, suit, true);
            MarkPair(player, suit);
            ++count;
        }
        return 20 * count;
    }
    return 0;
}

// The order matters: runs come before royal marriages, so a full run does not lose its king and
// queen to a marriage first. The first kind that returns points ends the search, and 0 means
// nothing is left to declare.
i16 PinochleAI::FindNextMeld(PinochlePlayer* player)
{
    const PinochleGame* pinochleGame = &m_game;
    if (m_game.GetGameType() == PGT_TWOHANDPINOCHLE)
        VEK_ASSERT(player == pinochleGame->saveWinner, kSource);
    hand = &player->hand;
    int points = MeldRuns(player);
    if (points == 0)
        points = MeldRunsOnRoyalMarriage(player);
    if (points == 0)
        points = MeldRoyalMarriages(player);
    static const int kArounds[4][2] = {
        {mtAcesAround, ACEHIGH}, {mtKingsAround, KING}, {mtQueensAround, QUEEN}, {mtJacksAround, JACK}};
    for (int i = 0; i < 4 && points == 0; ++i)
        points = MeldArounds(player, kArounds[i][0], kArounds[i][1]);
    if (points == 0)
        points = MeldPinochles(player);
    if (points == 0)
        points = MeldDixes(player);
    if (points == 0)
        points = MeldMarriages(player);
    return static_cast<i16>(points);
}

i16 PinochleAI::ComputeMeld(PinochlePlayer* player)
{
    int totalMeldPoints = player->dixDeclared ? 10 : 0;
    // Numbering restarts with the hand, so the first meld found gets group 1.
    player->hand.meldGroupCount = 0;
    if (m_game.IsAuctionGame()) {
        player->ClearMeldList();
        for (i32 i = 0; i < player->hand.Size(); ++i)
            player->hand.CardAt(i)->ClearMeld();
    }
    // With every card selected, RunSelected depends only on the cards held. The selection is
    // cleared again at the end.
    player->SelectAll(true);
    // Each call uses up cards in a class, so the search runs dry and returns 0. The sum only
    // cross-checks the list; the points stored come from scoring the list itself.
    for (int points = FindNextMeld(player); points != 0; points = FindNextMeld(player))
        totalMeldPoints += points;
    const PinochleGame* pinochleGame = &m_game;
    VEK_ASSERT(pinochleGame->ScoreMeldListForPlayer(player) == totalMeldPoints, kSource);
    player->meldPoints = static_cast<i16>(m_game.ScoreMeldListForPlayer(player));
    player->SelectAll(false);
    return player->meldPoints;
}
