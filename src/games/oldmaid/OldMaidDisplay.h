#pragma once
// The Old Maid table on the room's main plane: the four characters, each hand as a row (bottom
// and top) or a column (left and right) of animal cards, the computer players' cards face down
// until the game is over, highlights on selected and hinted cards, the dealer marker and the
// hints switch in the top right corner. It owns the standings dialog and the two sparkle props
// a pair fades under. Its card displays take the human's clicks and hand them to the flow.
#include "card/CardDisplay.h"
#include "card/TableLayout.h"
#include "games/oldmaid/OldMaidRecord.h"
#include "veklib/vekObject.h"
#include "veklib/vekView.h"

#include <string>

class OldMaidStandingsDialog;
class vekProp;
class vekScript;
class vekText;

// Where a pair of the seat's table position meets in the middle.
struct OldMaidPairPoints {
    i32 ax, ay, bx, by;
};

// The seat's row of the table (by table position): the character, the first card, the run and
// how far the run's start moves in for each card fewer than 13; the step from card to card.
const TableSeatLayout& GetOldMaidSeatLayout(int position);
i32 GetOldMaidCardStep(int position, bool showAllHands);
OldMaidPairPoints GetOldMaidPairPoints(int position);
// The place of card index of a hand of count cards at the seat's position.
void GetOldMaidCardPlace(int position, int index, int count, bool showAllHands, i32* x, i32* y);

class OldMaidCardDisplay : public CardDisplay {
public:
    OldMaidCardDisplay(i32 seat, i32 index, vekPlane* plane);
    ~OldMaidCardDisplay() override;

    bool AcceptsEvent(vekEvent* event) override;
    void OnLeftMouseDown(vekEvent* event) override;
    void OnRightMouseDown(vekEvent* event) override { OnLeftMouseDown(event); }
    i32 GetCardViewNumber() override;
    i32 GetCardCelNumber() override;

    void SetHighlight(bool on);
    bool IsHighlighted() const;
    void StartFade();

private:
    i32 m_iIndex;
    vekView* m_poHighlight = nullptr;
};

class OldMaidPlayerDisplay : public vekObject {
public:
    OldMaidPlayerDisplay() = default;
    ~OldMaidPlayerDisplay() override;

    void Init(i32 seat);
    void Refresh(bool charactersOnly);
    // Where the deal sends its n-th card.
    void GetDealPosition(i32 n, i32* x, i32* y) const;
    // The change into the troll, as the caller's sub-script.
    void ChangeToTroll(vekScript* caller);

    OldMaidCardDisplay* GetCard(i32 index) const { return m_apoCards[index]; }

private:
    void PlaceCharacter();

    i32 m_iSeat = 0;
    OldMaidCardDisplay* m_apoCards[OLDMAID_HAND_SIZE] = {};
};

// The switch of the spoken help and the blinking hints.
class OldMaidTutorialSwitch : public vekView {
public:
    bool AcceptsEvent(vekEvent* event) override;
    void OnLeftMouseDown(vekEvent* event) override;
    // The cel of the player's hints switch.
    void Show() override;
};

class OldMaidDisplay : public vekObject {
public:
    OldMaidDisplay() = default;
    ~OldMaidDisplay() override;

    void Init();
    void Refresh();
    void PlaceCharacters();
    // Before a new game or a restore: the running animation stops and the cards are put away.
    void Reset();
    void ShowStandings();
    // The line above the human's hand; empty hides it.
    void ShowPrompt(const std::string& text);
    vekText* GetPrompt() const { return m_poPrompt; }
    // The card's sound, cueing the client when it ends.
    void PlayCardSound(CardCode card, vekScript* client);

    OldMaidPlayerDisplay* GetPlayer(i32 seat) const { return m_apoPlayers[seat]; }
    OldMaidCardDisplay* GetCard(i32 seat, i32 index) const;
    OldMaidStandingsDialog* GetStandings() const { return m_poStandings; }
    vekProp* GetFade(i32 which) const { return which == 0 ? m_poFadeA : m_poFadeB; }
    OldMaidTutorialSwitch* GetSwitch() const { return m_poSwitch; }
    bool GetShowAllHands() const { return m_bShowAllHands; }

private:
    OldMaidPlayerDisplay* m_apoPlayers[OLDMAID_NUM_PLAYERS] = {};
    OldMaidStandingsDialog* m_poStandings = nullptr;
    vekProp* m_poFadeA = nullptr;
    vekProp* m_poFadeB = nullptr;
    OldMaidTutorialSwitch* m_poSwitch = nullptr;
    vekText* m_poPrompt = nullptr;  // on the main plane
    bool m_bShowAllHands = false;
};

// The room makes it and keeps it here while it lives.
extern OldMaidDisplay* oldMaidDisplay;
