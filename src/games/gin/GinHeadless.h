#pragma once
// Gin without a screen, for the simulator and the tests: the headless table as the flow's host.
// The deal deals the deck as it lies; every flight lands, every sound ends at once; the commands
// it is asked to enable are kept, so a driver can press only what the table would let it press.
#include "card/HeadlessTable.h"
#include "games/gin/GinHost.h"

class GinHeadlessHost : public HeadlessTableHost, public GinHost {
public:
    using HeadlessTableHost::HeadlessTableHost;

    void WaitForSound(int) override { Resume(0); }
    void FlyToHand(int, GinCard*) override { Resume(0); }
    void FlyToPile(GinCard*, bool) override { Resume(0); }
    void EnableKnock(bool on) override { knockEnabled = on; }
    void EnablePass(bool on) override { passEnabled = on; }
    void EnableSave(bool on) override { saveEnabled = on; }
    void ShowMelds() override {}
    void HideTable() override {}
    void TurnUpCardFaceUp() override {}
    void PlaySound(int) override {}
    // A remark without a client (the delay -1) lets nothing go on.
    void SpeakRemark(const SpeechRequest& request, int delayTicks) override;

    bool knockEnabled = false;
    bool passEnabled = false;
    bool saveEnabled = false;

protected:
    void DealHands() override;
    void ApplyPlay(int, CardCode) override {}
};
