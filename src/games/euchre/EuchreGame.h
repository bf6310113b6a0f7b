#pragma once
// One game of Euchre in progress. The room script runs one state at a time (NextAction) and each
// state's operation tells the host the state that comes next; every bid, discard and play passes
// through an EuchreMove.
#include "games/euchre/EuchreHost.h"
#include "games/euchre/EuchreSettings.h"
#include "games/euchre/EuchreTrick.h"
#include "card/TableHost.h"

#include <string>
#include <vector>

// The room script's states.
enum EuchreState {
    EUCHRE_START_HAND = 0,
    EUCHRE_SHUFFLE = 1,
    EUCHRE_DEAL = 2,
    EUCHRE_TURN_UP = 3,
    EUCHRE_NEXT_BIDDER = 4,
    EUCHRE_APPLY_BID = 5,
    EUCHRE_SIT_OUT = 6,
    EUCHRE_PICK_UP = 7,
    EUCHRE_START_PLAY = 8,
    EUCHRE_NEXT_PLAY = 9,
    EUCHRE_CARD_ARRIVED = 10,
    EUCHRE_COMPLETE_TRICK = 11,
    EUCHRE_END_TRICK = 12,
    EUCHRE_SCORE_HAND = 13,
    EUCHRE_END_GAME = 14,
    EUCHRE_ALONE_TALK = 15,
    EUCHRE_SWEEP = 16,
    EUCHRE_STANDINGS = 17,
    EUCHRE_WIN = 18,
};

enum EuchreMoveKind { EUCHRE_MOVE_NONE, EUCHRE_MOVE_SEEDAI, EUCHRE_MOVE_DEAL, EUCHRE_MOVE_CHOOSETRUMP,
                      EUCHRE_MOVE_DISCARD, EUCHRE_MOVE_PLAY };

constexpr int EUCHRE_PASS = -1;
constexpr int EUCHRE_ORDER_UP = 4;

struct EuchreMove {
    u8 kind = EUCHRE_MOVE_NONE;
    u8 data[EUCHRE_DECK_SIZE] = {};
    int count = 0;
};
// A card as a move carries it: rank in the low four bits, classic suit in the high four.
u8 PackEuchreCard(CardCode card);
CardCode UnpackEuchreCard(u8 packed);
// A move as a line of a log; empty for a kind that is none of the six.
std::string DescribeEuchreMove(const EuchreMove& move);

class EuchreRoomHost;

class EuchreGame : public TableFlow {
public:
    EuchreGame(EuchreHost& host, EuchreChooser& chooser) : m_host(host), m_chooser(chooser) {}
    // At the table: the room's computer player chooses.
    explicit EuchreGame(EuchreRoomHost& host);

    // The room script: the state the host names runs its operation.
    void NextAction() override { RunState(m_host.GetNextState()); }
    void RunState(int state);
    // A new game from its first hand.
    void Restart();

    // The room script's operations.
    void StartHand();
    void Deal();
    void TurnUpCard();
    void NextBidder();
    void ApplyBid();
    void SitOutPartner();
    void DealerTakesUpcard();
    void StartPlay();
    // Play goes on with the current player (a restored game too): the human hands sorted with the
    // bowers, the order of play from the current player, the trick counts shown.
    void ResumePlay();
    void NextPlay();
    void CardArrived();
    void CompleteTrick();
    void Sweep();
    void EndTrick();
    void ScoreHand();
    void EndGame();
    void Talk(int talkCase);
    // The standings after a hand, or the win dialog after the last; closing them goes on.
    void ShowStandings();

    // After the deal at the table: the debug deal of the ini file, then the table in the debug log.
    void ApplyPresetDeal();
    // The named cards (five a hand, four undealt, the first of them dealt next) change places
    // with the cards where they are wanted; a key with a bad word or a repeated card is ignored,
    // as is a dealer outside 0 to 3.
    void ApplyPresetHands(const std::string hands[EUCHRE_SEATS], const std::string& drawPile, int presetDealer);

    // The choices, the human's and the computer's alike.
    void SubmitBid(int bid, bool alone);
    void SubmitDiscard(int index);
    // A human's card is refused with a message when it does not follow suit.
    bool SubmitPlay(int index);
    void ApplyMove(const EuchreMove& move);

    EuchreOptions Options() const;
    int GetTargetScore() const { return Options().target; }
    int GetSkill(int seat) const;
    bool IsHuman(int seat) const;
    bool IsOnMakingTeam(int seat) const;
    int SitterOut() const { return alone ? EuchrePartnerSeat(maker) : -1; }
    // The turn passes clockwise, skipping a lone maker's partner.
    void AdvanceCurrentPlayer();
    int FirstLeader() const;
    int GetHandWinner() const;
    int TeamTricks(int seat) const;

    EuchrePlayer players[EUCHRE_SEATS];
    EuchreTrick trick;
    CardCode deck[EUCHRE_DECK_SIZE] = {};
    int top = EUCHRE_DECK_SIZE - 1;
    std::vector<CardCode> playedCards;
    int current = -1;
    int maker = -1;
    int dealer = -1;
    CardCode upcard = EMPTY_CARD;
    // The upcard's suit and rank stay known after it is turned down.
    CardCode turnedUp = EMPTY_CARD;
    CardCode discarded = EMPTY_CARD;
    CardCode playedCard = EMPTY_CARD;
    int trump = EUCHRE_NO_TRUMP;
    int round = 1;
    int bid = EUCHRE_PASS;
    // The order of play of the first trick, from its leader.
    int orderOfPlay[EUCHRE_SEATS] = {};
    bool alone = false;
    bool freshGame = false;
    bool humanMayAct = false;
    bool cardInFlight = false;
    bool newGamePending = true;
    bool gameOver = false;
    // The plates show the tricks taken (from the start of play) instead of the bids.
    bool trickCountsShown = false;
    // Every choice the table refused or could not apply (the simulator counts them).
    int violations = 0;

private:
    void Continue(int state, int ticks);
    void ShuffleDeck();
    void ChooseFirstLeaderAfterPickUp();
    void DiscardCard(CardCode card);
    bool IsLegalBid(int bid, bool alone) const;
    int RandomComputerSeat() const;
    int RandomOpponent() const;

    EuchreHost& m_host;
    EuchreChooser& m_chooser;
};

// The room makes it and keeps it here while it lives.
extern EuchreGame* euchreGame;
