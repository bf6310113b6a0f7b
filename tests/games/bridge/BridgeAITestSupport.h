#pragma once
// Positions for the computer player's tests: a rubber at a chosen vulnerability and score, a
// situation filled as the driver fills it, and calls named by their codes.
#include "BridgeAuctionTestSupport.h"
#include "BridgeTestSupport.h"

#include "games/bridge/ai/BridgeAICall.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/model/BridgeAISituation.h"
#include "games/bridge/model/BridgePlay.h"

#include <algorithm>
#include <memory>
#include <random>
#include <string>

// "P", "1C" .. "7N", "X", "XX" by call code.
inline std::string CallCodeName(int code) { return BridgeAICallCodeText(code); }

inline int CallCodeNamed(const std::string& name)
{
    for (int code = 0; code < 38; ++code)
        if (CallCodeName(code) == name)
            return code;
    ADD_FAILURE() << "no call " << name;
    return 0;
}

// An auction from its dealer and calls ("1NT" or "1N" both name notrump).
inline BridgeAuction AuctionOf(char dealer, const std::string& calls)
{
    BridgeAuction auction;
    auction.Reset(SeatNamed(dealer));
    std::istringstream words(calls);
    std::string word;
    while (words >> word) {
        if (word.size() == 2 && word[1] == 'N')
            word += "T";
        auction.MakeCall(Call(word));
    }
    return auction;
}

// A started rubber with each side's vulnerability and trick points toward game (multiples of 10
// from 20, made of one-level part scores).
inline std::unique_ptr<BridgeRubber> RubberOf(bool nsVulnerable, bool ewVulnerable, int nsScore = 0, int ewScore = 0)
{
    auto rubber = std::make_unique<BridgeRubber>();
    rubber->Start(BridgeSeat::North);
    const BridgeContract game(BridgeContract::Undoubled, BridgeBid(BridgeBid::ThreeOddTricks, BridgeBid::NotrumpDenomination));
    if (nsVulnerable)
        rubber->RecordDeal(BridgeSide::NorthSouth, game, 9);
    if (ewVulnerable)
        rubber->RecordDeal(BridgeSide::EastWest, game, 9);
    const BridgeContract oneClub(BridgeContract::Undoubled, BridgeBid(BridgeBid::OneOddTrick, BridgeBid::ClubsDenomination));
    const BridgeContract oneHeart(BridgeContract::Undoubled, BridgeBid(BridgeBid::OneOddTrick, BridgeBid::HeartsDenomination));
    for (const BridgeSide* side : {&BridgeSide::NorthSouth, &BridgeSide::EastWest}) {
        int score = side == &BridgeSide::NorthSouth ? nsScore : ewScore;
        if (score % 20 != 0) {
            rubber->RecordDeal(*side, oneHeart, 7);
            score -= 30;
        }
        for (; score > 0; score -= 20)
            rubber->RecordDeal(*side, oneClub, 7);
    }
    return rubber;
}

// A decision's situation filled as the driver fills it, before any rating.
struct FilledSituation {
    FilledSituation(const BridgeHand& hand, const BridgeAuction& auction, const BridgeRubber& rubber)
        : player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED))
    {
        situation.m_pbhHand = &hand;
        situation.m_pbaAuction = &auction;
        situation.m_pbrRubber = &rubber;
        situation.m_pbpaiOpponentUnderstanding = &player;
        player.EvaluateHand(situation);
        player.FillSituation(situation);
    }
    BridgeSAYCPlayerAI player;
    BridgeSAYCPlayerAIAuctionSituation situation{};
};

// The call the player chooses and every other call rated 1 or 2, each asked of IsCallPlausible:
// "1N [1S:2]".
inline std::string ChoiceAndGrades(const BridgeHand& hand, const BridgeAuction& auction, const BridgeRubber& rubber)
{
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    const BridgeCall chosen = player.ChooseCall(hand, auction, rubber, player);
    std::string text = CallCodeName(BridgePlayerAI::GetCodeFromCall(chosen)) + " [";
    bool first = true;
    for (int code = 0; code < 38; ++code) {
        const i32 rating = player.IsCallPlausible(BridgePlayerAI::GetCallFromCode(code), hand, auction, rubber, player);
        if (rating == 1 || rating == 2) {
            text += (first ? "" : " ") + CallCodeName(code) + ":" + std::to_string(rating);
            first = false;
        }
    }
    return text + "]";
}

// The 52 cards, clubs to spades, each suit from the Two.
inline std::vector<BridgeCard> FullDeck()
{
    std::vector<BridgeCard> deck;
    for (const char* suit : {"C", "D", "H", "S"})
        for (const char* rank : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"})
            deck.push_back(BridgeCards(std::string(rank) + suit)[0]);
    return deck;
}

// The first thirteen cards of a deck as a hand.
inline BridgeHand FirstThirteen(const std::vector<BridgeCard>& deck)
{
    BridgeHand hand;
    for (int i = 0; i < 13; ++i)
        hand.AddCard(deck[i]);
    return hand;
}

// A play of four hands as dealt (North, East, South, West), the contract's declarer and the
// cards played so far.
struct PlayFixture {
    PlayFixture(const char* calls, char dealer, const char* n, const char* e, const char* s, const char* w)
        : auction(AuctionOf(dealer, calls)), rubber(RubberOf(false, false))
    {
        const BridgeSeat* const seats[4] = {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South,
                                            &BridgeSeat::West};
        const char* hands[4] = {n, e, s, w};
        play.Reset();
        for (int i = 0; i < 4; ++i)
            play.SetHand(*seats[i], BridgeHandOf(hands[i]));
        play.Start(auction.GetDeclarer().GetNextSeat(), auction.GetContract().GetBid().GetDenomination());
    }
    void Play(const char* cards)
    {
        for (const BridgeCard& card : BridgeCards(cards))
            play.PlayCard(card);
    }
    // The situation of the seat to play as a decision fills it before any rating.
    BridgePlayerAIPlaySituation Situation(BridgePlayerAI& filler, BridgePlayerAI& understanding)
    {
        BridgePlayerAIPlaySituation s{};
        s.m_pbpPlay = &play;
        s.m_pbaAuction = &auction;
        s.m_pbrRubber = rubber.get();
        s.m_pbpaiOpponentUnderstanding = &understanding;
        filler.FillPlaySituation(s);
        filler.FillPlaySuitsShown(s);
        filler.FillSituation(s);
        return s;
    }
    BridgePlayerAIPlaySituation Situation() { return Situation(player, player); }
    BridgeAuction auction;
    std::unique_ptr<BridgeRubber> rubber;
    BridgePlay play;
    BridgeSAYCPlayerAI player{BridgePlayerAIStrength(2)};
};
