#pragma once
// The people at the Memory Match table: each occupied seat's figure at its side of the grid with
// a running count on its name plate, and in a one-player game a row of up to six bonus marks.
#include "base/Types.h"
#include "veklib/vekObject.h"

class vekText;
class vekView;

constexpr i32 MEMORY_SEAT_X[2] = {5, 531};
constexpr i32 MEMORY_SEAT_Y = 222;

class MemoryPlayer : public vekObject {
public:
    ~MemoryPlayer() override;

    void Setup(int seat);
    void Show();
    void Hide();
    // Empty until the first pair has been judged.
    void ShowOnePlayerScore(i32 matches, i32 misses);
    void ShowTwoPlayerScore(i32 matches);
    // Into the logged-in player's block, and the file saved.
    void RecordOnePlayerGame(i32 score);
    // Into the seat's own player's block and file.
    void RecordTwoPlayerGame(bool won);

    int GetSeat() const { return m_seat; }
    vekText* GetCountText() const { return m_count; }

private:
    int m_seat = 0;
    vekText* m_count = nullptr;
};

class MemoryIndicator : public vekObject {
public:
    static constexpr int kMarks = 6;

    MemoryIndicator(i32 x, i32 y);
    ~MemoryIndicator() override;

    void Reset();
    void HideAll();
    // The next mark, with its sound when asked; nothing once six show.
    void AddMark(bool sound);
    int GetMarksShown() const { return m_shown; }
    vekView* GetMark(int i) const { return m_marks[i]; }

private:
    int m_shown = 0;
    vekView* m_marks[kMarks] = {};
};
