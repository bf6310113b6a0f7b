/*
 * Carries a seat character's questions and clicks to the global shell and room, testing those
 * pointers on each call so that characters also work before a shell or room exists. Mouse input
 * enters through PressSeatFigure and ReleaseSeatFigure, which update the picture, claim the event
 * and call a hook on whatever GetCharacterHost returns. The base host hands that hook to the room
 * and drops the click when there is none. Questions asked without a shell or room get fixed
 * defaults instead.
 */
#include "shell/CharacterHost.h"

#include "shell/Room.h"

#include "shell/Character.h"
#include "shell/CharacterInfo.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "veklib/vekEvent.h"
#include "veklib/vekFeature.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"

namespace {

constexpr i32 kSyncViewerRoom = 1004;
constexpr i32 kNumGameRooms = 18;
constexpr i32 kSyncViewerPlaqueView = 3300222;
constexpr i32 kPlaqueFont = 31;
constexpr i32 kDefaultChattiness = 5;
constexpr i32 kPlaqueBlinkInterval = 500;

CharacterHost baseHost;
// Not owned: nothing here deletes it, so whoever installs a host must replace it or set null
// before destroying it.
CharacterHost* installedHost = nullptr;

}  // namespace

CharacterHost* GetCharacterHost() { return installedHost ? installedHost : &baseHost; }

void SetCharacterHost(CharacterHost* host) { installedHost = host; }

// The event is claimed before the hook runs, so the room's handler already receives it as claimed.
void PressSeatFigure(vekFeature* picture, vekEvent* event, Character* character, bool right)
{
    picture->Press(event);
    event->claimed = true;
    if (right)
        GetCharacterHost()->OnCharacterRightMouseDown(event, character);
    else
        GetCharacterHost()->OnCharacterLeftMouseDown(event, character);
}

void ReleaseSeatFigure(vekFeature* picture, vekEvent* event, Character* character, bool right)
{
    event->claimed = true;
    // Cleared before the hook, so a room handler that looks at the picture finds it released.
    picture->SetPressed(false);
    if (right)
        GetCharacterHost()->OnCharacterRightMouseUp(event, character);
    else
        GetCharacterHost()->OnCharacterLeftMouseUp(event, character);
}

i32 CharacterHost::GetCharacterView(i32 characterId, bool onLeftHalf)
{
    return shell ? shell->GetCharacterView(characterId, onLeftHalf) : GetCharacterInfoView(characterId, onLeftHalf);
}

i32 CharacterHost::GetPlayerPictureView(i32 picture, bool onLeftHalf)
{
    return shell ? shell->GetPlayerPictureView(picture, onLeftHalf) : 0;
}

// Without a shell this and IgnoresSpeechSwitch are both false, so Character::PlayLine speaks
// nothing through the base host.
bool CharacterHost::IsSpeechOn(bool effective) { return shell && shell->IsSpeechOn(effective); }

bool CharacterHost::IgnoresSpeechSwitch(i32 characterId)
{
    return shell && shell->IgnoresSpeechSwitch(characterId);
}

i32 CharacterHost::GetChattiness() { return shell ? shell->GetChattiness() : kDefaultChattiness; }

bool CharacterHost::RemapSituation(SpeechRequest* request) { return shell && shell->RemapSituation(request); }

bool CharacterHost::RemapAlternativeSituation(SpeechRequest* request)
{
    return shell && shell->RemapAlternativeSituation(request);
}

bool CharacterHost::IsSituationAvailable(i32 characterId, i32 situation, i32 aboutCharacter)
{
    return shell && shell->IsSituationAvailable(characterId, situation, aboutCharacter);
}

// -1 means no line; DoLipSyncComplete tests for it before it plays anything.
i32 CharacterHost::PickSituationLine(i32 characterId, i32 situation, i32 aboutCharacter)
{
    return shell ? shell->PickSituationLine(characterId, situation, aboutCharacter) : -1;
}

// Without a shell, rooms 0 to 17 count as game rooms; 18 and negative numbers do not.
bool CharacterHost::IsGameRoom(i32 roomNumber)
{
    return shell ? shell->IsGameRoom(roomNumber) : roomNumber >= 0 && roomNumber < kNumGameRooms;
}

i32 CharacterHost::GetPlaqueBlinkInterval() { return shell ? shell->GetPlaqueBlinkInterval() : kPlaqueBlinkInterval; }

void CharacterHost::OnCharacterLeftMouseDown(vekEvent* event, Character* character)
{
    if (room)
        room->OnCharacterLeftMouseDown(event, character);
}

void CharacterHost::OnCharacterRightMouseDown(vekEvent* event, Character* character)
{
    if (room)
        room->OnCharacterRightMouseDown(event, character);
}

void CharacterHost::OnCharacterLeftMouseUp(vekEvent* event, Character* character)
{
    if (room)
        room->OnCharacterLeftMouseUp(event, character);
}

void CharacterHost::OnCharacterRightMouseUp(vekEvent* event, Character* character)
{
    if (room)
        room->OnCharacterRightMouseUp(event, character);
}

void CharacterHost::OnPlaqueLeftMouseUp(vekEvent* event, Player* player)
{
    if (room)
        room->OnPlaqueLeftMouseUp(event, player);
}

i32 CharacterHost::GetPlaqueView(bool highlighted)
{
    if (room)
        return room->GetPlaqueView(highlighted);
    // With no room object the highlight makes no difference: the viewer room gets its fixed view
    // and other rooms get 0.
    return VEKshell && VEKshell->GetCurrentRoomNum() == kSyncViewerRoom ? kSyncViewerPlaqueView : 0;
}

i32 CharacterHost::GetPlaqueNameFont() { return room ? room->GetPlaqueNameFont() : kPlaqueFont; }

i32 CharacterHost::GetPlaqueSecondLineFont() { return room ? room->GetPlaqueSecondLineFont() : kPlaqueFont; }

// Without a room the plaque hangs under the face: a character at (100, 50) puts it at (98, 134),
// since the face is 84 high.
void CharacterHost::PositionPlaque(Plaque* plaque, Character* character)
{
    if (room)
        return room->PositionPlaque(plaque, character);
    plaque->SetPosition(character->GetX() - 2, character->GetY() + Character::kFaceHeight);
}

// Both text lines are placed from the plaque's own position, so the plaque has to be positioned
// first. A plaque at (98, 134) puts the name at (106, 137) and the second line at (106, 156).
void CharacterHost::PositionPlaqueName(Plaque* plaque, Character* character)
{
    if (room)
        return room->PositionPlaqueName(plaque, character);
    plaque->GetNameText()->SetPosition(plaque->GetX() + 8, plaque->GetY() + 3);
}

void CharacterHost::PositionPlaqueSecondLine(Plaque* plaque, Character* character)
{
    if (room)
        return room->PositionPlaqueSecondLine(plaque, character);
    plaque->GetSecondLine()->SetPosition(plaque->GetX() + 8, plaque->GetY() + 22);
}

Character* CharacterHost::GetCharacterToMove() { return room ? room->GetCharacterToMove() : nullptr; }
