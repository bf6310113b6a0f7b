// The table talk the flow chooses for the characters: the auction's bids and passes, the
// contract and its announcements, Kontra and Re, tricks taken, the end of a hand and of a game.
#include "games/skat/SkatGame.h"

#include "games/skat/SkatHost.h"
#include "games/skat/SkatResources.h"
#include "games/skat/SkatState.h"
#include "base/Assert.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "card/TableText.h"
#include "shell/SpeechRequest.h"

namespace {

constexpr const char* kSource = "card\\skatgame";

// A raise by the bid: the hundred, the tens below 190, else the units of the bid.
int RaiseSituation(i32 bid)
{
    // A result of -1 means there is no line for this bid, and the raise then goes without a
    // remark.
    VEK_ASSERT(bid >= 18, kSource);
    if (bid == 100)
        return 2453;
    // Round tens have their own lines: 120 gives index 2 and so 2445, the same as 20. 110 lands on
    // index 1, whose -1 means no line.
    if (bid % 10 == 0 && bid < 190) {
        static const int kTens[10] = {-1, -1, 2445, 2446, 2447, 2448, 2449, 2450, 2451, 2452};
        return kTens[(bid % 100) / 10];
    }
    int x = bid % 100;
    // Above 20 only the last digit counts: 33 becomes 3 and gives 1057, while 216 keeps 16 and
    // gives 2442.
    if (x > 20)
        x %= 10;
    switch (x) {
    case 0: return 2453;
    case 16: return 2442;
    case 17: return 2443;
    case 18: return 2444;
    case 19: return 1063;
    case 20: return 1060;
    default: return x >= 1 && x <= 9 ? 1060 - x : -1;
    }
}

bool IsHumanPlayer(int p) { return GetTableContext().IsPlayerHuman(SkatState::PlayerToSeat(p)); }

// A computer seat's player at random; -1 when there is none.
int RandomComputerPlayer()
{
    const int seat = GetTableContext().PickRandomComputerSeat();
    return seat < 0 ? -1 : SkatState::SeatToPlayer(seat);
}

}  // namespace

// Picks a situation and a speaker for one game event, and fills the request only when it returns
// true. A negative player stands for the current one. Only case 1 changes waitTicks: a play delay
// of 10 gives 95.
bool SkatGame::ChooseRemark(int situation, int player, SpeechRequest* request, int* waitTicks)
{
    SkatState& s = *skatState;
    int speaker = player < 0 ? s.GetCurrentPlayer() : player;
    const bool human = IsHumanPlayer(speaker);
    // A case sets at most one of the two: chosen goes out with probability 0.0, alternative with
    // 1.0. If both stay at -1, nothing is said.
    int chosen = -1, alternative = -1;
    double probability = 0.0, importance = 1.0;
    const i32 contract = s.GetContract();
    switch (situation) {
    case 1: *waitTicks = GetTableContext().GetPlayDelay(0) * 5 + 45; break;
    case 2:
        if (!human)
            chosen = RaiseSituation(s.GetBid());
        break;
    case 3:
        if (!human)
            chosen = 2457;
        break;
    case 4:
        if (!human) {
            alternative = 1074;
            probability = 1.0;
        }
        break;
    case 5:
        if (!human && s.IsHandGame())
            chosen = 2458;
        break;
    case 6:
        if (human)
            break;
        if (contract == SKATCT_NULL) {
            chosen = 2459;
        } else if (contract == SKATCT_GRAND) {
            chosen = 2460;
        } else {
            // Indexed by contract, so the first two places belong to no contract and Null. Ramsch,
            // 7, fails the range test and stays silent.
            const int bySuit[6] = {-1, -1, 1063, 1060, 1061, 1062};
            if (contract >= SKATCT_CLUBS && contract <= SKATCT_DIAMONDS) {
                alternative = bySuit[contract];
                probability = 1.0;
            }
        }
        break;
    case 7:
        // Tested from the strongest down, so that only the highest announcement is spoken.
        if (!human)
            chosen = s.IsOpenAnnounced() ? 2463 : s.IsSchwarzAnnounced() ? 2462 : s.IsSchneiderAnnounced() ? 2461 : -1;
        break;
    case 8:
        if (human)
            break;
        // With speech and sound both off a message box tells of the Kontra or Re instead; chosen
        // stays -1, so Remark then calls Resume.
        if (!m_host.IsSpeechOn() && !m_host.IsSoundOn()) {
            const std::string word = GetText(s.GetMultiplier() == 2 ? SKAT_TEXT_KONTRA_WORD : SKAT_TEXT_RE_WORD);
            const std::string text = FormatTableText(
                GetText(SKAT_TEXT_KONTRA_SAID), {GetTableContext().GetPlayerName(SkatState::PlayerToSeat(speaker)), word});
            const std::string caption = GetText(SKAT_TEXT_ANNOUNCEMENTS);
            m_host.DoMessageBox(text.c_str(), caption.c_str(), MB_OK);
        } else if (s.GetMultiplier() == 2) {
            chosen = 2464;
        } else if (s.GetMultiplier() == 4) {
            chosen = 2465;
        } else {
            VEK_ASSERT(false, kSource);
        }
        break;
    case 9: {
        // The trick number has already moved on, so the trick just taken is one back. Up to 15
        // points pass in silence, 16 to 24 count as low.
        const int points = s.GetTrickPoints(s.GetTrickNumber() - 1);
        if (points <= 15)
            break;
        importance = 0.75;
        probability = 1.0;
        const bool low = points < 25;
        const bool nullOrRamsch = contract == SKATCT_NULL || contract == SKATCT_RAMSCH;
        if (!human) {
            alternative = nullOrRamsch ? (low ? 1070 : 1071) : (low ? 1068 : 1069);
            break;
        }
        const int winner = speaker;
        speaker = RandomComputerPlayer();
        if (speaker < 0)
            break;
        // If winner or speaker is the declarer, the two are opponents; otherwise they defend
        // together and get 1066 or 1067. Ramsch has no partners, so it takes this branch, where it
        // and Null stay silent.
        if (winner == s.GetDeclarer() || speaker == s.GetDeclarer() || contract == SKATCT_RAMSCH) {
            if (!nullOrRamsch)
                alternative = low ? 1064 : 1065;
        } else {
            alternative = low ? 1066 : 1067;
        }
        break;
    }
    case 10: {
        if (s.GetConcededPlayer() != -1)
            break;
        bool won = false, close = false, clear = false;
        if (contract == SKATCT_RAMSCH) {
            const int durchmarsch = s.GetDurchmarschPlayer();
            if (durchmarsch >= 0) {
                speaker = durchmarsch;
                won = true;
            } else {
                const int loser = s.GetRamschLoser();
                if (loser < 0 || loser >= SKAT_NUM_PLAYERS)  // a tie says nothing
                    break;
                speaker = loser;
            }
        } else {
            // Winning takes both a won hand and a bid that is made. In Ramsch close and clear stay
            // false.
            won = s.DidDeclarerWin(nullptr, nullptr, &close, &clear, nullptr) && s.IsBidMade(nullptr, nullptr, nullptr);
            speaker = s.GetDeclarer();
        }
        const bool humanPlayer = IsHumanPlayer(speaker);
        if (humanPlayer) {
            speaker = RandomComputerPlayer();
            if (speaker < 0)
                break;
            // In Ramsch the last trick's winner gives way to the next computer player: with 2
            // drawn and 0 human, the loop passes 0 and stops at 1. With no other computer player
            // it comes back to 2.
            if (contract == SKATCT_RAMSCH && speaker == s.GetTrickWinner(SKAT_HAND_SIZE)) {
                int next = speaker;
                do
                    next = (next + 1) % SKAT_NUM_PLAYERS;
                while (next != speaker && IsHumanPlayer(next));
                speaker = next;
            }
        }
        importance = 0.75;
        probability = 1.0;
        // Lines are chosen from the speaker's side: a human's loss gets the same 1068 or 1069 as a
        // computer player's own win. close counts only for the speaker's own result, where it goes
        // before clear.
        if (!won)
            alternative = humanPlayer ? (clear ? 1069 : 1068) : close ? 1072 : clear ? 1071 : 1070;
        else
            alternative = humanPlayer ? (clear ? 1065 : 1064) : close ? 1073 : clear ? 1069 : 1068;
        break;
    }
    case 11: {
        const int winner = s.GetGameWinner();
        if (winner < 0)
            break;
        probability = 1.0;
        if (!IsHumanPlayer(winner)) {
            speaker = winner;
            alternative = 1069;
        } else {
            speaker = RandomComputerPlayer();
            if (speaker >= 0)
                alternative = 1071;
        }
        break;
    }
    default: break;
    }
    // All silent cases end here, including a table without a computer player.
    if ((chosen < 0 && alternative < 0) || speaker < 0 || !m_host.IsSpeechOn())
        return false;
    request->seat = SkatState::PlayerToSeat(speaker);
    request->situation = chosen;
    request->alternative = alternative;
    request->alternativeProbability = probability;
    request->importance = importance;
    return true;
}

void SkatGame::Remark(int situation, int waitTicks, int player)
{
    SpeechRequest request;
    int wait = waitTicks;
    // Exactly one of the two host calls follows, and it gets the wait either way.
    if (ChooseRemark(situation, player, &request, &wait))
        m_host.SpeakRemark(request, wait);
    else
        m_host.Resume(wait);
}
