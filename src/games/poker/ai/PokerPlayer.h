/*
 * Holds all that one poker seat needs between moves: money, cards, display flags, and the numbers
 * a computer player decides by. The display side works through stored state, where calls set
 * texts, places and shown flags and the drawing code polls the matching getters. The decision side
 * runs in two steps: a strategy id fills one block of fields per poker variant, then getters read
 * those fields back, for some blocks adjusted by the tournament mood. Each player also keeps its
 * own tallies about the other seats, and stakes and variant are asked of a shared rules object.
 * Seat number, kind, points and strategy must therefore be set before a seat is shown or asked to
 * play.
 */
#pragma once
// One seat of the poker table as data: its kind, its status in the hand, its chips and pot
// index, its two rows of cards with the place and face of each, and what the seat shows (chip
// text, plaque, win markers, card tags). The seat's views are drawn from this state; nothing
// here draws. Eight seats 0..7 and a dealer record with seat -1, which holds cards only.
#include "base/Types.h"
#include "games/poker/ai/PokerAIStats.h"
#include "games/poker/model/PokerHand.h"

#include <string>
#include <vector>

// A seat's voice: what each hook says is chosen and spoken by the table (table/PokerTalk.cpp).
class vekScript;

// Carries nothing but a seat number, and its talking hooks are const, so a remark never changes
// the object. Whatever a hook needs to know about the player it must look up by that number.
class PokerCharacter {
public:
    explicit PokerCharacter(int seat = 0) : nSeat(seat) {}

    void SetSeat(int seat) { nSeat = seat; }
    int GetSeat() const { return nSeat; }
    // The kind of the seat is not stored in this class, so the answer comes from outside through
    // nSeat. A wrong number here gives the answer for another seat rather than an error.
    bool IsSeatEmpty() const;
    bool IsSeatHuman() const;

    // The caller is a script waiting for the remark to end. A path that says nothing still has to
    // cue it, or the script would not go on; TalkNothing and CueAtOnce serve that case.
    void Say(vekScript* caller, int situation, double importance) const;

    // The hooks come in pairs that differ in what the table has seen: a fold in a small or a big
    // pot, a win with or without a showdown. The calling code makes that choice, since no pot or
    // hand is passed in.
    void TalkAfterFold(vekScript* caller) const;
    void TalkAfterFoldBigPot(vekScript* caller) const;
    void TalkAfterCheck(vekScript* caller) const;
    void TalkAfterCall(vekScript* caller) const;
    void TalkAfterOpen(vekScript* caller) const;
    void TalkAfterRaise(vekScript* caller) const;
    void TalkIWinHand(vekScript* caller) const;
    void TalkIWinNoShowdown(vekScript* caller) const;
    // The human's hand, when it was a straight or better, earns a word of sympathy instead.
    void TalkIWinHandOrGoodLoser(vekScript* caller) const;
    void TalkYouWinHand(vekScript* caller) const;
    void TalkYouWinNoShowdown(vekScript* caller) const;
    void TalkILoseWithGoodHand(vekScript* caller) const;
    void TalkIWonGame(vekScript* caller, bool bClose) const;
    void TalkYouWonGame(vekScript* caller, bool bClose) const;
    // The moments of a hand where the caller waits on a remark that is never made.
    void TalkNothing(vekScript* caller, double importance = 0.5) const;

    // The caller goes on at the next frame.
    static void CueAtOnce(vekScript* caller);

private:
    // Kept apart from PokerPlayer::nSeatNumber. Both have to name the same seat, or a player would
    // speak with another seat's voice.
    int nSeat;
};

// What a seat reads of its game's stakes and variant.
class PokerGameRules {
public:
    // Virtual so that an implementation may be destroyed through a pointer to this interface.
    virtual ~PokerGameRules() = default;
    // The four pure functions, this one, the multiplier, the chip value and the wild card type,
    // have no sensible default and must be supplied by every game. The rest fall back to a plain
    // game that is no tournament.
    virtual i32 GetBetAfterDraw() const = 0;
    virtual i32 GetMultiplier() const = 0;
    // Dollars per pot unit.
    virtual i32 GetChipValue() const = 0;
    // 0 no wild cards, 1 threes and nines wild, 2 the queen of spades wild.
    virtual i16 GetWildCardType() const = 0;
    // A casino tournament and where a seat stands in it (1 the most chips; the gap to the
    // largest other stack). Outside a tournament the table answers false and nothing.
    virtual bool IsCasinoTournamentInProgress() const { return false; }
    // Both results go out through pointers that are written without a check, so neither may be
    // null. The default reports first place with a gap of 0, which leaves the caller with defined
    // values even when no tournament runs.
    virtual void GetTournamentPosition(i16 shSeat, i16* pshPosition, i32* plGap) const
    {
        (void)shSeat;
        *pshPosition = 1;
        *plGap = 0;
    }
    // The variant's game type (1 stud) and game number.
    virtual int GetGameType() const { return 0; }
    // Type and number both default to 0, so a stud variant has to override GetGameType to return 1
    // before stud handling can apply to it.
    virtual int GetGameNumber() const { return 0; }
    // Round and round count are both 0 outside a tournament. Test IsCasinoTournamentInProgress
    // before dividing one by the other.
    virtual i32 GetTournamentRound() const { return 0; }
    virtual i32 GetTournamentRounds() const { return 0; }
};

// Where a card of a row lies and how it shows.
struct PokerCardPlace {
    // Point and priority are the three values SetCardPoint takes; the face and the shown flag are
    // not among its parameters and follow the deal and the show calls.
    i32 x = 0;
    i32 y = 0;
    i16 priority = 0;
    // Independent of shown: a card can be hidden while its face state is kept, so test shown first
    // and faceUp only to choose the picture.
    bool faceUp = false;
    bool shown = false;
};

// A tag laid over a card.
struct PokerTagPlace {
    i32 x = 0;
    i32 y = 0;
    // Means something only while shown is true; a fresh tag has cel 0, which is not a sign that it
    // is absent.
    i16 cel = 0;
    bool shown = false;
};

// The reference to the rules makes this class impossible to assign, so two players cannot trade
// seats by swapping whole objects. The strategy fields are public and raw; code that decides a
// move should go through the getters, because that is where adjustments are applied.
class PokerPlayer {
public:
    // Tables by player count run from 2 to this number, which gives 8 - 2 + 1 = 7 columns in
    // shHoldemHandUse. Raising it means widening such tables as well.
    static constexpr int MAX_POKER_PLAYERS = 8;
    // Sizes both cardTags and cardTags2, so a row has at most two tags at a time, at indices 0 and
    // 1.
    static constexpr int MAX_TAGS = 2;
    // Hole tags have an array of their own, with indices 0 to 2, because they are shown and
    // cleared apart from the row tags.
    static constexpr int MAX_HOLE_TAGS = 3;

    // Kinds.
    static constexpr int EMPTYSEAT = 0;
    // Kinds and statuses are plain ints with overlapping values: COMPUTERPLAYER equals ACTIVE (1)
    // and HUMANPLAYER equals ALLIN (2). The compiler will not notice a kind passed where a status
    // is wanted.
    static constexpr int COMPUTERPLAYER = 1;
    static constexpr int HUMANPLAYER = 2;
    // Statuses in the hand.
    static constexpr int NOTPLAYING = 0;
    static constexpr int ACTIVE = 1;
    // An all-in player is still in the hand but is not ACTIVE, so a test for ACTIVE alone leaves
    // out someone who can still win a pot. Players in the hand are ACTIVE or ALLIN.
    static constexpr int ALLIN = 2;
    static constexpr int FOLDED = 3;

    static constexpr i32 SHOWDOWN_MARKER_VIEW = 27692;
    // Also the starting value of nLowWinMarkerView. The low marker is the only one whose view is
    // stored per seat; the other two keep just a shown flag.
    static constexpr i32 LOW_WIN_MARKER_VIEW = 31020;
    static constexpr i32 HIGH_WIN_MARKER_VIEW = 31019;

    // Stores a reference, so the rules object must outlive the player, and there is no default
    // constructor. A container of players has to build each one with its rules.
    explicit PokerPlayer(const PokerGameRules& rules);

    // The constructor is given no seat, so this has to be called before the seat number is relied
    // on, with -1 for the dealer record.
    void SetSeatNumber(int seat);
    int GetSeatNumber() const { return nSeatNumber; }
    // Empties both rows; a seat (not the dealer record) starts its count of hands again.
    void SetupPlayer(bool bDealer);
    // The seat's points from the anchor its character's plaque gives, by the table's half.
    void PlaceFromAnchor(i32 px, i32 py);

    int GetPlayerType() const { return nPlayerType; }
    void SetPlayerType(int kind);
    int GetPlayerStatus() const { return nPlayerStatus; }
    // Stores the value as given, with no check against the chips. UpdateStatusFromChips is the
    // call to use when the status should follow the money.
    void SetPlayerStatus(int status) { nPlayerStatus = status; }
    int GetPotIndex() const { return nPotIndex; }
    // Starts at -1, which is no valid index, so check for a negative value before looking up a pot
    // with it.
    void SetPotIndex(int index) { nPotIndex = index; }
    void UpdateStatusFromChips();

    i32 GetChips() const { return lChips; }
    void SetChips(i32 chips) { lChips = chips; }
    // Returns the balance after the change, not the amount. Starting from 5000, AddChips(200)
    // returns 5200.
    i32 AddChips(i32 chips) { return lChips += chips; }
    // Nothing stops at zero: from 5000, SubtractChips(6000) returns -1000. Callers must limit a
    // bet to the stack beforehand. The text under the seat does not change either until
    // RefreshChips or ShowChips runs.
    i32 SubtractChips(i32 chips) { return lChips -= chips; }
    // A separate number that AddChips and SubtractChips leave alone. It begins at 0, so it must be
    // saved before it is restored, or the stack would become 0.
    i32 GetSavedChips() const { return lSavedChips; }
    void SetSavedChips(i32 chips) { lSavedChips = chips; }
    // A third balance with its own arithmetic, independent of lChips; moving money between the two
    // takes one call on each side.
    i32 GetAltChips() const { return lAltChips; }
    void SetAltChips(i32 chips) { lAltChips = chips; }
    i32 AddAltChips(i32 chips) { return lAltChips += chips; }
    i32 SubtractAltChips(i32 chips) { return lAltChips -= chips; }
    bool HasEnoughChips() const;
    // The chip count under the seat; with bShowBrokeText a player of no chips reads as broke.
    void ShowChips(bool bShowBrokeText);
    // Passes false, so a player with no chips is not called broke here. Use ShowChips(true) at the
    // point where that should be said.
    void RefreshChips() { ShowChips(false); }
    // Drops the flag only. The last text stays in chipsText, so GetChipsText must be read together
    // with IsChipsShown.
    void HideChips() { bChipsShown = false; }
    const std::string& GetChipsText() const { return chipsText; }
    bool IsChipsShown() const { return bChipsShown; }
    // Counts up until SetupPlayer starts it again, and for the dealer record SetupPlayer leaves it
    // as it is.
    void CountHandDealt() { ++lHandsDealt; }
    i32 GetHandsDealt() const { return lHandsDealt; }

    // Cards. A dealt card goes to the front of its row, shown as it flew in.
    void DealCard(PokerCard* card, bool bFaceUp, bool bSecondRow);
    // Where a card of a row lies (the deal's flight sets it before the row is laid out).
    void SetCardPoint(bool bSecondRow, int index, i32 x, i32 y, i16 priority);
    // Takes a position, not a card. Removing from a vector moves later cards down by one, so when
    // taking out several by index, work from the highest to the lowest.
    void RemoveCard(int index);
    void ClearCards();
    // A live reference, front card first. Because a dealt card goes to the front, every index
    // shifts: the card at 0 is at 1 after the next deal. Do not keep an index or iterator across
    // DealCard, RemoveCard, ClearCards or a sort.
    const std::vector<PokerCard*>& GetHand() const { return hand; }
    const std::vector<PokerCard*>& GetSecondRow() const { return handSecondRow; }
    // Uses the same index as GetHand, so place 2 belongs to card 2. There is no bounds check, and
    // the cast turns a negative index into a huge one; pass only 0 up to the row's size less one.
    const PokerCardPlace& GetCardPlace(int index) const { return handPlaces[static_cast<size_t>(index)]; }
    // Valid only for indices within the second row, which may be empty while the first holds
    // cards.
    const PokerCardPlace& GetSecondRowPlace(int index) const { return secondRowPlaces[static_cast<size_t>(index)]; }
    void HideCards(i16 n);
    void SortCards();
    // Sorting changes which card sits at which index, so the places have to be brought into line
    // before anything is drawn; a bare SortCards does not promise that.
    void SortAndShowCards();
    void ArrangeCards(bool bTurnFaceUp);
    void ShowCards(bool bFaceUp);
    // Stud mixes up cards and down cards in a single row, so the faces cannot be set by one flag
    // for the whole row as ShowCards does.
    void ArrangeStudCards(bool bShowAll, bool bHideHoleTags);
    void ArrangeBoardCards(bool bShowAll);
    void TagCards(const PokerHand& cards, i16 shType);
    void HideTags();
    // Index 0 or 1, unchecked. The tag is returned even when it is not shown, so test its shown
    // flag before drawing.
    const PokerTagPlace& GetCardTag(int index) const { return cardTags[index]; }
    const PokerTagPlace& GetCardTag2(int index) const { return cardTags2[index]; }
    // Index 0 to 2, unchecked; the range is wider than that of the two row-tag getters.
    const PokerTagPlace& GetHoleTag(int index) const { return holeTags[index]; }

    // What the seat shows.
    void ShowAll();
    void HideAll(i16 n);
    // Reports the plaque itself, while IsPlaqueTextShown reports the action lines on it. The two
    // flags are separate, and the plaque can be up with no text.
    bool IsPlaqueShown() const { return bPlaqueShown; }
    // The action plaque's two lines and the hand names, as their texts are chosen.
    void SetPlaqueText(const std::string& line1, const std::string& line2);
    // Clears the text flag alone: the lines, the code and the amount remain, and so does the
    // plaque. Code that wants to know what is visible must not infer it from GetPlaqueCode.
    void HidePlaque() { bPlaqueTextShown = false; }
    bool IsPlaqueTextShown() const { return bPlaqueTextShown; }
    // 0 gives the first line and any other number the second, so even GetPlaqueLine(5) stays
    // inside the array and returns plaqueLines[1].
    const std::string& GetPlaqueLine(int line) const { return plaqueLines[line == 0 ? 0 : 1]; }
    void SetHandName(const std::string& name, bool bSecond);
    // The plaque of an action by its code (a bet's or raise's amount on the second line): the
    // hand-name line hidden, and for the codes that name a variant the second one too.
    void SetPlaque(int code, i32 amount);
    // Hidden only while it says the player is thinking.
    void HideThinkingPlaque();
    // The last code set, which may belong to an action whose text has since been hidden.
    int GetPlaqueCode() const { return nPlaqueCode; }
    i32 GetPlaqueAmount() const { return lPlaqueAmount; }
    // Counts the plaques set: the seat's first line takes its own font again at each one.
    u32 GetPlaqueSerial() const { return uPlaqueSerial; }
    // The names of a shown hand; the first two put the plaque's lines away.
    void ShowHighHandName(PokerHandCategory category);
    // Takes the full hand value where the high name needs just a category: a low hand is told
    // apart by its cards, not by a kind such as a flush.
    void ShowLowHandName(const PokerHandValue& value);
    void ShowSecondLowHandName(const PokerHandValue& value);
    // The seat's own first row judged high or low and named.
    void ShowHandValue(bool bLow);
    // One character per card value, so a ten has to fit in a single character as well. Static, as
    // it depends on no seat.
    static char ValueToChar(PokerCardValue value);
    static std::string LowHandName(const PokerHandValue& value);
    // The name itself is kept, and the second name has its own flag. Clearing a seat fully takes
    // both hide calls.
    void HideHandName() { bHandNameShown = false; }
    void HideSecondHandName() { bSecondHandNameShown = false; }
    bool IsHandNameShown() const { return bHandNameShown; }
    bool IsSecondHandNameShown() const { return bSecondHandNameShown; }
    const std::string& GetHandName(bool bSecond) const { return bSecond ? secondHandName : handName; }
    // The three markers have independent flags and showing one does not clear another, so a seat
    // that wins both halves of a high-low pot can show the low and high markers together. Each
    // needs its own hide call before the next hand.
    void ShowShowdownMarker() { bShowdownMarkerShown = true; }
    void HideShowdownMarker() { bShowdownMarkerShown = false; }
    bool IsShowdownMarkerShown() const { return bShowdownMarkerShown; }
    // Unlike the other two, this marker takes a type, and its view is read back from
    // GetLowWinMarkerView instead of a constant.
    void ShowLowWinMarker(i16 shType);
    // The chosen view is left in nLowWinMarkerView, so the number says nothing about whether the
    // marker is visible.
    void HideLowWinMarker() { bLowWinMarkerShown = false; }
    bool IsLowWinMarkerShown() const { return bLowWinMarkerShown; }
    i32 GetLowWinMarkerView() const { return nLowWinMarkerView; }
    void ShowHighWinMarker() { bHighWinMarkerShown = true; }
    void HideHighWinMarker() { bHighWinMarkerShown = false; }
    bool IsHighWinMarkerShown() const { return bHighWinMarkerShown; }

    // These points are 0 until PlaceFromAnchor works them out; a seat shown earlier would be laid
    // out from the screen's origin.
    i32 nSeatX = 0;
    i32 nSeatY = 0;
    i32 nCardX = 0;
    i32 nCardY = 0;
    // Entry 0 the plaque point, entry 1 the second hand-name line's.
    i32 nNameX[2] = {0, 0};
    // Pairs with nNameX by index: the plaque is at (nNameX[0], nNameY[0]) and the second name line
    // at (nNameX[1], nNameY[1]).
    i32 nNameY[2] = {0, 0};
    // The showdown, low-win and high-win markers' points.
    i32 nMarkerX[3] = {0, 0, 0};
    // Same index in both arrays: 0 showdown, 1 low win, 2 high win. The low marker is thus at
    // (nMarkerX[1], nMarkerY[1]).
    i32 nMarkerY[3] = {0, 0, 0};
    // Cards exchanged at the draw; -1 before it.
    i32 lDiscardCount = -1;
    bool bOpened = false;
    // The last move stored for the seat: its action code and amount.
    i8 cMoveAction = 0;
    // Belongs to cMoveAction; write the two together, or an old amount would be read with a new
    // action.
    i32 lMoveChips = 0;
    // Shared by the strategy getters that bend their answers, so one change of mood shifts many
    // decisions at once. Refresh it before those getters are read, when the standings have
    // changed.
    i16 shTournamentAttitude = 0;
    i32 lDesiredLimitBetOrRaiseChips = 0;
    i16 shLimitBetOrRaiseAggressiveness = 0;
    // Five sizes, from the minimum bet to the maximum, with three chances apiece. The arrays run
    // in parallel, so one index picks a matching set across all five.
    i16 shMinimumBetChance[3] = {0, 0, 0};
    i16 shLowishBetChance[3] = {0, 0, 0};
    i16 shMedianBetChance[3] = {0, 0, 0};
    i16 shHighishBetChance[3] = {0, 0, 0};
    i16 shMaximumBetChance[3] = {0, 0, 0};
    // The seat's voice at the table.
    PokerCharacter character;

    // ---- Strategy, limit bets and tournament mood ----
    // One strategy id drawn for every block, given to the initialisers in their order.
    void ChooseStrategies();
    // Here the caller supplies the id, where ChooseStrategies draws one. Using one id for all
    // blocks gives a seat the same character whichever variant is dealt.
    void UseStrategy(i16 shStrategyID);
    // Takes the same id as the other initialisers. Until they have run, the chances, weights and
    // thresholds are all 0, so a strategy has to be in place before the first decision.
    void InitLimitBetChances(i16 shStrategyID);
    void InitDrawStrategy(i16 shStrategyID);
    void InitLowballStrategy(i16 shStrategyID);
    void SetLimitBetOrRaiseAggressiveness(i16 shAggressiveness) { shLimitBetOrRaiseAggressiveness = shAggressiveness; }
    // Not const, unlike the getter after it, so a call may change the seat's state and repeated
    // calls need not agree. Call it once per decision and keep the result.
    i32 ChooseLimitBetOrRaiseChips(i32 lMin, i32 lMax);
    i32 GetDesiredLimitBetOrRaiseChips() const;
    void SetDesiredLimitBetOrRaiseChips(i32 lChipsIn) { lDesiredLimitBetOrRaiseChips = lChipsIn; }
    void SetTournamentAttitude();
    // Copies of some of the seat's cards, the game's wild cards converted where the variant has
    // them: every card of the first row, front first; the cards of a line or of the revealed
    // row turned so far; both rows with threes and nines wild; the first row with the queen of
    // spades wild; cards 2 to 5; a stud hand's up cards and its down cards.
    PokerHand MakePokerHand() const;
    // The copies leave the seat's own rows untouched, so a converted wild card never shows up on
    // the table. The card count limits the hand to what has been turned, keeping later cards out
    // of the judgement.
    PokerHand MakeLineHand(bool bSecondLine, i16 shCardsToUse) const;
    PokerHand MakeRevealedHand(i16 shCardsToUse) const;
    // Goes with wild card type 1 of the rules, and MakeQueenWildHand with type 2; choosing the
    // wrong one would judge the hand with the wrong cards wild.
    PokerHand MakeWildBothRowsHand() const;
    PokerHand MakeQueenWildHand() const;
    PokerHand MakeMiddleCardsHand() const;
    // The up cards are what opponents can see and the down cards what only this seat knows, so
    // reading another seat should rest on this hand alone.
    PokerHand MakeStudUpCardsHand() const;
    PokerHand MakeStudDownCardsHand() const;

    // ---- Five-card draw block, read bent by the tournament attitude ----
    i16 GetDrawLooseness() const;
    // The block keeps limits and weights as i16 while the getters answer in double. Do not compare
    // a raw field with a getter's result as if the two were interchangeable.
    double GetDrawUncontestedWinLimit() const;
    double GetDrawOldBetWeight() const;
    double GetDrawOldCallWeight() const;
    double GetDrawCurrentBetWeight() const;
    double GetDrawCurrentCallWeight() const;
    // The four weights follow the number of cards exchanged: 0 stand pat, then one, two and three.
    // lDiscardCount is -1 before the draw and matches none of them, so rule that out before
    // choosing a weight.
    double GetDrawStandPatWeight() const;
    double GetDrawOneCardWeight() const;
    double GetDrawTwoCardWeight() const;
    double GetDrawThreeCardWeight() const;
    // Magnitude is 1 to 3, matching the three entries stored; there is no entry for any other
    // value.
    i16 GetDrawRaiseChance(i16 shMagnitude) const;
    i16 GetDrawReraiseChance() const;
    i16 GetDrawCalmDownChance() const;
    i16 GetDrawCheckBluffWeight() const;
    i16 GetDrawBetFear() const;
    i16 GetDrawBluffiness() const;
    i16 GetDrawKeepCallingChance() const;
    // The array is stored from large to small, so the entry is 3 - shMagnitude: magnitude 3 is
    // entry 0, 2 is entry 1 and 1 is entry 2. Indexing the field directly with the magnitude would
    // read the wrong threshold.
    i16 GetDrawRaiseThreshold(i16 shMagnitude) const;
    i16 GetDrawThresholdJitter() const;
    i16 GetDrawCallNoise() const;
    // The index must be below DRAWNUMBEROFINDICES. It is not interchangeable with a lowball index,
    // whose table has its own size.
    i16 GetDrawHandStrength(i16 shHandIndex) const;
    i16 GetDrawBluffDrawChance() const;
    i16 GetDrawOpenChance() const;
    void ResetDrawSeatStats(i16 shSeat);
    // shSeat is the seat being observed, not this player. The tally goes into this player's own
    // opponentStats, so an event at the table has to be counted on each player who should remember
    // it.
    void CountDrawHandDealt(i16 shSeat, i16 shPlayerCount);
    void CountDrawUncontestedWin(i16 shSeat, i16 shPlayerCount);
    void CountDrawObservation(i16 shSeat, i16 shPlayerCount);
    // Ask with the same player count that was used when counting, since the count is part of the
    // key. The hands dealt must be counted along with the wins, or the rate has nothing to be
    // measured against.
    double GetDrawUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const;

    // ---- Lowball block ----
    i16 GetLowballLooseness() const;
    // The lowball getters mirror the draw ones but read separate fields, so tuning one variant
    // leaves the other alone.
    double GetLowballUncontestedWinLimit() const;
    double GetLowballOldBetWeight() const;
    double GetLowballOldCallWeight() const;
    double GetLowballCurrentBetWeight() const;
    double GetLowballCurrentCallWeight() const;
    double GetLowballStandPatWeight() const;
    double GetLowballOneCardWeight() const;
    // One weight covers every exchange of two cards or more, where the draw block keeps two and
    // three apart.
    double GetLowballTwoOrMoreCardWeight() const;
    i16 GetLowballKeepCallingChance() const;
    i16 GetLowballRaiseThreshold(i16 shMagnitude) const;
    i16 GetLowballThresholdJitter() const;
    i16 GetLowballCallNoise() const;
    i16 GetLowballRaiseChance(i16 shMagnitude) const;
    i16 GetLowballReraiseChance() const;
    i16 GetLowballCalmDownChance() const;
    i16 GetLowballCheckBluffWeight() const;
    i16 GetLowballBetFear() const;
    i16 GetLowballBluffiness() const;
    i16 GetLowballHandStrength(i16 shHandIndex) const;
    // Clears what this player knows about the seat in lowball only; ResetSeatStats is the call for
    // all variants, as when a new player sits down.
    void ResetLowballSeatStats(i16 shSeat);
    void CountLowballHandDealt(i16 shSeat, i16 shPlayerCount);
    void CountLowballUncontestedWin(i16 shSeat, i16 shPlayerCount);
    void CountLowballObservation(i16 shSeat, i16 shPlayerCount);
    double GetLowballUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const;

    // ---- The blocks of the variants the table does not deal ----
    void InitHoldemStrategy(i16 shStrategyID);
    i16 GetHoldemLooseness() const;
    double GetHoldemUncontestedWinLimit() const;
    // Found in the hold'em block alone, so code written over several variants cannot count on a
    // counterpart.
    double GetHoldemExtraFraction() const;
    double GetHoldemOldBetWeight() const;
    double GetHoldemOldCallWeight() const;
    double GetHoldemCurrentBetWeight() const;
    double GetHoldemCurrentCallWeight() const;
    i16 GetHoldemKeepCallingChance() const;
    i16 GetHoldemRaiseThreshold(i16 shMagnitude) const;
    i16 GetHoldemThresholdJitter() const;
    i16 GetHoldemCallNoise() const;
    i16 GetHoldemRaiseChance(i16 shMagnitude) const;
    i16 GetHoldemReraiseChance() const;
    i16 GetHoldemCalmDownChance() const;
    i16 GetHoldemCheckBluffWeight() const;
    i16 GetHoldemBetFear() const;
    i16 GetHoldemBluffiness() const;
    i16 GetHoldemExtra1() const;
    i16 GetHoldemExtra2() const;
    void ResetHoldemSeatStats(i16 shSeat);
    void CountHoldemHandDealt(i16 shSeat, i16 shPlayerCount);
    // Only hold'em and the two Omaha games count this extra event; the stud, draw and other blocks
    // have no such tally.
    void CountHoldemExtraEvent(i16 shSeat, i16 shPlayerCount);
    void CountHoldemUncontestedWin(i16 shSeat, i16 shPlayerCount);
    // Needs the strength of the hand as well, because hold'em tallies are compared with a chart by
    // strength class. The other variants take just the seat and the player count.
    void CountHoldemObservation(i16 shSeat, i16 shHandStrength, i16 shPlayerCount);
    // Reads this player's own chart, so no seat is passed. Classes begin at 1 and player counts at
    // 2, hence row = class - 1 and column = players - 2: class 3 among 5 players is
    // shHoldemHandUse[2][3]. Class 0 or a single player lies outside the table.
    double GetHoldemHandUse(i16 shHandStrength, i16 shPlayerCount) const;
    // The counterpart for an opponent: it takes the observed seat, so the answer can differ
    // between seats for the same class and player count.
    double GetHoldemExpectedUse(i16 shSeat, i16 shHandStrength, i16 shPlayerCount) const;
    double GetHoldemUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const;
    void InitOmahaStrategy(i16 shStrategyID);
    i16 GetOmahaLooseness() const;
    double GetOmahaUncontestedWinLimit() const;
    double GetOmahaOldBetWeight() const;
    double GetOmahaOldCallWeight() const;
    double GetOmahaCurrentBetWeight() const;
    double GetOmahaCurrentCallWeight() const;
    i16 GetOmahaKeepCallingChance() const;
    i16 GetOmahaRaiseThreshold(i16 shMagnitude) const;
    i16 GetOmahaThresholdJitter() const;
    i16 GetOmahaCallNoise() const;
    i16 GetOmahaRaiseChance(i16 shMagnitude) const;
    i16 GetOmahaReraiseChance() const;
    i16 GetOmahaCalmDownChance() const;
    i16 GetOmahaCheckBluffWeight() const;
    i16 GetOmahaBetFear() const;
    i16 GetOmahaBluffiness() const;
    // The numbered extras of Omaha are separate values, not entries of an array, and the high-low
    // game has eight where this one has seven. The same number in two variants need not play the
    // same part.
    i16 GetOmahaExtra1() const;
    i16 GetOmahaExtra2() const;
    i16 GetOmahaExtra3() const;
    i16 GetOmahaExtra4() const;
    i16 GetOmahaExtra5() const;
    i16 GetOmahaExtra6() const;
    i16 GetOmahaExtra7() const;
    void ResetOmahaSeatStats(i16 shSeat);
    void CountOmahaHandDealt(i16 shSeat, i16 shPlayerCount);
    void CountOmahaExtraEvent(i16 shSeat, i16 shPlayerCount);
    void CountOmahaUncontestedWin(i16 shSeat, i16 shPlayerCount);
    void CountOmahaObservation(i16 shSeat, i16 shPlayerCount);
    double GetOmahaUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const;
    void InitOmahaHiLoStrategy(i16 shStrategyID);
    i16 GetOmahaHiLoLooseness() const;
    double GetOmahaHiLoUncontestedWinLimit() const;
    double GetOmahaHiLoOldBetWeight() const;
    double GetOmahaHiLoOldCallWeight() const;
    double GetOmahaHiLoCurrentBetWeight() const;
    double GetOmahaHiLoCurrentCallWeight() const;
    i16 GetOmahaHiLoKeepCallingChance() const;
    i16 GetOmahaHiLoRaiseThreshold(i16 shMagnitude) const;
    i16 GetOmahaHiLoThresholdJitter() const;
    i16 GetOmahaHiLoCallNoise() const;
    i16 GetOmahaHiLoRaiseChance(i16 shMagnitude) const;
    i16 GetOmahaHiLoReraiseChance() const;
    i16 GetOmahaHiLoCalmDownChance() const;
    i16 GetOmahaHiLoCheckBluffWeight() const;
    i16 GetOmahaHiLoBetFear() const;
    i16 GetOmahaHiLoBluffiness() const;
    i16 GetOmahaHiLoExtra1() const;
    i16 GetOmahaHiLoExtra2() const;
    i16 GetOmahaHiLoExtra3() const;
    i16 GetOmahaHiLoExtra4() const;
    i16 GetOmahaHiLoExtra5() const;
    i16 GetOmahaHiLoExtra6() const;
    i16 GetOmahaHiLoExtra7() const;
    i16 GetOmahaHiLoExtra8() const;
    void ResetOmahaHiLoSeatStats(i16 shSeat);
    void CountOmahaHiLoHandDealt(i16 shSeat, i16 shPlayerCount);
    void CountOmahaHiLoExtraEvent(i16 shSeat, i16 shPlayerCount);
    void CountOmahaHiLoUncontestedWin(i16 shSeat, i16 shPlayerCount);
    void CountOmahaHiLoObservation(i16 shSeat, i16 shPlayerCount);
    double GetOmahaHiLoUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const;
    // Seven-card stud, its high-low game and Jacks have no looseness value, unlike the other
    // blocks, so a caller cannot ask every variant for one.
    void InitSevenStudStrategy(i16 shStrategyID);
    double GetSevenStudUncontestedWinLimit() const;
    double GetSevenStudOldBetWeight() const;
    double GetSevenStudOldCallWeight() const;
    double GetSevenStudCurrentBetWeight() const;
    double GetSevenStudCurrentCallWeight() const;
    i16 GetSevenStudKeepCallingChance() const;
    i16 GetSevenStudRaiseThreshold(i16 shMagnitude) const;
    i16 GetSevenStudThresholdJitter() const;
    i16 GetSevenStudCallNoise() const;
    i16 GetSevenStudRaiseChance(i16 shMagnitude) const;
    i16 GetSevenStudReraiseChance() const;
    i16 GetSevenStudCalmDownChance() const;
    i16 GetSevenStudCheckBluffWeight() const;
    i16 GetSevenStudBetFear() const;
    i16 GetSevenStudBluffiness() const;
    // Held in shSevenStudScaledExtra; use the getter for decisions and keep the field for the
    // initialiser.
    i16 GetSevenStudScaledExtra() const;
    void ResetSevenStudSeatStats(i16 shSeat);
    void CountSevenStudHandDealt(i16 shSeat, i16 shPlayerCount);
    void CountSevenStudUncontestedWin(i16 shSeat, i16 shPlayerCount);
    void CountSevenStudObservation(i16 shSeat, i16 shPlayerCount);
    double GetSevenStudUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const;
    // A full block of its own, not an offset from the high game: changing a seven-card stud number
    // does not carry over to this one.
    void InitSevenStudHiLoStrategy(i16 shStrategyID);
    double GetSevenStudHiLoUncontestedWinLimit() const;
    double GetSevenStudHiLoOldBetWeight() const;
    double GetSevenStudHiLoOldCallWeight() const;
    double GetSevenStudHiLoCurrentBetWeight() const;
    double GetSevenStudHiLoCurrentCallWeight() const;
    i16 GetSevenStudHiLoKeepCallingChance() const;
    i16 GetSevenStudHiLoRaiseThreshold(i16 shMagnitude) const;
    i16 GetSevenStudHiLoThresholdJitter() const;
    i16 GetSevenStudHiLoCallNoise() const;
    i16 GetSevenStudHiLoRaiseChance(i16 shMagnitude) const;
    i16 GetSevenStudHiLoReraiseChance() const;
    i16 GetSevenStudHiLoCalmDownChance() const;
    i16 GetSevenStudHiLoCheckBluffWeight() const;
    i16 GetSevenStudHiLoBetFear() const;
    i16 GetSevenStudHiLoBluffiness() const;
    i16 GetSevenStudHiLoScaledExtra() const;
    void ResetSevenStudHiLoSeatStats(i16 shSeat);
    void CountSevenStudHiLoHandDealt(i16 shSeat, i16 shPlayerCount);
    void CountSevenStudHiLoUncontestedWin(i16 shSeat, i16 shPlayerCount);
    void CountSevenStudHiLoObservation(i16 shSeat, i16 shPlayerCount);
    double GetSevenStudHiLoUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const;
    void InitJacksStrategy(i16 shStrategyID);
    double GetJacksUncontestedWinLimit() const;
    double GetJacksOldBetWeight() const;
    double GetJacksOldCallWeight() const;
    double GetJacksCurrentBetWeight() const;
    double GetJacksCurrentCallWeight() const;
    i16 GetJacksKeepCallingChance() const;
    i16 GetJacksRaiseThreshold(i16 shMagnitude) const;
    i16 GetJacksThresholdJitter() const;
    i16 GetJacksCallNoise() const;
    i16 GetJacksRaiseChance(i16 shMagnitude) const;
    i16 GetJacksReraiseChance() const;
    i16 GetJacksCalmDownChance() const;
    i16 GetJacksCheckBluffWeight() const;
    i16 GetJacksBetFear() const;
    i16 GetJacksBluffiness() const;
    i16 GetJacksScaledExtra() const;
    void ResetJacksSeatStats(i16 shSeat);
    void CountJacksHandDealt(i16 shSeat, i16 shPlayerCount);
    void CountJacksUncontestedWin(i16 shSeat, i16 shPlayerCount);
    void CountJacksObservation(i16 shSeat, i16 shPlayerCount);
    double GetJacksUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const;
    void InitFiveStudStrategy(i16 shStrategyID);
    i16 GetFiveStudLooseness() const;
    double GetFiveStudUncontestedWinLimit() const;
    double GetFiveStudOldBetWeight() const;
    double GetFiveStudOldCallWeight() const;
    double GetFiveStudCurrentBetWeight() const;
    double GetFiveStudCurrentCallWeight() const;
    i16 GetFiveStudKeepCallingChance() const;
    i16 GetFiveStudRaiseThreshold(i16 shMagnitude) const;
    i16 GetFiveStudThresholdJitter() const;
    i16 GetFiveStudCallNoise() const;
    i16 GetFiveStudRaiseChance(i16 shMagnitude) const;
    i16 GetFiveStudReraiseChance() const;
    i16 GetFiveStudCalmDownChance() const;
    i16 GetFiveStudCheckBluffWeight() const;
    i16 GetFiveStudBetFear() const;
    i16 GetFiveStudBluffiness() const;
    // Five-card stud and Baseball have step extras where seven-card stud and Jacks have a scaled
    // one.
    i16 GetFiveStudStepExtra() const;
    void ResetFiveStudSeatStats(i16 shSeat);
    void CountFiveStudHandDealt(i16 shSeat, i16 shPlayerCount);
    void CountFiveStudUncontestedWin(i16 shSeat, i16 shPlayerCount);
    void CountFiveStudObservation(i16 shSeat, i16 shPlayerCount);
    double GetFiveStudUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const;
    void InitBaseballStrategy(i16 shStrategyID);
    i16 GetBaseballLooseness() const;
    double GetBaseballUncontestedWinLimit() const;
    double GetBaseballOldBetWeight() const;
    double GetBaseballOldCallWeight() const;
    double GetBaseballCurrentBetWeight() const;
    double GetBaseballCurrentCallWeight() const;
    i16 GetBaseballKeepCallingChance() const;
    i16 GetBaseballRaiseThreshold(i16 shMagnitude) const;
    i16 GetBaseballThresholdJitter() const;
    i16 GetBaseballCallNoise() const;
    i16 GetBaseballRaiseChance(i16 shMagnitude) const;
    i16 GetBaseballReraiseChance() const;
    i16 GetBaseballCalmDownChance() const;
    i16 GetBaseballCheckBluffWeight() const;
    i16 GetBaseballBetFear() const;
    i16 GetBaseballBluffiness() const;
    i16 GetBaseballStepExtra() const;
    i16 GetBaseballSmallStepExtra() const;
    void ResetBaseballSeatStats(i16 shSeat);
    void CountBaseballHandDealt(i16 shSeat, i16 shPlayerCount);
    void CountBaseballUncontestedWin(i16 shSeat, i16 shPlayerCount);
    void CountBaseballObservation(i16 shSeat, i16 shPlayerCount);
    double GetBaseballUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const;
    // The plainest of the blocks with looseness: no numbered, scaled or step extra follows the
    // bluffiness.
    void InitHighChicagoStrategy(i16 shStrategyID);
    i16 GetHighChicagoLooseness() const;
    double GetHighChicagoUncontestedWinLimit() const;
    double GetHighChicagoOldBetWeight() const;
    double GetHighChicagoOldCallWeight() const;
    double GetHighChicagoCurrentBetWeight() const;
    double GetHighChicagoCurrentCallWeight() const;
    i16 GetHighChicagoKeepCallingChance() const;
    i16 GetHighChicagoRaiseThreshold(i16 shMagnitude) const;
    i16 GetHighChicagoThresholdJitter() const;
    i16 GetHighChicagoCallNoise() const;
    i16 GetHighChicagoRaiseChance(i16 shMagnitude) const;
    i16 GetHighChicagoReraiseChance() const;
    i16 GetHighChicagoCalmDownChance() const;
    i16 GetHighChicagoCheckBluffWeight() const;
    i16 GetHighChicagoBetFear() const;
    i16 GetHighChicagoBluffiness() const;
    void ResetHighChicagoSeatStats(i16 shSeat);
    void CountHighChicagoHandDealt(i16 shSeat, i16 shPlayerCount);
    void CountHighChicagoUncontestedWin(i16 shSeat, i16 shPlayerCount);
    void CountHighChicagoObservation(i16 shSeat, i16 shPlayerCount);
    double GetHighChicagoUncontestedWinRate(i16 shSeat, i16 shPlayerCount) const;

    // Everything recorded about one seat, every section in the record's order; two seats'
    // records exchanged.
    void ResetSeatStats(i16 shSeat);
    // Exchanges two records inside this player's memory only. When two people change places, call
    // it on every player at the table, or the others would go on judging each seat by its former
    // occupant.
    void SwapSeatStats(i16 shSeat1, i16 shSeat2);
    // A view of the live record that changes as events are counted; copy it if a snapshot is
    // needed.
    const PokerOpponentStats& GetOpponentStats() const { return opponentStats; }

    // Texas hold'em, Omaha, Omaha high-low, seven-card stud and its high-low game, in order;
    // each written only by its initialiser.
    // Percent of each strength class 1..6 played, by player count 2..8.
    i16 shHoldemHandUse[6][7] = {};
    // Together with shHoldemExpectedUseWeight, this has no match in the other blocks, as expected
    // hand use is judged in hold'em only.
    i16 shHoldemExpectedUseAllowance = 0;
    i16 shHoldemLooseness = 0;
    // The prior and the weight of the uncontested-win rate have no getters of their own in any
    // block; only the limit does.
    i16 shHoldemUncontestedWinPrior = 0;
    i16 shHoldemUncontestedWinLimit = 0;
    i16 shHoldemExpectedUseWeight = 0;
    i16 shHoldemUncontestedWinWeight = 0;
    i16 shHoldemExtraFraction = 0;
    i16 shHoldemOldBetWeight = 0;
    i16 shHoldemOldCallWeight = 0;
    i16 shHoldemCurrentBetWeight = 0;
    i16 shHoldemCurrentCallWeight = 0;
    i16 shHoldemKeepCallingChance = 0;
    // Three entries, one per raise magnitude. The zeros are merely a defined start, not a usable
    // strategy.
    i16 shHoldemRaiseThreshold[3] = {0, 0, 0};
    i16 shHoldemThresholdJitter = 0;
    i16 shHoldemCallNoise = 0;
    i16 shHoldemRaiseChance[3] = {0, 0, 0};
    i16 shHoldemReraiseChance = 0;
    i16 shHoldemCalmDownChance = 0;
    i16 shHoldemCheckBluffWeight = 0;
    i16 shHoldemBetFear = 0;
    i16 shHoldemBluffiness = 0;
    i16 shHoldemExtra1 = 0;
    i16 shHoldemExtra2 = 0;
    // From here each variant repeats much the same run of names with its own prefix. When adding a
    // value to one block, set it in that block's initialiser too, or it stays 0.
    i16 shOmahaLooseness = 0;
    i16 shOmahaUncontestedWinPrior = 0;
    i16 shOmahaUncontestedWinLimit = 0;
    i16 shOmahaUncontestedWinWeight = 0;
    i16 shOmahaOldBetWeight = 0;
    i16 shOmahaOldCallWeight = 0;
    i16 shOmahaCurrentBetWeight = 0;
    i16 shOmahaCurrentCallWeight = 0;
    i16 shOmahaKeepCallingChance = 0;
    i16 shOmahaRaiseThreshold[3] = {0, 0, 0};
    i16 shOmahaThresholdJitter = 0;
    i16 shOmahaCallNoise = 0;
    i16 shOmahaRaiseChance[3] = {0, 0, 0};
    i16 shOmahaReraiseChance = 0;
    i16 shOmahaCalmDownChance = 0;
    i16 shOmahaCheckBluffWeight = 0;
    i16 shOmahaBetFear = 0;
    i16 shOmahaBluffiness = 0;
    i16 shOmahaExtra1 = 0;
    i16 shOmahaExtra2 = 0;
    i16 shOmahaExtra3 = 0;
    i16 shOmahaExtra4 = 0;
    i16 shOmahaExtra5 = 0;
    i16 shOmahaExtra6 = 0;
    i16 shOmahaExtra7 = 0;
    i16 shOmahaHiLoLooseness = 0;
    i16 shOmahaHiLoUncontestedWinPrior = 0;
    i16 shOmahaHiLoUncontestedWinLimit = 0;
    i16 shOmahaHiLoUncontestedWinWeight = 0;
    i16 shOmahaHiLoOldBetWeight = 0;
    i16 shOmahaHiLoOldCallWeight = 0;
    i16 shOmahaHiLoCurrentBetWeight = 0;
    i16 shOmahaHiLoCurrentCallWeight = 0;
    i16 shOmahaHiLoKeepCallingChance = 0;
    i16 shOmahaHiLoRaiseThreshold[3] = {0, 0, 0};
    i16 shOmahaHiLoThresholdJitter = 0;
    i16 shOmahaHiLoCallNoise = 0;
    i16 shOmahaHiLoRaiseChance[3] = {0, 0, 0};
    i16 shOmahaHiLoReraiseChance = 0;
    i16 shOmahaHiLoCalmDownChance = 0;
    i16 shOmahaHiLoCheckBluffWeight = 0;
    i16 shOmahaHiLoBetFear = 0;
    i16 shOmahaHiLoBluffiness = 0;
    i16 shOmahaHiLoExtra1 = 0;
    i16 shOmahaHiLoExtra2 = 0;
    i16 shOmahaHiLoExtra3 = 0;
    i16 shOmahaHiLoExtra4 = 0;
    i16 shOmahaHiLoExtra5 = 0;
    i16 shOmahaHiLoExtra6 = 0;
    i16 shOmahaHiLoExtra7 = 0;
    i16 shOmahaHiLoExtra8 = 0;
    i16 shSevenStudUncontestedWinPrior = 0;
    i16 shSevenStudUncontestedWinLimit = 0;
    i16 shSevenStudUncontestedWinWeight = 0;
    i16 shSevenStudOldBetWeight = 0;
    i16 shSevenStudOldCallWeight = 0;
    i16 shSevenStudCurrentBetWeight = 0;
    i16 shSevenStudCurrentCallWeight = 0;
    i16 shSevenStudKeepCallingChance = 0;
    i16 shSevenStudRaiseThreshold[3] = {0, 0, 0};
    i16 shSevenStudThresholdJitter = 0;
    i16 shSevenStudCallNoise = 0;
    i16 shSevenStudRaiseChance[3] = {0, 0, 0};
    i16 shSevenStudReraiseChance = 0;
    i16 shSevenStudCalmDownChance = 0;
    i16 shSevenStudCheckBluffWeight = 0;
    i16 shSevenStudBetFear = 0;
    i16 shSevenStudBluffiness = 0;
    i16 shSevenStudScaledExtra = 0;
    // Easily mistaken for the plain seven-card stud fields above, as the names differ only by
    // HiLo.
    i16 shSevenStudHiLoUncontestedWinPrior = 0;
    i16 shSevenStudHiLoUncontestedWinLimit = 0;
    i16 shSevenStudHiLoUncontestedWinWeight = 0;
    i16 shSevenStudHiLoOldBetWeight = 0;
    i16 shSevenStudHiLoOldCallWeight = 0;
    i16 shSevenStudHiLoCurrentBetWeight = 0;
    i16 shSevenStudHiLoCurrentCallWeight = 0;
    i16 shSevenStudHiLoKeepCallingChance = 0;
    i16 shSevenStudHiLoRaiseThreshold[3] = {0, 0, 0};
    i16 shSevenStudHiLoThresholdJitter = 0;
    i16 shSevenStudHiLoCallNoise = 0;
    i16 shSevenStudHiLoRaiseChance[3] = {0, 0, 0};
    i16 shSevenStudHiLoReraiseChance = 0;
    i16 shSevenStudHiLoCalmDownChance = 0;
    i16 shSevenStudHiLoCheckBluffWeight = 0;
    i16 shSevenStudHiLoBetFear = 0;
    i16 shSevenStudHiLoBluffiness = 0;
    i16 shSevenStudHiLoScaledExtra = 0;


    // The five-card draw block, in its order; only InitDrawStrategy writes it.
    i16 shDrawLooseness = 0;
    i16 shDrawUncontestedWinPrior = 0;
    i16 shDrawUncontestedWinLimit = 0;
    i16 shDrawUncontestedWinWeight = 0;
    i16 shDrawOldBetWeight = 0;
    i16 shDrawOldCallWeight = 0;
    i16 shDrawCurrentBetWeight = 0;
    i16 shDrawCurrentCallWeight = 0;
    // Through this and the next three fields, an opponent's exchange of cards enters the judgement
    // of his hand after the draw.
    i16 shDrawStandPatWeight = 0;
    i16 shDrawOneCardWeight = 0;
    i16 shDrawTwoCardWeight = 0;
    i16 shDrawThreeCardWeight = 0;
    i16 shDrawKeepCallingChance = 0;
    // Magnitudes 3, 2, 1.
    i16 shDrawRaiseThreshold[3] = {0, 0, 0};
    i16 shDrawThresholdJitter = 0;
    i16 shDrawCallNoise = 0;
    i16 shDrawRaiseChance[3] = {0, 0, 0};
    i16 shDrawReraiseChance = 0;
    i16 shDrawCalmDownChance = 0;
    i16 shDrawCheckBluffWeight = 0;
    i16 shDrawBetFear = 0;
    i16 shDrawBluffiness = 0;
    // The empty braces zero the whole table, whatever DRAWNUMBEROFINDICES is, so a changed size
    // needs no edit here but does need values in InitDrawStrategy.
    i16 shDrawHandStrength[DRAWNUMBEROFINDICES] = {};
    i16 shDrawBluffDrawChance = 0;
    i16 shDrawOpenChance = 0;

    // The lowball block, in its order; only InitLowballStrategy writes it.
    i16 shLowballLooseness = 0;
    i16 shLowballUncontestedWinPrior = 0;
    i16 shLowballUncontestedWinLimit = 0;
    i16 shLowballUncontestedWinWeight = 0;
    i16 shLowballOldBetWeight = 0;
    i16 shLowballOldCallWeight = 0;
    i16 shLowballCurrentBetWeight = 0;
    i16 shLowballCurrentCallWeight = 0;
    i16 shLowballStandPatWeight = 0;
    i16 shLowballOneCardWeight = 0;
    i16 shLowballTwoOrMoreCardWeight = 0;
    i16 shLowballKeepCallingChance = 0;
    i16 shLowballRaiseThreshold[3] = {0, 0, 0};
    i16 shLowballThresholdJitter = 0;
    i16 shLowballCallNoise = 0;
    i16 shLowballRaiseChance[3] = {0, 0, 0};
    i16 shLowballReraiseChance = 0;
    i16 shLowballCalmDownChance = 0;
    i16 shLowballCheckBluffWeight = 0;
    i16 shLowballBetFear = 0;
    i16 shLowballBluffiness = 0;
    // Sized by its own constant; extending the list of lowball hands means extending the values
    // InitLowballStrategy gives as well.
    i16 shLowballHandStrength[LOWBALLNUMBEROFINDICES] = {};

    // Jacks, five-card stud, Baseball and High Chicago.
    i16 shJacksUncontestedWinPrior = 0;
    i16 shJacksUncontestedWinLimit = 0;
    i16 shJacksUncontestedWinWeight = 0;
    i16 shJacksOldBetWeight = 0;
    i16 shJacksOldCallWeight = 0;
    i16 shJacksCurrentBetWeight = 0;
    i16 shJacksCurrentCallWeight = 0;
    i16 shJacksKeepCallingChance = 0;
    i16 shJacksRaiseThreshold[3] = {0, 0, 0};
    i16 shJacksThresholdJitter = 0;
    i16 shJacksCallNoise = 0;
    i16 shJacksRaiseChance[3] = {0, 0, 0};
    i16 shJacksReraiseChance = 0;
    i16 shJacksCalmDownChance = 0;
    i16 shJacksCheckBluffWeight = 0;
    i16 shJacksBetFear = 0;
    i16 shJacksBluffiness = 0;
    i16 shJacksScaledExtra = 0;
    // Begins the five-card stud block; its looseness comes first, whereas the Jacks block above
    // starts straight with the prior.
    i16 shFiveStudLooseness = 0;
    i16 shFiveStudUncontestedWinPrior = 0;
    i16 shFiveStudUncontestedWinLimit = 0;
    i16 shFiveStudUncontestedWinWeight = 0;
    i16 shFiveStudOldBetWeight = 0;
    i16 shFiveStudOldCallWeight = 0;
    i16 shFiveStudCurrentBetWeight = 0;
    i16 shFiveStudCurrentCallWeight = 0;
    i16 shFiveStudKeepCallingChance = 0;
    i16 shFiveStudRaiseThreshold[3] = {0, 0, 0};
    i16 shFiveStudThresholdJitter = 0;
    i16 shFiveStudCallNoise = 0;
    i16 shFiveStudRaiseChance[3] = {0, 0, 0};
    i16 shFiveStudReraiseChance = 0;
    i16 shFiveStudCalmDownChance = 0;
    i16 shFiveStudCheckBluffWeight = 0;
    i16 shFiveStudBetFear = 0;
    i16 shFiveStudBluffiness = 0;
    i16 shFiveStudStepExtra = 0;
    i16 shBaseballLooseness = 0;
    i16 shBaseballUncontestedWinPrior = 0;
    i16 shBaseballUncontestedWinLimit = 0;
    i16 shBaseballUncontestedWinWeight = 0;
    i16 shBaseballOldBetWeight = 0;
    i16 shBaseballOldCallWeight = 0;
    i16 shBaseballCurrentBetWeight = 0;
    i16 shBaseballCurrentCallWeight = 0;
    i16 shBaseballKeepCallingChance = 0;
    i16 shBaseballRaiseThreshold[3] = {0, 0, 0};
    i16 shBaseballThresholdJitter = 0;
    i16 shBaseballCallNoise = 0;
    i16 shBaseballRaiseChance[3] = {0, 0, 0};
    i16 shBaseballReraiseChance = 0;
    i16 shBaseballCalmDownChance = 0;
    i16 shBaseballCheckBluffWeight = 0;
    i16 shBaseballBetFear = 0;
    i16 shBaseballBluffiness = 0;
    i16 shBaseballStepExtra = 0;
    // Only Baseball has a second, smaller step value beside its step extra.
    i16 shBaseballSmallStepExtra = 0;
    i16 shHighChicagoLooseness = 0;
    i16 shHighChicagoUncontestedWinPrior = 0;
    i16 shHighChicagoUncontestedWinLimit = 0;
    i16 shHighChicagoUncontestedWinWeight = 0;
    i16 shHighChicagoOldBetWeight = 0;
    i16 shHighChicagoOldCallWeight = 0;
    i16 shHighChicagoCurrentBetWeight = 0;
    i16 shHighChicagoCurrentCallWeight = 0;
    i16 shHighChicagoKeepCallingChance = 0;
    i16 shHighChicagoRaiseThreshold[3] = {0, 0, 0};
    i16 shHighChicagoThresholdJitter = 0;
    i16 shHighChicagoCallNoise = 0;
    i16 shHighChicagoRaiseChance[3] = {0, 0, 0};
    i16 shHighChicagoReraiseChance = 0;
    i16 shHighChicagoCalmDownChance = 0;
    i16 shHighChicagoCheckBluffWeight = 0;
    i16 shHighChicagoBetFear = 0;
    i16 shHighChicagoBluffiness = 0;

private:
    // Const, and writes only through the list it is handed, so the same code can lay out either
    // row. The caller picks the matching list and height together; mixing them would put one row
    // on top of the other.
    void PlaceRow(std::vector<PokerCardPlace>& places, i32 y) const;
    void HideHoleTags();

    // Held by reference, so a question about stakes or variant gets the table's present answer,
    // and nothing needs copying when the game changes.
    const PokerGameRules& rules;
    // Plain pointers: destroying the player or clearing the row frees no card. The cards must stay
    // alive for as long as they are in a row.
    std::vector<PokerCard*> hand;
    std::vector<PokerCard*> handSecondRow;
    // Runs parallel to hand, one place per card. Anything that inserts, removes or reorders cards
    // must keep the two in step, or a card would take another's point and face.
    std::vector<PokerCardPlace> handPlaces;
    std::vector<PokerCardPlace> secondRowPlaces;
    PokerTagPlace cardTags[MAX_TAGS];
    PokerTagPlace cardTags2[MAX_TAGS];
    PokerTagPlace holeTags[MAX_HOLE_TAGS];
    // Held by value, so each player has a private memory and two players can rate the same
    // opponent differently.
    PokerOpponentStats opponentStats;

    i32 lHandsDealt = 0;
    // Every new player starts with 5000 chips; SetChips must replace this where the game's stakes
    // call for another stack.
    i32 lChips = 5000;
    i32 lSavedChips = 0;
    // The initial kind is human and the status ACTIVE, so computer and empty seats have to be
    // marked explicitly before play, or they would count as people in the hand.
    int nPlayerType = HUMANPLAYER;
    int nPlayerStatus = ACTIVE;
    int nPotIndex = -1;
    i32 lAltChips = 0;
    int nSeatNumber = 1;

    // The text as last built, not a view of lChips; it goes stale when chips move until it is
    // built again.
    std::string chipsText;
    bool bChipsShown = false;
    bool bPlaqueShown = false;
    std::string plaqueLines[2];
    int nPlaqueCode = 0;
    i32 lPlaqueAmount = 0;
    // Compare it for a difference from the last value seen, not for greater or less: being
    // unsigned, it would wrap to 0 after its largest value. It tells two settings of the same
    // action apart, which the code and amount cannot.
    u32 uPlaqueSerial = 0;
    bool bPlaqueTextShown = false;
    std::string handName;
    std::string secondHandName;
    // Separate from bPlaqueTextShown, because the first name line and the action lines take turns
    // on the plaque while their texts are both kept.
    bool bHandNameShown = false;
    bool bSecondHandNameShown = false;
    bool bShowdownMarkerShown = false;
    bool bLowWinMarkerShown = false;
    bool bHighWinMarkerShown = false;
    i32 nLowWinMarkerView = LOW_WIN_MARKER_VIEW;
};
