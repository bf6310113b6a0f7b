#include "shell/CharacterHost.h"

#include "shell/Character.h"
#include "shell/CharacterInfo.h"
#include "shell/GameSettings.h"
#include "shell/Plaque.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"

namespace {

constexpr i32 kSyncViewerRoom = 1004;
constexpr i32 kNumGameRooms = 18;
constexpr i32 kSyncViewerPlaqueView = 3300222;
constexpr i32 kPlaqueFont = 31;

CharacterHost baseHost;
CharacterHost* installedHost = nullptr;

}  // namespace

CharacterHost* GetCharacterHost() { return installedHost ? installedHost : &baseHost; }

void SetCharacterHost(CharacterHost* host) { installedHost = host; }

GameSettings* CharacterHost::GetPlayerSettings(Player* player)
{
    (void)player;
    static GameSettings empty{};
    empty = GameSettings{};
    return &empty;
}

i32 CharacterHost::GetPlayerCharacterId(Player* player)
{
    (void)player;
    return -1;
}

i32 CharacterHost::GetCharacterView(i32 characterId, bool onLeftHalf)
{
    return GetCharacterInfoView(characterId, onLeftHalf);
}

i32 CharacterHost::GetPlayerPictureView(i32 picture, bool onLeftHalf)
{
    (void)picture;
    (void)onLeftHalf;
    return 0;
}

bool CharacterHost::IsSpeechOn(bool effective)
{
    (void)effective;
    return false;
}

bool CharacterHost::IgnoresSpeechSwitch(i32 characterId)
{
    (void)characterId;
    return false;
}

i32 CharacterHost::GetChattiness() { return 5; }

bool CharacterHost::RemapSituation(SpeechRequest* request)
{
    (void)request;
    return false;
}

bool CharacterHost::RemapAlternativeSituation(SpeechRequest* request)
{
    (void)request;
    return false;
}

bool CharacterHost::IsSituationAvailable(i32 characterId, i32 situation, i32 aboutCharacter)
{
    (void)characterId;
    (void)situation;
    (void)aboutCharacter;
    return false;
}

i32 CharacterHost::PickSituationLine(i32 characterId, i32 situation, i32 aboutCharacter)
{
    (void)characterId;
    (void)situation;
    (void)aboutCharacter;
    return -1;
}

bool CharacterHost::IsGameRoom(i32 room) { return room >= 0 && room < kNumGameRooms; }

i32 CharacterHost::GetPlaqueBlinkInterval() { return 500; }

void CharacterHost::OnCharacterLeftMouseDown(vekEvent* event, Character* character)
{
    (void)event;
    (void)character;
}

void CharacterHost::OnCharacterRightMouseDown(vekEvent* event, Character* character)
{
    (void)event;
    (void)character;
}

void CharacterHost::OnCharacterLeftMouseUp(vekEvent* event, Character* character)
{
    (void)event;
    (void)character;
}

void CharacterHost::OnCharacterRightMouseUp(vekEvent* event, Character* character)
{
    (void)event;
    (void)character;
}

void CharacterHost::OnPlaqueLeftMouseUp(vekEvent* event, Player* player)
{
    (void)event;
    (void)player;
}

i32 CharacterHost::GetPlaqueView(bool highlighted)
{
    (void)highlighted;
    return VEKshell && VEKshell->GetCurrentRoomNum() == kSyncViewerRoom ? kSyncViewerPlaqueView : 0;
}

i32 CharacterHost::GetPlaqueNameFont() { return kPlaqueFont; }

i32 CharacterHost::GetPlaqueSecondLineFont() { return kPlaqueFont; }

void CharacterHost::PositionPlaque(Plaque* plaque, Character* character)
{
    plaque->SetPosition(character->GetX() - 2, character->GetY() + Character::kFaceHeight);
}

void CharacterHost::PositionPlaqueName(Plaque* plaque, Character* character)
{
    (void)character;
    plaque->GetNameText()->SetPosition(plaque->GetX() + 8, plaque->GetY() + 3);
}

void CharacterHost::PositionPlaqueSecondLine(Plaque* plaque, Character* character)
{
    (void)character;
    plaque->GetSecondLine()->SetPosition(plaque->GetX() + 8, plaque->GetY() + 22);
}

Character* CharacterHost::GetCharacterToMove() { return nullptr; }
