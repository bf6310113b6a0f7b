/*
 * Runs a Pitch game as a chain of small steps. Each call of NextAction takes the next step from
 * the state record, then returns and waits for a script, a delay, a remark or the human to bring
 * about the next call. Flags in the record remember which half of a step is done, so a step must
 * set its flag before it returns. ApplyBid and StartPlayCard serve human and computer seats alike.
 * The rest keeps the player's statistics and puts preset hands into a deal.
 */
#include "games/pitch/PitchGame.h"

#include "card/TableContext.h"
#include "games/pitch/PitchAI.h"
#include "games/pitch/PitchHost.h"
#include "games/pitch/PitchSettings.h"
#include "games/pitch/PitchState.h"
#include "base/DebugOutput.h"
#include "shell/SpeechRequest.h"
#include "base/Util.h"
#include "base/Assert.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"

#include <cstring>
#include <sstream>

namespace {

constexpr const char* SRC = "card\\pitchgame";
// Indexed by seat, so seat 0 is South and the order must stay as it is.
constexpr const char* kPresetKeys[PITCH_NUM_PLAYERS] = {"PitchSouthHand", "PitchWestHand", "PitchNorthHand",
                                                         "PitchEastHand"};

int Delay(int mode) { return GetTableContext().GetPlayDelay(mode); }

VIniFile* Ini() { return application ? application->GetIniFile() : nullptr; }

bool IsHuman(int seat) { return GetTableContext().IsPlayerHuman(seat); }

std::string CardText(CardCode card)
{
    char text[CARD_TEXT_SIZE] = "";
    GetCardText(text, GetRank(card), GetSuit(card), false);
    return text;
}

// Only the words ParseCard reads without complaint, and only the 52 cards of the Pitch deck.
bool IsCardWord(const std::string& word)
{
    if (word.size() < 2 || word.size() > 3)
        return false;
    // The last character is the suit and the rest the rank: 10H splits into 10 and H. Lower case
    // letters are refused.
    const std::string rank = word.substr(0, word.size() - 1);
    const char suit = word.back();
    if (suit != 'C' && suit != 'D' && suit != 'H' && suit != 'S')
        return false;
    static const char* const ranks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    for (const char* r : ranks)
        if (rank == r)
            return true;
    return false;
}

bool HeldElsewhere(const PitchStateRecord& r, CardCode card, int seat, int slot)
{
    // The card's own slot is left out, or every card would match itself; the other slots of the
    // same hand do count.
    for (int s = 0; s < PITCH_NUM_PLAYERS; ++s)
        for (int i = 0; i < PITCH_HAND_SIZE; ++i)
            if ((s != seat || i != slot) && r.seats[s].hand[i] == card)
                return true;
    return false;
}

}  // namespace

PitchGame* pitchGame = nullptr;

void PitchGame::Init()
{
    // The short game needs both the special debug mode and a nonzero ini value; NextAction then
    // treats each finished hand as the end of the game.
    shortGame = 0;
    if (m_host.IsSpecialDebugModeActive())
        if (VIniFile* ini = Ini())
            shortGame = ini->GetInt("ShortPitchGame", 0) != 0 ? 1 : 0;
}

void PitchGame::NewGame()
{
    pitchState->NewGame();
    m_host.HideBidPanel();
    NextAction();
}

void PitchGame::NextAction()
{
    if (!pitchState)
        return;
    m_host.Refresh();
    // The snapshot is taken before the step changes anything, so it holds the state at the start
    // of this call.
    pitchState->TakeSnapshot();
    PitchState& s = *pitchState;
    PitchStateRecord& r = s.Record();

    if (r.lastEvent != PITCH_EVENT_NONE) {
        SpeechRequest request;
        const bool remark = pitchAI && pitchAI->ChooseRemark(r.lastEvent, request);
        // The event is cleared before the remark is spoken, so the next call goes on with the game
        // instead of repeating it. Without a remark this same call goes on.
        r.lastEvent = PITCH_EVENT_NONE;
        if (remark) {
            m_host.SpeakRemark(request, Delay(2));
            return;
        }
    }
    // Nobody may act until a branch below names a seat; a card display compares its seat with this
    // value before it lets the human play.
    r.currentPlayer = -1;

    if (r.trickNumber == 0) {
        // Setting the number before the script starts makes the call after the deal go on to the
        // bidding instead of dealing again.
        r.trickNumber = 1;
        m_host.RunDealScript();
        return;
    }
    if (r.trickNumber <= PITCH_NUM_TRICKS) {
        if (!s.IsTrickFull()) {
            if (const int bidder = s.GetNextBidder(); bidder != -1) {
                r.currentPlayer = bidder;
                // A human's turn ends the chain here without a Resume; the bid chosen in the
                // dialog starts it again.
                if (IsHuman(bidder)) {
                    m_host.ShowBidPanel(bidder);
                    return;
                }
                // A computer bid takes two calls: the first sets the flag and asks for a pause,
                // the second clears it and bids. Computer plays below use playDelayDone the same
                // way.
                if (!r.bidDelayDone) {
                    r.bidDelayDone = 1;
                    m_host.Resume(Delay(2));
                    return;
                }
                r.bidDelayDone = 0;
                ApplyBid(bidder, pitchAI->ChooseBid(bidder, s.GetSkillLevel()));
                m_host.Resume(0);
                return;
            }
            const int seat = s.GetNextToPlay();
            if (!VEK_ASSERT(seat != -1, SRC))
                return;
            r.currentPlayer = seat;
            if (IsHuman(seat))
                return;
            if (!r.playDelayDone) {
                r.playDelayDone = 1;
                m_host.Resume(Delay(2));
                return;
            }
            r.playDelayDone = 0;
            StartPlayCard(seat, pitchAI->ChooseCard(seat, s.GetSkillLevel()));
            return;
        }
        // A full trick also takes two calls. The first finds the winner, starts the sweep and
        // credits the trick; the second clears the table and counts up to the next trick.
        if (!r.trickSweepStarted) {
            r.trickSweepStarted = 1;
            const int winner = SetTrickLeader();
            if (winner != -1) {
                m_host.RunSweepCardsScript(winner);
                s.TakeTrick(winner);
            }
            return;
        }
        s.ClearTable();
        ++r.trickNumber;
        m_host.Refresh();
        m_host.Resume(0);
        return;
    }
    // The flag guards against scoring the hand twice, since this point is passed again on the way
    // to the standings and to the next hand.
    if (!r.handScored) {
        r.handScored = 1;
        s.ScoreHand();
        m_host.Refresh();
        m_host.Resume(0);
        return;
    }
    // This is worked out anew on each call, so it must come before NewHand or NewGame changes the
    // scores.
    const bool over = s.IsGameOver() || shortGame;
    if (over && !r.gameOverHandled) {
        r.gameOverHandled = 1;
        RecordStatistics(0);
        // The animation for seat 0's win ends this call. The next one finds gameOverHandled set
        // and goes on to the standings, which other results reach at once.
        if (s.GetGameWinner() == 0 || shortGame) {
            m_host.PlayWinAnimation();
            return;
        }
    }
    if (!r.standingsShown) {
        // Smudge counts are kept per hand, so they are recorded with each hand's standings; the
        // game itself was counted above with kind 0.
        RecordStatistics(-1);
        r.standingsShown = 1;
        m_host.ShowStandings();
        return;
    }
    // The flags are cleared together for the coming hand; a handScored left at 1 would let it go
    // unscored.
    r.standingsShown = r.gameOverHandled = r.handScored = 0;
    if (!over)
        s.NewHand();
    else
        s.NewGame();
    m_host.Resume(0);
}

void PitchGame::ApplyBid(int seat, int bid)
{
    pitchState->MakeBid(seat, bid);
    m_host.Resume(0);
    if (m_host.IsSpecialDebugModeActive()) {
        char name[16];
        DebugPrintf("BID: %s: %d\n", GetSeatName(name, seat), bid);
    }
}

void PitchGame::StartPlayCard(int seat, CardCode card)
{
    m_host.RunPlayCardScript(seat, card);
    if (m_host.IsSpecialDebugModeActive()) {
        char name[16];
        DebugPrintf("PLAY: %s: %s\n", GetSeatName(name, seat), CardText(card).c_str());
    }
}

int PitchGame::SetTrickLeader()
{
    const int winner = pitchState->GetTrickWinner();
    if (winner == -1) {
        Assert("winner != -1", SRC, __LINE__);
        return -1;
    }
    // The winner of the trick is stored as leader here, before the sweep, and returned so that the
    // caller can credit the trick.
    pitchState->Record().leader = static_cast<i8>(winner);
    return winner;
}

void PitchGame::RecordStatistics(int kind)
{
    if (!pitchState)
        return;
    TableContext& table = GetTableContext();
    u8* block = table.GetGameSpecificSettings(PITCH_GAME_ID);
    if (!VEK_ASSERT(block != nullptr, SRC))
        return;
    // The counters are changed in a local copy, so nothing reaches the player's block until Store
    // writes it back.
    PitchGameSettings g = PitchGameSettings::Load(block);
    if (kind == -1) {
        if (pitchState->GetBid(0) == PITCH_SMUDGE) {
            ++g.moonBids;
            if (pitchState->GetTricksWon(0) == PITCH_NUM_TRICKS && pitchState->GetScore(0) == PITCH_SMUDGE)
                ++g.moonsMade;
        }
    } else if (kind == 0) {
        ++g.gamesPlayed;
        if (pitchState->GetGameWinner() == 0)
            ++g.gamesWon;
    }
    g.Store(block);
    table.SaveLoggedInPlayer();
}

// All or nothing: a bad word, a repeated card or one card too many returns false with the count at
// 0 and out untouched. "AS 10H" gives a count of 2, and an empty text succeeds with 0.
bool ParsePresetHand(const std::string& text, CardCode out[PITCH_HAND_SIZE], int* count)
{
    *count = 0;
    std::istringstream words(text);
    std::string word;
    CardCode cards[PITCH_HAND_SIZE] = {};
    int n = 0;
    while (words >> word) {
        if (n == PITCH_HAND_SIZE || !IsCardWord(word))
            return false;
        int rank = 0, suit = 0;
        if (!ParseCard(word.c_str(), 0, &rank, &suit))
            return false;
        const CardCode card = MakeCard(rank, suit);
        for (int i = 0; i < n; ++i)
            if (cards[i] == card)
                return false;
        cards[n++] = card;
    }
    // The size is taken from the local array, because out is only a pointer here. Entries past the
    // count are copied as zero.
    std::memcpy(out, cards, sizeof cards);
    *count = n;
    return true;
}

// Lays preset cards over hands already dealt and returns the accepted seats as bits: South and
// North give 1 + 4 = 5. The fixed table marks preset cards, which the later exchange must leave
// alone.
int ApplyPresetHands(PitchStateRecord& r, const std::string texts[PITCH_NUM_PLAYERS], int dealer)
{
    int taken = 0;
    bool fixed[PITCH_NUM_PLAYERS][PITCH_HAND_SIZE] = {};
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; ++seat) {
        CardCode cards[PITCH_HAND_SIZE];
        int n = 0;
        if (texts[seat].empty() || !ParsePresetHand(texts[seat], cards, &n) || n == 0)
            continue;
        // One card already fixed for an earlier seat rejects the whole text, so the lower seat
        // number wins and this seat keeps its dealt hand.
        bool clash = false;
        for (int i = 0; i < n && !clash; ++i)
            for (int s = 0; s < seat; ++s)
                for (int k = 0; k < PITCH_HAND_SIZE; ++k)
                    clash = clash || (fixed[s][k] && r.seats[s].hand[k] == cards[i]);
        if (clash)
            continue;
        for (int i = 0; i < n && i < PITCH_HAND_SIZE; ++i) {
            // Presets replace dealt cards and do not lengthen a hand, so the first empty slot ends
            // the copying.
            if (r.seats[seat].hand[i] == EMPTY_CARD)
                break;
            r.seats[seat].hand[i] = cards[i];
            fixed[seat][i] = true;
        }
        taken |= 1 << seat;
    }
    // A dealt card now held twice gives way to one nobody holds.
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; ++seat)
        for (int i = 0; i < PITCH_HAND_SIZE; ++i) {
            CardCode& card = r.seats[seat].hand[i];
            if (fixed[seat][i] || card == EMPTY_CARD || !HeldElsewhere(r, card, seat, i))
                continue;
            // The inner break leaves only the rank loop; the outer loop then ends because the new
            // card is held nowhere else. If South is given the ace of spades dealt to North, North
            // gets the lowest club nobody holds.
            for (int suit = CLUBS; suit <= SPADES && HeldElsewhere(r, card, seat, i); ++suit)
                for (int rank = 2; rank <= 14; ++rank) {
                    const CardCode spare = MakeCard(rank, suit);
                    if (!HeldElsewhere(r, spare, seat, i)) {
                        card = spare;
                        break;
                    }
                }
        }
    if (dealer >= 0 && dealer < PITCH_NUM_PLAYERS) {
        r.dealer = static_cast<i8>(dealer);
        // The leader moves along with the dealer, as the seat after the dealer leads. A dealer out
        // of range leaves both as they were.
        r.leader = static_cast<i8>(PitchState::GetNextSeat(dealer));
    }
    return taken;
}

void PitchGame::ApplyPresetDeal()
{
    if (!pitchState)
        return;
    PitchStateRecord& r = pitchState->Record();
    VIniFile* ini = Ini();
    std::string texts[PITCH_NUM_PLAYERS];
    int dealer = r.dealer;
    if (ini) {
        for (int seat = 0; seat < PITCH_NUM_PLAYERS; ++seat) {
            char text[256] = "";
            ini->GetString(kPresetKeys[seat], "", text, sizeof text);
            texts[seat] = text;
        }
        // The dealt dealer is the default, so a missing key changes nothing.
        dealer = ini->GetInt("PitchDealer", r.dealer);
    }
    ApplyPresetHands(r, texts, dealer);

    DebugPrintf("SUMMARY: PLAYER SCORES:\n");
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; ++seat)
        DebugPrintf("%s score = %d\n", kPresetKeys[seat], r.seats[seat].score);
    // Hands and dealer are printed as key=value under the same keys that are read from the ini
    // file above.
    DebugPrintf("SUMMARY: HANDS:\n");
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; ++seat) {
        std::string line = std::string(kPresetKeys[seat]) + "=";
        for (CardCode card : r.seats[seat].hand)
            if (card != EMPTY_CARD)
                line += CardText(card) + " ";
        DebugPrintf("%s\n", line.c_str());
    }
    DebugPrintf("PitchDealer=%d\n", r.dealer);
}
