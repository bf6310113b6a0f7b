/*
 * Stands between the Skat flow and SkatHeadlessHost: each overridden call writes its transcript
 * line, updates the counts and passes the work on. DealHands begins a hand and clears the flags
 * that keep its one-time lines from repeating. AfterAction compares the stage before an action
 * with the state after it to tell what happened in the auction, the declaration or a concession.
 * The trick scripts write the cards, and ShowScoreDialog closes the hand through EndOfHand, which
 * holds the state's score against RecountHand. Whatever does not agree goes to Violation, and the
 * run continues.
 */
#include "SimTable.h"

#include "games/skat/SkatGame.h"
#include "games/skat/SkatResources.h"
#include "games/skat/SkatState.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

SkatState& S() { return *skatState; }

bool IsHumanPlayer(int p) { return GetTableContext().IsPlayerHuman(SkatState::PlayerToSeat(p)); }

const char* AnnounceWord(i32 mask)
{
    // The mask is compared whole, so whatever is not one of the three cases reads as open.
    switch (mask) {
    case 0: return "none";
    case SKATA_SCHNEIDER: return "schneider";
    case SKATA_SCHWARZ: return "schwarz";
    default: return "open";
    }
}

}  // namespace

std::string SimSkatCard(CardCode card)
{
    if (card == EMPTY_CARD)
        return "-";
    // Both tables are indexed by the card layer's numbers: ranks below 7 have no text, and suit 0
    // gives a question mark.
    static const char* const kRanks[15] = {"", "", "", "", "", "", "", "7", "8", "9", "10", "J", "Q", "K", "A"};
    static const char kSuits[] = "?CDHS";
    const int rank = GetRank(card), suit = GetSuit(card);
    return std::string(rank >= 0 && rank < 15 ? kRanks[rank] : "?") + (suit >= 0 && suit < 5 ? kSuits[suit] : '?');
}

std::string SimSkatCards(const CardCode* cards, int n)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += (i ? " " : "") + SimSkatCard(cards[i]);
    return text;
}

const char* SimContractWord(i32 contract)
{
    static const char* const kWords[] = {"NONE", "NULL", "CLUBS", "SPADES", "HEARTS", "DIAMONDS", "GRAND", "RAMSCH"};
    return contract >= 0 && contract <= SKATCT_RAMSCH ? kWords[contract] : "?";
}

void SimTable::Violation(const std::string& what)
{
    ++counts.violations;
    m_transcript.Print("# violation: %s\n", what.c_str());
    // The transcript gets every violation but stderr only the first ten. Finished games are
    // counted at their end, so the one in progress is games + 1.
    if (counts.violations <= 10)
        std::fprintf(stderr, "skat-sim: %s (game %d hand %d)\n", what.c_str(), counts.games + 1, S().GetHandNumber());
}

void SimTable::Note(const std::string& line, const char* event)
{
    m_transcript.Print("%s\n", line.c_str());
    // A null event writes the line without adding to the summary.
    if (event)
        ++counts.events[event];
}

void SimTable::DealHands()
{
    // The cards must be dealt before the record is read for the lines below.
    SkatHeadlessHost::DealHands();
    const SkatStateRecord& r = S().GetRecord();
    m_declared = m_concededNoted = m_claimed = m_handScored = false;
    m_transcript.Print("hand %d dealer %d\n", r.handNumber, r.dealer);
    m_transcript.Print("deck %s\n", SimSkatCards(r.deck, SKAT_DECK_SIZE).c_str());
    for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
        m_transcript.Print("deal %d %s\n", p, SimSkatCards(r.players[p].dealtHand, SKAT_HAND_SIZE).c_str());
    m_transcript.Print("skat %s\n", SimSkatCards(r.skat, SKAT_SKAT_SIZE).c_str());
}

// Called with the stage from before the action, while the state already shows its result. One
// action can yield two lines, such as the last pass and the declarer it settles.
void SimTable::AfterAction(i32 stageBefore)
{
    SkatState& s = S();
    const SkatLastEvent event = s.GetLastEvent();
    const i32 stage = s.GetGameStage();
    // Relies on the auction stages lying next to each other in the numbering, with
    // SKAT_GS_NO_BIDS_YET as the last.
    const bool auction = stageBefore >= SKAT_GS_AUCTION_FM && stageBefore <= SKAT_GS_NO_BIDS_YET;
    if (event.situation >= 2 && event.situation <= 6 && (auction || stageBefore == SKAT_GS_RAMSCH_GRAND_BID)) {
        const int p = event.player;
        // The grand bid shares its situation numbers with the auction: here 6 is a take and the
        // others a pass, while in the auction 4 to 6 are all passes.
        if (stageBefore == SKAT_GS_RAMSCH_GRAND_BID)
            Note("grandbid " + std::to_string(p) + (event.situation == 6 ? " take" : " pass"),
                 event.situation == 6 ? "grand bid taken" : nullptr);
        else if (event.situation == 2)
            Note("bid " + std::to_string(p) + " " + std::to_string(s.GetBid()), nullptr);
        else if (event.situation == 3)
            Note("hold " + std::to_string(p) + " " + std::to_string(s.GetBid()), nullptr);
        else
            Note("pass " + std::to_string(p), nullptr);
        // The auction is over when the stage has moved on to the skat; a Ramsch stage must be
        // ruled out, since its exchange has no declarer who won a bid.
        if (auction && (stage == SKAT_GS_PICKUP_SKAT || stage == SKAT_GS_EXCHANGE_SKAT) &&
            s.GetRamschStage() == RAMSCH_GS_NONE)
            Note("declarer " + std::to_string(s.GetDeclarer()) + " bid " + std::to_string(s.GetBid()), nullptr);
        else if (auction && s.GetContract() == SKATCT_RAMSCH)
            Note(s.GetRamschVersion() == SKATR_SCHIEBERAMSCH ? "allpass schieberamsch" : "allpass ramsch",
                 s.GetRamschVersion() == SKATR_SCHIEBERAMSCH ? "schieberamsch" : "ramsch");
        else if (stageBefore == SKAT_GS_NO_BIDS_YET && (stage == SKAT_GS_DEAL_CARDS || stage == SKAT_GS_GAME_OVER)) {
            Note("allpass redeal", "redeal");
            ++counts.redeals;
        }
    }
    // Written once, on the step from choosing the contract to play. A Ramsch is left out because
    // nobody declares it.
    if (!m_declared && stage == SKAT_GS_PLAYING && s.GetContract() != SKATCT_RAMSCH &&
        stageBefore == SKAT_GS_CHOOSE_CONTRACT) {
        m_declared = true;
        const i32 contract = s.GetContract();
        Note("contract " + std::to_string(s.GetDeclarer()) + " " + SimContractWord(contract) + " announce " +
                 AnnounceWord(s.GetAnnouncements()) + " hand " + (s.IsHandGame() ? "1" : "0"),
             s.GetAnnouncements() ? "announcement" : nullptr);
        if (s.IsHandGame())
            ++counts.events["hand game"];
    }
    // The same conceded player stays in the state through scoring, so the flag holds the line to
    // one a hand. A declarer giving up before play is told apart from a schenken during play by
    // the stage before.
    if (!m_concededNoted && stage == SKAT_GS_SCORING && s.GetConcededPlayer() >= 0) {
        m_concededNoted = true;
        const int p = s.GetConcededPlayer();
        if (p == s.GetDeclarer() && stageBefore == SKAT_GS_CHOOSE_CONTRACT) {
            Note("concede " + std::to_string(p), "declarer concedes");
        } else if (stageBefore == SKAT_GS_PLAYING) {
            std::string line = "schenken " + std::to_string(p) + " trick " + std::to_string(s.GetTrickNumber());
            const int leader = s.GetLeader(0);
            for (int i = 0; i < SKAT_NUM_PLAYERS; ++i) {
                // Goes round from the leader and skips players without a card, so an unfinished
                // trick lists just the cards laid.
                const int q = (leader + i) % SKAT_NUM_PLAYERS;
                const CardCode c = s.GetTrickCard(q, 0);
                if (c != EMPTY_CARD)
                    line += " " + std::to_string(q) + ":" + SimSkatCard(c);
            }
            Note(line, "schenken");
        }
    }
}

void SimTable::RunPlayScript(int player, CardCode card, bool saysKontra)
{
    if (saysKontra) {
        // The multiplier already includes this doubling, so above 2 means re. SimHuman::Play reads
        // it before speaking and therefore tests for 2.
        const bool re = S().GetMultiplier() > 2;
        Note(std::string(re ? "re " : "kontra ") + std::to_string(player) + " trick " + std::to_string(S().GetTrickNumber()),
             re ? "re" : "kontra");
    }
    // Only computer players' cards count as choices.
    if (!IsHumanPlayer(player))
        ++counts.cardChoices;
    SkatHeadlessHost::RunPlayScript(player, card, saysKontra);
}

// Tricks are numbered from 1, the record's arrays from 0. A claimed trick was not played in turn,
// so the winner is listed first and the others by number: winner 1 gives 1, 0, 2. A played trick
// goes round from its leader: leader 2 gives 2, 0, 1.
void SimTable::TrickLine(int t, bool claimed)
{
    SkatState& s = S();
    const SkatStateRecord& r = s.GetRecord();
    const int winner = r.trickWinner[t - 1];
    int order[SKAT_NUM_PLAYERS];
    if (claimed) {
        order[0] = winner;
        for (int p = 0, i = 1; p < SKAT_NUM_PLAYERS; ++p)
            if (p != winner)
                order[i++] = p;
    } else {
        const int leader = s.GetLeader(t);
        for (int i = 0; i < SKAT_NUM_PLAYERS; ++i)
            order[i] = (leader + i) % SKAT_NUM_PLAYERS;
    }
    std::string line = "trick " + std::to_string(t);
    for (int p : order)
        line += " " + std::to_string(p) + ":" + SimSkatCard(r.players[p].playedCards[t - 1]);
    m_transcript.Print("%s won %d\n", line.c_str(), winner);
}

// Hands, played cards and the skat together must make up the deck exactly. A card left in the hand
// after being played shows up as a duplicate, and a lost one as a wrong count.
void SimTable::CheckCards()
{
    const SkatStateRecord& r = S().GetRecord();
    std::vector<CardCode> all;
    for (const SkatPlayerRecord& p : r.players) {
        for (CardCode c : p.hand)
            if (c != EMPTY_CARD)
                all.push_back(c);
        for (CardCode c : p.playedCards)
            if (c != EMPTY_CARD)
                all.push_back(c);
    }
    for (CardCode c : r.skat)
        if (c != EMPTY_CARD)
            all.push_back(c);
    // Sorted so that equal cards lie side by side, which adjacent_find needs.
    std::sort(all.begin(), all.end());
    if (all.size() != SKAT_DECK_SIZE || std::adjacent_find(all.begin(), all.end()) != all.end() ||
        !std::all_of(all.begin(), all.end(), IsSkatCard))
        Violation("the cards are not each in one place after trick " + std::to_string(r.trickNumber));
}

void SimTable::RunTakeTrickScript()
{
    // Done before the script is passed on, while the finished trick is still the current one.
    if (S().IsTrickOver()) {
        TrickLine(S().GetTrickNumber(), false);
        CheckCards();
    }
    SkatHeadlessHost::RunTakeTrickScript();
}

void SimTable::RunExchangeSkatScript(CardCode card1, CardCode card2)
{
    SkatState& s = S();
    const int p = s.GetCurrentPlayer();
    // The human's exchange is left out because SimHuman has already noted it.
    if (s.GetGameStage() == SKAT_GS_EXCHANGE_SKAT && !IsHumanPlayer(p)) {
        if (s.GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT) {
            // In a push GetReceivedSkat holds what the player was handed and GetSkat what he
            // passes on; in an ordinary pickup GetOriginalSkat takes the place of the first.
            if (s.GetTookRamschSkat(p))
                Note("push " + std::to_string(p) + " took " + SimSkatCards(s.GetReceivedSkat(), 2) + " gave " +
                         SimSkatCards(s.GetSkat(), 2),
                     "push taken");
            else
                Note("push " + std::to_string(p) + " unseen", "push unseen");
        } else if (s.IsHandGame()) {
            Note("handgame " + std::to_string(p), nullptr);
        } else {
            Note("pickup " + std::to_string(p) + " " + SimSkatCards(s.GetOriginalSkat(), 2) + " discard " +
                     SimSkatCards(s.GetSkat(), 2),
                 nullptr);
        }
    }
    SkatHeadlessHost::RunExchangeSkatScript(card1, card2);
}

void SimTable::RunFinishEarlyScript(CardCode card1, CardCode card2)
{
    // Read before the script runs, as the loop below needs the trick in which the claim was made.
    // A claim in trick 7 then writes tricks 7 to 10.
    const int claimer = S().GetCurrentPlayer(), trick = S().GetTrickNumber();
    Note("claim " + std::to_string(claimer) + " trick " + std::to_string(trick), "claim");
    m_claimed = true;
    SkatHeadlessHost::RunFinishEarlyScript(card1, card2);
    for (int t = trick; t <= SKAT_HAND_SIZE; ++t)
        TrickLine(t, true);
}

int SimTable::DoMessageBox(const char* text, const char* caption, u32 flags)
{
    SkatHeadlessHost::DoMessageBox(text, caption, flags);
    if (!(flags & MB_YESNO))
        return IDOK;
    // An answer set ahead serves one question only, and is cleared so that the next one gets the
    // default yes.
    const int answer = nextAnswer >= 0 ? nextAnswer : IDYES;
    nextAnswer = -1;
    // The question is known only by its text. An accepted claim is noted by RunFinishEarlyScript,
    // so only a refusal is written here.
    if (answer != IDYES && std::strcmp(text, GetText(SKAT_TEXT_CLAIM_QUESTION)) == 0)
        Note("claim " + std::to_string(S().GetCurrentPlayer()) + " trick " + std::to_string(S().GetTrickNumber()) +
                 " declined",
             "claim declined");
    return answer;
}

void SimTable::ShowScoreDialog()
{
    SkatHeadlessHost::ShowScoreDialog();
    // The flag lets a hand be scored once even if the dialog is shown again, and a hand without a
    // contract has nothing to score.
    if (!m_handScored && S().GetContract() != SKATCT_NONE)
        EndOfHand();
    m_handScored = true;
    if (S().GetGameStage() == SKAT_GS_GAME_OVER) {
        const int winner = S().GetGameWinner();
        m_transcript.Print("end winner %s\n", winner < 0 ? "none" : std::to_string(winner).c_str());
        ++counts.games;
        // A negative winner stands for a tied game.
        if (winner < 0)
            ++counts.ties;
        else
            ++counts.wins[winner];
    }
}

// Writes the hand's figures, adds its changes to the totals and makes two checks: the state's
// score against the recount, and the card points of a played-out hand against 120. The figures
// come from ScoreHand; the tricks and points of a declared game are added up here from the record.
void SimTable::EndOfHand()
{
    SkatState& s = S();
    const SkatStateRecord& r = s.GetRecord();
    SkatScoreFigures figures;
    i32 changes[SKAT_NUM_PLAYERS] = {};
    s.ScoreHand(false, nullptr, changes, nullptr, &figures);
    const int skat = s.GetSkatPoints();
    const i32 contract = r.contract;
    if (contract == SKATCT_RAMSCH) {
        std::string line = "ramsch points";
        for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
            line += " " + std::to_string(s.GetPointsTakenBy(p, false));
        line += " skat " + std::to_string(skat) + " last " + std::to_string(r.trickWinner[SKAT_HAND_SIZE - 1]);
        if (s.IsDurchmarsch()) {
            line += " durchmarsch " + std::to_string(s.GetDurchmarschPlayer());
            ++counts.events["durchmarsch"];
        } else {
            line += " losers";
            for (int i = 0; i < figures.rankedCount; ++i)
                line += " " + std::to_string(figures.ranking[i]);
        }
        line += " loserpoints " + std::to_string(figures.loserPoints) + " notrick " +
                std::to_string(s.GetNumPlayersWithoutTricks()) + " unseen " + std::to_string(s.GetRamschNumSkatPasses()) +
                " factor " + std::to_string(figures.jungfrauFactor * figures.schiebeFactor);
        m_transcript.Print("%s\n", line.c_str());
    } else {
        int tricks[SKAT_NUM_PLAYERS] = {}, points[SKAT_NUM_PLAYERS] = {};
        // Stops before the trick in progress, so a hand that ended early counts only its completed
        // tricks.
        for (int t = 0; t < SKAT_HAND_SIZE && t < r.trickNumber - 1; ++t) {
            const int w = r.trickWinner[t];
            if (w < 0 || w >= SKAT_NUM_PLAYERS)
                continue;
            ++tricks[w];
            for (const SkatPlayerRecord& p : r.players)
                points[w] += SkatState::GetCardPoints(GetRank(p.playedCards[t]));
        }
        const int d = r.declarer;
        const int opponents = points[(d + 1) % 3] + points[(d + 2) % 3];
        // After an opponent's concession the declarer gets all the opponents did not take. This
        // includes the skat, which the line also shows by itself.
        const int declarer = s.DidOpponentConcede() ? 120 - opponents : points[d];
        // A declarer who gives up plays no card, so the hand has no points to show; the score
        // comes from the contract's base value alone, which the scoring figures leave unset.
        if (s.DidDeclarerConcede()) {
            m_transcript.Print("value conceded %s base %d\n", SimContractWord(contract), s.GetBaseValue(contract));
        } else {
            m_transcript.Print("points declarer %d opponents %d skat %d tricks %d %d\n", declarer, opponents, skat,
                               tricks[d], tricks[(d + 1) % 3] + tricks[(d + 2) % 3]);
            // Null has a fixed value, so there are no matadors or levels to list.
            if (contract == SKATCT_NULL)
                m_transcript.Print("value null %d\n", figures.gameValue);
            else
                m_transcript.Print("value matadors %s %d game %d hand %d schneider %d schwarz %d open %d level %d "
                                   "base %d value %d\n",
                                   figures.withMatadors ? "with" : "without", figures.matadors, figures.levelSteps[0],
                                   figures.levelSteps[1], figures.levelSteps[2], figures.levelSteps[3],
                                   figures.levelSteps[4], figures.level, figures.baseValue, figures.gameValue);
        }
        m_transcript.Print("outcome %s %s multiplier %d\n", figures.won ? "won" : "lost", figures.made ? "made" : "overbid",
                           r.multiplier);
    }
    m_transcript.Print("score %d %d %d totals %d %d %d\n", changes[0], changes[1], changes[2], s.GetScore(0), s.GetScore(1),
                       s.GetScore(2));
    ++counts.hands;
    ++counts.contracts[SimContractWord(contract)];
    for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
        counts.totals[p] += changes[p];
    // The recount sees only the record and the rules, so an error in the state's scoring shows as
    // a difference in one of the three changes.
    const SimHandCount recount = RecountHand(r, m_rules);
    if (!std::equal(changes, changes + SKAT_NUM_PLAYERS, recount.changes))
        Violation("the score " + std::to_string(changes[0]) + " " + std::to_string(changes[1]) + " " +
                  std::to_string(changes[2]) + " is not the recount " + std::to_string(recount.changes[0]) + " " +
                  std::to_string(recount.changes[1]) + " " + std::to_string(recount.changes[2]));
    // The trick number stands one past the last trick only when all ten are complete. A conceded
    // hand is left out because its remaining cards belong to no trick.
    if (r.concededPlayer < 0 && r.trickNumber == SKAT_HAND_SIZE + 1) {
        int total = skat;
        for (int t = 1; t <= SKAT_HAND_SIZE; ++t)
            total += s.GetTrickPoints(t);
        if (total != 120)
            Violation("a played-out hand holds " + std::to_string(total) + " points");
    }
}
