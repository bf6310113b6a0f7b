#pragma once
// The human's dialogs at the Pinochle table, as the room opens them: the bid dialog (made once,
// kept closed between bids), the trump dialog and the standings (each made when it is opened and
// forgotten when it is disposed). Whatever is open when the table goes is disposed with it.
#include <functional>

class PinochleBidDialog;
class PinochleFourHandStandingsDialog;
class PinochleGame;
class PinochleStandingsDialog;
class PinochleTrumpDialog;

class PinochleDialogs {
public:
    explicit PinochleDialogs(PinochleGame& game) : m_game(game) {}
    ~PinochleDialogs();
    PinochleDialogs(const PinochleDialogs&) = delete;
    PinochleDialogs& operator=(const PinochleDialogs&) = delete;

    void OpenBidDialog();
    void OpenTrumpDialog();
    // The standings of the variant; handOver runs when OK closes them after the hand's last
    // trick.
    void OpenStandings(std::function<void()> handOver);

    PinochleBidDialog* bidDialog = nullptr;
    PinochleTrumpDialog* trumpDialog = nullptr;
    PinochleStandingsDialog* standingsDialog = nullptr;
    PinochleFourHandStandingsDialog* fourHandStandingsDialog = nullptr;

private:
    PinochleGame& m_game;
};
