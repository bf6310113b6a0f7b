// Table talk: who says what after each event of a turn, read from the state and the seat kinds.
#include "games/gofish/GoFishAI.h"

#include "base/Assert.h"
#include "base/RandomNumbers.h"
#include "card/CardCodes.h"
#include "games/gofish/GoFishState.h"
#include "shell/SpeechRequest.h"

#include <iterator>

namespace {

constexpr const char* kSource = "card\\GoFishAI";

// Speech situations.
constexpr int GENERIC_GOOD_FOR_YOU = 1001;
constexpr int GENERIC_I_WON = 1004;
constexpr int GENERIC_YOU_WON = 1005;
constexpr int GENERIC_I_AM_AHEAD = 1006;
constexpr int GENERIC_YOU_ARE_AHEAD = 1007;
constexpr int GENERIC_I_AM_BEHIND = 1008;
constexpr int GENERIC_YOU_ARE_BEHIND = 1009;
constexpr int GO_FISH_I_ASK_FOR_ACES = 2293;
// Rank 5 gives 2297. Ranks 2..13 cover 2294..2305, and aces have a situation of their own.
constexpr int GO_FISH_I_ASK_FOR_NOTHING = 2292;  // + the rank 2..13: GO_FISH_I_ASK_FOR_TWOS .. KINGS
constexpr int GO_FISH_I_ADDRESS_HUMAN = 2321;
constexpr int GO_FISH_I_SAY_GO_FISH = 2322;      // + the count 1..3: GO_FISH_I_HAVE_ONE .. THREE
constexpr int GO_FISH_I_DREW_A_MATCH = 2327;
constexpr int GO_FISH_I_SAY_SORRY = 2328;

// The situation with which a computer asker addresses a computer seat, by its character.
struct CharacterSituation {
    int characterId;
    int situation;
};
// Searched by characterId and not by position, so the rows may stand in any order and the ids may
// have gaps.
constexpr CharacterSituation aiCharArray[] = {
    {0, 2306}, {1, 2307}, {2, 2315}, {3, 2309}, {4, 2312},  {5, 2313},
    {6, 2308}, {7, 2314}, {9, 2310}, {8, 2311}, {12, 2320}, {10, 2319},
};

bool IsHuman(int seat) { return goFishState->IsSeatHuman(seat); }

// Gives seat 1, 2 or 3, which suits a table where the human sits at seat 0.
int RandomComputerSeat() { return 1 + RandomBelow(3); }

// Sets the situation and leaves the alternative alone; SayAlternative does the reverse. Talk tells
// from these two fields whether there is something to say.
void Say(SpeechRequest* request, int seat, int situation)
{
    request->seat = seat;
    request->situation = situation;
}

void SayAlternative(SpeechRequest* request, int seat, int alternative)
{
    request->seat = seat;
    request->alternative = alternative;
}

// A null characters pointer gives id -1, which no row has, so the search runs out, asserts and
// returns -1. Talk then counts that as no situation.
int AddressSituation(const GoFishCharacters* characters, int seat)
{
    const int id = characters ? characters->GetCharacterId(seat) : -1;
    size_t i = 0;
    while (i != std::size(aiCharArray) && aiCharArray[i].characterId != id)
        ++i;
    if (i == std::size(aiCharArray)) {
        Assert("i != sizeof(aiCharArray)/sizeof(aiCharArray[0])", kSource, __LINE__);
        return -1;
    }
    return aiCharArray[i].situation;
}

} // namespace

// Reads the current player, the chosen player and the chosen rank from goFishState, so it must be
// called while they still describe the event. count matters only when cards are handed over.
bool GoFishAI::Talk(int event, int count, SpeechRequest* request) const
{
    const GoFishState& s = *goFishState;
    const int current = s.GetCurrentPlayer();
    const int asked = s.GetChosenPlayer();
    *request = SpeechRequest{};
    request->seat = current;
    request->importance = 1.0;
    switch (event) {
    case GOFISH_TALK_ADDRESS:
        if (!IsHuman(current))
            Say(request, current, IsHuman(asked) ? GO_FISH_I_ADDRESS_HUMAN : AddressSituation(m_characters, asked));
        break;
    case GOFISH_TALK_NAME_RANK:
        if (!IsHuman(current)) {
            const int rank = s.GetChosenRank();
            // Both ace codes lead to the same line, as neither goes through the offset for 2..13.
            if (rank == ACEHIGH || rank == ACELOW)
                Say(request, current, GO_FISH_I_ASK_FOR_ACES);
            else if (rank >= TWO && rank <= KING)
                Say(request, current, GO_FISH_I_ASK_FOR_NOTHING + rank);
        }
        break;
    case GOFISH_TALK_GO_FISH:
        // With the stock empty there is nothing to fish for, so the asked seat says sorry instead.
        if (!IsHuman(asked))
            Say(request, asked, s.StockHasCards() ? GO_FISH_I_SAY_GO_FISH : GO_FISH_I_SAY_SORRY);
        break;
    case GOFISH_TALK_HAND_OVER:
        // count must be 1..3: 2 gives 2324, while 0 would give the go-fish line itself.
        if (!IsHuman(asked))
            Say(request, asked, GO_FISH_I_SAY_GO_FISH + count);
        break;
    case GOFISH_TALK_LUCKY:
        if (!IsHuman(current)) {
            Say(request, current, GO_FISH_I_DREW_A_MATCH);
        } else {
            SayAlternative(request, RandomComputerSeat(), GENERIC_GOOD_FOR_YOU);
            request->alternativeProbability = 1.0;
        }
        break;
    case GOFISH_TALK_BOOK:
        // Leaves before a line is picked, as the end of the game has its own event.
        if (s.IsGameOver())
            break;
        request->alternativeProbability = 0.5;
        request->importance = 0.5;
        // A seat that is neither sole leader nor sole last gets no words, and Talk returns false.
        if (s.IsSoleLeader(current)) {
            if (!IsHuman(current))
                SayAlternative(request, current, GENERIC_I_AM_AHEAD);
            else
                SayAlternative(request, RandomComputerSeat(), GENERIC_YOU_ARE_AHEAD);
        } else if (s.IsSoleLast(current)) {
            if (!IsHuman(current))
                SayAlternative(request, current, GENERIC_I_AM_BEHIND);
            else
                SayAlternative(request, RandomComputerSeat(), GENERIC_YOU_ARE_BEHIND);
        }
        break;
    case GOFISH_TALK_GAME_OVER:
        request->alternativeProbability = 1.0;
        request->importance = 1.0;
        // A human win is announced by a random computer seat. Otherwise a sole leader speaks for
        // itself, and a remaining tie stays silent.
        if (s.IsHumanWinner(false))
            SayAlternative(request, RandomComputerSeat(), GENERIC_YOU_WON);
        else if (!s.IsTiedForMostBooks())
            SayAlternative(request, s.GetSeatWithMostBooks(), GENERIC_I_WON);
        break;
    default:
        break;
    }
    // -1 in both fields means silence; seat and importance are filled in either way.
    return request->situation != -1 || request->alternative != -1;
}
