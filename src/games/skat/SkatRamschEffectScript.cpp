/*
 * Fades the Ramsch banner in and out as a small state machine. State 0 plays the sound and starts
 * the fade, state 1 repeats itself while the level moves by step, and state 2 hides the banner and
 * ends the script. Without a banner or with animations off, state 0 goes straight to state 2.
 */
#include "games/skat/SkatRamschEffectScript.h"

#include "games/skat/SkatDisplay.h"
#include "games/skat/SkatKeyDisplay.h"
#include "games/skat/SkatPanelsResources.h"
#include "games/skat/SkatRoom.h"
#include "shell/Shell.h"
#include "veklib/vekView.h"

namespace {

constexpr i32 kLevelStep = 10;
constexpr i32 kStepTicks = 2;

SkatKeyDisplay* Key() { return skatDisplay ? skatDisplay->keyDisplay : nullptr; }
vekView* Banner() { return Key() ? Key()->ramschBanner : nullptr; }

}  // namespace

void SkatRamschEffectScript::HandleState()
{
    vekView* banner = Banner();
    switch (GetState()) {
    case 0:
        PlayTableSound(SKAT_SOUND_RAMSCH);
        if (!banner || !shell || !shell->AreAnimationsOn()) {
            SetValueAndWait(2, 0);
            break;
        }
        banner->SetLevel(0);
        banner->Show();
        step = kLevelStep;
        SetValueAndWait(1, 0);
        if (skatRoom)
            skatRoom->BeginAnimation();
        break;
    case 1: {
        // The level climbs 10, 20 and so on to 250; 260 only turns step round, and the fall from
        // 250 ends when 0 would become -10.
        const i32 level = (banner ? banner->GetLevel() : 0) + step;
        if (!banner || level < 0) {
            SetValueAndWait(2, 0);
            break;
        }
        if (level < 255) {
            banner->SetLevel(static_cast<u8>(level));
            banner->Show();
        } else {
            // Fully drawn: the panel underneath changes to the new phase before the fade out.
            step = -step;
            // Key() needs no test here, since a banner was found through it.
            Key()->ShowContractPanel();
        }
        SetValueAndWait(1, kStepTicks);
        break;
    }
    default:
        if (skatRoom)
            skatRoom->EndAnimation();
        if (banner)
            banner->Hide();
        EndScript();
        break;
    }
}
