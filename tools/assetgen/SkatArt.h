#pragma once
#include "Generators.h"

// The panels along the top of the Skat table and its Ramsch banner:
//   skatscore WxH: the score panel in its two cels: in play the declarer's row set apart from
//       the opponents' two, before play (and in a Ramsch) three even rows; a heading band on top
//       and the hand line at the bottom.
//   skatkey WxH part=board|frame at=X,Y [tab=X,H]: the key's wooden backing (with tab=X,H it
//       reaches down to H from x X to its right edge) or one of its cream frames; placed by at=.
//   skatbanner WxH text="..." at=X,Y: a red ribbon with folded ends and its word in gold.
bool SkatScoreArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool SkatKeyArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool SkatBannerArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
