#pragma once
// The whole Pinochle table while the room lives: the deck, four players (two take part in the
// two-hand game), the played pile, the computer player, trump, the auction and what the table
// shows beside the hands. The room script drives it state by state; every deal, bid, trump
// choice, meld and card played goes through one move (ProcessMove). The variant is read afresh
// from the settings block by every rule.
#include "games/pinochle/PinochleAI.h"
#include "games/pinochle/PinochleDeck.h"
#include "games/pinochle/PinochleHost.h"
#include "games/pinochle/PinochleMove.h"
#include "games/pinochle/PinochlePlayer.h"
#include "games/pinochle/PinochleSettings.h"

#include <memory>
#include <string>

// The room script's states the game names.
enum PinochleScriptState {
    PIN_STATE_DEAL_OR_END_TRICK = 1,
    PIN_STATE_TRICK_TALK = 2,
    PIN_STATE_NEXT_ACTION = 7,
    PIN_STATE_SHUFFLE_SOUND = 9,
    PIN_STATE_CARD_PLAYED = 14,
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

class PinochleGame {
public:
    explicit PinochleGame(PinochleHost& host);
    ~PinochleGame();
    PinochleGame(const PinochleGame&) = delete;
    PinochleGame& operator=(const PinochleGame&) = delete;

    // The table and the games.
    void CreatePlayers();
    void StartNewGame();
    void NewGame();
    void CreateDeck();
    void SeatPlayers(bool keepHands);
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
    // Table talk: sets the script's next state (none for -1) and its wait; nobody speaks yet.
    void Say(int kind, int nextState, int delay, int tieOrWin);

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

    // What the table shows beside the hands.
    PinScorePanel scorePanel;
    i32 trumpIconView = 0;
    bool trumpIconShown = false;
    bool trumpFrameShown = false;
    bool stockShown = false;
    bool meldBoxShown = false;

private:
    void EndTrick();
    void ProcessDeal(const PinochleMove& move);
    void ProcessBid(PinochlePlayer& mover, const u8* values);
    void ProcessTrump(const u8* values);
    void ProcessMeld(PinochlePlayer& mover, const u8* values);
    void ProcessPlay(PinochlePlayer& mover, const u8* values);
    i16 OpeningHighBid() const;
    // From the player at index first, the first of the players taking part that meets test.
    template <class Test> i16 FirstFrom(int first, Test test) const;
};
