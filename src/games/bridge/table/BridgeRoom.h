#pragma once
// The room Bridge is played in: on the room template, which owns the controller, the host that
// answers the flow on screen, the flow, the table display and the room script, it answers the
// shell about the match (saving the rubber, restoring it, discarding it), takes the Bridge
// menu's commands (the score sheet, deal again, bid again, play again) and builds the Bridge page
// of the settings dialog.
#include "card/GameRoom.h"
#include "card/GameSettingsHelpText.h"
#include "games/bridge/table/BridgeAuctionDialog.h"
#include "games/bridge/table/BridgeDialogs.h"
#include "games/bridge/table/BridgeDisplay.h"
#include "games/bridge/table/BridgeFlow.h"
#include "games/bridge/model/BridgeSavedHand.h"
#include "veklib/vekScript.h"

#include <memory>

class BridgeRoom;

// The room script only runs the flow's step it was sent to.
class BridgeRoomScript : public vekScript {
public:
    void HandleState() override;
};

// The table display as the room template makes it: for the controller of the room.
class BridgeRoomDisplay : public BridgeDisplay {
public:
    BridgeRoomDisplay();
    void Init() { LayOutSeats(); }
    void Refresh() { RefreshHands(); }
};

// The flow's requests answered on screen.
class BridgeRoomHost : public BridgeHost {
public:
    explicit BridgeRoomHost(BridgeRoom& room);
    ~BridgeRoomHost() override;

    // ---- TableHost
    void Refresh() override;
    void Resume(int ticks) override;
    void RunDealScript() override {}
    void RunPlayCardScript(int, CardCode) override {}
    void RunSweepCardsScript(int) override {}
    void SpeakRemark(const SpeechRequest& request, int delayTicks) override;
    void ShowStandings() override { ShowScoreSheet(); }
    void PlayWinAnimation() override {}
    int DoMessageBox(const char* text, const char* caption, u32 flags) override;
    bool IsReplaying() override { return false; }
    void SetReplaying(bool) override {}

    // ---- BridgeHost
    BridgeGame& Game() override;
    void SetNext(i32 nValue) override;
    void CloseAll() override;
    void ShowDealerMarker(i16 shPlayer) override;
    void HideDealerMarker() override;
    void ResetForDeal() override;
    void PlayShuffleSound() override;
    void DealCards(u32 uDealNumber) override;
    void ShowHandFaces(i16 shPlayer) override;
    void ShowBidBox(bool bRight) override;
    bool CloseBidBox(bool bRight) override;
    void ShowAuction(bool bShow) override;
    void ShowPlaySummary(bool bShow) override;
    void UpdatePlaySummary() override;
    void TakeTrickCard(i16 shPlayer, BridgeCard bc) override;
    void ForgetTrickCards() override;
    void ShowDummy(i16 shDummy, i16 shDeclarerShown) override;
    void SweepTrick() override;
    void HideTrick() override;
    void LayOutDeal() override;
    void ClearHands() override;
    void ClearClaimedCards() override;
    void ShowScoreSheet() override;
    void RefreshScoreSheets() override;
    void EnableSave(bool bEnable) override;
    bool AskClaim() override;
    void TellClaim(const char* pLeaderName) override;
    const char* GetPlayerName(i16 shSeat) override;
    bool CanDiscardGame() override;

    // The dialogs, made on first use.
    BridgeCallDialog* GetBidBox(bool bRight, bool bMake);
    BridgeRubberScoreDialog* GetScoreSheet(bool bReview, bool bMake);
    BridgeAuctionDialog* GetAuctionDialog(bool bReview, bool bMake);
    BridgePlaySummaryDialog* GetPlaySummary(bool bMake);
    // The modal copy of the auction, from the Bridge menu.
    void ShowAuctionReview();

private:
    BridgeRoom& m_room;
    std::unique_ptr<BridgeCallDialog> m_pBidBoxes[2];
    std::unique_ptr<BridgeRubberScoreDialog> m_pSheets[2];
    std::unique_ptr<BridgeAuctionDialog> m_pAuctions[2];
    std::unique_ptr<BridgePlaySummaryDialog> m_pSummary;
};

// The template's computer-player part: the controller makes each decision's player itself.
struct BridgeNoPart {};

extern BridgeRoom* bridgeRoom;
extern BridgeGame* bridgeGame;
extern BridgeFlow* bridgeFlow;
extern BridgeNoPart* bridgeComputerPart;
extern BridgeRoomDisplay* bridgeDisplay;

// The help pane of the settings page.
class BridgeSettingsHelpText : public GameSettingsHelpText {
public:
    BridgeSettingsHelpText();
    // The scoring and who-plays entries ask for a new game once a deal is out or a call made.
    static bool NeedsNewGame(i32 entry);
    // Locked as the page asks: once a deal is out, even while nobody has called.
    bool IsRowLocked(i32 row) const override { return NeedsNewGame(row); }
};

class BridgeRoom : public GameRoom<bridgeRoom, bridgeGame, bridgeFlow, bridgeComputerPart, bridgeDisplay,
                                   BridgeRoomScript, BridgeRoomHost> {
public:
    BridgeRoom();
    ~BridgeRoom() override;

    void DoMenuCommand(i32 commandId, i32 menuId) override;
    bool GetMenuItemDef(i32 itemId, vekMenuItemDef* item) override;
    bool CreateMenus() override;
    bool CanDiscardGame() override;
    // The flow enables and greys saving itself.
    bool SaveOnlyWhenIdle() override { return false; }
    void NewGame(bool confirmed) override;
    u32 GetSaveGameSize() override;
    void SaveGame(u8* state) override;
    bool IsBadSavedGame(const u8* state, u32 size) override;
    void RestoreGame(const u8* state, u32 size) override;
    void BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase) override;
    void ApplySettingsPage(SettingsDialog* dialog, i32 idBase) override;
    bool SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase) override;
    void OnCardBacksChanged() override;
    void EndGame() override;
    i32 GetPlaqueView(bool highlighted) override { return highlighted ? 2300601 : 2300600; }

    // ---- the Bridge menu
    void OnRedeal();
    void OnRebid();
    void OnReplay();
    // The current deal can be played again: its auction finished and its play this deal's.
    bool CanReplay() const;
    // The saved-hands dialog to keep the current deal under a name.
    void OnSaveHand();
    // From the menu: the saved-hands dialog to choose a deal; called back with the chosen record,
    // which becomes the next deal.
    void OnPlaySavedHand(bool bFromMenu, const BridgeSavedHand* pRecord);
    // The one saved-hands dialog (mode 1 save, 0 restore), made, centred and opened; and its end.
    void OpenSaveRestoreDialog(u8 ucMode, const BridgeSavedHand* pRecord);
    void CloseSaveRestoreDialog();

    // After a settings change: the hands laid out again and the turn decided again.
    void ReconsiderTurn();
    BridgeRoomHost& Host();

protected:
    void StartGame() override;
    void ClearTable() override {}
    ShellPoint GetCharacterPlace(i32 seat) override;
    // West's and North's plates stand clear of the bid box at (0, 0).
    void PositionPlaque(Plaque* plaque, Character* character) override;
    i32 GetSeatToMove() override { return bridgeFlow ? bridgeFlow->GetActiveSeat() : -1; }

private:
    bool Ask(i32 nText);
    // Steps the engine back to the state; false when a step leaves it where it was or the
    // current deal's beginning stands in the way.
    bool StepBackTo(const BridgeState& target);
    // The deal's result leaves the statistics when its end-of-deal sheet is up.
    void TakeBackScoredDeal();
};
