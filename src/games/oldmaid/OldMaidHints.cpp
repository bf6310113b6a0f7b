// The human's side of the flow: clicks on the cards and on the hints switch, and the blinking
// hints that show which cards make a pair or which hand to draw from.
#include "games/oldmaid/OldMaidGame.h"

#include "base/Assert.h"
#include "base/RandomNumbers.h"
#include "card/TableContext.h"
#include "games/oldmaid/OldMaidHost.h"
#include "games/oldmaid/OldMaidResources.h"
#include "games/oldmaid/OldMaidSettings.h"
#include "games/oldmaid/OldMaidState.h"

#include <algorithm>

namespace {

// Passed to Assert as the place of the failure, along with the line number.
constexpr const char* kSource = "card\\oldmaidhints";
// The hints step every 15 ticks; the pair blinks over 60.
constexpr u32 kHintStep = 15;
// Half and whole period are both multiples of the 15-tick step, so no blink is missed: a pair
// lights at ticks 60, 120 and so on, and goes dark at 30, 90 and so on.
constexpr u32 kBlinkHalf = 30;
constexpr u32 kBlinkPeriod = 60;

}  // namespace

// Sorts a click by what the turn still needs: pairs come off first, in the first round or after a
// draw, and only a later-round turn without a draw yet may take from the neighbour. Other clicks
// get the refusal sound.
void OldMaidGame::ClickCard(int seat, int display)
{
    OldMaidState& s = *oldMaidState;
    // While the cards are dealt or the troll has its moment no card is the human's to take.
    if (s.IsDealPending() || s.IsGameOver())
        return;
    // Cleared before the turn is checked, so a click during a computer player's turn counts as
    // well.
    s.SetUntouched(false);
    if (!s.IsCurrentPlayerHuman())
        return;
    m_host.StopSound(OLDMAID_SOUND_PROMPT_PAIRS);
    m_host.StopSound(OLDMAID_SOUND_PROMPT_DRAW);
    const int player = s.GetCurrentPlayer();
    int first = 0, second = 0;
    // While a pair is left, only the player's own cards are accepted. The displays run over the
    // full hand size, so the index is bounded here before ClickOwnCard uses it as a slot.
    if ((s.IsFirstRound() || s.HasDrawn()) && s.FindPair(first, second)) {
        if (seat != player || display < 0 || display >= OLDMAID_HAND_SIZE)
            m_host.PlaySound(OLDMAID_SOUND_REFUSED);
        else
            ClickOwnCard(display);
        return;
    }
    const int neighbour = OldMaidState::GetPreviousSeat(player);
    if (!s.IsFirstRound() && !s.HasDrawn()) {
        // The empty hand is refused before the random slot is picked, as there would be no card to
        // choose from.
        if (seat != neighbour || display < 0 || display >= OLDMAID_HAND_SIZE || s.GetCardCount(neighbour) == 0) {
            m_host.PlaySound(OLDMAID_SOUND_REFUSED);
            return;
        }
        // The picture clicked only decides which card travels: the card taken is any of them.
        m_host.ShowPrompt(0);
        // With 3 cards held, a click on display 1 sends that picture on its way, but the slot
        // taken is 0, 1 or 2 at random.
        m_host.RunDrawScript(display, RandomBelow(s.GetCardCount(neighbour)));
        return;
    }
    // Reached when the pairs are gone and no draw is due: the click has nothing left to do.
    m_host.PlaySound(OLDMAID_SOUND_REFUSED);
}

// Keeps one card selected between clicks. A second click on it puts it back, a card of its rank
// completes the pair, and another card takes over the selection.
void OldMaidGame::ClickOwnCard(int slot)
{
    OldMaidState& s = *oldMaidState;
    const int seat = s.GetCurrentPlayer();
    const bool hints = AreHintsOn();
    if (hints && s.FindPartner(slot) == -1) {
        m_host.ShowPrompt(OLDMAID_TEXT_NO_PARTNER);
        return;
    }
    if (s.IsSelected(slot)) {
        s.ToggleSelection(slot);
        m_host.SetHighlight(seat, slot, false);
        return;
    }
    m_host.PlayCardSound(s.GetCard(seat, slot));
    // Read before any toggle below, so it still names the card of the earlier click, or is
    // negative when there was none.
    const int selected = s.GetFirstSelected();
    // The blinking hints may have lit cards nobody chose; these go dark so that only the player's
    // own choice shows.
    if (hints)
        for (int i = 0; i < OLDMAID_HAND_SIZE; ++i)
            if (i != selected && m_host.IsHighlighted(seat, i))
                m_host.SetHighlight(seat, i, false);
    if (selected < 0) {
        s.ToggleSelection(slot);
        m_host.SetHighlight(seat, slot, true);
    } else if (GetRank(s.GetCard(seat, selected)) == GetRank(s.GetCard(seat, slot))) {
        // The selection is emptied before the script starts, since the slots it names are about to
        // lose their cards. The script wants the lower slot first: 7 selected and then 2 clicked
        // gives (2, 7).
        s.ToggleSelection(selected);
        m_host.SetHighlight(seat, slot, true);
        m_host.RunPairScript(std::min(slot, selected), std::max(slot, selected));
    } else {
        // Both toggles together move the selection: with 3 selected and 5 clicked, 5 goes on and 3
        // goes off, so the next click is compared with 5.
        s.ToggleSelection(slot);
        s.ToggleSelection(selected);
        m_host.SetHighlight(seat, selected, false);
        m_host.SetHighlight(seat, slot, true);
        m_host.ShowPrompt(OLDMAID_TEXT_NO_PAIR);
    }
}

void OldMaidGame::ToggleHints()
{
    OldMaidState& s = *oldMaidState;
    m_host.StopSound(OLDMAID_SOUND_PROMPT_PAIRS);
    m_host.StopSound(OLDMAID_SOUND_PROMPT_DRAW);
    m_host.PlaySound(OLDMAID_SOUND_SWITCH);
    u8* block = GetTableContext().GetGameSpecificSettings(OLDMAID_GAME_ID);
    OldMaidGameSettings settings = OldMaidGameSettings::Load(block);
    int first = 0, second = 0;
    const bool human = s.IsCurrentPlayerHuman();
    // Turned on, the partner check comes back: a lone card may not stay selected.
    if (human && !settings.showHints && s.FindPair(first, second))
        s.ToggleSelection(-1);
    // The test above needed the old value, so the flip comes after it; the new one is stored in
    // the player's block before the save.
    settings.showHints = settings.showHints ? 0 : 1;
    settings.Store(block);
    GetTableContext().SaveLoggedInPlayer();
    // A busy table or a computer player's turn gets only the new switch picture, not a refresh.
    if (!m_busy && human)
        m_host.Refresh();
    else
        m_host.ShowHintsSwitch(settings.showHints ? OLDMAID_SWITCH_ON : OLDMAID_SWITCH_OFF);
}

void OldMaidGame::DoHints()
{
    if (!oldMaidState)
        return;
    // Counted before the checks, so the blink keeps its rhythm through the times when no hint is
    // shown.
    ++m_hintTicks;
    OldMaidState& s = *oldMaidState;
    // The table is the human's only between the deal and the end of the game.
    if (!AreHintsOn() || !s.IsCurrentPlayerHuman() || m_hintTicks % kHintStep != 0 || m_busy ||
        s.IsDealPending() || s.IsGameOver())
        return;
    int first = 0, second = 0;
    // A pair takes precedence over drawing. The marching hint waits for the draw prompt, and when
    // the neighbour has no cards the switch does not blink either.
    if (s.FindPair(first, second))
        PairHints();
    else if (!s.IsFirstRound() && !s.HasDrawn() && s.WasDrawPromptGiven() && !MarchingHint())
        return;
    if (m_hintTicks % kBlinkHalf == 0)
        m_host.ShowHintsSwitch(m_hintTicks % kBlinkPeriod == 0 ? OLDMAID_SWITCH_ON : OLDMAID_SWITCH_BLINK);
}

// Called by DoHints once a pair is known to exist. At ticks 15 and 45 of each period it changes
// nothing.
void OldMaidGame::PairHints()
{
    OldMaidState& s = *oldMaidState;
    const int seat = s.GetCurrentPlayer();
    int first = 0, second = 0;
    s.FindPair(first, second);
    const int selected = s.GetFirstSelected();
    // In the first round a hand can hold several pairs, so the hint follows the card already
    // selected. Without a partner the second slot is -1, which the range check below catches.
    if (s.IsFirstRound() && selected >= 0) {
        first = selected;
        second = s.FindPartner(selected);
    }
    if (first < 0 || second < 0 || first >= OLDMAID_HAND_SIZE || second >= OLDMAID_HAND_SIZE) {
        Assert("firstCard && secondCard", kSource, __LINE__);
        return;
    }
    if (m_hintTicks % kBlinkPeriod == 0) {
        m_host.SetHighlight(seat, first, true);
        m_host.SetHighlight(seat, second, true);
    } else if (m_hintTicks % kBlinkHalf == 0) {
        // In the dark half a selected card stays lit, so the blink does not hide the player's
        // choice.
        m_host.SetHighlight(seat, first, s.IsSelected(first));
        m_host.SetHighlight(seat, second, s.IsSelected(second));
    }
}

// Moves one light along the neighbour's cards, a card per step. The highlights themselves hold the
// position, so there is no counter to reset. False only for an empty hand.
bool OldMaidGame::MarchingHint()
{
    OldMaidState& s = *oldMaidState;
    const int neighbour = OldMaidState::GetPreviousSeat(s.GetCurrentPlayer());
    const int n = s.GetCardCount(neighbour);
    if (n == 0)
        return false;
    // A lone card blinks instead: the wrap-around below would light the same card again each time.
    if (n == 1) {
        m_host.SetHighlight(neighbour, 0, !m_host.IsHighlighted(neighbour, 0));
        return true;
    }
    int lit = -1;
    for (int i = 0; i < n && lit < 0; ++i)
        if (m_host.IsHighlighted(neighbour, i))
            lit = i;
    if (lit >= 0)
        m_host.SetHighlight(neighbour, lit, false);
    // With 3 cards the light goes 0, 1, 2 and back to 0; it starts at 0 when none is lit.
    m_host.SetHighlight(neighbour, lit < 0 ? 0 : (lit + 1) % n, true);
    return true;
}
