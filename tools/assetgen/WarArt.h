#pragma once
#include "Generators.h"

// The War table's art: toy soldiers, their sandbags, cheerful explosions and the drummer who
// marches across the table after a war.
//   wartable WxH: the felt battlefield, the two armies' halves and the chalk line between.
//   warsoldier WxH army=south|north feet=X,Y [hit=1]: a tin soldier standing on the feet point;
//       21 cels: cel 0 at rest, then four cels for each aim (straight, and for the south army
//       right, far right, left, far left; the north army the other way round), each an aimed
//       rifle, a big and a smaller flash and the smoke. hit=1: one cel, the soldier knocked flat.
//   warsandbags WxH: the little wall behind each soldier.
//   warblast WxH kind=boom|dust|spark cels=N: an explosion, a puff of dust, a ricochet's sparks.
//   warmarcher WxH cels=N: a drummer's walking loop, facing left.
bool WarTableArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool WarSoldierArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool WarSandbagsArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool WarBlastArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool WarMarcherArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
