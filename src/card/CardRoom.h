#pragma once
// The base of every game room: the player's table background, a seat marker the games place
// beside a seat's character, the replay look, and the idle remark (when a human keeps the game
// waiting for a minute without touching anything, a computer player remarks on the time of day or
// the day of the week).
#include "shell/Room.h"
#include "base/Rect.h"
#include "base/Types.h"

#include <ctime>

struct SpeechRequest;
class vekView;

class CardRoom : public Room {
public:
    CardRoom();
    ~CardRoom() override;

    void HandleEvent(vekEvent* event) override;
    void Doit() override;
    bool CreateMenus() override { return Room::CreateMenus(); }
    bool SkipsNewGameQuestion() override { return false; }
    // On: the replay background and the stop-replay command; off: the player's background back.
    void SetReplaying(bool on) override;
    // The background under the table (during a replay, the one it returns to).
    i32 GetTableBackground() override;
    bool IsTableBackground(i32 picture) override;
    void SetTableBackground(i32 picture) override;

    void ShowSeatMarker(i32 seat);
    void HideSeatMarker();
    vekView* GetSeatMarker() const { return m_seatMarker; }
    // The situation of the idle remark by the local time; always one.
    i32 PickIdleSituation();

    // The game flow on the room script: its next step after that many ticks (a later call
    // replaces an earlier one), or after a sub-script ends. Without a room script the sub-script
    // is dropped.
    void ContinueAfter(i32 ticks);
    void RunScript(vekScript* script);
    // The flow's next step is scheduled and has not run yet.
    bool IsFlowPending();

    // The clock's milliseconds at the last input or activity; the idle remark counts from it.
    u32 GetLastInputTime() const { return m_lastInputTime; }
    void NoteActivity();

    // Below the figure, or beside it where the table's foot leaves no room below.
    void PositionPlaque(Plaque* plaque, Character* character) override;
    // Above the player's own hand along the bottom of the table, its raised cards included.
    i32 GetMessageBoxBottom() override { return 280; }
    // The plate's two lines, each at its font's height, inside the plate's light panel.
    void PositionPlaqueName(Plaque* plaque, Character* character) override;
    void PositionPlaqueSecondLine(Plaque* plaque, Character* character) override;
    // The panel of the plate (tools/characterart draws it), from the plate's corner.
    static constexpr Rect kPlaquePanel{6, 5, 98, 35};

    // Every box the game keeps open beside the table (a bid, a discard, a choice) closes: a new
    // game, of any variant, shows none of the game before. Modal dialogs and the menus stay.
    // Each new game of a table runs it once the player has confirmed, before the new deal.
    static void CloseTableBoxes();

    // The clocks the room reads; tests put their own in place.
    static u32 (*milliseconds)();
    static std::tm (*localTime)();

protected:
    // The shell speaks the remark; a test records it instead.
    virtual void SpeakIdleRemark(const SpeechRequest& request);
    // A picture the player may choose for a table, whatever the game now on this one keeps.
    bool IsChoosableBackground(i32 picture);
    // The background a table is entered with.
    i32 GetEntryPicture();

    vekView* m_seatMarker = nullptr;  // a view of the shell's main plane
    i32 m_savedPicture = 0;
    u32 m_lastInputTime = 0;
};

// The current room when it is a game room, else null.
extern CardRoom* cardRoom;
