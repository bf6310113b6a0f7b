// The debug preset deal: hands, skat and dealer from the settings file's keys, taken only when
// they make the 32 cards once each, and the summary that pastes back as those keys.
#include "games/skat/SkatGame.h"

#include "games/skat/SkatHost.h"
#include "games/skat/SkatState.h"
#include "base/DebugOutput.h"

#include <algorithm>
#include <cstdlib>

namespace {

const char* const kHandKeys[SKAT_NUM_PLAYERS] = {"SkatSouthHand", "SkatWestHand", "SkatEastHand"};

// The first n card texts of the value; false when there are fewer or one is no Skat card.
bool ParseCards(const std::string& text, int n, CardCode* out)
{
    for (int i = 0; i < n; ++i) {
        int rank = 0, suit = 0;
        if (!ParseCard(text.c_str(), i, &rank, &suit))
            return false;
        out[i] = MakeCard(rank, suit);
        if (!IsSkatCard(out[i]))
            return false;
    }
    return true;
}

std::string CardTexts(const CardCode* cards, int n)
{
    std::string text;
    for (int i = 0; i < n; ++i) {
        char word[CARD_TEXT_SIZE] = "";
        GetCardText(word, GetRank(cards[i]), GetSuit(cards[i]), false);
        text += word;
        text += ' ';
    }
    return text;
}

}  // namespace

void SkatGame::ApplyDebugDeal()
{
    SkatState& s = *skatState;
    SkatStateRecord preset = s.GetRecord();
    bool changed = false, sound = true;
    for (int p = 0; p < SKAT_NUM_PLAYERS; ++p) {
        const std::string text = m_host.ReadDebugKey(kHandKeys[p]).substr(0, 255);
        if (text.empty())
            continue;
        changed = true;
        sound = sound && ParseCards(text, SKAT_HAND_SIZE, preset.players[p].hand);
    }
    const std::string skatText = m_host.ReadDebugKey("SkatSkat").substr(0, 255);
    if (!skatText.empty()) {
        changed = true;
        sound = sound && ParseCards(skatText, SKAT_SKAT_SIZE, preset.skat);
    }
    if (changed) {
        // Taken only as a whole deal: a card twice or missing would break every later count.
        CardCode all[SKAT_DECK_SIZE];
        int n = 0;
        for (const SkatPlayerRecord& p : preset.players)
            for (int i = 0; i < SKAT_HAND_SIZE; ++i)
                all[n++] = p.hand[i];
        all[n++] = preset.skat[0];
        all[n++] = preset.skat[1];
        std::sort(all, all + n);
        sound = sound && std::adjacent_find(all, all + n) == all + n &&
                std::all_of(all, all + n, [](CardCode c) { return IsSkatCard(c); });
        if (sound)
            s.GetRecord() = preset;
        else
            DebugPrintf("PRESET DEAL IGNORED: the hands and the skat are not the 32 cards once each\n");
    }
    const std::string dealer = m_host.ReadDebugKey("SkatDealer");
    if (!dealer.empty()) {
        const int p = std::atoi(dealer.c_str());
        if (p >= 0 && p < SKAT_NUM_PLAYERS)
            s.SetDealer(p);
    }
    DebugPrintf("SUMMARY: HANDS:\n");
    for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
        DebugPrintf("%s=%s\n", kHandKeys[p], CardTexts(s.GetPlayerHand(p), SKAT_HAND_SIZE).c_str());
    DebugPrintf("SkatSkat=%s\n", CardTexts(s.GetSkat(), SKAT_SKAT_SIZE).c_str());
    for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
        DebugPrintf("   Player %d score: %d\n", p, s.GetScore(p));
    DebugPrintf("SkatDealer=%d\n", s.GetDealer());
    DebugPrintf("\n");
}
