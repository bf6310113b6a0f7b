#pragma once
#include "Generators.h"

// The pictures of the Old Maid table, at the program's card size and the characters' size:
//   animalcards WxH: the ten animal faces, one cel each (Cat, Cow, Dog, Duck, Goat, Horse,
//       Mouse, Pig, Rooster, Sheep), on cream stock with a coloured corner badge and the name.
//   animalback WxH: the back of the animal deck.
//   trollcard WxH: the troll, a silly green fellow with a big nose and a grin.
//   cardglow WxH: a gold ring round a card (a hint or a selected card).
//   hintswitch WxH: the hints switch, 4 cels: on, off, pressed, blinking.
//   sparkles WxH cels=N: stars that burst over a fading card and go.
//   trollchange WxH [mirrored=1]: 9 cels, a puff of magic growing and clearing (0-5), then the
//       troll pulling faces (6-8); mirrored for the right half of the table.
//   nameplate WxH [lit=1]: a name plate for the characters, mossy green with a cream field.
bool AnimalCards(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool AnimalBack(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool TrollCard(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool CardGlow(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool HintSwitch(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool Sparkles(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool TrollChange(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool NamePlate(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
