// Claiming the rest of the hand: a leader whose every card beats every card still held takes
// the remaining tricks at once, offered once a hand while the claim option is on.
#include "games/pinochle/PinochleGame.h"

#include "base/Assert.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "card/TableText.h"

namespace {

constexpr const char* kSource = "card\\pinochlegame";
// In the two-hand game a claim is possible at trick numbers 17 to 23; the upper bound is
// exclusive.
constexpr int kTwoHandFirstClaim = 17;
constexpr int kTwoHandTricks = 24;
constexpr int kUnclaimedTricks = 7;  // the first tricks of a hand that are never claimed

}  // namespace

// The order of the tests matters: past the first two, either both cards are trump or neither is. A
// tie in strength counts as a win for the leader's card. Two different plain suits answer false,
// so a plain card passes only against cards of its own suit that are no stronger.
bool PinochleGame::ClaimBeats(const PinochleCard* mine, const PinochleCard* theirs) const
{
    const bool mineTrump = mine->suit == trumpSuit;
    const bool theirsTrump = theirs->suit == trumpSuit;
    if (theirsTrump && !mineTrump)
        return false;
    if (mineTrump && !theirsTrump)
        return true;
    if (mine->suit == theirs->suit)
        return theirs->GetStrength() <= mine->GetStrength();
    return false;
}

// Compares each card of p with each card of all other players, a partner's included. One failing
// pair ends the search. Empty hands leave nothing to compare and answer true, so the trick range
// in CanClaim has to be tested first.
bool PinochleGame::AllCardsWin(int p) const
{
    if (!VEK_ASSERT(p >= 0 && p < GetNumberOfPlayers(), kSource))
        return false;
    const PinochleHand& mine = players[p]->hand;
    for (int other = 0; other < GetNumberOfPlayers(); ++other) {
        if (other == p)
            continue;
        const PinochleHand& theirs = players[other]->hand;
        for (i32 i = 0; i < mine.Size(); ++i)
            for (i32 j = 0; j < theirs.Size(); ++j)
                if (!ClaimBeats(mine.CardAt(i), theirs.CardAt(j)))
                    return false;
    }
    return true;
}

bool PinochleGame::CanClaim(int p) const
{
    if (!PinochleClaimsAllowed() || p != leader)
        return false;
    if (GetGameType() == PGT_TWOHANDPINOCHLE) {
        // Outside the two-hand game the window follows from the hand size: 12 cards allow trick
        // numbers 5 to 11, 20 cards allow 13 to 19.
        if (trickNumber < kTwoHandFirstClaim || trickNumber >= kTwoHandTricks)
            return false;
    } else if (trickNumber < GetCardsPerHand() - kUnclaimedTricks || trickNumber >= GetCardsPerHand()) {
        return false;
    }
    return AllCardsWin(p);
}

// Scores the cards still held as if p had taken them, without removing them from the hands. In a
// partnership both partners are credited with the same points, so five counters left in a single
// pack add 50 and the bonus 10, 60 to each of them.
void PinochleGame::ClaimRest(int p)
{
    showAllHands = true;
    PinochlePlayer* claimer = Player(p);
    if (!VEK_ASSERT(claimer, kSource))
        return;
    PinochlePlayer* partner = claimer->GetPartner();
    const int type = GetGameType();
    const bool partnership = PinIsPartnership(type);
    const auto add = [](PinochlePlayer* player, int points) {
        player->counters = static_cast<i16>(player->counters + points);
    };
    for (int i = 0; i < GetNumberOfPlayers(); ++i) {
        const PinochleHand& hand = players[i]->hand;
        for (i32 k = 0; k < hand.Size(); ++k) {
            const int rank = hand.CardAt(k)->rank;
            if (type == PGT_TWOHANDPINOCHLE) {
                // Index 0 is there for the 0 that PinStrength returns on an unknown rank; an ace
                // (strength 6) adds 11, a nine nothing.
                static const int kPoints[] = {0, 0, 2, 3, 4, 10, 11};  // by strength
                add(claimer, kPoints[PinStrength(rank)]);
            } else if (PinIsCounter(rank)) {
                add(claimer, 10);
                if (partnership && partner != nullptr)
                    add(partner, 10);
            }
        }
    }
    // The last trick's bonus, which goes to the claimer because he takes all the remaining tricks.
    const int bonus = type == PGT_DOUBLEPACK ? 20 : 10;
    add(claimer, bonus);
    if (partnership && partner != nullptr)
        add(partner, bonus);
    // Puts the trick number outside CanClaim's window: 13 for a 12-card hand, 21 for a 20-card
    // one.
    trickNumber = static_cast<i16>(GetCardsPerHand() + 1);
}

bool PinochleGame::OfferClaim()
{
    // Set before the question, so a refusal uses up the hand's offer as well.
    claimOffered = true;
    PinochlePlayer* player = CurrentPlayer();
    if (!VEK_ASSERT(player, kSource))
        return false;
    if (player->IsHuman()) {
        if (host.DoMessageBox(PIN_TEXT_CLAIM_QUESTION, PIN_TEXT_TITLE, MB_YESNO) != IDYES)
            return false;
    } else {
        // The player sees the cards the claim rests on while he reads it.
        showAllHands = true;
        for (int i = 0; i < GetNumberOfPlayers(); ++i)
            players[i]->hand.Layout(true);
        host.RedrawWindow();
        const std::string text = FormatTableText(GetText(PIN_TEXT_CLAIM_ANNOUNCED), {player->GetName()});
        host.DoMessageText(text.c_str(), PIN_TEXT_TITLE, MB_OK);
    }
    // Reported before ClaimRest, which overwrites trickNumber.
    Watch().Claimed(*player, trickNumber);
    ClaimRest(currentPlayer);
    for (int i = 0; i < GetNumberOfPlayers(); ++i)
        players[i]->hand.Layout(true);
    StandingsStep(0);
    return true;
}
