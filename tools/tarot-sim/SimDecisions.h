#pragma once
// The simulator's computer seats until the game has its computer player: every choice uniform
// among what the rules allow (a bid above the highest or a pass, each discard among the cards
// then allowed, a poignee level up to the one held with the rules' proposal shown, a misère half
// the time it is allowed, a legal card), never a chelem, no remark. Bids and declarations go to
// the transcript as they are made.
#include "SimTranscript.h"
#include "games/tarot/TarotDecisions.h"
#include "veklib/platform/Random.h"

struct SimDeclarations {
    int poignees[4] = {};  // by level
    int miseres = 0;
};

class SimDecisions : public TarotDecisions {
public:
    SimDecisions(SimTranscript& transcript, i32 seed) : m_transcript(transcript), m_random(seed) {}

    int ChooseBid(int seat, int level) override;
    void DiscardChien(int seat, int level) override;
    void MakeDeclarations(int seat, int level) override;
    CardCode ChooseCard(int seat, int level) override;
    bool ChooseTableTalk(int, SpeechRequest*) override { return false; }

    SimDeclarations declared;

private:
    int Below(int n) { return static_cast<int>(m_random.GetRandom(static_cast<u32>(n))); }

    SimTranscript& m_transcript;
    Random m_random;
};
