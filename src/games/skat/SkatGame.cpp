/*
 * Drives a game of skat as a chain of single steps: Step reads the stage from SkatState, applies
 * one decision or starts one dialog or script, and leaves it to the host to call again. Human and
 * computer choices meet in the same follow-up operations, such as OnBid and OnSkatPushed, which
 * read back what was just written, so a choice must be stored in the state before they are called.
 * The pending flags carry work over to a later Step. The scripts call back at set moments to move
 * the trick, the exchange and the hand along.
 */
#include "games/skat/SkatGame.h"

#include "games/skat/SkatAI.h"
#include "games/skat/SkatHost.h"
#include "games/skat/SkatResources.h"
#include "games/skat/SkatState.h"
#include "base/Assert.h"
#include "base/DebugOutput.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "card/TableText.h"

#include <algorithm>

SkatGame* skatGame = nullptr;

namespace {

constexpr const char* kSource = "card\\skatgame";
// Also used as a condition, in ComputerDiscard and OnBid, so it must yield the truth of cond
// besides reporting a failure.
#define GAME_ASSERT(cond) VEK_ASSERT(cond, kSource)
// The pause after the open declarer's hand is laid down, and the end of a replay's last deal.
constexpr int kOpenHandTicks = 15;
constexpr int kReplayEndTicks = 200;

SkatState& State() { return *skatState; }
int Delay(int mode) { return GetTableContext().GetPlayDelay(mode); }

// The debug keys' boolean: a number that is not 0.
bool IsOn(const std::string& value) { return !value.empty() && std::atoi(value.c_str()) != 0; }

}  // namespace

// Each card takes two characters, which is why rank 10 prints as 0. Ranks 1 and 14 both print as
// A, and a rank or suit outside its table prints as a question mark instead of reading past the
// end.
std::string SkatTraceCard(CardCode card)
{
    static const char kRanks[] = "0A234567890JQKA";
    static const char kSuits[] = "0cdhst";
    const int rank = GetRank(card), suit = GetSuit(card);
    std::string text;
    text += rank >= 0 && rank < 15 ? kRanks[rank] : '?';
    text += suit >= 0 && suit < 6 ? kSuits[suit] : '?';
    return text;
}

SkatGame::SkatGame(SkatHost& host, SkatAI& ai) : m_host(host), m_ai(ai) {}

// Clears the step flags and reads the debug switches through the host. Only the tie switch is
// copied into the state; the other two are tested here in the flow, when a computer player bids.
void SkatGame::Init()
{
    animating = gameOverShown = showOpenHandPending = scorePending = ramschEffectPending = 0;
    forceRamsch = IsOn(m_host.ReadDebugKey("SkatForceRamsch")) ? 1 : 0;
    forceRamschGrandBid = IsOn(m_host.ReadDebugKey("SkatForceRamschGrandBid")) ? 1 : 0;
    forceRamschTie = IsOn(m_host.ReadDebugKey("SkatForceRamschTie")) ? 1 : 0;
    State().SetForceRamschTie(forceRamschTie != 0);
}

void SkatGame::NewGame()
{
    // Whatever the host still has running belongs to the old game, so it is stopped before the
    // state is reset beneath it.
    m_host.StopAll();
    gameOverShown = 0;
    m_host.SetReplaying(false);
    State().NewGame();
    AdvancePlayer(true);
    m_host.RefreshTable(false);
    m_host.Resume(0);
}

bool SkatGame::IsHuman(int p) const
{
    // The range test comes before the seat lookup, so a player number such as -1 simply counts as
    // not human.
    return p >= 0 && p < SKAT_NUM_PLAYERS && GetTableContext().IsPlayerHuman(SkatState::PlayerToSeat(p));
}

int SkatGame::SkillFor(int player) const
{
    const SkatState& s = State();
    const int declarer = s.GetDeclarer();
    // The comparison relies on the order of the stage values: from SKAT_GS_PLAYING on the expert
    // skill can apply, while in the auction and the exchange the setting holds for everyone.
    if (s.GetContract() != SKATCT_RAMSCH && s.GetRamschStage() != RAMSCH_GS_EXCHANGE_SKAT && player != declarer &&
        !IsHuman(declarer) && s.GetGameStage() >= SKAT_GS_PLAYING)
        return SKILL_EXPERT;
    return s.GetSkillLevel();
}

void SkatGame::AdvancePlayer(bool advance)
{
    if (advance)
        State().AdvanceCurrentPlayer();
}

// --- Step.

void SkatGame::Step()
{
    SkatState& s = State();
    const SkatLastEvent event = s.GetLastEvent();
    // A bid's event is dealt with before the stage is looked at, so the remark gets a Step to
    // itself. The stage has already moved on by then; its own work waits for the Step after.
    if (event.situation != SKAT_LE_NONE) {
        if (event.updatePlaques)
            m_host.UpdatePlaques(true);
        Remark(event.situation, 0, event.player);
        // The bid that ends an auction leaves a second event, number 1, so one more remark follows
        // in the next Step. That one is stored with auctionOver false, which ends the chain.
        if (event.auctionOver)
            s.SetLastEvent(1, 0, false, false);
        else
            s.SetLastEvent(SKAT_LE_NONE, 0, false, false);
        return;
    }
    m_host.RefreshTable(false);
    s.SetPlayerToMove(s.GetCurrentPlayer());
    if (showOpenHandPending) {
        // Cleared before the pause, so that the Step after the 15 ticks falls through to the stage
        // and the first card can be played.
        showOpenHandPending = 0;
        GAME_ASSERT(skatState->GetGameStage() == SKAT_GS_PLAYING);
        GAME_ASSERT(skatState->IsOpenAnnounced());
        m_host.PlaySound(SKAT_SOUND_OPEN_HAND);
        m_host.Resume(kOpenHandTicks);
        return;
    }
    if (ramschEffectPending) {
        OnRamschEffect();
        return;
    }
    switch (s.GetGameStage()) {
    case SKAT_GS_DEAL_CARDS:
        m_host.CloseScoreDialogs();
        m_host.RunDealScript();
        break;
    case SKAT_GS_AUCTION_FM:
    case SKAT_GS_AUCTION_MR:
    case SKAT_GS_NO_BIDS_YET: StepAuction(); break;
    case SKAT_GS_RAMSCH_GRAND_BID: StepRamschGrandBid(); break;
    case SKAT_GS_PICKUP_SKAT:
        GAME_ASSERT(skatState->IsCurrentPlayerHuman());
        m_host.OpenPickupSkatDialog();
        break;
    case SKAT_GS_EXCHANGE_SKAT: StepExchange(); break;
    case SKAT_GS_CHOOSE_CONTRACT: StepChooseContract(); break;
    case SKAT_GS_PLAYING: StepPlaying(); break;
    case SKAT_GS_SCORING: StepScoring(); break;
    case SKAT_GS_GAME_OVER: StepGameOver(); break;
    default: GAME_ASSERT(false); break;
    }
}

void SkatGame::StepAuction()
{
    SkatState& s = State();
    const int cur = s.GetCurrentPlayer();
    if (IsHuman(cur)) {
        m_host.OpenBidDialog();
        return;
    }
    const i32 bid = m_ai.ChooseBid(cur, SkillFor(cur));
    // With forceRamsch set each computer player passes whatever the chooser said. OnBid learns the
    // choice only from the pass flag or the bid, so one of them must be written first.
    if (bid < 1 || forceRamsch)
        s.SetPassed(cur, true);
    else
        s.SetBid(bid);
    OnBid();
}

void SkatGame::StepRamschGrandBid()
{
    SkatState& s = State();
    const int cur = s.GetCurrentPlayer();
    if (IsHuman(cur)) {
        m_host.OpenRamschGrandDialog();
        return;
    }
    const bool yes = m_ai.DecideRamschGrandBid(cur, SkillFor(cur));
    // forceRamschGrandBid outranks forceRamsch: with both set the computer still bids. With only
    // forceRamsch set it passes even when the chooser said yes.
    if (!forceRamschGrandBid && (!yes || forceRamsch)) {
        s.SetPassed(cur, true);
    } else {
        DebugPrintf("Player %d declares Ramsch Grand Bid...\n", cur);
        s.SetBid(18);
    }
    OnRamschGrandBid();
}

void SkatGame::StepExchange()
{
    SkatState& s = State();
    // Read before anything is picked up or discarded, because the script at the end has to show
    // the cards that lay in the skat, not the two the computer put back.
    const CardCode s1 = s.GetSkat()[0], s2 = s.GetSkat()[1];
    const int cur = s.GetCurrentPlayer();
    const bool schiebe = s.GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT;
    if (IsHuman(cur)) {
        // A human passes here twice. The first Step picks up the skat and runs the script; the
        // next finds it taken and does nothing, since play now waits for HumanDiscard.
        if (s.HasTakenSkat(cur))
            return;
        s.PickUpSkat(s.GetDeclarer());
    } else {
        const bool hand = m_ai.DecidePlayHand(cur, SkillFor(cur));
        s.SetHandGame(hand);
        if (!hand) {
            if (schiebe) {
                s.SetReceivedSkat(s1, s2);
                s.PickUpSkat(cur);
            } else {
                s.PickUpSkat(s.GetDeclarer());
            }
            ComputerDiscard(cur);
        }
        // Has to be stored before the script runs: OnSkatPushed, reached from EndExchange, reads
        // it to tell a skat that was taken from one pushed on unseen.
        if (schiebe)
            s.SetTookRamschSkat(cur, !hand);
    }
    m_host.RunExchangeSkatScript(s1, s2);
}

// Gives the chooser three tries, each checked by the state's own Discard, then falls back to a
// fixed rule so that the hand can go on.
void SkatGame::ComputerDiscard(int p)
{
    SkatState& s = State();
    for (int tries = 0; tries < 3; ++tries) {
        CardCode c1 = EMPTY_CARD, c2 = EMPTY_CARD;
        m_ai.ChooseSkatCards(p, SkillFor(p), &c1, &c2);
        if (s.Discard(p, c1, c2))
            return;
    }
    // A chooser that keeps being refused would hold the table forever: the two lowest cards
    // that are not jacks go instead.
    GAME_ASSERT(false);
    ++refusedDiscards;
    CardCode cards[SKAT_HAND_SLOTS];
    int n = 0;
    // The empty slots are skipped and the jacks left out. There are only four jacks in the deck,
    // so a hand that has just taken the skat still offers at least eight cards to choose from.
    for (int i = 0; i < SKAT_HAND_SLOTS; ++i) {
        const CardCode c = s.GetHandCard(p, i);
        if (c != EMPTY_CARD && GetRank(c) != JACK)
            cards[n++] = c;
    }
    // Sorted from lowest to highest by the state's rank order; cards of equal rank keep their
    // order in the hand, so the same hand gives the same two discards.
    std::stable_sort(cards, cards + n, [](CardCode a, CardCode b) {
        return SkatState::GetRankOrder(GetRank(a), false) < SkatState::GetRankOrder(GetRank(b), false);
    });
    if (GAME_ASSERT(n >= 2))
        s.Discard(p, cards[0], cards[1]);
}

void SkatGame::StepChooseContract()
{
    SkatState& s = State();
    const int cur = s.GetCurrentPlayer();
    if (IsHuman(cur)) {
        m_host.OpenContractDialog();
        return;
    }
    const int skill = SkillFor(cur);
    // After a Ramsch grand bid the contract was already set to Grand by OnRamschGrandBid, so only
    // the announcements and giving up are left to decide.
    if (s.GetRamschStage() != RAMSCH_GS_GRAND) {
        i32 contract = m_ai.ChooseContract(cur, skill);
        GAME_ASSERT(contract != SKATCT_NONE);
        if (contract == SKATCT_NONE) {
            // A hand cannot be scored without a contract: the one the player sorted by, else clubs.
            ++contractsNone;
            const i32 sorted = s.GetPlayerSortContract(cur);
            contract = sorted != SKATCT_NONE && sorted != SKATCT_RAMSCH ? sorted : SKATCT_CLUBS;
        }
        s.SetContract(contract);
    }
    // Announcements are asked for only in a hand game, under the option that allows them without
    // one, or in a Null. The contract must therefore be set first.
    if (s.IsHandGame() || s.GetOption(SKAT_ANNOUNCE_WITHOUT_HAND) || s.GetContract() == SKATCT_NULL)
        s.SetAnnouncements(m_ai.ChooseAnnouncements(cur, skill));
    // Concede asks a question only of a human, so for the computer player here it returns true. It
    // has already moved the stage to scoring and asked for the next Step, hence no declare script.
    if (m_ai.DecideGiveUp(cur, skill) && Concede(false)) {
        s.ChooseConcedeContract();
        return;
    }
    m_host.RunDeclareContractScript();
}

void SkatGame::StepPlaying()
{
    SkatState& s = State();
    m_host.CloseContractDialog();
    // Tested before anybody may play: OnTrickDone makes the winner the current player, and the
    // script then sweeps the trick before the next lead.
    if (s.IsTrickOver()) {
        OnTrickDone();
        m_host.RunTakeTrickScript();
        return;
    }
    const int cur = s.GetCurrentPlayer();
    if (!s.GetRequestedFinishHandEarly() && s.CanFinishHandEarly(cur)) {
        // Set before the question is put, so a human who answers no is not asked again at each
        // following Step. The early return then leaves the table waiting for that human's card.
        s.SetRequestedFinishHandEarly(true);
        const std::string caption = GetText(SKAT_TEXT_TITLE);
        if (IsHuman(cur)) {
            if (m_host.DoMessageBox(GetText(SKAT_TEXT_CLAIM_QUESTION), caption.c_str(), MB_YESNO) != IDYES)
                return;
        } else {
            const std::string text = FormatTableText(GetText(SKAT_TEXT_CLAIM_ANNOUNCED),
                                                     {GetTableContext().GetPlayerName(SkatState::PlayerToSeat(cur))});
            m_host.DoMessageBox(text.c_str(), caption.c_str(), MB_OK);
        }
        m_host.RefreshTable(true);
        // The remaining tricks are not played by this function: the script calls BeginExchange,
        // which finishes the hand in the state and moves it to scoring.
        m_host.RunFinishEarlyScript(s.GetSkat()[0], s.GetSkat()[1]);
        scorePending = 1;
        return;
    }
    if (IsHuman(cur))
        return;
    const int skill = SkillFor(cur);
    bool doubled = false;
    if (s.CanKontraNow(true)) {
        // The declarer can only answer with Re, a defender only say Kontra. The remark is left to
        // the play script through the doubled flag, whereas SayKontra makes it directly for the
        // human.
        doubled = cur == s.GetDeclarer() ? m_ai.DecideRe(cur, skill) : m_ai.DecideKontra(cur, skill);
        if (doubled) {
            s.SetMultiplier(2);
            s.SetDoubledInTrick(cur, s.GetTrickNumber());
            DebugPrintf("== KONTRA:  Player %d says %s...\n", cur, s.GetMultiplier() == 2 ? "Kontra" : "Re");
        }
    }
    const CardCode card = m_ai.ChooseCard(cur, skill);
    s.PlayCard(cur, card);
    // The card shown is read back from the trick, so the script moves what the state holds as
    // played.
    m_host.RunPlayScript(cur, s.GetTrickCard(cur, 0), doubled);
}

// Runs twice for a hand that does not end the game: the first pass scores it, remarks and records
// the statistics, the second shows the score sheet. Clearing scorePending between them keeps the
// hand from being scored or counted again.
void SkatGame::StepScoring()
{
    SkatState& s = State();
    GAME_ASSERT(skatState->IsHandOver());
    if (scorePending) {
        i32 changes[SKAT_NUM_PLAYERS] = {};
        s.ScoreHand(true, nullptr, changes, nullptr);
    }
    // Asked after ScoreHand, since this hand's score may be what ends the game.
    if (!s.IsGameOver()) {
        if (!scorePending) {
            m_host.ShowScoreDialog();
            return;
        }
        Remark(10, 0, s.GetCurrentPlayer());
        scorePending = 0;
        s.RecordHandStatistics();
        return;
    }
    s.RecordHandStatistics();
    s.SetGameStage(SKAT_GS_GAME_OVER);
    gameOverShown = 0;
    m_host.Resume(0);
}

// The first pass counts the game and runs the end script; gameOverShown sends later passes
// straight to the score sheet, so the game is counted once.
void SkatGame::StepGameOver()
{
    if (!gameOverShown) {
        gameOverShown = 1;
        State().RecordGameStatistics();
        m_host.RunEndGameScript();
        return;
    }
    m_host.ShowScoreDialog();
}

// --- The auction.

void SkatGame::OnBid()
{
    SkatState& s = State();
    const int cur = s.GetCurrentPlayer();
    // Stage, pass, bidding and answering are all taken now, because AwardAuction and the changes
    // of player below overwrite what they are read from.
    const i32 stage = s.GetGameStage();
    s.SetFreshGame(false);
    m_host.CloseBidDialog();
    const bool passed = s.HasPassed(cur);
    const bool bidding = s.IsBidding(cur);
    const bool answering = stage != SKAT_GS_NO_BIDS_YET && s.IsAnswering(cur);
    s.SetPlayerToMove(cur);
    // The pause leaves time to follow the bid. Between two computer players it is cut short: with
    // a play delay of 5 it is 26 ticks normally and 6 between them.
    int delay = Delay(0) * 4 + 6;
    bool auctionOver = false;
    int event = 0;
    if (!passed) {
        event = 2;
        if (stage == SKAT_GS_NO_BIDS_YET) {
            AwardAuction(cur);
            auctionOver = true;
            DebugPrintf("== BID:  Player %d won bid on NO_BIDS_YET\n", cur);
        } else {
            if (bidding) {
                s.SetLastRaiser(cur);
                DebugPrintf("== BID:  Player %d raised bid to %d\n", cur, s.GetBid());
            } else {
                event = 3;
                DebugPrintf("== BID:  Player %d accepted %d bid\n", cur, s.GetBid());
            }
            if (!IsHuman(cur) && !IsHuman(s.GetNextPlayer(cur)))
                delay = Delay(0) + 1;
            // No higher bid exists, so once the answering player holds the top value there is
            // nothing left to ask and that player wins the auction.
            if (s.GetBid() == SkatState::GetMaxBid() && answering) {
                AwardAuction(cur);
                auctionOver = true;
            } else {
                s.SetCurrentPlayer(s.GetNextPlayer(cur));
            }
            if (IsHuman(cur))
                s.SetPlayerToMove(s.GetCurrentPlayer());
        }
    } else {
        event = 4;
        DebugPrintf("== BID:  Player %d passed\n", cur);
        switch (stage) {
        case SKAT_GS_AUCTION_FM:
            // At the top value the bidder cannot go higher, so an answering player who passes
            // hands the game to the next player without the dealer being asked.
            if (s.GetBid() == SkatState::GetMaxBid() && answering) {
                AwardAuction(s.GetNextPlayer(cur));
                auctionOver = true;
            } else {
                s.SetGameStage(SKAT_GS_AUCTION_MR);
                s.SetCurrentPlayer(s.GetDealer());
            }
            break;
        case SKAT_GS_AUCTION_MR:
            // A bid of 0 means that neither earlier round produced one, so forehand alone gets the
            // choice of opening or passing.
            if (s.GetBid() == 0) {
                s.SetGameStage(SKAT_GS_NO_BIDS_YET);
                s.SetCurrentPlayer(s.GetForehand());
            } else {
                // Two players have dropped out by now and the one without a pass flag is the
                // declarer. With 0 and 2 passed, the loop stops at 1.
                int i = 0;
                while (i < SKAT_NUM_PLAYERS && s.HasPassed(i))
                    ++i;
                if (GAME_ASSERT(i != SKAT_NUM_PLAYERS))
                    AwardAuction(i);
                auctionOver = true;
            }
            break;
        case SKAT_GS_NO_BIDS_YET:
            auctionOver = true;
            switch (s.GetRamschVersion()) {
            case SKATR_NONE:
                // A replay has no next hand to deal. The return skips both the Resume and the
                // event below, so the host's timed end is all that follows.
                if (m_host.IsReplaying()) {
                    if (IsHuman(cur))
                        m_host.UpdatePlaques(true);
                    m_host.RefreshTable(false);
                    m_host.EndReplayAfter(kReplayEndTicks);
                    return;
                }
                s.NewHand();
                if (s.IsGameOver()) {
                    s.SetGameStage(SKAT_GS_GAME_OVER);
                    gameOverShown = 0;
                }
                break;
            case SKATR_RAMSCH:
                s.SetContract(SKATCT_RAMSCH);
                ramschEffectPending = 1;
                s.SetCurrentPlayer(s.GetForehand());
                s.SetRamschStage(RAMSCH_GS_PLAYING);
                break;
            case SKATR_SCHIEBERAMSCH:
                s.SetContract(SKATCT_RAMSCH);
                ramschEffectPending = 1;
                // The grand bid round uses the same pass flags, so those from the auction must go
                // first; otherwise OnRamschGrandBid would take the round for finished after the
                // first pass.
                for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
                    s.SetPassed(p, false);
                s.SetCurrentPlayer(s.GetForehand());
                s.SetRamschStage(RAMSCH_GS_GRAND_BID);
                break;
            default: GAME_ASSERT(false); break;
            }
            break;
        default: GAME_ASSERT(false); break;
        }
    }
    if (IsHuman(cur))
        m_host.UpdatePlaques(true);
    m_host.Resume(delay);
    s.SetLastEvent(event, cur, true, auctionOver);
}

// Shared by the ways of winning the auction. The matador question is settled here, before the skat
// is picked up. A human first gets the stage with the pick-up dialog, while a computer player
// decides on a hand game within the exchange stage itself.
void SkatGame::AwardAuction(int p)
{
    SkatState& s = State();
    s.SetDeclarer(p);
    s.SetSkatLowersMatadors(s.ComputeSkatLowersMatadors());
    s.SetGameStage(IsHuman(p) ? SKAT_GS_PICKUP_SKAT : SKAT_GS_EXCHANGE_SKAT);
    s.SetCurrentPlayer(p);
}

void SkatGame::OnRamschGrandBid()
{
    SkatState& s = State();
    const int cur = s.GetCurrentPlayer();
    const bool passed = s.HasPassed(cur);
    int event = 0;
    bool auctionOver = false;
    if (!passed) {
        DebugPrintf("== BID:  Player %d accepts Grand Ramsch Bid\n", cur);
        event = 6;
        s.SetRamschStage(RAMSCH_GS_GRAND);
        s.SetContract(SKATCT_GRAND);
        s.SetDeclarer(cur);
        // The grand bidder never sees the skat, so this counts as a hand game, which also opens
        // the announcements in StepChooseContract.
        s.SetHandGame(true);
        auctionOver = true;
    } else {
        DebugPrintf("== BID:  Player %d passed Ramsch Grand bid\n", cur);
        event = 4;
        AdvancePlayer(true);
        if (IsHuman(cur))
            s.SetPlayerToMove(s.GetCurrentPlayer());
        // The turn has come round to somebody who already passed, so all three have declined. The
        // skat is noted as it lies before anyone can exchange it, and forehand is the first to be
        // offered it.
        if (s.HasPassed(s.GetCurrentPlayer())) {
            s.SetCurrentPlayer(s.GetForehand());
            s.SetOriginalSkat(s.GetSkat()[0], s.GetSkat()[1]);
            s.SetRamschStage(RAMSCH_GS_EXCHANGE_SKAT);
            ramschEffectPending = 1;
            auctionOver = true;
        }
    }
    if (IsHuman(cur))
        m_host.UpdatePlaques(true);
    m_host.Resume(Delay(0) * 5 + 10);
    s.SetLastEvent(event, cur, passed, auctionOver);
}

// Ends one player's turn with the Schieberamsch skat. The took-skat flag of the current player
// must be read before the turn advances; when the turn is back at forehand, all three have had
// theirs and play begins.
void SkatGame::OnSkatPushed()
{
    SkatState& s = State();
    const int cur = s.GetCurrentPlayer();
    DebugPrintf("== SCHIEBERAMSCH EXCHANGE SKAT:  Player %d done exchanging\n", cur);
    if (!s.GetTookRamschSkat(cur))
        m_host.PlaySound(SKAT_SOUND_DOUBLED);
    AdvancePlayer(true);
    if (s.GetCurrentPlayer() == s.GetForehand()) {
        s.SetRamschStage(RAMSCH_GS_PLAYING);
        ramschEffectPending = 1;
    } else {
        s.SetRamschStage(RAMSCH_GS_EXCHANGE_SKAT);
    }
}

void SkatGame::OnContractDeclared()
{
    SkatState& s = State();
    // Forehand leads to the first trick whoever declared, so from here on the declarer has to be
    // asked for by GetDeclarer, not as the current player.
    s.SetCurrentPlayer(s.GetForehand());
    if (s.GetRamschStage() == RAMSCH_GS_GRAND)
        s.SetRamschStage(RAMSCH_GS_PLAYING);
    else
        s.SetGameStage(SKAT_GS_PLAYING);
    DebugPrintf("== MAKE CONTRACT:  Player %d declares %s contract\n", s.GetDeclarer(),
                SkatState::GetContractName(s.GetContract()));
    if (s.GetAnnouncements() != 0) {
        m_host.PlaySound(SKAT_SOUND_ANNOUNCED);
        m_host.UpdateTags(s.GetDeclarer());
        if (s.IsOpenAnnounced())
            showOpenHandPending = 1;
    }
}

// The current player is the one who gives up; fromOpponent only picks the caption of the question.
// A human who declines leaves the state untouched. Otherwise the hand goes to scoring with
// scorePending set, without playing out the tricks.
bool SkatGame::Concede(bool fromOpponent)
{
    SkatState& s = State();
    const int cur = s.GetCurrentPlayer();
    if (IsHuman(cur)) {
        const std::string caption = GetText(fromOpponent ? SKAT_TEXT_SCHENKEN_CAPTION : SKAT_TEXT_GIVE_UP_CAPTION);
        if (m_host.DoMessageBox(GetText(SKAT_TEXT_GIVE_UP_QUESTION), caption.c_str(), MB_YESNO) != IDYES)
            return false;
    }
    DebugPrintf("== CONCEDE:  Player %d concedes...\n", cur);
    s.SetConcededPlayer(cur);
    s.SetGameStage(SKAT_GS_SCORING);
    scorePending = 1;
    m_host.PlaySound(SKAT_SOUND_CONCEDED);
    m_host.Resume(0);
    return true;
}

void SkatGame::SayKontra()
{
    SkatState& s = State();
    const int cur = s.GetCurrentPlayer();
    s.SetMultiplier(2);
    m_host.HideKontraButton();
    m_host.PlaySound(SKAT_SOUND_DOUBLED);
    s.SetDoubledInTrick(cur, s.GetTrickNumber());
    DebugPrintf("== KONTRA:  Player %d says %s...\n", cur, s.GetMultiplier() == 2 ? "Kontra" : "Re");
    Remark(8, 0, cur);
}

void SkatGame::OnRamschEffect()
{
    ramschEffectPending = 0;
    m_host.RunRamschEffectScript();
}

void SkatGame::NextHand()
{
    GAME_ASSERT(!skatState->IsGameOver());
    State().NewHand();
    // Set after NewHand, so that the next Step deals whatever stage the state was left in.
    State().SetGameStage(SKAT_GS_DEAL_CARDS);
    m_host.Resume(0);
}

void SkatGame::ReviewLastTrick()
{
    if (State().CanReviewLastTrick())
        m_host.StartTrickReview();
}

// --- The human's choices.

void SkatGame::HumanBid(i32 bid)
{
    State().SetBid(bid);
    OnBid();
}

void SkatGame::HumanHold()
{
    SkatState& s = State();
    // When nobody has bid, forehand has no bid to hold and raises instead. In the other rounds the
    // bid stays as it is and only the player's answer is noted.
    if (s.GetGameStage() == SKAT_GS_NO_BIDS_YET)
        s.RaiseBid();
    else
        s.SetHasBid(s.GetCurrentPlayer(), true);
    OnBid();
}

void SkatGame::HumanPass()
{
    State().SetPassed(State().GetCurrentPlayer(), true);
    OnBid();
}

void SkatGame::HumanRamschGrandBid(bool take)
{
    if (take)
        State().SetBid(18);
    else
        State().SetPassed(State().GetCurrentPlayer(), true);
    OnRamschGrandBid();
}

void SkatGame::HumanPickUpSkat(bool take)
{
    SkatState& s = State();
    const int cur = s.GetCurrentPlayer();
    // In Schieberamsch, taking the skat leads to the exchange stage and pushing it on ends the
    // turn at once. After an auction, refusing it means a hand game, which skips the exchange and
    // goes straight to the contract.
    if (s.GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT) {
        if (take) {
            s.SetTookRamschSkat(cur, true);
            s.SetReceivedSkat(s.GetSkat()[0], s.GetSkat()[1]);
            s.SetGameStage(SKAT_GS_EXCHANGE_SKAT);
        } else {
            s.SetTookRamschSkat(cur, false);
            OnSkatPushed();
        }
    } else {
        s.SetHandGame(!take);
        s.SetGameStage(take ? SKAT_GS_EXCHANGE_SKAT : SKAT_GS_CHOOSE_CONTRACT);
    }
    m_host.Resume(0);
}

bool SkatGame::HumanDiscard(CardCode card1, CardCode card2)
{
    SkatState& s = State();
    const bool schiebe = s.GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT;
    // In Schieberamsch the skat goes round the table, so the one discarding is the current player
    // and not a declarer.
    const int p = schiebe ? s.GetCurrentPlayer() : s.GetDeclarer();
    if (!s.Discard(p, card1, card2))
        return false;
    if (schiebe)
        OnSkatPushed();
    else
        s.SetGameStage(SKAT_GS_CHOOSE_CONTRACT);
    m_host.Resume(0);
    return true;
}

void SkatGame::HumanDeclare(i32 contract, i32 announcements)
{
    SkatState& s = State();
    // A grand bid in the Ramsch has already fixed the contract, so whatever the dialog passed is
    // replaced.
    if (s.GetRamschStage() == RAMSCH_GS_GRAND)
        contract = SKATCT_GRAND;
    s.SetSortOrder(contract);
    s.SetContract(contract);
    s.SetAnnouncements(announcements);
    OnContractDeclared();
    m_host.Resume(0);
}

bool SkatGame::HumanConcedeContract()
{
    if (!Concede(false))
        return false;
    State().ChooseConcedeContract();
    return true;
}

bool SkatGame::HumanSchenken()
{
    GAME_ASSERT(skatState->GetGameStage() == SKAT_GS_PLAYING && skatState->CanSchenkenNow());
    return Concede(true);
}

bool SkatGame::HumanPlayCard(CardCode card)
{
    SkatState& s = State();
    const int cur = s.GetCurrentPlayer();
    // PlayCard comes last because it changes the state; a wrong stage or a computer's turn is
    // turned away before it is reached.
    if (s.GetGameStage() != SKAT_GS_PLAYING || !IsHuman(cur) || !s.PlayCard(cur, card))
        return false;
    m_host.RunPlayScript(cur, card, false);
    return true;
}

// --- The scripts' moments.

void SkatGame::EndDeal()
{
    // The preset cards go in before the state closes the deal, so the auction opens on the final
    // hands.
    ApplyDebugDeal();
    State().EndDeal();
}

void SkatGame::OnCardPlayed()
{
    SkatState& s = State();
    const int cur = s.GetCurrentPlayer();
    DebugPrintf("== PLAY:  Player %d played %s\n", cur, SkatTraceCard(s.GetTrickCard(cur, 0)).c_str());
    s.UpdateVoids();
    // After the third card the turn stays with the player who laid it; OnTrickDone relies on this
    // to know who played last.
    if (!s.IsTrickOver())
        AdvancePlayer(true);
}

void SkatGame::OnTrickDone()
{
    SkatState& s = State();
    GAME_ASSERT(skatState->IsTrickOver());
    const int winner = s.GetTrickWinnerOfCards();
    s.SetTrickWinner(winner, -1);
    // Taken before the winner becomes the current player, as the rest of the function is about
    // whoever played the last card.
    const int last = s.GetCurrentPlayer();
    s.SetCurrentPlayer(winner);
    const i32 contract = s.GetContract();
    if (contract == SKATCT_NULL || contract == SKATCT_RAMSCH || last == winner || !IsSkatPlayer(last))
        return;
    const int trick = s.GetTrickNumber();
    const CardCode lastCard = s.GetTrickCard(last, 0);
    int points = 0;
    for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
        if (p != last)
            points += SkatState::GetCardPoints(GetRank(s.GetTrickCard(p, 0)));
    const int led = s.GetLedSuit(false, trick);
    const bool followed = led != TRUMPS && GetSuit(lastCard) == led;
    // By skat's card values two cards without an ace or ten make at most 8, so more than 9 means
    // one of them is there. With clubs trumps, hearts ten and king on the table (14) and a spade
    // from the last player, the flag is set, provided that player or the winner is the declarer; a
    // defender leaving the trick to a partner is not marked.
    if (points > 9 && !s.IsTrump(lastCard) && (led == TRUMPS || !followed) &&
        (s.GetDeclarer() == last || s.GetDeclarer() == winner))
        s.SetDeclinedToTrump(last, true);
}

void SkatGame::SweepTrick() { State().NextTrick(); }

// Call it after SweepTrick, since it asks whether the trick just swept ended the hand. Each
// finished hand is sent to scoring, but the skat is shown only when the contract is not Null and
// Schwarz was not announced.
bool SkatGame::EndSweep()
{
    SkatState& s = State();
    if (!s.IsHandOver())
        return false;
    s.SetGameStage(SKAT_GS_SCORING);
    scorePending = 1;
    return s.GetContract() != SKATCT_NULL && !s.IsSchwarzAnnounced();
}

void SkatGame::BeginExchange()
{
    SkatState& s = State();
    // The request flag stays set when a human declined the claim. The trick number keeps the skat
    // shown after the tenth trick from playing out a hand that is already complete.
    if (s.GetRequestedFinishHandEarly() && s.GetTrickNumber() < SKAT_HAND_SIZE) {
        s.FinishHandEarly();
        s.SetGameStage(SKAT_GS_SCORING);
    }
}

void SkatGame::EndExchange()
{
    SkatState& s = State();
    // A human still has to choose two cards, and HumanDiscard moves the stage on instead.
    if (s.IsCurrentPlayerHuman())
        return;
    if (s.GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT)
        OnSkatPushed();
    else if (s.GetGameStage() == SKAT_GS_EXCHANGE_SKAT)
        s.SetGameStage(SKAT_GS_CHOOSE_CONTRACT);
}

// --- Saving.

void SkatGame::SaveState(u8* block) const { State().WriteSaveBlock(block); }

bool SkatGame::RestoreState(const u8* block, size_t size)
{
    // Stopped before the block is read, so no script acts on half-replaced state. A refused block
    // returns false with the host stopped and no further Step requested.
    m_host.StopAll();
    if (!State().RestoreSaveBlock(block, size))
        return false;
    m_host.RefreshTable(false);
    m_host.Resume(0);
    return true;
}
