#include "card/TableDealScript.h"

#include "card/CardDisplay.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "base/Assert.h"

namespace {

constexpr const char* SRC = "card\\tabledealscript";
constexpr i32 kStartTicks = 60;
constexpr i32 kFlyingPriority = 100;

}  // namespace

TableDealScript::TableDealScript(const TableDealPlan& plan) : m_oPlan(plan)
{
    m_oDeck.Create(DECK_52_ACEHIGH);
    m_oDeck.Shuffle(true, nullptr);
    m_poCard = new CardDisplay(0);
    m_poCard->SetCard(HIDDEN_CARD);
    m_poCard->SetFaceDown(true);
    m_poCard->SetPriority(kFlyingPriority);
    m_poCard->Hide();
    m_iSpeed = TablePlayDelay(1);
}

TableDealScript::~TableDealScript() { delete m_poCard; }

void TableDealScript::PlayShuffleSound() { PlayTableSound(TABLE_SOUND_SHUFFLE, this); }

void TableDealScript::GetDealStart(int dealer, i32* x, i32* y)
{
    Character* character = shell ? shell->GetCharacter(dealer) : nullptr;
    *x = character ? character->GetPlaqueX() : 0;
    *y = character ? character->GetPlaqueY() : 0;
}

void TableDealScript::HandleState()
{
    switch (GetState()) {
    case 0:
        SetValueAndWait(1, kStartTicks);
        break;
    case 1:
        m_iSeat = GetNextSeat(GetDealer());
        m_iRound = 1;
        m_iCardInPacket = 0;
        SetValue(2);
        PlayShuffleSound();
        break;
    case 2: {
        if (IsSoundedCard(m_iSeat, m_iCardInPacket))
            PlayTableSound(TABLE_SOUND_DEAL);
        if (m_iSpeed == 0) {
            GoOn(3, m_oPlan.instantTicks);
            break;
        }
        i32 x = 0, y = 0;
        GetDealStart(GetDealer(), &x, &y);
        m_poCard->SetPosition(x, y);
        m_poCard->Show();
        GetDealTarget(m_iSeat, (m_iRound - 1) * m_oPlan.packetSize + m_iCardInPacket, &x, &y);
        SetValue(3);
        MoveCard(m_poCard, x, y, m_iSpeed, this);
        break;
    }
    case 3:
        m_poCard->Hide();
        AddDealtCard(m_iSeat, m_oDeck.DealCard());
        ShowDealtCard(m_iSeat, m_iSpeed);
        SetValueAndWait(2, m_oPlan.gapTicks);
        if (++m_iCardInPacket < m_oPlan.packetSize)
            break;
        m_iCardInPacket = 0;
        if (m_iSeat == GetDealer() && ++m_iRound > m_oPlan.rounds) {
            EndDeal();
            EndScript();
            return;
        }
        m_iSeat = GetNextSeat(m_iSeat);
        break;
    default:
        VEK_ASSERT(false, SRC);
    }
}
