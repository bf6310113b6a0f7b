#pragma once
// The Go Fish computer player: one memory for the whole table of what the questions, gifts, draws
// and books have shown about who holds which rank; from it and the skill, whom to ask for which
// rank; which fish a computer seat catches; and the table talk of every seat. It reads goFishState.
#include "base/Types.h"
#include "games/gofish/GoFishRecord.h"
#include "veklib/platform/Object.h"

struct SpeechRequest;

constexpr int GOFISH_NUM_FISH = 5;

// The fish of the pond, as the choice of a fish sees them.
class GoFishPond {
public:
    virtual bool IsOnScreen(int fish) const = 0;  // swimming across, catchable
    virtual bool IsHidden(int fish) const = 0;
    virtual int GetX(int fish) const = 0;

protected:
    ~GoFishPond() = default;
};

// The computer character at each seat, which a computer asker addresses by name.
class GoFishCharacters {
public:
    virtual int GetCharacterId(int seat) const = 0;

protected:
    ~GoFishCharacters() = default;
};

// Talk events: what just happened at the table.
constexpr int GOFISH_TALK_ADDRESS = 1;    // a computer seat starts its question
constexpr int GOFISH_TALK_NAME_RANK = 2;  // the rank is named
constexpr int GOFISH_TALK_GO_FISH = 3;    // the asked seat holds none
constexpr int GOFISH_TALK_HAND_OVER = 4;  // the asked seat hands over count cards
constexpr int GOFISH_TALK_LUCKY = 5;      // a fish of the asked rank
constexpr int GOFISH_TALK_BOOK = 6;       // a book is down and the hand still holds cards
constexpr int GOFISH_TALK_GAME_OVER = 8;

class GoFishAI : public Object {
public:
    GoFishAI() { ForgetAll(); }
    ~GoFishAI() override = default;

    void ForgetAll();
    void RecordAsk(int giver, int asker, int rank);
    void RecordDraw(int seat);
    void RecordBook(int rank);
    // What the memory holds for the seat and rank (rank 2..14).
    i8 GetMemory(int seat, int rank) const;

    // Stores the chosen player and card index of the current computer seat in the record.
    void ChooseAsk();
    // The fish (0..4) the current computer seat catches.
    int ChooseFish(const GoFishPond& pond);
    // Fills the request for the event; true when it names something to say.
    bool Talk(int event, int count, SpeechRequest* request) const;
    // Without characters, a computer asked seat is addressed by no situation.
    void SetCharacters(const GoFishCharacters* characters) { m_characters = characters; }

private:
    static int MemorySpan(int skill);
    bool IsEntry(int seat, int rank, int line) const;

    i8 m_memory[GOFISH_NUM_PLAYERS][GOFISH_NUM_RANKS];
    const GoFishCharacters* m_characters = nullptr;
};

// The room makes it and keeps it here while it lives.
extern GoFishAI* goFishAI;
