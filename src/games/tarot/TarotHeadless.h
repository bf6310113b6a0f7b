#pragma once
// French Tarot without a screen, for the simulator, the tests and the benchmark: every animation
// ends at once with the record changes its script makes (the deal with the preset deal and the
// sort; the chien taken in; the discards put out; the card played; the sweep with its remark),
// and the preset keys come from a table the caller fills.
#include "games/tarot/TarotHost.h"
#include "card/HeadlessTable.h"

#include <map>
#include <string>
#include <vector>

class TarotGame;

class TarotHeadlessHost : public HeadlessTableHost, public TarotHost {
public:
    void SetGame(TarotGame* game);

    void RunSweepCardsScript(int winner) override;
    void RunInputChienScript() override;
    void RunOutputChienScript() override;
    void ShowRefusal(int reason) override { refusals.push_back(reason); }
    void PlaySound(i32 sound) override { sounds.push_back(sound); }
    void ReopenReview() override {}
    std::string ReadPresetKey(const char* key) override;

    std::map<std::string, std::string> presetKeys;
    std::vector<int> refusals;
    std::vector<i32> sounds;

protected:
    void DealHands() override;
    void ApplyPlay(int seat, CardCode card) override;

private:
    TarotGame* m_game = nullptr;
};
