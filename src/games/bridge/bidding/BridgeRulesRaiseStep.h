#pragma once
// The competitive raise of partner's suit by one level when the opponents compete: a short suit or
// a weak hand passes; otherwise the vulnerability and the honours in partner's suit decide whether
// the raise is made or only graded as a doubtful alternative to Pass.
#include "games/bridge/bidding/BridgeRuleHand.h"

namespace bridge_raise_step {

using namespace bridge_calls;

enum class RaiseStepForm {
    Plain,
    // With 60 scored a part score is already game-going: the unmarked hand passes too.
    ScoreLimited,
};

// Partner's suit x (suit code), the raise nRaise.
inline void RateRaiseStep(const BridgeRuleHand& h, int x, int nRaise, RaiseStepForm form = RaiseStepForm::Plain)
{
    if (h.Len(x) < 3 || h.HCP < 7)
        return h.Mark(kPass);
    const bool oppVul = h.m_bsaycpaias.m_bOpponentsVulnerable != 0;
    const i32 points = h.Hcp(x);
    bool bPoor = false;
    bool bDoubtful = false;
    if (h.vul && !oppVul) {
        bPoor = points < 2;
        bDoubtful = points >= 2 && points <= 4;
    } else if (h.vul && oppVul) {
        bPoor = points < 1;
        bDoubtful = points >= 1 && points <= 4;
    } else if (!h.vul && !oppVul) {
        bDoubtful = points < 1;
    }
    if (bPoor || bDoubtful) {
        h.Grade(nRaise, bPoor ? 1 : 2);
        return h.Mark(kPass);
    }
    h.Grade(kPass, 2);
    if (form == RaiseStepForm::ScoreLimited && h.score >= 60)
        return h.Mark(kPass);
    h.Mark(nRaise);
}

}  // namespace bridge_raise_step
