#pragma once
// The standings after a Pinochle hand: each side's meld, counters taken, hand and game score
// and, once a side has reached the game's target, who won. The partnership games and two-hand
// show two boxes, one a side; four-hand a table of the players by game score. OK or Enter
// disposes of them and, when the hand is over, lets the game go on.
#include "card/TrickStandingsDialog.h"

#include <functional>
#include <string>

class PinochleGame;
class vekText;

class PinochleStandingsBase : public TrickStandingsDialog {
public:
    void OnButtonClicked(i32 id) override;
    // A player's name as the standings hold it: at most 15 characters.
    static std::string ShortName(const PinochleGame& game, int position);

protected:
    // forget clears the holder's reference; handOver runs after the hand's last trick.
    PinochleStandingsBase(const PinochleGame& game, std::function<void()> forget, std::function<void()> handOver)
        : m_game(game), m_forget(std::move(forget)), m_handOver(std::move(handOver))
    {
    }
    static constexpr i32 kOkId = 1;
    const PinochleGame& m_game;

private:
    std::function<void()> m_forget;
    std::function<void()> m_handOver;
};

// The partnership games and two-hand.
class PinochleStandingsDialog : public PinochleStandingsBase {
public:
    static constexpr int kRows = 12;

    PinochleStandingsDialog(const PinochleGame& game, std::function<void()> forget, std::function<void()> handOver)
        : PinochleStandingsBase(game, std::move(forget), std::move(handOver))
    {
    }
    void Build();

    vekText* Label(int row) const { return m_labels[row]; }
    vekText* Value(int row) const { return m_values[row]; }
    vekText* Result() const { return GetTitleLine(); }

private:
    void SetRow(int row, const std::string& label, const std::string& value);

    vekText* m_labels[kRows] = {};
    vekText* m_values[kRows] = {};
};

// Four-hand: one row a player, the highest game score first.
class PinochleFourHandStandingsDialog : public PinochleStandingsBase {
public:
    PinochleFourHandStandingsDialog(const PinochleGame& game, std::function<void()> forget,
                                    std::function<void()> handOver)
        : PinochleStandingsBase(game, std::move(forget), std::move(handOver))
    {
    }
    void Build();

    // The table position shown in each row.
    const int* RowPositions() const { return m_order; }
    vekText* Name(int row) const { return m_names[row]; }
    vekText* Result() const { return GetTitleLine(); }

private:
    int m_order[4] = {0, 1, 2, 3};
    vekText* m_names[4] = {};
};
