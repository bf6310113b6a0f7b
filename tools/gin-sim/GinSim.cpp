/*
 * Plays matches by turns between the game flow and seat 0 until enough of them are over. Run steps
 * the flow while it moves by itself; when it stops, Run closes open standings or lets HumanMove
 * act. During the steps the flow calls back into the host overrides and the GinSimGame hooks,
 * which write the transcript, keep the counts and inform the referee. AtStandings sets the flags
 * that make DealHands print new headings and that end Run. Random choices for either seat come
 * from m_random, so the order of its draws shapes the whole run.
 */
#include "GinSim.h"

#include "games/gin/GinComputer.h"

#include <set>
#include <string>

namespace {

constexpr i32 MAX_STEPS = 100000;  // a flow that never waits is stuck
constexpr int LOOP_TAKES = 8;

std::string CardText(const GinCard* card)
{
    // The rank is used directly as the index, so it must be 0 to 13, and the suit 0 to 3.
    static const char* const ranks[] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return std::string(ranks[card->rank]) + "SCDH"[card->suit];
}

std::string CardList(const std::vector<const GinCard*>& cards)
{
    // Each card brings its own leading space, and so does the dash for an empty list, so callers
    // append the result straight after a label.
    if (cards.empty())
        return " -";
    std::string text;
    for (const GinCard* c : cards)
        text += " " + CardText(c);
    return text;
}

// The random seat's generator: seeded from the run's seed, apart from the program's.
i32 SecondSeed(i32 seed) { return static_cast<i32>(static_cast<u32>(seed) + 1u); }

}  // namespace

bool GinSimComputer::TakesUpCard(GinTable& table, i32 seat, bool firstMove)
{
    if (m_sim.IsRandom(seat))
        return m_sim.RandomTakesUpCard(seat);
    return GinComputerPlayer::TakesUpCard(table, seat, firstMove);
}

GinDiscardChoice GinSimComputer::ChooseDiscard(GinTable& table, i32 seat)
{
    if (m_sim.IsRandom(seat))
        return m_sim.RandomDiscard(seat);
    const GinDiscardChoice choice = GinComputerPlayer::ChooseDiscard(table, seat);
    if (choice.spareMended)
        m_sim.CountSpareMend();
    return choice;
}

void GinSimGame::Passed(i32 seat) { m_sim.Passed(seat); }
void GinSimGame::KnockRefused(i32 seat, i32 deadwood) { m_sim.KnockRefused(seat, deadwood); }
void GinSimGame::HandVoided() { m_sim.HandVoided(); }

GinSim::GinSim(const GinSimOptions& options, SimTranscript& transcript)
    : m_options(options), m_out(transcript), m_computer(*this), m_game(*this, *this), m_random(SecondSeed(options.seed))
{
    SetFlow(&m_game);
    // These globals point at members of this object, so only one GinSim can be in use at a time,
    // and the destructor has to clear them.
    ginTable = &m_table;
    ginAI = &m_computer;
    ginGame = &m_game;
}

GinSim::~GinSim()
{
    ginTable = nullptr;
    ginAI = nullptr;
    ginGame = nullptr;
}

bool GinSim::RandomTakesUpCard(i32 seat)
{
    const GinHand& hand = m_table.Player(seat).hand;
    // The refusal is tested first, so a refused card uses up no random number. Swapping the two
    // tests would change the later choices for the same seed.
    return m_table.UpCard() != hand.refusedUpCard && m_random.GetRandom(2) == 0;
}

// A uniform discard; a knock half the time when it would stand (a computer's knock is not checked).
GinDiscardChoice GinSim::RandomDiscard(i32 seat)
{
    GinHand& hand = m_table.Player(seat).hand;
    GinDiscardChoice choice;
    choice.card = hand.At(static_cast<i32>(m_random.GetRandom(static_cast<u32>(hand.Size()))));
    if (m_random.GetRandom(2) == 0) {
        // Deadwood has to be judged on the hand without the discard, so the card is taken out, the
        // rest analyzed and the card put back. With a limit of 10, a rest of 7 knocks and a rest
        // of 0 is also gin.
        hand.RemoveCard(choice.card);
        const i32 deadwood = hand.Analyze();
        hand.AddCard(choice.card);
        choice.knock = deadwood <= m_table.KnockLimit();
        choice.gin = choice.knock && deadwood == 0;
    }
    // Brings the analysis back in line with the full hand after the trial above, as the flow has
    // yet to make the discard.
    hand.Analyze();
    return choice;
}

void GinSim::DealHands()
{
    // Comes before the deal, so that the referee saves the scores the hand starts from and forgets
    // old refusals.
    referee.HandStarts(m_table);
    if (m_newMatch) {
        const GinGameSettings s = m_table.Settings();
        m_out.Print("match %ld kind %s length %d variant %d dealer %d\n", counts.matches + 1,
                    s.matchKind == GIN_MATCH_GAMES ? "games" : "points",
                    s.matchKind == GIN_MATCH_GAMES ? s.games : s.target, s.variant, m_table.Dealer());
        m_newMatch = false;
        m_gameNumber = 0;
    }
    if (m_newGame) {
        m_out.Print("game %d\n", ++m_gameNumber);
        m_newGame = false;
        m_handNumber = 0;
    }
    m_out.Print("hand %d dealer %d\n", ++m_handNumber, m_table.Dealer());
    m_pileTakes = 0;
    std::vector<const GinCard*> order;
    // The deck is listed from its last index down, so order[0] is the first card dealt.
    for (i32 i = GinDeck::SIZE - 1; i >= 0; --i)
        order.push_back(m_table.Deck().At(i));
    m_out.Print("deck%s\n", CardList(order).c_str());
    GinHeadlessHost::DealHands();
    for (i32 seat = 0; seat < 2; ++seat) {
        std::vector<const GinCard*> received;
        // The cards go out in turn, starting with the seat that does not deal. With dealer 1, seat
        // 0 gets order 0, 2 to 18 and seat 1 gets 1, 3 to 19, ten each.
        const i32 first = seat == 1 - m_table.Dealer() ? 0 : 1;
        for (i32 i = first; i < 20; i += 2)
            received.push_back(order[i]);
        m_out.Print("deal %d%s\n", seat, CardList(received).c_str());
    }
    m_out.Print("upcard %s limit %d\n", CardText(m_table.UpCard()).c_str(), m_table.KnockLimit());
}

void GinSim::Passed(i32 seat)
{
    m_out.Print("pass %d\n", seat);
    // The up card is still the refused one at this point; the referee remembers it until the next
    // discard.
    referee.Refused(seat, m_table.UpCard());
}

void GinSim::KnockRefused(i32 seat, i32 deadwood)
{
    ++counts.refused;
    m_out.Print("refused %d deadwood %d limit %d\n", seat, deadwood, m_table.KnockLimit());
}

void GinSim::HandVoided()
{
    ++counts.voids;
    // A voided hand counts as a hand as well, so voids must be subtracted wherever only scored
    // hands are meant.
    ++counts.hands;
    m_out.Print("void\n");
}

void GinSim::FlyToHand(int seat, GinCard* card)
{
    const bool fromPile = m_table.LastDrawFromStock() == 0;
    // Counts takes by both seats together, and a draw from the stock sets it back to 0. HumanMove
    // uses it to notice a card going round.
    m_pileTakes = fromPile ? m_pileTakes + 1 : 0;
    if (fromPile)
        referee.Taken(seat, card);
    m_out.Print("%s %d %s\n", fromPile ? "take" : "draw", seat, CardText(card).c_str());
    GinHeadlessHost::FlyToHand(seat, card);
}

void GinSim::FlyToPile(GinCard* card, bool faceUp)
{
    // A new card on the pile ends both seats' refusals, so a later take is no longer compared with
    // the old up card.
    referee.Discarded();
    m_out.Print("%s %d %s\n", faceUp ? "discard" : "knock", m_table.CurrentSeat(), CardText(card).c_str());
    GinHeadlessHost::FlyToPile(card, faceUp);
}

void GinSim::PrintShow(i32 seat)
{
    const GinHand& hand = m_table.Player(seat).hand;
    const GinPlayer* knocker = m_table.GetKnockerPlayer();
    // Only the hand facing a knocker with deadwood can lay off. Otherwise base stays empty and
    // LaidOffCards marks nothing.
    const bool layOffs = knocker != nullptr && knocker->seat != seat && knocker->hand.GetDeadwood() != 0;
    std::string line = "show " + std::to_string(seat);
    std::set<const GinCard*> laidOff;
    for (i32 m = 0; m < GinHand::MELD_LISTS; ++m) {
        const GinCardList& meld = hand.MeldList(m);
        if (meld.Empty())
            continue;
        const std::vector<const GinCard*> group(meld.Cards().begin(), meld.Cards().end());
        // A card laid off takes the id of the knocker's meld it joins.
        std::vector<const GinCard*> base;
        if (layOffs)
            for (const GinCard* c : knocker->hand.Cards().Cards())
                if (c->meldId == group.front()->meldId)
                    base.push_back(c);
        const std::vector<bool> off = LaidOffCards(group, base);
        std::vector<const GinCard*> own;
        for (size_t k = 0; k < group.size(); ++k)
            if (off[k])
                laidOff.insert(group[k]);
            else
                own.push_back(group[k]);
        if (!own.empty())
            line += " meld" + CardList(own);
    }
    std::vector<const GinCard*> deadwood, laid;
    // Goes through the hand once more, so that deadwood and lay-offs are listed in hand order and
    // not by meld.
    for (const GinCard* c : hand.Cards().Cards())
        if (c->meldId == 0)
            deadwood.push_back(c);
        else if (laidOff.count(c))
            laid.push_back(c);
    line += " deadwood" + CardList(deadwood) + " layoff" + CardList(laid) + " value " + std::to_string(hand.GetDeadwood());
    m_out.Print("%s\n", line.c_str());
}

void GinSim::ShowMelds()
{
    const GinPlayer* knocker = m_table.GetKnockerPlayer();
    if (knocker) {
        PrintShow(knocker->seat);
        PrintShow(1 - knocker->seat);
    }
    // Called without a knocker too, so that the referee can record that case as a violation.
    referee.CheckShow(m_table, m_table.Settings().variant);
}

void GinSim::ShowStandings()
{
    GinHeadlessHost::ShowStandings();
    AtStandings();
}

void GinSim::AtStandings()
{
    ++counts.hands;
    // The flow has already scored the hand here; if seat 0 did not win it, seat 1 is taken as the
    // winner.
    const i32 winner = m_table.Player(0).wonHand ? 0 : 1;
    const GinPlayer& w = m_table.Player(winner);
    const char* how = w.ginBonus ? "gin" : w.undercutBonus ? "undercut" : "knock";
    ++counts.handsWon[winner];
    counts.gins += w.ginBonus != 0;
    counts.undercuts += w.undercutBonus != 0;
    for (i32 seat = 0; seat < 2; ++seat)
        counts.handTotals[seat] += m_table.Player(seat).handTotal;
    m_out.Print("score winner %d how %s points %d bonus %d spade %d total %d games %d %d boxes %d %d\n", winner, how,
                w.handPoints, w.ginBonus + w.undercutBonus, w.spadeDouble, w.handTotal, m_table.Player(0).gameScore,
                m_table.Player(1).gameScore, m_table.Player(0).boxes, m_table.Player(1).boxes);
    if (m_table.IsGameOver()) {
        const i32 gw = m_table.GameWinner();
        const GinPlayer& pw = m_table.Player(gw);
        const GinPlayer& pl = m_table.Player(1 - gw);
        ++counts.games;
        ++counts.gamesWon[gw];
        m_out.Print("gameover winner %d bonus %d boxes %d %d shutout %d total %d match %d %d won %d %d\n", gw,
                    pw.gameBonus, pw.boxes, pl.boxes, pw.shutoutBonus, pw.gameTotal, m_table.Player(0).matchTotal,
                    m_table.Player(1).matchTotal, m_table.Player(0).gamesWon, m_table.Player(1).gamesWon);
        m_newGame = true;
    }
    if (m_table.IsMatchOver()) {
        const i32 mw = m_table.MatchWinner();
        // A negative winner means a tie and must not reach matchesWon as an index.
        if (mw < 0) {
            ++counts.matchesTied;
            m_out.Print("matchover winner tie\n");
        } else {
            ++counts.matchesWon[mw];
            m_out.Print("matchover winner %d\n", mw);
        }
        ++counts.matches;
        m_newMatch = true;
        // Only sets a flag, since this runs inside a step of the flow; Run sees it after its
        // stepping loop ends.
        m_done = counts.matches >= m_options.matches;
    }
}

// Seat 0 takes the computer's decisions on its own hand (or the random seat's) as the human's moves.
bool GinSim::HumanMove()
{
    GinTable& t = m_table;
    GinHand& hand = t.Player(0).hand;
    const i32 phase = t.Phase();
    if (t.CurrentSeat() != 0)
        return false;
    if (phase == GIN_PHASE_FIRST_MOVE || phase == GIN_PHASE_DRAW) {
        bool take = IsRandom(0) ? RandomTakesUpCard(0) : GinComputer(t, hand).WantsUpCard(t.KnockLimit());
        // Two seats of one mind can pass one card to and fro for ever: seat 0 gives in.
        if (take && m_pileTakes >= LOOP_TAKES) {
            // After eight pile takes in a row seat 0 passes or draws instead. A stock draw resets
            // m_pileTakes and breaks the circle.
            take = false;
            ++counts.loops;
        }
        if (take && m_game.TakeUpCard())
            return true;
        // Reached when the card is not wanted or when TakeUpCard returned false. Only the first
        // move can pass; later the seat must draw.
        return phase == GIN_PHASE_FIRST_MOVE ? passEnabled && m_game.Pass() : m_game.DrawFromStock();
    }
    if (phase == GIN_PHASE_FIRST_DISCARD || phase == GIN_PHASE_DISCARD) {
        GinDiscardChoice choice;
        if (IsRandom(0)) {
            choice.card = hand.At(static_cast<i32>(m_random.GetRandom(static_cast<u32>(hand.Size()))));
            // Unlike RandomDiscard, this does not look at the limit, so the random human seat can
            // try knocks that the game refuses.
            choice.knock = m_random.GetRandom(2) == 0;
        } else {
            choice = GinComputer(t, hand).PickDiscard();
            if (choice.spareMended)
                CountSpareMend();
        }
        // The knock is announced before the discard that carries it out, and only while the table
        // allows one.
        if (choice.knock && knockEnabled)
            m_game.Knock();
        return m_game.Discard(choice.card);
    }
    return false;
}

bool GinSim::Run()
{
    GinGameSettings s = m_table.Settings();
    s.skill = m_options.skill;
    s.variant = static_cast<u8>(m_options.variant);
    s.matchKind = static_cast<u8>(m_options.matchKind);
    if (m_options.matchKind == GIN_MATCH_GAMES)
        s.games = static_cast<u8>(m_options.length);
    else
        s.target = m_options.length;
    m_table.StoreSettings(s);
    m_game.NewMatch();
    while (!m_done) {
        // The cards are checked after each step that reports progress, so a violation shows up
        // close to the move that caused it.
        for (i32 steps = 0; steps < MAX_STEPS && Step(); ++steps)
            referee.CheckCards(m_table);
        // Leaves before the last standings are closed, so no further match is begun.
        if (m_done)
            break;
        if (standingsOpen) {
            CloseStandings();
            continue;
        }
        // The flow waits, no standings are open and seat 0 has no move it can make, so the run is
        // stuck.
        if (!HumanMove())
            return false;
    }
    return true;
}
