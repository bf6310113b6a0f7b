/*
 * Sets up players and deck, deals, settles whose turn it is and closes tricks. StartNewGame resets
 * the counters and schedules room state 1, where DealOrEndTrick uses trickNumber to choose between
 * sending a GMPI_DEAL move and ending the trick. UpdateCurrentPlayer derives currentPlayer from
 * dealer, leader, highBidder and the players' flags, so those must be up to date before it runs.
 * CreatePlayers has to come before StartNewGame, which uses players and playedPile without a null
 * test. The deck owns the cards; hands, pile and trumpCard merely point at them.
 */
#include "games/pinochle/PinochleGame.h"

#include "base/Assert.h"
#include "base/DebugOutput.h"
#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "games/pinochle/PinochlePresetDeal.h"
#include "games/pinochle/PinochleResources.h"

namespace {

constexpr const char* kSource = "card\\pinochlegame";
constexpr const char* kMoveNames[6] = {"GMPI_DEAL", "GMPI_BID", "GMPI_CHOOSETRUMP",
                                       "GMPI_PASS", "GMPI_MELD", "GMPI_PLAY"};
constexpr int kTwoHandStock = 23;

}  // namespace

PinochleGame::PinochleGame(PinochleHost& tableHost) : host(tableHost) { SetReadyForMessages(false); }

PinochleGame::~PinochleGame()
{
    // The hands point into the deck: they let go of the cards before the deck deletes them.
    for (auto& player : players)
        if (player)
            player->hand.RemoveAll();
    if (playedPile)
        playedPile->RemoveAll();
}

int PinochleGame::GetGameType() const { return PinochleGameTypeSetting(); }

const char* PinochleGame::GetMoveName(int kind) { return kind >= 0 && kind < 6 ? kMoveNames[kind] : ""; }

const char* PinochleGame::GetSuitName(int code)
{
    if (!VEK_ASSERT(code >= NOSUIT && code <= SPADES, kSource))
        return "";
    // The suit names must stay consecutive in the text table, starting with the one for no suit.
    return GetText(PIN_TEXT_SUIT_NONE + code);
}

u8 PinochleGame::GetCardMeldByte(const PinochleCard* card) { return card != nullptr ? card->GetMeldByte() : 0; }

void PinochleGame::SetCardMeldByte(u8 byte, PinochleCard* card)
{
    if (card != nullptr)
        card->SetMeldByte(byte);
}

void PinochleGame::CreatePlayers()
{
    ai = std::make_unique<PinochleAI>(*this);
    currentPlayer = 0;
    dealer = 0;
    handNumber = 1;
    trickNumber = 0;
    awaitingHuman = false;
    host.EnableSaveCommand(false);
    humanMoved = false;
    showAllHands = host.ShowAllHands();
    for (auto& player : players)
        player = std::make_unique<PinochlePlayer>(*this);
    playedPile = std::make_unique<PinochleHand>();
    trumpIconShown = trumpFrameShown = stockShown = meldBoxShown = false;
    meldShowMode = 0;
}

// The value stands ten below the lowest bid BidTurn first offers a human: 90 leads to 100 and 490
// to 500. Variants outside these two cases get -1.
i16 PinochleGame::OpeningHighBid() const
{
    switch (GetGameType()) {
    case PGT_TEAMAUCTION: return 90;
    case PGT_DOUBLEPACK: return 490;
    default: return -1;
    }
}

void PinochleGame::CreateDeck()
{
    // The order matters: the old cards are hidden while they still exist, then hands, pile and
    // host let go of them, and only then is the deck deleted. trumpCard pointed into that deck, so
    // it is cleared too.
    if (deck)
        for (i32 i = 0; i < deck->Size(); ++i)
            deck->CardAt(i)->Hide();
    for (auto& player : players)
        player->hand.RemoveAll();
    playedPile->RemoveAll();
    host.ForgetCards();
    deck.reset();
    trumpCard = nullptr;
    deck = std::make_unique<PinochleDeck>(GetGameType());
}

void PinochleGame::SeatPlayers(bool keepHands)
{
    const int type = GetGameType();
    DebugPrintf("game type is: %d\n", type);
    // In the two-hand game seat 1 moves to position 2, opposite seat 0, and seat 2 takes position
    // 1 in exchange. GetNextPosition relies on the two players being at 0 and 2.
    static const int kTwoHandPositions[4] = {0, 2, 1, 3};
    for (int i = 0; i < 4; ++i)
        players[i]->SetSeatAndPosition(i, type == PGT_TWOHANDPINOCHLE ? kTwoHandPositions[i] : i);
    for (auto& player : players)
        player->Seat(keepHands);
}

void PinochleGame::StartNewGame()
{
    host.CancelWait();
    SeatPlayers(false);
    CreateDeck();
    playedPile->RemoveAll();
    for (auto& player : players)
        player->ResetGameScore();
    handNumber = 1;
    // Zero tells DealOrEndTrick that no trick has begun, so the state scheduled below deals
    // instead of ending a trick.
    trickNumber = 0;
    trumpChosen = false;
    highBid = OpeningHighBid();
    highBidder = -1;
    // After the bid is cleared, so that the last game's bid is not marked again.
    if (PinIsPartnership(GetGameType()))
        ShowScorePanel();
    else
        HideScorePanel();
    dealer = 0;
    // Seat 1 leads because seat 0 deals.
    leader = 1;
    humanMoved = false;
    host.SetNextState(PIN_STATE_DEAL_OR_END_TRICK);
    host.Wait(GetTableContext().GetPlayDelay(2));
}

void PinochleGame::NewGame()
{
    trumpIconShown = trumpFrameShown = false;
    CloseMeldBox();
    stockShown = false;
    host.StopTable();
    trumpChosen = false;
    StartNewGame();
}

void PinochleGame::CloseMeldBox()
{
    meldShowMode = 0;
    meldBoxShown = false;
    // The selection is dropped before the pointer, since meldingPlayer is the only record here of
    // whose cards were picked.
    if (meldingPlayer != nullptr) {
        meldingPlayer->UnselectAll();
        meldingPlayer = nullptr;
    }
}

// Dealing does not hand out cards here: the deck order is packed into one move, and the hands are
// filled when that move is processed. With shuffle false the deck keeps its present order and no
// preset is applied.
void PinochleGame::DealOrEndTrick(bool shuffle)
{
    UpdateCurrentPlayer();
    if (trickNumber > 0) {
        EndTrick();
        return;
    }
    if (handNumber == 1)
        for (auto& player : players)
            player->ResetGameScore();
    dealerForced = false;
    for (auto& player : players)
        player->ResetForHand();
    // The top index starts at the last card; -1 stands for a deck with nothing left.
    deck->SetTop(GetDeckSize() - 1);
    if (shuffle) {
        deck->Shuffle();
        ApplyPresetDeck(*this);
    }
    u8 cards[PIN_MOVE_PAYLOAD] = {};
    // Bounded by both the deck and the payload, so a shorter deck leaves the remaining bytes 0.
    // Each slot matches a deck index, which is why a missing card is skipped without closing the
    // gap.
    for (i32 i = 0; i < GetDeckSize() && i < PIN_MOVE_PAYLOAD; ++i) {
        PinochleCard* card = deck->CardAt(i);
        if (!VEK_ASSERT(card, kSource))
            continue;
        card->ClearMeld();
        cards[i] = card->GetCardByte();
        VEK_ASSERT(cards[i], kSource);
    }
    claimOffered = false;
    SendMove128(GMPI_DEAL, cards);
}

void PinochleGame::PrepareDeal()
{
    const int size = GetDeckSize();
    for (i32 i = 0; i < size && i < deck->Size(); ++i) {
        PinochleCard* card = deck->CardAt(i);
        card->Hide();
        // Card 0 gets the highest priority: in a deck of 48 it has 48 and the last card has 1.
        card->priority = size - i;
        card->owner = nullptr;
    }
}

void PinochleGame::FinishDeal()
{
    players[0]->hand.Layout(true);
    Watch().Dealt();
}

// Credits the trick's counters to the winner, adds the last-trick bonus and passes on to the table
// talk. The partner is used only in the partnership branches, as the other variants have no need
// of one.
void PinochleGame::EndTrick()
{
    PinochlePlayer* winner = TrickWinner();
    if (!VEK_ASSERT(winner, kSource))
        return;
    PinochlePlayer* partner = winner->GetPartner();
    const int type = GetGameType();
    if (PinIsPartnership(type)) {
        winner->AddTrickCounters();
        partner->AddTrickCountersAsPartner();
    } else if (type == PGT_FOURHANDPINOCHLE) {
        winner->AddTrickCounters();
    } else {
        winner->AddTwoHandTrickCounters();
    }
    const auto bonus = [](PinochlePlayer* player, int points) {
        player->counters = static_cast<i16>(player->counters + points);
    };
    // In the partnership games both winner and partner get the bonus: 20 apiece in double pack, 10
    // apiece in the other two.
    if (trickNumber == GetCardsPerHand()) {
        if (type == PGT_TEAMAUCTION || type == PGT_TEAMPINOCHLE || type == PGT_DOUBLEPACK) {
            const int points = type == PGT_DOUBLEPACK ? 20 : 10;
            bonus(winner, points);
            bonus(partner, points);
        } else if (type == PGT_FOURHANDPINOCHLE) {
            bonus(winner, 10);
        }
    }
    // The two-hand game draws from the stock between tricks, so a hand lasts twice as many tricks
    // as it has cards: with twelve-card hands the bonus falls on trick 24.
    if (type == PGT_TWOHANDPINOCHLE && trickNumber == 2 * GetCardsPerHand())
        bonus(winner, 10);
    host.SetNextState(PIN_STATE_TRICK_TALK);
    host.Wait(0);
}

i16 PinochleGame::GetNextPosition(int position) const
{
    switch (GetGameType()) {
    case PGT_TWOHANDPINOCHLE:
        // Two-hand play swaps 0 and 2, as 2 - 0 is 2 and 2 - 2 is 0. Positions 1 and 3 fall
        // through to the ordinary step, where 3 wraps round to 0.
        if (position == 0 || position == 2)
            return static_cast<i16>(2 - position);
        [[fallthrough]];
    case PGT_TEAMAUCTION:
    case PGT_DOUBLEPACK:
    case PGT_TEAMPINOCHLE:
    case PGT_FOURHANDPINOCHLE: return static_cast<i16>((position + 1) % 4);
    default: VEK_ASSERT(false, kSource); return static_cast<i16>(position);
    }
}

// Turns a position back into an index of players, looking just at those taking part. Without a
// match it asserts and answers 0.
i16 PinochleGame::GetPlayerAtPosition(int position) const
{
    for (int i = 0; i < GetNumberOfPlayers(); ++i)
        if (players[i] && players[i]->position == position)
            return static_cast<i16>(i);
    VEK_ASSERT(false, kSource);
    return 0;
}

i16 PinochleGame::GetNextPlayer(int index) const
{
    const PinochlePlayer* player = Player(index);
    return GetPlayerAtPosition(GetNextPosition(player != nullptr ? player->position : 0));
}

template <class Test> i16 PinochleGame::FirstFrom(int first, Test test) const
{
    // first must be a valid index, as players[index] is used untested. The walk follows table
    // positions, not indexes, and stops after one visit per player; -1 means that nobody met the
    // test.
    int index = first;
    for (int visit = 0; visit < GetNumberOfPlayers(); ++visit) {
        if (test(*players[index]))
            return static_cast<i16>(index);
        index = GetNextPlayer(index);
    }
    return -1;
}

// Works out the turn from scratch as a chain of searches, in the order auction, dix, trump and
// meld, card. A later search runs only while found is still -1, so an unfinished stage keeps the
// turn from moving on to the next one.
void PinochleGame::UpdateCurrentPlayer()
{
    const int type = GetGameType();
    // Until the deck is dealt out, the dealer counts as current. The two-hand game is exempt
    // because its stock stays in the deck during play.
    if ((deck && deck->GetTop() != -1 && type != PGT_TWOHANDPINOCHLE) || trickNumber == 0) {
        currentPlayer = dealer;
        return;
    }
    i16 found = -1;
    if (IsAuctionGame()) {
        // Bidding goes on from the seat after the high bidder, who is left out of the search. With
        // index 1 high at a four-hand table the order is 2, 3, 0; once those three have passed,
        // nobody is found and the auction is over.
        const int from = highBidder == -1 ? leader : GetNextPlayer(highBidder);
        found = FirstFrom(from, [&](const PinochlePlayer& p) { return !p.passed && p.seat != highBidder; });
        if (found == -1)
            VEK_ASSERT(BiddingDone(), kSource);
    }
    if (found == -1 && (type == PGT_TEAMPINOCHLE || type == PGT_FOURHANDPINOCHLE))
        found = FirstFrom(leader, [](const PinochlePlayer& p) { return !p.dixTurnTaken; });
    if (found == -1 && type != PGT_TWOHANDPINOCHLE) {
        // Before trump is named the turn belongs to the high bidder; melds are searched for after
        // that.
        if (IsAuctionGame() && !trumpChosen)
            found = highBidder;
        else
            found = FirstFrom(leader, [](const PinochlePlayer& p) { return !p.didMeld; });
    }
    if (found == -1)
        found = FirstFrom(leader, [](const PinochlePlayer& p) { return p.cardPlayed == nullptr; });
    // Everybody has played, so the trick's winner is current. Should there be no winner,
    // currentPlayer stays as it was.
    if (found == -1) {
        const PinochlePlayer* winner = TrickWinner();
        found = winner != nullptr ? GetPlayerAtPosition(winner->position) : currentPlayer;
    }
    currentPlayer = found;
}

bool PinochleGame::MoreCardsToDeal() const
{
    // In the two-hand game dealing goes on while the top index is 23 or more. It stops at 22,
    // which leaves indexes 0 to 22, 23 cards, for the stock; the other variants deal down to index
    // 0.
    return deck->GetTop() >= (GetGameType() == PGT_TWOHANDPINOCHLE ? kTwoHandStock : 0);
}

bool PinochleGame::PlayerIsHumanAtThisGame(const PinochlePlayer* player) const
{
    if (!VEK_ASSERT(player, kSource))
        return false;
    return GetTableContext().IsPlayerHuman(player->seat);
}

void PinochleGame::ShowTrumpIcon()
{
    // Suits count from 1, so suit 1 gives the first of four consecutive views. trumpSuit must be
    // set before this is called.
    trumpIconView = PIN_VIEW_TRUMP_CLUBS + trumpSuit - 1;
    trumpIconShown = true;
    trumpFrameShown = true;
}

void PinochleGame::TurnUpTwoHandTrump(PinochleCard* card)
{
    trumpSuit = card->suit;
    trumpCard = card;
    card->owner = nullptr;
    // A turned-up nine of trump is a dix worth ten points to the dealer. The group count goes up
    // before the card takes its number, so the dix gets a meld group of its own, and usedInSpecial
    // marks the card as spent for that class.
    if (card->rank == NINE) {
        PinochlePlayer* dealing = Player(dealer);
        dealing->AddMeld(mtDix, trumpSuit, true);
        ++dealing->hand.meldGroupCount;
        dealing->meldPoints = static_cast<i16>(dealing->meldPoints + 10);
        card->meldGroup = dealing->hand.meldGroupCount;
        card->usedInSpecial = true;
    }
    ShowTrumpIcon();
}

// Unlike the two-hand version, this one leaves the card's owner alone and opens no meld group. A
// nine is recorded as an exchanged dix and dixDeclared is set for the dealer.
void PinochleGame::TurnUpDealerTrump(PinochleCard* card)
{
    trumpSuit = card->suit;
    trumpCard = card;
    if (card->rank == NINE) {
        PinochlePlayer* dealing = Player(dealer);
        dealing->dixDeclared = true;
        dealing->AddMeld(mtDixExchanged, trumpSuit, true);
        dealing->meldPoints = static_cast<i16>(dealing->meldPoints + 10);
        card->usedInSpecial = true;
    }
    ShowTrumpIcon();
}

void PinochleGame::ShowScorePanel()
{
    scorePanel.shown = true;
    // The early return below also keeps highBidder from being used as an index while it is -1.
    scorePanel.bidShown = IsAuctionGame() && trumpChosen && highBidder != -1;
    if (!scorePanel.bidShown)
        return;
    // The bidder's name line (seats 0 and 2 the first team's first and second lines) and the bid
    // under the team's score.
    const i32 top = PIN_PANEL_TEAM_TOP[highBidder % 2];
    const i32 line = PIN_PANEL_LINE_HEIGHT;
    // Seat 3, for example, takes the second team's top, as 3 % 2 is 1, and the line below it, as 3
    // is not less than 2.
    const i32 nameTop = highBidder < 2 ? top : top + line;
    const i32 names[4] = {PIN_PANEL_NAMES_X - 2, nameTop, PIN_PANEL_NAMES_X + 90, nameTop + line + 1};
    for (int i = 0; i < 4; ++i)
        scorePanel.bidderMarker[i] = names[i];
    scorePanel.bidText = std::to_string(highBid);
    scorePanel.bidTextX = PIN_PANEL_SCORES_X;
    scorePanel.bidTextY = top + line;
    const i32 marker[4] = {PIN_PANEL_SCORES_X - 2, top + line, PIN_PANEL_SCORES_X + 40, top + 2 * line + 1};
    for (int i = 0; i < 4; ++i)
        scorePanel.bidMarker[i] = marker[i];
}

void PinochleGame::HideScorePanel()
{
    scorePanel.shown = false;
    scorePanel.bidShown = false;
}

void PinochleGame::SetReadyForMessages(bool ready)
{
    readyForMessages = ready;
    DebugPrintf(ready ? "PINOCHLE: READY for messages\n" : "PINOCHLE: NOT ready for messages\n");
}
