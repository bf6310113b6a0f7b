#pragma once
#include "Generators.h"

// The art of the dialog widgets and the menus, in the house style.
//   menuitem WxH: a menu's item sprite, 7 cels: normal, pressed, disabled, hover, top edge,
//       bottom edge, separator.
//   menubar WxH text="...": a menu-bar button with its title, 4 cels.
//   checkbox, radio WxH: 8 cels: normal, pressed, disabled, hover unticked, then ticked.
//   tab WxH at=X,Y: 2 cels, the selected tab and the others; the cels' offsets place the tab.
//   arrow, checkmark WxH: a menu item's submenu arrow and tick, 3 cels: enabled, highlighted,
//       disabled.
bool MenuItem(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool MenuBarButton(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool CheckBoxArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool RadioButtonArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
//   choicedot WxH: a round choice, 4 cels: normal and pressed unchosen, then normal and pressed
//       chosen.
bool ChoiceDotArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool TabArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool MenuArrow(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool CheckMark(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
