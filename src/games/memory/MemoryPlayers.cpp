/*
 * Shows the people at the table: a count text laid over each seat's name plate, and the row of
 * bonus marks. The figures and plates belong to the shell, while the texts and marks are made and
 * deleted here. Setup comes before the other calls on a player and leaves it hidden until Show.
 * The two Record methods put a finished game's result into the player's settings block and then
 * save it.
 */
#include "games/memory/MemoryPlayers.h"

#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "card/TableScript.h"
#include "games/memory/MemoryResources.h"
#include "games/memory/MemorySettings.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <string>

namespace {

constexpr i32 kCountFont = 4;
constexpr i32 kCountHeight = 15;
constexpr i32 kCountPriority = 501;
constexpr i32 kMarkPriority = 2000;
constexpr i32 kMarkStep = 15;
constexpr i32 kMarkDy = 20;

// Null without a shell, so callers test the result.
Character* SeatCharacter(int seat) { return shell ? shell->GetCharacter(seat) : nullptr; }

}  // namespace

MemoryPlayer::~MemoryPlayer() { delete m_count; }

void MemoryPlayer::Setup(int seat)
{
    m_seat = seat;
    Character* character = SeatCharacter(seat);
    if (character)
        character->SetPosition(MEMORY_SEAT_X[seat & 1], MEMORY_SEAT_Y);
    // Made once; a later Setup of the same object only sizes and places the text again.
    if (!m_count) {
        m_count = new vekText;
        m_count->AssignPlane(shell ? shell->pMainPlane : nullptr);
        m_count->SetFont(kCountFont, -1, kDefaultTextColor);
        m_count->Init();
    }
    Plaque* plaque = character ? character->GetPlaque() : nullptr;
    // With the offset of 8 below, this leaves 8 free on the left and 4 on the right: on a plaque
    // 100 wide the text is 88 wide and runs from 8 to 96. Without a plaque the width and position
    // are left alone.
    if (plaque)
        m_count->SetWidth(plaque->GetWidth() - 12);
    m_count->SetHeight(kCountHeight);
    m_count->SetAlignment(kAlignHCenter | kAlignVCenter);
    m_count->SetPriority(kCountPriority);
    if (plaque)
        m_count->SetPosition(plaque->GetX() + 8, plaque->GetY() + 23);
    m_count->Show();
    Hide();
}

void MemoryPlayer::Show()
{
    if (Character* character = SeatCharacter(m_seat))
        character->Show(false, 0);
    if (m_count)
        m_count->Show();
}

void MemoryPlayer::Hide()
{
    if (Character* character = SeatCharacter(m_seat))
        character->Hide(true);
    if (m_count)
        m_count->Hide();
}

void MemoryPlayer::ShowOnePlayerScore(i32 matches, i32 misses)
{
    // Each judged pair is a match or a miss, so 3 matches and 2 misses show as 3 out of 5.
    const i32 tries = matches + misses;
    if (!m_count)
        return;
    m_count->SetText(tries < 1 ? ""
                               : FormatTableText(::GetText(MEMORY_TEXT_ONE_COUNT),
                                                 {std::to_string(matches), std::to_string(tries)})
                                     .c_str());
}

void MemoryPlayer::ShowTwoPlayerScore(i32 matches)
{
    if (m_count)
        m_count->SetText(FormatTableText(::GetText(MEMORY_TEXT_TWO_COUNT), {std::to_string(matches)}).c_str());
}

void MemoryPlayer::RecordOnePlayerGame(i32 score)
{
    if (!shell)
        return;
    if (u8* block = shell->GetGameSpecificSettings(MEMORY_GAME_ID)) {
        RecordMemoryOnePlayerGame(block, score);
        shell->SaveLoggedInPlayer();
    }
}

void MemoryPlayer::RecordTwoPlayerGame(bool won)
{
    Player* player = shell ? shell->GetPlayer(m_seat) : nullptr;
    u8* block = player ? player->GetGameBlock(MEMORY_GAME_ID) : nullptr;
    if (!block)
        return;
    // The block is changed in memory first and then saved; saving first would leave this result
    // out of the file.
    RecordMemoryTwoPlayerGame(block, won);
    player->SaveIfHuman();
}

MemoryIndicator::MemoryIndicator(i32 x, i32 y)
{
    for (int i = 0; i < kMarks; ++i) {
        m_marks[i] = new vekView;
        m_marks[i]->AssignPlane(shell ? shell->pMainPlane : nullptr);
        // Marks stand 15 apart, each one lower in priority than the one before: the third is at x
        // + 30 with priority 1998.
        m_marks[i]->InitView(MEMORY_VIEW_BONUS_MARK, x + kMarkStep * i, y + kMarkDy, kMarkPriority - i, -1);
        m_marks[i]->Hide();
    }
}

MemoryIndicator::~MemoryIndicator()
{
    for (vekView*& mark : m_marks) {
        delete mark;
        mark = nullptr;
    }
}

void MemoryIndicator::Reset()
{
    for (vekView* mark : m_marks)
        mark->SetCel(0);
    // Starts the count again but hides nothing, so HideAll has to go with it, or marks already up
    // would stay in view.
    m_shown = 0;
}

void MemoryIndicator::HideAll()
{
    for (vekView* mark : m_marks)
        mark->Hide();
}

void MemoryIndicator::AddMark(bool sound)
{
    // Bonuses past the sixth still count in the core, but add no mark and make no sound.
    if (m_shown >= kMarks)
        return;
    if (sound && shell)
        PlayTableSound(MEMORY_SOUND_BONUS);
    m_marks[m_shown++]->Show();
}
