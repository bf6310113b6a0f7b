#pragma once
// The records of one decision of the computer player: what every decision knows (auction,
// rubber, seat, vulnerability, scores) and, for a call, the hand's values, both line codes and
// the rating of every call; for a lead, the suits shown and each card's rating; for a card, the
// play as the seat to play sees it. Made on the heap for one decision and deleted at its end.
#include "games/bridge/model/BridgeAuction.h"
#include "games/bridge/model/BridgeHand.h"
#include "games/bridge/model/BridgePlay.h"
#include "games/bridge/model/BridgeRubber.h"

// How plausible a call, a lead or a card is; a decision returns the one rated CORRECT, and the
// ratings 1 and 2 between are alternatives the card-play trials weigh.
inline constexpr i32 ILLEGAL = -1;
inline constexpr i32 INCORRECT = 0;
inline constexpr i32 CORRECT = 3;

// Pass 0, 1C .. 7N 1 .. 35, Double 36, Redouble 37.
inline constexpr int CALLCODE_COUNT = 38;
inline constexpr int CALLCODE_PASS = 0;
inline constexpr int CALLCODE_DOUBLE = 36;
inline constexpr int CALLCODE_REDOUBLE = 37;

class BridgePlayerAI;


struct BridgePlayerAISituation {
    const BridgeAuction* m_pbaAuction;
    const BridgeRubber* m_pbrRubber;
    // Reads the other side's calls; the bidding rules do not use it.
    BridgePlayerAI* m_pbpaiOpponentUnderstanding;
    const BridgeSeat* m_pbsSeat;
    u8 m_bOwnSideVulnerable;
    u8 m_bOpponentsVulnerable;
    i32 m_nOwnScoreTowardGame;
    i32 m_nOpponentsScoreTowardGame;
};

struct BridgePlayerAIAuctionSituation : BridgePlayerAISituation {};
struct BridgePlayerAILeadSituation : BridgePlayerAISituation {};

struct BridgeSAYCPlayerAIAuctionSituation : BridgePlayerAIAuctionSituation {
    const BridgeHand* m_pbhHand;
    // Also 1 while nobody has bid.
    u8 m_bOwnSideBidLast;
    u32 m_uLineCode;
    u32 m_uOpposingLineCode;
    // 1 dealer, 2 dealer's left-hand opponent, 3 dealer's partner, 4 dealer's right-hand opponent.
    i16 m_shSeatPosition;
    u8 m_bDoubled;
    u8 m_bRedoubled;
    BridgeHandDistribution m_bhdDistribution;
    i32 m_nHighCardPoints;
    // By suit code: clubs, diamonds, hearts, spades.
    i32 m_nSuitHighCardPoints[4];
    i32 m_nDistributionPoints;
    i32 m_nAces;
    i32 m_nKings;
    i32 m_nQueens;
    i32 m_nJacks;
    i32 m_nTens;
    i32 m_nNines;
    // In half tricks.
    i32 m_nQuickTricks;
    i32 m_nCallPlausibility[CALLCODE_COUNT];
    // A rule's raise that must not be trimmed to game.
    u8 m_bNoTrim;
};

// Hand indices of the lead and play situations, counted from the declarer.
inline constexpr int BRIDGE_DECLARER = 0;
inline constexpr int BRIDGE_LEFT_DEFENDER = 1;
inline constexpr int DUMMY = 2;
inline constexpr int BRIDGE_RIGHT_DEFENDER = 3;

struct BridgeSAYCPlayerAILeadSituation : BridgePlayerAILeadSituation {
    // Holds 13 unplayed cards.
    const BridgeHand* m_pbhLeadHand;
    // The leader's position after the dealer, 1 .. 4.
    i16 m_shSeatPosition;
    // [suit code][hand index].
    u8 m_abSuitShown[4][4];
    // [suit code]: shown by the leader's partner in competition.
    u8 m_abSuitShownExByPartner[4];
    // By the card's place among the hand's unplayed cards.
    i32 m_nLeadPlausibility[13];
};

// The suits shown as a play situation's fill reads them, kept through the trials of one real
// decision: their replays ask again for every hidden seat's card, and the answers depend only on
// the auction, the two interpreters and the side to play.
struct BridgePlayerAISuitsShownMemo {
    struct Entry {
        const BridgePlayerAI* pbpaiUnderstanding;
        bool bDeclaring;
        u8 abSuitShown[4][4];
    };
    const BridgePlayerAI* pbpaiFiller;
    const BridgeAuction* pbaAuction;
    Entry aEntries[4];
    int nCount;
};

// One card decision, seen from the seat to play (m_pbsSeat).
struct BridgePlayerAIPlaySituation : BridgePlayerAISituation {
    const BridgePlay* m_pbpPlay;
    // By hand index.
    const BridgeHand* m_pbhHands[4];
    i32 m_nOwnHand;
    // 0 leads .. 3 plays fourth.
    i32 m_nPlaySeat;
    i16 m_shRound;
    // [suit code][hand index].
    u8 m_abSuitShown[4][4];
    // In the own hand's order of unplayed cards.
    i32 m_nPlayPlausibility[13];
    i16 m_shTotalCount;
    i16 m_shLegalCount;
    BridgeHandWithVoids* m_pbhwvFirstHiddenHands;
    BridgeHandWithVoids* m_pbhwvSecondHiddenHands;
    i32* m_pnTrialPlausibilities;
    i32* m_pnKeptTrials;
    i32 m_nTrialCount;
    i32 m_nKeptTrialCount;
    i16 m_shTestPlaySize;
    // Each test play's card, as an index among the own hand's unplayed cards.
    i32 m_nTestPlays[13];
    double m_dTestPlayScores[13];
    // -1 in notrump.
    i32 m_nTrumpSuitCode;
    i32 m_nContractTricks;
    // -1 when the seat to play leads.
    i32 m_nLedSuitCode;
    // [hand index][suit code].
    u8 m_abKnownVoids[4][4];
    BridgeCardBunch m_bcbPlayedCards;
    BridgeCardBunch m_bcbOwnCards;
    // The dummy's unplayed cards; the declarer's when the own hand is the dummy.
    BridgeCardBunch m_bcbDummyOrDeclarerCards;
    // The unplayed cards of the two hands the seat to play cannot see.
    BridgeCardBunch m_bcbMissingCards;
    // The current trick's cards so far, lead first.
    BridgeCard m_bcTrickCards[3];
    // -1 when the seat to play leads.
    i32 m_nWinningTrickCard;
    // Made with the trial arrays and freed with them.
    BridgePlayerAISuitsShownMemo* m_pSuitsShownMemo = nullptr;
};
