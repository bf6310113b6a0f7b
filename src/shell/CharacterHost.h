#pragma once
// What a seat's character asks of the program around it: the shell's answers and the current
// room's hooks. The base asks the program's shell where there is one (else answers as the
// shell base would) and the current room's answers (the room base's while there is none);
// tests install a host of their own.
#include "base/Types.h"

class Character;
class Plaque;
class Player;
class vekEvent;
class vekFeature;
struct SpeechRequest;

class CharacterHost {
public:
    virtual ~CharacterHost() = default;

    // The shell.
    virtual i32 GetCharacterView(i32 characterId, bool onLeftHalf);
    virtual i32 GetPlayerPictureView(i32 picture, bool onLeftHalf);
    virtual bool IsSpeechOn(bool effective);
    virtual bool IgnoresSpeechSwitch(i32 characterId);
    virtual i32 GetChattiness();
    virtual bool RemapSituation(SpeechRequest* request);
    virtual bool RemapAlternativeSituation(SpeechRequest* request);
    virtual bool IsSituationAvailable(i32 characterId, i32 situation, i32 aboutCharacter);
    virtual i32 PickSituationLine(i32 characterId, i32 situation, i32 aboutCharacter);
    virtual bool IsGameRoom(i32 room);
    virtual i32 GetPlaqueBlinkInterval();

    // The current room.
    virtual void OnCharacterLeftMouseDown(vekEvent* event, Character* character);
    virtual void OnCharacterRightMouseDown(vekEvent* event, Character* character);
    virtual void OnCharacterLeftMouseUp(vekEvent* event, Character* character);
    virtual void OnCharacterRightMouseUp(vekEvent* event, Character* character);
    virtual void OnPlaqueLeftMouseUp(vekEvent* event, Player* player);
    virtual i32 GetPlaqueView(bool highlighted);
    virtual i32 GetPlaqueNameFont();
    virtual i32 GetPlaqueSecondLineFont();
    virtual void PositionPlaque(Plaque* plaque, Character* character);
    virtual void PositionPlaqueName(Plaque* plaque, Character* character);
    virtual void PositionPlaqueSecondLine(Plaque* plaque, Character* character);
    virtual Character* GetCharacterToMove();
};

// A press or release on any picture of a seat's figure: the common handling, the event claimed,
// then the room's hook with the figure's character.
void PressSeatFigure(vekFeature* picture, vekEvent* event, Character* character, bool right);
void ReleaseSeatFigure(vekFeature* picture, vekEvent* event, Character* character, bool right);

// The installed host, or the base host while none is installed.
CharacterHost* GetCharacterHost();
void SetCharacterHost(CharacterHost* host);
