/*
 * Runs War without a table, recording the plays, remarks and player saves that the game asks of
 * its host. The order of calls matters: Refresh counts the cards lying on the table before a play,
 * and RunWarPlayScript uses that count after the state has moved on.
 */
#include "games/war/WarHeadless.h"

#include "games/war/WarAI.h"
#include "games/war/WarSettings.h"
#include "games/war/WarState.h"

WarHeadlessHost::WarHeadlessHost()
{
    for (std::vector<u8>& block : blocks) {
        block.resize(WAR_SETTINGS_SIZE);
        InitWarSettings(block.data());
    }
}

void WarHeadlessHost::Refresh()
{
    m_tableCards = 0;
    if (warState)
        for (int seat = 0; seat < WAR_NUM_SEATS; ++seat)
            m_tableCards += warState->CountCards(seat, WAR_FACE_UP) + warState->CountCards(seat, WAR_FACE_DOWN);
}

void WarHeadlessHost::RunWarPlayScript(const WarPlay& play)
{
    plays.push_back(play);
    // The script counts the table with the played card on it, before any card goes face down.
    const bool war = m_tableCards + 1 > 2;
    SpeechRequest request;
    // A winner of -1 also comes with the first card of a battle; cards put down tell a war from
    // that.
    if (play.winner == -1 && (play.warCards[0][0] || play.warCards[1][0])) {
        if (warAI && warAI->ChooseRemark(WAR_REMARK_WAR_BEGINS, request, war, -1, false, false))
            spoken.push_back(request);
    } else if (play.winner != -1 && (war || (play.close && animationsOn))) {
        if (warAI && warAI->ChooseRemark(WAR_REMARK_BATTLE_WON, request, false, play.winner, war, play.close))
            spoken.push_back(request);
    }
    Resume(0);
}

u8* WarHeadlessHost::GetSeatBlock(int seat)
{
    return seat >= 0 && seat < WAR_NUM_SEATS ? blocks[seat].data() : nullptr;
}

void WarHeadlessHost::SaveSeatPlayer(int seat)
{
    if (seat >= 0 && seat < WAR_NUM_SEATS)
        ++playerSaves[seat];
}

std::string WarHeadlessHost::ReadPresetKey(const char* key)
{
    const auto found = presets.find(key);
    return found == presets.end() ? std::string() : found->second;
}
