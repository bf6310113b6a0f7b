#pragma once
// A bowler of Bowling: ten frames scored as ten-pin bowling, and the score sheet that shows the
// bowler's name, every ball's mark and every scored frame's running total.
#include "base/Types.h"
#include "veklib/vekObject.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

class Bowler;

class BowlingFrame : public vekObject {
public:
    void Clear();
    bool IsStrike() const { return pins[0] == 10; }
    bool IsSpare() const { return !IsStrike() && pins[0] + pins[1] == 10; }
    i32 GetPinTotal() const { return pins[0] + pins[1] + pins[2]; }

    u8 rolled[3] = {};
    i32 pins[3] = {};
    // The running total once the frame is scored; 0 until then.
    i32 total = 0;
};

// The name on a sheet: a picture only, it takes no events.
class BowlerName : public vekText {
public:
    void HandleEvent(vekEvent* event) override { (void)event; }
};

class BowlingScoreSheet : public vekView {
public:
    static constexpr i32 kView = 2478;
    // The picture's boxes: the name, nine frames and the tenth (three balls) to the right edge.
    // The name box holds a long name on two lines; the sheet reaches from beside the pins to
    // just inside the rail.
    static constexpr i32 kNameWidth = 78;
    static constexpr i32 kFrameWidth = 23;
    static constexpr i32 kTenthX = kNameWidth + 9 * kFrameWidth;
    static constexpr i32 kWidth = 332;
    static constexpr i32 kMarks = 31;
    static constexpr i32 kMarkFont = 21;
    // The name's fonts, largest first: a long name steps down before it takes a second line.
    static constexpr i32 kNameFont = 115;
    static constexpr i32 kNameLabelFont = 31;
    static constexpr i32 kNameWidthInBox = 72;
    static constexpr i32 kNameHeight = 40;

    explicit BowlingScoreSheet(Bowler* bowler) : bowler(bowler) {}
    ~BowlingScoreSheet() override;
    BowlingScoreSheet(const BowlingScoreSheet&) = delete;
    BowlingScoreSheet& operator=(const BowlingScoreSheet&) = delete;

    void Show() override;
    void ShowName();
    void ClearMarks();
    void ShowBall(i32 frame, i32 ball, i32 pins);
    void ShowTotals();
    // The text of entry n; "" while it is not drawn.
    const char* MarkText(i32 n) const;

    Bowler* bowler;
    // 3f + b: ball b of frame f; 3f + 2: frame f's total (f < 9); 27-29 the tenth's balls, 30 its total.
    vekText* marks[kMarks] = {};
    BowlerName* nameLabel = nullptr;

private:
    vekText* NewMark(const char* text, i32 width, i32 x, i32 y);
};

class Bowler : public vekObject {
public:
    static constexpr i32 kFrames = 10;
    static constexpr i32 kStrikeSound = 5030;
    static constexpr i32 kSheetHeight = 50;

    explicit Bowler(i32 index) : index(index) {}
    ~Bowler() override;
    Bowler(const Bowler&) = delete;
    Bowler& operator=(const Bowler&) = delete;

    void Reset();
    void RecordBall(i32 pins, i32 ball = -1, i32 frame = -1);
    i32 GetPins(i32 ball, i32 frame = -1) const;
    i32 GetFrameTotal(i32 frame) const;
    bool IsStrike(i32 frame = -1) const;
    bool IsSpare(i32 frame = -1) const;
    // Whether the frame goes on with another ball.
    bool AdvanceBall();
    void UpdateScores(i32 frame);
    void ScoreBonus(i32 frame);
    // Whether the seat's player is a person (without a shell: a seat of the bowlers in play).
    bool IsHuman() const;
    const char* PlayerName() const;

    i32 index;
    i32 currentFrame = 0;
    i32 currentBall = 0;
    BowlingFrame* frames[kFrames] = {};
    BowlingScoreSheet* scoreSheet = nullptr;
};

// The number of bowlers where no shell seats players (the simulator's and the tests' choice).
extern i32 solBowlersWithoutShell;
// Whether the shell has seated players, whose seats then make the bowlers.
bool SolSeatsInPlay();
