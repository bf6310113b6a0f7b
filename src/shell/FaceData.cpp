/*
 * Turns a face record into its 76-byte file image and back; both functions walk the fields in the
 * same order, so a change to one must be matched in the other or saved faces load scrambled.
 */
#include "shell/FaceData.h"

#include "base/LittleEndian.h"

void StoreFaceData(const FaceData& face, u8* out)
{
    LittleEndianWriter w(out, FACE_DATA_SIZE);
    for (i32 piece : face.piece)
        w.I32(piece);
    w.I8(face.skinCel);
    for (i8 x : face.xOffset)
        w.I8(x);
    for (i8 y : face.yOffset)
        w.I8(y);
    w.Bytes(face.reserved, sizeof face.reserved);
}

void LoadFaceData(const u8* in, FaceData& face)
{
    LittleEndianReader r(in, FACE_DATA_SIZE);
    for (i32& piece : face.piece)
        piece = r.I32();
    face.skinCel = r.I8();
    for (i8& x : face.xOffset)
        x = r.I8();
    for (i8& y : face.yOffset)
        y = r.I8();
    r.Bytes(face.reserved, sizeof face.reserved);
}
