#pragma once
// What the Skat flow asks of its table, answered on screen: the table display refreshed, the
// deal, play, take-trick, skat exchange, declaration, Ramsch banner, finish-early and end-of-game
// scripts run as the room script's sub-script, remarks spoken, sounds played, the plaques and
// tags updated, the human's dialogs opened; the dialogs answer through the flow's operations.
#include "games/skat/SkatDialogs.h"
#include "games/skat/SkatHeadless.h"
#include "games/skat/SkatHost.h"

class SkatRoom;

class SkatRoomHost : public SkatHost {
public:
    explicit SkatRoomHost(SkatRoom& room) : m_room(room) {}

    void Refresh() override { RefreshTable(false); }
    void Resume(int ticks) override;
    void RunDealScript() override;
    void RunPlayCardScript(int seat, CardCode card) override { RunPlayScript(seat, card, false); }
    void RunSweepCardsScript(int) override { RunTakeTrickScript(); }
    void SpeakRemark(const SpeechRequest& request, int delayTicks) override;
    void ShowStandings() override { ShowScoreDialog(); }
    void PlayWinAnimation() override;
    int DoMessageBox(const char* text, const char* caption, u32 flags) override;
    bool IsReplaying() override;
    void SetReplaying(bool replaying) override;

    void RefreshTable(bool revealHands) override;
    void StopAll() override;
    void RunPlayScript(int player, CardCode card, bool saysKontra) override;
    void RunTakeTrickScript() override;
    void RunExchangeSkatScript(CardCode card1, CardCode card2) override;
    void RunDeclareContractScript() override;
    void RunFinishEarlyScript(CardCode card1, CardCode card2) override;
    void RunRamschEffectScript() override;
    void RunEndGameScript() override;
    void OpenBidDialog() override { Open(SkatDialog::Bid); }
    void CloseBidDialog() override { Close(SkatDialog::Bid); }
    void OpenRamschGrandDialog() override { Open(SkatDialog::RamschGrand); }
    void OpenPickupSkatDialog() override { Open(SkatDialog::PickupSkat); }
    void OpenContractDialog() override { Open(SkatDialog::Contract); }
    void CloseContractDialog() override { Close(SkatDialog::Contract); }
    void ShowScoreDialog() override { Open(SkatDialog::Score); }
    void CloseScoreDialogs() override { Close(SkatDialog::Score); }
    void HideKontraButton() override;
    void StartTrickReview() override;
    void EndReplayAfter(int ticks) override;
    void UpdatePlaques(bool auction) override;
    void UpdateTags(int player) override;
    void PlaySound(i32 sound) override;
    bool IsSpeechOn() override;
    bool IsSoundOn() override;
    std::string ReadDebugKey(const char* key) override;

    // The dialog the flow waits on; a choice made through the flow closes it.
    SkatDialog dialog = SkatDialog::None;
    // The human's dialogs on screen.
    SkatDialogs dialogs;

private:
    void Open(SkatDialog which)
    {
        dialog = which;
        dialogs.Open(which);
    }
    void Close(SkatDialog which)
    {
        if (dialog == which)
            dialog = SkatDialog::None;
        dialogs.Close(which);
    }
    SkatRoom& m_room;
};
