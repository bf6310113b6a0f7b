/*
 * Draws one seat from skatState: the figure, the text and tags on its plaque, the hand, the card
 * in the trick and the playing hints. Refresh is the main path: it clears m_revealed, lets the
 * update methods show parts through Reveal, and then hides the parts that were not revealed.
 * UpdatePlaqueText and UpdateTags also work outside a refresh, where Reveal only places and shows.
 * Cards are borrowed from skatDisplay's pool, while tags, plaque texts, contract symbol and hints
 * belong to the seat. Tags carry a tooltip explaining the declarer's announcement.
 */
#include "games/skat/SkatPlayerDisplay.h"

#include "card/CardRoom.h"
#include "card/MoveFeature.h"
#include "card/TableContext.h"
#include "card/TableLayout.h"
#include "card/TableText.h"
#include "games/skat/SkatCardDisplay.h"
#include "games/skat/SkatDisplay.h"
#include "games/skat/SkatDisplayResources.h"
#include "games/skat/SkatResources.h"
#include "games/skat/SkatState.h"
#include "base/MessageTexts.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "veklib/vekEvent.h"
#include "veklib/vekRect.h"
#include "veklib/vekText.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr i32 kCharacterPriority = 100;
// The plaque's parts stack from here: texts at 301, tags at 302, the contract symbol at 310, with
// the tooltip far above at 1000.
constexpr i32 kPlaquePriority = kCharacterPriority + 200;
// The first card of a hand; each next one lies two above it.
constexpr i32 kHandPriority = 20;
constexpr i32 kPlaqueWidth = 104;
constexpr i32 kPlaqueFont = 31;
constexpr i32 kTooltipWidth = 125;
constexpr i32 kTooltipFont = 4;
constexpr i32 kTooltipPriority = 1000;

Character* CharacterOf(int player)
{
    return shell ? shell->GetCharacter(SkatState::PlayerToSeat(player)) : nullptr;
}

SkatSeatLayout LayoutOf(int player)
{
    SkatSeatLayout layout{};
    SkatDisplay::GetSeatLayout(player, &layout);
    return layout;
}

// Falls back to 104 when there is no figure, no plaque, or a plaque whose rectangle has no width
// yet. Init takes 12 off for the text, which gives 92 in that case.
i32 PlaqueWidth(const Character* character)
{
    const Plaque* plaque = character ? character->GetPlaque() : nullptr;
    const i32 width = plaque ? plaque->GetRect().right - plaque->GetRect().left : 0;
    return width > 0 ? width : kPlaqueWidth;
}

bool IsHuman(int player) { return GetTableContext().IsPlayerHuman(SkatState::PlayerToSeat(player)); }

// The height of 16 is a start value; LayOutPlaqueText sets it to the font's line height.
vekText* MakePlaqueText(i32 width)
{
    auto* text = new vekText;
    text->InitText("", kPlaqueFont, width, 16, 0, 0, kPlaquePriority + 1, kAlignLeft | kAlignVCenter, -1);
    text->Hide();
    return text;
}

// The figure stands at its place with its plate and name; what is already so is left alone, so
// that a refresh of a still table asks for no redraw.
void PlaceCharacter(Character* character, const SkatSeatLayout& layout)
{
    // The foot of the own hand reaches down over the player's own look.
    LaySeatFigureUnderHands(*character, kHandPriority);
    if (character->GetX() != layout.characterX || character->GetY() != layout.characterY)
        character->SetPosition(layout.characterX, layout.characterY);
    if (!character->IsShown())
        character->Show(false, 0);
    Plaque* plaque = character->GetPlaque();
    if (plaque && !plaque->IsVisible())
        plaque->Update(0);
}

}  // namespace

// ---- Tags ----

SkatPlaqueTag::~SkatPlaqueTag()
{
    delete tooltipBox;
    delete tooltipText;
}

void SkatPlaqueTag::Init()
{
    vekView::Init();
    // The null checks let Init run again without making a second box or text.
    if (!tooltipBox) {
        tooltipBox = new vekRect;
        tooltipBox->Init(0, 0, 0, 0, kTooltipPriority, -1);
        tooltipBox->SetFillColor(252, 248, 199);
        tooltipBox->Hide();
    }
    if (!tooltipText) {
        tooltipText = new vekText;
        tooltipText->InitText("", kTooltipFont, 0, 0, 0, 0, 4, kAlignHCenter | kAlignVCenter, -1);
        tooltipText->Hide();
    }
}

// Only the three announcement tags explain themselves. The same two tag objects also show
// positions and Kontra, so the picture decides; moving off the tag takes the tooltip down.
void SkatPlaqueTag::OnMouseMove(vekEvent* event)
{
    const i32 view = GetView();
    if (event && IsVisible() && ContainsEvent(event) &&
        (view == SKAT_VIEW_TAG_SCHNEIDER || view == SKAT_VIEW_TAG_SCHWARZ || view == SKAT_VIEW_TAG_OPEN))
        ShowTooltip();
    else
        HideTooltip();
}

void SkatPlaqueTag::HideTooltip()
{
    if (tooltipBox)
        tooltipBox->Hide();
    if (tooltipText)
        tooltipText->Hide();
}

// Builds the tooltip from the state, not from the tag's picture, and places it beside the
// declarer's figure.
void SkatPlaqueTag::ShowTooltip()
{
    if (!skatState || !tooltipBox || !tooltipText)
        return;
    i32 text = 0;
    if (skatState->GetContract() == SKATCT_NULL) {
        if (skatState->IsOpenAnnounced())
            text = SKAT_TEXT_TIP_NULL_OPEN;
        else
            SKAT_DISPLAY_ASSERT(false);
    } else {
        SKAT_DISPLAY_ASSERT(skatState->GetContract() != SKATCT_RAMSCH);
        // Tested from the highest announcement down, in the same order as UpdateTags picks the
        // picture, so that tag and tooltip agree when several are set.
        text = skatState->IsOpenAnnounced()       ? SKAT_TEXT_TIP_OPEN
               : skatState->IsSchwarzAnnounced()   ? SKAT_TEXT_TIP_SCHWARZ
               : skatState->IsSchneiderAnnounced() ? SKAT_TEXT_TIP_SCHNEIDER
                                                   : 0;
    }
    if (text == 0) {
        HideTooltip();
        return;
    }
    const char* string = GetText(text);
    // One line of 20 for every 23 bytes begun: a string of 50 gives 50 / 23 = 2, so 2 * 20 + 20 =
    // 60.
    const i32 height = static_cast<i32>(std::strlen(string) / 23) * 20 + 20;
    const int declarer = skatState->GetDeclarer();
    const SkatSeatLayout layout = LayoutOf(declarer);
    // Player 1's box opens to the right of the figure, the others' to the left.
    const i32 dx = declarer == 1 ? 95 : -135;
    const i32 left = layout.characterX + dx;
    // The lower edge stays at characterY + 95 and the box grows upwards: a height of 60 puts the
    // top at characterY + 35.
    const i32 top = layout.characterY + 25 + 70 - height;
    tooltipBox->SetSize(kTooltipWidth, height);
    tooltipBox->SetPosition(left, top);
    tooltipBox->SetPriority(kTooltipPriority);
    tooltipBox->Show();
    tooltipText->SetText(string);
    // The text is inset in the box, 3 from each side, 4 from the top and 3 from the bottom.
    tooltipText->SetWidth(kTooltipWidth - 6);
    tooltipText->SetHeight(height - 7);
    tooltipText->SetPosition(left + 3, top + 4);
    tooltipText->SetPriority(kTooltipPriority + 1);
    tooltipText->Show();
}

// ---- The seat ----

SkatPlayerDisplay::~SkatPlayerDisplay()
{
    // handCards and trickCard are not deleted here, as they point to cards of skatDisplay's pool.
    for (SkatPlaqueTag* tag : tags)
        delete tag;
    for (vekText* text : plaqueTexts)
        delete text;
    delete contractView;
    for (vekView* hint : hintViews)
        delete hint;
}

void SkatPlayerDisplay::Init(int p)
{
    player = p;
    const SkatSeatLayout layout = LayoutOf(p);
    Character* character = CharacterOf(p);
    if (character)
        PlaceCharacter(character, layout);
    for (int i = 0; i < 2; ++i) {
        tags[i] = new SkatPlaqueTag;
        // The picture is a placeholder, as is the contract symbol's below; the update methods set
        // the right one before they reveal the part.
        tags[i]->InitView(SKAT_VIEW_TAG_FOREHAND, layout.characterX + layout.tagDX, layout.characterY + layout.tagDY,
                          kPlaquePriority + 2, -1);
        tags[i]->Hide();
        plaqueTexts[i] = MakePlaqueText(PlaqueWidth(character) - 12);
    }
    contractView = new vekView;
    contractView->InitView(SKAT_VIEW_CONTRACT_BASE + SKATCT_NULL, 0, 0, kPlaquePriority + 10, -1);
    contractView->Hide();
    // The one human seat of the table is the bottom one.
    if (p == 0) {
        for (vekView*& hint : hintViews) {
            hint = new vekView;
            hint->InitView(SKAT_VIEW_HINT_WINNER, 0, 0, 1, -1);
            hint->Hide();
        }
    }
}

// The place of card i in a full hand: only x grows in a horizontal hand, only y in a vertical one.
// The shift that LayOutHand gives a shorter hand is not included.
void SkatPlayerDisplay::GetHandCardPosition(int i, i32* x, i32* y) const
{
    const SkatSeatLayout layout = LayoutOf(player);
    *x = layout.handX + (layout.horizontal == 1 ? kSkatTable.horizontalStep * i : 0);
    *y = layout.handY + (layout.horizontal == 1 ? 0 : kSkatTable.verticalStep * i);
}

void SkatPlayerDisplay::Refresh(bool charactersOnly, bool revealHands)
{
    const SkatSeatLayout layout = LayoutOf(player);
    Character* character = CharacterOf(player);
    if (character)
        PlaceCharacter(character, layout);
    // The figure is placed even when the cards cannot be or are not wanted; past this point both
    // the state and the display are needed.
    if (charactersOnly || !skatState || !skatDisplay)
        return;
    // What this refresh does not show again is hidden at its end, so that what stays as it was
    // is not drawn again.
    m_refreshing = true;
    std::fill(std::begin(m_revealed), std::end(m_revealed), false);
    // The plaque text comes before the tags because both write tags[0]: the position shown before
    // the bidding, then the declarer's announcement.
    UpdatePlaqueText(false);
    UpdateTags();
    // Sorted before LayOutHand reads the slots. During the deal the cards stay in the order they
    // arrived.
    if (skatState->GetGameStage() > SKAT_GS_DEAL_CARDS)
        skatState->SortPlayerHand(player);
    LayOutHand(revealHands);

    // Stays null outside play and while the player has no card in the trick.
    trickCard = nullptr;
    const CardCode played = skatState->GetGameStage() == SKAT_GS_PLAYING ? SkatCurrentTrickCard(player) : EMPTY_CARD;
    if (played != EMPTY_CARD) {
        trickCard = skatDisplay->LayPoolCard(played, player, 0, layout.tableCardX, layout.tableCardY, 2);
    }
    m_refreshing = false;
    // Seats without hints have null parts here, which are passed over.
    for (int i = 0; i < kParts; ++i)
        if (!m_revealed[i] && Part(i))
            Part(i)->Hide();
}

// Numbers the parts for m_revealed: 0 and 1 are the texts, 2 and 3 the tags, 4 the contract symbol
// and the rest the hints, so part 7 is hint 2. A new part needs a number here and room in kParts.
vekFeature* SkatPlayerDisplay::Part(int i) const
{
    if (i < 2)
        return plaqueTexts[i];
    if (i < 4)
        return tags[i - 2];
    if (i == 4)
        return contractView;
    return hintViews[i - 5];
}

// Moved before it is shown, so that a hidden part does not appear at its old place first.
void PlaceSkatPart(vekFeature* part, i32 x, i32 y)
{
    MoveFeature(part, x, y);
    part->Show();
}

// The mark is what keeps a part on the table at the end of a refresh; one shown directly, without
// Reveal, would be hidden again there.
void SkatPlayerDisplay::Reveal(vekFeature* part, i32 x, i32 y)
{
    PlaceSkatPart(part, x, y);
    if (m_refreshing)
        for (int i = 0; i < kParts; ++i)
            if (Part(i) == part)
                m_revealed[i] = true;
}

// Lays the cards of the hand side by side or one below the other, leaving no gap for empty slots.
// handCards is filled by place on the table, not by slot.
void SkatPlayerDisplay::LayOutHand(bool revealHands)
{
    const SkatSeatLayout layout = LayoutOf(player);
    const i32 stage = skatState->GetGameStage();
    const bool dealing = stage == SKAT_GS_DEAL_CARDS;
    const int size = skatState->GetPlayerHandSize(player);
    i32 x = layout.handX;
    i32 y = layout.handY;
    // A horizontal hand three cards short starts 3 * shrinkX further on, and one holding two extra
    // cards starts 2 * shrinkX earlier. A vertical hand is moved only when it is not over size and
    // not being dealt.
    if (layout.horizontal == 1)
        x += (SKAT_HAND_SIZE - size) * layout.shrinkX;
    else if (size <= SKAT_HAND_SIZE && !dealing)
        y += (SKAT_HAND_SIZE - size) * layout.shrinkY;
    const bool fromFirst = skatState->GetOption(SKAT_CARD_ORDER_CHOICE) || dealing;
    const bool human = IsHuman(player);
    const bool ramsch = skatState->GetContract() == SKATCT_RAMSCH;
    // In a Ramsch the skat goes round, so the one exchanging is the current player; otherwise it
    // is the declarer.
    const bool exchanging = human && stage == SKAT_GS_EXCHANGE_SKAT &&
                            player == (ramsch ? skatState->GetCurrentPlayer() : skatState->GetDeclarer());
    const bool openDeclarer =
        skatState->IsOpenAnnounced() && stage >= SKAT_GS_PLAYING && player == skatState->GetDeclarer();
    // A hand is covered only while none of the reasons to open it holds: a human's own hand, the
    // setting to show all, the tricks being over, a reveal asked for, or a declarer who announced
    // open play.
    const bool faceDown = !human && !skatDisplay->showAllHands && skatState->GetTrickNumber() <= SKAT_HAND_SIZE &&
                          !revealHands && !openDeclarer;
    const int current = skatState->GetCurrentPlayer();
    const bool hints = skatState->GetOption(SKAT_SHOW_PLAYING_HINTS) && stage == SKAT_GS_PLAYING &&
                       player == current && skatState->IsCurrentPlayerHuman() && !skatState->IsHandOver() &&
                       !skatState->IsTrickOver();
    const CardCode* received = skatState->GetReceivedSkat();
    i32 priority = kHandPriority;
    int n = 0;
    // The priority rises by 2 for empty slots too. The free step between two cards is where the
    // mark of an illegal card goes.
    for (int k = 0; k < SKAT_HAND_SLOTS; ++k, priority += 2) {
        const int slot = fromFirst ? k : SKAT_HAND_SLOTS - 1 - k;
        const CardCode card = skatState->GetHandCard(player, slot);
        if (card == EMPTY_CARD)
            continue;
        // The two cards taken up from the skat stand 20 higher while the player chooses what to
        // put away.
        const bool raised = exchanging && (card == received[0] || card == received[1]);
        SkatCardDisplay* display = skatDisplay->LayPoolCard(card, player, slot, x, y - (raised ? 20 : 0), priority, faceDown);
        if (!display)
            return;
        handCards[n] = display;
        if (layout.horizontal == 1)
            x += kSkatTable.horizontalStep;
        else
            y += kSkatTable.verticalStep;
        // ShowHint indexes hintViews without a check of its own, so the limit has to be kept here.
        if (hints && n < 10)
            ShowHint(n, display);
        ++n;
    }
    // The places behind the last card are cleared, or they would still point to cards of a longer
    // hand.
    for (int i = n; i < SKAT_HAND_SLOTS; ++i)
        handCards[i] = nullptr;
}

// Marks a card that may not be played, or one that would win the trick as it stands. A legal card
// that would not win gets no hint, and an earlier one at its place goes at the end of the refresh.
void SkatPlayerDisplay::ShowHint(int n, const SkatCardDisplay* card)
{
    vekView* hint = hintViews[n];
    if (!hint)
        return;
    const CardCode code = card->GetCard();
    if (!skatState->IsLegalPlay(player, code)) {
        hint->SetView(SKAT_VIEW_HINT_ILLEGAL);
        // One above the card, so the mark covers it but stays under the next card of the hand.
        hint->SetPriority(card->GetPriority() + 1);
        Reveal(hint, card->GetX(), card->GetY());
    } else if (skatState->WouldWinTrick(player, code)) {
        hint->SetView(SKAT_VIEW_HINT_WINNER);
        // Below the hand, whose cards start at 20, so only the part that sticks out to the left
        // and above the card is seen.
        hint->SetPriority(1);
        Reveal(hint, card->GetX() - 5, card->GetY() - 25);
    }
}

// Writes the plaque in one of two forms: passes and bids up to the choice of contract, or whenever
// auction is set, and afterwards the contract or the part the player has in the hand. In other
// stages the plaque's text is left as it was.
void SkatPlayerDisplay::UpdatePlaqueText(bool auction)
{
    if (!skatState)
        return;
    const int p = player;
    const i32 stage = skatState->GetGameStage();
    const i32 ramschStage = skatState->GetRamschStage();
    const i32 bid = skatState->GetBid();
    std::string first;
    if (auction || (stage >= SKAT_GS_AUCTION_FM && stage <= SKAT_GS_CHOOSE_CONTRACT &&
                    ramschStage != RAMSCH_GS_EXCHANGE_SKAT)) {
        plaqueTexts[1]->SetText("");
        // Besides a real pass, a forced auction showing uses the passed form for stages in which
        // nobody has bid.
        const bool passedForm =
            skatState->HasPassed(p) ||
            (auction && (stage == SKAT_GS_DEAL_CARDS ||
                         (ramschStage == RAMSCH_GS_GRAND_BID && skatState->GetNumPassed() == 0) ||
                         ramschStage == RAMSCH_GS_EXCHANGE_SKAT || ramschStage == RAMSCH_GS_PLAYING));
        if (passedForm) {
            const bool early = stage < SKAT_GS_PICKUP_SKAT || ramschStage == RAMSCH_GS_EXCHANGE_SKAT ||
                               ramschStage == RAMSCH_GS_PLAYING;
            first = GetText(early ? SKAT_TEXT_PASSED : SKAT_TEXT_PASSED_LATE);
        } else if ((p == skatState->GetBiddingOpponent(skatState->GetCurrentPlayer()) && bid > 0) ||
                   (p == skatState->GetLastRaiser() && bid > 0 && stage <= SKAT_GS_NO_BIDS_YET) ||
                   (p == skatState->GetDeclarer() && stage >= SKAT_GS_PICKUP_SKAT)) {
            first = FormatTableText(GetText(SKAT_TEXT_BID), {std::to_string(bid)});
        }
        // With neither a pass nor a bid to show, the empty string wipes what stood there before.
        plaqueTexts[0]->SetText(first.c_str());
        LayOutPlaqueText(false);
        if (stage <= SKAT_GS_NO_BIDS_YET) {
            const SkatSeatLayout layout = LayoutOf(p);
            const int dealer = skatState->GetDealer();
            // The positions hold for the whole deal: the turn order of the auction does not move them.
            tags[0]->SetView(p == dealer                      ? SKAT_VIEW_TAG_DEALER
                             : p == skatState->GetForehand() ? SKAT_VIEW_TAG_FOREHAND
                                                             : SKAT_VIEW_TAG_MIDDLEHAND);
            Reveal(tags[0], layout.characterX + layout.tagDX, layout.characterY + layout.tagDY);
        }
        return;
    }
    // The exchange of a Ramsch comes before play but already uses the second form, since it was
    // kept out of the first one above.
    if (stage != SKAT_GS_PLAYING && stage != SKAT_GS_SCORING && ramschStage != RAMSCH_GS_EXCHANGE_SKAT)
        return;
    const i32 contract = skatState->GetContract();
    plaqueTexts[1]->SetText("");
    if (contract == SKATCT_RAMSCH) {
        if (ramschStage == RAMSCH_GS_GRAND_BID) {
            if (skatState->HasPassed(p))
                first = GetText(SKAT_TEXT_PASSED);
        } else if (ramschStage == RAMSCH_GS_EXCHANGE_SKAT ||
                   (ramschStage > RAMSCH_GS_EXCHANGE_SKAT && skatState->GetRamschVersion() == SKATR_SCHIEBERAMSCH)) {
            // A player who did not take the skat has pushed it on. In a Schieberamsch this stays
            // on the plaque after the exchange.
            if (!skatState->GetTookRamschSkat(p))
                first = GetText(SKAT_TEXT_PUSHED);
        }
        plaqueTexts[0]->SetText(first.c_str());
        LayOutPlaqueText(false);
    } else if (p == skatState->GetDeclarer()) {
        // The space keeps the bid off the symbol, which LayOutPlaqueText sets directly at the end
        // of this text: a bid of 18 becomes "18 ".
        first = std::to_string(bid) + " ";
        plaqueTexts[0]->SetText(first.c_str());
        // Null and Grand have pictures of their own; the suit contracts use the plain suit symbol.
        contractView->SetView(contract == SKATCT_NULL || contract == SKATCT_GRAND ? SKAT_VIEW_CONTRACT_BASE + contract
                                                                                  : SKAT_VIEW_SUIT_BASE + contract);
        plaqueTexts[1]->SetText(skatState->IsHandGame() ? GetText(SKAT_TEXT_HAND) : "");
        LayOutPlaqueText(true);
    } else {
        plaqueTexts[0]->SetText(GetText(SKAT_TEXT_DEFENDER));
        LayOutPlaqueText(false);
    }
}

// Centres the first text, the contract symbol and the last text as one line on the plaque. The
// texts and the symbol's picture have to be set before the call, because their widths decide where
// the line starts.
void SkatPlayerDisplay::LayOutPlaqueText(bool showContract)
{
    Character* character = CharacterOf(player);
    if (!character || !skatState)
        return;
    const bool playing = skatState->GetGameStage() >= SKAT_GS_PLAYING;
    vekText* firstText = plaqueTexts[0];
    vekText* lastText = plaqueTexts[1];
    const bool hasLast = playing && lastText->GetText() && lastText->GetText()[0] != '\0';
    const i32 w0 = firstText->GetSingleLineWidth();
    const i32 w1 = hasLast ? lastText->GetSingleLineWidth() : 0;
    const i32 wc = showContract ? contractView->GetRect().right - contractView->GetRect().left : 0;
    // The plate's own corner: the character's plaque point lies half a plate in on the left half.
    const Plaque* plaque = character->GetPlaque();
    const bool plate = plaque && plaque->IsVisible();
    const i32 plaqueX = plate ? plaque->GetRect().left : character->GetPlaqueX();
    const i32 plaqueY = plate ? plaque->GetRect().top : character->GetPlaqueY();
    // The line stands under the name, the two stacked in the middle of the plate's panel, and is
    // centred across the panel.
    const Rect& panel = CardRoom::kPlaquePanel;
    const i32 lineHeight = firstText->GetLineHeight();
    const i32 nameHeight = plaque && plaque->GetNameText() ? plaque->GetNameText()->GetLineHeight() : lineHeight;
    // With a panel 40 high, a name of 16 and a line of 14, (40 - 16 - 14) / 2 = 5 is left above
    // the name and the line starts 21 below the panel's top. A panel too low for both gives 0
    // instead of a negative margin.
    const i32 top = panel.top + std::max((panel.bottom - panel.top - nameHeight - lineHeight) / 2, 0) + nameHeight;
    // For a panel from 4 to 100 and parts 60 wide in all, the line starts at (104 - 60) / 2 = 22
    // from the plaque's left edge.
    i32 x = plaqueX + (panel.left + panel.right - (wc + w1 + w0)) / 2;
    const i32 y = plaqueY + top;
    for (vekText* text : plaqueTexts)
        text->SetHeight(lineHeight);
    Reveal(firstText, x, y);
    if (showContract) {
        x += w0;
        const i32 symbolHeight = contractView->GetRect().bottom - contractView->GetRect().top;
        // A symbol 12 high in a line of 16 goes down by 2; one higher than the line starts above
        // it.
        Reveal(contractView, x, y + (lineHeight - symbolHeight) / 2);
    } else {
        contractView->Hide();
    }
    if (hasLast) {
        // x has moved past the first text only when a contract is shown. Callers without a
        // contract empty the second text first, so it cannot fall on top of the first.
        Reveal(lastText, x + wc, y);
    } else {
        lastText->Hide();
    }
}

void SkatPlayerDisplay::UpdateTags()
{
    if (!skatState)
        return;
    // Before play tags[0] holds the player's position and must not be overwritten; a Ramsch goes
    // on in its earlier stages too.
    if (skatState->GetGameStage() < SKAT_GS_PLAYING && skatState->GetRamschStage() == RAMSCH_GS_NONE)
        return;
    const int p = player;
    const SkatSeatLayout layout = LayoutOf(p);
    const bool declarer = p == skatState->GetDeclarer();
    if (declarer) {
        // The announcement takes the place of the position tag, 2 higher, and 12 further left for
        // player 2.
        const i32 x = layout.characterX + layout.tagDX - (p == 2 ? 12 : 0);
        const i32 y = layout.characterY + layout.tagDY - 2;
        if (skatState->GetAnnouncements() == 0) {
            tags[0]->SetPosition(x, y);
            tags[0]->Hide();
        } else {
            tags[0]->SetView(skatState->IsOpenAnnounced()      ? SKAT_VIEW_TAG_OPEN
                             : skatState->IsSchwarzAnnounced() ? SKAT_VIEW_TAG_SCHWARZ
                                                               : SKAT_VIEW_TAG_SCHNEIDER);
            Reveal(tags[0], x, y);
        }
    }
    const i32 multiplier = skatState->GetMultiplier();
    // Only the declarer's plaque carries the Kontra tag: 2 shows Kontra, 4 Re and 8 Supra. A
    // Ramsch is left out because its multiplier stands in the key display's panel.
    if (skatState->GetRamschStage() == RAMSCH_GS_NONE && skatState->GetOption(SKAT_ALLOW_KONTRA) && declarer &&
        multiplier > 1) {
        tags[1]->SetView(multiplier == 8 ? SKAT_VIEW_TAG_SUPRA : multiplier == 4 ? SKAT_VIEW_TAG_RE : SKAT_VIEW_TAG_KONTRA);
        Reveal(tags[1], layout.characterX + layout.multiplierDX, layout.characterY + layout.multiplierDY);
    } else {
        tags[1]->Hide();
    }
}
