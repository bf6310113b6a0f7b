// The saved rubber record on arbitrary bytes: the restore check accepts exactly the records
// that read whole, that the record itself would keep and whose scores are in range, and a rubber rebuilt from an accepted
// one is under way with its next deal to play.
#include "support/FuzzSupport.h"
#include "games/bridge/model/BridgeRubberVariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const bool bSound = IsBridgeRubberSaveSound(data, size);
    BridgeRubberSave bcrs;
    const bool bRead = ReadBridgeRubberSave(data, size, bcrs);
    FuzzCheck(bRead == (size == BRIDGE_RUBBER_SAVE_SIZE));
    bool bInRange = true;
    for (size_t i = 0; bRead && i < BRIDGE_RUBBER_SAVE_SIZE / 4; ++i)
        bInRange = bInRange && (&bcrs.m_nNextDealer)[i] <= BRIDGE_RUBBER_SAVE_MAX_SCORE;
    FuzzCheck(bSound == (bRead && !bcrs.IsImpossible() && bInRange));
    if (!bSound)
        return 0;
    if (bcrs.IsFourDeal()) {
        BridgeSimplifiedFourDealRubber br;
        br.RestoreSave(bcrs);
        FuzzCheck(br.IsRubberStarted() && br.GetCurrentDealNumber() == bcrs.m_nNextDealer / 4);
    } else {
        BridgeSimplifiedRubber br;
        br.RestoreSave(bcrs);
        FuzzCheck(br.IsRubberStarted() && br.GetCurrentDealNumber() == 5);
    }
    return 0;
}
