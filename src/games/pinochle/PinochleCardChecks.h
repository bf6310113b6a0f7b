#pragma once
// The hand flow's answers a human's card asks before it is played: whether a human may act now
// (no animation running, a human turn open), whether the card follows the trick's rules (and
// why not), and the box that tells the player why not.
#include "base/Types.h"

class PinochleCard;

class PinochleCardChecks {
public:
    virtual ~PinochleCardChecks() = default;
    virtual bool MayHumanAct() = 0;
    virtual bool IsLegalPlay(const PinochleCard* card, i16* reason) = 0;
    virtual void ShowIllegalReason(i16 reason) = 0;
};
