#pragma once
// The dealt table with the human's dialogs and the meld box on it, and hands made to order.
#include "games/pinochle/PinochleDialogs.h"
#include "games/pinochle/PinochleMeldBox.h"
#include "games/pinochle/table/PinochleTableSupport.h"

#include <initializer_list>
#include <utility>
#include <vector>

class PinochleDialogTest : public PinochleTableTest {
protected:
    void DealWithDialogs(int variant)
    {
        Deal(variant);
        dialogs = std::make_unique<PinochleDialogs>(*game);
        meldBox = std::make_unique<PinochleMeldBox>(*game, shell->pMainPlane);
    }
    // The player's cards become these (rank, suit), the rest nines of clubs; the hand is sorted
    // and laid out again.
    void GiveHand(PinochlePlayer& player, const std::vector<std::pair<int, int>>& cards)
    {
        std::vector<PinochleCard*> held;
        for (i32 i = 0; i < player.hand.Size(); ++i)
            held.push_back(player.hand.CardAt(i));
        auto wanted = cards.begin();
        for (PinochleCard* card : held) {
            const bool named = wanted != cards.end();
            card->rank = static_cast<i16>(named ? wanted->first : NINE);
            card->suit = static_cast<i16>(named ? wanted->second : CLUBS);
            card->ClearMeld();
            if (named)
                ++wanted;
        }
        player.hand.RemoveAll();
        for (PinochleCard* card : held) {
            player.hand.AddSorted(card);
            card->owner = &player;
        }
        player.hand.Layout(true);
        UpdateAll();
    }
    void TearDown() override
    {
        meldBox.reset();
        dialogs.reset();
        Tick();
        CloseTable();
    }

    std::unique_ptr<PinochleDialogs> dialogs;
    std::unique_ptr<PinochleMeldBox> meldBox;
};
