/*
 * Runs the room's steps and carries out the deal, the discards to the crib, the cut and the
 * dispatch of moves. RunState performs one step; a step then either asks the host for a wait or a
 * script, or leaves input open for a human, and the flow goes on at the next NextAction.
 * AdvanceHand is the junction that the early steps return to: it picks the next step from the
 * crib, the starter and the pegged cards. Choices of human and computer alike become a
 * CribMoveRecord, and ApplyMove changes the table from that record. The turn index m_turn is
 * shared by nearly all steps and also decides who deals next.
 */
#include "games/cribbage/CribGame.h"

#include "base/Assert.h"
#include "base/MessageBox.h"
#include "base/RandomNumbers.h"
#include "card/OldCard.h"
#include "card/TableContext.h"
#include "card/TableText.h"
#include "base/MessageTexts.h"
#include "games/cribbage/CribDiscard.h"
#include "games/cribbage/CribResources.h"

CribGame* cribGame = nullptr;

namespace {

constexpr const char* kSource = "card\\cribgame";
constexpr i32 kHandSize = 6;
constexpr i32 kCribSize = 4;
constexpr i32 kStartPause = 10;

TableContext& Table() { return GetTableContext(); }

} // namespace

// Without a settings block in the table context, the static defaults are filled again on each
// call, so a value written through the returned pointer would not last beyond the next call.
u8* CribGame::Settings() const
{
    static u8 defaults[CRIB_SETTINGS_SIZE];
    if (u8* block = Table().GetGameSpecificSettings(CRIB_GAME_ID))
        return block;
    InitCribSettings(defaults);
    return defaults;
}

i32 CribGame::GetSkill() const { return GetCribSetting(Settings(), CRIB_SKILL); }
i32 CribGame::GetHandOrder() const { return GetCribSetting(Settings(), CRIB_HAND_ORDER); }
bool CribGame::IsMatchOn() const { return GetCribSetting(Settings(), CRIB_MATCH) != 0; }
bool CribGame::IsMugginsOn() const { return GetCribSetting(Settings(), CRIB_MUGGINS) != 0; }
i32 CribGame::GetTrackSide() const { return GetCribSetting(Settings(), CRIB_TRACK_SIDE); }
i32 CribGame::GetPegColour() const { return GetCribSetting(Settings(), CRIB_PEG_COLOUR); }

// Pegs are put back only before the first cut of a game and only for a player still at 0, so a
// changed option cannot disturb a score already on the board.
void CribGame::RefreshAfterSettings()
{
    if (!m_atStartOfGame || !m_playersMade)
        return;
    for (CribPlayer& player : m_players)
        if (player.GetScore() == 0)
            player.ResetPegs(IsMatchOn(), GetTrackSide());
}

bool CribGame::IsHuman(i32 player) const { return Table().IsPlayerHuman(player); }
bool CribGame::AreBothHuman() const { return IsHuman(0) && IsHuman(1); }

// The smaller sequences come first: an active peg move, then a discard under way, each take this
// call for themselves. The numbered step waits until both are over, so m_state may already name a
// step that has not begun.
void CribGame::NextAction()
{
    if (m_pegMove.active) {
        PegStep();
        return;
    }
    if (m_cribMover >= 0) {
        NextCribCard();
        return;
    }
    RunState();
}

void CribGame::RunState()
{
    const i32 state = m_state;
    m_running = state;
    // The following state is set before the step runs, so a step only assigns m_state when it
    // wants another successor. For example kCribShowHand leads to kCribShowCrib by default, while
    // kCribDealPause overrides it to go back to kCribStartDeal.
    if (state >= 0 && state < kCribStates - 1)
        m_state = state + 1;
    switch (state) {
    case kCribStartDeal: StartDeal(); Wait(kStartPause); break;
    case kCribRecordDeal: RecordDeal(); break;
    case kCribDeal: m_host.RunDealScript(); break;
    case kCribHub: AdvanceHand(); break;
    case kCribComputerToCrib: ComputerToCrib(); break;
    case kCribHumanToCrib: HumanToCrib(); break;
    case kCribCut: CutStarter(); break;
    case kCribPegTurn: StartPegTurn(); break;
    case kCribGo: {
        CribMoveRecord move;
        move.type = kCribMovePlay;
        move.data[0] = kCribSayGo;
        SubmitMove(move);
        break;
    }
    case kCribScorePlay: ScorePeggingPlay(); break;
    case kCribNextPegTurn:
        m_quickCount = GetCribSetting(Settings(), CRIB_QUICK_COUNT) != 0;
        // Set before the call so that a state chosen inside NextPegTurn wins over this one.
        m_state = kCribShowHand;
        NextPegTurn();
        break;
    case kCribPeggingDone:
        m_quickCount = GetCribSetting(Settings(), CRIB_QUICK_COUNT) != 0;
        m_state = m_quickCount ? kCribQuickHand : kCribShowHand;
        if (m_quickCount)
            QuickStart();
        Wait(0);
        break;
    case kCribQuickHand: QuickHandPoints(); break;
    case kCribQuickCrib: QuickCribPoints(); break;
    case kCribQuickShow: ShowCribFaces(); m_host.ShowQuickCounts(); break;
    case kCribQuickEnd: QuickEnd(); Wait(0); break;
    case kCribShowHand: ShowHand(); break;
    case kCribShowCrib: ShowCrib(); break;
    case kCribDealEnd:
        if (m_log)
            m_log->OnDealEnd();
        Wait(50);
        break;
    case kCribDealPause: m_state = kCribStartDeal; Wait(50); break;
    case kCribEndGame: EndGame(false); break;
    case kCribNewGamePause: m_state = kCribStartDeal; Wait(60); break;
    case kCribWinAnimation: m_state = kCribEndGame; m_host.PlayWinAnimation(); break;
    default: Assert("false", "card\\cribroom", __LINE__); break;
    }
}

void CribGame::StartDeal()
{
    m_moveRunning = m_dealFinished = m_showStage = m_inputOpen = false;
    m_wonGame = m_matchWon = m_lastCardPending = false;
    // AdvanceHand takes a null starter as the sign that the cut is still to come, so last deal's
    // card must be cleared here.
    m_starter = nullptr;
    m_saveEnabled = false;
    m_deck.ResetAndShuffle();
    if (!m_playersMade) {
        for (i32 i = 0; i < 2; ++i)
            Player(i).Init(i, GetTrackSide());
        m_playersMade = true;
    }
    // Must come before SetDealer: on the first deal of a game SetupDeal sets the turn to 0, which
    // would overwrite the turn given to the dealer.
    SetupDeal();
    if (m_firstDealOfGame) {
        SetDealer(GetCribSetting(Settings(), CRIB_FIRST_DEALER));
        m_firstDealOfGame = false;
    } else {
        SetDealer(-1);
    }
    m_host.Refresh();
}

void CribGame::SetupDeal()
{
    m_quickCount = GetCribSetting(Settings(), CRIB_QUICK_COUNT) != 0;
    ++m_dealNumber;
    if (m_dealNumber == 1)
        m_atStartOfGame = true;
    m_crib.Setup(CribHand::kCribNumber);
    m_crib.Reset();
    for (CribPlayer& player : m_players) {
        player.cribDone = false;
        player.cribPassCard1 = player.cribPassCard2 = -1;
        player.Hand().Reset();
    }
    // Scores, pegs and queued events are cleared only on deal 1; later deals of the same game
    // carry the scores on.
    if (m_dealNumber == 1) {
        for (CribPlayer& player : m_players)
            player.ResetForNewGame(IsMatchOn(), GetTrackSide());
        ClearScoreEvents();
        m_peg = {};
        HidePegBubble();
        SetTurn(0);
    }
    m_goEnabled = m_goShown = false;
    m_trayShown = false;
    m_trayCount = 0;
    m_trick.Reset();
    m_pegged.clear();
    m_countStarts = 0;
    m_countShown = false;
}

void CribGame::SetTurn(i32 turn) { m_turn = turn; }

void CribGame::SwitchTurn() { SetTurn(1 - m_turn); }

// With -1 the deal goes to whoever does not hold the turn at this moment, so a step that leaves
// m_turn elsewhere at the end of a deal changes the next dealer. Either way the dealer holds the
// turn afterwards, which DealOneCard relies on.
void CribGame::SetDealer(i32 choice)
{
    if (choice == -1) {
        SwitchTurn();
    } else {
        const bool odd = m_gameNumber % 2 == 1;
        // Choice 2 draws at random; 0 and 1 name the dealer of odd games and swap in even ones.
        // With choice 0, game 1 gives player 0, while in game 2 the comparison is true == false,
        // which gives player 1.
        const i32 dealer = choice == 2 ? RandomBelow(2) : (choice == 0) == odd ? 0 : 1;
        SetTurn(dealer);
    }
    Current().isDealer = true;
    Other().isDealer = false;
}

i32 CribGame::GetDealerIndex() const
{
    for (i32 i = 0; i < 2; ++i)
        if (Player(i).isDealer)
            return i;
    return -1;
}

// The shuffled order goes into the record card by card and comes back through SetOrder in
// ApplyMove, so the cards are dealt from the record and not straight from the shuffle.
void CribGame::RecordDeal()
{
    CribMoveRecord move;
    move.type = kCribMoveDeal;
    for (i32 i = 0; i < CribDeck::kSize; ++i)
        move.data[static_cast<size_t>(i)] = CribPackCard(*m_deck.GetCard(i));
    SubmitMove(move);
}

i32 CribGame::FirstDealPlayer() const { return GetDealerIndex() == 1 ? 0 : 1; }

bool CribGame::DealOneCard(i32 player)
{
    CribCard* card = m_deck.DealCard();
    // Returning true ends the loop in DealAll when no card could be drawn.
    if (!VEK_ASSERT(card != nullptr, kSource))
        return true;
    CribHand& hand = Player(player).Hand();
    hand.AddCard(card);
    // The bottom hand is dealt face up, the top one face down; two humans see only backs.
    card->faceUp = !AreBothHuman() && hand.GetHandNumber() == 0;
    // The turn is still the dealer's and the other player was served first, so the dealer's sixth
    // card is the twelfth and last. Were m_turn the other player, the deal would stop after
    // eleven.
    if (hand.Size() == kHandSize && hand.GetHandNumber() == m_turn)
        m_dealFinished = true;
    return m_dealFinished;
}

void CribGame::DealAll()
{
    // The loop condition does the dealing; the body stays empty and the players alternate until
    // the last card is out.
    for (i32 player = FirstDealPlayer(); !DealOneCard(player); player = 1 - player) {
    }
    FinishDeal();
}

void CribGame::FinishDeal()
{
    // Preset cards go in before the log is told, so that the log reports the deal as it will be
    // played.
    ApplyPresetDeal();
    if (m_log)
        m_log->OnDeal(m_dealNumber, GetDealerIndex(), m_deck);
    m_state = kCribHub;
}

// The tests run in the order of play, and each relies on the ones before it having been passed:
// crib full, starter cut, a card pegged. SetupDeal resets all three, which is what sends a new
// deal through them again.
void CribGame::AdvanceHand()
{
    if (m_crib.Size() < kCribSize) {
        if (AreBothHuman()) {
            ShowBothBacks();
            // The turn starts with the dealer, so the first switch lets the other player discard;
            // on the second visit the crib holds two cards and the switch brings the dealer.
            SwitchTurn();
            m_state = kCribHumanToCrib;
        } else {
            m_state = kCribComputerToCrib;
        }
        m_host.Refresh();
        Wait(0);
        return;
    }
    if (!m_starter) {
        if (AreBothHuman())
            ShowBothBacks();
        m_atStartOfGame = false;
        m_state = kCribCut;
        Wait(0);
        return;
    }
    if (m_trick.GetTotal() == 0) {
        m_goShown = true;
        m_countShown = true;
        m_state = kCribPegTurn;
        m_host.Refresh();
        Wait(IsHuman(m_turn) ? 0 : MoveDelay());
        return;
    }
    // The points of the last play are scored only once no event is queued. Until then each visit
    // announces one event and names this step again as the next.
    if (m_eventCount == 0) {
        const i32 points = Current().Hand().GetScore();
        if (m_trick.GetTotal() == CribTrick::kMaxCards) {
            m_moveRunning = false;
            if (!IsHuman(m_turn) && m_trick.GetCount() != 31)
                m_lastCardPending = true;
            m_state = kCribPeggingDone;
        } else {
            m_state = kCribNextPegTurn;
        }
        if (points == 0)
            Wait(0);
        else
            ScorePoints(Current(), points, false, false);
        return;
    }
    m_state = kCribHub;
    AnnounceEvent(kCribEventNone, true);
}

void CribGame::ComputerToCrib()
{
    i32 chosen = -1;
    // One computer player is served per visit. When none is left to discard, the step falls
    // through to the human's, already set as the next state.
    for (i32 i = 0; i < 2 && chosen < 0; ++i)
        if (!Player(i).cribDone && !IsHuman(i))
            chosen = i;
    m_state = kCribHumanToCrib;
    if (chosen < 0) {
        Wait(0);
        return;
    }
    if (m_turn != chosen)
        SwitchTurn();
    ChooseCribDiscards(Current(), GetSkill());
    SubmitCribDiscard();
    Current().cribDone = true;
}

void CribGame::HumanToCrib()
{
    if (!IsHuman(m_turn))
        SwitchTurn();
    m_trayShown = true;
    if (AreBothHuman()) {
        // The box names the player before the hand is turned up, so the cards that AdvanceHand
        // turned down stay hidden until it has been answered.
        m_host.DoMessageBox(FormatTableText(GetText(CRIB_TEXT_DISCARD_PROMPT), {Table().GetPlayerName(m_turn)}).c_str(),
                            GetText(CRIB_TEXT_TITLE), 0);
        FaceCurrentHand();
    }
    // No wait is requested here: the flow rests until ConfirmCrib submits the two cards.
    m_inputOpen = true;
    m_saveEnabled = true;
    m_host.Refresh();
}

bool CribGame::IsCardClickable(const CribCard& card) const
{
    // With no card that fits, Go is the move; a card offered then is told so.
    const bool mustSayGo = m_goEnabled && m_running == kCribPegTurn && IsHuman(m_turn);
    return (m_inputOpen || mustSayGo) && card.owner == m_turn && !card.inCrib && !card.played && !m_moveRunning;
}

void CribGame::OnCardClicked(CribCard& card)
{
    if (!IsCardClickable(card))
        return;
    // The test is on m_running, the step that ran last, because m_state already names its
    // successor while a human is choosing.
    if (m_running == kCribHumanToCrib) {
        if (!card.inTray && m_trayCount >= 2)
            RefuseCard(CRIB_TEXT_TRAY_FULL);
        else
            ToggleTray(card);
    } else if (m_running == kCribPegTurn) {
        if (m_trick.CanPlay(card))
            SubmitPlay(card);
        else
            RefuseCard(m_goEnabled ? CRIB_TEXT_PRESS_GO : CRIB_TEXT_PAST_31);
    }
}

void CribGame::RefuseCard(i32 text)
{
    m_host.DoMessageBox(FormatTableText(GetText(text), {std::to_string(m_trick.GetCount())}).c_str(),
                        GetText(CRIB_TEXT_TITLE), MB_OK);
}

bool CribGame::OnCardReleased(CribCard& card, const CribRect& r, i32 x, i32 y)
{
    if (!IsCardClickable(card))
        return false;
    if (m_running == kCribHumanToCrib) {
        // Taking the card out first lets it be dropped back into a full tray: the count goes from
        // 2 to 1 and then to 2 again. Dropped outside, the card stays out of the tray.
        if (card.inTray)
            RemoveFromTray(card);
        if (!CRIB_TRAY_RECT.Contains(x, y))
            return false;
        if (m_trayCount >= 2) {
            RefuseCard(CRIB_TEXT_TRAY_FULL);
            return false;
        }
        AddToTray(card);
        return true;
    }
    // In the pegging it is enough that the card's rectangle overlaps the play area, whereas the
    // tray needs the pointer itself inside.
    const CribRect& area = CRIB_PLAY_RECTS[m_turn];
    if (m_running != kCribPegTurn ||
        !RectsOverlap(area.left, area.top, area.right, area.bottom, r.left, r.top, r.right, r.bottom))
        return false;
    if (!m_trick.CanPlay(card)) {
        RefuseCard(m_goEnabled ? CRIB_TEXT_PRESS_GO : CRIB_TEXT_PAST_31);
        return false;
    }
    return SubmitPlay(card);
}

void CribGame::ToggleTray(CribCard& card)
{
    if (card.inTray)
        RemoveFromTray(card);
    else if (m_trayCount < 2)
        AddToTray(card);
}

void CribGame::AddToTray(CribCard& card)
{
    CribPlayer& player = Current();
    if (card.inTray || m_trayCount >= 2 || player.Hand().IndexOf(&card) < 0)
        return;
    m_host.PlaySound(CRIB_SOUND_TRAY, false);
    card.inTray = true;
    ++m_trayCount;
    const i32 index = player.Hand().IndexOf(&card);
    // The slots hold places in the hand, with -1 for a free one. If the first card is taken back,
    // the next one added fills slot 1 again while slot 2 keeps its card.
    if (player.cribPassCard1 == -1) {
        player.cribPassCard1 = index;
        player.cribPassRank1 = card.rank;
    } else {
        player.cribPassCard2 = index;
        player.cribPassRank2 = card.rank;
    }
    m_moveRunning = false;
    m_host.Refresh();
}

void CribGame::RemoveFromTray(CribCard& card)
{
    CribPlayer& player = Current();
    if (!card.inTray)
        return;
    card.inTray = false;
    --m_trayCount;
    m_host.PlaySound(CRIB_SOUND_TRAY, false);
    const i32 index = player.Hand().IndexOf(&card);
    if (player.cribPassCard1 == index) {
        player.cribPassCard1 = -1;
        player.cribPassRank1 = 0;
    } else if (player.cribPassCard2 == index) {
        player.cribPassCard2 = -1;
        player.cribPassRank2 = 0;
    }
    m_host.Refresh();
}

void CribGame::ConfirmCrib()
{
    // Two cards in the tray mean that both slots hold a hand index, as SubmitCribDiscard needs.
    // Input is closed below before the move goes out, so a second press is ignored.
    if (m_running != kCribHumanToCrib || m_trayCount != 2 || !m_inputOpen)
        return;
    m_host.PlaySound(CRIB_SOUND_BUTTON, false);
    m_saveEnabled = false;
    m_inputOpen = false;
    m_trayCount = 0;
    m_trayShown = false;
    Current().cribDone = true;
    SubmitCribDiscard();
}

void CribGame::SubmitCribDiscard()
{
    CribMoveRecord move;
    move.type = kCribMovePlay;
    move.data[0] = kCribToCrib;
    move.data[1] = static_cast<u8>(Current().cribPassCard1);
    move.data[2] = static_cast<u8>(Current().cribPassCard2);
    move.data[3] = static_cast<u8>(m_turn);
    SubmitMove(move);
}

void CribGame::StartCribMove()
{
    m_cribMover = m_turn;
    m_cribCardNumber = 1;
    CribPlayer& player = Current();
    // Both cards are looked up before either leaves the hand, since removing one can shift the
    // places of the others.
    const CribCard& first = *player.Hand().At(player.GetCribPassCard(1));
    const CribCard& second = *player.Hand().At(player.GetCribPassCard(2));
    if (m_log)
        m_log->OnCribCards(m_turn, first, second);
    NextCribCard();
}

// One chosen card after the other, the higher index first so that the lower stays valid.
void CribGame::NextCribCard()
{
    CribPlayer& player = Player(m_cribMover);
    // Numbers 1 and 2 each move a card; the call with 3 finishes. Setting m_cribMover to -1 hands
    // NextAction back to the numbered steps.
    if (m_cribCardNumber > 2) {
        m_cribMover = -1;
        player.cribDone = true;
        m_state = kCribHub;
        m_host.Refresh();
        Wait(0);
        return;
    }
    CribCard* card = player.Hand().At(player.GetCribPassCard(m_cribCardNumber));
    if (!VEK_ASSERT(card != nullptr, kSource))
        return;
    player.Hand().RemoveCard(card);
    m_crib.AddCard(card);
    card->inTray = false;
    ++m_cribCardNumber;
    m_host.RunCardToCrib(player.GetPlayerIndex(), m_deck.IndexOf(card));
}

void CribGame::CutStarter()
{
    m_state = kCribHub;
    // From here the turn is with the player who did not deal, who therefore leads the pegging, and
    // Other() is the dealer, who gets the 2 points when the starter's rank is 11.
    if (Current().isDealer)
        SwitchTurn();
    m_starter = m_deck.DealCard();
    if (!VEK_ASSERT(m_starter != nullptr, kSource))
        return;
    m_starter->faceUp = true;
    if (m_log)
        m_log->OnStarter(*m_starter);
    m_host.Refresh();
    if (m_starter->rank != 11) {
        Wait(0);
        return;
    }
    ShowPegBubble(true, false, -1);
    if (!IsHuman(1 - m_turn))
        AnnounceEvent(kCribEventHeels, false);
    ScorePoints(Other(), 2, false, false);
}

void CribGame::SubmitMove(const CribMoveRecord& move) { ApplyMove(move); }

void CribGame::ApplyMove(const CribMoveRecord& move)
{
    switch (move.type) {
    case kCribMoveNone:
    case kCribMoveSeed: return;
    case kCribMoveDeal:
        m_deck.SetOrder(move.data.data());
        m_state = kCribDeal;
        m_host.PlaySound(CRIB_SOUND_SHUFFLE, true);
        return;
    case kCribMovePlay:
        if (move.data[0] == kCribToCrib) {
            // The mask keeps the index at 0 or 1. StartCribMove then works on the current player,
            // so this byte has to equal m_turn, as SubmitCribDiscard writes it.
            CribPlayer& player = Player(move.data[3] & 1);
            player.cribPassCard1 = move.data[1];
            player.cribPassCard2 = move.data[2];
            StartCribMove();
            return;
        }
        if (move.data[0] == kCribToCount) {
            ApplyPlay(move.data[1]);
            return;
        }
        if (move.data[0] == kCribSayGo) {
            if (IsHuman(m_turn)) {
                m_host.PlaySound(CRIB_SOUND_BUTTON, false);
                m_goEnabled = false;
            }
            ApplyGo();
            return;
        }
        break;
    default: break;
    }
    Assert("false", kSource, __LINE__);
}

// Cards in the crib or already pegged keep their face; only those still held are turned down.
void CribGame::ShowBothBacks()
{
    for (CribPlayer& player : m_players)
        for (i32 i = 0; i < player.Hand().Size(); ++i)
            if (CribCard* card = player.Hand().At(i); !card->inCrib && !card->played)
                card->faceUp = false;
}

void CribGame::FaceCurrentHand()
{
    CribHand& hand = Current().Hand();
    for (i32 i = 0; i < hand.Size(); ++i)
        if (CribCard* card = hand.At(i); !card->inCrib && !card->played)
            card->faceUp = true;
}

void CribGame::ShowCribFaces()
{
    for (i32 i = 0; i < m_crib.Size(); ++i)
        m_crib.At(i)->faceUp = true;
}

i32 CribGame::MoveDelay() const { return Table().GetPlayDelay(2); }

void CribGame::WaitForMove() { Wait(IsHuman(m_turn) ? 0 : MoveDelay()); }
