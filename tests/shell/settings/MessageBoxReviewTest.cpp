// The program's message box with the boxes the fifteen games show, in the program's own pictures
// and fonts: each written to review/ and checked as every dialog is (the title centred in its
// band, every text whole and inside the frame).
#include "support/TableHarness.h"
#include "support/TextFit.h"

#include "card/TableText.h"
#include "games/canasta/CanastaResources.h"
#include "games/crazyeights/CrazyResources.h"
#include "games/cribbage/CribResources.h"
#include "games/euchre/EuchreResources.h"
#include "games/gin/GinResources.h"
#include "games/gofish/GoFishResources.h"
#include "games/hearts/HeartsResources.h"
#include "games/hearts/HeartsSettings.h"
#include "games/memory/MemoryResources.h"
#include "games/oldmaid/OldMaidResources.h"
#include "games/pinochle/PinochleDialogResources.h"
#include "games/pinochle/PinochleResources.h"
#include "games/pitch/PitchResources.h"
#include "games/skat/SkatDisplayResources.h"
#include "games/skat/SkatResources.h"
#include "games/skat/SkatReviewResources.h"
#include "games/spades/SpadesResources.h"
#include "games/tarot/TarotResources.h"
#include "games/war/WarResources.h"
#include "shell/DialogFrame.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/vekMessageBox.h"

#include <string>
#include <vector>

namespace {

struct Box {
    const char* name;
    i32 caption;
    i32 text;
    u32 flags;
};

// Boxes of each game, the longest texts among them; a text's %s takes a long name.
const Box kBoxes[] = {
    {"canasta-may-i-go-out", CANASTA_TEXT_QUESTION_CAPTION, CANASTA_TEXT_MAY_I_GO_OUT, MB_YESNO},
    {"crazy-illegal-draws", CRAZY_TEXT_TITLE, CRAZY_TEXT_ILLEGAL_DRAWS, MB_OK},
    {"crazy-hot-seat", CRAZY_TEXT_HOT_SEAT_CAPTION, CRAZY_TEXT_HOT_SEAT, MB_OK},
    {"crib-end-game", CRIB_TEXT_TITLE, CRIB_TEXT_END_GAME_QUESTION, MB_YESNO},
    {"crib-change-player", CRIB_TEXT_CHANGE_PLAYER_TITLE, CRIB_TEXT_CHANGE_PLAYER_QUESTION, MB_YESNO},
    {"euchre-must-follow", EUCHRE_CAPTION, EUCHRE_TEXT_MUST_FOLLOW, MB_OK},
    {"euchre-one-discard", EUCHRE_CAPTION, EUCHRE_TEXT_ONE_DISCARD, MB_OK},
    {"gin-void-hand", GIN_TEXT_TITLE, GIN_TEXT_VOID_HAND, MB_OK},
    {"gin-take-or-pass", GIN_TEXT_TITLE, GIN_TEXT_TAKE_OR_PASS, MB_OK},
    {"gofish-new-game", GOFISH_TEXT_TITLE, GOFISH_TEXT_NEW_GAME, MB_YESNO},
    {"hearts-claim", HEARTS_TEXT_TITLE, HEARTS_TEXT_CLAIM_QUESTION, MB_YESNO},
    {"hearts-refusal", HEARTS_TEXT_NOT_ALLOWED, HEARTS_TEXT_TITLE + 1, MB_OK},
    {"memory-new-game", MEMORY_TEXT_NEW_GAME_CAPTION, MEMORY_TEXT_NEW_GAME_QUESTION, MB_YESNO},
    {"oldmaid-new-game", OLDMAID_TEXT_TITLE, OLDMAID_TEXT_NEW_GAME_QUESTION, MB_YESNO},
    {"pinochle-dix", PIN_TEXT_DIX_CAPTION, PIN_TEXT_DIX_QUESTION, MB_YESNO},
    {"pinochle-thrown-in", PIN_TEXT_THROWN_IN_CAPTION, PIN_TEXT_THROWN_IN, MB_OK},
    {"pinochle-bid-refused", PIN_TEXT_BID_REFUSED_CAPTION, PIN_TEXT_BID_REFUSED, MB_OK},
    {"pinochle-no-marriage", PIN_TEXT_NO_MARRIAGE_TRUMP_CAPTION, PIN_TEXT_NO_MARRIAGE_TRUMP, MB_OK},
    {"pitch-follow", PITCH_TEXT_NOT_ALLOWED, PITCH_TEXT_ILLEGAL_FOLLOW, MB_OK},
    {"skat-tray-no-jack", SKAT_TEXT_TRAY_CAPTION, SKAT_TEXT_TRAY_NO_JACK, MB_OK},
    {"skat-give-up", SKAT_TEXT_TITLE, SKAT_TEXT_GIVE_UP_QUESTION, MB_YESNO},
    {"skat-replay", SKAT_TEXT_REPLAY_CAPTION, SKAT_TEXT_REPLAY_BID_AGAIN, MB_OKCANCEL},
    {"spades-stop-replay", SPADES_TEXT_REPLAY_CAPTION, SPADES_TEXT_STOP_REPLAY_QUESTION, MB_OKCANCEL},
    {"spades-spade-lead", SPADES_TEXT_NOT_ALLOWED, SPADES_TEXT_ILLEGAL_SPADE_LEAD, MB_OK},
    {"tarot-petit-sec", TAROT_TEXT_PETIT_SEC_CAPTION, TAROT_TEXT_PETIT_SEC, MB_YESNO},
    {"tarot-claim", TAROT_TEXT_TITLE, TAROT_TEXT_CLAIM_QUESTION, MB_YESNO},
    {"war-game-over", WAR_TEXT_GAME_OVER_CAPTION, WAR_TEXT_WINNER, MB_OK},
};

class MessageBoxReview : public TableHarness {
protected:
    // The box drawn and checked while it waits, then answered with its first button; the
    // findings, and the box's title text as it stood.
    std::vector<std::string> Review(const std::string& name, const std::string& caption, const std::string& text,
                                    u32 flags, Rect* titleBox = nullptr)
    {
        std::vector<std::string> found;
        vekMessageBox box(true, nullptr);
        // The first pumps let the box draw itself.
        App().queue.push_back([] {});
        App().queue.push_back([] {});
        App().queue.push_back([&] {
            Window()->UpdateAll();
            EXPECT_TRUE(WriteFrame("message-box-" + name));
            // The box's picture has a wider wood frame: its gold rule lies at pixel 9.
            found = textfit::FindOverflows(&box, name, kDialogInset + 1);
            if (titleBox)
                *titleBox = box.GetText(0)->GetRect();
            box.OnButtonClicked(0);
        });
        box.DoModal(caption.c_str(), text.c_str(), flags);
        App().queue.clear();
        return found;
    }
};

TEST_F(MessageBoxReview, EachGamesBoxesFitAndTheirTitlesStandInTheBand)
{
    StartShell();
    m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[HEARTS_GAME_ID] = 0;
    EnterRoom(HEARTS_GAME_ID);
    Ticks(3);
    for (const Box& b : kBoxes) {
        SCOPED_TRACE(b.name);
        const std::string text = FormatTableText(GetText(b.text), {"Professor Ike"});
        Rect title{};
        for (const std::string& finding : Review(b.name, GetText(b.caption), text, b.flags, &title))
            ADD_FAILURE() << finding;
        // The band runs from the gold rule to row 31; the title's box is centred in it.
        EXPECT_EQ(title.top, kDialogInset);
        EXPECT_EQ(title.bottom, kDialogTitleBandEnd);
    }
}

// A title or text too long for the box is named, so that the check above can fail.
TEST_F(MessageBoxReview, ATextLongerThanTheBoxIsNamed)
{
    StartShell();
    m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[HEARTS_GAME_ID] = 0;
    EnterRoom(HEARTS_GAME_ID);
    Ticks(3);
    const std::string longText(600, 'x');
    EXPECT_FALSE(Review("too-long", "A Title", longText, MB_OK).empty());
    EXPECT_FALSE(Review("title-too-long", std::string(80, 'W'), "Short.", MB_OK).empty());
}

}  // namespace
