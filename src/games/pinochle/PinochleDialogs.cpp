/*
 * Creates the table's dialogs on demand and keeps a pointer to each open one. A null pointer means
 * that the dialog may be made; the trump dialog and the standings are not opened twice, while the
 * bid dialog is reused and shown afresh for the current player.
 */
#include "games/pinochle/PinochleDialogs.h"

#include "games/pinochle/PinochleBidDialog.h"
#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleStandings.h"
#include "games/pinochle/PinochleTrumpDialog.h"

PinochleDialogs::~PinochleDialogs()
{
    // The pointers are copied first, since disposing of the standings may clear the members
    // through their callbacks.
    vekPlane* open[4] = {bidDialog, trumpDialog, standingsDialog, fourHandStandingsDialog};
    for (vekPlane* dialog : open)
        if (dialog != nullptr)
            dialog->Dispose();
}

void PinochleDialogs::OpenBidDialog()
{
    if (bidDialog == nullptr) {
        bidDialog = new PinochleBidDialog(m_game);
        bidDialog->Build();
    }
    bidDialog->ShowForCurrentPlayer();
}

void PinochleDialogs::OpenTrumpDialog()
{
    if (trumpDialog != nullptr)
        return;
    trumpDialog = new PinochleTrumpDialog(m_game, *this);
    trumpDialog->Build();
    trumpDialog->Open();
}

void PinochleDialogs::OpenStandings(std::function<void()> handOver)
{
    if (standingsDialog != nullptr || fourHandStandingsDialog != nullptr)
        return;
    if (m_game.GetGameType() == PGT_FOURHANDPINOCHLE) {
        // The callback captures this and resets the pointer; without the reset the guard above
        // would block all later standings.
        fourHandStandingsDialog =
            new PinochleFourHandStandingsDialog(m_game, [this] { fourHandStandingsDialog = nullptr; }, std::move(handOver));
        fourHandStandingsDialog->Build();
        fourHandStandingsDialog->Open();
    } else {
        standingsDialog = new PinochleStandingsDialog(m_game, [this] { standingsDialog = nullptr; }, std::move(handOver));
        standingsDialog->Build();
        standingsDialog->Open();
    }
}
