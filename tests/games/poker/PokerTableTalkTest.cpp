// What the poker table says and shows in the real card shell: every talk hook cues its caller
// once through the shell's speech, whoever the seat and however chatty the speaker; the seats'
// plaques and hand names fit their boxes; and the game-over and standings sheets list the
// players' money in order. The pictures are written for review.
#include "PokerGameSupport.h"
#include "PokerScreenSupport.h"
#include "games/poker/PokerDialogs.h"
#include "games/poker/PokerResources.h"
#include "shell/CharacterHost.h"
#include "support/TableTextFit.h"
#include "support/TextFit.h"
#include "veklib/vekGroupBox.h"
#include "veklib/vekText.h"

#include <memory>
#include <string>
#include <vector>

namespace {
// The shell's answers with the chattiness and the lines left set by the test; speech is off, so
// a line chosen ends at once.
class TalkCharacterHost : public CharacterHost {
public:
    i32 GetChattiness() override { return chattiness; }
    bool IsSpeechOn(bool) override { return false; }
    bool IsSituationAvailable(i32, i32 situation, i32) override
    {
        asked.push_back(situation);
        return lineLeft;
    }
    i32 PickSituationLine(i32, i32, i32) override { return lineLeft ? 1 : -1; }
    i32 chattiness = 5;
    bool lineLeft = true;
    std::vector<i32> asked;
};

// A game set up and started on the test room's seats.
struct Game {
    Game()
    {
        game = std::make_unique<PokerGame>(host);
        game->SetupTable();
        game->StartGame();
    }
    PokerScreenHost host;
    std::unique_ptr<PokerGame> game;
};
}  // namespace

class PokerTableTalk : public PokerScreenTest {
protected:
    ~PokerTableTalk() override { SetCharacterHost(nullptr); }
};

TEST_F(PokerTableTalk, EveryHookCuesItsCallerOnce)
{
    Enter(4);
    Game table;
    PokerGame& game = *table.game;
    for (int seat = 0; seat < 4; ++seat)
        game.GetPlayer(seat)->SetChips(5000);
    TalkCharacterHost characters;
    SetCharacterHost(&characters);
    PokerAssertions assertions;

    using Hook = void (PokerCharacter::*)(vekScript*) const;
    const std::vector<std::pair<const char*, Hook>> kHooks = {
        {"fold", &PokerCharacter::TalkAfterFold},
        {"fold big pot", &PokerCharacter::TalkAfterFoldBigPot},
        {"check", &PokerCharacter::TalkAfterCheck},
        {"call", &PokerCharacter::TalkAfterCall},
        {"open", &PokerCharacter::TalkAfterOpen},
        {"raise", &PokerCharacter::TalkAfterRaise},
        {"I win", &PokerCharacter::TalkIWinHand},
        {"I win no showdown", &PokerCharacter::TalkIWinNoShowdown},
        {"I win or good loser", &PokerCharacter::TalkIWinHandOrGoodLoser},
        {"you win", &PokerCharacter::TalkYouWinHand},
        {"you win no showdown", &PokerCharacter::TalkYouWinNoShowdown},
        {"I lose with a good hand", &PokerCharacter::TalkILoseWithGoodHand},
        {"nothing", nullptr},
        {"I won the game", nullptr},
        {"you won the game", nullptr},
    };
    // A computer, the human, an empty seat and seats the table does not have.
    const struct {
        const char* kind;
        int seat;
        int assertions;  // reported per call
    } kSeats[] = {{"computer", 2, 0}, {"human", 0, 1}, {"empty", 6, 0}, {"below", -1, 1}, {"above", 8, 1}};
    for (const auto& [name, hook] : kHooks) {
        for (const auto& seat : kSeats) {
            for (i32 chattiness : {0, 10}) {
                for (bool lineLeft : {true, false}) {
                    for (bool nullCaller : {false, true}) {
                        characters.chattiness = chattiness;
                        characters.lineLeft = lineLeft;
                        const std::string what = std::string(name) + " by the " + seat.kind + " at chattiness " +
                                                 std::to_string(chattiness) + (lineLeft ? " with" : " without") +
                                                 " a line" + (nullCaller ? ", no caller" : "");
                        PokerCharacter speaker(seat.seat);
                        CountingScript script;
                        vekScript* caller = nullCaller ? nullptr : &script;
                        if (hook)
                            (speaker.*hook)(caller);
                        else if (std::string(name) == "nothing")
                            speaker.TalkNothing(caller);
                        else if (std::string(name) == "I won the game")
                            speaker.TalkIWonGame(caller, true);
                        else
                            speaker.TalkYouWonGame(caller, false);
                        EXPECT_EQ(script.cues, nullCaller ? 0 : 1) << what;
                        // Nothing to say goes on at the next frame.
                        if (!nullCaller && !hook && std::string(name) == "nothing") {
                            EXPECT_EQ(script.lastWait, 0) << what;
                        }
                        const bool silent = !hook && std::string(name) == "nothing" && seat.seat >= 0 && seat.seat < 8;
                        EXPECT_EQ(assertions.Take().size(), static_cast<size_t>(silent ? 0 : seat.assertions)) << what;
                    }
                }
            }
        }
    }
    // The computer's requests reached its character's lines.
    EXPECT_FALSE(characters.asked.empty());
    SetCharacterHost(nullptr);
}
