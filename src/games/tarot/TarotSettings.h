#pragma once
// French Tarot's block of each player's per-game settings, 48 bytes in little-endian order: the
// options (bytes 0 to 27) and the logged-in player's statistics (bytes 28 to 47). Every option is
// read afresh from the logged-in player's block at each use, so a change takes effect at once;
// without a block the defaults answer and writes go nowhere.
#include "base/Types.h"

constexpr int TAROT_SETTINGS_SIZE = 48;
constexpr int TAROT_OPTIONS_SIZE = 28;

// The game ends after a number of hands, or at a target score.
constexpr i32 TAROT_END_BY_HANDS = 1;
constexpr i32 TAROT_END_BY_SCORE = 2;

// The option defaults and zero statistics.
void InitTarotSettings(u8* block);

class TarotSettings {
public:
    static bool GetAscendingOrder();
    static void SetAscendingOrder(bool on);
    static bool GetAllowClaim();
    static void SetAllowClaim(bool on);
    static bool GetTakerLeads();
    static void SetTakerLeads(bool on);
    static bool GetAllowMisere();
    static void SetAllowMisere(bool on);
    static bool GetDeclareInTurn();
    static void SetDeclareInTurn(bool on);
    static bool GetShowCount();
    static void SetShowCount(bool on);
    static bool GetShowCardValues();
    static void SetShowCardValues(bool on);
    static bool GetMarkUnplayable();
    static void SetMarkUnplayable(bool on);
    static i32 GetGameEndMode();
    static void SetGameEndMode(i32 mode);
    static i32 GetNumberOfHands();
    static void SetNumberOfHands(i32 hands);
    static i32 GetTargetScore();
    static void SetTargetScore(i32 target);
    static i32 GetSkillLevel();
    static void SetSkillLevel(i32 level);
    static i32 GetGamesPlayed();
    static void SetGamesPlayed(i32 n);
    static i32 GetGamesWon();
    static void SetGamesWon(i32 n);
    static i32 GetChelemsAnnounced();
    static void SetChelemsAnnounced(i32 n);
    static i32 GetChelemsMade();
    static void SetChelemsMade(i32 n);
    static i32 GetPoigneesDeclared();
    static void SetPoigneesDeclared(i32 n);

    // The Tarot table always shows its one fixed back.
    static i32 GetTarotCardBackView();
    static void SetTarotCardBackView(i32 view);
};
