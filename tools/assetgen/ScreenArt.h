#pragma once
#include "Generators.h"

// The pictures of the main screen and the credits, in the house style. The main screen's
// pictures share one layout: the game buttons in a grid of columns (in button order, top to
// bottom), and a side panel with the slideshow, the online button and the face-maker button.
//   mainbuttons 640x480 names="A|B|..." cels=N,N,...: two cels per button (normal, highlighted),
//       at the cel the list gives for each button; each cel's offset places its button.
//   mainhighlight 640x480 groups=N,N,... captions="...|...": one cel per group: a glow behind
//       every button of the group and the group's caption under the grid.
//   mainpanel 640x480: the side panel's frame, one cel.
//   slideshow 640x480 suits=SHDC...: one framed fan of cards per letter, in the panel's window.
//   creditsroll WxH lines="...|...": the credits, centred lines on transparency; a line that
//       starts with '*' is a heading.
//   goodbye 640x480 [felt options] fan_y=Y: the felt with its title and four aces fanned below.
//   creditsframe 640x480 title="..." window=X,Y,W,H: the frame in front of the rolling credits,
//       open over the window.
bool MainButtons(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool MainHighlight(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool MainPanel(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool Slideshow(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool CreditsRoll(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool CreditsFrame(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
// The goodbye screen: the felt picture (with the felt's options) and a fan of the four aces
// below its title, at fan_y.
bool Goodbye(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);

// A playing card face up: cream stock, the rank in two corners and a large pip; suit is one of
// S, H, D, C. The card's centre is at the origin of the current transformation.
void DrawSimpleCard(cairo_t* cr, const Style& style, double width, double height, const std::string& rank,
                    char suit);
