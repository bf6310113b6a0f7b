#pragma once
// The animation of one card played in War, run as the room script's sub-script after the state
// has already made the play: the card flies from the stock to the table; a tie announces the war
// and puts the face-down cards out; a decided battle shows both cards a moment, lets a piece of
// the winner fire at one of the loser's after a war or a close battle (a war's shot hits, and
// the crossing figure may march past), turns the face-down cards up and sends every card to the
// winner's stock. Stopping it early loses nothing: the next refresh shows the record.
#include "card/TableScript.h"
#include "games/war/WarHost.h"

class vekActor;

// The script's states.
enum WarPlayState : i32 {
    WAR_PLAY_START = 0,
    WAR_PLAY_WAR_SOUND = 10,
    WAR_PLAY_WAR_REMARK = 15,
    WAR_PLAY_PUT_DOWN = 16,
    WAR_PLAY_SHOW_BATTLE = 20,
    WAR_PLAY_TURN_UP = 30,
    WAR_PLAY_COLLECT = 40,
    WAR_PLAY_BATTLE_REMARK = 100,
    WAR_PLAY_AIM = 105,
    WAR_PLAY_FIRE = 110,
    WAR_PLAY_IMPACT = 120,
    WAR_PLAY_IMPACT_CELS = 130,
    WAR_PLAY_CROSSING = 140,
    WAR_PLAY_AFTER_CROSSING = 150,
    WAR_PLAY_REPLACE = 160,
    WAR_PLAY_REPLACED = 170,
    WAR_PLAY_END = 1000,
};

class WarPlayACardScript : public TableScript {
public:
    explicit WarPlayACardScript(const WarPlay& play);
    void HandleState() override;

private:
    void MoveCardToTable(int seat, int index, CardCode card, bool faceDown);
    void PutDownNextCard();
    void ShowBattle();
    void Remark(int kind, i32 next);
    void Fire();
    void ShowImpactCel();
    void StartCrossing();
    void AfterCrossing();
    void Replace();
    void TurnUpNextCard();
    void CollectNextCard();

    WarPlay m_play;
    int m_loser = -1;
    int m_shooter = 0;
    int m_target = 0;
    int m_frame = 0;
    int m_impactFrame = 0;
    i32 m_impactView = 0;
    i32 m_impactX = 0;
    i32 m_impactY = 0;
    bool m_replace = false;
    vekActor* m_replacedPiece = nullptr;
    // Counted at the start of each state.
    int m_counts[WAR_NUM_SEATS] = {};
    bool m_war = false;
    bool m_manyCards = false;
};
