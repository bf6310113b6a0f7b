// The computer player's view of its own hand: counts, the jack value, the strengths of a suit
// game and a grand, and the tests whether a suit, a grand or a Null can be played.
#include "games/skat/SkatAI.h"

#include "games/skat/SkatState.h"
#include "base/DebugOutput.h"

#include <cstdarg>
#include <cstdio>

// Turns the cards in m_hand into counts and half-step scores, then holds these against fixed
// limits to answer yes or no for a suit game, a grand or a Null. SetPlayer has to run first,
// because it chooses the seat, skill and hand that the other methods read. The counting and
// rank-finding helpers feed GetSideStrength and GetVoidValue, which carry much of the suit and
// grand decisions. Jacks stay apart from the suits until a suit contract is in play; from then on
// the count for the trump suit includes them. The grand announcements are nested, open resting on
// Schwarz and Schwarz on Schneider.
SkatAI* skatAI = nullptr;

namespace {

constexpr int kSuits[4] = {CLUBS, DIAMONDS, HEARTS, SPADES};

}  // namespace

void SkatAI::Log(const char* format, ...)
{
    // Longer messages are cut to 511 characters plus the terminator, and the capture receives the
    // same cut text as the debug output.
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    WriteDebugString(text);
    if (m_capture)
        *m_capture += text;
}

void SkatAI::SetPlayer(int seat, int skill)
{
    // A seat that is not a player's falls back to seat 0, so the index into players stays valid.
    // skatState must already be set.
    m_me = IsSkatPlayer(seat) ? seat : 0;
    m_skill = skill;
    m_hand = skatState->GetRecord().players[m_me].hand;
}

// --- Counts.

int SkatAI::CountRank(int rank) const
{
    int n = 0;
    // Empty slots can lie anywhere in the hand, so the loop covers the full slot range and tests
    // for EMPTY_CARD before reading a rank.
    for (int i = 0; i < SKAT_HAND_SLOTS; ++i)
        if (m_hand[i] != EMPTY_CARD && GetRank(m_hand[i]) == rank)
            ++n;
    return n;
}

int SkatAI::CountJacks() const { return CountRank(JACK); }

bool SkatAI::IsPlayStage() const
{
    // Any Ramsch stage other than RAMSCH_GS_NONE counts as play, whatever the game stage says.
    return skatState->GetGameStage() >= SKAT_GS_PLAYING || skatState->GetRamschStage() != RAMSCH_GS_NONE;
}

// False during bidding even for the suit the player has in mind. That is why callers that want a
// trump total add the jacks themselves.
bool SkatAI::IsContractTrumpSuit(int suit) const
{
    return IsPlayStage() && suit >= CLUBS && suit <= SPADES && SkatState::GetTrumpSuit(skatState->GetContract()) == suit;
}

int SkatAI::PlainCount(int suit) const
{
    int n = 0;
    for (int i = 0; i < SKAT_HAND_SLOTS; ++i)
        if (m_hand[i] != EMPTY_CARD && GetSuit(m_hand[i]) == suit && GetRank(m_hand[i]) != JACK)
            ++n;
    return n;
}

// The jacks are counted in three ways. Holding the ace, ten and jack of hearts and the jack of
// clubs, hearts counts 2 before play, 3 in a Null, where a jack is an ordinary card of its suit,
// and 4 once hearts is the contract's trump suit. Passing TRUMPS gives the jacks alone.
int SkatAI::CountMySuit(int suit, bool nullGame) const
{
    if (suit == TRUMPS)
        return CountJacks();
    int n = 0;
    for (int i = 0; i < SKAT_HAND_SLOTS; ++i)
        if (m_hand[i] != EMPTY_CARD && GetSuit(m_hand[i]) == suit && (nullGame || GetRank(m_hand[i]) != JACK))
            ++n;
    if (!nullGame && IsContractTrumpSuit(suit))
        n += CountJacks();
    return n;
}

bool SkatAI::IsForehand() const { return skatState->GetLeader(0) == m_me; }

bool SkatAI::MyHandHasCard(int rank, int suit) const
{
    const CardCode card = MakeCard(rank, suit);
    for (int i = 0; i < SKAT_HAND_SLOTS; ++i)
        if (m_hand[i] == card)
            return true;
    return false;
}

namespace {

// The place of a rank in a suit: Null order, or the trump-game order with the jack on top.
int Order(int rank, bool nullGame) { return SkatState::GetRankOrder(rank, nullGame); }

// The held rank of the suit that accept takes and better prefers (0 when none); the jacks belong
// to the suit only when trumpJacks is set (the contract's trump suit in play).
template <class Accept, class Better>
int FindRank(const CardCode* hand, int suit, bool nullGame, bool trumpJacks, Accept accept, Better better)
{
    // Zero doubles as "nothing found yet", so the best == 0 test must stand before better, which
    // would otherwise ask for the order of a rank that does not exist.
    int best = 0;
    for (int i = 0; i < SKAT_HAND_SLOTS; ++i) {
        const CardCode c = hand[i];
        if (c == EMPTY_CARD)
            continue;
        const int rank = GetRank(c);
        // Outside a Null the jack's printed suit is ignored and trumpJacks alone decides; in a
        // Null trumpJacks has no effect.
        const bool inSuit = rank == JACK && !nullGame ? trumpJacks : GetSuit(c) == suit;
        if (inSuit && accept(rank) && (best == 0 || better(Order(rank, nullGame), Order(best, nullGame))))
            best = rank;
    }
    return best;
}

bool Any(int) { return true; }
bool Greater(int a, int b) { return a > b; }
bool Less(int a, int b) { return a < b; }

}  // namespace

int SkatAI::GetHighestRankInSuitInHand(int suit, bool nullGame) const
{
    return FindRank(m_hand, suit, nullGame, !nullGame && IsContractTrumpSuit(suit), Any, Greater);
}

int SkatAI::GetLowestRankInSuitInHand(int suit, bool nullGame) const
{
    return FindRank(m_hand, suit, nullGame, !nullGame && IsContractTrumpSuit(suit), Any, Less);
}

// Takes the lowest held rank that lies strictly above the given one, which need not be in the hand
// itself. With nothing higher it returns the given rank, not 0, so a caller sees "none" as an
// unchanged value. Jacks are passed over unless nullGame is set.
int SkatAI::GetNextHigherRankInHand(int suit, int rank, bool nullGame) const
{
    const int found = FindRank(
        m_hand, suit, nullGame, false, [=](int r) { return Order(r, nullGame) > Order(rank, nullGame); }, Less);
    return found == 0 ? rank : found;
}

// Mirror of GetNextHigherRankInHand: the highest held rank strictly below, or the given rank when
// there is none.
int SkatAI::GetNextLowerRankInHand(int suit, int rank, bool nullGame) const
{
    const int found = FindRank(
        m_hand, suit, nullGame, false, [=](int r) { return Order(r, nullGame) < Order(rank, nullGame); }, Greater);
    return found == 0 ? rank : found;
}

// Having the first lead is worth as much here as one more ace or jack.
float SkatAI::TopCount() const
{
    return static_cast<float>(CountRank(ACEHIGH) + CountJacks() + (IsForehand() ? 1 : 0));
}

bool SkatAI::RichInJacksAndAces() const
{
    if (skatState->GetRamschVersion() == SKATR_NONE)
        return false;
    // The two black jacks weigh double. The jack of clubs with one ace and one ten gives 2 + 1 + 1
    // = 4, which is just enough.
    const int sum = (HasJack(CLUBS) ? 2 : 0) + (HasJack(SPADES) ? 2 : 0) + (HasJack(HEARTS) ? 1 : 0) +
                    (HasJack(DIAMONDS) ? 1 : 0) + CountRank(ACEHIGH) + CountRank(TEN);
    return sum >= 4;
}

bool SkatAI::HasLongAceTenSuit() const
{
    // PlainCount above 3 means the ace and ten need at least two more cards of the suit beside
    // them, jacks not counted.
    for (int suit : kSuits)
        if (MyHandHasCard(ACEHIGH, suit) && MyHandHasCard(TEN, suit) && PlainCount(suit) > 3)
            return true;
    return false;
}

// --- Strengths.

float SkatAI::JackBase() const
{
    // The bools add up as 0 or 1, so n is the number of jacks; the cases then pay extra when the
    // held jacks are the top ones. Clubs alone gives 1.0 and hearts alone 0.5, while clubs with
    // spades gives 2.5 against 2.0 for another pair.
    const bool c = HasJack(CLUBS), s = HasJack(SPADES), h = HasJack(HEARTS), d = HasJack(DIAMONDS);
    const int n = c + s + h + d;
    switch (n) {
    case 1: return c ? 1.0f : 0.5f;
    case 2: return c && s ? 2.5f : 2.0f;
    case 3: return c && s && h ? 4.0f : 3.5f;
    case 4: return 5.0f;
    default: return 0.0f;
    }
}

float SkatAI::GetJackValue() const
{
    float value = JackBase();
    value += static_cast<float>(CountRank(ACEHIGH)) + 0.5f * static_cast<float>(CountRank(TEN));
    // A flag left false in the first group means "does not matter", not "must be missing"; only
    // the no-flags exclude a card.
    struct Pattern {
        bool ace, ten, king, queen, nine;  // which cards the pattern names
        bool noAce, noTen, noKing;         // which it excludes
        float bonus;
    };
    static const Pattern kPatterns[] = {
        {true, true, false, false, false, false, false, true, 2.0f},
        {true, true, true, false, false, false, false, false, 2.5f},
        {true, false, true, false, true, false, true, false, 1.0f},
        {true, false, true, true, false, false, true, false, 1.5f},
        {false, true, true, true, false, true, false, false, 1.0f},
        {false, false, true, true, true, true, true, false, 0.5f},
    };
    for (const Pattern& p : kPatterns) {
        for (int suit : kSuits) {
            const bool a = MyHandHasCard(ACEHIGH, suit), t = MyHandHasCard(TEN, suit), k = MyHandHasCard(KING, suit),
                       q = MyHandHasCard(QUEEN, suit), n = MyHandHasCard(NINE, suit);
            if ((!p.ace || a) && (!p.ten || t) && (!p.king || k) && (!p.queen || q) && (!p.nine || n) &&
                (!p.noAce || !a) && (!p.noTen || !t) && (!p.noKing || !k)) {
                value += p.bonus;
                // A pattern pays once however many suits fit it, but one suit may earn several
                // patterns: ace, king, queen and nine without the ten fits two and adds 1.0 + 1.5.
                // Jacks of clubs and spades with the ace and ten of hearts come to 2.5 + 1 + 0.5 +
                // 2.0 = 6.0.
                break;
            }
        }
    }
    return value;
}

// Scores the suits outside trumps by their high cards. With TRUMPS no suit is skipped, so the four
// suits are scored as for a grand.
float SkatAI::GetSideStrength(int trumpSuit) const
{
    const int trumps = trumpSuit == TRUMPS ? CountJacks() : CountJacks() + CountMySuit(trumpSuit, false);
    float side = 0.0f;
    for (int suit : kSuits) {
        if (suit == trumpSuit)
            continue;
        const bool a = MyHandHasCard(ACEHIGH, suit), t = MyHandHasCard(TEN, suit), k = MyHandHasCard(KING, suit),
                   q = MyHandHasCard(QUEEN, suit), n = MyHandHasCard(NINE, suit);
        // The branches form one chain, so a suit scores at most once and the order matters:
        // ace-ten alone is caught before ace-ten-queen. Length raises some scores: ace-ten-king
        // gives 3.0 with three cards and 4.0 with four. A bare ten gives nothing, a ten with a
        // small card 0.5. A void pays only from five trumps on, so in a grand, with at most four
        // jacks, it adds nothing here and GetVoidValue accounts for it.
        const int cards = PlainCount(suit);
        if (a && !t && !k)
            side += 1.0f;
        else if (a && k && !t && !q)
            side += 1.5f;
        else if (a && k && q && !t)
            side += 2.0f;
        else if (a && t && !k && !q)
            side += 2.0f;
        else if (a && t && q && !k)
            side += cards >= 5 ? 4.0f : 3.0f;
        else if (a && t && k)
            side += cards >= 4 ? 4.0f : 3.0f;
        else if (t && k && !a)
            side += q ? 1.5f : 1.0f;
        else if (t && !a && !k)
            side += cards > 1 ? 0.5f : 0.0f;
        else if (!a && !t && k && q && n)
            side += 1.0f;
        else if (cards == 0)
            side += trumps >= 6 ? 1.0f : trumps == 5 ? 0.5f : 0.0f;
    }
    return side;
}

float SkatAI::GetSuitStrength(int suit) const
{
    // CountMySuit already includes the jacks once this suit is the contract's trump suit, so one
    // share is taken off again. With four plain hearts and two jacks in a heart game, 6 + 2 - 2
    // leaves 6 trumps.
    int trumps = CountMySuit(suit, false) + CountJacks();
    if (IsContractTrumpSuit(suit))
        trumps -= CountJacks();
    float strength = static_cast<float>(trumps);
    for (int other : kSuits) {
        if (other == suit)
            continue;
        const bool a = MyHandHasCard(ACEHIGH, other), t = MyHandHasCard(TEN, other), k = MyHandHasCard(KING, other),
                   q = MyHandHasCard(QUEEN, other), n = MyHandHasCard(NINE, other);
        // Scored more coarsely than in GetSideStrength: ace-ten-king is 3.0 at any length, and
        // ace-ten without the king is 2.0 with or without the queen.
        const int cards = PlainCount(other);
        if (a && !t && !k)
            strength += 1.0f;
        else if (a && k && !t)
            strength += q ? 2.0f : 1.5f;
        else if (a && t && !k)
            strength += 2.0f;
        else if (a && t && k)
            strength += 3.0f;
        else if (t && k && !a)
            strength += q ? 1.5f : 1.0f;
        else if (t && !a && !k)
            strength += cards > 1 ? 0.5f : 0.0f;
        else if (!a && !t && k && q && n)
            strength += 1.0f;
        else if (cards == 0)
            strength += trumps >= 6 ? 1.0f : trumps == 5 ? 0.5f : 0.0f;
    }
    return strength;
}

float SkatAI::GetVoidValue() const
{
    int voids = 0, singletons = 0;
    for (int suit : kSuits) {
        const int n = PlainCount(suit);
        voids += n == 0;
        singletons += n == 1;
    }
    // The jacks cap what short suits are worth. Two voids and a singleton make 2.5, which stays
    // 2.5 with four jacks but drops to 2.0 with three, 1.0 with two and 0 with fewer. A suit held
    // only by its jack counts as void.
    const float v = static_cast<float>(singletons) / 2.0f + static_cast<float>(voids);
    switch (CountJacks()) {
    case 4: return v;
    case 3: return v < 2.0f ? v : 2.0f;
    case 2: return v < 1.0f ? v : 1.0f;
    default: return 0.0f;
    }
}

// --- Suit games.

bool SkatAI::IsLongTrumpSuit(int suit) const
{
    const int n = CountMySuit(suit, false) + CountJacks();
    const float side = GetSideStrength(suit);
    const bool c = HasJack(CLUBS), s = HasJack(SPADES), h = HasJack(HEARTS);
    // The shorter the trumps, the more the side suits and jacks must bring. Seven trumps suffice
    // alone; six need a black jack, or the jack of hearts with side strength 1.0; five need 2.5
    // with a black jack or 3.5 with any jack.
    if (n > 6 || (n > 5 && (s || c)) || (n > 5 && side >= 1.0f && (s || c || h)) || (n > 4 && side >= 2.5f && (s || c)) ||
        (n > 4 && side >= 3.5f && CountJacks() >= 1))
        return true;
    // The weakest demand, for skill 1 or a rich hand, needs no jack at all: five trumps and more
    // than 2.0 at the side.
    return (m_skill == 1 || RichInJacksAndAces()) && n > 4 && side > 2.0f;
}

bool SkatAI::IsSuitPlayable(int suit) const
{
    const int n = CountMySuit(suit, false) + CountJacks();
    if (m_skill == 1)
        return n > 2;
    const int jacks = CountJacks();
    // Must come before the ace-or-ten test below, which would turn down some of these hands.
    if (m_skill == 3 && RichInJacksAndAces() && jacks >= 2 && n >= 4)
        return true;
    if (jacks < 3 && !MyHandHasCard(ACEHIGH, suit) && !MyHandHasCard(TEN, suit))
        return false;
    if (m_skill == 2 && n >= 4)
        return true;
    const bool c = HasJack(CLUBS), s = HasJack(SPADES), h = HasJack(HEARTS);
    // Below four trumps only the three top jacks carry the game, so the suit itself may be missing
    // entirely. At four, the jack of diamonds as the only jack is not enough.
    if (n < 4)
        return c && s && h;
    if (n == 4)
        return c || s || h;
    if (n == 5)
        return jacks >= 1;
    return true;
}

bool SkatAI::IsSuitHandPlayable(int suit) const
{
    const float side = GetSideStrength(suit);
    int n = CountMySuit(suit, false) + CountJacks();
    if (IsContractTrumpSuit(suit))
        n -= CountJacks();
    bool lone10 = false, loneHonour = false;
    for (int other : kSuits) {
        if (other == suit || PlainCount(other) != 1)
            continue;
        lone10 = lone10 || MyHandHasCard(TEN, other);
        loneHonour = loneHonour || MyHandHasCard(KING, other) || MyHandHasCard(QUEEN, other);
    }
    if (lone10) {
        // With the option set, a bare ten is judged one trump more strictly. Seven trumps and 2.0
        // at the side pass without it, since neither limit below is met, but fail with it.
        if (skatState->GetOption(SKAT_ANNOUNCE_WITHOUT_HAND)) {
            if ((n <= 7 && side <= 2.5f) || (n <= 8 && side <= 1.5f))
                return false;
        } else if ((n <= 6 && side <= 2.5f) || (n <= 7 && side <= 1.5f)) {
            return false;
        }
    }
    if (loneHonour && ((n <= 6 && side <= 2.0f) || (n <= 7 && side <= 1.0f)))
        return false;
    return (n > 5 && side >= 2.0f) || (n > 6 && side >= 1.0f);
}

bool SkatAI::CanAnnounceSchneiderSuit(int suit) const
{
    int n = CountMySuit(suit, false) + CountJacks();
    if (IsContractTrumpSuit(suit))
        n -= CountJacks();
    return n > 9;
}

bool SkatAI::CanAnnounceSchwarzSuit(int suit) const
{
    int p = CountMySuit(suit, false);
    if (IsContractTrumpSuit(suit))
        p -= CountJacks();
    const int jacks = CountJacks();
    // Either way at least ten trumps are held. With three jacks, one of them clubs, and the seven
    // plain trumps, the single missing trump is a jack lower than clubs.
    return (p >= 6 && jacks == 4) || (p >= 7 && jacks == 3 && HasJack(CLUBS));
}

// --- Grands.

bool SkatAI::IsGrandPlayable() const
{
    float sumMin = 0.0f, topMin = 0.0f;
    // The Ramsch grand bid asks for less than a normal grand at the same skill, and the limits
    // rise with skill. A rich hand takes half a point off both limits at skill 3.
    if (skatState->GetGameStage() == SKAT_GS_RAMSCH_GRAND_BID) {
        sumMin = m_skill == 3 ? 5.0f : m_skill == 2 ? 4.5f : 4.0f;
        topMin = m_skill == 3 ? 4.0f : m_skill == 2 ? 3.5f : 3.0f;
    } else if (m_skill == 3) {
        const bool rich = RichInJacksAndAces();
        sumMin = rich ? 5.5f : 6.0f;
        topMin = rich ? 4.5f : 5.0f;
    } else {
        sumMin = m_skill == 2 ? 5.5f : 4.5f;
        topMin = m_skill == 2 ? 4.5f : 3.5f;
    }
    const float side = GetSideStrength(TRUMPS), voidValue = GetVoidValue();
    const int a = CountRank(ACEHIGH), j = CountJacks();
    const bool cs = HasJack(CLUBS) && HasJack(SPADES), fore = IsForehand();
    // The first test weighs the whole hand, with topMin reached and sumMin exceeded; the remaining
    // ones accept special holdings regardless of skill. Three jacks with a long ace-ten suit pass
    // whatever the side strength.
    return (TopCount() >= topMin && voidValue + side > sumMin) || (a == 4 && side >= 5.0f && j >= 1) ||
           (a >= 3 && side >= 5.0f && j >= 2) || (a >= 2 && j == 4) || (a >= 2 && side >= 4.0f && j >= 3) ||
           (side >= 3.0f && j == 4) || (side >= 3.0f && a > 1 && j > 2 && cs) || (side >= 5.0f && a >= 1 && j > 2 && cs) ||
           (fore && j > 2 && cs && side >= 5.0f) || (fore && j > 1 && HasJack(CLUBS) && side >= 6.0f) ||
           (fore && j > 2 && a >= 2 && side >= 4.0f) || (j > 2 && HasLongAceTenSuit());
}

bool SkatAI::IsGrandHandPlayable() const
{
    const float side = GetSideStrength(TRUMPS), voidValue = GetVoidValue();
    const int a = CountRank(ACEHIGH), j = CountJacks();
    const bool fore = IsForehand();
    bool lone10 = false;
    for (int suit : kSuits)
        lone10 = lone10 || (PlainCount(suit) == 1 && MyHandHasCard(TEN, suit));
    // Accepted before the bare ten is looked at, so a lone10 does not block a hand this strong.
    if (TopCount() >= 5.0f && voidValue + side > 7.0f)
        return true;
    // The first matching branch decides for good. Four jacks, ace-king-seven in one suit, two bare
    // aces and a bare ten give side 3.5 and fail here, although the next branch would have let
    // three aces through.
    if (j == 4 && side > 3.0f)
        return !(lone10 && side <= 4.0f);
    if (j == 4 && a > 1)
        return !(lone10 && a == 2);
    if (fore && j > 2 && side > 4.0f)
        return !(lone10 && (j == 3 || side <= 5.0f));
    if (fore && j > 2 && a > 2 && side > 3.0f)
        return !(lone10 && (j == 3 || a == 3 || side <= 4.0f));
    if (fore && j > 2 && HasJack(CLUBS) && a > 1 && side > 3.0f)
        return !(lone10 && (j == 3 || a == 2 || side <= 4.0f));
    if (fore && j > 1 && a == 4 && side > 4.0f)
        return !(lone10 && (j == 2 || side <= 5.0f));
    return false;
}

bool SkatAI::CanAnnounceSchneiderGrand() const
{
    const float side = GetSideStrength(TRUMPS), voidValue = GetVoidValue();
    const int j = CountJacks();
    const bool fore = IsForehand();
    // Short suits help only with four jacks: side 4.0 and two singletons reach 5.0. With three
    // jacks the first lead is required.
    return (j == 4 && side > 4.0f) || (j == 4 && side + voidValue >= 5.0f) ||
           (fore && j >= 3 && HasJack(CLUBS) && HasJack(SPADES) && side > 5.0f) || (fore && j >= 3 && side > 6.0f);
}

bool SkatAI::CanAnnounceSchwarzGrand() const
{
    if (!CanAnnounceSchneiderGrand())
        return false;
    // A suit that is held at all must be headed by its ace; void suits are skipped.
    for (int suit : kSuits)
        if (PlainCount(suit) > 0 && GetHighestRankInSuitInHand(suit, false) != ACEHIGH)
            return false;
    const float side = GetSideStrength(TRUMPS), voidValue = GetVoidValue();
    const int j = CountJacks();
    const bool fore = IsForehand();
    return (j == 4 && side >= 5.0f) || (fore && HasJack(CLUBS) && HasJack(SPADES) && side + voidValue >= 10.0f) ||
           (fore && HasJack(CLUBS) && j >= 3 && side + voidValue >= 10.0f);
}

bool SkatAI::CanAnnounceOpenGrand() const
{
    if (!CanAnnounceSchwarzGrand())
        return false;
    const float side = GetSideStrength(TRUMPS), voidValue = GetVoidValue();
    const int j = CountJacks();
    return (j == 4 && side >= 6.0f) || (IsForehand() && j >= 3 && side + voidValue >= 10.0f);
}

// --- Null.

int SkatAI::GetNullLosersInSuit(int suit) const
{
    const int c = CountMySuit(suit, true);
    const bool has7 = MyHandHasCard(SEVEN, suit), has8 = MyHandHasCard(EIGHT, suit), has9 = MyHandHasCard(NINE, suit);
    // Gives back the rank it was asked about when nothing higher is held, so the comparisons below
    // then read as "no dangerous card".
    const auto above = [this, suit](int rank) { return GetNextHigherRankInHand(suit, rank, true); };
    switch (c) {
    case 0: return 0;
    case 1: return has7 || has8 ? 0 : 1;
    case 2:
        // Seven-nine has no loser, because the nine is still low enough, while seven-king has one.
        if (has7)
            return above(SEVEN) > NINE ? 1 : 0;
        if (has8)
            return above(EIGHT) > NINE ? 1 : 0;
        return 2;
    case 3:
        if (!has7 && !has8)
            return 3;
        if ((has8 && !has7 && !has9) || (has7 && !has8 && !has9))
            return 2;
        return above(NINE) > JACK ? 1 : 0;
    case 4:
        if (!has7 && !has8)
            return 4;
        if ((has8 && !has7 && !has9) || (has7 && !has8 && !has9))
            return 3;
        // Works whether or not the nine is held. Seven, eight, nine and ace give 2; seven, nine,
        // jack and ace pass this test and give 1 below; with the king in place of that ace the
        // result is 0.
        if (above(NINE) >= QUEEN)
            return 2;
        return above(JACK) == ACEHIGH ? 1 : 0;
    default:
        // The result stops at 5, so further length in a suit no longer raises it.
        if (!has7)
            return 5;
        if (!has8 && !has9)
            return 4;
        if (above(NINE) >= QUEEN)
            return 3;
        return above(JACK) == ACEHIGH ? 2 : 0;
    }
}

int SkatAI::CountNullLosers() const
{
    int n = 0;
    for (int suit : kSuits)
        n += GetNullLosersInSuit(suit);
    return n;
}

bool SkatAI::IsNullHandPlayable() const
{
    int bad = 0, voids = 0;
    for (int suit : kSuits) {
        const int c = CountMySuit(suit, true);
        if (c == 0)
            ++voids;
        else if (c == 1 && GetHighestRankInSuitInHand(suit, true) > EIGHT)
            ++bad;
        else if (c >= 2 && !(MyHandHasCard(SEVEN, suit) && GetNullLosersInSuit(suit) == 0))
            ++bad;
    }
    // One bad suit is forgiven when another is void, since a player who cannot follow suit may
    // throw a dangerous card away.
    return bad == 0 || (bad == 1 && voids >= 1);
}
