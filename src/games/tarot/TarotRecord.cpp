/*
 * Turns a TarotRecord into its 3184 file bytes and back, and decides whether bytes that were read
 * describe a possible game. Writer and reader walk the fields in the same order, padding included,
 * so a change to one needs the same change in the other and in the layout checks of the header.
 * Reading fills a local record, and the caller's record is replaced only after CheckRecord, which
 * runs CheckPlayer for each seat, finds no fault. The saved block is two such records back to
 * back.
 */
#include "games/tarot/TarotRecord.h"

#include "base/LittleEndian.h"

#include <cstring>

namespace {

bool IsSeat(i32 seat) { return IsRecordSeat(seat, TAROT_NUM_PLAYERS); }
bool IsSeatOrNone(i32 seat) { return IsRecordSeatOrNone(seat, TAROT_NUM_PLAYERS); }
bool IsPacked(const u16* cards, int n) { return AreRecordCardsPacked(cards, n, IsTarotCard); }

// N comes from the array itself, so the number of cards written follows the declared size of the
// field and a plain pointer does not compile.
template <size_t N>
void WriteCards(LittleEndianWriter& w, const u16 (&cards)[N])
{
    for (u16 c : cards)
        w.U16(c);
}

template <size_t N>
void ReadCards(LittleEndianReader& b, u16 (&cards)[N])
{
    for (u16& c : cards)
        c = b.U16();
}

const char* CheckPlayer(const TarotPlayerRecord& p)
{
    if (p.bid < TAROT_NO_BID || p.bid > TAROT_GARDE_CONTRE)
        return "bid out of range";
    if (p.poigneeLevel < -1 || p.poigneeLevel > 3)
        return "poignee level out of range";
    if (!IsRecordFlag(p.misere) || !IsRecordFlag(p.slamAnnounced))
        return "flag out of range";
    // The card on the table is a single field, so it is passed as an array of one.
    if (!IsPacked(p.hand, TAROT_MAX_HAND) || !IsPacked(p.poigneeCards, TAROT_POIGNEE_CARDS) ||
        !IsPacked(p.won, TAROT_DECK_SIZE) || !AreRecordCardsOrEmpty(&p.cardPlayed, 1, IsTarotCard))
        return "card code out of range";
    return nullptr;
}

const char* CheckRecord(const TarotRecord& r)
{
    // 0 is the trick number before the deal and 19 (TAROT_HAND_OVER) the one after the last trick,
    // so 20 is refused.
    if (r.handNumber < 0 || r.trickNumber < 0 || r.trickNumber > TAROT_HAND_OVER)
        return "hand or trick number out of range";
    if (!IsSeat(r.dealer) || !IsSeat(r.leader))
        return "dealer or leader is not a seat";
    if (!IsSeatOrNone(r.taker) || !IsSeatOrNone(r.talkSeat) || !IsSeatOrNone(r.promptSeat) ||
        !IsSeatOrNone(r.poigneeShownSeat))
        return "seat out of range";
    // handScored counts steps 0 to 2 instead of being a flag; it is unsigned, so the upper bound
    // is enough.
    if (!IsRecordFlag(r.claimOffered) || r.handScored > TAROT_HAND_RECORDED || !IsRecordFlag(r.gameEndHandled) ||
        !IsRecordFlag(r.trickCollected) || !IsRecordFlag(r.computerPaused) || !IsRecordFlag(r.excuseKept) ||
        !IsRecordFlag(r.coin))
        return "flag out of range";
    // The events run from 1 to 14 with -1 for none, so 0 is refused.
    if (r.talkEvent != TAROT_TALK_NONE && (r.talkEvent < TAROT_TALK_BID || r.talkEvent > TAROT_TALK_GAME_OVER))
        return "talk event out of range";
    if (r.phase < TAROT_PHASE_DEAL || r.phase > TAROT_PHASE_END_OF_HAND)
        return "phase out of range";
    // Unlike a player's own poigneeLevel, the level shown has no -1 for undecided.
    if (r.poigneeShownLevel < 0 || r.poigneeShownLevel > 3)
        return "poignee level out of range";
    // Every line needs a zero within its 128 bytes, or reading it as a C string would run on into
    // the next field.
    for (const auto& line : r.scoreLines)
        if (std::memchr(line, 0, TAROT_SCORE_LINE_SIZE) == nullptr)
            return "score line not terminated";
    // The chien may have gaps while the taker moves cards in and out of it.
    if (!AreRecordCardsOrEmpty(r.chien, TAROT_CHIEN_SIZE, IsTarotCard) || !IsPacked(r.originalChien, TAROT_CHIEN_SIZE) ||
        !IsPacked(r.takerHandAtContract, TAROT_HAND_SIZE))
        return "card code out of range";
    for (const TarotPlayerRecord& p : r.players)
        if (const char* fault = CheckPlayer(p))
            return fault;

    // The deck is the 78 cards in some order, or empty before the first shuffle.
    RecordCardTally deck(IsTarotCard);
    // Either no card or all 78 pass this count: a deck with 77 cards is refused before the tally
    // is even asked about duplicates.
    int dealt = 0;
    for (u16 c : r.deck)
        dealt += c != EMPTY_CARD;
    if (dealt != 0 && (dealt != TAROT_DECK_SIZE || !deck.AddAll(r.deck, TAROT_DECK_SIZE)))
        return "deck damaged";

    // Each card is in one place among the hands, the table and the chien; in one won pile; in one
    // recorded trick. (A claim leaves the hands as they were and scoring adds the chien to a pile.)
    RecordCardTally held(IsTarotCard), won(IsTarotCard), played(IsTarotCard);
    // One tally runs through the chien, the four hands and the cards on the table, so a card in
    // the chien and again in a hand is caught at the hand.
    if (!held.AddAll(r.chien, TAROT_CHIEN_SIZE))
        return "card held twice";
    for (const TarotPlayerRecord& p : r.players)
        if (!held.AddAll(p.hand, TAROT_MAX_HAND) || !held.Add(p.cardPlayed))
            return "card held twice";
    for (const TarotPlayerRecord& p : r.players)
        if (!won.AddAll(p.won, TAROT_DECK_SIZE))
            return "card won twice";
    // A trick is either untouched (leader -1 and no card) or complete. Leader 2 with three cards
    // is damaged, and so is leader -1 with four.
    for (int t = 0; t < TAROT_NUM_TRICKS; ++t) {
        const TarotTrickRecord& tr = r.tricks[t];
        int cards = 0;
        for (u16 c : tr.cards)
            cards += c != EMPTY_CARD;
        if (tr.leader == -1 && cards == 0)
            continue;
        if (!IsSeat(tr.leader) || cards != TAROT_NUM_PLAYERS || !played.AddAll(tr.cards, TAROT_NUM_PLAYERS))
            return "trick record damaged";
    }
    return nullptr;
}

// The zero runs stand where the struct has its padding fields, which brings the sum to 252 bytes:
// won ends at 242, and two zeros put poigneeLevel at 244.
void WritePlayer(LittleEndianWriter& w, const TarotPlayerRecord& p)
{
    w.I32(p.score);
    w.I8(p.bid);
    w.Zeros(1);
    WriteCards(w, p.hand);
    WriteCards(w, p.poigneeCards);
    w.U16(p.cardPlayed);
    WriteCards(w, p.won);
    w.Zeros(2);
    w.I32(p.poigneeLevel);
    w.U8(p.misere);
    w.U8(p.slamAnnounced);
    w.Zeros(2);
}

void ReadPlayer(LittleEndianReader& b, TarotPlayerRecord& p)
{
    p.score = b.I32();
    // Read as a signed byte, so that -1 (no bid yet) comes back as -1 and not as 255.
    p.bid = b.I8();
    b.Skip(1);
    ReadCards(b, p.hand);
    ReadCards(b, p.poigneeCards);
    p.cardPlayed = b.U16();
    ReadCards(b, p.won);
    b.Skip(2);
    p.poigneeLevel = b.I32();
    p.misere = b.U8();
    p.slamAnnounced = b.U8();
    b.Skip(2);
}

} // namespace

// The highest rank depends on the suit: four suits of 14, 21 trumps and the Excuse make the 78
// cards.
bool IsTarotCard(u16 code)
{
    const int rank = GetRank(code);
    switch (GetSuit(code)) {
    case CLUBS:
    case DIAMONDS:
    case HEARTS:
    case SPADES: return rank >= 1 && rank <= TAROT_KING;
    case TAROT_TRUMPS: return rank >= 1 && rank <= 21;
    case EXCUSE: return rank == 1;
    default: return false;
    }
}

// The caller provides TAROT_RECORD_SIZE bytes at out.
void WriteTarotRecord(const TarotRecord& r, u8* out)
{
    LittleEndianWriter w(out, TAROT_RECORD_SIZE);
    w.I32(r.gamesStarted);
    w.I32(r.handNumber);
    w.I32(r.trickNumber);
    w.I32(r.dealer);
    w.I32(r.leader);
    w.I32(r.taker);
    w.U8(r.claimOffered);
    w.U8(r.handScored);
    w.U8(r.gameEndHandled);
    w.U8(r.trickCollected);
    w.U8(r.computerPaused);
    w.Zeros(3);
    w.I32(r.talkEvent);
    w.I32(r.talkSeat);
    w.I32(r.promptSeat);
    w.U8(r.excuseKept);
    w.Zeros(3);
    w.I32(r.phase);
    w.I32(r.poigneeShownSeat);
    w.I32(r.poigneeShownLevel);
    w.U8(r.coin);
    w.Zeros(1);
    WriteCards(w, r.chien);
    WriteCards(w, r.originalChien);
    WriteCards(w, r.takerHandAtContract);
    WriteCards(w, r.deck);
    // The deck ends at byte 278; two zeros bring the tricks to 280.
    w.Zeros(2);
    for (const TarotTrickRecord& t : r.tricks) {
        w.I32(t.leader);
        WriteCards(w, t.cards);
    }
    for (const TarotPlayerRecord& p : r.players)
        WritePlayer(w, p);
    // Characters have no byte order, so the 13 lines go out as one run of 1664 bytes.
    w.Bytes(r.scoreLines, sizeof(r.scoreLines));
    for (i32 s : r.handScores)
        w.I32(s);
}

bool ReadTarotRecord(const u8* in, TarotRecord* record, const char** error)
{
    TarotRecord r{};
    LittleEndianReader b(in, TAROT_RECORD_SIZE);
    r.gamesStarted = b.I32();
    r.handNumber = b.I32();
    r.trickNumber = b.I32();
    r.dealer = b.I32();
    r.leader = b.I32();
    r.taker = b.I32();
    r.claimOffered = b.U8();
    r.handScored = b.U8();
    r.gameEndHandled = b.U8();
    r.trickCollected = b.U8();
    r.computerPaused = b.U8();
    b.Skip(3);
    r.talkEvent = b.I32();
    r.talkSeat = b.I32();
    r.promptSeat = b.I32();
    r.excuseKept = b.U8();
    b.Skip(3);
    r.phase = b.I32();
    r.poigneeShownSeat = b.I32();
    r.poigneeShownLevel = b.I32();
    r.coin = b.U8();
    b.Skip(1);
    ReadCards(b, r.chien);
    ReadCards(b, r.originalChien);
    ReadCards(b, r.takerHandAtContract);
    ReadCards(b, r.deck);
    b.Skip(2);
    for (TarotTrickRecord& t : r.tricks) {
        t.leader = b.I32();
        ReadCards(b, t.cards);
    }
    for (TarotPlayerRecord& p : r.players)
        ReadPlayer(b, p);
    b.Bytes(r.scoreLines, sizeof(r.scoreLines));
    for (i32& s : r.handScores)
        s = b.I32();
    // The contents are checked only when the reader reports no failure. A null fault means
    // success, and it is passed on too, so *error is cleared when the record is good.
    const char* fault = b.Ok() ? CheckRecord(r) : "record too short";
    if (error)
        *error = fault;
    if (fault)
        return false;
    *record = r;
    return true;
}

void WriteTarotSaveBlock(const TarotRecord& current, const TarotRecord& handStart, u8* out)
{
    WriteTarotRecord(current, out);
    WriteTarotRecord(handStart, out + TAROT_RECORD_SIZE);
}

bool ReadTarotSaveBlock(const u8* in, TarotRecord* current, TarotRecord* handStart, const char** error)
{
    // Both halves are read into locals first, so a fault in the second leaves the caller's first
    // record untouched as well.
    TarotRecord c, h;
    if (!ReadTarotRecord(in, &c, error) || !ReadTarotRecord(in + TAROT_RECORD_SIZE, &h, error))
        return false;
    *current = c;
    *handStart = h;
    return true;
}
