// The Old Maid record as a file format: a golden position byte for byte, and the check a restore
// makes, which refuses every kind of damage and accepts what play reaches.
#include "OldMaidTestSupport.h"

#include "games/oldmaid/OldMaidHeadless.h"

#include <array>
#include <initializer_list>

namespace {

using Bytes = std::array<u8, OLDMAID_RECORD_SIZE>;

// A later turn of West, who has drawn and selected its fourth card.
const char* const kHands[OLDMAID_NUM_PLAYERS] = {"Cat1 Dog3", "Cat2 Troll1 Pig4 Sheep2", "", "Dog1 Pig2 Sheep3"};

void Put(Bytes& b, int at, std::initializer_list<u8> values)
{
    for (u8 v : values)
        b[at++] = v;
}

// The position's bytes as the layout places them, written out by hand.
Bytes GoldenBytes()
{
    Bytes b{};
    Put(b, 0, {7, 0, 0, 0});        // games begun
    Put(b, 4, {1, 0, 0, 0});        // hand number
    Put(b, 8, {0x23, 0x01, 0, 0});  // turn 291
    Put(b, 12, {0, 2, 1, 0, 1});    // untouched, dealer, current player, deal pending, drawn
    Put(b, 20, {0xFF, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0});  // selections -1 and 3
    Put(b, 28, {1, 0});             // the pair prompt given, the draw prompt not
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat) {
        int slot = 0;
        for (CardCode card : OldMaidCards(kHands[seat])) {
            const int at = OLDMAID_OFFSET_HANDS + OLDMAID_HAND_BYTES * seat + 2 * slot++;
            Put(b, at, {static_cast<u8>(GetRank(card)), static_cast<u8>(GetSuit(card))});
        }
    }
    return b;
}

class OldMaidRecordTest : public OldMaidTable {
public:
    OldMaidRecord GoldenRecord()
    {
        state.Reset();
        R().gamesBegun = 7;
        R().handNumber = 1;
        R().turnNumber = 291;
        R().dealer = 2;
        R().currentPlayer = 1;
        R().hasDrawn = 1;
        R().selectionB = 3;
        R().pairPromptGiven = 1;
        for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat)
            SetHand(seat, kHands[seat]);
        return state.GetRecord();
    }
};

// Keeps every snapshot a game reaches.
class SnapshotWatch : public OldMaidPlayObserver {
public:
    void OnStep(const OldMaidRecord& snapshot) override { snapshots.push_back(snapshot); }
    std::vector<OldMaidRecord> snapshots;
};

}  // namespace

TEST_F(OldMaidRecordTest, AGoldenPositionWritesAndReadsBackByteForByte)
{
    const Bytes golden = GoldenBytes();
    Bytes written{};
    WriteOldMaidRecord(GoldenRecord(), written.data());
    EXPECT_EQ(written, golden);
    // West's hand lies at 30 + 28 x 1.
    EXPECT_EQ(written[58], 1);
    EXPECT_EQ(written[60], OLDMAID_TROLL);

    OldMaidRecord back{};
    const char* error = "not set";
    ASSERT_TRUE(ReadOldMaidRecord(golden.data(), golden.size(), &back, &error)) << error;
    EXPECT_EQ(error, nullptr);
    Bytes again{};
    WriteOldMaidRecord(back, again.data());
    EXPECT_EQ(again, golden);
    EXPECT_EQ(back.turnNumber, 291);
    EXPECT_EQ(back.selectionA, -1);
    EXPECT_EQ(back.hands[3][2], OldMaidCard("Sheep3"));

    // Padding is written as zeros and ignored when read.
    Bytes padded = golden;
    Put(padded, 17, {9, 9, 9});
    Put(padded, 142, {9, 9});
    EXPECT_TRUE(ReadOldMaidRecord(padded.data(), padded.size(), &back, &error)) << error;
}

TEST_F(OldMaidRecordTest, DamagedRecordsAreRefused)
{
    struct Case {
        const char* damage;
        int at;
        std::vector<u8> bytes;
        const char* fault;
    };
    const int west = OLDMAID_OFFSET_HANDS + OLDMAID_HAND_BYTES;
    const int north = west + OLDMAID_HAND_BYTES;
    const int east = north + OLDMAID_HAND_BYTES;
    const Case cases[] = {
        {"dealer 4", 13, {4}, "seat out of range"},
        {"current player -1", 14, {0xFF}, "seat out of range"},
        {"turn -1", 8, {0xFF, 0xFF, 0xFF, 0xFF}, "turn number out of range"},
        {"untouched 2", 12, {2}, "flag out of range"},
        {"deal pending 2", 15, {2}, "flag out of range"},
        {"drawn 2", 16, {2}, "flag out of range"},
        {"pair prompt 2", 28, {2}, "flag out of range"},
        {"draw prompt 255", 29, {255}, "flag out of range"},
        {"a selection past the hand", 20, {4, 0, 0, 0}, "selection out of the hand"},
        {"a selection below -1", 24, {0xFE, 0xFF, 0xFF, 0xFF}, "selection out of the hand"},
        {"one slot selected twice", 20, {3, 0, 0, 0}, "one slot selected twice"},
        {"a gap before a card", OLDMAID_OFFSET_HANDS, {0, 0}, "hand not packed or card code out of range"},
        {"a jack", OLDMAID_OFFSET_HANDS + 2, {11, 3}, "hand not packed or card code out of range"},
        {"a troll of suit 2", west + 2, {OLDMAID_TROLL, 2}, "hand not packed or card code out of range"},
        {"a card of suit 5", east, {3, 5}, "hand not packed or card code out of range"},
        {"a card held twice", east, {1, 1}, "card held twice"},
        {"the troll missing", west + 2, {5, 1, 8, 4, 10, 2, 5, 2}, "troll missing"},
        {"an animal without its pair", east + 4, {6, 3}, "animal without its pair"},
        {"cards held while the deal is pending", 15, {1}, "cards held before the deal"},
    };
    const Bytes golden = GoldenBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        Bytes damaged = golden;
        std::copy(c.bytes.begin(), c.bytes.end(), damaged.begin() + c.at);
        OldMaidRecord record{};
        record.gamesBegun = 99;
        const char* error = nullptr;
        EXPECT_FALSE(ReadOldMaidRecord(damaged.data(), damaged.size(), &record, &error));
        EXPECT_STREQ(error, c.fault);
        EXPECT_EQ(record.gamesBegun, 99u);
    }
    OldMaidRecord record{};
    const char* error = nullptr;
    EXPECT_FALSE(ReadOldMaidRecord(golden.data(), golden.size() - 1, &record, &error));
    EXPECT_STREQ(error, "record too short");
}

TEST_F(OldMaidRecordTest, EveryRecordPlayReachesIsAccepted)
{
    SnapshotWatch watch;
    OldMaidHeadlessGame game(state, ai, &watch);
    for (int g = 0; g < 20; ++g)
        ASSERT_TRUE(game.PlayGame());
    int pendingDeals = 0;
    for (const OldMaidRecord& snapshot : watch.snapshots) {
        EXPECT_EQ(CheckOldMaidRecord(snapshot), nullptr);
        pendingDeals += snapshot.dealPending;
    }
    // Each game's first step holds the deal still to come, with every hand empty.
    EXPECT_EQ(pendingDeals, 20);
    EXPECT_EQ(oldMaidAssertsSeen, 0);
}
