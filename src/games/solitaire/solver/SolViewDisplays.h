#pragma once
// Each game's viewer display: one pile display per pile of its state, in the state's order, and
// the status line. A display owns the state it shows; the game's `searchState` points to it.
#include "games/solitaire/solver/SolView.h"

#include <memory>

class vekText;

template <class S, i32 N>
class SolStateDisplay : public SolSearchView {
public:
    SolStateDisplay();
    ~SolStateDisplay() override;
    // Whether the state could be made.
    bool Made() const { return m_state != nullptr; }

    void Reset() override;
    void Init() override;
    void Refresh() override;
    void OnGameOver() override;
    bool IsOver() override { return m_state->IsOver(); }
    bool Step() override;
    void Undo() override;
    SolitaireSearchState& State() override { return *m_state; }

    static inline S* searchState = nullptr;
    SolStackDisplay piles[N];
    vekText* statusText = nullptr;

protected:
    // Every pile at its place.
    virtual void Place(S& s) = 0;

private:
    std::unique_ptr<S> m_state;
};

class KlondikeSearchState;
class CanfieldSearchState;
class FourFreeSearchState;
class GolfSearchState;
class PyramidSearchState;
class ClockSearchState;
class NestorSearchState;
class BaronSearchState;
class BristolSearchState;
class PenguinSearchState;
class SeahavenSearchState;
class EightSearchState;
class EagleSearchState;
class FourSeasonsSearchState;

class KlondikeDisplay : public SolStateDisplay<KlondikeSearchState, 13> {
protected:
    void Place(KlondikeSearchState& s) override;
};
class CanfieldDisplay : public SolStateDisplay<CanfieldSearchState, 11> {
protected:
    void Place(CanfieldSearchState& s) override;
};
class FourFreeDisplay : public SolStateDisplay<FourFreeSearchState, 16> {
protected:
    void Place(FourFreeSearchState& s) override;
};
class GolfDisplay : public SolStateDisplay<GolfSearchState, 9> {
protected:
    void Place(GolfSearchState& s) override;
};
class PyramidDisplay : public SolStateDisplay<PyramidSearchState, 6> {
protected:
    void Place(PyramidSearchState& s) override;
};
class ClockDisplay : public SolStateDisplay<ClockSearchState, 15> {
protected:
    void Place(ClockSearchState& s) override;
};
class NestorDisplay : public SolStateDisplay<NestorSearchState, 17> {
protected:
    void Place(NestorSearchState& s) override;
};
class BaronDisplay : public SolStateDisplay<BaronSearchState, 9> {
protected:
    void Place(BaronSearchState& s) override;
};
class BristolDisplay : public SolStateDisplay<BristolSearchState, 16> {
protected:
    void Place(BristolSearchState& s) override;
};
class PenguinDisplay : public SolStateDisplay<PenguinSearchState, 18> {
protected:
    void Place(PenguinSearchState& s) override;
};
class SeahavenDisplay : public SolStateDisplay<SeahavenSearchState, 18> {
protected:
    void Place(SeahavenSearchState& s) override;
};
class EightDisplay : public SolStateDisplay<EightSearchState, 20> {
protected:
    void Place(EightSearchState& s) override;
};
class EagleDisplay : public SolStateDisplay<EagleSearchState, 15> {
protected:
    void Place(EagleSearchState& s) override;
};
class FourSeasonsDisplay : public SolStateDisplay<FourSeasonsSearchState, 11> {
public:
    ~FourSeasonsDisplay() override;
    // The display the start functions made (it owns the state), and its three buttons.
    static inline FourSeasonsDisplay* searchDisplay = nullptr;
    static inline SolSearchStepButtons searchButtons;

protected:
    void Place(FourSeasonsSearchState& s) override;
};

// Four Seasons' own step buttons: the stepping of the other viewers on its state.
class SolSearchButtonFourSeasons : public SolSearchStepButton {
public:
    using SolSearchStepButton::SolSearchStepButton;
    ~SolSearchButtonFourSeasons() override = default;
};

// Four Seasons' viewer on the main plane: a fresh deal of its state, its display and the Undo,
// Next and All buttons; the recorded form also keeps the shown deal's order. A viewer already
// open is closed first; without the memory for the state nothing opens.
void ShowFourSeasonsSearch();
void ShowFourSeasonsSearchRecorded();
// Takes the buttons off the plane and deletes the display with its state.
void CloseFourSeasonsSearch();
