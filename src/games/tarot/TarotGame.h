#pragma once
// The game flow of French Tarot: each step looks at the record, starts the one next thing (the
// deal, a bid, the chien, the discard, a declaration, a card, the sweep, the scoring, the
// standings) and ends by asking the host to come back. It keeps nothing of its own: the step
// flags of the record make each step happen once however often the flow is re-entered.
#include "card/CardCodes.h"
#include "card/TableHost.h"
#include "games/tarot/TarotDecisions.h"
#include "games/tarot/TarotHost.h"
#include "veklib/platform/Object.h"

#include <string>
#include <type_traits>

struct SpeechRequest;

class TarotGame : public Object, public TableFlow {
public:
    TarotGame(TarotHost& host, TarotDecisions& decisions) : m_host(host), m_decisions(decisions) {}
    // A host that also decides for the computer seats (the room's, made before its computer player).
    template <class Host>
        requires std::is_base_of_v<TarotHost, Host> && std::is_base_of_v<TarotDecisions, Host>
    explicit TarotGame(Host& host) : TarotGame(host, host)
    {
    }
    ~TarotGame() override = default;

    void NewGame();
    void NextAction() override { DoNextAction(); }
    void DoNextAction();

    void RecordBid(int seat, int bid);
    void StartPlayCard(int seat, CardCode card);
    void TransferChienCard(CardCode card, bool withSound);
    void FinishChienExchange();
    void TransferPoigneeCard(CardCode card);
    void FinishPoigneeView();
    int CollectTrick();
    void RecordHandStatistics();
    void RecordGameStatistics();
    // The deal's last step: the settings file's preset hands, chien, dealer and leader, then the
    // SUMMARY lines that paste back as those keys.
    void ReadPresetDeal();

    // The continue button of the chien shown (phase 3), the discarded trumps shown (6) and a
    // poignee shown (8).
    void PressContinue();
    // The standings' OK: the next hand, a new game, or back from a replay to the real game.
    void CloseStandings();
    // The sweep's remark on the trick's talk event, which it consumes.
    bool TakeTrickRemark(SpeechRequest* request);

private:
    void EndOfHand();
    // Back from a replay to the real game, whose standings show again.
    void EndReplay();
    bool Declarations();
    void Play();
    bool CollectCurrentTrick();
    bool ChienExchange();
    // A computer acts on the second call; the first waits the thinking pause.
    bool TakePause();
    int ThinkingPause() const;

    TarotHost& m_host;
    TarotDecisions& m_decisions;
};

// The room makes it and keeps it here while it lives.
extern TarotGame* tarotGame;

// The seat names of the debug lines: "SOUTH", "WEST", "NORTH", "EAST".
const char* GetTarotSeatName(int seat);
// The SUMMARY lines of a deal, which paste back into the settings file as its preset keys.
struct TarotRecord;
std::string GetTarotDealSummary(const TarotRecord& record);
// Card words of the settings file and the debug lines ("10H", "VC", "21T", "1E").
std::string GetTarotCardText(CardCode card);
