// The cards the poker table shows, read off the card actors after every tick of whole games from
// the games menu: each seat shows exactly the cards its hand holds, each card's own face, at its
// place, face down for a computer seat until the showdown, no card twice, and nothing of a folded
// hand, an empty seat or an earlier hand.
#include "PokerRoomTestSupport.h"

#include "card/CardCodes.h"
#include "support/OwnHandCoverage.h"
#include "veklib/vekMotion.h"

#include <map>
#include <set>
#include <sstream>

namespace {

struct CardsCase {
    int players;
    i32 playDelay;
    int hands;
    const char* name;
};

class PokerRoomCardsTest : public PokerRoomTest, public ::testing::WithParamInterface<CardsCase> {
protected:
    static std::string Name(const PokerCard& card)
    {
        return CardName(MakeCard(PokerGame::GetCardRankNumber(card), PokerGame::GetCardSuitNumber(card)));
    }

    // Where the rules let a computer's cards lie face up: the showdown and the table it leaves
    // until the next ante is made.
    static bool ShowdownShown()
    {
        if (F().RunningScript() == 1)
            return F().State() >= 35;
        return F().RunningScript() == -1;
    }

    // Every way the shown cards differ from the seats' hands, one line each.
    static std::string TableFaults()
    {
        std::ostringstream out;
        PokerTableDisplay* display = pokerRoom->GetDisplay();
        std::map<const PokerCard*, int> owner;
        std::set<const PokerCard*> expected;
        const bool showdown = ShowdownShown();
        for (int seat = -1; seat < 8; ++seat) {
            const PokerPlayer* p = seat < 0 ? G().GetWidow() : G().GetPlayer(seat);
            const bool live = seat < 0 || p->GetPlayerType() != PokerPlayer::EMPTYSEAT;
            // A folded hand's cards went to the pile, from which a draw may deal them again.
            if (seat >= 0 && p->GetPlayerStatus() == PokerPlayer::FOLDED) {
                for (int i = 0; i < static_cast<int>(p->GetHand().size()); ++i)
                    if (p->GetCardPlace(i).shown)
                        out << "seat " << seat << ": folded, its " << Name(*p->GetHand()[static_cast<size_t>(i)])
                            << " still shown\n";
                continue;
            }
            for (int row = 0; row < 2; ++row) {
                const auto& cards = row ? p->GetSecondRow() : p->GetHand();
                for (size_t i = 0; i < cards.size(); ++i) {
                    const PokerCard* card = cards[i];
                    if (owner.count(card))
                        out << Name(*card) << " held by seats " << owner[card] << " and " << seat << "\n";
                    owner[card] = seat;
                    const PokerCardPlace& place =
                        row ? p->GetSecondRowPlace(static_cast<int>(i)) : p->GetCardPlace(static_cast<int>(i));
                    if (!live || !place.shown)
                        continue;
                    expected.insert(card);
                    PokerCardActor* actor = display->CardActor(card);
                    if (!actor) {
                        out << "seat " << seat << ": " << Name(*card) << " has no actor\n";
                        continue;
                    }
                    if (!actor->IsVisible())
                        out << "seat " << seat << ": " << Name(*card) << " not shown\n";
                    if (CardName(actor->GetCard()) != Name(*card))
                        out << "seat " << seat << ": " << Name(*card) << " shows " << CardName(actor->GetCard()) << "\n";
                    if (actor->IsFaceDown() == place.faceUp)
                        out << "seat " << seat << ": " << Name(*card) << " on the wrong face\n";
                    if (!actor->GetMotion() && (actor->GetX() != place.x || actor->GetY() != place.y))
                        out << "seat " << seat << ": " << Name(*card) << " off its place\n";
                    if (!actor->IsFaceDown() && p->GetPlayerType() == PokerPlayer::COMPUTERPLAYER && !showdown &&
                        !G().bShowAllHands)
                        out << "seat " << seat << ": computer's " << Name(*card) << " face up outside the showdown\n";
                    // Dealt face down, the human's cards are turned up before any question.
                    if (actor->IsFaceDown() && F().IsWaitingOnHuman() && p->GetPlayerType() == PokerPlayer::HUMANPLAYER)
                        out << "seat " << seat << ": the human's " << Name(*card) << " face down at a question\n";
                }
                // A fanned row: the card further right lies above the one before it.
                for (size_t i = 0; i + 1 < cards.size(); ++i) {
                    PokerCardActor* a = display->CardActor(cards[i]);
                    PokerCardActor* b = display->CardActor(cards[i + 1]);
                    if (a && b && a->IsVisible() && b->IsVisible() && !a->GetMotion() && !b->GetMotion() &&
                        (a->GetX() < b->GetX()) != (a->GetPriority() < b->GetPriority()))
                        out << "seat " << seat << ": " << Name(*cards[i]) << " and " << Name(*cards[i + 1])
                            << " laid in the wrong order\n";
                }
            }
        }
        const PokerDeck* deck = G().GetDeck();
        for (int i = 0; i < deck->Size(); ++i) {
            const PokerCard* card = deck->GetCard(i);
            PokerCardActor* actor = display->CardActor(card);
            if (actor && actor->IsVisible() && !expected.count(card))
                out << Name(*card) << " shown at (" << actor->GetX() << ", " << actor->GetY() << ") in no hand\n";
        }
        return out.str();
    }

    // The human's five cards whole, nothing of the table or of a dialog over any of them; the
    // first failure of a run is kept.
    static void CheckOwnHand(const std::string& when, std::string* hidden)
    {
        std::vector<vekFeature*> hand;
        for (const PokerCard* card : G().GetPlayer(0)->GetHand())
            if (PokerCardActor* actor = pokerRoom->GetDisplay()->CardActor(card); actor && actor->IsVisible() && !actor->GetMotion())
                hand.push_back(actor);
        if (hand.size() != 5 || !hidden->empty())
            return;
        for (const std::string& line : HiddenOwnHandParts(when, hand, kOwnHandWholeCard))
            *hidden += line + "\n";
    }

    // The human's draw: hand number h throws h % 4 cards, through the dialog's card buttons.
    static void Discard(int count)
    {
        DiscardDialog* dialog = pokerRoom->GetDiscardDialog();
        for (int i = 0; i < count; ++i)
            dialog->cardButtons[i]->Click();
        dialog->okButton->Click();
    }

    // One hand from the ante to the next ante (or the game's end), the table checked every tick.
    // False when the hand never came back.
    bool PlayHand(int hand, std::string* faults, int* faceUpAtAnte, std::string* hidden)
    {
        CheckOwnHand("hand " + std::to_string(hand) + " at the ante", hidden);
        pokerRoom->AnswerAnte(true);
        bool dealStarted = false;
        int lastState = -1;
        for (i32 i = 0; i < 40000; ++i) {
            if ((AnteWaiting() && !pokerRoom->IsScriptBusy()) || GameOverOpen())
                return true;
            // Each showdown step, as it starts.
            if (F().RunningScript() == 1 && F().State() != lastState && F().State() >= 35)
                CheckOwnHand("hand " + std::to_string(hand) + " at state " + std::to_string(F().State()), hidden);
            lastState = F().RunningScript() == 1 ? F().State() : -1;
            if (F().IsWaitingOnHuman()) {
                // The first question after a draw that changed the human's hand.
                if (!drawShot && F().hs.bAfterDraw && hand % 4 != 0 && F().Question().kind != POKER_DIALOG_DISCARD) {
                    WriteReview(std::string("poker-cards-draw-") + GetParam().name);
                    drawShot = true;
                }
                CheckOwnHand("hand " + std::to_string(hand) + " at question " + std::to_string(F().Question().kind) +
                                 (F().hs.bAfterDraw ? " after the draw" : " before the draw"),
                             hidden);
                if (F().Question().kind == POKER_DIALOG_DISCARD)
                    Discard(hand % 4);
                else
                    Answer();
            }
            Tick();
            const std::string now = TableFaults();
            if (!now.empty() && faults->empty())
                *faults = "hand " + std::to_string(hand) + ", tick " + std::to_string(i) + ", script " +
                          std::to_string(F().RunningScript()) + " state " + std::to_string(F().State()) + ":\n" + now;
            // The new hand's deal starts on a cleared table.
            if (!dealStarted && F().RunningScript() == 0) {
                dealStarted = true;
                for (int k = 0; k < G().GetDeck()->Size(); ++k) {
                    PokerCardActor* actor = pokerRoom->GetDisplay()->CardActor(G().GetDeck()->GetCard(k));
                    if (actor && actor->IsVisible() && !actor->IsFaceDown())
                        ++*faceUpAtAnte;
                }
            }
        }
        return false;
    }

    void WriteReview(const std::string& name) { ASSERT_TRUE(WriteFrame(name, 2)); }

    bool drawShot = false;
};

TEST_P(PokerRoomCardsTest, EverySeatShowsItsOwnHandAtEveryTick)
{
    const CardsCase& c = GetParam();
    Enter(c.players, c.playDelay);
    ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 100));
    std::string faults, hidden;
    int faceUpAtAnte = 0;
    bool showdownShot = false;
    for (int hand = 1; hand <= c.hands && faults.empty(); ++hand) {
        // The table goes from eight seats to four halfway through, as the settings page does it.
        if (hand == 16 && c.players == 8) {
            GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
            settings->playerCount[POKER_GAME_ID] = 4;
            m_shell->SaveLoggedInPlayer();
            pokerRoom->NewGame(true);
            ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 200));
            faults = TableFaults();
            ASSERT_EQ(faults, "") << "after the table went to four seats";
        }
        ASSERT_TRUE(AnteWaiting()) << "hand " << hand;
        ASSERT_TRUE(PlayHand(hand, &faults, &faceUpAtAnte, &hidden)) << "hand " << hand << " never ended";
        if (GameOverOpen()) {
            CheckOwnHand("the game-over sheet", &hidden);
            pokerRoom->GetTableDialogs()->GetGameOver()->OnButtonClicked(PokerGameOverDialog::OK_BUTTON);
            ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 200));
        }
        if (!showdownShot && hand >= 3) {
            for (int seat = 0; seat < 8 && !showdownShot; ++seat)
                if (G().GetPlayer(seat)->IsShowdownMarkerShown() && G().GetPlayer(0)->GetHand().size() == 5) {
                    WriteReview(std::string("poker-cards-showdown-") + c.name);
                    showdownShot = true;
                }
        }
    }
    EXPECT_EQ(faults, "");
    EXPECT_EQ(hidden, "");
    EXPECT_EQ(faceUpAtAnte, 0) << "cards of the last hand face up when the next deal starts";
    EXPECT_EQ(recordedAsserts, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Tables, PokerRoomCardsTest,
                         ::testing::Values(CardsCase{8, 0, 50, "eight-still"}, CardsCase{8, 3, 30, "eight-moving"},
                                           CardsCase{2, 0, 30, "two-still"}, CardsCase{4, 0, 30, "four-still"},
                                           CardsCase{4, 3, 30, "four-moving"}),
                         [](const ::testing::TestParamInfo<CardsCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == '-')
                                     ch = '_';
                             return name;
                         });

// The settings file's preset deck rewrites the cards after the table made their actors: what the
// human sees is what he holds, and it is what the preset dealt him.
class PokerPresetDeckCardsTest : public PokerRoomTest {
protected:
    PokerPresetDeckCardsTest()
        : PokerRoomTest(2027, "SkipMovie=1\nPokerDealer=3\nPokerDeck=AS 2C 2D 2H AH 3D 3H 3S AD 4H 4S 4C AC 6S 6C 6D "
                              "KS 8C 8D 8H 2S 3C 4D 5C 5D 5H 5S 6H 7C 7D 7H 7S 8S 9C 9D 9H 9S 10C 10D 10H 10S JC "
                              "JD JH JS QC QD QH QS KC KD KH\n")
    {
    }
};

TEST_F(PokerPresetDeckCardsTest, TheHumanSeesTheCardsThePresetDealtHim)
{
    Enter(4, 3);
    ASSERT_TRUE(RunUntil([] { return AnteWaiting() && !pokerRoom->IsScriptBusy(); }, 200));
    Click(pokerRoom->GetAnteDialog()->anteButton);
    ASSERT_TRUE(RunUntil([] { return F().IsWaitingOnHuman(); }, 5000));
    Ticks(10);
    std::multiset<std::string> held, shown;
    for (const PokerCard* card : G().GetPlayer(0)->GetHand()) {
        held.insert(CardName(MakeCard(PokerGame::GetCardRankNumber(*card), PokerGame::GetCardSuitNumber(*card))));
        PokerCardActor* actor = pokerRoom->GetDisplay()->CardActor(card);
        ASSERT_NE(actor, nullptr);
        EXPECT_TRUE(actor->IsVisible() && !actor->IsFaceDown());
        shown.insert(CardName(actor->GetCard()));
    }
    EXPECT_EQ(held.size(), 5u);
    EXPECT_EQ(held.count(CardName(MakeCard(14, 4))), 1u) << "the preset's ace of spades dealt to the human";
    EXPECT_EQ(shown, held);
}

} // namespace
