#pragma once
// The decisions of a computer seat, one call each, with the seat and the skill level (1 to 3).
// The computer player fills them; a simulator may fill them with its own rule.
#include "card/CardCodes.h"

struct SpeechRequest;

class TarotDecisions {
public:
    virtual ~TarotDecisions() = default;

    // A contract code: 0 pass, or a contract above every bid made so far.
    virtual int ChooseBid(int seat, int level) = 0;
    // Six cards from the taker's hand into the chien, through TarotGame::TransferChienCard.
    virtual void DiscardChien(int seat, int level) = 0;
    // The seat's misère and poignee level (and, with a level, its shown cards).
    virtual void MakeDeclarations(int seat, int level) = 0;
    virtual CardCode ChooseCard(int seat, int level) = 0;
    // A remark about the record's pending talk event (its talkSeat); false when nothing is said.
    virtual bool ChooseTableTalk(int event, SpeechRequest* request) = 0;
};
