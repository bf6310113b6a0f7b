/*
 * Chooses the opening call by walking an ordered list of hand types, from notrump ranges through
 * strong hands, preempts and weak twos to one-level suit openings. Each path ends by marking one
 * call, and alternatives receive a grade of 1 or 2 along the way. A step that only grades does not
 * return, so the hand goes on to the later steps with those grades in place. The order matters,
 * because later tests rely on the earlier ones having taken their hands out.
 */
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAIRules.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/model/BridgeLine.h"

namespace {

constexpr int k1C = BridgeBidCode(1, BRIDGE_CLUBS);
constexpr int k1D = BridgeBidCode(1, BRIDGE_DIAMONDS);
constexpr int k1H = BridgeBidCode(1, BRIDGE_HEARTS);
constexpr int k1S = BridgeBidCode(1, BRIDGE_SPADES);
constexpr int k1N = BridgeBidCode(1, BRIDGE_NOTRUMP);
constexpr int k2C = BridgeBidCode(2, BRIDGE_CLUBS);
constexpr int k2N = BridgeBidCode(2, BRIDGE_NOTRUMP);
constexpr int k3N = BridgeBidCode(3, BRIDGE_NOTRUMP);

// Suit code to denomination: clubs 0 -> 1 .. spades 3 -> 4.
constexpr int Denomination(int nSuitCode) { return nSuitCode + 1; }

}  // namespace

void BridgeSAYCPlayerAI::RateLine_OPEN(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_OPEN);

    const BridgeHandDistribution& bhd = bsaycpaias.m_bhdDistribution;
    const i32 nHCP = bsaycpaias.m_nHighCardPoints;
    const i32 nDP = bsaycpaias.m_nDistributionPoints;
    const i32 nC = BridgeSuitLength(bsaycpaias, SUITCODE_CLUBS);
    const i32 nD = BridgeSuitLength(bsaycpaias, SUITCODE_DIAMONDS);
    const i32 nH = BridgeSuitLength(bsaycpaias, SUITCODE_HEARTS);
    const i32 nS = BridgeSuitLength(bsaycpaias, SUITCODE_SPADES);
    const i32 nHcpH = BridgeSuitPoints(bsaycpaias, SUITCODE_HEARTS);
    const i32 nHcpS = BridgeSuitPoints(bsaycpaias, SUITCODE_SPADES);
    const i32 nLongest = bhd.GetLongestSize();
    const i32 nSecond = bhd.GetSecondLongestSize();
    const i32 nShortest = bhd.GetFourthLongestSize();
    const bool bBalanced = bhd.IsBalanced();
    const i16 shSeat = bsaycpaias.m_shSeatPosition;
    const i32 nScore = bsaycpaias.m_nOwnScoreTowardGame;

    // 1. The notrump range: a strong five-card major may open the suit instead.
    if (bBalanced && nHCP >= 15 && nHCP <= 17) {
        bool bNotrump = true;
        if (nC == 5)
            BridgeGradeCall(bsaycpaias, k1C, 1);
        if (nD == 5)
            BridgeGradeCall(bsaycpaias, k1D, 1);
        if (nS == 5) {
            if (nHcpS <= 5)
                BridgeGradeCall(bsaycpaias, k1S, 2);
            else
                bNotrump = false;
        } else if (nH == 5) {
            // With 15 points five hearts still open 1NT; with 16 the suit must hold at least 8
            // points to be preferred, with 17 at least 6.
            if ((nHCP != 16 || nHcpH <= 7) && (nHCP != 17 || nHcpH <= 5))
                BridgeGradeCall(bsaycpaias, k1H, 2);
            else
                bNotrump = false;
        }
        if (bNotrump) {
            BridgeMarkCall(bsaycpaias, k1N);
            return;
        }
        // No return here: a five-card major that was too strong for 1NT is marked in step 9. A
        // balanced 17 with 6 points in five hearts ends as 1H, with 1NT graded 2.
        BridgeGradeCall(bsaycpaias, k1N, 2);
    }

    // 2. and 3. The higher notrump ranges.
    if (bBalanced && nHCP >= 21 && nHCP <= 22) {
        for (int nSuitCode = SUITCODE_CLUBS; nSuitCode <= SUITCODE_SPADES; ++nSuitCode)
            if (BridgeSuitLength(bsaycpaias, nSuitCode) == 5)
                BridgeGradeCall(bsaycpaias, BridgeBidCode(1, Denomination(nSuitCode)), 1);
        // The top of the range borders on the 2C hands of step 4, which this hand would otherwise
        // reach.
        if (nHCP == 22)
            BridgeGradeCall(bsaycpaias, k2C, 1);
        BridgeMarkCall(bsaycpaias, k2N);
        return;
    }
    if (bBalanced && nHCP >= 25 && nHCP <= 27) {
        BridgeGradeCall(bsaycpaias, k2C, 2);
        BridgeMarkCall(bsaycpaias, k3N);
        return;
    }

    // 4. Strong hands.
    if (nHCP >= 20 && nHCP + nDP >= 22) {
        BridgeMarkCall(bsaycpaias, k2C);
        return;
    }

    // 5. Preempts, never in fourth seat.
    if (shSeat >= 1 && shSeat <= 3 &&
        ((nLongest >= 7 && nHCP >= 5 && nHCP <= 9) || (nLongest >= 8 && nHCP >= 8 && nHCP <= 13))) {
        // At most one suit can hold seven of thirteen cards, so the order of these tests does not
        // affect the result. Clubs are what remains, and the assertion confirms it.
        int nSuitCode = SUITCODE_CLUBS;
        if (nS >= 7)
            nSuitCode = SUITCODE_SPADES;
        else if (nH >= 7)
            nSuitCode = SUITCODE_HEARTS;
        else if (nD >= 7)
            nSuitCode = SUITCODE_DIAMONDS;
        else
            BRIDGE_SAAI_ASSERT(bsaycpaias.m_bhdDistribution.GetSuitSize(BridgeCard::ClubsSuit) >= 7);
        const bool bMajor = nSuitCode == SUITCODE_HEARTS || nSuitCode == SUITCODE_SPADES;
        const i32 nHcpP = BridgeSuitPoints(bsaycpaias, nSuitCode);
        // Game needs 100 points below the line. With 40 already scored three of a minor (60) is
        // enough, and with 10 three of a major (90) is, so the jump to game is then dropped.
        const bool bGameLevel = nLongest >= 8 && nHcpP > 7 && !(!bMajor && nScore >= 40) && !(bMajor && nScore >= 10);

        // The suit quality demanded depends on vulnerability, and a suit can be poor only when
        // this side is vulnerable. Five points in the suit are weak when vulnerable, against
        // either kind of opponents, and good enough when not.
        bool bPoor = false;
        bool bWeak = false;
        const bool bVul = bsaycpaias.m_bOwnSideVulnerable != 0;
        const bool bOppVul = bsaycpaias.m_bOpponentsVulnerable != 0;
        if (bVul && !bOppVul) {
            bPoor = nHcpP < 4;
            bWeak = nHcpP >= 4 && nHcpP <= 6;
        } else if (bVul && bOppVul) {
            bPoor = nHcpP < 3;
            bWeak = nHcpP >= 3 && nHcpP <= 5;
        } else if (!bVul && bOppVul) {
            bWeak = nHcpP < 1;
        } else {
            bWeak = nHcpP < 3;
        }

        const int nDenomination = Denomination(nSuitCode);
        const int n3P = BridgeBidCode(3, nDenomination);
        const int nGameP = BridgeBidCode(bMajor ? 4 : 5, nDenomination);
        const i32 nOtherMajor = nSuitCode == SUITCODE_SPADES ? nH : nS;
        // These hands get no marked call here and go on to step 6. Vulnerable against not, seven
        // spades with 5 points in the suit grade 3S at 2 and can then be marked as 2S.
        if (bPoor || bWeak || (bMajor && nOtherMajor >= 4)) {
            const i32 nGrade = bPoor ? 1 : 2;
            BridgeGradeCall(bsaycpaias, n3P, nGrade);
            // Game level needs more than 7 points in the suit, which is neither poor nor weak, so
            // this is reached only through four cards in the other major, with grade 2.
            if (bGameLevel)
                BridgeGradeCall(bsaycpaias, nGameP, nGrade);
        } else if (bGameLevel) {
            BridgeGradeCall(bsaycpaias, BridgeBidCode(1, nDenomination), 1);
            BridgeGradeCall(bsaycpaias, BridgeBidCode(2, nDenomination), 1);
            BridgeGradeCall(bsaycpaias, n3P, 2);
            BridgeGradeCall(bsaycpaias, CALLCODE_PASS, 2);
            BridgeMarkCall(bsaycpaias, nGameP);
            return;
        } else {
            BridgeGradeCall(bsaycpaias, BridgeBidCode(2, nDenomination), 1);
            BridgeGradeCall(bsaycpaias, CALLCODE_PASS, 2);
            BridgeMarkCall(bsaycpaias, n3P);
            return;
        }
    }

    // 6. Weak twos, in any seat; six clubs opens none. A good suit opens unless the hand also
    // holds four cards of a major the opening would hide.
    if (nLongest >= 6 && nSecond < 5 && nHCP >= 5 && nHCP <= 11) {
        int nSuitCode = -1;
        bool bHiddenMajor = false;
        if (nS >= 6) {
            nSuitCode = SUITCODE_SPADES;
            bHiddenMajor = nH == 4;
        } else if (nH >= 6) {
            nSuitCode = SUITCODE_HEARTS;
            bHiddenMajor = nS == 4;
        } else if (nD >= 6) {
            nSuitCode = SUITCODE_DIAMONDS;
            bHiddenMajor = nS == 4 || nH == 4;
        }
        if (nSuitCode >= 0) {
            const int n2P = BridgeBidCode(2, Denomination(nSuitCode));
            if (BridgeSuitPoints(bsaycpaias, nSuitCode) < 4) {
                BridgeGradeCall(bsaycpaias, n2P, 1);
            } else if (bHiddenMajor) {
                // Without a return the hand is judged again below. Six hearts, four spades and a
                // singleton pass with 8 points, but with 11 they are marked as 1H in step 9.
                BridgeGradeCall(bsaycpaias, n2P, 2);
            } else {
                BridgeGradeCall(bsaycpaias, CALLCODE_PASS, 1);
                BridgeMarkCall(bsaycpaias, n2P);
                return;
            }
        }
    }

    // 7. and 8. Too weak to open, and light openings.
    const bool bOpens = (nHCP >= 13 && nHCP <= 21) || (nHCP == 12 && (nLongest >= 5 || nShortest <= 1)) ||
                        (nHCP == 11 && nLongest >= 5 && nShortest <= 1);
    if (!bOpens) {
        BridgeMarkCall(bsaycpaias, CALLCODE_PASS);
        return;
    }
    if (nHCP < 13)
        BridgeGradeCall(bsaycpaias, CALLCODE_PASS, 1);

    // 9. The longest suit, the higher-ranking of equal lengths.
    if (nLongest >= 5) {
        int nOpen = -1;
        // Running down from spades makes the first match the higher-ranking suit. With five spades
        // and five hearts 1S is marked and 1H graded 1.
        for (int nSuitCode = SUITCODE_SPADES; nSuitCode >= SUITCODE_CLUBS; --nSuitCode) {
            if (BridgeSuitLength(bsaycpaias, nSuitCode) != nLongest)
                continue;
            const int nCode = BridgeBidCode(1, Denomination(nSuitCode));
            if (nOpen < 0)
                nOpen = nCode;
            else
                BridgeGradeCall(bsaycpaias, nCode, 1);
        }
        BridgeMarkCall(bsaycpaias, nOpen);
        return;
    }

    // 10. No five-card suit: the better minor, or in third and fourth seat a light major.
    int nMinor = k1C;
    // No suit is longer than four cards here, so the majors hold at most eight and the minors at
    // least five. Equal minors are therefore 3-3, which opens 1C, or 4-4, which opens 1D.
    if (nC > nD) {
        nMinor = k1C;
    } else if (nD > nC) {
        nMinor = k1D;
    } else if (nC == 3) {
        nMinor = k1C;
        BridgeGradeCall(bsaycpaias, k1D, 1);
    } else {
        BRIDGE_SAAI_ASSERT(bsaycpaias.m_bhdDistribution.GetSuitSize(BridgeCard::ClubsSuit) == 4);
        nMinor = k1D;
        BridgeGradeCall(bsaycpaias, k1C, 1);
    }
    BridgeMarkCall(bsaycpaias, nMinor);
    if (shSeat == 3 || shSeat == 4) {
        if (nS == 4)
            BridgeGradeCall(bsaycpaias, k1S, 1);
        if (nH == 4)
            BridgeGradeCall(bsaycpaias, k1H, 1);
        // Minors of at most three cards each leave seven or more for the majors, so one of them
        // has four and the assertion is out of reach. The minor marked above drops to grade 2, and
        // spades go before hearts when both have four.
        if (nHCP <= 13 && nC <= 3 && nD <= 3) {
            if (nS == 4 || nH == 4) {
                BridgeGradeCall(bsaycpaias, nMinor, 2);
                BridgeMarkCall(bsaycpaias, nS == 4 ? k1S : k1H);
            } else {
                BRIDGE_SAAI_ASSERT(0);
            }
        }
    }
}
