// The saved-game block at its offsets, the record check against each kind of damage, and the
// settings block.
#include "CanastaTestSupport.h"

#include "base/LittleEndian.h"

#include <cstring>
#include <functional>
#include <vector>

namespace {

// Checks the saved record byte by byte, then the check that refuses damaged records, then the
// settings block. DistinctRecord gives the fields telling values and Bytes writes them out, so a
// field at the wrong offset shows up as a wrong number. The damage test starts from a sound deal
// and harms a fresh copy in one way at a time. The settings tests cover defaults, copying,
// resetting, the skill range and the counting of finished games.
i32 I32At(const std::vector<u8>& b, size_t at)
{
    LittleEndianReader in(b.data() + at, 4);
    return in.I32();
}

// The low byte comes first: bytes 0x34 0x12 read as 0x1234.
u16 U16At(const std::vector<u8>& b, size_t at) { return static_cast<u16>(b[at] | b[at + 1] << 8); }

// Every field a value of its own.
CanastaRecord DistinctRecord()
{
    CanastaRecord r{};
    u16 next = 1;
    // One counter runs on through the card lists, so no two entries share a value and swapped
    // lists would be noticed. It reaches 2706, well within 16 bits. The values are not real cards,
    // so this record suits only writing and reading back.
    auto fill = [&next](CardCode* list, int n) {
        for (int i = 0; i < n; ++i)
            list[i] = next++;
    };
    fill(r.stock, CANASTA_CARDS);
    fill(r.discardPile, CANASTA_CARDS);
    for (int seat = 0; seat < CANASTA_SEATS; ++seat) {
        CanastaSeatRecord& s = r.seats[seat];
        for (CardCode* list : {s.hand, s.meldedHistory, s.discardedHistory, s.takenFromPile, s.passedCards})
            fill(list, CANASTA_CARDS);
        // The tens tell the field and the units the seat, so seat 3 must show 13, 23, 33 and 43 in
        // a row.
        s.hasDrawn = static_cast<u8>(10 + seat);
        s.mustReplaceRedThree = static_cast<u8>(20 + seat);
        s.takingPile = static_cast<u8>(30 + seat);
        s.askedPartner = static_cast<u8>(40 + seat);
        s.pileRankPlayed = 50 + seat;
        s.hasMeldedEarlier = static_cast<u8>(60 + seat);
        s.partnerAnswer = 70 + seat;
    }
    r.score[0] = 1234;
    r.score[1] = -567;
    r.initialMeldMinimum[0] = 90;
    r.initialMeldMinimum[1] = 120;
    // The melds are filled as one flat run of 2 * 15 * 11 = 330 codes.
    fill(&r.melds[0][0][0], 2 * CANASTA_SLOTS * CANASTA_SLOT_SIZE);
    r.hasInitialMeld[0] = 81;
    r.hasInitialMeld[1] = 82;
    r.currentSeat = 3;
    r.dealer = 2;
    r.gameNumber = 7001;
    r.handNumber = 7002;
    r.upCardSettled = 83;
    r.humanMeldedThisTurn = 84;
    r.handEndedByStock = 85;
    r.pileRank = 7003;
    r.drawCount = 7004;
    r.actingSeat = 7005;
    r.askPartnerState = 7006;
    r.humanHasMoved = 86;
    r.handScored = 87;
    r.statsRecorded = 88;
    r.thinkPause = 89;
    r.standingsShown = 90;
    r.talkEvent = 7007;
    r.talkSeat = 7008;
    return r;
}

std::vector<u8> Bytes(const CanastaRecord& r)
{
    // The filler makes a byte that the writer skips show as 0xEE, so the zero checks on the gaps
    // prove that zeros are really written.
    std::vector<u8> b(CANASTA_SAVE_BLOCK_SIZE, 0xEE);
    WriteCanastaRecord(r, b.data());
    return b;
}

TEST(CanastaRecordTest, FieldsLieAtTheirOffsetsAndReadBackByteForByte)
{
    const CanastaRecord r = DistinctRecord();
    const std::vector<u8> b = Bytes(r);
    // The seats start after 16 leading bytes and two lists of 216 bytes, at 448. One seat takes
    // five such lists and 16 bytes of flags and numbers, 1096 in all, so seat 3 starts at 3736.
    constexpr size_t seat3 = 448 + 3 * 1096;
    for (size_t i = 0; i < 16; ++i)
        EXPECT_EQ(b[i], 0) << i;
    EXPECT_EQ(U16At(b, 16), r.stock[0]);
    EXPECT_EQ(U16At(b, 16 + 2 * 107), r.stock[107]);
    EXPECT_EQ(U16At(b, 232), r.discardPile[0]);
    EXPECT_EQ(U16At(b, 448), r.seats[0].hand[0]);
    EXPECT_EQ(U16At(b, seat3 + 216), r.seats[3].meldedHistory[0]);
    EXPECT_EQ(U16At(b, seat3 + 432), r.seats[3].discardedHistory[0]);
    EXPECT_EQ(U16At(b, seat3 + 648), r.seats[3].takenFromPile[0]);
    EXPECT_EQ(U16At(b, seat3 + 864), r.seats[3].passedCards[0]);
    EXPECT_EQ(b[seat3 + 1080], 13);
    EXPECT_EQ(b[seat3 + 1081], 23);
    EXPECT_EQ(b[seat3 + 1082], 33);
    EXPECT_EQ(b[seat3 + 1083], 43);
    EXPECT_EQ(I32At(b, seat3 + 1084), 53);
    EXPECT_EQ(b[seat3 + 1088], 63);
    // Three zero bytes after the flag at 1088 bring the next 32-bit number to 1092.
    EXPECT_EQ(b[seat3 + 1089] | b[seat3 + 1090] | b[seat3 + 1091], 0);
    EXPECT_EQ(I32At(b, seat3 + 1092), 73);
    EXPECT_EQ(I32At(b, 4832), 1234);
    EXPECT_EQ(I32At(b, 4836), -567);
    EXPECT_EQ(I32At(b, 4840), 90);
    EXPECT_EQ(I32At(b, 4844), 120);
    EXPECT_EQ(U16At(b, 4848), r.melds[0][0][0]);
    // Partnership, slot and place count as one flat index: 165 + 44 + 2 = 211, which puts the code
    // at byte 5270.
    EXPECT_EQ(U16At(b, 4848 + 2 * (15 * 11 + 4 * 11 + 2)), r.melds[1][4][2]);
    // The entries expected to be 0 are the gaps after the single-byte flags, ahead of the next
    // 32-bit number.
    const std::vector<std::pair<size_t, int>> bytes = {
        {5508, 81}, {5509, 82}, {5510, 3}, {5511, 2}, {5520, 83}, {5521, 84}, {5522, 85}, {5523, 0},
        {5540, 86}, {5541, 87}, {5542, 88}, {5543, 89}, {5544, 90}, {5545, 0}, {5546, 0}, {5547, 0}};
    for (auto [at, value] : bytes)
        EXPECT_EQ(b[at], value) << at;
    const std::vector<std::pair<size_t, i32>> ints = {{5512, 7001}, {5516, 7002}, {5524, 7003}, {5528, 7004},
                                                      {5532, 7005}, {5536, 7006}, {5548, 7007}, {5552, 7008}};
    for (auto [at, value] : ints)
        EXPECT_EQ(I32At(b, at), value) << at;

    CanastaRecord back{};
    ASSERT_TRUE(ReadCanastaRecord(b.data(), b.size(), &back));
    // Comparing the rewritten bytes covers the whole block without naming its fields again.
    EXPECT_EQ(Bytes(back), b);
    // A block one byte short must be refused.
    EXPECT_FALSE(ReadCanastaRecord(b.data(), b.size() - 1, &back));
}

class CanastaRecordCheckTest : public CanastaTest {};

TEST_F(CanastaRecordCheckTest, RefusesEachKindOfDamage)
{
    // A record without a single card passes, although a dealt record with one card missing does
    // not.
    EXPECT_EQ(CheckCanastaRecord(R()), nullptr) << "a hand about to be dealt holds no card";
    DealHand(*state);
    const CanastaRecord dealt = R();
    ASSERT_EQ(CheckCanastaRecord(dealt), nullptr);
    const std::vector<std::pair<const char*, std::function<void(CanastaRecord&)>>> damage = {
        {"a bad code", [](CanastaRecord& r) { r.stock[0] = MakeCard(ACEHIGH, 7); }},
        {"a 109th card", [](CanastaRecord& r) { AddCardToArray(r.seats[1].hand, CANASTA_CARDS, r.stock[0]); }},
        {"a card missing", [](CanastaRecord& r) { RemoveCardFromArray(r.stock, CANASTA_CARDS, r.stock[0]); }},
        {"a joker of suit 3", [](CanastaRecord& r) { r.seats[2].hand[0] = MakeCard(JOKER, HEARTS); }},
        {"a natural in another rank's slot", [](CanastaRecord& r) {
             // The six moves from the stock to the meld, so the number of cards stays right and
             // only the slot is wrong.
             const int i = FindCardIndex(r.stock, CANASTA_CARDS, SIX, 0);
             // A failed assertion leaves only this lambda. The record is then unharmed, and the
             // check after harm fails as well.
             ASSERT_GE(i, 0);
             r.melds[0][5][0] = r.stock[i];
             RemoveCardFromArray(r.stock, CANASTA_CARDS, r.stock[i]);
         }},
        {"a seat of 4", [](CanastaRecord& r) { r.currentSeat = 4; }},
        {"a gap in a list", [](CanastaRecord& r) {
             // The card moves from entry 5 to entry 12 and is not dropped, so the damage lies in
             // the gap and not in a lost card.
             r.seats[0].hand[12] = r.seats[0].hand[5];
             r.seats[0].hand[5] = EMPTY_CARD;
         }},
        {"a red three in the black slot", [](CanastaRecord& r) { r.melds[1][2][0] = MakeCard(THREE, HEARTS); }},
        {"a talk event of 12", [](CanastaRecord& r) { r.talkEvent = 12; }},
        {"a partner answer of 2", [](CanastaRecord& r) { r.seats[3].partnerAnswer = 2; }},
        {"a flag of 2", [](CanastaRecord& r) { r.seats[3].takingPile = 2; }},
        {"an acting seat of 5", [](CanastaRecord& r) { r.actingSeat = 5; }},
        {"a question state of 3", [](CanastaRecord& r) { r.askPartnerState = 3; }},
    };
    for (const auto& [name, harm] : damage) {
        // A new copy for each case keeps one kind of damage from hiding another.
        CanastaRecord r = dealt;
        harm(r);
        EXPECT_NE(CheckCanastaRecord(r), nullptr) << name;
    }
}

TEST(CanastaSettingsTest, NewBlockAndStatisticsReset)
{
    u8 block[CANASTA_SETTINGS_SIZE];
    std::memset(block, 0, sizeof block);
    InitCanastaSettings(block);
    // The 2 at byte 4 is the default skill; the statistics from byte 8 on start at zero.
    const u8 fresh[CANASTA_SETTINGS_SIZE] = {1, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(block, fresh, sizeof block), 0);

    WriteCanastaField(block, CANASTA_OFFSET_SKILL, 3);
    WriteCanastaField(block, CANASTA_OFFSET_PLAYED, 9);
    WriteCanastaField(block, CANASTA_OFFSET_WON, 4);
    u8 copy[CANASTA_SETTINGS_SIZE];
    // The filler shows how far the copy reaches: the options must match the source, and byte 8
    // must keep 0xAA.
    std::memset(copy, 0xAA, sizeof copy);
    CopyCanastaOptions(copy, block);
    EXPECT_EQ(std::memcmp(copy, block, CANASTA_OPTIONS_SIZE), 0);
    EXPECT_EQ(copy[8], 0xAA) << "a copy leaves the statistics alone";
    ResetCanastaStatistics(block);
    // The skill of 3 set above survives the reset, while the games played and won return to zero.
    const u8 reset[CANASTA_SETTINGS_SIZE] = {1, 1, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(block, reset, sizeof block), 0);
    // Defaults touch the options only.
    WriteCanastaField(block, CANASTA_OFFSET_PLAYED, 5);
    InitCanastaSettings(block);
    EXPECT_EQ(ReadCanastaStatistic(block, CANASTA_OFFSET_PLAYED), 5);

    // Values just outside the skill range, and a negative one, are read as the default 2.
    for (i32 skill : {0, 4, -1}) {
        WriteCanastaField(block, CANASTA_OFFSET_SKILL, skill);
        EXPECT_EQ(ReadCanastaSkill(block), 2) << skill;
    }
}

TEST_F(CanastaTest, SkillLevelAndGameResultOnThePlayersBlock)
{
    InitCanastaSettings(context.Settings());
    SetCanastaSkillSetting(1);
    EXPECT_EQ(GetCanastaSkillSetting(), 1);
    EXPECT_EQ(state->GetSkillLevel(1), 1);
    EXPECT_EQ(state->GetSkillLevel(2), 3) << "a human's partner plays its best";
    // A win for partnership 1 is neither counted nor saved. The loss and the win of partnership 0
    // that follow give two games played, one won and one save for each.
    RecordCanastaGameResult(1, true);
    EXPECT_EQ(context.saves, 0);
    RecordCanastaGameResult(0, false);
    RecordCanastaGameResult(0, true);
    EXPECT_EQ(ReadCanastaStatistic(context.Settings(), CANASTA_OFFSET_PLAYED), 2);
    EXPECT_EQ(ReadCanastaStatistic(context.Settings(), CANASTA_OFFSET_WON), 1);
    EXPECT_EQ(context.saves, 2);
}

}  // namespace
