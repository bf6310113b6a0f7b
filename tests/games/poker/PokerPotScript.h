#pragma once
// A hand of pot actions written as words, each with the code it must answer, and the showdown
// played out level by level into a line a test can compare.
//   ante5@0 start an ante round of 5 at player 0      pay / part3   PayAnte / PayPartialAnte(3)
//   round@1 / round@1r2  StartBettingRound(1, 3 / 2)   check call fold
//   bet10 betallin10 callallin6 raise5 raiseallin5     fbet2 / fbet2s   ForcedBet(2, false / true)
//   fraise5 / fraise5s   ForcedRaise                   setallin2 bonus6   SetAllIn(2), AddBonusChips(6)
//   canraise / noraise   IsRaisePossible must be true / false
// ">X" after an acting word is the code it must answer: a player index, E (ENDOFROUND),
// O (ONEPLAYERLEFT) or N (NOMOREBETTING).
#include "games/poker/model/PokerPot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

inline i16 PotCodeFrom(const std::string& text)
{
    if (text == "E")
        return PokerPot::ENDOFROUND;
    if (text == "O")
        return PokerPot::ONEPLAYERLEFT;
    if (text == "N")
        return PokerPot::NOMOREBETTING;
    return static_cast<i16>(std::atoi(text.c_str()));
}

// Runs the words on the pot; each failure names the word.
inline void RunPotScript(PokerPot& pot, const std::string& script)
{
    std::istringstream words(script);
    std::string word;
    while (words >> word) {
        SCOPED_TRACE(word);
        std::string expect;
        const size_t arrow = word.find('>');
        if (arrow != std::string::npos) {
            expect = word.substr(arrow + 1);
            word = word.substr(0, arrow);
        }
        const size_t digits = word.find_first_of("0123456789@");
        const std::string op = word.substr(0, digits);
        const std::string rest = digits == std::string::npos ? "" : word.substr(digits);
        const i32 n = rest.empty() || rest[0] == '@' ? 0 : std::atoi(rest.c_str());
        const bool still = word.back() == 's';
        bool acted = true;
        i16 code = 0;
        if (op == "ante") {
            pot.StartAnteRound(n, static_cast<i16>(std::atoi(rest.substr(rest.find('@') + 1).c_str())));
            acted = false;
        } else if (op == "round") {
            const size_t r = rest.find('r');
            const i16 raises = r == std::string::npos ? 3 : static_cast<i16>(std::atoi(rest.c_str() + r + 1));
            pot.StartBettingRound(static_cast<i16>(std::atoi(rest.c_str() + 1)), raises);
            acted = false;
        } else if (op == "pay") {
            code = pot.PayAnte();
        } else if (op == "part") {
            code = pot.PayPartialAnte(n);
        } else if (op == "check") {
            code = pot.Check();
        } else if (op == "call") {
            code = pot.Call();
        } else if (op == "fold") {
            code = pot.Fold();
        } else if (op == "bet") {
            code = pot.Bet(n);
        } else if (op == "betallin") {
            code = pot.BetAllIn(n);
        } else if (op == "callallin") {
            code = pot.CallAllIn(n);
        } else if (op == "raise") {
            code = pot.Raise(n);
        } else if (op == "raiseallin") {
            code = pot.RaiseAllIn(n);
        } else if (op == "fbet") {
            code = pot.ForcedBet(n, still);
        } else if (op == "fraise") {
            code = pot.ForcedRaise(n, still);
        } else if (op == "setallin") {
            code = pot.SetAllIn(static_cast<i16>(n));
        } else if (op == "bonus") {
            pot.AddBonusChips(n);
            acted = false;
        } else if (op == "canraise" || op == "noraise") {
            EXPECT_EQ(pot.IsRaisePossible(), op == "canraise");
            acted = false;
        } else {
            ADD_FAILURE() << "unknown word";
            return;
        }
        if (acted && !expect.empty()) {
            EXPECT_EQ(code, PotCodeFrom(expect));
        }
        if (acted && code >= 0) {
            EXPECT_EQ(pot.GetCurrentPlayer(), code);
        }
    }
}

// A player's hand at the showdown: its high and low values and its declaration.
struct ShownHand {
    PokerHandValue high;
    PokerHandValue low;
    PokerDeclaration decl = NODECLARATION;
};

inline std::string PlayerName(i16 p) { return std::string(1, static_cast<char>('A' + p)); }

enum class ShowdownKind { High, Low, HighLow };

// Plays every level: "<level>:<who showed, in order>=<result> <payouts>" joined by " | ", then
// "closed". A single-pot result is the winner's name or "tie"; payouts follow the pot's order
// of announcement. A high/low level reads "=hl <high winner>/<low winner> H:<high payouts>
// L:<low payouts>", a winner being a name, "tie" or "none".
inline std::string PlayShowdown(PokerPot& pot, const std::vector<ShownHand>& hands, ShowdownKind kind,
                                PokerHandValue lowQualifier = kGreatestLowValue)
{
    std::string out;
    int guard = 0;
    while (pot.StartShowdown() && ++guard < 20) {
        const i32 before = pot.GetTotalPot();
        std::string shown;
        std::string result;
        i32 level = 0;
        i16 p = pot.GetShowdownPlayer();
        for (int shows = 0; p >= 0 && shows < 20; ++shows, p = pot.GetShowdownPlayer()) {
            if (shown.empty())
                level = pot.GetChipsInPot(p);
            shown += PlayerName(p);
            const ShownHand& h = hands[static_cast<size_t>(p)];
            if (kind == ShowdownKind::HighLow)
                pot.ShowHighLowHand(p, h.high, h.low, h.decl);
            else
                pot.ShowHand(p, kind == ShowdownKind::High ? h.high : h.low);
        }
        i32 paid = 0;
        if (kind == ShowdownKind::HighLow) {
            pot.DetermineHighLowWinners(lowQualifier);
            result = "hl ";
            for (const bool high : {true, false}) {
                const i16 w = pot.GetHighLowWinner(high);
                result += w == PokerPot::TIE ? "tie" : w == PokerPot::NOWINNER ? "none" : PlayerName(w);
                result += high ? "/" : "";
            }
            for (const bool high : {true, false}) {
                result += high ? " H:" : " L:";
                std::string list;
                for (i16 w = pot.GetNextHighLowWinner(high); w >= 0; w = pot.GetNextHighLowWinner(high)) {
                    const i32 chips = pot.GetHighLowShowdownChips(w, high);
                    paid += chips;
                    list += (list.empty() ? "" : ",") + PlayerName(w) + std::to_string(chips);
                }
                result += list.empty() ? "-" : list;
            }
        } else {
            const i16 w = pot.DetermineWinners(kind == ShowdownKind::High);
            if (w == PokerPot::TIE) {
                result = "tie";
                for (i16 t = pot.GetNextTiedWinner(); t >= 0; t = pot.GetNextTiedWinner()) {
                    paid += pot.GetShowdownChips(t);
                    result += " " + PlayerName(t) + std::to_string(pot.GetShowdownChips(t));
                }
            } else if (w >= 0) {
                paid += pot.GetShowdownChips(w);
                result = PlayerName(w) + " " + PlayerName(w) + std::to_string(pot.GetShowdownChips(w));
            } else {
                result = "code" + std::to_string(w);
            }
        }
        EXPECT_EQ(before - pot.GetTotalPot(), paid) << "the level's pool is what its winners are paid";
        out += std::to_string(level) + ":" + shown + "=" + result + " | ";
    }
    return out + (pot.IsInitialized() ? "open" : "closed");
}
