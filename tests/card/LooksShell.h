#pragma once
// A shell double that answers the table's looks as a test sets them, installed as `shell` for
// its lifetime.
#include "shell/Shell.h"

class LooksShell : public Shell {
public:
    LooksShell() : m_poPrevious(shell) { shell = this; }
    ~LooksShell() override { shell = m_poPrevious; }
    LooksShell(const LooksShell&) = delete;
    LooksShell& operator=(const LooksShell&) = delete;

    bool IsPlayerHuman(int) override { return true; }
    bool IsPlayerAI(int) override { return false; }
    bool IsPlayerEmpty(int) override { return false; }
    const char* GetPlayerName(int) override { return ""; }
    int PickRandomComputerSeat() override { return 1; }
    u8* GetGameSpecificSettings(int) override { return nullptr; }
    int GetPlayDelay(int) override { return 0; }
    void SpeakLine(const SpeechRequest&) override {}

    i32 GetCardBackView() override { return cardBack; }
    i32 GetCardFaceSet() override { return faceSet; }
    i32 GetEffectiveCardFace() override { return roomFace ? roomFace : faceSet; }
    bool GetShowAllHands() override { return showAllHands; }

    i32 cardBack = 3100361;
    i32 faceSet = 2800;
    i32 roomFace = 0; // the current game's forced face set; 0 for none
    bool showAllHands = false;

private:
    Shell* m_poPrevious;
};
