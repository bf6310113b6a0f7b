/*
 * Replays a given row of cards and prints how the computer player reaches its next card, or its
 * opening lead, stage by stage. A lead goes straight to DecideLead, which needs no play state.
 * Otherwise the cards are played into a BridgePlay, and one situation object pointing at that
 * play, the auction and the rubber passes from step to step: fill, legal plays, heuristics,
 * trials, grades, choice. Later steps work on what earlier ones left in it, so their order
 * matters. Results go to stdout, refusals to stderr with status 2.
 */
#include "BridgeSim.h"
#include "BridgeSimBidding.h"

#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/model/BridgeRandom.h"

#include <algorithm>
#include <sstream>

namespace {

const BridgeSeat* const kSeats[4] = {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South, &BridgeSeat::West};

// Each card brings its own leading space, so callers print it straight after a word ("hand%s") and
// an empty hand adds nothing. Unplayed cards are numbered from 1, not 0.
std::string UnplayedText(const BridgeHand& hand)
{
    std::string text;
    for (i16 i = 1; i <= hand.CountUnplayedCards(); ++i)
        text += " " + BridgeSimCardText(hand.GetUnplayedCard(i));
    return text;
}

void PrintAsserts()
{
    const auto reports = BridgeSimTakeAssertions();
    for (const auto& [source, expression] : reports)
        std::printf("assert %s %s\n", source.c_str(), expression.c_str());
    if (reports.empty())
        std::printf("asserts none\n");
}

int Refuse(const std::string& why)
{
    std::fprintf(stderr, "bridge-sim: %s\n", why.c_str());
    return 2;
}

// Grades each card of the leader's hand on its own before asking for the choice, so the printed
// grades can be held against the card chosen. The same player also serves as the last argument,
// the understanding of the opponents.
int DecideLead(const BridgeDeal& deal, const BridgeAuction& auction, const BridgeRubber& rubber)
{
    BridgeSAYCPlayerAI player{BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED)};
    const BridgeSeat& leader = auction.GetDeclarer().GetNextSeat();
    const BridgeHand hand = deal.GetHand(leader);
    // Dropped here so that PrintAsserts reports what this decision raised and nothing older.
    BridgeSimTakeAssertions();
    std::printf("lead %s against %s by %s\n", BridgeSimSeatText(leader).c_str(),
                BridgeSimContractText(auction.GetContract()).c_str(), BridgeSimSeatText(auction.GetDeclarer()).c_str());
    std::printf("hand%s\n", UnplayedText(hand).c_str());
    std::printf("grades");
    for (i16 i = 1; i <= hand.CountUnplayedCards(); ++i)
        std::printf(" %s:%d", BridgeSimCardText(hand.GetUnplayedCard(i)).c_str(),
                    player.IsLeadPlausible(hand.GetUnplayedCard(i), hand, auction, rubber, player));
    std::printf("\ncard %s\n", BridgeSimCardText(player.ChooseOpeningLead(hand, auction, rubber, player)).c_str());
    PrintAsserts();
    return 0;
}

}  // namespace

int BridgeSimDecidePlay(bool lead, const BridgeDeal& deal, const BridgeAuction& auction, const BridgeRubber& rubber,
                        const std::string& cards)
{
    if (lead)
        return DecideLead(deal, auction, rubber);
    BridgePlay play;
    play.Reset();
    for (const BridgeSeat* seat : kSeats)
        play.SetHand(*seat, deal.GetHand(*seat));
    play.Start(auction.GetDeclarer().GetNextSeat(), auction.GetContract().GetBid().GetDenomination());
    std::istringstream words(cards);
    std::string word;
    while (words >> word) {
        // Fetched again for each word, because the seat to play changes with every card.
        const BridgeHand* hand = play.GetHandPointer(play.GetCurrentPlaySeat());
        bool played = false;
        // The test on played ends the loop before the count of a hand that has just lost a card is
        // used for another index.
        for (i16 i = 1; i <= hand->CountUnplayedCards() && !played; ++i) {
            const BridgeCard card = hand->GetUnplayedCard(i);
            if (BridgeSimCardText(card) == word && play.IsCardPlayLegal(card)) {
                play.PlayCard(card);
                played = true;
            }
        }
        if (!played)
            return Refuse("the card " + word + " may not be played there");
        // Checked after each card: once the last one is down there is no decision left to show.
        if (play.IsFinished())
            return Refuse("the play is over");
    }
    if (play.GetCurrentRound() == 1 && play.GetPlaysCurrentRound() == 0)
        return Refuse("the opening lead is --decide lead");

    BridgeSAYCPlayerAI player{BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED)};
    BridgeSimTakeAssertions();
    BridgePlayerAIPlaySituation s{};
    s.m_pbpPlay = &play;
    s.m_pbaAuction = &auction;
    s.m_pbrRubber = &rubber;
    s.m_pbpaiOpponentUnderstanding = &player;
    player.FillPlaySituation(s);
    player.FillPlaySuitsShown(s);
    player.FillSituation(s);
    static const char* const hands[4] = {"declarer", "left", "dummy", "right"};
    std::printf("card %s hand %s trick %d seat %d led %d winning %d trump %d\n", BridgeSimSeatText(*s.m_pbsSeat).c_str(),
                hands[s.m_nOwnHand], s.m_shRound, s.m_nPlaySeat, s.m_nLedSuitCode, s.m_nWinningTrickCard,
                s.m_nTrumpSuitCode);
    const BridgeHand& own = *s.m_pbhHands[s.m_nOwnHand];
    std::printf("hand%s\n", UnplayedText(own).c_str());
    // With one card left there is nothing to weigh, so the legal plays, heuristics and trials are
    // skipped and no grades are printed.
    if (s.m_shTotalCount == 1) {
        std::printf("card %s\n", BridgeSimCardText(own.GetUnplayedCard(1)).c_str());
        PrintAsserts();
        return 0;
    }
    player.MarkLegalPlays(s);
    player.FindLegalPlays(s);
    // This shortcut is dummy's alone; another hand with a single legal card still goes through the
    // heuristics and trials.
    if (s.m_nOwnHand == DUMMY && s.m_shLegalCount == 1) {
        std::printf("only card\n");
    } else {
        player.ApplyPlayHeuristics(s);
        for (int i = 0; i < s.m_shTestPlaySize; ++i) {
            // The weights alone, on a copy, to tell the noise from them.
            BridgePlayerAIPlaySituation weights = s;
            // Rating from zero gives the bare weights, so the difference to the real score is the
            // noise: a score of 3.25 over weights of 3.0 prints 0.25.
            weights.m_dTestPlayScores[i] = 0.0;
            const BridgeCard card = own.GetUnplayedCard(static_cast<i16>(s.m_nTestPlays[i] + 1));
            player.RatePlay(weights, i, card);
            std::printf("testplay %d %s noise %.7f score %.12f\n", i + 1, BridgeSimCardText(card).c_str(),
                        s.m_dTestPlayScores[i] - weights.m_dTestPlayScores[i], s.m_dTestPlayScores[i]);
        }
        // The trials' play-outs on top of the weights, as the real decision adds them.
        double before[13];
        std::copy(s.m_dTestPlayScores, s.m_dTestPlayScores + 13, before);
        player.RunVoidTrials(s);
        std::printf("trials dealt %d kept %d plausibilities", s.m_nTrialCount, s.m_nKeptTrialCount);
        // The kept trials are indexes into the full list of trials, hence the double lookup. It
        // has to happen before FreeVoidTrials.
        for (int j = 0; j < s.m_nKeptTrialCount; ++j)
            std::printf(" %d", s.m_pnTrialPlausibilities[s.m_pnKeptTrials[j]]);
        std::printf("\n");
        player.ScoreTestPlaysInTrials(s);
        player.FreeVoidTrials(s);
        for (int i = 0; i < s.m_shTestPlaySize; ++i)
            std::printf("trialplay %d %s trials %.12f score %.12f\n", i + 1,
                        BridgeSimCardText(own.GetUnplayedCard(static_cast<i16>(s.m_nTestPlays[i] + 1))).c_str(),
                        s.m_dTestPlayScores[i] - before[i], s.m_dTestPlayScores[i]);
        // Runs after the trials have added their share, so the grades rest on the final scores.
        player.GradeTestPlays(s);
    }
    std::printf("grades");
    for (i16 i = 0; i < s.m_shTotalCount; ++i)
        std::printf(" %s:%d", BridgeSimCardText(own.GetUnplayedCard(static_cast<i16>(i + 1))).c_str(),
                    s.m_nPlayPlausibility[i]);
    std::printf("\ncard %s\n", BridgeSimCardText(player.GetCorrectCardPlay(s)).c_str());
    PrintAsserts();
    return 0;
}
