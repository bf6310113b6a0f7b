/*
 * Keeps one card's state: its face, its selection and its part in melds. The setters change fields
 * and draw nothing; whoever shows the card reads them afterwards. The meld state can be packed
 * into one byte and restored from it.
 */
#include "games/pinochle/PinochleCard.h"

namespace {

constexpr int kGroupShift = 3;

}  // namespace

// Owner, face, meld state and selected are left as they were.
void PinochleCard::Init(int newRank, int newSuit)
{
    priority = 1;
    shown = false;
    rank = static_cast<i16>(newRank);
    suit = static_cast<i16>(newSuit);
    markShown = false;
}

void PinochleCard::ShowFace()
{
    faceUp = true;
    shown = true;
}

void PinochleCard::ShowBack()
{
    faceUp = false;
    shown = true;
}

void PinochleCard::SetMarked(bool on)
{
    if (markShown != on)
        ToggleMark();
}

void PinochleCard::ToggleMark()
{
    markShown = !markShown;
    selected = markShown;
}

bool PinochleCard::IsUsed(int meldClass) const
{
    switch (meldClass) {
    case SEQUENCE: return usedInSequence;
    case AROUND: return usedInAround;
    case SPECIAL: return usedInSpecial;
    default: return false;
    }
}

// Flags are added, never taken away, so a card can be used in several classes at once; ClearMeld
// resets them.
void PinochleCard::SetUsed(int meldClass)
{
    usedInSequence |= meldClass == SEQUENCE;
    usedInAround |= meldClass == AROUND;
    usedInSpecial |= meldClass == SPECIAL;
}

void PinochleCard::ClearMeld()
{
    meldGroup = 0;
    usedInSequence = usedInAround = usedInSpecial = false;
}

// Group 3 used in a sequence and a special gives 1 + 4 + 24 = 29. Five bits hold groups up to 31;
// 33 would come back as 1.
u8 PinochleCard::GetMeldByte() const
{
    return static_cast<u8>((usedInSequence ? 1 : 0) | (usedInAround ? 2 : 0) | (usedInSpecial ? 4 : 0) |
                           (meldGroup & 0x1F) << kGroupShift);
}

void PinochleCard::SetMeldByte(u8 byte)
{
    usedInSequence = (byte & 1) != 0;
    usedInAround = (byte & 2) != 0;
    usedInSpecial = (byte & 4) != 0;
    meldGroup = static_cast<i16>(byte >> kGroupShift);
}
