/*
 * Plays the human seat by coin flips and random draws from its own generator. Act looks first at
 * the dialog the table has open and then at the game stage, and calls the matching SkatGame
 * operation. Questions asked in a message box are answered ahead of time through nextAnswer, which
 * SimTable::DoMessageBox uses up. The human's own exchange and kontra lines are noted here, since
 * the table writes exchange lines only for computer players.
 */
#include "SimHuman.h"

#include "SimRandomSeat.h"
#include "games/skat/SkatGame.h"
#include "games/skat/SkatState.h"
#include "base/MessageBox.h"

#include <vector>

namespace {

SkatState& S() { return *skatState; }
constexpr int kHuman = 0;

}  // namespace

// Must run before the step that may ask the question. The coin is drawn only when the human could
// claim now; otherwise nextAnswer stays as it was, and the table answers yes when nothing is set.
void SimHuman::PrepareClaimAnswer()
{
    SkatState& s = S();
    if (s.GetGameStage() == SKAT_GS_PLAYING && s.GetCurrentPlayer() == kHuman && !s.GetRequestedFinishHandEarly() &&
        !s.IsTrickOver() && s.CanFinishHandEarly(kHuman))
        m_table.nextAnswer = Coin() ? IDYES : IDNO;
}

bool SimHuman::Act()
{
    SkatState& s = S();
    switch (m_table.dialog) {
    case SkatDialog::Bid: Bid(); return true;
    case SkatDialog::RamschGrand:
        // The dialog is cleared before the operation is called, so that one opened by the
        // operation is not wiped afterwards.
        m_table.dialog = SkatDialog::None;
        m_game.HumanRamschGrandBid(Coin());
        return true;
    case SkatDialog::PickupSkat: {
        m_table.dialog = SkatDialog::None;
        const bool take = Coin();
        // Only a refusal is noted here; when the skat is taken, Exchange writes the line once the
        // two discards are known.
        if (!take)
            m_table.Note(s.GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT ? "push 0 unseen" : "handgame 0",
                         s.GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT ? "push unseen" : nullptr);
        m_game.HumanPickUpSkat(take);
        return true;
    }
    case SkatDialog::Contract: Declare(); return true;
    default: break;
    }
    if (s.GetGameStage() == SKAT_GS_EXCHANGE_SKAT && s.GetCurrentPlayer() == kHuman && s.HasTakenSkat(kHuman)) {
        Exchange();
        return true;
    }
    if (s.GetGameStage() == SKAT_GS_PLAYING && s.GetCurrentPlayer() == kHuman && !s.IsTrickOver()) {
        Play();
        return true;
    }
    return false;
}

void SimHuman::Bid()
{
    SkatState& s = S();
    m_table.dialog = SkatDialog::None;
    if (Coin()) {
        m_game.HumanPass();
        return;
    }
    // With no bid made yet, or when the human is not the one bidding, the only way to stay in is
    // to hold.
    if (s.GetGameStage() == SKAT_GS_NO_BIDS_YET || !s.IsBidding(kHuman)) {
        m_game.HumanHold();
        return;
    }
    // GetNextBid gives back the same bid when there is no higher one, and then the human passes.
    const i32 next = SkatState::GetNextBid(s.GetBid());
    if (next == s.GetBid())
        m_game.HumanPass();
    else
        m_game.HumanBid(next);
}

void SimHuman::Exchange()
{
    SkatState& s = S();
    const bool schiebe = s.GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT;
    std::vector<CardCode> allowed;
    for (int i = 0; i < SKAT_HAND_SLOTS; ++i) {
        const CardCode c = s.GetHandCard(kHuman, i);
        // Jacks may not be pushed on in the Schieberamsch, but may be discarded in an ordinary
        // exchange.
        if (c != EMPTY_CARD && !(schiebe && GetRank(c) == JACK))
            allowed.push_back(c);
    }
    const int first = Below(static_cast<int>(allowed.size()));
    const CardCode c1 = allowed[static_cast<size_t>(first)];
    // The first card is taken out before the second draw, so the two discards differ.
    allowed.erase(allowed.begin() + first);
    const CardCode c2 = allowed[static_cast<size_t>(Below(static_cast<int>(allowed.size())))];
    const CardCode received[2] = {schiebe ? s.GetReceivedSkat()[0] : s.GetOriginalSkat()[0],
                                  schiebe ? s.GetReceivedSkat()[1] : s.GetOriginalSkat()[1]};
    const CardCode gave[2] = {c1, c2};
    m_table.Note(std::string(schiebe ? "push 0 took " : "pickup 0 ") + SimSkatCards(received, 2) +
                     (schiebe ? " gave " : " discard ") + SimSkatCards(gave, 2),
                 schiebe ? "push taken" : nullptr);
    m_game.HumanDiscard(c1, c2);
}

void SimHuman::Declare()
{
    SkatState& s = S();
    m_table.dialog = SkatDialog::None;
    if (s.CanWarnMatadors() && Coin()) {
        // The answer is set first because conceding asks for confirmation; if the concession does
        // not go through, a contract is declared after all.
        m_table.nextAnswer = IDYES;
        if (m_game.HumanConcedeContract())
            return;
    }
    const bool grandOnly = s.GetRamschStage() == RAMSCH_GS_GRAND;
    static const i32 kContracts[6] = {SKATCT_DIAMONDS, SKATCT_SPADES, SKATCT_HEARTS, SKATCT_CLUBS, SKATCT_GRAND, SKATCT_NULL};
    const i32 contract = grandOnly ? SKATCT_GRAND : kContracts[Below(6)];
    i32 announcements = 0;
    if (contract == SKATCT_NULL) {
        announcements = Coin() ? SKATA_NULL_OPEN : 0;
    } else if (!grandOnly && (s.IsHandGame() || s.GetOption(SKAT_ANNOUNCE_WITHOUT_HAND))) {
        static const i32 kAnnouncements[4] = {0, SKATA_SCHNEIDER, SKATA_SCHWARZ, SKATA_OPEN};
        announcements = kAnnouncements[Below(4)];
    }
    m_game.HumanDeclare(contract, announcements);
}

void SimHuman::Play()
{
    SkatState& s = S();
    if (s.CanKontraNow(false) && Coin()) {
        // The multiplier is read before the doubling is said: 2 means a kontra already stands, so
        // this one is a re.
        m_table.Note(std::string(s.GetMultiplier() == 2 ? "re" : "kontra") + " 0 trick " + std::to_string(s.GetTrickNumber()),
                     s.GetMultiplier() == 2 ? "re" : "kontra");
        m_game.SayKontra();
        // No card is played in this call; a later Act plays it if the flow still waits on the
        // human.
        return;
    }
    // Offered in about one of 20 chances, so that most hands are played on.
    if (s.CanSchenkenNow() && Below(20) == 0) {
        m_table.nextAnswer = IDYES;
        if (m_game.HumanSchenken())
            return;
    }
    const CardCode card = SimRandomLegalCard(
        s.GetPlayerHand(kHuman), SKAT_HAND_SIZE, [&](CardCode c) { return s.IsLegalPlay(kHuman, c); },
        [this](int n) { return Below(n); });
    m_game.HumanPlayCard(card);
}
