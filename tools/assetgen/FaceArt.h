#pragma once
#include "Generators.h"

// The face maker's art.
//   facepiece WxH feature=NAME style=N view=V: one sprite view of a face piece, drawn in the
//       100 x 84 face box at its natural place (the trimmed margins place it). TORSO and HEAD
//       views hold the four skin cels and the back layer (cel 4); HAIR the front and back cels;
//       GLASSES may hold a glint that moves.
//   faceini: the "facemaker.ini" text listing every piece the manifest draws.
//   faceui WxH part=NAME [...]: the editor's and the save dialogs' controls and backgrounds
//       (see FaceArt.cpp for the parts).
bool FacePiece(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool FaceIni(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool FaceUi(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
