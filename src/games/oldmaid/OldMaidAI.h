#pragma once
// The Old Maid computer player: its one choice, which of the neighbour's cards to draw (any of
// them, equally likely), and the characters' table talk. It remembers nothing.
#include "veklib/platform/Object.h"

struct SpeechRequest;

// The speech situations of the table talk.
constexpr int GENERIC_GOOD_FOR_ME = 1000;
constexpr int GENERIC_GOOD_FOR_YOU = 1001;
constexpr int GENERIC_MY_NICE_MOVE = 1014;
constexpr int GENERIC_YOUR_NICE_MOVE = 1015;
constexpr int GENERIC_NEGATIVE_EXCLAMATION = 1076;
constexpr int OLD_MAID_I_BECOME_TROLL = 2210;
constexpr int OLD_MAID_YOU_BECOME_TROLL = 2211;
constexpr int OLD_MAID_I_GOT_PAIR = 2214;
constexpr int OLD_MAID_YOU_GOT_PAIR = 2215;
constexpr int OLD_MAID_I_AM_OUT_OF_CARDS = 2216;
constexpr int OLD_MAID_YOU_ARE_OUT_OF_CARDS = 2217;
constexpr int OLD_MAID_MY_FEW_CHOICES = 2218;
constexpr int OLD_MAID_YOUR_FEW_CHOICES = 2219;
constexpr int OLD_MAID_MY_NO_CHOICE = 2220;
constexpr int OLD_MAID_YOUR_NO_CHOICE = 2221;

// What a remark is about.
constexpr int OLDMAID_REMARK_PAIR = 0;          // a pair laid down
constexpr int OLDMAID_REMARK_OUT_OF_CARDS = 1;  // the seat's last pair laid down
constexpr int OLDMAID_REMARK_FEW_CHOICES = 2;   // the neighbour holds fewer than four cards
constexpr int OLDMAID_REMARK_TROLL = 3;         // the seat keeps the troll at the end

class OldMaidAI : public Object {
public:
    OldMaidAI() = default;
    ~OldMaidAI() override = default;

    // The current player draws from the neighbour below: false when the neighbour holds no card,
    // else true with the slot of the card to take, which the flow's drawing script takes.
    bool DrawCard(int* slot);
    // Fills the request for a remark of the kind about the seat; true when one is chosen. The
    // commenter who speaks about the human is drawn on every call, whatever follows.
    bool ChooseRemark(int kind, SpeechRequest* request, int seat);
};

// The room makes it and keeps it here while it lives.
extern OldMaidAI* oldMaidAI;
