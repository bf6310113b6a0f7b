#pragma once
// The Go Fish table: an underwater scene with four seats round a pond, drawn from the state at
// every refresh. It holds every screen object of the game: per seat the character's place, the
// hand, a name plate with the books, the click area over a computer character, a chat balloon,
// the bottle and the bubbles; a pool of 52 cards dealt out to the hands at every refresh (no card
// is made after Init but the deal's and refill's own flying card); the book sparkles; the
// standings; the pond with its fish, the crab and the starfish.
#include "card/CardDisplay.h"
#include "card/TrickStandingsDialog.h"
#include "games/gofish/GoFishRecord.h"
#include "games/gofish/GoFishScenery.h"
#include "veklib/vekCycle.h"
#include "veklib/vekFeature.h"
#include "veklib/platform/Object.h"

#include <memory>
#include <string>

class vekText;
class vekView;

struct GoFishSeatLayout {
    int charX, charY;  // where the character stands
    int handX, handY;  // the first card
    int horizontal;    // 1 the hand runs along x, 0 along y
    int compact;       // 1 small backs at tight spacing
};

// Fades its prop out over 26 ticks and hides it.
class GoFishFadeCycle : public vekCycle {
public:
    explicit GoFishFadeCycle(vekScript* caller) : vekCycle(caller) {}
    void Init(vekProp* prop, bool hideWhenDone) override;
    void DoCycle() override;

private:
    int m_steps = 0;
    int m_stepSize = 10;
};

class GoFishCardDisplay : public CardDisplay {
public:
    GoFishCardDisplay();
    ~GoFishCardDisplay() override;

    bool AcceptsEvent(vekEvent* event) override;
    void OnLeftMouseDown(vekEvent* event) override;
    void OnRightMouseDown(vekEvent* event) override { OnLeftMouseDown(event); }
    // A Go Fish card never drags.
    void OnLeftMouseUp(vekEvent*) override {}
    void OnMouseMove(vekEvent*) override {}
    void Show() override;
    void Hide() override;

    void SetHighlight(bool on);
    vekView* GetHighlight() const { return m_highlight.get(); }
    void StartFadeOut(vekScript* caller);

    int ownerSeat = -1;  // whose hand the card shows
    int handIndex = -1;  // its index in that hand

    // Card actors made since the program started: the table makes no more after Init.
    static inline long made = 0;

private:
    std::unique_ptr<vekView> m_highlight;
};

// The plate's font, of the name and the books.
constexpr i32 kGoFishPlateFont = 31;

// The seat's name plate: its picture, the player's name and the books laid down.
class GoFishPlaque : public vekView {
public:
    explicit GoFishPlaque(int seat) : m_seat(seat) {}
    ~GoFishPlaque() override;
    void Init() override;
    void SetPriority(i32 priority) override;
    void Hide() override;
    void Show() override;

    vekText* GetNameText() const { return m_nameText; }
    vekText* GetBooksText() const { return m_booksText; }

private:
    int m_seat;
    vekText* m_nameText = nullptr;
    vekText* m_booksText = nullptr;
};

class GoFishPlayerDisplay;

// The click area over a computer character: the human picks the player to ask.
class GoFishPlayerChooser : public vekFeature {
public:
    explicit GoFishPlayerChooser(GoFishPlayerDisplay* player) : m_player(player) {}
    bool AcceptsEvent(vekEvent* event) override;
    void OnLeftMouseDown(vekEvent* event) override;
    void OnRightMouseDown(vekEvent* event) override { OnLeftMouseDown(event); }
    void OnLeftMouseUp(vekEvent*) override {}
    void OnRightMouseUp(vekEvent*) override {}

private:
    GoFishPlayerDisplay* m_player;
};

class GoFishPlayerChatBalloon : public vekView {
public:
    explicit GoFishPlayerChatBalloon(int seat);
    ~GoFishPlayerChatBalloon() override;
    // Showing one balloon hides the others.
    void Show() override;
    void Hide() override;

    void SetText(const char* text);
    vekText* GetText() const { return m_text; }
    void SetPlacement(int x, int y, int cel);
    // The current seat's question: the asked player's name and the rank's name.
    void ShowAskText();

private:
    int m_seat;
    vekText* m_text;
};

class GoFishPlayerDisplay : public Object {
public:
    ~GoFishPlayerDisplay() override;

    void Init(int seat);
    void Refresh(bool platesOnly);
    // Where the index-th card dealt to this seat flies.
    void GetDealSlotPosition(int index, i32* x, i32* y) const;
    // Where the first of count cards just received is shown before it joins the hand.
    void GetReceivedCardsPosition(int count, i32* x, i32* y) const;
    // Seats 0 and 2 lay received cards out along x, 1 and 3 along y.
    bool ReceivesAlongX() const { return m_seat == 0 || m_seat == 2; }

    int GetSeat() const { return m_seat; }
    GoFishCardDisplay* GetCard(int k) const { return m_cards[k]; }
    GoFishBottle* GetBottle() const { return m_bottle; }
    vekView* GetTurnMarker() const { return m_turnMarker; }
    GoFishPlayerChooser* GetChooser() const { return m_chooser; }
    GoFishPlayerChatBalloon* GetBalloon() const { return m_balloon; }
    GoFishPlaque* GetPlaque() const { return m_plaque; }
    vekActor* GetBubbles() const { return m_bubbles; }

private:
    void PlaceCharacter() const;

    int m_seat = 0;
    GoFishCardDisplay* m_cards[GOFISH_MAX_HAND_SIZE] = {};  // entries of the pool
    GoFishBottle* m_bottle = nullptr;
    vekView* m_turnMarker = nullptr;
    GoFishPlayerChooser* m_chooser = nullptr;
    GoFishPlayerChatBalloon* m_balloon = nullptr;
    GoFishPlaque* m_plaque = nullptr;
    vekActor* m_bubbles = nullptr;
};

class GoFishStandingsDialog : public TrickStandingsDialog {
public:
    void Build();
    // Opens the dialog filled from the state; its OK button lets the flow go on.
    void ShowResults();
    vekText* GetName(int seat);
    vekText* GetBooks(int seat);
    vekText* GetTied();
};

class GoFishDisplay : public Object {
public:
    static constexpr int kPoolSize = 52;

    GoFishDisplay() = default;
    ~GoFishDisplay() override;

    void Init();
    void Refresh();
    void Reset();
    void StartFish();
    void StopFish();
    void ShowStandings();
    void HideAllBalloons();
    // The line above South's hand that says the last question or go fish in words.
    void SayOnTable(const std::string& words);
    vekText* GetTableLine() const { return m_tableLine; }
    static void GetSeatLayout(int seat, GoFishSeatLayout* out);

    // The pool card at nextFreeCard for a card in flight, nullptr when the pool is used up.
    GoFishCardDisplay* TakeFreeCard();

    GoFishPlayerDisplay* GetPlayer(int seat) const { return m_players[seat]; }
    GoFishCardDisplay* GetPoolCard(int i) const { return m_cards[i]; }
    int GetNextFreeCard() const { return m_nextFreeCard; }
    vekProp* GetBookEffect(int k) const { return m_bookEffects[k]; }
    GoFishFish* GetFish(int i) const { return m_fish[i]; }
    GoFishCrab* GetCrab() const { return m_crab; }
    GoFishStarfish* GetStarfish() const { return m_starfish; }
    GoFishStandingsDialog* GetStandings() const { return m_standings; }
    const GoFishPond& GetPond() const { return m_pond; }
    bool GetShowAllHands() const { return m_showAllHands; }
    // The highest pool index a refresh or a script has taken, for the table's checks.
    int GetHighestPoolIndex() const { return m_highestPoolIndex; }

private:
    friend class GoFishPlayerDisplay;
    GoFishCardDisplay* NextPoolCard();

    int m_nextFreeCard = 0;
    int m_highestPoolIndex = -1;
    GoFishPlayerDisplay* m_players[GOFISH_NUM_PLAYERS] = {};
    GoFishCardDisplay* m_cards[kPoolSize] = {};
    GoFishStandingsDialog* m_standings = nullptr;
    vekProp* m_bookEffects[4] = {};
    GoFishFish* m_fish[GOFISH_NUM_FISH] = {};
    GoFishStarfish* m_starfish = nullptr;
    GoFishCrab* m_crab = nullptr;
    vekText* m_tableLine = nullptr;
    bool m_showAllHands = false;
    GoFishScreenPond m_pond;
};

// The room makes it and keeps it here while it lives.
extern GoFishDisplay* goFishDisplay;
