#pragma once
// What the Go Fish game flow asks of its table beyond every table's requests: the move scripts
// (a book, a question, the go fish that resumes a question, a fish, a refill), the pond, the
// bottles, the turn markers and the chat balloons. The room answers on screen; the headless host
// makes each script's state changes at once. The computer seats' decisions are asked here too, so
// that a simulator may take some of them itself.
#include "card/TableHost.h"
#include "games/gofish/GoFishAI.h"

class GoFishHost : public virtual TableHost {
public:
    // The current seat lays down the book at the four hand indices.
    virtual void RunBookScript(const int indices[4]) = 0;
    // The current seat asks the chosen player for the chosen rank.
    virtual void RunAskScript() = 0;
    // The human asked for a rank he lacks sends the asker fishing: the question resumes there.
    virtual void RunGoFishAnswer() = 0;
    // The current seat catches the fish (0..4) and draws from the stock.
    virtual void RunFishScript(int fish) = 0;
    // The current seat's empty hand draws up to five cards.
    virtual void RunRefillScript() = 0;

    // Stops everything in motion on the table: the running move script, the pond, the bottles,
    // speech; the flow is no longer busy.
    virtual void ResetTable() = 0;
    virtual void StartFish() = 0;
    // The seat's bottle flashes: the human owes the asker his go fish.
    virtual void FlashBottle(int seat) = 0;
    virtual void HideTurnMarker(int seat) = 0;
    virtual void HideAllBalloons() = 0;

    // The computer seat's question (into the record) and its fish.
    virtual void ChooseAsk() { goFishAI->ChooseAsk(); }
    virtual int ChooseFish() = 0;
};
