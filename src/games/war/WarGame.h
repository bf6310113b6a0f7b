#pragma once
// The turn driver of War: each step redraws the table, takes the snapshot a save holds, and
// then lets the computer seat play after its pause, waits for a human seat's card, or walks the
// end of a game (remark, celebration, message, the next deal). The step guards live in the
// record, so a restored game resumes where it was saved.
#include "card/TableHost.h"
#include "games/war/WarHost.h"
#include "veklib/vekObject.h"

#include <string>
#include <vector>

class WarGame : public vekObject, public TableFlow {
public:
    explicit WarGame(WarHost& host) : m_host(host) {}
    ~WarGame() override = default;

    void StartGame();
    void NextAction() override;
    // The seat to play turns up its card: the state changes at once (a game it ends is counted
    // and becomes the snapshot), then the play script animates it.
    void PlayCard();
    // A human seat may play: its turn, and the table waits for it.
    bool IsHumanToPlay() const;
    void RecordStatistics();
    // Both stocks take the settings file's preset hands, then the summary goes to the log.
    void ApplyPresetHands();
    // The game-over message for the record's result; empty while the game goes on.
    static std::string GameOverText();

private:
    void FinishGame();

    WarHost& m_host;
};

// A preset hand's words as cards, at most the first 26; false (nothing to use) when a word is no
// card or a card repeats.
bool ParseWarPresetHand(const std::string& text, std::vector<CardCode>* cards);
// Puts each card into the seat's stock slot in order; the card a slot held goes where the preset
// card was, so both stocks keep the 52 cards. False, changing nothing, when a card is one the
// other seat's preset (taken) named.
bool ApplyWarPresetHand(WarRecord& record, int seat, const std::vector<CardCode>& cards,
                        const std::vector<CardCode>& taken);

extern WarGame* warGame;
