#include "games/hearts/HeartsRoom.h"
#include "games/hearts/HeartsStateRecord.h"

#include "card/CardCodes.h"

namespace {

// How often each card code (suit 1..4, rank 2..14) occurs in the places counted.
struct CardCount {
    int n[5][15] = {};
    bool Add(u16 card)
    {
        if (card == EMPTY_CARD)
            return true;
        return ++n[GetSuit(card)][GetRank(card)] <= 1;
    }
};

bool AddAll(CardCount& count, const u16* cards, int size)
{
    for (int i = 0; i < size; ++i)
        if (!count.Add(cards[i]))
            return false;
    return true;
}

// Every card in one place: a hand, a pass slot, the table or a trick. After a claim the claimed
// cards stand in the trick records and still in the hands, so those two are counted apart.
bool IsEachCardInOnePlace(const HeartsStateRecord& r)
{
    CardCount held, played;
    for (const HeartsSeatRecord& s : r.seats) {
        if (!AddAll(held, s.hand, HEARTS_HAND_SIZE) || !AddAll(held, s.passCards, HEARTS_PASS_COUNT) ||
            !held.Add(s.cardPlayed))
            return false;
        if (!AddAll(played, s.passCards, HEARTS_PASS_COUNT) || !played.Add(s.cardPlayed))
            return false;
    }
    for (const HeartsTrickRecord& t : r.tricks)
        if (!AddAll(played, t.cards, HEARTS_NUM_PLAYERS))
            return false;
    const bool claimed = r.claimDone && r.trickNumber > HEARTS_NUM_TRICKS;
    if (!claimed) {
        CardCount all;
        for (const HeartsSeatRecord& s : r.seats)
            if (!AddAll(all, s.hand, HEARTS_HAND_SIZE))
                return false;
        for (const HeartsTrickRecord& t : r.tricks)
            if (!AddAll(all, t.cards, HEARTS_NUM_PLAYERS))
                return false;
    }
    return true;
}

}  // namespace

bool IsHeartsSaveBlockSound(const u8* state, u32 size)
{
    if (!state || size != HEARTS_SAVE_SIZE)
        return false;
    HeartsStateRecord current, start;
    if (!ReadHeartsStateRecord(state, HEARTS_STATE_RECORD_SIZE, current) ||
        !ReadHeartsStateRecord(state + HEARTS_STATE_RECORD_SIZE, HEARTS_STATE_RECORD_SIZE, start))
        return false;
    return IsEachCardInOnePlace(current) && IsEachCardInOnePlace(start);
}
