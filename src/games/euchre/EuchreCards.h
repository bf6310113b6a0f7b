#pragma once
// The 24-card Euchre pack on card codes, with the suits numbered the classic way (0 spades,
// 1 clubs, 2 diamonds, 3 hearts) and the bowers: once trump is made the jack of trump ranks 16
// and the jack of the other suit of its colour ranks 15 and belongs to trump.
#include "card/CardCodes.h"

constexpr int EUCHRE_DECK_SIZE = 24;
constexpr int EUCHRE_NO_TRUMP = -1;
constexpr int EUCHRE_RIGHT_BOWER_RANK = 16;
constexpr int EUCHRE_LEFT_BOWER_RANK = 15;

int EuchreSuitOf(CardCode card);  // classic suit 0..3
CardCode MakeEuchreCard(int rank, int classicSuit);
// The card of a deck index before any shuffle: suit * 6 + rank - 9.
CardCode EuchreDeckCard(int index);
// 1 for spades and clubs, 2 for diamonds and hearts.
int EuchreSuitColor(int suit);
int EuchreSameColorSuit(int suit);

bool IsEuchreRightBower(CardCode card, int trump);
bool IsEuchreLeftBower(CardCode card, int trump);
// The suit the card plays as: trump for the left bower.
int EuchreEffectiveSuit(CardCode card, int trump);
bool IsEuchreTrump(CardCode card, int trump);
// 16 and 15 for the bowers once trump is made (withBowers), else the plain rank 9..14.
int EuchreRank(CardCode card, int trump, bool withBowers = true);

// "9".."A" then the suit letter S, C, D, H; the buffer holds CARD_TEXT_SIZE characters.
void FormatEuchreCard(char* buffer, CardCode card);
char EuchreSuitLetter(int suit);
