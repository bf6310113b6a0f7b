/*
 * Runs a hand of French Tarot as a chain of short steps. DoNextAction tests the record in a fixed
 * order, from deal and bidding through chien and declarations to play and scoring, and acts on the
 * first case that fits. It then returns, and the flow goes on through a host script, a timed
 * Resume or a player's input such as PressContinue. TarotState answers questions of rules, the
 * decisions object chooses for computer seats, and the host does what is seen and heard. Later
 * tests rely on earlier ones having been ruled out, so their order matters.
 */
#include "games/tarot/TarotGame.h"

#include "games/tarot/TarotDecisions.h"
#include "games/tarot/TarotHost.h"
#include "games/tarot/TarotResources.h"
#include "games/tarot/TarotSettings.h"
#include "games/tarot/TarotState.h"
#include "base/Assert.h"
#include "base/DebugOutput.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "card/TableText.h"
#include "shell/SpeechRequest.h"

TarotGame* tarotGame = nullptr;

namespace {

constexpr const char* kSource = "card\\tarotgame";
// The chien of four passes stays in view this long before the next deal.
constexpr int kAllPassTicks = 180;
// A claim is shown this long before the scoring.
constexpr int kClaimTicks = 300;

// These helpers dereference tarotState without a test, so the state must exist before any flow
// method runs.
TarotState& State() { return *tarotState; }
TarotRecord& Rec() { return tarotState->Record(); }
bool IsHuman(int seat) { return GetTableContext().IsPlayerHuman(seat); }
int Skill() { return TarotSettings::GetSkillLevel(); }

} // namespace

const char* GetTarotSeatName(int seat)
{
    static const char* const kNames[TAROT_NUM_PLAYERS] = {"SOUTH", "WEST", "NORTH", "EAST"};
    return seat >= 0 && seat < TAROT_NUM_PLAYERS ? kNames[seat] : "";
}

std::string GetTarotCardText(CardCode card)
{
    char text[CARD_TEXT_SIZE] = "";
    GetCardText(text, GetRank(card), GetSuit(card), true);
    return text;
}

int TarotGame::ThinkingPause() const { return GetTableContext().GetPlayDelay(2); }

// Returns true when the caller must stop and wait. The flag goes from 0 to 1 as the pause is
// scheduled, and back to 0 on the next call, which lets the caller act. Bids, discards and cards
// share this one flag, so a caller that gets false must act at once.
bool TarotGame::TakePause()
{
    TarotRecord& r = Rec();
    if (!r.computerPaused) {
        r.computerPaused = 1;
        m_host.Resume(ThinkingPause());
        return true;
    }
    r.computerPaused = 0;
    return false;
}

void TarotGame::NewGame()
{
    m_host.SetReplaying(false);
    State().NewGame();
    DoNextAction();
}

// Stores the bid and leaves a talk event, which the next DoNextAction turns into a remark before
// it looks for another bidder. The caller has to resume the flow itself.
void TarotGame::RecordBid(int seat, int bid)
{
    if (seat < 0 || seat >= TAROT_NUM_PLAYERS || bid < TAROT_PASS || bid > TAROT_GARDE_CONTRE) {
        Assert("false", kSource, __LINE__);
        return;
    }
    TarotRecord& r = Rec();
    r.players[seat].bid = static_cast<i8>(bid);
    r.talkEvent = TAROT_TALK_BID;
    r.talkSeat = seat;
    DebugPrintf("BID: %s: %d\n", GetTarotSeatName(seat), bid);
}

// Only hands the card to the host's script; nothing here writes it to the record.
void TarotGame::StartPlayCard(int seat, CardCode card)
{
    m_host.RunPlayCardScript(seat, card);
    DebugPrintf("PLAY: %s: %s\n", GetTarotSeatName(seat), GetTarotCardText(card).c_str());
}

bool TarotGame::TakeTrickRemark(SpeechRequest* request)
{
    TarotRecord& r = Rec();
    if (r.talkEvent == TAROT_TALK_NONE)
        return false;
    const bool chosen = m_decisions.ChooseTableTalk(r.talkEvent, request);
    // Cleared even when no remark was chosen, otherwise the flow would meet the same event on
    // every step.
    r.talkEvent = TAROT_TALK_NONE;
    return chosen;
}

void TarotGame::DoNextAction()
{
    TarotState& s = State();
    TarotRecord& r = Rec();
    m_host.Refresh();

    SpeechRequest request;
    // A remark takes up the whole step. Its event is now consumed, so the next entry goes on to
    // the tests below.
    if (TakeTrickRemark(&request)) {
        m_host.SpeakRemark(request, ThinkingPause());
        return;
    }
    // Cleared on each pass, so a prompt remains only if a step below names a seat.
    r.promptSeat = -1;

    // Trick number 0 marks a hand not yet dealt. It becomes 1 before the script starts, so a
    // second entry cannot deal again.
    if (r.trickNumber == 0) {
        r.phase = TAROT_PHASE_DEAL;
        r.trickNumber = 1;
        m_host.RunDealScript();
        return;
    }
    // Tested before the bidding, so such a deal is thrown in and replaced. Lowering the hand
    // number keeps the abandoned deal from counting.
    const int petitSec = s.FindPetitSec();
    if (petitSec != -1) {
        const std::string text =
            FormatTableText(GetText(TAROT_TEXT_PETIT_SEC), {GetTableContext().GetPlayerName(petitSec)});
        m_host.DoMessageBox(text.c_str(), GetText(TAROT_TEXT_PETIT_SEC_CAPTION), MB_OK);
        s.NewHand();
        r.handNumber -= 1;
        m_host.Resume(0);
        return;
    }
    // Must precede the steps below, which assume that a trick is still to be played.
    if (s.IsTrickPast(TAROT_NUM_TRICKS)) {
        EndOfHand();
        return;
    }
    if (s.IsTrickComplete()) {
        if (!CollectCurrentTrick())
            Assert("false", kSource, __LINE__);
        return;
    }
    const int bidder = s.GetNextBidder();
    if (bidder != -1) {
        r.phase = TAROT_PHASE_BIDDING;
        r.promptSeat = bidder;
        if (IsHuman(bidder)) {
            m_host.ShowBidPanel(bidder);
            return;
        }
        if (TakePause())
            return;
        RecordBid(bidder, m_decisions.ChooseBid(bidder, Skill()));
        m_host.Resume(0);
        return;
    }
    int takerSeat = -1;
    const int highest = s.GetHighestBid(&takerSeat);
    // No bidder is left at this point, so a highest bid of pass means that all four passed. A
    // replay ends here instead of dealing new cards.
    if (highest == TAROT_PASS) {
        if (m_host.IsReplaying()) {
            EndReplay();
            return;
        }
        r.phase = TAROT_PHASE_CHIEN_SHOWN;
        // Refresh has to come before NewHand: the table then keeps showing the old deal's chien
        // during the pause, although the record already holds the next hand.
        m_host.Refresh();
        s.NewHand();
        r.handNumber -= 1;
        m_host.Resume(kAllPassTicks);
        return;
    }
    // Runs once per hand, as the taker is set from then on. Prise and garde go on to show the
    // chien; garde sans and garde contre skip straight to the declarations.
    if (r.taker == -1) {
        s.SetTaker(takerSeat);
        r.phase = highest < TAROT_GARDE_SANS ? TAROT_PHASE_CHIEN_SHOWN : TAROT_PHASE_DECLARATIONS;
        m_host.Resume(0);
        return;
    }
    if (ChienExchange())
        return;
    // The flow rests here until PressContinue closes the poignee view and changes the phase.
    if (r.phase == TAROT_PHASE_POIGNEE_SHOWN)
        return;
    if (Declarations())
        return;
    Play();
}

// Returns true while the exchange is running or waiting for input, and false once it is over or
// the bid has none. The taker must be set, since it indexes the players.
bool TarotGame::ChienExchange()
{
    TarotRecord& r = Rec();
    const int bid = r.players[r.taker].bid;
    if (bid != TAROT_PRISE && bid != TAROT_GARDE)
        return false;
    switch (r.phase) {
    case TAROT_PHASE_CHIEN_SHOWN:
        // Seat 0 is prompted whoever the taker is; PressContinue then moves the phase on.
        r.promptSeat = 0;
        m_host.Refresh();
        return true;
    case TAROT_PHASE_TAKE_CHIEN:
        r.promptSeat = r.taker;
        m_host.RunInputChienScript();
        return true;
    case TAROT_PHASE_DISCARD:
        r.promptSeat = r.taker;
        // The human test comes first, so a human taker never sets the pause flag.
        if (IsHuman(r.taker) || TakePause())
            return true;
        m_decisions.DiscardChien(r.taker, Skill());
        m_host.RunOutputChienScript();
        return true;
    case TAROT_PHASE_TRUMPS_SHOWN: return true;
    default: return false;
    }
}

// Handles one declarer per call and returns false when none is left. A human's turn just waits for
// input; a computer declares at once and the pause follows.
bool TarotGame::Declarations()
{
    TarotState& s = State();
    TarotRecord& r = Rec();
    const int seat = s.GetNextDeclarer();
    if (seat == -1)
        return false;
    r.phase = TAROT_PHASE_DECLARATIONS;
    r.promptSeat = seat;
    if (IsHuman(seat)) {
        m_host.Refresh();
        return true;
    }
    m_decisions.MakeDeclarations(seat, Skill());
    // Copying the seat and level opens the poignee view. The phase then holds the flow until
    // FinishPoigneeView resets both.
    if (r.players[seat].poigneeLevel > 0) {
        r.phase = TAROT_PHASE_POIGNEE_SHOWN;
        r.poigneeShownSeat = seat;
        r.poigneeShownLevel = r.players[seat].poigneeLevel;
    }
    m_host.Resume(ThinkingPause());
    return true;
}

void TarotGame::Play()
{
    TarotState& s = State();
    TarotRecord& r = Rec();
    const int seat = s.GetNextPlayer();
    if (seat == -1) {
        Assert("false", kSource, __LINE__);
        return;
    }
    r.phase = TAROT_PHASE_PLAY;
    m_host.Refresh();
    r.promptSeat = seat;
    const bool human = IsHuman(seat);
    if (!r.claimOffered && s.CanClaimRest(seat)) {
        // Set before the message box opens, so re-entry cannot ask twice and a refused claim is
        // not offered again while the flag stands.
        r.claimOffered = 1;
        // Stays true for a computer seat: its claim is announced, not put to a vote.
        bool claim = true;
        if (human) {
            claim = m_host.DoMessageBox(GetText(TAROT_TEXT_CLAIM_QUESTION), GetText(TAROT_TEXT_TITLE), MB_YESNO) == IDYES;
        } else {
            const std::string text =
                FormatTableText(GetText(TAROT_TEXT_CLAIM_ANNOUNCED), {GetTableContext().GetPlayerName(seat)});
            m_host.DoMessageBox(text.c_str(), GetText(TAROT_TEXT_TITLE), MB_OK);
        }
        if (claim) {
            s.ClaimRest(seat);
            m_host.Refresh();
            m_host.Resume(kClaimTicks);
            return;
        }
    }
    // A human's card arrives through the input side. A computer's is chosen only on the second
    // pass, after the pause.
    if (human || TakePause())
        return;
    StartPlayCard(seat, m_decisions.ChooseCard(seat, Skill()));
}

bool TarotGame::CollectCurrentTrick()
{
    TarotRecord& r = Rec();
    // A sweep cut short (a restore while it ran) is made again: the trick is already collected.
    if (r.trickCollected) {
        m_host.RunSweepCardsScript(r.leader);
        return true;
    }
    // Set before collecting, so a later entry repeats only the sweep and the trick is not counted
    // twice.
    r.trickCollected = 1;
    const int winner = CollectTrick();
    if (winner == -1)
        return false;
    m_host.RunSweepCardsScript(winner);
    return true;
}

// Collects the trick through the state and rates it for table talk. Returns the winner, or -1 on
// failure.
int TarotGame::CollectTrick()
{
    TarotState& s = State();
    TarotRecord& r = Rec();
    bool oudlerTaken = false, trumpPlayed = false, winnerTrumped = false;
    int points = 0;
    const int winner = s.CollectTrick(&oudlerTaken, &trumpPlayed, &winnerTrumped, &points);
    if (winner == -1) {
        Assert("false", kSource, __LINE__);
        return -1;
    }
    // The last trick leaves before any talk event is set, so it gets no remark.
    if (r.trickNumber == TAROT_NUM_TRICKS)
        return winner;
    r.talkSeat = winner;
    // Integer division makes the limits steps of ten. Without trumps, 50 to 79 points is rich and
    // 80 or more very rich. With trumps, 40 is enough for rich and 70 for very rich, or 60 if the
    // winner did not trump. So 65 points is very rich when trumps were played but the winner did
    // not trump, and only rich otherwise.
    const int p = points / 10;
    if (!trumpPlayed) {
        if (p > 7)
            r.talkEvent = TAROT_TALK_VERY_RICH_TRICK;
        else if (p > 4)
            r.talkEvent = TAROT_TALK_RICH_TRICK;
    } else if (p > 6 || (p > 5 && !winnerTrumped)) {
        r.talkEvent = TAROT_TALK_VERY_RICH_TRICK;
    } else if (p > 3) {
        r.talkEvent = TAROT_TALK_RICH_TRICK;
    }
    // Comes last because a captured oudler overrides the rating by points.
    if (oudlerTaken)
        r.talkEvent = TAROT_TALK_VERY_RICH_TRICK;
    return winner;
}

void TarotGame::EndOfHand()
{
    TarotState& s = State();
    TarotRecord& r = Rec();
    r.phase = TAROT_PHASE_END_OF_HAND;
    // The first pass only scores and resumes, the second records the statistics, and later passes
    // go straight to the standings.
    if (r.handScored == TAROT_HAND_NOT_SCORED) {
        r.handScored = TAROT_HAND_SCORED;
        s.ScoreHand(true);
        m_host.Resume(0);
        return;
    }
    // The hand and the game are recorded once, whatever brings the flow back here.
    if (r.handScored == TAROT_HAND_SCORED) {
        r.handScored = TAROT_HAND_RECORDED;
        if (!m_host.IsReplaying()) {
            if (!s.IsGameOver()) {
                RecordHandStatistics();
            } else if (!r.gameEndHandled) {
                r.gameEndHandled = 1;
                RecordGameStatistics();
                RecordHandStatistics();
                // This return skips the standings for now. handScored is already set to recorded,
                // so the next entry shows them without counting anything again.
                if (s.GetLeadingPlayer() == 0) {
                    m_host.PlayWinAnimation();
                    return;
                }
            }
        }
    }
    s.ScoreHand(false);
    m_host.ShowStandings();
}

// Keeps figures for seat 0 alone. Slams count only when that seat is the taker, a poignee in
// either role.
void TarotGame::RecordHandStatistics()
{
    const TarotState& s = State();
    const TarotRecord& r = s.GetRecord();
    if (r.taker == 0) {
        if (r.players[0].slamAnnounced)
            TarotSettings::SetChelemsAnnounced(TarotSettings::GetChelemsAnnounced() + 1);
        if (s.GetTeamTricksWon(TAROT_TEAM_TAKER) == TAROT_NUM_TRICKS)
            TarotSettings::SetChelemsMade(TarotSettings::GetChelemsMade() + 1);
    }
    if (r.players[0].poigneeLevel > 0)
        TarotSettings::SetPoigneesDeclared(TarotSettings::GetPoigneesDeclared() + 1);
    GetTableContext().SaveLoggedInPlayer();
}

void TarotGame::RecordGameStatistics()
{
    TarotSettings::SetGamesPlayed(TarotSettings::GetGamesPlayed() + 1);
    if (State().GetLeadingPlayer() == 0)
        TarotSettings::SetGamesWon(TarotSettings::GetGamesWon() + 1);
    GetTableContext().SaveLoggedInPlayer();
}

// Moves a card in whichever direction applies: one found in the chien goes to the taker's hand,
// any other is treated as a discard from the hand. The same call therefore also takes a discard
// back.
void TarotGame::TransferChienCard(CardCode card, bool withSound)
{
    TarotState& s = State();
    TarotRecord& r = Rec();
    if (r.taker == -1) {
        Assert("false", kSource, __LINE__);
        return;
    }
    const int taker = r.taker;
    CardCode* hand = r.players[taker].hand;
    if (ContainsCard(r.chien, TAROT_CHIEN_SIZE, card)) {
        RemoveCardFromArray(r.chien, TAROT_CHIEN_SIZE, card);
        AddCardToArray(hand, TAROT_MAX_HAND, card);
        s.SortHand(taker);
    } else {
        int reason = 0;
        // Only discards are checked. A refusal is explained to a human but asserts for a computer,
        // whose choices are expected to be legal; in both cases nothing has moved yet.
        if (!s.CanDiscardCard(card, r.chien, hand, &reason, false)) {
            if (IsHuman(taker))
                m_host.ShowRefusal(reason);
            else
                Assert("false", kSource, __LINE__);
            return;
        }
        RemoveCardFromArray(hand, TAROT_MAX_HAND, card);
        AddCardToArray(r.chien, TAROT_CHIEN_SIZE, card);
        SortCardsBySuitOrder(r.chien, TAROT_CHIEN_SIZE, TAROT_SUIT_ORDER);
    }
    if (withSound)
        m_host.PlaySound(TAROT_SOUND_CARD_MOVE);
    DebugPrintf("TRANSFER CHIEN CARD: %s: %s\n", GetTarotSeatName(taker), GetTarotCardText(card).c_str());
}

// Closes the exchange only when the chien is full again. It changes just the phase, so the caller
// still has to continue the flow.
void TarotGame::FinishChienExchange()
{
    TarotState& s = State();
    TarotRecord& r = Rec();
    if (r.taker == -1) {
        Assert("false", kSource, __LINE__);
        return;
    }
    int n = 0;
    for (u16 card : r.chien)
        n += card != EMPTY_CARD;
    if (n == TAROT_CHIEN_SIZE) {
        // Trumps among the discards have to be shown first; that phase waits for PressContinue.
        r.phase = s.IsTrumpInChien() ? TAROT_PHASE_TRUMPS_SHOWN : TAROT_PHASE_DECLARATIONS;
        DebugPrintf("CHIEN EXCHANGE COMPLETED\n");
    } else if (IsHuman(r.taker)) {
        m_host.ShowRefusal(TAROT_REFUSE_DISCARD_INCOMPLETE);
    } else {
        Assert("false", kSource, __LINE__);
    }
}

// Works as a toggle like TransferChienCard, between the hand and the poignee cards on show. Taking
// a card back is not checked, showing one is.
void TarotGame::TransferPoigneeCard(CardCode card)
{
    TarotState& s = State();
    TarotRecord& r = Rec();
    const int seat = r.poigneeShownSeat;
    if (seat == -1) {
        Assert("false", kSource, __LINE__);
        return;
    }
    TarotPlayerRecord& p = r.players[seat];
    if (ContainsCard(p.poigneeCards, TAROT_POIGNEE_CARDS, card)) {
        RemoveCardFromArray(p.poigneeCards, TAROT_POIGNEE_CARDS, card);
        AddCardToArray(p.hand, TAROT_MAX_HAND, card);
        s.SortHand(seat);
    } else {
        int reason = 0;
        if (!s.CanShowPoigneeCard(seat, r.poigneeShownLevel, card, &reason)) {
            if (IsHuman(seat))
                m_host.ShowRefusal(reason);
            else
                Assert("false", kSource, __LINE__);
            return;
        }
        RemoveCardFromArray(p.hand, TAROT_MAX_HAND, card);
        AddCardToArray(p.poigneeCards, TAROT_POIGNEE_CARDS, card);
        SortCardsBySuitOrder(p.poigneeCards, TAROT_POIGNEE_CARDS, TAROT_SUIT_ORDER);
    }
    m_host.PlaySound(TAROT_SOUND_CARD_MOVE);
    DebugPrintf("TRANSFER POIGNEE CARD: %s: %s\n", GetTarotSeatName(seat), GetTarotCardText(card).c_str());
}

void TarotGame::FinishPoigneeView()
{
    TarotState& s = State();
    TarotRecord& r = Rec();
    const int seat = r.poigneeShownSeat;
    if (seat == -1) {
        Assert("false", kSource, __LINE__);
        return;
    }
    int shown = 0;
    for (u16 card : r.players[seat].poigneeCards)
        shown += card != EMPTY_CARD;
    // Too few cards leaves the phase unchanged, and PressContinue reads that as a refusal.
    if (shown < TarotState::GetPoigneeSize(r.poigneeShownLevel)) {
        if (IsHuman(seat))
            m_host.ShowRefusal(TAROT_REFUSE_POIGNEE_SHORT);
        else
            Assert("false", kSource, __LINE__);
        return;
    }
    // The shown cards go back to the hand before the view closes, as they were taken out of it.
    s.ReturnPoigneeCards(seat, true);
    // A computer's level was already set when it declared; a human's is fixed only now. This must
    // happen before the shown level is cleared.
    if (IsHuman(seat))
        s.SetPoigneeLevel(seat, r.poigneeShownLevel);
    r.poigneeShownLevel = 0;
    r.poigneeShownSeat = -1;
    r.phase = TAROT_PHASE_DECLARATIONS;
    DebugPrintf("POIGNEE VIEW COMPLETED\n");
}

void TarotGame::PressContinue()
{
    TarotRecord& r = Rec();
    switch (r.phase) {
    case TAROT_PHASE_CHIEN_SHOWN: r.phase = TAROT_PHASE_TAKE_CHIEN; break;
    case TAROT_PHASE_TRUMPS_SHOWN: r.phase = TAROT_PHASE_DECLARATIONS; break;
    case TAROT_PHASE_POIGNEE_SHOWN:
        FinishPoigneeView();
        // Still in the same phase means that the poignee was refused, so the flow must not resume
        // and the view stays open.
        if (r.phase == TAROT_PHASE_POIGNEE_SHOWN)
            return;
        break;
    default: Assert("false", kSource, __LINE__); return;
    }
    m_host.Resume(0);
}

// Clears the replay flag before the state goes back to the real game, so the refresh and the
// standings that follow already belong to that game.
void TarotGame::EndReplay()
{
    m_host.SetReplaying(false);
    State().EndReplay();
    m_host.Refresh();
    m_host.ShowStandings();
    m_host.ReopenReview();
}

void TarotGame::CloseStandings()
{
    TarotState& s = State();
    // Tested first, so closing a replay's standings never starts a new hand or game.
    if (m_host.IsReplaying()) {
        EndReplay();
        return;
    }
    if (s.IsGameOver()) {
        m_host.SetReplaying(false);
        s.NewGame();
    } else {
        s.NewHand();
    }
    m_host.Resume(0);
}
