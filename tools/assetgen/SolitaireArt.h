#pragma once
#include "Generators.h"

// The solitaire table's own pictures:
//   solscore WxH panel=X,Y,W,H [title=1]: the result panel at the bottom of the table, in a box
//       the size of the table seen from the picture's placement point; with title=1 a band at its
//       top holds the result's title.
bool SolScoreArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
//   solgamebuttons WxH names="A|B|..." cell=W,H first=X,Y step=DX,DY rows=R [size=N]: one plaque
//       button a name, four cels each (normal, pressed, disabled, hover), laid out down the rows
//       of each column from first; the cels' margins place them on the dialog.
//   sollobby WxH title="..." subtitle="...": the lobby's table with its title.
bool SolGameButtonsArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool SolLobbyArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
//   sollabels WxH texts="A|B|..." [size=N] [ink=C] [plate=C] [at=X,Y]: one cel a text, drawn
//       centred (on a rounded plate of that colour when given); with at=X,Y the cels' margins
//       place them there.
//   solboard WxH boxes="X,Y,W,H,label;..." [point=X,Y]: dark plates ruled in gold, each with a
//       small label above its digits, and a decimal point.
bool SolLabelsArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool SolBoardArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
//   bowlsheet WxH: a bowler's score sheet: the name box at the left, nine 25-pixel frames and the
//       tenth, each numbered, with the ball boxes above the row of totals.
bool BowlSheetArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
