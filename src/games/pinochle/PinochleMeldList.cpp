// The player's meld list: entries that combine (one entry with a growing count) or append, the
// run laid onto a royal marriage already shown, and the values the list is scored by.
#include "games/pinochle/PinochleGame.h"

#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\pinochleplayer";

// Passes the assertion's result on, so AddMeld can refuse a bad kind, while FindMeld ignores it
// and simply searches. Both end values, mtNone and mtLast, are out of range.
bool KindInRange(int meldType) { return VEK_ASSERT(meldType > mtNone && meldType < mtLast, kSource); }

}  // namespace

// Returns the count of the first matching entry and puts its place in index. With no match the
// result is 0 and index is -1.
int PinochlePlayer::FindMeld(int kind, int suit, int* index) const
{
    KindInRange(kind);
    *index = -1;
    for (int i = 0; i < iMeldsInList && i < MELD_TILES; ++i)
        if (meldList[i].meldType == kind && meldList[i].suit == suit) {
            *index = i;
            return meldList[i].count;
        }
    return 0;
}

bool PinochlePlayer::HasRoomFor(int kind, int suit, bool combine) const
{
    int index = -1;
    // A new entry is needed only if no run is listed and at least one marriage would remain. An
    // existing run just grows, and a single marriage's entry turns into the run, so both work with
    // a full list.
    if (kind == mtRunOnRoyalMarriage && m_game.GetGameType() != PGT_TWOHANDPINOCHLE) {
        const int royal = FindMeld(mtRoyalMarriage, suit, &index);
        return FindMeld(mtRun, suit, &index) > 0 || royal <= 1 || iMeldsInList < MELD_TILES;
    }
    if (combine && FindMeld(kind, suit, &index) > 0)
        return true;
    return iMeldsInList < MELD_TILES;
}

void PinochlePlayer::AddMeld(int kind, int suit, bool combine)
{
    if (!KindInRange(kind))
        return;
    if (kind == mtRunOnRoyalMarriage && m_game.GetGameType() != PGT_TWOHANDPINOCHLE) {
        AddRunOnRoyalMarriage(suit);
        return;
    }
    int index = -1;
    if (combine && FindMeld(kind, suit, &index) > 0) {
        ++meldList[index].count;
        return;
    }
    // A full list loses no entry: the finder never asks for one it has no room for.
    if (!VEK_ASSERT(iMeldsInList < MELD_TILES, kSource))
        return;
    meldList[iMeldsInList] = {0, 1, static_cast<i8>(suit), static_cast<i8>(kind)};
    ++iMeldsInList;
}

// Moves one count from the royal marriage to the run. From two marriages and no run it leaves one
// marriage and a new run entry; from one marriage and no run the same entry changes kind, its
// count going from 1 to 0 and back to 1.
void PinochlePlayer::AddRunOnRoyalMarriage(int suit)
{
    const PinochleGame* pinochleGame = &m_game;
    VEK_ASSERT(suit == pinochleGame->trumpSuit, kSource);
    int royal = -1;
    const int count = FindMeld(mtRoyalMarriage, suit, &royal);
    if (!VEK_ASSERT(count, kSource))
        return;
    --meldList[royal].count;
    int run = -1;
    if (FindMeld(mtRun, suit, &run) == 0) {
        if (meldList[royal].count == 0) {
            run = royal;
        } else {
            if (!VEK_ASSERT(iMeldsInList < MELD_TILES, kSource)) {
                // Gives the marriage its count back, so a refused run leaves the list as it was.
                ++meldList[royal].count;
                return;
            }
            run = iMeldsInList++;
            meldList[run] = {};
        }
    } else if (meldList[royal].count == 0) {
        // The emptied entry stays in place and is still counted by iMeldsInList, so later entries
        // keep their indexes.
        meldList[royal].meldType = mtNone;
        meldList[royal].suit = 0;
    }
    meldList[run].meldType = mtRun;
    meldList[run].suit = static_cast<i8>(suit);
    ++meldList[run].count;
}

void PinochlePlayer::ClearMeldList()
{
    iMeldsInList = 0;
    // Clears every slot, not just those in use, because GetMeldPicture reads a slot without
    // checking iMeldsInList.
    for (PinMeldEntry& entry : meldList)
        entry = {};
}

int PinochlePlayer::GetLastMeldKind() const { return iMeldsInList > 0 ? meldList[iMeldsInList - 1].meldType : static_cast<int>(mtNone); }

int PinochlePlayer::GetMeldPicture(int index) const
{
    if (index < 0 || index >= MELD_TILES)
        return 0;
    const PinMeldEntry& entry = meldList[index];
    const auto suitIndex = [](int suit) { return suit >= CLUBS && suit <= SPADES ? suit - 1 : 0; };
    // A dix shows the current trump whatever suit its entry holds, an around returns its kind as
    // the picture, and the rest show their suit. An index or suit out of range gives 0.
    if (entry.meldType == mtDix)
        return suitIndex(m_game.trumpSuit);
    if (entry.meldType >= mtAcesAround && entry.meldType <= mtJacksAround)
        return entry.meldType;
    return suitIndex(entry.suit);
}

int PinochlePlayer::GetMeldValue(int kind, int count) const { return PinMeldValue(kind, count, m_game.GetGameType()); }

int PinochleGame::ScoreMeldListForPlayer(const PinochlePlayer* player) const
{
    if (!VEK_ASSERT(NULL != player, "card\\pinochlegame"))
        return 0;
    int total = 0;
    // Each entry is valued by kind and count together, since copies need not be worth a multiple
    // of one.
    for (int i = 0; i < player->iMeldsInList && i < MELD_TILES; ++i)
        total += player->GetMeldValue(player->meldList[i].meldType, player->meldList[i].count);
    return total;
}
