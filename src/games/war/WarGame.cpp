/*
 * Drives a game of War from deal to deal as a chain of short steps. NextAction does one step and
 * returns, either waiting for a human card or leaving the host to carry on through a pause, a
 * remark or an animation. Flags in the record tell the next call which steps are done. PlayCard
 * settles a card in the state before the host animates it, so the table on screen runs behind the
 * record.
 */
#include "games/war/WarGame.h"

#include "card/TableContext.h"
#include "card/TableText.h"
#include "games/war/WarAI.h"
#include "games/war/WarResources.h"
#include "games/war/WarSettings.h"
#include "games/war/WarState.h"
#include "shell/SpeechRequest.h"
#include "base/DebugOutput.h"
#include "base/MessageTexts.h"

#include <algorithm>
#include <sstream>

WarGame* warGame = nullptr;

namespace {

constexpr const char* kPresetKeys[WAR_NUM_SEATS] = {"WarSouthHand", "WarNorthHand"};
// The computer's pause before its card, in ticks, at the most.
constexpr int kMaxPause = 15;
// Ample for a full hand: 26 words of at most three characters with a space after each take 104.
constexpr size_t kPresetTextSize = 255;

TableContext& Table() { return GetTableContext(); }

std::string CardText(CardCode card)
{
    char text[CARD_TEXT_SIZE] = "";
    GetCardText(text, GetRank(card), GetSuit(card), false);
    return text;
}

// Only the words ParseCard reads without complaint: a rank (2 to 10, J, Q, K, A) and a suit
// letter, as "7C", "10D", "AS".
bool IsCardWord(const std::string& word)
{
    // The last character must be the suit and the rest the rank, so "10D" splits into "10" and
    // "D". "10" fails for want of a suit, "1D" for its rank and "7c" for its small letter.
    if (word.size() < 2 || word.size() > 3 || std::string("CDHS").find(word.back()) == std::string::npos)
        return false;
    const std::string rank = word.substr(0, word.size() - 1);
    static const char* const kRanks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    return std::find(std::begin(kRanks), std::end(kRanks), rank) != std::end(kRanks);
}

} // namespace

// The output is emptied at once and filled only on success, so a refused text leaves no cards
// behind. An empty text succeeds with no cards.
bool ParseWarPresetHand(const std::string& text, std::vector<CardCode>* cards)
{
    cards->clear();
    std::istringstream words(text);
    std::string word;
    std::vector<CardCode> found;
    // The size is tested before the next word is read, so anything after the 26th card is ignored
    // and can't spoil the hand.
    while (found.size() < WAR_PILE_SIZE / 2 && words >> word) {
        if (!IsCardWord(word))
            return false;
        int rank = 0, suit = 0;
        ParseCard(word.c_str(), 0, &rank, &suit);
        const CardCode card = MakeCard(rank, suit);
        if (std::find(found.begin(), found.end(), card) != found.end())
            return false;
        found.push_back(card);
    }
    *cards = found;
    return true;
}

bool ApplyWarPresetHand(WarRecord& r, int seat, const std::vector<CardCode>& cards, const std::vector<CardCode>& taken)
{
    // All the cards are checked before the first swap, which is what leaves the record unchanged
    // on a refusal.
    for (CardCode card : cards)
        if (std::find(taken.begin(), taken.end(), card) != taken.end())
            return false;
    u16* own = r.seats[seat].piles[WAR_STOCK];
    // If slot 0 holds 5H and the preset wants KS, now in the other stock's slot 7, the two trade
    // places. Earlier slots stay as set because the preset's cards are all different. When seat 1
    // takes a card from seat 0, the second pass finds it already in its slot and swaps it with
    // itself.
    for (size_t i = 0; i < cards.size(); ++i)
        for (WarSeatRecord& s : r.seats) {
            u16* stock = s.piles[WAR_STOCK];
            u16* at = std::find(stock, stock + WAR_PILE_SIZE, cards[i]);
            if (at != stock + WAR_PILE_SIZE)
                std::swap(*at, own[i]);
        }
    return true;
}

void WarGame::StartGame()
{
    // The presets rearrange a dealt pack, so they follow the deal, and they come before
    // NextAction, which draws the table and takes the snapshot.
    warState->NewDeal();
    ApplyPresetHands();
    NextAction();
}

void WarGame::ApplyPresetHands()
{
    WarRecord& r = warState->Record();
    std::vector<CardCode> taken;
    for (int seat = 0; seat < WAR_NUM_SEATS; ++seat) {
        std::string text = m_host.ReadPresetKey(kPresetKeys[seat]);
        text.resize(std::min(text.size(), kPresetTextSize));
        std::vector<CardCode> cards;
        // Seat 0 goes first, so its hand stands when both name the same card. Only a hand that was
        // used adds to taken, so a refused one doesn't block the other seat.
        if (!text.empty() && ParseWarPresetHand(text, &cards) && ApplyWarPresetHand(r, seat, cards, taken))
            taken.insert(taken.end(), cards.begin(), cards.end());
    }
    DebugPrintf("SUMMARY: HANDS:\n");
    for (int seat = 0; seat < WAR_NUM_SEATS; ++seat) {
        std::string line = std::string(kPresetKeys[seat]) + "=";
        for (int i = 0; i < WAR_PILE_SIZE / 2; ++i)
            if (const CardCode card = r.seats[seat].piles[WAR_STOCK][i])
                line += CardText(card) + " ";
        DebugPrintf("%s\n", line.c_str());
    }
}

bool WarGame::IsHumanToPlay() const
{
    return warState && !warState->IsGameOver() && Table().IsPlayerHuman(warState->GetSeatToPlay());
}

void WarGame::NextAction()
{
    if (!warState)
        return;
    WarRecord& r = warState->Record();
    // The snapshot is taken before the flags below change, so a game restored from it repeats the
    // step that was under way instead of skipping it.
    m_host.Refresh();
    warState->TakeSnapshot();
    if (!warState->IsGameOver()) {
        if (Table().IsPlayerHuman(warState->GetSeatToPlay()))
            return;
        // The computer's turn takes two calls: the first sets the flag and asks for the pause, the
        // second clears it and plays. Without the clearing, its next card would come with no
        // pause.
        if (!r.pauseDone) {
            r.pauseDone = 1;
            m_host.Resume(std::min(Table().GetPlayDelay(2), kMaxPause));
            return;
        }
        r.pauseDone = 0;
        PlayCard();
        return;
    }
    // A finished game passes through here over several calls: first the remark, then the win
    // animation if the human won, then the message and a new deal. With no human win the second
    // call goes straight to FinishGame.
    if (!r.gameOverTalkDone) {
        r.gameOverTalkDone = 1;
        m_host.Refresh();
        SpeechRequest request;
        if (warAI && warAI->ChooseRemark(WAR_REMARK_GAME_OVER, request, false, -1, false, false))
            m_host.SpeakRemark(request, Table().GetPlayDelay(2));
        else
            m_host.Resume(0);
        return;
    }
    if (!r.celebrationDone) {
        r.celebrationDone = 1;
        if (warState->DidHumanWin()) {
            m_host.PlayWinAnimation();
            return;
        }
    }
    FinishGame();
}

void WarGame::FinishGame()
{
    WarRecord& r = warState->Record();
    r.gameOverTalkDone = 0;
    r.celebrationDone = 0;
    // The message is built from the record's result, so it must come before the new deal.
    m_host.DoMessageBox(GameOverText().c_str(), GetText(WAR_TEXT_GAME_OVER_CAPTION), 0);
    warState->NewDeal();
    ApplyPresetHands();
    m_host.Resume(0);
}

void WarGame::PlayCard()
{
    WarPlay play;
    play.seat = warState->PlayCard(play.winner, play.close, play.card, play.warCards);
    if (warState->IsGameOver()) {
        // This runs once for a game: a finished game takes the other path in NextAction and
        // doesn't get back to PlayCard.
        RecordStatistics();
        // A save while the last card flies holds the finished, counted game.
        warState->TakeSnapshot();
    }
    m_host.RunWarPlayScript(play);
}

// Adds one finished game to each human seat that has a settings block. A loser gains only a game
// played, the winner also a win, and a draw counts as tied for both.
void WarGame::RecordStatistics()
{
    const i32 result = warState->GetRecord().result;
    for (int seat = 0; seat < WAR_NUM_SEATS; ++seat) {
        u8* block = Table().IsPlayerHuman(seat) ? m_host.GetSeatBlock(seat) : nullptr;
        if (!block)
            continue;
        SetWarSetting(block, WAR_GAMES_PLAYED, GetWarSetting(block, WAR_GAMES_PLAYED) + 1);
        if (result == WAR_DRAWN)
            SetWarSetting(block, WAR_GAMES_TIED, GetWarSetting(block, WAR_GAMES_TIED) + 1);
        else if (result == (seat == 0 ? WAR_SEAT0_WON : WAR_SEAT1_WON))
            SetWarSetting(block, WAR_GAMES_WON, GetWarSetting(block, WAR_GAMES_WON) + 1);
        m_host.SaveSeatPlayer(seat);
    }
}

std::string WarGame::GameOverText()
{
    switch (warState ? warState->GetRecord().result : WAR_IN_PROGRESS) {
    case WAR_SEAT0_WON: return FormatTableText(GetText(WAR_TEXT_WINNER), {Table().GetPlayerName(0)});
    case WAR_SEAT1_WON: return FormatTableText(GetText(WAR_TEXT_WINNER), {Table().GetPlayerName(1)});
    case WAR_DRAWN: return GetText(WAR_TEXT_DRAWN);
    default: return {};
    }
}
