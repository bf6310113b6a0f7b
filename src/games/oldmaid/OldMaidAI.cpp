/*
 * Makes the computer players' random draws and picks their table talk. Both methods read the
 * shared oldMaidState and change nothing in it: DrawCard hands back a slot, ChooseRemark fills in
 * a speech request, and carrying these out is left to the caller. A false result means there is
 * nothing to draw or say.
 */
#include "games/oldmaid/OldMaidAI.h"

#include "base/Assert.h"
#include "base/RandomNumbers.h"
#include "games/oldmaid/OldMaidState.h"
#include "shell/SpeechRequest.h"

OldMaidAI* oldMaidAI = nullptr;

namespace {

constexpr const char* kSource = "card\\OldMaidAI";

// One row of the table talk: who speaks and what, for a computer seat and for the human.
struct Remark {
    // An alternative of -1 means there is none, and in the rows below it goes with a probability
    // of 0.
    int mine, mineAlternative;
    int yours, yoursAlternative;
    double mineProbability, yoursProbability;
    double importance;
};

constexpr Remark kPair{OLD_MAID_I_GOT_PAIR, GENERIC_GOOD_FOR_ME, OLD_MAID_YOU_GOT_PAIR, GENERIC_GOOD_FOR_YOU, 0.5, 0.5, 0.5};
constexpr Remark kOut{OLD_MAID_I_AM_OUT_OF_CARDS, GENERIC_MY_NICE_MOVE, OLD_MAID_YOU_ARE_OUT_OF_CARDS, GENERIC_YOUR_NICE_MOVE, 0.25, 0.25, 0.75};
constexpr Remark kNoChoice{OLD_MAID_MY_NO_CHOICE, -1, OLD_MAID_YOUR_NO_CHOICE, -1, 0, 0, 0.5};
constexpr Remark kFewChoices{OLD_MAID_MY_FEW_CHOICES, -1, OLD_MAID_YOUR_FEW_CHOICES, -1, 0, 0, 0.25};
constexpr Remark kTroll{OLD_MAID_I_BECOME_TROLL, GENERIC_NEGATIVE_EXCLAMATION, OLD_MAID_YOU_BECOME_TROLL, -1, 0.5, 0, 1.0};

// Gathers the computer seats and picks one at random, each equally likely; -1 when there are none.
int PickCommenter()
{
    int seats[OLDMAID_NUM_PLAYERS];
    int count = 0;
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat)
        if (oldMaidState->IsPlayerAI(seat))
            seats[count++] = seat;
    const int pick = RandomBelow(count);
    return count > 0 ? seats[pick] : -1;
}

}  // namespace

// Picks a slot in the hand of the seat before the current player. An empty hand gives false and
// leaves the slot unset.
bool OldMaidAI::DrawCard(int* slot)
{
    const int neighbour = OldMaidState::GetPreviousSeat(oldMaidState->GetCurrentPlayer());
    const int n = oldMaidState->GetCardCount(neighbour);
    if (n == 0)
        return false;
    *slot = RandomBelow(n);
    return true;
}

bool OldMaidAI::ChooseRemark(int kind, SpeechRequest* request, int seat)
{
    // Picked before the kind is known, though a computer seat that speaks for itself does not use
    // it.
    const int commenter = PickCommenter();
    const Remark* remark = nullptr;
    // The human's no-choice remark comes from the seat that holds the one card.
    int humanSpeaker = commenter;
    switch (kind) {
    case OLDMAID_REMARK_PAIR: remark = &kPair; break;
    case OLDMAID_REMARK_OUT_OF_CARDS: remark = &kOut; break;
    case OLDMAID_REMARK_TROLL: remark = &kTroll; break;
    case OLDMAID_REMARK_FEW_CHOICES: {
        // The remark is about the choice still ahead, so it is dropped once a card has been drawn.
        if (oldMaidState->HasDrawn())
            return false;
        const int held = oldMaidState->GetCardCount(OldMaidState::GetPreviousSeat(seat));
        if (held >= 4) {
            Assert("false", kSource, __LINE__);
            return false;
        }
        // One card held by the neighbour leaves no choice, while two or three count as few; four
        // or more were turned away above.
        remark = held == 1 ? &kNoChoice : &kFewChoices;
        if (held == 1)
            humanSpeaker = OldMaidState::GetPreviousSeat(oldMaidState->GetCurrentPlayer());
        break;
    }
    default: Assert("false", kSource, __LINE__); return false;
    }
    // About the human, another seat speaks in the "yours" wording; a computer seat speaks for
    // itself in the "mine" wording. The request is first written here, so the false returns above
    // leave it untouched.
    if (oldMaidState->IsPlayerHuman(seat)) {
        request->seat = humanSpeaker;
        request->situation = remark->yours;
        request->alternative = remark->yoursAlternative;
        request->alternativeProbability = remark->yoursProbability;
    } else {
        request->seat = seat;
        request->situation = remark->mine;
        request->alternative = remark->mineAlternative;
        request->alternativeProbability = remark->mineProbability;
    }
    request->importance = remark->importance;
    return true;
}
