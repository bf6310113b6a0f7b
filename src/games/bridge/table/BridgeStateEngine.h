#pragma once
// The authority over a Bridge match: the current state, which says what happens next or which
// decision is awaited, and the history of every rubber, deal, auction and play in the order they
// were made. Advance does the bookkeeping of one step, the choose operations take a decision,
// StepBack undoes exactly what the step into the current state recorded. The current deal,
// auction, play and rubber are the last records.
#include "games/bridge/model/BridgeAuction.h"
#include "games/bridge/model/BridgeDeal.h"
#include "games/bridge/model/BridgePlay.h"
#include "games/bridge/model/BridgeRubberVariants.h"
#include "games/bridge/table/BridgeState.h"

class BridgeStateEngine {
public:
    // Rubber types, recorded beside every rubber.
    static constexpr u8 RUBBER = 1;
    static constexpr u8 FOURDEAL = 2;
    static constexpr u8 SIMPLIFIEDRUBBER = 3;
    static constexpr u8 SIMPLIFIEDFOURDEAL = 4;

    BridgeStateEngine() = default;
    BridgeStateEngine(const BridgeStateEngine& bseOther);
    BridgeStateEngine& operator=(const BridgeStateEngine& bseOther);
    ~BridgeStateEngine();
    bool operator==(const BridgeStateEngine& bseOther) const;
    bool operator!=(const BridgeStateEngine& bseOther) const { return !(*this == bseOther); }

    const BridgeState& Initialize();
    const BridgeState& Advance();
    const BridgeState& StepBack();

    // A null first dealer: the seat after the previous rubber's last dealer, or a random one.
    const BridgeState& MatchChooseRubber(const BridgeSeat* pbsFirstDealer = nullptr);
    const BridgeState& MatchChooseSimplifiedRubber(const BridgeSeat* pbsFirstDealer = nullptr);
    const BridgeState& MatchChooseFourDeal(const BridgeSeat* pbsFirstDealer = nullptr);
    const BridgeState& MatchChooseSimplifiedFourDeal(const BridgeSeat* pbsFirstDealer = nullptr);
    const BridgeState& MatchChooseSameType();

    const BridgeState& DealChooseAsSeeded();
    const BridgeState& DealChooseNew(u32& uDealNumber);
    const BridgeState& DealChoose(u32 uDealNumber);
    const BridgeState& DealChooseFromHoldings(const BridgeDeal& bdHoldings);
    const BridgeState& AuctionCallChoose(BridgeCall bcCall);
    const BridgeState& PlayCardChoose(BridgeCard bcCard);
    const BridgeState& RestoreRubber(const BridgeRubberSave& brsSave);

    const BridgeState& GetCurrentState() const { return *m_pbsCurrentState; }
    bool IsMatchChoose() const;
    bool IsDealChoose() const;
    bool IsCallOrCardChoose() const;

    // The recorders. A new record is not reset: after a growth it is freshly made, otherwise it
    // is the one a removal left behind; the engine fills it at once.
    void RecordNewDeal();
    void RecordNewAuction();
    void RecordNewPlay();
    void RecordNewRubber(u8 ucType);
    void RemoveLastDeal();
    void RemoveLastAuction();
    void RemoveLastPlay();
    void RemoveLastRubber();

    u16 GetDealsRecorded() const { return m_usDealsRecorded; }
    u16 GetAuctionsRecorded() const { return m_usAuctionsRecorded; }
    u16 GetPlaysRecorded() const { return m_usPlaysRecorded; }
    u16 GetRubbersRecorded() const { return m_usRubbersRecorded; }
    const BridgeDeal& GetCurrentDeal() const;
    const BridgeAuction& GetCurrentAuction() const;
    const BridgePlay& GetCurrentPlay() const;
    const BridgeRubber& GetCurrentRubber() const;
    u8 GetCurrentRubberType() const;
    // Record number usGet, counted from 1.
    const BridgeDeal& GetRecordedDeal(u16 usGet) const;
    const BridgeAuction& GetRecordedAuction(u16 usGet) const;
    const BridgePlay& GetRecordedPlay(u16 usGet) const;
    u8 GetRecordedRubberType(u16 usGet) const;
    const BridgeRubber& GetRecordedRubber(u16 usGet) const;
    void GetRubberSave(BridgeRubberSave& brsOut) const;
    // The next dealer of the current rubber: the seat of the table's player with that index.
    void SetDealerByPlayer(i16 shPlayer);

private:
    const BridgeState& MatchChooseType(u8 ucType, const BridgeSeat* pbsFirstDealer);
    const BridgeSeat& ChooseFirstDealer(const BridgeSeat* pbsFirstDealer) const;
    const BridgeState& BeginDealChoice();
    const BridgeState& EndOfDeal();
    const BridgeState& CannotStep();
    void ScorePlayedDeal();
    void SetState(const BridgeState& bs) { m_pbsCurrentState = &bs; }

    BridgeDeal& CurrentDeal();
    BridgeAuction& CurrentAuction();
    BridgePlay& CurrentPlay();
    BridgeRubber& CurrentRubber();

    void Release();
    void CopyFrom(const BridgeStateEngine& bseOther);

    const BridgeState* m_pbsCurrentState = &BridgeState::Uninitialized;
    BridgeDeal* m_pbdDealRecorder = nullptr;
    u16 m_usDealsRecorded = 0;
    BridgeAuction* m_pbaAuctionRecorder = nullptr;
    u16 m_usAuctionsRecorded = 0;
    BridgePlay* m_pbpPlayRecorder = nullptr;
    u16 m_usPlaysRecorded = 0;
    BridgeRubber** m_ppbrRubberRecorder = nullptr;
    u8* m_pucRubberType = nullptr;
    u16 m_usRubbersRecorded = 0;
};
