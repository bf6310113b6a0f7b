#include "card/TableText.h"
#include "games/hearts/HeartsDialogs.h"
#include "games/hearts/HeartsRoom.h"
#include "games/hearts/HeartsState.h"
#include "base/MessageTexts.h"
#include "shell/Shell.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <string>

namespace {

enum : i32 {
    kTitleText = 0,
    kHandHeader = 10,
    kTotalHeader = 11,
    kNameText = 20,
    kHandText = 30,
    kTotalText = 40,
    kWinnerPicture = 1,
    kReplayPicture = 2,
};

constexpr u32 kLeftTop = kAlignLeft | kAlignTop;
constexpr u32 kRightCentred = kAlignRight | kAlignVCenter;

}  // namespace

void HeartsStandingsDialog::Build()
{
    SetBackgroundView(3100242, 0);
    AddText(nullptr, kHandHeader, ::GetText(3103007), 31, 70, 15, 155, 45, 3, kLeftTop, -1);
    AddText(nullptr, kTotalHeader, ::GetText(3103008), 31, 70, 15, 256, 45, 3, kLeftTop, -1);
    for (i32 r = 0; r < 4; ++r) {
        const i32 y = 80 + 35 * r;
        AddText(nullptr, kNameText + r, "", 31, 120, 15, 43, y, 3, kLeftTop, -1);
        AddText(nullptr, kHandText + r, "", 31, 30, 15, 153, y, 3, kRightCentred, -1);
        AddText(nullptr, kTotalText + r, "", 31, 30, 15, 254, y, 3, kRightCentred, -1);
    }
    AddButton(nullptr, kStandingsOk, 3300230, 213, 226, 3, ::GetText(5), 72, 75, 74, -1, 13);
    AddButton(nullptr, kStandingsReview, 3300239, 5, 226, 1, ::GetText(3100356), 72, 75, 74, -1, 0);
    AddView(nullptr, kWinnerPicture, 2300604, 243, 71, 100, 0, 255, false);
    AddView(nullptr, kReplayPicture, 3100112, 0, 0, 0, 0, 255, false);
    AddText(nullptr, kTitleText, "", 73, 322, 25, 3, 3, 1, kRightCentred, -1);
    DrawEtchedHLine(3, 218, 328);
    Center(0, 0);
}

void HeartsStandingsDialog::SortSeatsByScore(int order[4])
{
    for (int i = 0; i < 4; ++i)
        order[i] = i;
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 0; i + 1 < 4; ++i)
            if (heartsState->GetScore(order[i + 1]) < heartsState->GetScore(order[i]))
                std::swap(order[i], order[i + 1]);
}

void HeartsStandingsDialog::Fill()
{
    int handPoints[4];
    int shooter = -1;
    for (int s = 0; s < 4; ++s) {
        handPoints[s] = heartsState->GetPointsTaken(s);
        if (handPoints[s] == 26)
            shooter = s;
    }
    if (shooter != -1)
        for (int s = 0; s < 4; ++s)
            handPoints[s] = s == shooter ? 0 : 26;
    int order[4];
    SortSeatsByScore(order);
    for (int r = 0; r < 4; ++r) {
        const int s = order[r];
        const std::string name = std::string(shell ? shell->GetPlayerName(s) : "").substr(0, 15);
        SetTextString(kNameText + r, name.c_str());
        SetTextString(kHandText + r, std::to_string(static_cast<short>(handPoints[s])).c_str());
        SetTextString(kTotalText + r, std::to_string(static_cast<short>(heartsState->GetScore(s))).c_str());
        GetText(kNameText + r)->Show();
        GetText(kHandText + r)->Show();
        GetText(kTotalText + r)->Show();
    }
    GetText(kHandHeader)->Show();
    GetText(kTotalHeader)->Show();
    GetView(kWinnerPicture)->Hide();
    GetView(kReplayPicture)->Hide();

    const bool replaying = heartsRoom && heartsRoom->IsReplaying();
    std::string title;
    if (heartsState->IsGameOver() && !replaying) {
        const std::string first = shell ? shell->GetPlayerName(order[0]) : "";
        title = std::string(::GetText(18)) +
                (heartsState->IsTie() ? ::GetText(3103009) : FormatTableText(::GetText(3103010), {first}));
        GetView(kWinnerPicture)->Show();
    } else if (replaying) {
        title = ::GetText(3100306);
    } else {
        title = ::GetText(heartsState->GetTrickNumber() > HEARTS_NUM_TRICKS ? 3103011 : 3103012);
    }
    SetTextString(kTitleText, title.c_str());
    if (replaying) {
        GetButton(kStandingsReview)->Hide();
        GetButton(kStandingsOk)->SetLabelText(::GetText(3100305));
        GetView(kReplayPicture)->SetPosition(31, 25);
        GetView(kReplayPicture)->Show();
    } else {
        GetButton(kStandingsReview)->Show();
        GetButton(kStandingsOk)->SetLabelText(::GetText(5));
    }
    vekPlane::Open();
}

void HeartsStandingsDialog::OnButtonClicked(i32 id)
{
    if (id == kStandingsOk) {
        Close();
        if (heartsRoom && heartsRoom->IsReplaying()) {
            heartsRoom->SetReplaying(false);
            heartsState->EndReview();
            heartsDisplay->Refresh();
            heartsDisplay->standingsDialog->Fill();
            heartsDisplay->reviewDialog->Open(false, true);
        } else if (heartsRoom) {
            heartsRoom->ContinueAfter(0);
        }
    } else if (id == kStandingsReview) {
        heartsDisplay->reviewDialog->Open(false, false);
    }
}
