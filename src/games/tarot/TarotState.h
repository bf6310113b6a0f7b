#pragma once
// One game of French Tarot for four seats: the record (current, start of hand, replay backup) and
// the rules that read and change it: the deal, the auction, the chien, the declarations, the play
// of the cards, the card points, the claim, what a seat can still hold, and the scoring. The flow
// changes it; the computer player and the displays read it and ask its rule queries.
#include "games/tarot/TarotRecord.h"
#include "veklib/platform/Object.h"

#include <functional>

// Refusal codes of the legality checks (0: allowed).
enum TarotRefusal : int {
    TAROT_REFUSE_NONE = 0,
    TAROT_REFUSE_FOLLOW = 1,
    TAROT_REFUSE_TRUMP = 2,
    TAROT_REFUSE_OVERTRUMP = 3,
    TAROT_REFUSE_DISCARD_INCOMPLETE = 4,
    TAROT_REFUSE_CHIEN_FULL = 5,
    TAROT_REFUSE_OUDLER_OR_KING = 6,
    TAROT_REFUSE_TRUMP_DISCARD = 7,
    TAROT_REFUSE_POIGNEE_FULL = 8,
    TAROT_REFUSE_POIGNEE_TRUMPS_ONLY = 9,
    TAROT_REFUSE_POIGNEE_EXCUSE = 10,
    TAROT_REFUSE_POIGNEE_SHORT = 11,
};

constexpr CardCode TAROT_PETIT = (TAROT_TRUMPS << 8) | 1;
constexpr CardCode TAROT_21 = (TAROT_TRUMPS << 8) | 21;
constexpr CardCode TAROT_EXCUSE_CARD = (EXCUSE << 8) | 1;
// The suit order of hands, the chien and poignees: plain suits, the Excuse, trumps.
constexpr int TAROT_SUIT_ORDER = 5;

// Where deck entry i goes at the deal of a dealer: a seat, or TAROT_NUM_PLAYERS for the chien.
int GetTarotDealTarget(int dealer, int deckIndex);

class TarotState : public Object {
public:
    TarotState();
    ~TarotState() override = default;

    // Life cycle (the record and its copies).
    void Init();
    void NewGame();
    void NewHand();
    void ClearCardsPlayed();
    void FillDeck();
    // The deal's outcome at once: every deck card where the deal puts it (hands not sorted).
    void DistributeDeck();
    void SortHand(int seat);
    void ReplayToTrick(int trick, bool fromBidding);
    void EndReplay();
    bool CanDiscard();

    const TarotRecord& GetRecord() const { return m_current; }
    TarotRecord& Record() { return m_current; }
    const TarotRecord& GetHandStart() const { return m_handStart; }
    void SetRecords(const TarotRecord& current, const TarotRecord& handStart);
    // Sounds of the declarations; the room plays them, a headless table may count them.
    std::function<void(i32 sound)> playSound;

    // Seats and teams.
    static int GetNextSeat(int seat) { return seat == 0 ? TAROT_NUM_PLAYERS - 1 : seat - 1; }
    int GetTeam(int seat) const;
    bool IsTeamHuman(int team) const;
    CardCode GetPlayerCardPlayed(int seat) const;
    int CountHand(int seat) const;

    // Setters with their side effects (leader, talk events, sounds).
    void SetTaker(int seat);
    void SetSlamAnnounced(int seat, bool on);
    void SetPoigneeLevel(int seat, int level);
    void SetMisere(int seat, bool on);

    // The deal, the auction, the chien and the declarations.
    int GetNextBidder();
    int GetHighestBid(int* seat) const;
    int FindPetitSec() const;
    static bool IsOudler(CardCode card);
    static bool IsKing(CardCode card);
    static bool IsSmallCard(CardCode card);
    bool CanDiscardCard(CardCode card, const CardCode* chien, const CardCode* hand, int* reason,
                        bool trumpsRefused) const;
    bool IsTrumpInChien() const;
    bool IsInOriginalChien(CardCode card) const;
    int GetNextDeclarer();
    static int GetPoigneeSize(int level);
    int GetPoigneeLevelHeld(int seat) const;
    bool CanDeclarePoignee(int seat) const { return GetPoigneeLevelHeld(seat) > 0; }
    bool CanDeclareMisere(int seat) const;
    bool CanShowPoigneeCard(int seat, int level, CardCode card, int* reason) const;
    void ChoosePoigneeCards(int seat, int level);
    void ReturnPoigneeCards(int seat, bool keepList);

    // The play of the cards.
    int GetNextPlayer() const;
    bool IsTrickComplete() const;
    bool IsTrickPast(int n) const { return n < m_current.trickNumber; }
    bool CanPlayCard(int seat, CardCode card, int* reason) const;
    void PlayCard(int seat, CardCode card);
    int FindTrickWinner(int trick, int leader, const CardCode cards[TAROT_NUM_PLAYERS], int leaderTeamTricks) const;
    int GetCurrentWinner() const;
    bool WouldWinTrick(int seat, CardCode card) const;
    // text: room for TAROT_SCORE_LINE_SIZE characters, or null.
    int GetTrickResult(int trick, char* text) const;
    int GetTricksWon(int seat) const;
    int GetTeamTricksWon(int team) const;
    int CollectTrick(bool* oudlerTaken, bool* trumpPlayed, bool* winnerTrumped, int* points);

    // Card points, in tenths unless whole points are said.
    static int GetCardPoints(CardCode card);
    int GetWonPoints(int seat) const;
    int GetChienPoints() const;
    int GetTakerPoints() const;
    int GetDefenderPoints() const;
    int CountWonCards(int seat, int suit, int minRank, int maxRank) const;
    int GetCardWinner(CardCode card) const;
    int GetCardWinnerTeam(CardCode card) const;
    bool IsCardWon(CardCode card) const { return GetCardWinnerTeam(card) != -1; }
    int GetTeamOudlers(int team) const;
    int GetTrickOfCard(CardCode card) const;
    int GetTrickOfPetit() const { return GetTrickOfCard(TAROT_PETIT); }

    // The claim of the remaining tricks.
    bool CanClaimRest(int seat) const;
    bool HoldsOnlyWinners(int seat) const;
    void ClaimRest(int seat);

    // What a seat can still hold, from the play so far.
    int LimitHighestTrump(int bound, int seat, int leader, const CardCode cards[TAROT_NUM_PLAYERS]) const;
    int GetHighestTrumpPossible(int seat) const;
    bool ShowedVoid(int seat, int suit, int leader, const CardCode cards[TAROT_NUM_PLAYERS]) const;
    bool IsKnownVoid(int seat, int suit) const;

    // Scoring and the end of the game.
    void ScoreHand(bool apply);
    bool IsGameOver() const;
    int GetLeadingPlayer() const;
    int GetSecondPlayer() const;
    bool IsLeadTied() const;

private:
    bool CheckSeat(int seat) const;
    void PlaySound(i32 sound) const;
    // The seat that counts as leader of a trick: the one after an Excuse lead (-1 when it has not
    // played, or is the given seat).
    int EffectiveLeader(int seat, int leader, const CardCode cards[TAROT_NUM_PLAYERS]) const;

    TarotRecord m_current;
    TarotRecord m_handStart;
    TarotRecord m_replayBackup;
};

// The room makes it and keeps it here while it lives.
extern TarotState* tarotState;
