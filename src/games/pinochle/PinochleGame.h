#pragma once
// The whole Pinochle table while the room lives: the deck, four players (two take part in the
// two-hand game), the played pile, the computer player, trump, the auction and what the table
// shows beside the hands. The room script drives it state by state; every deal, bid, trump
// choice, meld and card played goes through one move (ProcessMove). The variant is read afresh
// from the settings block by every rule.
#include "games/pinochle/PinochleAI.h"
#include "games/pinochle/PinochleCardChecks.h"
#include "games/pinochle/PinochleComputerDecisions.h"
#include "games/pinochle/PinochleDeck.h"
#include "games/pinochle/PinochleHost.h"
#include "games/pinochle/PinochleMove.h"
#include "games/pinochle/PinochlePlayer.h"
#include "games/pinochle/PinochleResources.h"
#include "games/pinochle/PinochleSettings.h"
#include "games/pinochle/PinochleWatcher.h"

#include <memory>
#include <string>

struct PinRemark;

// The room script's states the game names.
enum PinochleScriptState {
    PIN_STATE_START = 0,
    PIN_STATE_DEAL_OR_END_TRICK = 1,
    PIN_STATE_TRICK_TALK = 2,
    PIN_STATE_SWEEP = 3,
    PIN_STATE_PILE = 4,
    PIN_STATE_TWO_HAND_MELD = 5,
    PIN_STATE_DRAW = 6,
    PIN_STATE_NEXT_ACTION = 7,
    PIN_STATE_UNUSED = 8,
    PIN_STATE_SHUFFLE_SOUND = 9,
    PIN_STATE_DEAL = 10,
    PIN_STATE_MELD_TURN = 11,
    PIN_STATE_BID_TURN = 12,
    PIN_STATE_TRICK_TURN = 13,
    PIN_STATE_CARD_PLAYED = 14,
    PIN_STATE_STANDINGS_1 = 15,
    PIN_STATE_STANDINGS_2 = 16,
    PIN_STATE_DO_DIX = 17,
    PIN_STATE_RELAYOUT = 18,
    PIN_STATE_AFTER_DRAW = 19,
    PIN_STATE_AFTER_DIX = 20,
};

// Table talk's kinds of remark.
enum PinochleSpeechKind {
    PSL_GAMEOVER, PSL_GETGOING, PSL_BID, PSL_CHOOSETRUMP, PSL_MELD, PSL_CARDPLAYED, PSL_TRICKOVER,
    PSL_HANDOVER, PSL_DIX,
};

// The score panel of the partnership games, as the room draws it.
struct PinScorePanel {
    bool shown = false;
    std::string teamNames[2];
    std::string teamScores[2];
    bool bidShown = false;
    i32 bidderMarker[4] = {};  // left, top, right, bottom
    i32 bidMarker[4] = {};
    i32 bidTextX = 0, bidTextY = 0;
    std::string bidText;
};

class PinochleGame : public PinochleCardChecks {
public:
    explicit PinochleGame(PinochleHost& host);
    ~PinochleGame() override;
    PinochleGame(const PinochleGame&) = delete;
    PinochleGame& operator=(const PinochleGame&) = delete;

    // The table and the games.
    void CreatePlayers();
    void StartNewGame();
    void NewGame();
    void CreateDeck();
    void SeatPlayers(bool keepHands);
    // The deal animation's start (every card hidden, unowned, stacked by deck order) and end
    // (South's hand laid out).
    void PrepareDeal();
    void FinishDeal();
    // Room script state 1: deals when no trick has begun, else ends the trick.
    void DealOrEndTrick(bool shuffle);
    void CloseMeldBox();

    // Turns and seats.
    void UpdateCurrentPlayer();
    i16 GetNextPosition(int position) const;
    i16 GetPlayerAtPosition(int position) const;
    i16 GetNextPlayer(int index) const;
    bool MoreCardsToDeal() const;
    bool PlayerIsHumanAtThisGame(const PinochlePlayer* player) const;
    PinochlePlayer* Player(int index) const { return index >= 0 && index < 4 ? players[index].get() : nullptr; }
    PinochlePlayer* CurrentPlayer() const { return Player(currentPlayer); }

    // Trump turned up at the deal.
    void TurnUpTwoHandTrump(PinochleCard* card);
    void TurnUpDealerTrump(PinochleCard* card);
    void ShowTrumpIcon();
    void ShowScorePanel();
    void HideScorePanel();
    void UpdateScoreDisplays();

    // The auction, the meld and the trick as the rules ask them.
    bool BiddingDone();
    void SetBidPlaque(bool hasBid);
    bool AllMelded() const;
    int ScoreMeldListForPlayer(const PinochlePlayer* player) const;
    PinochlePlayer* TrickWinner() const;
    bool Beats(const PinochleCard* first, const PinochleCard* second) const;
    bool IsTrickTrumped() const;
    bool TrumpedBefore(int seat) const;
    // Every player taking part has a card in the trick.
    bool IsTrickFull() const;
    // The card lies wholly inside the play area, where a dropped card is played.
    static bool IsInPlayArea(const PinochleCard& card);
    i16 HighestBefore(int suit, int seat) const;
    // Hand order: diamonds, clubs, hearts, spades, weakest first.
    static bool SortsAfter(const PinochleCard* a, const PinochleCard* b);
    void SetTrumpPlaque();
    // Table talk: a computer seat's remark for the moment, and the script's next state (none
    // for -1), which the remark cues, or the wait of delay ticks when nobody speaks.
    void Say(int kind, int nextState, int delay, int tieOrWin);

    // The hand flow (room script state 7) and the turns it starts.
    void NextAction();
    void BidTurn(bool deferred);
    void ComputerBid(PinochlePlayer* player);
    void TrumpTurn();
    bool AllDixTurnsTaken() const;
    void DixTurn();
    void OfferTwoHandDix();
    void AskHumanDix();
    void GoDix();
    void DoDix();
    void AfterDix();
    void MeldTurn(bool deferred);
    void ComputerMeld(PinochlePlayer* player);
    void OpenHumanMeld();
    void TrickTurn(bool deferred);
    void ComputerPlay(PinochlePlayer* player);
    void SweepTrick();
    // The trick's cards, from the new leader, onto the played pile, and the trick counted.
    void PileCards();
    void PileTrick();
    // The two-hand stock phase.
    void PileTwoHandTrick();
    void MeldAfterTrick();
    void TwoHandMeld();
    void OpenTwoHandMeld();
    void Draw();
    // A card from the stock flies to the player, who holds it as his card played until it lands.
    void DrawCard(PinochlePlayer* player, PinochleCard* card);
    void AfterDraw();
    void RelayoutAfterDraw();
    void ShowStock();
    // The hand's end.
    void ScoreHand();
    void StandingsStep(int step);
    void GameOver();
    // A hand finished (played false), or a game (played true, won when the human's side won).
    void RecordStatistics(bool played, bool won);
    // The game-over test of the scores as they stand.
    bool IsGameOver() const;
    // Claims of the rest of the hand.
    bool CanClaim(int p) const;
    bool AllCardsWin(int p) const;
    bool ClaimBeats(const PinochleCard* mine, const PinochleCard* theirs) const;
    void ClaimRest(int p);
    // The claim offer at the start of a trick turn; true when the claim was taken.
    bool OfferClaim();

    // The human's card checks.
    bool MayHumanAct() override;
    bool IsLegalPlay(const PinochleCard* card, i16* reason) override;
    void ShowIllegalReason(i16 reason) override;
    // The trick queries the talk and the computer ask.
    PinochlePlayer* WinnerBefore(const PinochlePlayer* player) const;
    bool PartnerWinning(const PinochlePlayer* player) const;
    i16 HighestInTrick(int suit) const;
    bool IsLeadTrump() const;
    // The talk's helpers.
    bool IsGreatMeld(const PinochlePlayer* player) const;
    int PointsStillOut() const;
    int ReachablePoints(const PinochlePlayer* player) const;
    bool IsBidderSide(const PinochlePlayer* player) const;
    bool SideMadeBid(const PinochlePlayer* player) const;
    bool SideSetBidder(const PinochlePlayer* player) const;
    bool SideWasSet(const PinochlePlayer* player) const;
    // Where the turned-up card lies: under the two-hand stock or beside the dealer.
    void GetTurnedCardPlace(i32* x, i32* y) const;
    // The saved game: the game as it stands into a block of PIN_SAVE_BLOCK_SIZE bytes, and a
    // checked block put back on the table.
    void GetCurrentState(u8* block) const;
    void RestoreSavedGame(const u8* block);
    void SetCurrentState(const u8* block);
    // Two-hand while the stock has cards.
    bool TwoHandStockPhase() const;

    PinochleDecisions& Decisions() { return decisions != nullptr ? *decisions : m_computer; }
    PinochleWatcher& Watch() { return watcher != nullptr ? *watcher : m_quiet; }

    // Moves.
    void SendMove128(int kind, const u8* payload);
    void SendMove(int kind, u8 value);
    void SendPlay(u8 cardByte, u8 handIndex);
    void SendMeld(PinochlePlayer* player);
    void ProcessMove(const PinochleMove& move);

    void SetReadyForMessages(bool ready);
    int GetGameType() const;
    i16 GetNumberOfPlayers() const { return PinNumberOfPlayers(GetGameType()); }
    i16 GetCardsPerHand() const { return PinCardsPerHand(GetGameType()); }
    i16 GetDeckSize() const { return PinDeckSize(GetGameType()); }
    bool IsAuctionGame() const { return PinIsAuctionGame(GetGameType()); }
    static const char* GetMoveName(int kind);
    // The name of suit 0 (none) to 4.
    static const char* GetSuitName(int suit);
    static u8 GetCardMeldByte(const PinochleCard* card);
    static void SetCardMeldByte(u8 byte, PinochleCard* card);

    PinochleHost& host;
    bool dealerForced = false;
    PinochlePlayer* meldingPlayer = nullptr;
    int bidCaption = 0;  // text number
    i32 meldShowMode = 0;
    i16 pendingRemark = -1;
    std::unique_ptr<PinochleDeck> deck;
    std::unique_ptr<PinochlePlayer> players[4];
    std::unique_ptr<PinochleHand> playedPile;
    std::unique_ptr<PinochleAI> ai;
    i16 currentPlayer = -1;
    i16 dealer = -1;
    i16 leader = -1;
    i16 previousLeader = -1;
    i16 handNumber = -1;
    i16 trickNumber = -1;
    bool readyForMessages = false;
    bool awaitingHuman = false;
    bool humanMoved = false;
    bool showAllHands = false;
    PinochlePlayer* saveWinner = nullptr;
    bool trumpChosen = false;
    PinochleCard* trumpCard = nullptr;
    i16 trumpSuit = 0;
    i16 highBidder = -1;
    i16 highBid = -1;
    bool claimOffered = false;
    // Who makes the computer seats' choices (none: the computer player) and who watches.
    PinochleDecisions* decisions = nullptr;
    PinochleWatcher* watcher = nullptr;

    // What the table shows beside the hands.
    PinScorePanel scorePanel;
    i32 trumpIconView = 0;
    bool trumpIconShown = false;
    bool trumpFrameShown = false;
    bool stockShown = false;
    i32 stockPicture = PIN_VIEW_STOCK;  // 0: only the single card is left
    bool meldBoxShown = false;

private:
    void EndTrick();
    void SayMeld(PinRemark& remark, PinochlePlayer* mover) const;
    // A deck card of the byte without an owner, given one (none asserts).
    PinochleCard* TakeUnowned(u8 cardByte, PinochlePlayer* owner);
    void RestorePlayer(PinochlePlayer& player, const u8* record);
    void SayTrickOver(PinRemark& remark);
    void ProcessDeal(const PinochleMove& move);
    void ProcessBid(PinochlePlayer& mover, const u8* values);
    void ProcessTrump(const u8* values);
    void ProcessMeld(PinochlePlayer& mover, const u8* values);
    void ProcessPlay(PinochlePlayer& mover, const u8* values);
public:
    i16 OpeningHighBid() const;

private:
    // From the player at index first, the first of the players taking part that meets test.
    template <class Test> i16 FirstFrom(int first, Test test) const;


    PinochleComputerDecisions m_computer{*this};
    PinochleWatcher m_quiet;
};
