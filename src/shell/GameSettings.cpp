#include "shell/GameSettings.h"
#include "base/LittleEndian.h"

#include <cstring>

void StoreGameSettings(const GameSettings& s, u8* out)
{
    LittleEndianWriter w(out, GAME_SETTINGS_SIZE);
    w.I32(s.seatKind);
    w.Bytes(s.name, sizeof s.name);
    w.Bytes(s.faceFile, sizeof s.faceFile);
    w.I32(s.pictureIndex);
    w.U8(s.animationsOn);
    w.U8(s.soundOn);
    w.U8(s.speechOn);
    w.I8(s.playDelay);
    w.F64(s.colorFactor);
    w.I8(s.chattiness);
    for (i8 count : s.playerCount)
        w.I8(count);
    w.Bytes(s.preferredCharacter, sizeof s.preferredCharacter);
    w.U8(s.musicOn);
    w.Zeros(sizeof s.padding);
    w.I32(s.music);
    w.Bytes(s.showGettingStarted, sizeof s.showGettingStarted);
    w.I32(s.cardBack);
    w.I32(s.cardFace);
    w.I32(s.background);
    w.Bytes(s.reserved, sizeof s.reserved);
    w.Zeros(sizeof s.blockReferences);
}

void LoadGameSettings(const u8* in, GameSettings& s)
{
    LittleEndianReader r(in, GAME_SETTINGS_SIZE);
    s.seatKind = r.I32();
    r.Bytes(s.name, sizeof s.name);
    s.name[sizeof s.name - 1] = 0;
    r.Bytes(s.faceFile, sizeof s.faceFile);
    s.faceFile[sizeof s.faceFile - 1] = 0;
    s.pictureIndex = r.I32();
    s.animationsOn = r.U8();
    s.soundOn = r.U8();
    s.speechOn = r.U8();
    s.playDelay = r.I8();
    s.colorFactor = r.F64();
    s.chattiness = r.I8();
    for (i8& count : s.playerCount)
        count = r.I8();
    r.Bytes(s.preferredCharacter, sizeof s.preferredCharacter);
    s.musicOn = r.U8();
    r.Skip(sizeof s.padding);
    std::memset(s.padding, 0, sizeof s.padding);
    s.music = r.I32();
    r.Bytes(s.showGettingStarted, sizeof s.showGettingStarted);
    s.cardBack = r.I32();
    s.cardFace = r.I32();
    s.background = r.I32();
    r.Bytes(s.reserved, sizeof s.reserved);
    std::memset(s.blockReferences, 0, sizeof s.blockReferences);
}

bool AreStoredNamesTerminated(const u8* in)
{
    auto terminated = [in](size_t offset, size_t size) {
        return std::memchr(in + offset, 0, size) != nullptr;
    };
    return terminated(offsetof(GameSettings, name), PLAYER_NAME_SIZE) &&
           terminated(offsetof(GameSettings, faceFile), FACE_FILE_NAME_SIZE);
}
