#pragma once
// What the Pinochle game asks of its room, answered on screen: the room script (or the deal
// script while it runs) takes the next state and the waits, the display flies the cards, the
// shell plays the sounds, shows the boxes and speaks the remarks. The human's bid, trump and
// meld and the standings are left open for the dialogs, which answer with the human's move.
#include "games/pinochle/PinochleHost.h"
#include "veklib/vekScript.h"

class PinochleRoom;

// The room's script: each state runs one step of the hand.
class RoomPinochleScript : public vekScript {
public:
    void ChangeState(i32 state) override;
};

class PinochleRoomHost : public PinochleHost {
public:
    explicit PinochleRoomHost(PinochleRoom& room) : m_room(room) {}

    void SetNextState(int state) override;
    void Wait(int ticks) override;
    void CancelWait() override;
    void PlaySound(int sound) override;
    void PlaySoundAndWait(int sound) override;
    void SetPlaqueText(int seat, const char* text) override;
    int DoMessageBox(int text, int caption, u32 flags) override;
    int DoMessageText(const char* text, int caption, u32 flags) override;
    void MoveCard(PinochleCard& card, i32 x, i32 y, bool wakeScript) override;
    bool IsCardMoving(const PinochleCard& card) override;
    void EnableSaveCommand(bool on) override;
    bool ShowAllHands() override;
    bool HasCharacter(int seat) override;
    void PlaceCharacter(int seat, i32 x, i32 y) override;
    void ShowCharacter(int seat, bool shown) override;
    bool GetPlaquePoint(int seat, i32* x, i32* y) override;
    void RedrawWindow() override;
    void ForgetCards() override;
    void SpeakRemark(const SpeechRequest& request, bool cue) override;
    void RunDealAnimation() override;
    bool IsAnimating() override;
    void AskHuman(PinochleAsk what, int seat) override;
    void ShowStandings() override;
    void PlayWinAnimation() override;
    void StopTable() override;

    // What the table waits for the human's dialog to answer, and the standings waiting for
    // their OK.
    bool HasHumanQuestion() const { return m_asking; }
    PinochleAsk HumanQuestion() const { return m_question; }
    void QuestionAnswered() { m_asking = false; }
    bool StandingsShown() const { return m_standings; }
    // The standings' OK: the next hand or a new game.
    void CloseStandings();

private:
    // The script that a wait or a landing card wakes: the deal while it runs, else the room's.
    vekScript* Current() const;

    PinochleRoom& m_room;
    bool m_asking = false;
    PinochleAsk m_question = PinochleAsk::Bid;
    bool m_standings = false;
};
