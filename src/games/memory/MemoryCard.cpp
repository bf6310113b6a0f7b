/*
 * Draws and turns one card of the memory grid. A press let through by AcceptsEvent reaches
 * OnLeftMouseDown, which shows the face at once or starts a flip script, locks the card and
 * reports it to memoryGame. The scripts act on the card that runs them, going through a
 * half-turned picture to the final side. View and cel are both computed from m_faceUp and
 * m_halfTurned, so set these flags before refreshing the picture.
 */
#include "games/memory/MemoryCard.h"

#include "base/Assert.h"
#include "games/memory/MemoryGame.h"
#include "card/TableScript.h"
#include "games/memory/MemoryResources.h"
#include "shell/Shell.h"
#include "veklib/vekEvent.h"

namespace {

constexpr const char* kSource = "card\\Memcard";
constexpr i32 kCardPriority = 100;
constexpr i32 kFlipTicks = 4;

}  // namespace

MemoryCard::MemoryCard(int cell) : CardDisplay(0, shell ? shell->pMainPlane : nullptr), m_cell(cell)
{
    SetDraggable(false);
    SetPriority(kCardPriority);
    SetCard(1);
    Hide();
}

bool MemoryCard::AcceptsEvent(vekEvent* event)
{
    if (!event || event->claimed || IsHidden() || !m_clickable || m_faceUp || !memoryGame || memoryGame->IsBusy() ||
        !ContainsEvent(event))
        return false;
    return event->type == kEventButtonDown && (event->modifiers & (kModLeftButton | kModRightButton)) != 0;
}

void MemoryCard::OnLeftMouseDown(vekEvent* event)
{
    // Claimed even if the press is then ignored, so no other card accepts it.
    event->claimed = true;
    if (!m_clickable || m_faceUp)
        return;
    if (shell && shell->AreAnimationsOn()) {
        // Set before the turn is finished, so the card already counts as face up while the script
        // runs.
        m_faceUp = true;
        SetScript(new BackToFrontScript);
    } else {
        ShowFace();
    }
    // Cleared before FlipCard, so a change the game makes to it there is not overwritten.
    m_clickable = false;
    if (memoryGame)
        memoryGame->FlipCard(this);
    if (shell)
        PlayTableSound(MEMORY_SOUND_TURN);
}

i32 MemoryCard::GetCardViewNumber()
{
    // The mask keeps the index within 0 to 3; a set number of 5 would give 1.
    return m_faceUp && !m_halfTurned ? MEMORY_VIEW_FACES[m_pictures & 3] : MEMORY_VIEW_BACKS;
}

i32 MemoryCard::GetCardCelNumber()
{
    // Rank 2 is cel 0. A wild card has rank 1, which would give -1, hence its own picture number.
    if (m_faceUp && !m_halfTurned)
        return IsWild() ? m_wildPicture : m_rank - 2;
    // Each back has two neighbouring cels: back 3 uses 6 flat and 7 half turned.
    return 2 * m_back + (m_halfTurned ? 1 : 0);
}

void MemoryCard::SetLooks(i32 rank, int pictures, i32 wildPicture, int back)
{
    m_rank = rank;
    m_pictures = pictures;
    m_wildPicture = wildPicture;
    m_back = back;
}

void MemoryCard::ShowFace()
{
    m_faceUp = true;
    m_halfTurned = false;
    Show();
}

void MemoryCard::ShowBackImage()
{
    const bool faceUp = m_faceUp;
    const bool hidden = IsHidden();
    // Lowered only while the view and cel are computed, because those getters choose the back by
    // this flag.
    m_faceUp = false;
    m_halfTurned = false;
    SetView(GetCardViewNumber());
    SetCel(GetCardCelNumber());
    m_faceUp = faceUp;
    if (hidden)
        Hide();
}

void MemoryCard::ShowBack()
{
    m_faceUp = false;
    m_halfTurned = false;
    Show();
}

void MemoryCard::ShowHalfTurned()
{
    m_halfTurned = true;
    SetView(GetCardViewNumber());
    SetCel(GetCardCelNumber());
}

void BackToFrontScript::HandleState()
{
    auto* card = dynamic_cast<MemoryCard*>(GetClient());
    if (!card)
        return;
    switch (GetState()) {
    case 0:
        card->ShowHalfTurned();
        SetValueAndWait(1, kFlipTicks);
        break;
    case 1:
        card->ShowFace();
        card->SetScript(nullptr);
        break;
    default:
        Assert("0", kSource, __LINE__);
        break;
    }
}

void FrontToBackScript::HandleState()
{
    auto* card = dynamic_cast<MemoryCard*>(GetClient());
    if (!card)
        return;
    switch (GetState()) {
    case 0:
        // m_faceUp stays true until ShowBack in state 1, so AcceptsEvent refuses presses during
        // the turn.
        card->ShowBackImage();
        card->ShowHalfTurned();
        SetValueAndWait(1, kFlipTicks);
        break;
    case 1:
        card->ShowBack();
        card->SetScript(nullptr);
        break;
    default:
        Assert("0", kSource, __LINE__);
        break;
    }
}
