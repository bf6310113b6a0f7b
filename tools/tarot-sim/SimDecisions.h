#pragma once
// The simulator's computer seats: each decides by the computer player at the run's level, but
// the random seat, which picks uniformly among what the rules allow (a bid above the highest or a
// pass, each discard among the cards then allowed, a poignee level up to the one held with the
// rules' proposal shown, a misère half the time it is allowed, a legal card) from a generator of
// its own. Bids and declarations go to the transcript as they are made.
#include "SimTranscript.h"
#include "games/tarot/TarotAI.h"
#include "veklib/platform/Random.h"

struct SimDeclarations {
    int poignees[4] = {};  // by level
    int miseres = 0;
    int bids[5] = {};      // the computer player's bids, pass to garde contre
};

class SimDecisions : public TarotDecisions {
public:
    SimDecisions(SimTranscript& transcript, i32 seed, int randomSeat)
        : m_transcript(transcript), m_random(seed), m_randomSeat(randomSeat)
    {
    }

    int ChooseBid(int seat, int level) override;
    void DiscardChien(int seat, int level) override;
    void MakeDeclarations(int seat, int level) override;
    CardCode ChooseCard(int seat, int level) override;
    bool ChooseTableTalk(int event, SpeechRequest* request) override { return m_ai.ChooseTableTalk(event, request); }

    const TarotCorrections& Corrections() const { return m_ai.corrections; }

    SimDeclarations declared;

private:
    int Below(int n) { return static_cast<int>(m_random.GetRandom(static_cast<u32>(n))); }
    int RandomBid();
    void RandomDiscard(int seat);
    int RandomDeclarations(int seat, bool* misere);

    SimTranscript& m_transcript;
    Random m_random;
    int m_randomSeat;
    TarotAI m_ai;
};
