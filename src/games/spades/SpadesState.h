#pragma once
// One game of Spades for four seats in two partnerships: the record of the game, the rules that
// read it (turns, legal plays, trick winners, voids shown, claims) and the scoring of a hand.
// The game flow tells it what happened; the computer player and the display read it.
#include "games/spades/SpadesRecord.h"
#include "veklib/platform/Object.h"

class SpadesState : public Object {
public:
    SpadesState();
    ~SpadesState() override = default;

    void Init();
    void NewGame();
    void NewHand();
    void ClearCardsPlayed();
    void ReplayFromTrick(int trick, bool rebid);
    void EndReplay();

    // The records, for the computer player (read only), the room's save and restore and tests.
    const SpadesRecord& GetRecord() const { return m_current; }
    SpadesRecord& Record() { return m_current; }
    const SpadesRecord& GetHandStart() const { return m_handStart; }
    void SetRecords(const SpadesRecord& current, const SpadesRecord& handStart);

    int GetTrickNumber() const { return m_current.trickNumber; }
    int GetLeader() const { return m_current.leader; }
    int GetDealer() const { return m_current.dealer; }
    CardCode GetPlayerCard(int seat, int index) const;
    CardCode GetPlayerCardPlayed(int seat) const;
    int GetBid(int seat) const;
    bool IsBlind(int seat) const;

    // Turns.
    int GetCurrentBidder();
    bool IsBiddingOver() { return GetCurrentBidder() == -1; }
    int GetNextToPlay() const;
    bool IsTrickComplete() const { return GetNextToPlay() == -1; }
    int GetCurrentPlayer();
    bool IsCurrentPlayerHuman();
    bool IsPastTrick(int n) const { return n < m_current.trickNumber; }
    bool CanDiscardGame();
    int GetSkillLevel();

    // Spades broken, cards played, voids shown.
    bool AreSpadesBrokenBefore(int trick) const;
    bool IsSpadeInCurrentTrick() const;
    bool AreSpadesBroken(bool includeCurrentTrick) const;
    bool WasCardPlayed(int rank, int suit) const;
    bool WasCardPlayed(CardCode card) const { return WasCardPlayed(GetRank(card), GetSuit(card)); }
    int CountCardsPlayed(int suit, int lowRank, int highRank) const;
    int CountCardsPlayed(int suit) const { return CountCardsPlayed(suit, TWO, ACEHIGH); }
    bool ShowedVoid(int trick, int seat, int suit, int leader, const u16 cards[SPADES_NUM_PLAYERS]) const;
    bool HasShownVoid(int seat, int suit) const;
    bool HadShownVoidByTrick(int trick, int seat, int suit) const;

    // Tricks.
    int EndTrick();
    int GetWinningSeat(int leader, const u16 cards[SPADES_NUM_PLAYERS]) const;
    int GetCurrentTrickWinner() const;
    int GetTrickWinner(int trick, char* text) const; // text: room for SPADES_SCORE_LINE_SIZE
    int GetTricksWon(int seat) const;
    bool IsLegalPlay(int seat, CardCode card, int* reason);
    void PlayCard(int seat, CardCode card);
    int GetTrickOfCard(CardCode card, bool complain) const;

    // Claims.
    bool CanClaim(int seat);
    bool HoldsAllWinners(int seat) const;
    void PlayOutClaim(int seat);

    // Seats and teams.
    int GetPlayerSeat(int index) const;
    int GetDisplaySeat(int index) const;
    static int GetNextPlayer(int seat) { return (seat + 1) % SPADES_NUM_PLAYERS; }
    static int GetPartnerSeat(int seat) { return (seat + 2) % SPADES_NUM_PLAYERS; }
    static int GetTeam(int seat) { return seat % 2; }
    bool IsTeamHuman(int seat) const;
    bool HasTeamNilBid(int seat) const;
    int GetTeamBid(int seat) const;
    int GetTeamTricks(int seat) const;
    int GetTeamScore(int seat, int* bags) const;
    void SetTeamScore(int seat, int score, int bags);

    // Scoring and the end of the game.
    int ScoreContract(int bid, int tricks, char* contractLine, char* overtrickLine, int* contractValue,
                      int* overtrickValue, int* score, int* bags) const;
    bool ScoreHand(int seat, int partner, char lines[SPADES_SCORE_LINES][SPADES_SCORE_LINE_SIZE],
                   i32 values[SPADES_SCORE_LINES]);
    bool IsGameOver() const;
    bool IsTeamAhead(int seat) const;
    bool HasTeamLost(int seat) const;

    // Options and statistics, in the logged-in player's settings block.
    bool GetClaimsAllowed() const { return Option(SPADES_CLAIMS_ALLOWED) != 0; }
    void SetClaimsAllowed(bool on) { SetOption(SPADES_CLAIMS_ALLOWED, on ? 1 : 0); }
    int GetPlayTo() const { return Option(SPADES_PLAY_TO); }
    void SetPlayTo(int v) { SetOption(SPADES_PLAY_TO, v); }
    int GetLoseAt() const { return Option(SPADES_LOSE_AT); }
    void SetLoseAt(int v) { SetOption(SPADES_LOSE_AT, v); }
    int GetHandOrder() const { return Option(SPADES_HAND_ORDER); }
    void SetHandOrder(int v) { SetOption(SPADES_HAND_ORDER, v); }
    int GetSkillOption() const { return Option(SPADES_SKILL); }
    void SetSkillOption(int v) { SetOption(SPADES_SKILL, v); }
    int GetGamesPlayed() const { return Option(SPADES_GAMES_PLAYED); }
    void SetGamesPlayed(int v) { SetOption(SPADES_GAMES_PLAYED, v); }
    int GetGamesWon() const { return Option(SPADES_GAMES_WON); }
    void SetGamesWon(int v) { SetOption(SPADES_GAMES_WON, v); }
    int GetNilBids() const { return Option(SPADES_NIL_BIDS); }
    void SetNilBids(int v) { SetOption(SPADES_NIL_BIDS, v); }
    int GetNilsMade() const { return Option(SPADES_NILS_MADE); }
    void SetNilsMade(int v) { SetOption(SPADES_NILS_MADE, v); }
    int GetBlindNilBids() const { return Option(SPADES_BLIND_NIL_BIDS); }
    void SetBlindNilBids(int v) { SetOption(SPADES_BLIND_NIL_BIDS, v); }
    int GetBlindNilsMade() const { return Option(SPADES_BLIND_NILS_MADE); }
    void SetBlindNilsMade(int v) { SetOption(SPADES_BLIND_NILS_MADE, v); }

private:
    i32 Option(SpadesSettingsField field) const;
    void SetOption(SpadesSettingsField field, i32 value);
    bool CheckSeat(int seat) const;

    SpadesRecord m_current;
    SpadesRecord m_handStart;
    SpadesRecord m_replayBackup;
};

// The room makes it and keeps it here while it lives.
extern SpadesState* spadesState;
