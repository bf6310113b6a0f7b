/*
 * Shows a character's figure beside its paragraphs and lets it speak when the box is built and
 * when it is clicked. The character id given to the constructor picks a row of the layout table,
 * and Build adds the texts from that row before it creates the figure through the Player member.
 * With an owner, closing goes through it and the destructor reports back to it; without one the
 * dialog disposes of itself.
 */
#include "shell/AIBiographyDialog.h"
#include "shell/DialogFrame.h"

#include "shell/Character.h"
#include "base/MessageTexts.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "shell/SpeechRequest.h"
#include "base/Assert.h"
#include "veklib/vekEvent.h"
#include "veklib/vekText.h"

namespace {

constexpr i32 kBackground = 3100242;
constexpr i32 kTextTitle = 2200000;
constexpr i32 kTextOk = 5;
constexpr i32 kTextX = 131;
constexpr i32 kTextY = 43;
constexpr i32 kLineHeight = 13;
constexpr i32 kIntroduceMyself = 1050;

// By character id: first text, its width and height; second text, its x, y, width and height.
constexpr BiographyLayout kBiographies[] = {
    {2200023, 188, 100, 2200024, 131, 118, 188, 90},  {2200026, 188, 100, 2200027, 131, 107, 188, 90},
    {2200029, 188, 100, 2200030, 131, 118, 188, 60},  {2200005, 188, 85, 2200006, 131, 130, 188, 60},
    {2200032, 188, 100, 2200033, 131, 131, 188, 80},  {2200035, 188, 100, 2200036, 131, 116, 188, 90},
    {2200014, 188, 100, 2200015, 131, 146, 188, 60},  {2200038, 188, 100, 2200039, 131, 134, 188, 60},
    {2200041, 188, 100, 2200042, 131, 134, 188, 60},  {2200008, 188, 100, 2200009, 131, 146, 188, 60},
    {2200020, 188, 100, 2200021, 131, 146, 188, 60},  {2200011, 188, 100, 2200012, 131, 146, 188, 45},
    {2200017, 188, 85, 2200018, 131, 126, 188, 60},   {2200044, 192, 130, 2200045, 131, 157, 192, 60},
    {2200047, 188, 200, 0, 0, 0, 0, 0},               {2200049, 188, 100, 2200050, 131, 148, 188, 60},
    {2200052, 192, 120, 2200053, 131, 147, 200, 60},  {2200055, 188, 100, 0, 0, 0, 0, 0},
    {2200057, 188, 100, 2200058, 131, 144, 188, 80},  {2200060, 188, 100, 2200061, 131, 134, 188, 80},
    {2200063, 192, 150, 2200064, 132, 170, 188, 60},
};
// The 21 rows serve ids 0 to 20. Rows are found by position, so a new character's row must stand
// at its own id.
constexpr i32 kNumBiographies = static_cast<i32>(sizeof kBiographies / sizeof kBiographies[0]);

}  // namespace

bool GetBiographyLayout(i32 characterId, BiographyLayout* layout)
{
    // When this fails, the caller's layout is left unwritten.
    if (characterId < 0 || characterId >= kNumBiographies || !layout)
        return false;
    *layout = kBiographies[characterId];
    return true;
}

// Only stores the id, without checking it; the texts and the figure wait for Build.
AIBiographyDialog::AIBiographyDialog(i32 characterId, SettingsDialog* owner)
    : vekDialogBox(true, nullptr), m_iCharacterId(characterId), m_poOwner(owner)
{
    SetBackgroundView(kBackground, 0);
}

AIBiographyDialog::~AIBiographyDialog()
{
    // The room's end deletes every plane, this one before the settings dialog under it.
    if (m_poOwner)
        m_poOwner->ForgetBiography(this);
    // This runs before the base destructor, while the plane the figure was created on still
    // exists.
    m_oFigurePlayer.DeleteCharacter();
}

void AIBiographyDialog::Build()
{
    AddDialogTitle(this, kTitleText, ::GetText(kTextTitle));
    AddButton(nullptr, kOkButton, 3300228, 125, 225, 1, ::GetText(kTextOk), 72, 75, 74, -1, 13);
    AddDialogDivider(this, 218);
    BiographyLayout layout;
    if (GetBiographyLayout(m_iCharacterId, &layout)) {
        // The first paragraph has a fixed position and only the second takes its own from the row.
        // For id 3 the first box ends at 43 + 85 = 128 and the second starts at 130.
        AddText(nullptr, kFirstText, ::GetText(layout.firstText), 31, layout.firstWidth, layout.firstHeight, kTextX,
                kTextY, 1, kAlignLeft | kAlignTop, kLineHeight);
        // Ids 14 and 17 have a 0 here and get a single paragraph.
        if (layout.secondText)
            AddText(nullptr, kSecondText, ::GetText(layout.secondText), 31, layout.secondWidth, layout.secondHeight,
                    layout.secondX, layout.secondY, 1, kAlignLeft | kAlignTop, kLineHeight);
    } else {
        // An id outside the table is reported, and the build goes on without paragraphs.
        Assert("false", kSettingsDialogSource, __LINE__);
    }
    m_oFigurePlayer.Reset(-1, SEAT_KIND_EMPTY);
    m_oFigurePlayer.CreateCharacter(m_iCharacterId, this, false);
    // Without a figure the box still opens, just with no greeting.
    if (Character* figure = m_oFigurePlayer.GetCharacter()) {
        figure->SetPosition(13, 55);
        SpeechRequest request;
        request.seat = -1;
        request.situation = -1;
        request.alternative = kIntroduceMyself;
        request.alternativeProbability = 1.0;
        request.importance = 1.0;
        figure->DoLipSyncComplete(&request, nullptr, 0, -1, true);
    }
    AddView(nullptr, kFrameView, 3300232, 12, 54, 1, 0, 255, false);
}

void AIBiographyDialog::HandleEvent(vekEvent* event)
{
    vekDialogBox::HandleEvent(event);
    Character* figure = m_oFigurePlayer.GetCharacter();
    if (event && event->type == kEventButtonDown && figure && figure->ContainsEvent(event))
        SpeakClickedCharacter(figure);
}

void AIBiographyDialog::OnButtonClicked(i32 id)
{
    (void)id;
    // The id can be ignored because OK is the only button Build adds.
    if (m_poOwner)
        m_poOwner->CloseBiography();
    else
        Dispose();
}
