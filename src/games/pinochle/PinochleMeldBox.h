#pragma once
// The meld box on the table: the human declares a meld in it and then reviews every player's
// melds. In the four-seat games Find adds the next kind of meld the finder sees (the selected
// cards first), Accept sends the meld, and OK, enabled once everybody has melded, closes the
// review, in which the pointer over a player's cards shows that player's melds and a tile under
// the pointer marks its cards. In two-hand the human selects cards and accepts them with one
// button; no move is sent. One view on the table's plane with its buttons, lines and twelve
// tiles of three views each (the kind, a suit or rank, a multiplier); it follows the game's
// meld-box fields.
#include "veklib/vekButton.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <memory>

class PinochleGame;
class PinochleMeldBox;
class PinochlePlayer;
class vekPlane;

// A button of the box; its click tells the box, which finds its role by its place.
class PinochleMeldButton : public vekButton {
public:
    explicit PinochleMeldButton(PinochleMeldBox& box) : m_box(box) {}
    void Click() override;

private:
    PinochleMeldBox& m_box;
};

class PinochleMeldBox : public vekView {
public:
    static constexpr i32 kX = 188;
    static constexpr i32 kY = 115;
    // The buttons' offsets from the box, which tell their roles.
    static constexpr i32 kButtonDx = 230;
    static constexpr i32 kFindDy = 89;
    // Find and Accept alike, one above the other with a gap between them.
    static constexpr i32 kAcceptDy = 123;
    static constexpr i32 kTwoHandDx = 222;
    static constexpr i32 kTwoHandDy = 113;

    PinochleMeldBox(PinochleGame& game, vekPlane* plane);
    ~PinochleMeldBox() override;
    PinochleMeldBox(const PinochleMeldBox&) = delete;
    PinochleMeldBox& operator=(const PinochleMeldBox&) = delete;

    // The current player declares (the four-seat games) or melds after a won trick (two-hand).
    void OpenHumanMeld();
    void OpenTwoHandMeld();
    // Shown or hidden as the game's box is, the shown player's tiles and the OK button brought
    // in line with the game.
    void Update();

    void Show() override;
    void Hide() override;
    void HandleEvent(vekEvent* event) override;
    void ButtonClicked(PinochleMeldButton* button);

    void FillTiles(PinochlePlayer* player);
    void HideTiles();
    void UpdateMeldTitle(PinochlePlayer* player);
    // The hint of the player's meld entry; in review its cards are marked first.
    std::string HintText(PinochlePlayer* player, int entry);

    PinochleMeldButton& FindButton() { return m_find; }
    PinochleMeldButton& AcceptButton() { return m_accept; }
    PinochleMeldButton& OkButton() { return m_ok; }
    PinochleMeldButton& TwoHandButton() { return m_twoHand; }
    vekText& Title() { return m_title; }
    vekText& Label() { return m_label; }
    vekText& Hint() { return m_hint; }
    vekView& KindTile(int slot) { return m_tiles[slot][0]; }
    vekView& SymbolTile(int slot) { return m_tiles[slot][1]; }
    vekView& MultipleTile(int slot) { return m_tiles[slot][2]; }
    // The meld-list entry a slot shows.
    int EntryOf(int slot) const { return m_entryOf[slot]; }

private:
    void Find();
    void Accept();
    void Ok();
    void TwoHandAccept();
    void ClearHint();
    void MarkMeldCards(PinochlePlayer* player, int entry);
    void SetButtonShown(vekButton& button, bool shown);
    bool TwoHand() const;
    // The player whose melds the tiles show.
    PinochlePlayer* Shown() const;

    PinochleGame& m_game;
    PinochleMeldButton m_find;
    PinochleMeldButton m_accept;
    PinochleMeldButton m_ok;
    PinochleMeldButton m_twoHand;
    vekText m_title;
    vekText m_label;
    vekText m_hint;
    vekView m_tiles[12][3];
    int m_entryOf[12] = {};
    int m_tilesShown = 0;
    int m_hovered = -1;
};
