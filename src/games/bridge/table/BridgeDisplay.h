#pragma once
// The Bridge table on the main plane: the 52 card views, made once and kept for the whole game,
// the four seats' hand lists, the cards on the trick, and each seat's dummy and compass labels.
// It shows what the controller decides: the deal laid out or dealt card by card, a computer's
// card travelling to the trick, the trick swept to its winner.
#include "card/HandCardDisplay.h"
#include "card/TableLayout.h"
#include "games/bridge/table/BridgeGame.h"
#include "veklib/vekScript.h"

#include <vector>

class vekView;

constexpr i32 BRIDGE_VIEW_DUMMY_LABEL = 3111005;
constexpr i32 BRIDGE_VIEW_SEAT_LABEL = 25241;
constexpr i32 BRIDGE_TEXT_CAPTION = 3111020;
constexpr i32 BRIDGE_TEXT_ILLEGAL_CARD = 3111021;

// The seats by screen position, BOTTOM, LEFT, TOP, RIGHT.
extern const TableLayout kBridgeTable;
// Where each position's dummy label stands.
struct BridgeLabelPoint {
    i32 x, y;
};
extern const BridgeLabelPoint kBridgeLabelPoints[4];

class BridgeCardActor : public HandCardDisplay {
public:
    explicit BridgeCardActor(vekPlane* plane = nullptr);

    void Init(i16 shRankValue, i16 shSuitNumber);
    void ShowFace();
    void ShowBack();
    BridgeCard GetBridgeCard() const { return BridgeCardFromView(m_shRankValue, m_shSuitNumber); }

    bool IsClickable() override;
    bool CanLeftMouseDown(vekEvent* event) override;

    i16 m_shOwner = -1;  // the player index whose hand holds or held it
    i16 m_shRankValue = -1;
    i16 m_shSuitNumber = -1;
    u8 m_bFaceUp = 0;

protected:
    bool IsTableBusy() override;
    bool IsSeatToMove() override;
    bool IsLegalPlay(CardCode card, int* reason) override;
    void PlayCard(CardCode card) override;
    void RefusePlay(int reason) override;
};

// The cards one seat holds; the newest card first.
class BridgeHandList {
public:
    void AddCard(BridgeCardActor* pCard) { m_cards.insert(m_cards.begin(), pCard); }
    void RemoveCard(BridgeCardActor* pCard);
    void PlaceCards();
    void ShowCards(bool bFaceUp);
    void RefreshCards() { ShowCards(m_bFaceUp); }

    i16 m_shPosition = 0;
    u8 m_bFaceUp = 0;
    // Laid over the seat's figure and plate: a dummy at the side of the table.
    u8 m_bRaised = 0;
    std::vector<BridgeCardActor*> m_cards;

private:
    void Lay(bool bShow, bool bFaceUp);
};

class BridgeDisplay : public BridgeTableView {
public:
    explicit BridgeDisplay(BridgeGame& game);
    ~BridgeDisplay() override;
    BridgeDisplay(const BridgeDisplay&) = delete;
    BridgeDisplay& operator=(const BridgeDisplay&) = delete;

    // The script that card arrivals cue (the room's).
    void SetFlowScript(vekScript* pScript) { m_pFlowScript = pScript; }
    vekScript* GetFlowScript() const { return m_pFlowScript.Get(); }

    // ---- the deck
    // Orders the 52 views as the deal: index 13 s + i the i-th card of seat s (North 0, East 1,
    // South 2, West 3) in display order.
    void ArrangeForDeal(u32 uDealNumber);
    void ArrangeFromDeal(const BridgeDeal& bd);
    BridgeCardActor* GetDeckCard(i32 nIndex) const { return m_deck[static_cast<size_t>(nIndex)]; }
    BridgeCardActor* FindCardActor(BridgeCard bc) const;
    // The first deck index of the player's cards.
    i32 GetSegment(i16 shPlayer) const;

    // ---- hands
    BridgeHandList& GetHandList(i16 shPlayer) { return m_hands[shPlayer]; }
    void LayOutDeal(bool bAllFaceUp);
    void RefreshHandFaces();
    void RefreshHands();
    void ClearHands();
    // Between deals: every hand empty at its origin (its cards stay where they lie), no trick
    // card, no dummy label.
    void ResetForDeal();
    bool IsDealIncomplete() const;
    // The dealer's plaque sends the receiver its next card; the script is cued on arrival.
    void DealCardTo(i16 shDealer, i16 shReceiver, vekScript* pScript);
    void ShowDummyLabel(i16 shPlayer, bool bShow);

    // ---- tricks
    BridgeCardActor* GetTrickCard(i16 shPlayer) const { return m_pTrickCards[shPlayer]; }
    void ForgetTrickCards();
    i16 GetTrickWinnerPlayer();
    void SweepTrick();
    void HideTrick();
    static bool IsInPlayArea(const BridgeCardActor& card);

    // ---- BridgeTableView
    void PutCardOnTrick(i16 shPlayer, BridgeCard bc) override;
    void PlayComputerCard(i16 shPlayer, BridgeCard bc) override;
    void ShowPresetHands() override;
    void ShowDealerMarker(i16 shPlayer) override;
    void PlayWinAnimation(i16 shPlayer) override;

    vekView* GetDummyLabel(i16 shPlayer) const { return m_pDummyLabels[shPlayer]; }
    vekView* GetSeatLabel(i16 shPlayer) const { return m_pSeatLabels[shPlayer]; }
    // Each seat's character at its place, and the seat labels against their plaques.
    void LayOutSeats();
    void PlaceSeatLabels();
    // The card the deal is moving.
    BridgeCardActor* GetDealtCard() const { return m_pDealtCard; }

private:
    BridgeGame& m_game;
    vekScriptRef m_pFlowScript;
    std::vector<BridgeCardActor*> m_deck;
    BridgeHandList m_hands[4];
    BridgeCardActor* m_pTrickCards[4] = {};
    BridgeCardActor* m_pDealtCard = nullptr;
    vekView* m_pDummyLabels[4] = {};
    vekView* m_pSeatLabels[4] = {};
};

// The display while one exists.
BridgeDisplay* GetBridgeDisplay();
