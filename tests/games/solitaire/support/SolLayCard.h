#pragma once
// A card laid on a pile as the deal lays it: no move recorded, at the pile's next place, face up
// or down.
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"

inline void LaySolCard(Solitaire_Game& game, SolHand& pile, SolCard* card, bool faceUp)
{
    game.dealing = true;
    pile.AddCard(card);
    game.dealing = false;
    card->SetPosition(pile.GetNextX(), pile.GetNextY());
    if (faceUp)
        card->ShowFace();
    else
        card->ShowBack();
    if (pile.GetFlag())
        pile.AddCardOffset();
}
