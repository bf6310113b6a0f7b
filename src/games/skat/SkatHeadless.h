#pragma once
// Skat without a screen, for the simulator, the tests and the benchmark: every script ends at
// once with the state changes it makes at its moments (the deal and its end, the card played,
// the sweep and the hand's end, the exchange, the declaration, the finish-early play-out), each
// remark a script asks for is recorded, and Refresh sorts the hands as the player displays do.
// The dialogs only note that they are open: the caller answers through SkatGame's operations.
#include "games/skat/SkatHost.h"
#include "card/HeadlessTable.h"

#include <map>
#include <string>
#include <vector>

class SkatGame;

enum class SkatDialog { None, Bid, RamschGrand, PickupSkat, Contract, Score };

class SkatHeadlessHost : public HeadlessTableHost, public SkatHost {
public:
    void SetGame(SkatGame* game);

    void Refresh() override { RefreshTable(false); }
    void RefreshTable(bool revealHands) override;
    void StopAll() override {}
    void RunPlayScript(int player, CardCode card, bool saysKontra) override;
    void RunTakeTrickScript() override;
    void RunExchangeSkatScript(CardCode card1, CardCode card2) override;
    void RunDeclareContractScript() override;
    void RunFinishEarlyScript(CardCode card1, CardCode card2) override;
    void RunRamschEffectScript() override;
    void RunEndGameScript() override;
    void OpenBidDialog() override { dialog = SkatDialog::Bid; }
    void CloseBidDialog() override { Close(SkatDialog::Bid); }
    void OpenRamschGrandDialog() override { dialog = SkatDialog::RamschGrand; }
    void OpenPickupSkatDialog() override { dialog = SkatDialog::PickupSkat; }
    void OpenContractDialog() override { dialog = SkatDialog::Contract; }
    void CloseContractDialog() override { Close(SkatDialog::Contract); }
    void ShowScoreDialog() override;
    void CloseScoreDialogs() override { Close(SkatDialog::Score); }
    void HideKontraButton() override {}
    void StartTrickReview() override { ++reviews; }
    void EndReplayAfter(int ticks) override;
    void UpdatePlaques(bool) override {}
    void UpdateTags(int) override {}
    void PlaySound(i32 sound) override { sounds.push_back(sound); }
    bool IsSpeechOn() override { return speechOn; }
    bool IsSoundOn() override { return soundOn; }
    std::string ReadDebugKey(const char* key) override;

    // The dialog the flow waits on; a choice made through the flow closes it.
    SkatDialog dialog = SkatDialog::None;
    std::map<std::string, std::string> debugKeys;
    std::vector<i32> sounds;
    bool speechOn = true;
    bool soundOn = true;
    int reviews = 0;
    int scoreDialogs = 0;
    int replayEnds = 0;

protected:
    void DealHands() override;
    void ApplyPlay(int seat, CardCode card) override;
    // A script's remark: recorded, the flow resumed by the caller.
    void Say(int situation, int player);

private:
    void Close(SkatDialog which)
    {
        if (dialog == which)
            dialog = SkatDialog::None;
    }

    SkatGame* m_game = nullptr;
};
