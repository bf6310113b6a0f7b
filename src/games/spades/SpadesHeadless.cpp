/*
 * Answers the game flow's requests without drawing or waiting: a request applies its effect to the
 * state or to a counter, and most then mark the flow as pending. The driver calls Step repeatedly,
 * and each call runs one NextAction. When Step returns false, the driver has to supply what the
 * flow waits for, such as a human's bid or card, or CloseStandings.
 */
#include "games/spades/SpadesHeadless.h"

#include "card/LogicalDeck.h"
#include "games/spades/SpadesGame.h"
#include "games/spades/SpadesState.h"
#include "base/RandomNumbers.h"
#include "base/MessageBox.h"
#include "base/Assert.h"
#include "veklib/platform/Random.h"

namespace {
constexpr const char* kSource = "card\\spadesheadless";
}

SpadesHeadlessApplication::SpadesHeadlessApplication(i32 seed)
{
    // The generator is installed before the object is published as the global application, so code
    // reaching it through that pointer finds it ready.
    m_poRandom = new Random(seed);
    application = this;
}

SpadesHeadlessApplication::~SpadesHeadlessApplication()
{
    // Clears the global only if it still points here, so a newer application object stays
    // installed.
    if (application == this)
        application = nullptr;
    delete m_poRandom;
}

void SpadesHeadlessApplication::Seed(i32 seed) { m_poRandom->Seed(seed); }

SpadesHeadlessShell::SpadesHeadlessShell()
{
    static const char* const seatNames[SPADES_NUM_PLAYERS] = {"South", "West", "North", "East"};
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; ++seat)
        names[seat] = seatNames[seat];
    InitSpadesSettings(settings);
}

bool SpadesHeadlessShell::IsPlayerHuman(int seat)
{
    if (seat < 0 || seat >= GetNumSeats()) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    // Seats from SPADES_NUM_PLAYERS up to GetNumSeats are valid but empty, so this and IsPlayerAI
    // both answer false for them.
    return seat < SPADES_NUM_PLAYERS && human[seat];
}

bool SpadesHeadlessShell::IsPlayerAI(int seat)
{
    if (seat < 0 || seat >= GetNumSeats()) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    return seat < SPADES_NUM_PLAYERS && !human[seat];
}

bool SpadesHeadlessShell::IsPlayerEmpty(int seat) { return seat >= SPADES_NUM_PLAYERS; }

const char* SpadesHeadlessShell::GetPlayerName(int seat)
{
    return seat >= 0 && seat < SPADES_NUM_PLAYERS ? names[seat].c_str() : "";
}

// Draws again while it hits human seats. The limit of 1000 draws ends the loop with -1 when all
// seats are human.
int SpadesHeadlessShell::PickRandomComputerSeat()
{
    for (int draw = 0; draw < 1000; ++draw) {
        int seat = RandomBelow(SPADES_NUM_PLAYERS);
        if (!human[seat])
            return seat;
    }
    return -1;
}

u8* SpadesHeadlessShell::GetGameSpecificSettings(int game) { return game == SPADES_GAME_ID ? settings : nullptr; }

// Mode 3 never goes below 45 ticks: a speed of 2 gives 45 rather than 30, while 4 gives 60. Mode
// 2, used for the thinking pause, gives 40 at speed 4.
int SpadesHeadlessShell::GetPlayDelay(int mode)
{
    switch (mode) {
    case 1: return playSpeed > 4 ? 1 : 0;
    case 2: return playSpeed * 10;
    case 3: return playSpeed * 15 < 45 ? 45 : playSpeed * 15;
    default: return playSpeed;
    }
}

void SpadesHeadlessShell::SpeakLine(const SpeechRequest& request) { spoken.push_back(request); }

// Records the wait instead of sleeping. Repeated calls before the next Step still lead to a single
// step.
void SpadesHeadlessTable::Resume(int ticks)
{
    pending = true;
    lastWait = ticks;
}

void SpadesHeadlessTable::RunDealScript()
{
    SpadesRecord& r = spadesState->Record();
    LogicalDeck deck;
    deck.Create(DECK_52_ACEHIGH);
    deck.Shuffle(true, nullptr);
    // Thirteen rounds, each from the seat after the dealer round to the dealer.
    for (int round = 1; round <= SPADES_HAND_SIZE; ++round)
        for (int i = 1; i <= SPADES_NUM_PLAYERS; ++i)
            AddCardToArray(r.players[(r.dealer + i) % SPADES_NUM_PLAYERS].hand, SPADES_HAND_SIZE, deck.DealCard());
    for (SpadesPlayerRecord& p : r.players)
        SortCards(p.hand, SPADES_HAND_SIZE);
    Resume(0);
}

void SpadesHeadlessTable::RunPlayCardScript(int seat, CardCode card)
{
    // The card must reach the state before the flow resumes, since the next step decides from the
    // state whose turn it is.
    spadesState->PlayCard(seat, card);
    Resume(0);
}

void SpadesHeadlessTable::RunSweepCardsScript(int) { Resume(0); }

void SpadesHeadlessTable::SpeakRemark(const SpeechRequest& request, int delayTicks)
{
    shell->SpeakLine(request);
    Resume(delayTicks);
}

// Does not resume, so Step returns false until CloseStandings is called.
void SpadesHeadlessTable::ShowStandings()
{
    standingsOpen = true;
    ++standingsShown;
}

void SpadesHeadlessTable::PlayWinAnimation()
{
    ++celebrations;
    Resume(0);
}

int SpadesHeadlessTable::DoMessageBox(const char*, const char*, u32 flags)
{
    ++messageBoxes;
    // Only yes/no questions get the configured answer; plain notices are acknowledged with IDOK.
    return (flags & MB_YESNO) ? claimAnswer : IDOK;
}

bool SpadesHeadlessTable::Step()
{
    if (!pending)
        return false;
    // Cleared before the call because NextAction may set it again through Resume; clearing it
    // afterwards would lose that request and stall the game.
    pending = false;
    spadesGame->NextAction();
    return true;
}

void SpadesHeadlessTable::CloseStandings()
{
    standingsOpen = false;
    Resume(0);
}
