/*
 * Draws a seat's name plate with two text lines on top and makes it flash while its character is
 * to move. Init picks the plate and creates both texts, Doit flips the highlight by the clock, and
 * Update turns that state into a picture and refreshes the name. Priority and visibility are
 * passed on to the texts, which are separate objects on the same plane. The room's choices, such
 * as views, fonts and the blink interval, come from the character host, which must exist before
 * Init runs.
 */
#include "shell/Plaque.h"

#include "shell/Character.h"
#include "shell/CharacterHost.h"
#include "shell/GameSettings.h"
#include "shell/WholeText.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VTimer.h"
#include "veklib/vekEvent.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"

namespace {

constexpr i32 kTextMargin = 12;
constexpr i32 kTextHeight = 16;

u32 Milliseconds()
{
    VTimer* timer = application ? application->GetTimer() : nullptr;
    return timer ? timer->GetMilliseconds() : 0;
}

}  // namespace

Plaque::Plaque(Character* character, vekPlane* plane) : m_poCharacter(character)
{
    AssignPlane(plane);
    SetPixelHitTest(true);
}

Plaque::~Plaque()
{
    delete m_poNameText;
    delete m_poSecondLine;
}

vekText* Plaque::MakeText(i32 font)
{
    // The text box is sized from the current plate, so the view has to be set first. A plate 100
    // wide gives a text 88 wide; with no plate the width may come out at zero or below, which
    // Update corrects later.
    auto* text = new vekText;
    text->AssignPlane(GetPlane());
    text->InitText("", font, GetWidth() - kTextMargin, kTextHeight, 0, 0, 1, kAlignHCenter | kAlignVCenter, -1);
    return text;
}

void Plaque::Init()
{
    vekProp::Init();
    CharacterHost* host = GetCharacterHost();
    SetView(host->GetPlaqueView(false));
    m_bHighlighted = false;
    // Init may run again, so the texts of an earlier run are released before new ones are made.
    delete m_poNameText;
    delete m_poSecondLine;
    m_poNameText = MakeText(host->GetPlaqueNameFont());
    m_poSecondLine = MakeText(host->GetPlaqueSecondLineFont());
}

void Plaque::SetPriority(i32 priority)
{
    vekProp::SetPriority(priority);
    // The texts are null until Init has run. Each stays in front of the plate by a fixed step:
    // priority 10 puts the name at 12 and the second line at 13.
    if (m_poNameText)
        m_poNameText->SetPriority(priority + 2);
    if (m_poSecondLine)
        m_poSecondLine->SetPriority(priority + 3);
}

void Plaque::Hide()
{
    vekProp::Hide();
    if (m_poNameText)
        m_poNameText->Hide();
    if (m_poSecondLine)
        m_poSecondLine->Hide();
}

void Plaque::Update(i32 view)
{
    // A view other than 0 replaces the plate for this call only; the next flash calls Update(0)
    // and returns to the room's plate.
    i32 plate = GetCharacterHost()->GetPlaqueView(m_bHighlighted);
    if (view != 0)
        plate = view;
    if (plate == 0) {
        Hide();
        return;
    }
    SetView(plate);
    Show();
    if (!m_poNameText || !m_poSecondLine)
        return;
    // A plaque made while the room had no plate learns its text width from the first plate.
    if (m_poNameText->GetBoxWidth() <= 0)
        m_poNameText->SetWidth(GetWidth() - kTextMargin);
    if (m_poSecondLine->GetBoxWidth() <= 0)
        m_poSecondLine->SetWidth(GetWidth() - kTextMargin);
    const GameSettings* settings = m_poCharacter ? m_poCharacter->GetSettings() : nullptr;
    SetTextWhole(m_poNameText, settings ? settings->name : "", {GetCharacterHost()->GetPlaqueNameFont(), kSmallPrintFont, kSmallestPrintFont});
    m_poNameText->Show();
    m_poSecondLine->Show();
}

void Plaque::Doit()
{
    vekProp::Doit();
    CharacterHost* host = GetCharacterHost();
    // A hidden plaque is left alone, since Update would show it again.
    if (!VEKshell || !host->IsGameRoom(VEKshell->GetCurrentRoomNum()) || !IsVisible())
        return;
    if (host->GetCharacterToMove() == m_poCharacter) {
        const u32 now = Milliseconds();
        // The unsigned difference stays right when the clock wraps: from 0xFFFFFF00 to 0x00000100
        // it is 512.
        if (now - m_uLastToggle >= static_cast<u32>(host->GetPlaqueBlinkInterval())) {
            m_uLastToggle = now;
            m_bHighlighted = !m_bHighlighted;
            Update(0);
        }
    } else if (m_bHighlighted) {
        // When the turn passes on during the bright phase, the plate goes back to its plain view
        // at once instead of waiting for the interval.
        m_bHighlighted = false;
        Update(0);
    }
}

void Plaque::OnLeftMouseDown(vekEvent* event)
{
    Press(event);
    event->claimed = true;
}

void Plaque::OnLeftMouseUp(vekEvent* event)
{
    event->claimed = true;
    SetPressed(false);
    GetCharacterHost()->OnPlaqueLeftMouseUp(event, m_poCharacter ? m_poCharacter->GetPlayer() : nullptr);
}
