/*
 * Connects the Bridge flow and controller to the room on screen: BridgeRoomHost carries out what
 * the flow asks for, and BridgeRoom handles the menu, saved games and restarts of a deal. The host
 * moves cards or opens a dialog, and the flow goes on when a wait or a motion ends or a dialog
 * closes. The host's dialogs are built at first use and then kept. A menu command that rewinds the
 * deal first closes the table, then steps the engine back to an earlier state and last sends the
 * flow to dispatch.
 */
#include "games/bridge/table/BridgeRoom.h"

#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "card/RoomFlow.h"
#include "card/TableScript.h"
#include "card/TableText.h"
#include "games/bridge/model/BridgeAssert.h"
#include "games/bridge/table/BridgeDealScript.h"
#include "games/bridge/table/BridgeSaveRestoreDialog.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "veklib/vekMenu.h"
#include "veklib/vekShell.h"

// The links between the room's parts. The constructor of BridgeRoomDisplay and the host's Game()
// use bridgeGame without a check, so the controller has to exist before them.
BridgeRoom* bridgeRoom = nullptr;
BridgeGame* bridgeGame = nullptr;
BridgeFlow* bridgeFlow = nullptr;
BridgeNoPart* bridgeComputerPart = nullptr;
BridgeRoomDisplay* bridgeDisplay = nullptr;

namespace {

constexpr i32 kTextTitle = 3111000;
constexpr i32 kTextCaption = 3111020;
constexpr i32 kMenuBridge = 3111001;
constexpr i32 kCmdScoreSheet = 3100000;
constexpr i32 kCmdShowAuction = 3111002;
constexpr i32 kCmdRedeal = 3111003;
constexpr i32 kCmdRebid = 3111004;
constexpr i32 kCmdReplay = 3111005;
constexpr i32 kCmdSaveHand = 3111006;
constexpr i32 kCmdPlaySavedHand = 3111007;
constexpr i32 kCmdIgnored = 100032;
constexpr i32 kTextScoreSheetItem = 3111107;
constexpr i32 kTextRedealQuestion = 3111034;
constexpr i32 kTextRebidQuestion = 3111035;
constexpr i32 kTextCannotReplay = 3111036;
constexpr i32 kTextReplayQuestion = 3111037;
constexpr i32 kTextNoDealYet = 3111038;
constexpr i32 kTextSavedHandQuestion = 3111039;
constexpr i32 kTextClaimQuestion = 112;
constexpr i32 kTextClaimNotice = 3100301;
constexpr i32 kSoundShuffle = 4001;
constexpr u32 kYesNo = 4;
constexpr int kYes = 6;

constexpr GettingStartedBullet kGettingStarted[] = {{3111098, 3}, {3111099, 5}, {3111110, 3}};
constexpr GameRoomInfo kRoomInfo{4, kTextTitle, kMenuBridge, kGettingStarted};

// Indexed by screen position: bottom, left, top, right.
const ShellPoint kSeatPlaces[4] = {{245, 325}, {10, 155}, {165, 10}, {530, 155}};
// West's plate ends at its hand's left edge (x 110), below its Dummy label (to y 283); North's
// starts at the bid box's right edge.
constexpr ShellPoint kWestPlate{110, 285};
constexpr ShellPoint kNorthPlate{200, 0};

// The engine's states from the start of one deal's dealing to its end.
bool IsInsideDeal(const BridgeState& bs)
{
    // Works by exclusion, so a state that is not listed counts as inside the deal. DealBegin is
    // outside: there a redeal would have nothing to step back over.
    return !(bs == BridgeState::Uninitialized || bs == BridgeState::Initialized || bs == BridgeState::MatchChoose ||
             bs == BridgeState::RubberBegin || bs == BridgeState::RubberEnd || bs == BridgeState::FourDealRubberBegin ||
             bs == BridgeState::FourDealRubberEnd || bs == BridgeState::DealBegin);
}

// Once the auction has been opened.
bool IsAfterAuctionBegin(const BridgeState& bs)
{
    // AuctionBegin itself counts, since only the two states of the dealing are taken out.
    return IsInsideDeal(bs) && !(bs == BridgeState::DealChoose || bs == BridgeState::DealChosen);
}

bool IsAfterPlayBegin(const BridgeState& bs)
{
    // Works by inclusion, unlike the two tests above: a state that is not listed bars the replay.
    // DealEnd is listed so that a finished deal can be replayed.
    return bs == BridgeState::PlayBegin || bs == BridgeState::PlayOpeningLeadWait ||
           bs == BridgeState::PlayOpeningLeadBegin || bs == BridgeState::PlayOpeningLeadChoose ||
           bs == BridgeState::PlayOpeningLeadEnd || bs == BridgeState::PlayDummyBegin ||
           bs == BridgeState::PlayTrickBegin || bs == BridgeState::PlayCardChoose || bs == BridgeState::PlayCardEnd ||
           bs == BridgeState::PlayTrickEnd || bs == BridgeState::DealEnd;
}

}  // namespace

// ---- script and display

void BridgeRoomScript::HandleState()
{
    // The script has no steps of its own. Its state goes to the flow, which decides what the step
    // does.
    if (bridgeFlow)
        bridgeFlow->Enter(GetState());
}

BridgeRoomDisplay::BridgeRoomDisplay() : BridgeDisplay(*bridgeGame) {}

// ---- the host on screen

BridgeRoomHost::BridgeRoomHost(BridgeRoom& room) : m_room(room) {}

BridgeRoomHost::~BridgeRoomHost() = default;

BridgeGame& BridgeRoomHost::Game() { return *bridgeGame; }

void BridgeRoomHost::Refresh()
{
    if (bridgeDisplay)
        bridgeDisplay->Refresh();
}

void BridgeRoomHost::SetNext(i32 nValue)
{
    // Only names the next state; waking the flow is the part of Resume. Without a script the value
    // is dropped.
    if (vekScript* pScript = m_room.GetScript())
        pScript->SetValue(nValue);
}

void BridgeRoomHost::Resume(int ticks)
{
    if (vekScript* pScript = m_room.GetScript())
        pScript->Wait(ticks);
}

void BridgeRoomHost::SpeakRemark(const SpeechRequest& request, int delayTicks)
{
    // The flow has named its next step already; the line's end only wakes it.
    SpeakScriptRemark(m_room.GetScript(), request, delayTicks);
}

int BridgeRoomHost::DoMessageBox(const char* text, const char* caption, u32 flags)
{
    return ShowMessageBox(text, caption, flags);
}

void BridgeRoomHost::CloseAll()
{
    // What could still wake the flow is stopped early: the sub-script, a spoken line, a card in
    // motion. Callers send the flow to a new state right after this, and a late cue could push it
    // on from there.
    if (vekScript* pScript = m_room.GetScript())
        if (pScript->GetSubScript())
            pScript->SetSubScript(nullptr);
    if (shell)
        shell->StopAllSpeech();
    if (bridgeDisplay) {
        for (i32 i = 0; i < 52; ++i) {
            BridgeCardActor* pCard = bridgeDisplay->GetDeckCard(i);
            pCard->Hide();
            // A card in flight cues the flow when it arrives, so hiding it is not enough.
            pCard->SetMotion(nullptr);
        }
    }
    // This and the next three calls put away only what has been built; none of them creates a
    // dialog.
    ShowAuction(false);
    ShowPlaySummary(false);
    CloseBidBox(false);
    CloseBidBox(true);
    // Only the sheet in slot 0, the one at the end of a deal, is closed. The review sheet may stay
    // open, since the flow does not wait for it.
    for (auto& pSheet : m_pSheets)
        if (pSheet && pSheet.get() == m_pSheets[0].get() && pSheet->IsOpen())
            pSheet->Close();
    if (bridgeDisplay) {
        for (i16 sh = 0; sh < 4; ++sh)
            bridgeDisplay->ShowDummyLabel(sh, false);
        bridgeDisplay->ClearHands();
    }
    m_room.HideSeatMarker();
    Game().CloseAll();
}

void BridgeRoomHost::ShowDealerMarker(i16 shPlayer)
{
    if (bridgeDisplay)
        bridgeDisplay->ShowDealerMarker(shPlayer);
}

void BridgeRoomHost::HideDealerMarker() { m_room.HideSeatMarker(); }

void BridgeRoomHost::ResetForDeal()
{
    if (bridgeDisplay)
        bridgeDisplay->ResetForDeal();
}

void BridgeRoomHost::PlayShuffleSound() { PlayTableSound(kSoundShuffle, m_room.GetScript()); }

void BridgeRoomHost::DealCards(u32 uDealNumber)
{
    // With no display there is no deal script to wake the flow later, so it is resumed at once.
    if (!bridgeDisplay) {
        Resume(0);
        return;
    }
    bridgeDisplay->SetFlowScript(m_room.GetScript());
    // The cards are arranged for this deal number before the script that deals them starts.
    bridgeDisplay->ArrangeForDeal(uDealNumber);
    m_room.RunScript(new BridgeDealScript);
}

void BridgeRoomHost::ShowHandFaces(i16 shPlayer)
{
    if (bridgeDisplay)
        bridgeDisplay->GetHandList(shPlayer).ShowCards(true);
}

BridgeCallDialog* BridgeRoomHost::GetBidBox(bool bRight, bool bMake)
{
    // Slot 0 is the box in the top left corner, slot 1 the one at 417, 163. With bMake false this
    // only looks, so closing a box that was never used builds nothing and answers null.
    std::unique_ptr<BridgeCallDialog>& pBox = m_pBidBoxes[bRight ? 1 : 0];
    if (!pBox && bMake) {
        // The callback captures the host, so the box must not outlive it; as the host's own member
        // it does not.
        pBox = std::make_unique<BridgeCallDialog>(Game(), [this] { EnableSave(false); });
        pBox->MoveTo(bRight ? 417 : 0, bRight ? 163 : 0);
        pBox->SetBackgroundView(BRIDGE_VIEW_BID_BOX, 0);
        pBox->Build();
        // The qualified name runs the plane's Close directly and skips any override in the dialog,
        // so a box just built is put away without further effects.
        pBox->vekPlane::Close();
    }
    return pBox.get();
}

void BridgeRoomHost::ShowBidBox(bool bRight)
{
    if (BridgeCallDialog* pBox = GetBidBox(bRight, true))
        pBox->Open();
    // The live auction stands beside the box in use.
    if (BridgeAuctionDialog* pAuction = GetAuctionDialog(false, false))
        pAuction->MoveTo(bRight ? 136 : 191, bRight ? 115 : 137);
}

BridgeAuctionDialog* BridgeRoomHost::GetAuctionDialog(bool bReview, bool bMake)
{
    std::unique_ptr<BridgeAuctionDialog>& pDialog = m_pAuctions[bReview ? 1 : 0];
    if (!pDialog && bMake) {
        pDialog = std::make_unique<BridgeAuctionDialog>(Game(), bReview);
        // The live auction starts at the place that goes with the first bid box; ShowBidBox moves
        // it to 136, 115 when the second one opens.
        pDialog->MoveTo(bReview ? 132 : 191, bReview ? 72 : 137);
        pDialog->Build();
        pDialog->vekPlane::Close();
    }
    return pDialog.get();
}

void BridgeRoomHost::ShowAuction(bool bShow)
{
    if (bShow) {
        GetAuctionDialog(false, true)->Open();
    } else if (BridgeAuctionDialog* pDialog = GetAuctionDialog(false, false)) {
        pDialog->vekPlane::Close();
    }
}

void BridgeRoomHost::ShowAuctionReview() { GetAuctionDialog(true, true)->Open(); }

BridgePlaySummaryDialog* BridgeRoomHost::GetPlaySummary(bool bMake)
{
    if (!m_pSummary && bMake) {
        m_pSummary = std::make_unique<BridgePlaySummaryDialog>(Game(), false);
        m_pSummary->MoveTo(3, 3);
        m_pSummary->SetBackgroundView(BRIDGE_VIEW_PLAY_SUMMARY, 0);
        m_pSummary->Build();
        m_pSummary->vekPlane::Close();
    }
    return m_pSummary.get();
}

void BridgeRoomHost::ShowPlaySummary(bool bShow)
{
    if (bShow)
        GetPlaySummary(true)->Open();
    else if (m_pSummary)
        m_pSummary->vekPlane::Close();
}

void BridgeRoomHost::UpdatePlaySummary()
{
    if (m_pSummary)
        m_pSummary->Update();
}

bool BridgeRoomHost::CloseBidBox(bool bRight)
{
    BridgeCallDialog* pBox = GetBidBox(bRight, false);
    // The answer is true only if a box was really open. ReconsiderTurn learns from it that a call
    // was being waited for.
    if (!pBox || !pBox->IsOpen())
        return false;
    pBox->vekPlane::Close();
    return true;
}

void BridgeRoomHost::TakeTrickCard(i16 shPlayer, BridgeCard bc)
{
    if (!bridgeDisplay)
        return;
    BridgeHandList& hand = bridgeDisplay->GetHandList(shPlayer);
    // The card leaves the hand's list first, then the rest are placed without it. The card itself
    // is not hidden, as it now belongs to the trick.
    hand.RemoveCard(bridgeDisplay->FindCardActor(bc));
    hand.PlaceCards();
}

void BridgeRoomHost::ForgetTrickCards()
{
    if (bridgeDisplay)
        bridgeDisplay->ForgetTrickCards();
}

void BridgeRoomHost::ShowDummy(i16 shDummy, i16 shDeclarerShown)
{
    if (!bridgeDisplay)
        return;
    bridgeDisplay->GetHandList(shDummy).ShowCards(true);
    bridgeDisplay->ShowDummyLabel(shDummy, true);
    // A negative number means that the declarer's hand is left as it is.
    if (shDeclarerShown >= 0)
        bridgeDisplay->GetHandList(shDeclarerShown).ShowCards(true);
}

void BridgeRoomHost::SweepTrick()
{
    if (bridgeDisplay) {
        // The display needs the script to wake the flow when the sweep is over. Without a display
        // the flow is resumed here, or it would go on waiting.
        bridgeDisplay->SetFlowScript(m_room.GetScript());
        bridgeDisplay->SweepTrick();
    } else {
        Resume(0);
    }
}

void BridgeRoomHost::HideTrick()
{
    if (bridgeDisplay)
        bridgeDisplay->HideTrick();
}

void BridgeRoomHost::LayOutDeal()
{
    if (!bridgeDisplay)
        return;
    // The hand lists are emptied first, so no card of an earlier layout is left in them.
    bridgeDisplay->ClearHands();
    bridgeDisplay->LayOutDeal(true);
}

void BridgeRoomHost::ClearHands()
{
    if (bridgeDisplay)
        bridgeDisplay->ClearHands();
}

void BridgeRoomHost::ClearClaimedCards()
{
    if (!bridgeDisplay)
        return;
    for (i16 sh = 0; sh < 4; ++sh) {
        BridgeHandList& hand = bridgeDisplay->GetHandList(sh);
        // Hidden before the list is cleared, because the list is the way to the cards still in
        // this hand.
        for (BridgeCardActor* pCard : hand.m_cards)
            pCard->Hide();
        hand.m_cards.clear();
        hand.PlaceCards();
        // A seat without a card in the trick answers null.
        if (BridgeCardActor* pTrick = bridgeDisplay->GetTrickCard(sh))
            pTrick->Hide();
    }
}

BridgeRubberScoreDialog* BridgeRoomHost::GetScoreSheet(bool bReview, bool bMake)
{
    std::unique_ptr<BridgeRubberScoreDialog>& pSheet = m_pSheets[bReview ? 1 : 0];
    if (!pSheet && bMake) {
        // Runs when the end-of-deal sheet is closed: the table is cleared first, then the flow
        // wakes. The review sheet gets an empty function, so a look at the score in the middle of
        // a deal does not move the flow.
        auto onResume = [this] {
            ClearHands();
            ShowPlaySummary(false);
            Resume(0);
        };
        pSheet = std::make_unique<BridgeRubberScoreDialog>(Game(), bReview, bReview ? std::function<void()>() : onResume);
        pSheet->MoveTo(151, 36);
        pSheet->SetBackgroundView(BRIDGE_VIEW_SCORE_SHEET, 0);
        pSheet->Build();
        pSheet->vekPlane::Close();
    }
    return pSheet.get();
}

void BridgeRoomHost::RefreshScoreSheets()
{
    for (auto& pSheet : m_pSheets)
        if (pSheet)
            pSheet->Refresh();
}

void BridgeRoomHost::ShowScoreSheet()
{
    BridgeRubberScoreDialog* pSheet = GetScoreSheet(false, true);
    // Comes after GetScoreSheet so that a sheet built just now is refreshed as well.
    RefreshScoreSheets();
    pSheet->Open(true);
}

void BridgeRoomHost::EnableSave(bool bEnable) { m_room.EnableSaveCommand(bEnable); }

bool BridgeRoomHost::AskClaim()
{
    return ShowMessageBox(GetText(kTextClaimQuestion), GetText(kTextCaption), kYesNo) == kYes;
}

void BridgeRoomHost::TellClaim(const char* pLeaderName)
{
    const std::string text = FormatTableText(GetText(kTextClaimNotice), {pLeaderName ? pLeaderName : ""});
    ShowMessageBox(text.c_str(), GetText(kTextCaption), 0);
}

const char* BridgeRoomHost::GetPlayerName(i16 shSeat) { return shell ? shell->GetPlayerName(shSeat) : ""; }

bool BridgeRoomHost::CanDiscardGame() { return m_room.CanDiscardGame(); }

// ---- the room

BridgeRoom::BridgeRoom() : GameRoom(kRoomInfo)
{
    if (VEKshell)
        VEKshell->SetWindowTitle(GetText(kTextCaption));
}

BridgeRoom::~BridgeRoom()
{
    if (VEKshell)
        VEKshell->SetWindowTitle(nullptr);
}

BridgeRoomHost& BridgeRoom::Host() { return *GetHostPart(); }

void BridgeRoom::StartGame()
{
    // Set before Start, as the first steps of the flow may already ask the display for something
    // that has to cue the script.
    if (bridgeDisplay)
        bridgeDisplay->SetFlowScript(GetScript());
    if (bridgeFlow)
        bridgeFlow->Start();
}

bool BridgeRoom::CreateMenus()
{
    const bool bMade = GameRoom::CreateMenus();
    return bMade;
}

bool BridgeRoom::GetMenuItemDef(i32 itemId, vekMenuItemDef* item)
{
    // The score sheet item is described here with a text of its own. Other items, and a null item,
    // are left to the base room.
    if (itemId == kCmdScoreSheet && item) {
        item->id = itemId;
        item->textNumber = kTextScoreSheetItem;
        item->submenu = -1;
        item->shortcut = 0;
        return true;
    }
    return GameRoom::GetMenuItemDef(itemId, item);
}

void BridgeRoom::DoMenuCommand(i32 commandId, i32 menuId)
{
    switch (commandId) {
    // In this room EndGame opens the score sheet for review and leaves the deal as it is.
    case kCmdScoreSheet: EndGame(); return;
    case kCmdRedeal: OnRedeal(); return;
    case kCmdRebid: OnRebid(); return;
    case kCmdReplay: OnReplay(); return;
    case kCmdShowAuction: Host().ShowAuctionReview(); return;
    case kCmdSaveHand: OnSaveHand(); return;
    case kCmdPlaySavedHand: OnPlaySavedHand(true, nullptr); return;
    // Taken out here so that the base room does not get to act on it.
    case kCmdIgnored: return;
    default: break;
    }
    GameRoom::DoMenuCommand(commandId, menuId);
}

bool BridgeRoom::CanDiscardGame() { return bridgeGame && !bridgeGame->m_bGameChanged; }

void BridgeRoom::NewGame(bool confirmed)
{
    (void)confirmed;
    if (!bridgeGame || !bridgeFlow)
        return;
    // The boxes and the table are closed before the controller starts over, so that nothing from
    // the old match cues the flow in the new one. No question is asked here.
    CloseTableBoxes();
    Host().CloseAll();
    bridgeGame->NewGame();
}

u32 BridgeRoom::GetSaveGameSize() { return BRIDGE_RUBBER_SAVE_SIZE; }

void BridgeRoom::SaveGame(u8* state)
{
    if (!state || !bridgeGame)
        return;
    // Brings m_brsSaved up to date before it is turned into bytes. The buffer must have room for
    // GetSaveGameSize() bytes.
    bridgeGame->WriteSavedGame();
    WriteBridgeRubberSave(bridgeGame->m_brsSaved, state, BRIDGE_RUBBER_SAVE_SIZE);
}

bool BridgeRoom::IsBadSavedGame(const u8* state, u32 size) { return !IsBridgeRubberSaveSound(state, size); }

void BridgeRoom::RestoreGame(const u8* state, u32 size)
{
    if (!bridgeGame || !IsBridgeRubberSaveSound(state, size))
        return;
    // The bytes are read into a local record first, so a save that cannot be read leaves the table
    // and m_brsSaved as they were.
    BridgeRubberSave brs;
    if (!ReadBridgeRubberSave(state, size, brs))
        return;
    Host().CloseAll();
    // Has to be in place before ReadSavedGame, which takes no argument and works from the record
    // the controller holds.
    bridgeGame->m_brsSaved = brs;
    if (bridgeFlow)
        bridgeFlow->m_bTellRestoredRubber = 1;
    bridgeGame->ReadSavedGame();
    // The scoring follows the restored rubber, so the flow's scoring check keeps it.
    if (bridgeGame->bse.GetRubbersRecorded() > 0) {
        BridgeGameSettings bgs = ReadBridgeSettings();
        // Simplified four-deal scoring is stored as 1, the other type as 0.
        bgs.m_nScoring = bridgeGame->bse.GetCurrentRubberType() == BridgeStateEngine::SIMPLIFIEDFOURDEAL ? 1 : 0;
        WriteBridgeSettings(bgs);
    }
    Host().RefreshScoreSheets();
}

void BridgeRoom::OnCardBacksChanged()
{
    if (!bridgeDisplay || !bridgeGame)
        return;
    // Face-down cards are redrawn in the first pass and face-up ones in the second. Each keeps the
    // side it shows, and hidden cards are skipped.
    for (bool bFaces : {false, true}) {
        for (i32 i = 0; i < 52; ++i) {
            BridgeCardActor* pCard = bridgeDisplay->GetDeckCard(i);
            if (!pCard->IsVisible() || (pCard->m_bFaceUp != 0) != bFaces)
                continue;
            if (bFaces)
                pCard->ShowFace();
            else
                pCard->ShowBack();
        }
        // While a deal is running the cards are still on their way to the hands, so the hands are
        // not refreshed.
        if (!bridgeGame->m_bDealing)
            bridgeDisplay->RefreshHands();
    }
}

void BridgeRoom::EndGame()
{
    BridgeRoomHost& host = Host();
    BridgeRubberScoreDialog* pSheet = host.GetScoreSheet(false, false);
    // With the end-of-deal sheet up the score is in view already, and no second sheet is opened
    // over it.
    if (pSheet && pSheet->IsOpen())
        return;
    BridgeRubberScoreDialog* pReview = host.GetScoreSheet(true, true);
    host.RefreshScoreSheets();
    pReview->Open(false);
}

// The mask keeps the index within the four places: 5 gives 1.
ShellPoint BridgeRoom::GetCharacterPlace(i32 seat) { return kSeatPlaces[seat & 3]; }

void BridgeRoom::PositionPlaque(Plaque* plaque, Character* character)
{
    // The base room places the plate first. West's then gets a new x and y, with its right edge at
    // 110, so a plate 90 wide starts at 20. North's gets only a new x and keeps the y set here.
    GameRoom::PositionPlaque(plaque, character);
    if (!plaque || !character || !shell)
        return;
    // Under their figures the plates would lie under the bid box, whose buttons fill it: West's
    // goes below its Dummy label, left of its hand; North's to the box's right edge, where it
    // covers only the foot of North's first cards and none of their corners.
    if (character == shell->GetCharacter(LEFT))
        plaque->SetPosition(kWestPlate.x - plaque->GetWidth(), kWestPlate.y);
    else if (character == shell->GetCharacter(TOP))
        plaque->SetPosition(kNorthPlate.x, plaque->GetY());
}

void BridgeRoom::ReconsiderTurn()
{
    if (!bridgeGame || !bridgeDisplay || !bridgeFlow)
        return;
    if (!bridgeGame->m_bDealing)
        bridgeDisplay->RefreshHands();
    // The card or call being waited for is given up, and the flow goes to dispatch to take up the
    // turn again. If neither is awaited, the flow is in the middle of a step and is left alone.
    if (bridgeGame->m_bHumanCardAwaited) {
        // Cleared before the flow goes on, so that a card chosen in between does not count as
        // awaited.
        bridgeGame->m_bHumanCardAwaited = 0;
        bridgeFlow->Continue(BRIDGE_FLOW_DISPATCH, 0);
    } else if (Host().CloseBidBox(false) || Host().CloseBidBox(true)) {
        bridgeFlow->Continue(BRIDGE_FLOW_DISPATCH, 0);
    }
}

// ---- the Bridge menu

bool BridgeRoom::Ask(i32 nText) { return ShowMessageBox(GetText(nText), GetText(kTextCaption), kYesNo) == kYes; }

bool BridgeRoom::StepBackTo(const BridgeState& target)
{
    BridgeStateEngine& bse = bridgeGame->bse;
    // The target is tested first, so DealBegin can be a target itself. With any other target,
    // reaching DealBegin is a failure, because the search stays within the current deal. On
    // failure the engine stays where the search stopped; the steps already made are not redone.
    for (int guard = 0; guard < 10000; ++guard) {
        if (bse.GetCurrentState() == target)
            return true;
        if (bse.GetCurrentState() == BridgeState::DealBegin)
            return false;
        const u8 ucBefore = bse.GetCurrentState().GetByte();
        bse.StepBack();
        // An unchanged state byte is taken to mean that the engine can go back no further. With
        // the limit of 10000 steps this makes sure that the loop ends.
        if (bse.GetCurrentState().GetByte() == ucBefore)
            return false;
    }
    return false;
}

void BridgeRoom::TakeBackScoredDeal()
{
    // The summary on show marks a deal that is already in the statistics; otherwise there is
    // nothing to take back.
    if (!bridgeGame->m_bDealSummaryShowing)
        return;
    // Cleared at once, so a second call cannot take the same deal back again.
    bridgeGame->m_bDealSummaryShowing = 0;
    bridgeGame->UpdateStatistics(true);
}

void BridgeRoom::OnRedeal()
{
    if (!bridgeGame || bridgeGame->bse.GetDealsRecorded() == 0 || !IsInsideDeal(bridgeGame->bse.GetCurrentState()))
        return;
    // Asked before anything changes, so a refusal leaves the table and the flow as they are.
    if (!Ask(kTextRedealQuestion))
        return;
    Host().CloseAll();
    // Done before StepBackTo, while the engine still stands at the end of the scored deal.
    TakeBackScoredDeal();
    StepBackTo(BridgeState::DealBegin);
    EnableSaveCommand(true);
    bridgeFlow->Continue(BRIDGE_FLOW_DISPATCH, 0);
}

void BridgeRoom::OnRebid()
{
    if (!bridgeGame || bridgeGame->bse.GetAuctionsRecorded() == 0 ||
        !IsAfterAuctionBegin(bridgeGame->bse.GetCurrentState()))
        return;
    if (!Ask(kTextRebidQuestion))
        return;
    Host().CloseAll();
    TakeBackScoredDeal();
    StepBackTo(BridgeState::AuctionBegin);
    // CloseAll has hidden the cards and emptied the hands, so the same deal must be laid out
    // again. OnRedeal has no such step, because the flow deals there.
    bridgeDisplay->LayOutDeal(false);
    bridgeDisplay->RefreshHandFaces();
    EnableSaveCommand(true);
    bridgeFlow->Continue(BRIDGE_FLOW_DISPATCH, 0);
}

bool BridgeRoom::CanReplay() const
{
    const BridgeStateEngine& bse = bridgeGame->bse;
    // The counts are tested before the current auction and play are read, since reading an empty
    // recorder is reported as an error.
    if (bse.GetAuctionsRecorded() == 0 || bse.GetPlaysRecorded() == 0 || !IsAfterPlayBegin(bse.GetCurrentState()))
        return false;
    const BridgeAuction& ba = bse.GetCurrentAuction();
    // The shortest complete auction has four calls, for example one bid and three passes.
    if (!ba.IsAuctionFinished() || ba.GetCallCount() < 4)
        return false;
    for (const BridgeSeat* pbs : {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South, &BridgeSeat::West}) {
        // Both hands are copies, so putting the played cards back leaves the engine's records
        // alone. If the full hands differ at any seat, the recorded play does not belong to the
        // current deal.
        BridgeHand bhPlay = bse.GetCurrentPlay().GetHand(*pbs);
        BridgeHand bhDeal = bse.GetCurrentDeal().GetHand(*pbs);
        bhPlay.RestoreAllCards();
        bhDeal.RestoreAllCards();
        if (!(bhPlay.GetCards() == bhDeal.GetCards()))
            return false;
    }
    return true;
}

void BridgeRoom::OnReplay()
{
    if (!bridgeGame || bridgeGame->bse.GetDealsRecorded() == 0)
        return;
    // Having no deal at all is passed over in silence above; a deal that cannot be replayed gets a
    // message.
    if (!CanReplay()) {
        ShowMessageBox(GetText(kTextCannotReplay), GetText(kTextCaption), 0);
        return;
    }
    if (!Ask(kTextReplayQuestion))
        return;
    Host().CloseAll();
    TakeBackScoredDeal();
    StepBackTo(BridgeState::PlayBegin);
    bridgeDisplay->LayOutDeal(false);
    bridgeDisplay->RefreshHandFaces();
    // A replay begins with the bidding already done and turns saving off, while the redeal and the
    // rebid, which begin before the first call, turn it on.
    EnableSaveCommand(false);
    bridgeFlow->Continue(BRIDGE_FLOW_DISPATCH, 0);
}

// ---- saved hands

void BridgeRoom::OpenSaveRestoreDialog(u8 ucMode, const BridgeSavedHand* pRecord)
{
    // One global pointer holds the dialog, so an earlier one has to go before a new one is made.
    CloseSaveRestoreDialog();
    // The first callback closes the dialog. The second brings the chosen hand to OnPlaySavedHand,
    // this time with a record and not as a menu command.
    auto* pDialog = new BridgeSaveRestoreDialog([this] { CloseSaveRestoreDialog(); },
                                                [this](const BridgeSavedHand& record) { OnPlaySavedHand(false, &record); });
    bridgeSaveRestoreDialog = pDialog;
    pDialog->Build(ucMode, pRecord);
    pDialog->Center(0, 0);
    pDialog->Open();
}

void BridgeRoom::CloseSaveRestoreDialog()
{
    if (!bridgeSaveRestoreDialog)
        return;
    bridgeSaveRestoreDialog->Dispose();
    // Set to null so that another close finds nothing to do.
    bridgeSaveRestoreDialog = nullptr;
}

void BridgeRoom::OnSaveHand()
{
    if (!bridgeGame)
        return;
    // A hand is kept as its deal number, which OnPlaySavedHand later puts back into the
    // controller.
    const BridgeSavedHand record = MakeSavedHand("", bridgeGame->m_uDealNumber);
    OpenSaveRestoreDialog(BridgeSaveRestoreDialog::kSaveMode, &record);
}

void BridgeRoom::OnPlaySavedHand(bool bFromMenu, const BridgeSavedHand* pRecord)
{
    if (!bridgeGame || !bridgeFlow)
        return;
    // The menu command ends in this branch, with the dialog open. The choice made there calls the
    // method again with a record, which goes past it.
    if (bFromMenu || !pRecord) {
        if (bridgeGame->bse.GetDealsRecorded() == 0) {
            ShowMessageBox(GetText(kTextNoDealYet), GetText(kTextCaption), 0);
            return;
        }
        // No question is asked when the deal is over and its summary is up, or when the game is
        // unchanged.
        if (!bridgeGame->m_bDealSummaryShowing && !CanDiscardGame() && !Ask(kTextSavedHandQuestion))
            return;
        OpenSaveRestoreDialog(BridgeSaveRestoreDialog::kRestoreMode, nullptr);
        return;
    }
    bridgeGame->m_uDealNumber = pRecord->uDealNumber;
    // Marks the number just set as the one to deal next.
    bridgeGame->m_bReplayDealNumber = 1;
    // With the end-of-deal sheet up its closing lets the flow go on to the next deal, the saved one.
    BridgeRubberScoreDialog* pSheet = Host().GetScoreSheet(false, false);
    if (bridgeGame->m_bDealSummaryShowing && pSheet && pSheet->IsOpen()) {
        // The sheet's own callback clears the table and resumes the flow, so nothing more is sent
        // from here. The scored deal stands and is not taken out of the statistics.
        pSheet->Close();
        return;
    }
    Host().CloseAll();
    // A deal under way is dropped by going back to its start; between deals there is nothing to
    // step back over.
    if (IsInsideDeal(bridgeGame->bse.GetCurrentState()))
        StepBackTo(BridgeState::DealBegin);
    EnableSaveCommand(true);
    bridgeFlow->Continue(BRIDGE_FLOW_DISPATCH, 0);
}
