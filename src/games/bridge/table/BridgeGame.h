#pragma once
// The controller of one Bridge table. It holds the state engine with the match's history, the
// four seats and the record a saved game carries, and turns the decisions of the human and of
// the computer players into event records applied to the engine and to the flow. The flow (the
// room script) is the only sequencer: it calls the controller step by step and is told through
// BridgeFlowEntry where to go on. What is drawn is BridgeTableView's; without one the
// controller runs headless and every card lands at once.
#include "games/bridge/ai/BridgeComputerPlayer.h"
#include "games/bridge/table/BridgeEvent.h"
#include "games/bridge/model/BridgeRubberSave.h"
#include "games/bridge/table/BridgeSettings.h"
#include "games/bridge/table/BridgeStateEngine.h"

#include <memory>
#include <string>

// Screen positions, clockwise from the bottom, which is also the calling order.
constexpr i16 BOTTOM = 0;
constexpr i16 LEFT = 1;
constexpr i16 TOP = 2;
constexpr i16 RIGHT = 3;

constexpr i16 BRIDGE_KIND_HUMAN = 0;
constexpr i16 BRIDGE_KIND_COMPUTER = 1;

// The flow's states the controller sends it to.
constexpr i32 BRIDGE_FLOW_DISPATCH = 1;
constexpr i32 BRIDGE_FLOW_NEW_MATCH = 2;
constexpr i32 BRIDGE_FLOW_MAKE_CALL = 15;
constexpr i32 BRIDGE_FLOW_OPENING_LEAD = 30;
constexpr i32 BRIDGE_FLOW_PLAY_CARD = 37;
constexpr i32 BRIDGE_FLOW_HIDE_TRICK = 48;
// Continue's value that leaves the flow's own.
constexpr i32 BRIDGE_FLOW_KEEP = -1;
// Continue's ticks when a card's arrival, not a wait, wakes the flow.
constexpr i32 BRIDGE_FLOW_ON_CUE = -1;

constexpr i32 BRIDGE_SOUND_HUMAN_CARD = 4017;

// Where the flow goes on: after the ticks, with that state next (or its own); with
// BRIDGE_FLOW_ON_CUE it only takes the state and waits for a motion to cue it.
class BridgeFlowEntry {
public:
    virtual ~BridgeFlowEntry() = default;
    virtual void Continue(i32 nValue, i32 nTicks) = 0;
};

// What the table on screen does for the controller.
class BridgeTableView {
public:
    virtual ~BridgeTableView() = default;
    // A human's card, put at once on the player's trick spot.
    virtual void PutCardOnTrick(i16 shPlayer, BridgeCard bc) = 0;
    // A computer's card travelling to its trick spot; the flow goes on when it arrives.
    virtual void PlayComputerCard(i16 shPlayer, BridgeCard bc) = 0;
    // The cards of the engine's current deal, shown again in the seats' hands.
    virtual void ShowPresetHands() = 0;
    // The dealer marker beside that player's place.
    virtual void ShowDealerMarker(i16 shPlayer) = 0;
    // The rubber celebration; the flow goes on when it ends.
    virtual void PlayWinAnimation(i16 shPlayer) = 0;
};

// One seat: who plays it and where it sits.
struct BridgePlayer {
    i16 m_shIndex = -1;
    i16 m_shSeat = -1;
    i16 m_shPosition = -1;
    i16 m_shKind = -1;
    u8 m_bIsDummy = 0;
};

// The computer player a decision is made with; the program sets it (null puts back the
// standard one).
using BridgeComputerPlayerFactory = std::unique_ptr<BridgeComputerPlayer> (*)(i32 nStrength);
void SetBridgeComputerPlayerFactory(BridgeComputerPlayerFactory factory);

// Reads a preset key of the settings; the program's ini unless a test sets its own.
using BridgePresetReader = std::string (*)(const char* pKey);
void SetBridgePresetReader(BridgePresetReader reader);

class BridgeGame {
public:
    BridgeGame();
    virtual ~BridgeGame();
    BridgeGame(const BridgeGame&) = delete;
    BridgeGame& operator=(const BridgeGame&) = delete;

    void SetFlow(BridgeFlowEntry* pFlow) { m_pFlow = pFlow; }
    void SetView(BridgeTableView* pView) { m_pView = pView; }
    void Init();

    // ---- seats and positions
    i16 GetPositionOfSeat(const BridgeSeat& bs) const;
    const BridgeSeat& GetSeatAtPosition(i16 shPosition) const;
    BridgePlayer& GetPlayerAtSeat(const BridgeSeat& bs);
    BridgePlayer& GetPlayer(i16 shIndex);
    static i16 GetShellSeat(i16 shPosition) { return shPosition; }
    static i16 GetNextPosition(i16 shPosition);
    i16 GetPlayerIndexAtPosition(i16 shPosition) const;
    i16 GetNextPlayerIndex(i16 shIndex) const;
    static bool IsHumanPlayer(const BridgePlayer* pPlayer);
    const BridgeSeat& GetSeatOfPlayer(i16 shIndex) const;

    // ---- cards
    bool IsCardLegal(BridgeCard bc) const;
    bool IsHumanCardAwaited() const;

    // ---- decisions
    void SubmitEvent(const BridgeEventRecord& ber) { HandleEventRecord(ber); }
    i32 HandleEventRecord(const BridgeEventRecord& ber);
    void GetEventText(const BridgeEventRecord& ber, char* pText, size_t size) const;
    static void GetSeatText(const BridgePlayer* pPlayer, char* pText, size_t size);
    void DoAICall();
    void DoAIOpeningLead();
    void DoAIPlay();
    // The answers of the computer players that were refused and replaced.
    i32 GetComputerFallbacks() const { return m_nComputerFallbacks; }

    // ---- the end of a deal and of a rubber
    void UpdateStatistics(bool bUndo);
    void CelebrateRubber();

    // ---- saved game
    void NewGame();
    void WriteSavedGame();
    void ReadSavedGame();

    // ---- debug hooks, once the deal is on the table
    void ApplyPresetsAndLogSummary();
    // The SUMMARY lines of the current rubber and deal.
    std::string GetSummaryText() const;

    // The flow's part at the end of a deal: the views on the table stop.
    void CloseAll();

    BridgeStateEngine bse;
    u32 m_uDealNumber = 0;
    BridgeCall m_bcChosenCall;
    BridgeCard m_bcChosenCard;
    i16 m_shNorthPosition = -1;
    u8 m_bGameChanged = 0;
    u8 m_bShowDebugInfo = 0;
    u8 m_bDealSummaryShowing = 0;
    u8 m_bDealing = 0;
    u8 m_bReplayDealNumber = 0;
    u8 m_bDealLaidOut = 0;
    BridgePlayer m_apPlayers[4];
    BridgePlayer* m_pCurrentPlayer = nullptr;
    u8 m_bHumanCardAwaited = 0;
    // Set by the flow while it runs a sub-script of its own.
    u8 m_bFlowBusy = 0;
    BridgeRubberSave m_brsSaved;

private:
    // The strength for a decision of the acting seat (its partner human, or with bActingCounts
    // the seat itself human, plays at full strength).
    i32 DecisionStrength(const BridgeSeat& bsActing, bool bActingCounts) const;
    void SubmitComputerCard(BridgeCard bc, const BridgeSeat& bsActing);
    void Continue(i32 nValue, i32 nTicks);
    // The four preset hands as a deal, or false (with a debug line) when they are not 52
    // different cards, 13 a seat.
    bool ReadPresetDeal(BridgeDeal& bdOut) const;
    void ApplyPresetDealer();

    BridgeFlowEntry* m_pFlow = nullptr;
    BridgeTableView* m_pView = nullptr;
    i32 m_nComputerFallbacks = 0;
public:
    // Celebrations earned while no view shows them (headless runs).
    i32 m_nCelebrations = 0;
};

// The controller while one exists.
BridgeGame* GetBridgeGame();

// The preset keys by player index.
extern const char* const kBridgePresetKeys[4];
