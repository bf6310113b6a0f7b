/*
 * Picks who at the table makes a remark and which one, and hands it to the host. Talk maps a case
 * number to a speaking seat and a line, often from the trick count or the score. Each call ends in
 * one host call, either SpeakRemark or a plain Resume when nobody can speak, so the game goes on
 * in both cases.
 */
#include "games/euchre/EuchreGame.h"

#include "base/Assert.h"
#include "base/RandomNumbers.h"
#include "shell/SpeechRequest.h"

namespace {

struct TalkLine {
    int situation;
    int alternative;
    double importance;
};

}  // namespace

// Draws again until the seat is not human, so at least one computer must be seated or the loop
// would not end. Talk makes sure of that before it calls.
int EuchreGame::RandomComputerSeat() const
{
    int seat = RandomBelow(EUCHRE_SEATS);
    while (IsHuman(seat))
        seat = RandomBelow(EUCHRE_SEATS);
    return seat;
}

int EuchreGame::RandomOpponent() const
{
    return RandomBelow(2) == 0 ? 1 : 3;
}

void EuchreGame::Talk(int talkCase)
{
    bool everyoneHuman = true;
    for (int seat = 0; seat < EUCHRE_SEATS; ++seat)
        everyoneHuman = everyoneHuman && IsHuman(seat);
    if (everyoneHuman) {
        m_host.Resume(0);
        return;
    }
    const int target = GetTargetScore();
    const int southTricks = TeamTricks(0);
    int speaker = -1;
    // -1 means no line; some cases give only a main line, some only an alternative, and cases 3
    // and 5 give both.
    TalkLine line{-1, -1, 1.0};
    // The partnership lines: North speaks for South's side, an opponent for the other.
    auto sides = [&](bool north, int northLine, int opponentLine, double importance) {
        speaker = north ? 2 : RandomOpponent();
        line = {north ? northLine : opponentLine, -1, importance};
    };
    switch (talkCase) {
    case 0: speaker = RandomComputerSeat(); line.situation = 1021; break;
    case 1: speaker = maker; line.situation = 2205; break;
    case 2: speaker = maker; line.situation = 2206; break;
    case 3: speaker = maker; line = {2208, 2206, 1.0}; break;
    case 4: speaker = maker; line.situation = 2207; break;
    case 5: speaker = maker; line = {2209, 2206, 1.0}; break;
    case 6: speaker = current; line.situation = 2249; break;
    case 8: sides(southTricks == 3, 2257, 2256, 1.0); break;
    case 9: sides(southTricks == 3, 2258, 2259, 1.0); break;
    // A tie counts for the opponents: with tricks at 3 to 2 for South, seat 2 says 2262, and at 2
    // to 2 an opponent says 2263.
    case 10: sides(southTricks > TeamTricks(1), 2262, 2263, 0.75); break;
    case 11: sides(southTricks > TeamTricks(1), 2264, 2265, 0.75); break;
    case 12: sides(players[0].GetScore(target) > players[1].GetScore(target), 2266, 2267, 1.0); break;
    case 13: speaker = IsHuman(dealer) ? RandomComputerSeat() : dealer; line.situation = 2270; break;
    case 14: speaker = maker; line.situation = 2229; break;
    case 15: speaker = maker; line.situation = 2231; break;
    case 16: speaker = maker; line.situation = 2235; break;
    case 17: speaker = maker; line.situation = 2233; break;
    case 18:
        // The speaker comes from the side that has at least three tricks when South's side has
        // fewer, and case 19 turns the choice round.
        speaker = southTricks < 3 ? RandomOpponent() : 2;
        line = {-1, 2268, 0.75};
        break;
    case 19:
        speaker = southTricks < 3 ? 2 : RandomOpponent();
        line = {-1, 2269, 0.75};
        break;
    case 20: speaker = maker; line = {-1, 1000, 0.75}; break;
    case 21: speaker = maker; line = {-1, 1002, 0.75}; break;
    default: break;
    }
    // The speaker is still -1 for a case not listed, and the maker, the current player or North
    // may be human.
    if (speaker < 0 || IsHuman(speaker)) {
        m_host.Resume(0);
        return;
    }
    SpeechRequest request;
    request.seat = speaker;
    request.situation = line.situation;
    request.alternative = line.alternative;
    request.alternativeProbability = 0.5;
    request.importance = line.importance;
    m_host.SpeakRemark(request, 0);
}
