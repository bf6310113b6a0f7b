/*
 * Holds the state of a Gin match and applies the rules to it. NewHand resets and shuffles, Deal
 * fills the hands, and Pass, Draw and Discard carry the turns. Knock marks the two hands,
 * CheckKnock decides whether the knock stands, PrepareScoring works out melds and lay-offs, and
 * ScoreHand turns them into points for hand, game and match. The knock and scoring steps rely on
 * the hands that Knock marked. Options are read from the stored settings block whenever they are
 * needed.
 */
#include "games/gin/GinTable.h"

#include "base/Assert.h"
#include "base/DebugOutput.h"
#include "base/RandomNumbers.h"
#include "card/TableContext.h"

#include <algorithm>

namespace {

constexpr const char* SOURCE = "card\\Gintable";
constexpr i32 DEALT_CARDS = 20;

}  // namespace

GinTable* ginTable = nullptr;

GinTable::GinTable() = default;

// Decoded from the block at each call, so a changed option counts from the next call on.
GinGameSettings GinTable::Settings() const
{
    return GinGameSettings::Load(GetTableContext().GetGameSpecificSettings(GIN_GAME_ID));
}

void GinTable::StoreSettings(const GinGameSettings& settings)
{
    settings.Store(GetTableContext().GetGameSpecificSettings(GIN_GAME_ID));
}

// Clears the match figures only; the scores of the game are left to ResetGameScores.
void GinTable::NewMatch()
{
    for (GinPlayer& player : m_players) {
        player.matchTotal = 0;
        player.gamesWon = 0;
    }
    m_dealer = RandomBelow(2);
    SetCurrentSeat(m_dealer);
}

void GinTable::ResetGameScores()
{
    for (GinPlayer& player : m_players)
        player.ResetGameScores();
}

void GinTable::InitGame()
{
    m_phase = GIN_PHASE_DEAL;
    SetCurrentSeat(m_dealer);
    // Dealing starts at position 51 and works down.
    m_deck.SetTop(GinDeck::SIZE - 1);
    m_upCard = nullptr;
    for (GinPlayer& player : m_players)
        player.hand.ResetHand();
    m_discard.Clear();
    m_knownCards.Clear();
    m_lastDrawFromStock = -1;
    m_knockLimit = m_upCardRank = 10;
    m_knocked = computerKnocked = humanToMove = false;
    m_superGin = 0;
    m_knockerHand = m_otherHand = nullptr;
    m_gameWinner = -1;
    m_skillLevel = Settings().skill;
    m_cycleCount = 0;
    // Starts true so that the first NextPlayer turns it false and the second counts a cycle: one
    // cycle is a turn of both seats.
    m_cycleToggle = true;
}

void GinTable::NewHand()
{
    InitGame();
    m_deck.Shuffle();
    // Only the hand's own scores go; game scores and boxes carry over to the next hand.
    for (GinPlayer& player : m_players)
        player.ResetHandScores();
}

void GinTable::SetKnockLimitFromUpCard(i32 variant)
{
    // In variant 2 an ace gives a limit of 0, a 7 gives 7 and a king, rank 13, gives 10. Otherwise
    // the stored rank becomes 10 as well.
    if (variant == 2)
        m_knockLimit = m_upCardRank == 1 ? 0 : std::min(m_upCardRank, 10);
    else
        m_knockLimit = m_upCardRank = 10;
}

void GinTable::Deal()
{
    // The non-dealer gets the first card: with dealer 1 the seats run 0, 1, 0, 1 and so on.
    for (i32 i = 0; i < DEALT_CARDS; ++i)
        m_players[(m_dealer + 1 + i) % 2].hand.AddCard(m_deck.DealCard());
    // 52 - 20 - 1 = 31 cards are left once the up card is turned.
    m_stockCount = GinDeck::SIZE - DEALT_CARDS - 1;
    m_upCard = m_deck.DealCard();
    m_discard.Insert(0, m_upCard);
    m_upCardSuit = m_upCard->suit;
    // Has to be set before the knock limit, which is worked out from it.
    m_upCardRank = m_upCard->rank;
    SetKnockLimitFromUpCard(Settings().variant);
    SetCurrentSeat(1 - m_dealer);
    m_phase = GIN_PHASE_FIRST_MOVE;
    humanToMove = CurrentPlayer().IsHuman();
}

void GinTable::SetCurrentSeat(i32 seat)
{
    // A seat other than 0 or 1 fails the check and the old seat stays.
    if (VEK_ASSERT(seat == 0 || seat == 1, SOURCE))
        m_currentSeat = seat;
}

GinPlayer& GinTable::NextPlayer()
{
    m_currentSeat = 1 - m_currentSeat;
    m_cycleToggle = !m_cycleToggle;
    if (m_cycleToggle)
        ++m_cycleCount;
    return CurrentPlayer();
}

void GinTable::ProcessMove(const GinMove& move)
{
    switch (move.kind) {
    case GIN_MOVE_NEW_GAME: {
        GinGameSettings settings = Settings();
        settings.variant = move.variant;
        StoreSettings(settings);
        GetTableContext().SaveLoggedInPlayer();
        break;
    }
    case GIN_MOVE_DEAL:
        // Only the faces are rewritten, in deck order; handing the cards out is left to Deal.
        for (i32 i = 0; i < GinDeck::SIZE; ++i)
            m_deck.At(i)->SetPackedValue(move.deal[i]);
        break;
    case GIN_MOVE_PASS:
        Pass();
        break;
    case GIN_MOVE_DRAW:
        if (VEK_ASSERT(move.drawSource <= 1, SOURCE))
            Draw(move.drawSource);
        break;
    case GIN_MOVE_DISCARD: {
        GinCard* card = m_deck.FindByPackedValue(move.discard);
        // The card must belong to the seat on the move, or nothing is discarded.
        if (VEK_ASSERT(card != nullptr && card->owner == m_currentSeat, SOURCE))
            Discard(card, move.knock == 0);
        break;
    }
    default:
        VEK_ASSERT(false, SOURCE);
        break;
    }
}

void GinTable::Pass()
{
    if (!VEK_ASSERT(m_phase == GIN_PHASE_FIRST_MOVE, SOURCE))
        return;
    CurrentPlayer().hand.mayTakeUpCard = false;
    // Once neither side may take the up card, normal drawing begins, with the seat that passed
    // first. After a first pass the phase stays, and the refused card is noted for that hand.
    if (!OtherPlayer().hand.mayTakeUpCard) {
        m_phase = GIN_PHASE_DRAW;
    } else {
        CurrentPlayer().hand.refusedUpCard = m_upCard;
    }
    NextPlayer();
    humanToMove = CurrentPlayer().IsHuman();
}

void GinTable::Draw(i32 source)
{
    const bool fromPile = source == 0;
    // The pile can be drawn from only while the up card is its top card, the stock only while it
    // has cards.
    if (!VEK_ASSERT(fromPile ? m_upCard != nullptr && m_discard.First() == m_upCard : m_stockCount > 0, SOURCE))
        return;
    CurrentPlayer().hand.mayTakeUpCard = false;
    GinCard* card = nullptr;
    if (fromPile) {
        card = m_upCard;
        m_discard.Remove(card);
        m_upCard = m_discard.First();
    } else {
        --m_stockCount;
        card = m_deck.DealCard();
    }
    // Relies on the order of GinPhase: each draw phase is followed directly by its discard phase.
    if (m_phase == GIN_PHASE_FIRST_MOVE || m_phase == GIN_PHASE_DRAW)
        ++m_phase;
    m_lastDrawFromStock = fromPile ? 0 : 1;
    TakeCard(card);
}

void GinTable::TakeCard(GinCard* card)
{
    if (CurrentPlayer().IsHuman())
        humanToMove = false;
    CurrentPlayer().hand.AddCard(card);
}

// Neither phase nor seat changes here; the turn passes only with NextPlayer.
void GinTable::Discard(GinCard* card, bool faceUp)
{
    (void)faceUp;  // a knock discard lies face down: a matter of the display
    for (GinPlayer& player : m_players)
        player.hand.refusedUpCard = nullptr;
    CurrentPlayer().hand.RemoveCard(card);
    m_discard.Insert(0, card);
    m_upCard = card;
}

// Takes the hands from the seat on the move, so it must run before NextPlayer.
void GinTable::Knock()
{
    m_knockerHand = &CurrentPlayer().hand;
    m_otherHand = &OtherPlayer().hand;
    m_knocked = true;
}

// Returns whether the knock stands. Only a human knocker in seat 0 can be refused; then the knock
// is undone and play can go on.
bool GinTable::CheckKnock()
{
    for (const GinPlayer& player : m_players) {
        DebugPrintf("Player %i:  ", player.seat);
        for (const GinCard* card : player.hand.Cards().Cards())
            DebugPrintf("%i %c  ", card->rank, "SCDH"[card->suit]);
        DebugPrintf("\n");
    }
    m_players[0].hand.Analyze();
    m_players[1].hand.Analyze();
    // The knocker's melds are listed before the other hand is analysed against them.
    m_knockerHand->BuildMeldLists();
    m_otherHand->Analyze(m_knockerHand);
    if (m_knockerHand != &m_players[0].hand || !m_players[0].IsHuman())
        return true;
    if (m_knockerHand->GetDeadwood() <= m_knockLimit)
        return true;
    DebugPrintf("Too much deadwood!\n");
    // Over the limit, the knock still stands if the other hand has no more deadwood: with 14
    // against 12 the knocker is simply undercut, with 14 against 20 the knock is refused.
    if (m_otherHand->Analyze(m_knockerHand) <= m_knockerHand->GetDeadwood())
        return true;
    const std::vector<GinCard*> cards = m_knockerHand->Cards().Cards();
    // The refused hand joins the known cards. Going backwards while inserting at the front keeps
    // its order.
    for (auto it = cards.rbegin(); it != cards.rend(); ++it)
        m_knownCards.Insert(0, *it);
    m_knocked = false;
    m_knockerHand = m_otherHand = nullptr;
    return false;
}

void GinTable::PrepareScoring()
{
    m_knockerHand->Analyze(m_knockerHand);
    m_knockerHand->BuildMeldLists();
    m_otherHand->Analyze(m_knockerHand);
}

GinPlayer* GinTable::GetKnockerPlayer()
{
    for (GinPlayer& player : m_players)
        if (&player.hand == m_knockerHand)
            return &player;
    return nullptr;
}

GinPlayer* GinTable::GetNonKnockerPlayer()
{
    for (GinPlayer& player : m_players)
        if (m_knockerHand != nullptr && &player.hand == m_otherHand)
            return &player;
    return nullptr;
}

GinRemark GinTable::ScoreHand()
{
    m_knockerHand->BuildMeldLists();
    m_otherHand->BuildMeldLists();
    for (GinPlayer& player : m_players) {
        // Deadwood of 18 before and 11 after laying off gives 7 lay-off points.
        player.layOffPoints = player.hand.GetDeadwoodBeforeLayOff() - player.hand.GetDeadwood();
        player.deadwoodPoints = player.hand.GetDeadwood();
    }
    const i32 d0 = m_players[0].hand.GetDeadwood();
    const i32 d1 = m_players[1].hand.GetDeadwood();
    // The lower deadwood gets the difference; on a tie that is 0, whichever branch runs.
    if (d0 < d1)
        m_players[0].handPoints = d1 - d0;
    else
        m_players[1].handPoints = d0 - d1;

    const bool gin = IsGin();
    // Gin rules out an undercut: with both hands at 0 deadwood IsUndercut would hold too, but the
    // knocker wins.
    const bool undercut = !gin && IsUndercut();
    GinPlayer& winner = undercut ? *GetNonKnockerPlayer() : *GetKnockerPlayer();
    GinPlayer& loser = m_players[1 - winner.seat];
    winner.wonHand = 1;
    // The winner of a hand deals the next one.
    m_dealer = winner.seat;
    if (gin) {
        winner.ginBonus = GIN_GIN_BONUS;
        DebugPrintf("   Knocker got %s!  +%d!\n", m_superGin ? "Super Gin" : "Gin", GIN_GIN_BONUS);
    } else if (undercut) {
        winner.undercutBonus = GIN_UNDERCUT_BONUS;
        DebugPrintf("   Non-knocker undercut!  +%d!\n", GIN_UNDERCUT_BONUS);
    }
    // Suit 0 is spades. The bonuses must be set by now, as they are doubled too: 18 points and 25
    // for gin add another 43, for 86 in all.
    if (Settings().variant == 2 && m_upCardSuit == 0)
        winner.spadeDouble = winner.handPoints + winner.ginBonus + winner.undercutBonus;
    winner.handTotal = winner.handPoints + winner.ginBonus + winner.undercutBonus + winner.spadeDouble;
    winner.gameScore += winner.handTotal;
    ++winner.boxes;

    if (IsGameOver()) {
        // The game goes to the higher score, which need not be the winner of this hand; equal
        // scores go to the hand's winner.
        GinPlayer& gameWinner = winner.gameScore >= loser.gameScore ? winner : loser;
        GinPlayer& gameLoser = m_players[1 - gameWinner.seat];
        m_gameWinner = gameWinner.seat;
        DebugPrintf("   Winners bonus!  +100!\n");
        gameWinner.gameBonus = GIN_GAME_BONUS;
        if (gameLoser.boxes == 0) {
            DebugPrintf("   Shutout bonus!  Score doubled!\n");
            // A loser without a box doubles score and game bonus: 112 + 100 adds another 212.
            gameWinner.shutoutBonus = gameWinner.gameScore + gameWinner.gameBonus;
        }
        for (GinPlayer& player : m_players)
            player.boxBonus = player.boxes * GIN_BOX_VALUE;
        ++gameWinner.gamesWon;
        // Scores of 120 to 60 with 4 boxes to 2 give 60 + 100 + 0 + 100 - 50 = 210.
        gameWinner.gameTotal = gameWinner.gameScore - gameLoser.gameScore + gameWinner.gameBonus +
                               gameWinner.shutoutBonus + gameWinner.boxBonus - gameLoser.boxBonus;
        gameWinner.matchTotal += gameWinner.gameTotal;
    }

    GinRemark remark;
    if (gin) {
        remark.situation = winner.seat == 0 ? 2251 : 2189;
        remark.importance = winner.seat == 0 ? 0.5 : 1.0;
    } else if (undercut) {
        remark.situation = winner.seat == 1 ? 2192 : 2191;
        remark.alternative = winner.seat == 1 ? 1000 : 1002;
        remark.alternativeProbability = 0.5;
    } else if (d0 < d1) {
        // Without gin or undercut the margin picks the remark: under 4, over 20, or between.
        const i32 d = d1 - d0;
        remark.situation = d < 4 ? 1019 : d > 20 ? 1017 : 2251;
    } else {
        const i32 d = d0 - d1;
        remark.situation = d < 4 ? 1018 : d > 20 ? 1016 : 2250;
    }
    return remark;
}

bool GinTable::IsGameOver() const
{
    return m_players[0].gameScore >= GIN_GAME_POINTS || m_players[1].gameScore >= GIN_GAME_POINTS;
}

bool GinTable::IsMatchOver() const
{
    const GinGameSettings settings = Settings();
    // Counts the games of both players, so a match of 5 runs all five, even at 3 to 0.
    if (settings.matchKind == GIN_MATCH_GAMES)
        return m_players[0].gamesWon + m_players[1].gamesWon >= settings.games;
    return m_players[0].matchTotal >= settings.target || m_players[1].matchTotal >= settings.target;
}

i32 GinTable::MatchWinner() const
{
    const i32 t0 = m_players[0].matchTotal;
    const i32 t1 = m_players[1].matchTotal;
    return t0 == t1 ? -1 : t0 > t1 ? 0 : 1;
}

// Must run after ScoreHand and before NewHand resets the hand scores, since it records seat 0's
// hand total.
void GinTable::RecordStatistics(bool matchOver)
{
    GinGameSettings settings = Settings();
    settings.RecordHand(m_players[0].handTotal);
    if (matchOver) {
        ++settings.matchesPlayed;
        if (MatchWinner() == 0)
            ++settings.matchesWon;
    }
    StoreSettings(settings);
    GetTableContext().SaveLoggedInPlayer();
}
