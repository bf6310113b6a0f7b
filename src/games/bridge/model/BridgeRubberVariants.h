#pragma once
// The other ways the table keeps score: the four-deal rubber, and the simplified forms of both
// rubbers, which count the deals they may take back.
#include "games/bridge/model/BridgeRubber.h"
#include "games/bridge/model/BridgeRubberSave.h"

class BridgeFourDealRubber : public BridgeRubber {
public:
    BridgeFourDealRubber() { m_shGame1Mark = 10000, m_shGame2Mark = 1; }
    ~BridgeFourDealRubber() override = default;
    void Reset() override;
    void Start(const BridgeSeat& bsFirstDealer) override;
    void RecordDeal(const BridgeSide& bsDeclarer, const BridgeContract& bcContract, i16 shTricks,
                    const BridgeHand* const* pbhHonorsCheck = nullptr,
                    const BridgeSeat* const* pbsHonorsCheck = nullptr) override;
    void TakeBackLastDeal() override;
    void EndRubberUnfinished() override;
    void ReopenRubber() override;
    bool IsRubberEnded() const override;
    bool IsRubberFinished() const override;
    bool WasVulnerableAtDeal(i16 shDealNumber, const BridgeSide& bs) const override;
    bool IsVulnerable(const BridgeSide& bs) const override;
    i32 GetGameScore(i16 shGameNumber, const BridgeSide& bs) const override;
    i32 GetScoreBeforeDeal(i16 shDealNumber, const BridgeSide& bs) const override;
    bool IsNotBid(i16 shDealNumber) const override;
    bool DidDealMakeGame(i16 shDealNumber, const BridgeSide& bs) const override;
    i32 GetGamesWon(const BridgeSide& bs) const override;

private:
    bool VulnerableAt(i16 shDealNumber, const BridgeSide& bs) const;
    bool EitherMadeGame(i16 shDealNumber) const
    {
        return DidDealMakeGame(shDealNumber, BridgeSide::NorthSouth) || DidDealMakeGame(shDealNumber, BridgeSide::EastWest);
    }
};

class BridgeSimplifiedRubber : public BridgeRubber {
public:
    ~BridgeSimplifiedRubber() override = default;
    void RecordDeal(const BridgeSide& bsDeclarer, const BridgeContract& bcContract, i16 shTricks,
                    const BridgeHand* const* pbhHonorsCheck = nullptr,
                    const BridgeSeat* const* pbsHonorsCheck = nullptr) override;
    void TakeBackLastDeal() override;
    BridgeRubberSave GetSave() const;
    // Rebuilds the rubber from a record: the same games, totals and last hand, not the deals.
    void RestoreSave(BridgeRubberSave bcrsResetSave);
    i16 GetUndoableDeals() const { return m_shUndoableDeals; }

private:
    i16 m_shUndoableDeals = 0;
};

class BridgeSimplifiedFourDealRubber : public BridgeFourDealRubber {
public:
    ~BridgeSimplifiedFourDealRubber() override = default;
    void RecordDeal(const BridgeSide& bsDeclarer, const BridgeContract& bcContract, i16 shTricks,
                    const BridgeHand* const* pbhHonorsCheck = nullptr,
                    const BridgeSeat* const* pbsHonorsCheck = nullptr) override;
    void TakeBackLastDeal() override;
    BridgeRubberSave GetSave() const;
    // Rebuilds the rubber from a record: the same games, totals and last hand, not the deals.
    void RestoreSave(BridgeRubberSave bcrsResetSave);
    i16 GetUndoableDeals() const { return m_shUndoableDeals; }

private:
    i16 m_shUndoableDeals = 0;
};

// Board scoring: one board's duplicate score for North-South declaring, a score difference in
// international match points, and a board number's dealer and vulnerability.
i32 GetBoardScore(const BridgeContract& bcContract, i16 shTricks, bool bVulnerable);
i32 GetIMPs(i32 nScoreCheck, i32 nScoreNorm);
const BridgeSeat& GetBoardDealer(i16 shBoardNumber);
bool IsBoardVulnerable(i16 shBoardNumber, const BridgeSide& bs);
