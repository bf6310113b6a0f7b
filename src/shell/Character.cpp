#include "shell/Character.h"

#include "veklib/vekScript.h"

namespace {

const CharacterInfo emptyCharacterTable[] = {{-1, 0, 0}};

}  // namespace

const CharacterInfo* characterTable = emptyCharacterTable;

void Character::Init(Player* newPlayer, vekPlane* plane, bool showPlaque)
{
    (void)showPlaque;
    player = newPlayer;
    m_poPlane = plane;
}

void Character::SetPosition(i32 x, i32 y)
{
    m_iX = x;
    m_iY = y;
}

void Character::Show(bool force, i32 plaqueView)
{
    (void)force;
    (void)plaqueView;
    m_bShown = true;
}

void Character::Hide(bool stopSpeech)
{
    if (stopSpeech)
        StopSpeech(true);
    m_bShown = false;
}

void Character::DoLipSyncComplete(const SpeechRequest* request, vekScript* client, i32 cueValue, i32 target,
                                  bool flag)
{
    // Nothing is said until the characters speak; the caller goes on at the next tick.
    (void)request;
    (void)target;
    (void)flag;
    if (client)
        client->SetValueAndWait(cueValue, 0);
}
