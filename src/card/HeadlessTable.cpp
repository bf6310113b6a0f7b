/*
 * Runs a card game's flow without a screen. The context answers for seats, names, settings and
 * delays from plain fields, and stands in as the table context until its destructor puts the
 * former one back. The host does what the flow asks at once and, through Resume, only marks the
 * next step as pending; Step then calls the flow's NextAction, and Run repeats that until nothing
 * is pending or its limit is reached.
 */
#include "card/HeadlessTable.h"

#include "base/RandomNumbers.h"
#include "base/MessageBox.h"
#include "base/Assert.h"
#include "veklib/platform/Random.h"
#include "veklib/platform/VApplication.h"

#include <algorithm>

namespace {

constexpr const char* kSource = "card\\headlesstable";

// The application as a headless table needs it: only the program's generator.
class HeadlessApplication : public VApplication {
public:
    explicit HeadlessApplication(i32 seed) { m_poRandom = new Random(seed); }
    ~HeadlessApplication() override { delete m_poRandom; }
    void Seed(i32 seed) { m_poRandom->Seed(seed); }
};

}  // namespace

HeadlessTableContext::HeadlessTableContext(int game, int settingsSize)
    : settings(static_cast<size_t>(std::max(settingsSize, 0))), m_game(game),
      m_previous(SetTableContext(this))
{
}

HeadlessTableContext::HeadlessTableContext(int game, int settingsSize, i32 seed)
    : HeadlessTableContext(game, settingsSize)
{
    m_application = std::make_unique<HeadlessApplication>(seed);
    // The former application is kept so the destructor can restore it; without a seed the current
    // application stays in place.
    m_previousApplication = application;
    application = m_application.get();
}

HeadlessTableContext::~HeadlessTableContext()
{
    SetTableContext(m_previous);
    // Restores only if the global still points at this context's own application, which is deleted
    // with the members right after; a later replacement is left alone.
    if (m_application && application == m_application.get())
        application = m_previousApplication;
}

void HeadlessTableContext::Seed(i32 seed)
{
    if (VEK_ASSERT(application && application->GetRandom(), kSource))
        application->GetRandom()->Seed(seed);
}

bool HeadlessTableContext::IsPlayerHuman(int seat)
{
    if (seat < 0 || seat >= kSeats) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    return seats[seat] == HeadlessSeat::Human;
}

bool HeadlessTableContext::IsPlayerAI(int seat)
{
    if (seat < 0 || seat >= kSeats) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    return seats[seat] == HeadlessSeat::Computer;
}

bool HeadlessTableContext::IsPlayerEmpty(int seat)
{
    // A seat out of range counts as empty here, while the human and computer questions assert on
    // it.
    return seat < 0 || seat >= kSeats || seats[seat] == HeadlessSeat::Empty;
}

const char* HeadlessTableContext::GetPlayerName(int seat)
{
    return seat >= 0 && seat < kSeats && seats[seat] != HeadlessSeat::Empty ? names[seat].c_str() : "";
}

int HeadlessTableContext::PickRandomComputerSeat()
{
    if (forcedComputerSeat != -1)
        return forcedComputerSeat;
    // With no computer seated the answer comes before any number is drawn.
    if (std::none_of(std::begin(seats), std::end(seats), [](HeadlessSeat s) { return s == HeadlessSeat::Computer; }))
        return -1;
    // The limit ends the search when the computers sit only at seats the draw below pickSeats
    // cannot reach.
    for (int tries = 0; tries < 1000; ++tries) {
        int seat = RandomBelow(pickSeats);
        if (seats[seat] == HeadlessSeat::Computer)
            return seat;
    }
    return -1;
}

u8* HeadlessTableContext::GetGameSpecificSettings(int game)
{
    return game == m_game && !settings.empty() ? settings.data() : nullptr;
}

void HeadlessTableContext::SeatComputers(int n)
{
    for (int seat = 0; seat < kSeats; ++seat) {
        // Seat 0 is human whatever n is: with n = 4, seats 1 to 3 are computers and any later ones
        // empty. Names already set are kept.
        seats[seat] = seat == 0 ? HeadlessSeat::Human : seat < n ? HeadlessSeat::Computer : HeadlessSeat::Empty;
        if (seat < n && names[seat].empty())
            names[seat] = "Seat " + std::to_string(seat);
    }
    chosenPlayerCount = n;
}

int HeadlessTableContext::GetPlayDelay(int mode)
{
    if (playSpeed < 0)
        return 0;
    // At play speed 2, mode 1 gives 0, mode 2 gives 20, mode 3 gives 45 (the floor, as 30 is less)
    // and any other mode 2.
    switch (mode) {
    case 1: return playSpeed > 4 ? 1 : 0;
    case 2: return playSpeed * 10;
    case 3: return std::max(playSpeed * 15, 45);
    default: return playSpeed;
    }
}

bool HeadlessTableContext::IsReplaying() { return host ? host->IsReplaying() : replaying; }

void HeadlessTableHost::Resume(int ticks)
{
    pending = true;
    lastWait = ticks;
}

void HeadlessTableHost::RunDealScript()
{
    DealHands();
    Resume(0);
}

void HeadlessTableHost::RunPlayCardScript(int seat, CardCode card)
{
    ApplyPlay(seat, card);
    Resume(0);
}

void HeadlessTableHost::RunSweepCardsScript(int) { Resume(0); }

void HeadlessTableHost::SpeakRemark(const SpeechRequest& request, int delayTicks)
{
    spoken.push_back(request);
    Resume(delayTicks);
}

// Nothing is resumed here, so with no other step pending Run stops until CloseStandings is called.
void HeadlessTableHost::ShowStandings()
{
    standingsOpen = true;
    ++standingsShown;
}

void HeadlessTableHost::PlayWinAnimation()
{
    ++celebrations;
    Resume(0);
}

int HeadlessTableHost::DoMessageBox(const char*, const char*, u32 flags)
{
    ++messageBoxes;
    return (flags & MB_YESNO) ? yesNoAnswer : IDOK;
}

bool HeadlessTableHost::Step()
{
    if (!pending || !m_flow)
        return false;
    // Cleared before the call, because NextAction may reach Resume and set it again; clearing it
    // afterwards would lose that step and end Run early.
    pending = false;
    m_flow->NextAction();
    return true;
}

int HeadlessTableHost::Run(int maxSteps)
{
    int steps = 0;
    // The limit is tested first, so a step beyond it is not taken and stays pending for the next
    // call.
    while (steps < maxSteps && Step())
        ++steps;
    return steps;
}

void HeadlessTableHost::CloseStandings()
{
    standingsOpen = false;
    Resume(0);
}
