// The reusable drawings a manifest line names: panels, plaque buttons with their four states,
// dialog backgrounds and the table's felt.
#include "Generators.h"
#include "FontGenerators.h"
#include "WidgetGenerators.h"
#include "BoxArt.h"
#include "FaceArt.h"
#include "CelebrationArt.h"
#include "IconArt.h"
#include "ScreenArt.h"
#include "TableArt.h"
#include "TableSurfaces.h"
#include "ChoiceScreenArt.h"
#include "MemoryArt.h"
#include "EuchreArt.h"
#include "TarotArt.h"
#include "SkatArt.h"
#include "CanastaArt.h"
#include "CribArt.h"
#include "OldMaidArt.h"
#include "PinochleArt.h"
#include "SuitArt.h"
#include "CrazyTableArt.h"
#include "UnderwaterArt.h"
#include "SolitaireArt.h"
#include "WarArt.h"
#include "PokerArt.h"

#include <cmath>
#include <cstring>

namespace {

// The arguments of one generator call, bundled with the lookups several drawings share. It holds
// references and the caller's error pointer, so it must not outlive the call that made it.
struct Context {
    const ResourceSpec& spec;
    const Style& style;
    std::string* error;

    // A colour option (palette name or #rrggbb) or the fallback palette name.
    bool ColourOption(const std::string& key, const std::string& fallback, Colour* colour) const
    {
        // The option and the fallback go through the same parser, so a fallback name that the
        // style sheet lacks fails just as a misspelt option does, and the message names the key
        // either way.
        std::string text = spec.Option(key, fallback);
        if (style.ParseColour(text, colour))
            return true;
        *error = spec.where + ": " + key + "=" + text + " is no colour of the style sheet";
        return false;
    }
    // The line's own radius option wins, then the style sheet's radius for this kind of shape,
    // then 6.
    double Radius(const std::string& kind) const { return spec.Number("radius", style.Number("radii", kind, 6)); }
    // Built from the style sheet and the resource number alone, so a resource gets the same seed
    // on each run, while two numbers under one style get different ones. With a felt seed of 1,
    // resource 100 yields 7919 + 100 = 8019.
    u32 Seed() const { return static_cast<u32>(style.Number("felt", "seed", 1)) * 7919u + spec.number; }
};

// A light edge along the top and a dark one along the bottom of a rounded shape, for relief;
// the other way round for a sunken one.
void Bevel(cairo_t* cr, double x, double y, double w, double h, double radius, double depth, bool sunken)
{
    // The tone depends on height alone, so the sides of the outline fade from the top edge's tone
    // to the bottom edge's.
    cairo_pattern_t* edge = cairo_pattern_create_linear(0, y, 0, y + h);
    if (sunken) {
        cairo_pattern_add_color_stop_rgba(edge, 0, 0, 0, 0, 0.45);
        cairo_pattern_add_color_stop_rgba(edge, 0.5, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(edge, 1, 1, 1, 1, 0.45);
    } else {
        cairo_pattern_add_color_stop_rgba(edge, 0, 1, 1, 1, 0.6);
        // Both tones are fully transparent between 0.45 and 0.55, so the white half and the black
        // half do not blend and the middle of the sides shows no line.
        cairo_pattern_add_color_stop_rgba(edge, 0.45, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(edge, 0.55, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(edge, 1, 0, 0, 0, 0.35);
    }
    cairo_set_source(cr, edge);
    cairo_set_line_width(cr, depth);
    // A stroke lies half on each side of its path, hence the inset by half the depth: at depth 2
    // with x = 0 and w = 100 the path runs from 1 to 99 and the ink from 0 to 100. The radius
    // shrinks along with it and stops at zero.
    RoundedRect(cr, x + depth / 2, y + depth / 2, w - depth, h - depth, std::max(0.0, radius - depth / 2));
    cairo_stroke(cr);
    // The context holds its own reference to the pattern, so this one can go. The gradient stays
    // the current source, so callers set another before they draw again.
    cairo_pattern_destroy(edge);
}

// Sets the source only; the caller lays the path and fills it. Setting a source leaves the path
// alone, so the call may stand between the two. Above y and below y + h cairo carries on the end
// colours.
void VerticalGradient(cairo_t* cr, double y, double h, const Colour& top, const Colour& bottom)
{
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, fill);
    cairo_pattern_destroy(fill);
}

bool Panel(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error, bool gradient)
{
    Context c{spec, style, error};
    Colour top, bottom, border;
    // A solid panel takes its bottom default from its own colour option, so colour=felt gives felt
    // at both ends and the gradient comes out flat; a bottom option still replaces the lower end.
    // The lookups stop at the first that fails, before a cel is added.
    if (!c.ColourOption(gradient ? "top" : "colour", "cream", &top) ||
        !c.ColourOption("bottom", gradient ? "cream_dark" : spec.Option("colour", "cream"), &bottom) ||
        !c.ColourOption("border", "wood_dark", &border))
        return false;
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    const double w = spec.width, h = spec.height, r = c.Radius("panel");
    const double borderWidth = spec.Number("border_width", 1);
    RoundedRect(cr, 0, 0, w, h, r);
    VerticalGradient(cr, 0, h, top, bottom);
    cairo_fill(cr);
    // The border is inset by half its width to stay on the canvas: at width 1 the path runs at 0.5
    // and the line covers exactly the outermost pixels. A width of 0 leaves it out.
    if (borderWidth > 0) {
        RoundedRect(cr, borderWidth / 2, borderWidth / 2, w - borderWidth, h - borderWidth, r);
        SetColour(cr, border);
        cairo_set_line_width(cr, borderWidth);
        cairo_stroke(cr);
    }
    out->cels.push_back(canvas.ToImage());
    return true;
}

// The generator table holds plain function pointers, whose type has no room for Panel's flag;
// hence this wrapper and the next.
bool SolidPanel(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    return Panel(spec, style, out, error, false);
}

bool GradientPanel(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    return Panel(spec, style, out, error, true);
}

// Four cels: normal, pressed, disabled, hover. The label is laid over the art at run time, so
// the face stays light enough for dark text in every state.
bool Button(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    Context c{spec, style, error};
    Colour face, rim, accent;
    if (!c.ColourOption("face", "cream", &face) || !c.ColourOption("rim", "wood_dark", &rim) ||
        !c.ColourOption("accent", "gold", &accent))
        return false;
    // A button of kind default gets an accent line of 2 pixels instead of 1 when normal or
    // pressed; the disabled and hover cels are the same for both kinds.
    const bool strong = spec.Option("kind") == "default";
    const double w = spec.width, h = spec.height, r = c.Radius("button");
    const double bevel = style.Number("button", "bevel", 2);
    const Colour grey = Mix(face, {0.6, 0.6, 0.6}, 0.55);
    struct State {
        Colour top, bottom, rim, glow;
        double glowWidth;
        bool sunken;
        double shift;
    };
    // The loop below draws the rows in this order and appends one cel for each, so moving a row
    // changes which state a cel number shows.
    const State states[4] = {
        {Lighter(face, 0.35), Mix(face, accent, 0.35), rim, accent, strong ? 2.0 : 1.0, false, 0},
        {Mix(face, accent, 0.55), Lighter(face, 0.1), Darker(rim, 0.2), Darker(accent, 0.2), strong ? 2.0 : 1.0, true,
         1},
        {Lighter(grey, 0.25), grey, Mix(rim, {0.55, 0.55, 0.55}, 0.6), grey, 1.0, false, 0},
        {Lighter(face, 0.6), Mix(face, accent, 0.2), Darker(accent, 0.35), style.Palette("gold_light"), 2.5, false,
         0},
    };
    for (const State& s : states) {
        Canvas canvas(spec.width, spec.height);
        cairo_t* cr = canvas.Cr();
        // Outer rim, then the face inset by one pixel, then relief and the accent line.
        RoundedRect(cr, 0, 0, w, h, r);
        // The rim colour fills the whole shape; the face drawn next hides all of it but a ring one
        // pixel wide.
        SetColour(cr, s.rim);
        cairo_fill(cr);
        RoundedRect(cr, 1, 1, w - 2, h - 2, r - 1);
        // Only the pressed state has a shift: its gradient starts at 2 instead of 1, and the first
        // row of the face keeps the top colour.
        VerticalGradient(cr, 1 + s.shift, h - 2, s.top, s.bottom);
        cairo_fill(cr);
        Bevel(cr, 1, 1, w - 2, h - 2, r - 1, bevel, s.sunken);
        cairo_set_line_width(cr, s.glowWidth);
        SetColour(cr, s.glow, 0.9);
        // Places the accent line directly inside the relief, which covers 1 to 3 at a bevel of 2.
        // A glow of 1 gives 1 + 2 + 0.5 = 3.5, so the line covers 3 to 4; a glow of 2.5 gives 4.25
        // and covers 3 to 5.5.
        double inset = 1 + bevel + s.glowWidth / 2;
        RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, std::max(0.0, r - inset));
        cairo_stroke(cr);
        out->cels.push_back(canvas.ToImage());
    }
    return true;
}

// A cream panel with a thin gold rule inside a wood (or dark-green felt) frame; an optional
// title band at the top and a title drawn into it.
bool Dialog(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    Context c{spec, style, error};
    const std::string frameKind = spec.Option("frame", "wood");
    if (frameKind != "wood" && frameKind != "green") {
        *error = spec.where + ": frame=" + frameKind + " (wood or green)";
        return false;
    }
    // inset_left leaves a clear strip down the left edge: a panel placed against another one
    // shows what lies under that strip.
    const i32 inset = static_cast<i32>(spec.Number("inset_left", 0));
    // The half is a whole-number division: a width of 300 admits insets from 0 to 149, which
    // leaves the panel at least half of the canvas.
    if (inset < 0 || inset >= spec.width / 2) {
        *error = spec.where + ": inset_left must lie between 0 and half the width";
        return false;
    }
    const double w = spec.width - inset, h = spec.height, r = c.Radius("dialog");
    const double frame = spec.Number("frame_width", style.Number("dialog", "frame", 8));
    const double band = spec.Number("titlebar", 0);
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    // From here on x = 0 is the panel's left edge, and w is already the width without the strip,
    // so the shapes below need no further offset.
    cairo_translate(cr, inset, 0);

    RoundedRect(cr, 0, 0, w, h, r);
    if (frameKind == "wood") {
        FillWoodFrame(cr, style, spec.width - inset, spec.height, frame, c.Seed());
    } else {
        // The texture is as large as the panel and starts at its origin; the fill uses the outline
        // laid before the branch. The context keeps its own reference to the surface, so it can be
        // released once used.
        cairo_surface_t* felt =
            MakeFeltTexture(style, spec.width - inset, spec.height, style.Palette("felt_dark"), c.Seed());
        cairo_set_source_surface(cr, felt, 0, 0);
        cairo_fill(cr);
        cairo_surface_destroy(felt);
    }
    Bevel(cr, 0, 0, w, h, r, 2, false);

    const Colour cream = style.Palette("cream"), creamDark = style.Palette("cream_dark");
    // Taking the frame off the radius keeps the inner corners concentric with the outer ones: 12
    // with a frame of 8 gives 4, while 6 gives 0 and square corners.
    const double inner = std::max(0.0, r - frame);
    RoundedRect(cr, frame, frame, w - 2 * frame, h - 2 * frame, inner);
    VerticalGradient(cr, frame, h - 2 * frame, Lighter(cream, 0.3), cream);
    cairo_fill(cr);
    // The band is a plain rectangle, so it is clipped to the inner outline; otherwise its top
    // corners would stick out over the frame. The restore lifts the clip before the relief and the
    // rules are stroked.
    if (band > 0) {
        cairo_save(cr);
        RoundedRect(cr, frame, frame, w - 2 * frame, h - 2 * frame, inner);
        cairo_clip(cr);
        cairo_rectangle(cr, frame, frame, w - 2 * frame, band);
        VerticalGradient(cr, frame, band, creamDark, Darker(creamDark, 0.12));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The sunken edge of the panel and the gold rule just inside it.
    Bevel(cr, frame, frame, w - 2 * frame, h - 2 * frame, inner, 1.5, true);
    // A panel too narrow for the rule (rule=0) keeps its frame alone.
    const bool withRule = spec.Number("rule", 1) != 0;
    // With a frame of 8 the rule starts at 12 and its path at 12.5, which puts a line of 1 pixel
    // on a single row. Without the rule the band's underline reaches to the frame itself.
    const double rule = withRule ? frame + 4 : frame;
    SetColour(cr, style.Palette("gold"));
    cairo_set_line_width(cr, 1);
    if (withRule) {
        RoundedRect(cr, rule + 0.5, rule + 0.5, w - 2 * rule - 1, h - 2 * rule - 1, std::max(0.0, inner - 4));
        cairo_stroke(cr);
    }
    // The underline is drawn even with rule=0. A frame of 8 and a band of 24 fill rows 8 to 31,
    // and the line at 32.5 covers row 32 just beneath.
    if (band > 0) {
        cairo_move_to(cr, rule, frame + band + 0.5);
        cairo_line_to(cr, w - rule, frame + band + 0.5);
        cairo_stroke(cr);
    }
    // The title grows with the band up to size 26: a band of 24 gives 14.88, one of 50 would give
    // 31 and is held at 26. With no band the size is 20, placed 28 below the frame.
    std::string title = spec.Option("title");
    if (!title.empty())
        DrawText(cr, style, "title", std::min(band > 0 ? band * 0.62 : 20.0, 26.0), title, w / 2,
                 frame + (band > 0 ? band * 0.74 : 28), style.Palette("ink"), false);
    out->cels.push_back(canvas.ToImage());
    return true;
}

// The table: baize felt with a soft vignette, optionally ringed by a polished wood rail, with an
// optional pattern pressed into the nap and an optional title.
bool Felt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error)
{
    Context c{spec, style, error};
    Colour base;
    if (!c.ColourOption("colour", "felt", &base))
        return false;
    const std::string rail = spec.Option("rail", "none"), pattern = spec.Option("pattern", "plain");
    if ((rail != "none" && rail != "wood") || (pattern != "plain" && pattern != "diamond" && pattern != "pinstripe")) {
        *error = spec.where + ": rail=none|wood, pattern=plain|diamond|pinstripe";
        return false;
    }
    const double w = spec.width, h = spec.height;
    Canvas canvas(spec.width, spec.height);
    cairo_t* cr = canvas.Cr();
    cairo_surface_t* felt = MakeFeltTexture(style, spec.width, spec.height, base, c.Seed());
    cairo_set_source_surface(cr, felt, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(felt);

    if (pattern != "plain") {
        cairo_save(cr);
        cairo_set_line_width(cr, 1);
        SetColour(cr, Darker(base, 0.5), 0.16);
        if (pattern == "diamond") {
            // Each step adds one line of either slope. A line travels h sideways on its way down,
            // so the first starts at -h to reach the lower left corner as well. At 640 by 480, d
            // runs from -480 to below 1120 in 50 steps.
            for (double d = -h; d < w + h; d += 32) {
                cairo_move_to(cr, d, 0);
                cairo_line_to(cr, d + h, h);
                cairo_move_to(cr, d + h, 0);
                cairo_line_to(cr, d, h);
            }
        } else {
            // The half pixel centres each line on one column (12, 36, 60 and so on), which keeps
            // it sharp.
            for (double x = 12.5; x < w; x += 24) {
                cairo_move_to(cr, x, 0);
                cairo_line_to(cr, x, h);
            }
        }
        // The lines form one path with one stroke, so the translucent colour does not darken where
        // they cross.
        cairo_stroke(cr);
        cairo_restore(cr);
    }

    if (rail == "wood") {
        const double width = style.Number("wood", "rail", 18), r = style.Number("radii", "rail", 28);
        // Under the even-odd rule the area inside both outlines counts twice and stays unfilled,
        // so only the ring between them turns to wood and the felt remains visible. The usual rule
        // must come back before later shapes are filled.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cr, 0, 0, w, h);
        RoundedRect(cr, width, width, w - 2 * width, h - 2 * width, r);
        // The depth passed is more than the rail's width, 18 + 14 = 32 with the default figures,
        // because the ring is thicker at its rounded inner corners. The seed differs by one from
        // the felt's.
        FillWoodFrame(cr, style, spec.width, spec.height, width + r / 2, c.Seed() + 1);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // Polish on the rail, its shadow on the felt, and a gold inlay along its inner edge.
        Bevel(cr, 0, 0, w, h, 0, 3, false);
        cairo_set_line_width(cr, 6);
        SetColour(cr, style.Palette("shadow"), 0.28);
        RoundedRect(cr, width + 3, width + 3, w - 2 * width - 6, h - 2 * width - 6, r - 3);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 1.5);
        SetColour(cr, style.Palette("gold"), 0.85);
        // The path lies 2 back from the edge, on the wood: at a rail of 18 the inlay covers 15.25
        // to 16.75. The radius grows by the same 2 to stay concentric.
        RoundedRect(cr, width - 2, width - 2, w - 2 * width + 4, h - 2 * width + 4, r + 2);
        cairo_stroke(cr);
    }

    // Drawn last, so the text lies over pattern and rail. A subtitle counts only along with a
    // title.
    std::string title = spec.Option("title");
    if (!title.empty()) {
        const double size = spec.Number("title_size", 44);
        DrawText(cr, style, "title", size, title, w / 2, spec.Number("title_y", h * 0.22), style.Palette("gold_light"),
                 true);
        // Size and place follow from the title: at 44 the subtitle is 16.72 high in size and sits
        // 30.8 lower.
        std::string subtitle = spec.Option("subtitle");
        if (!subtitle.empty())
            DrawText(cr, style, "label", size * 0.38, subtitle, w / 2, spec.Number("title_y", h * 0.22) + size * 0.7,
                     style.Palette("cream"), true);
    }
    out->cels.push_back(canvas.ToImage());
    return true;
}

struct Entry {
    const char* name;
    Generator generator;
};
// Ties the generator word of a manifest line to its function. A new drawing needs a row here with
// a function of the Generator signature; the name must be unique, since the search takes the first
// match.
const Entry kGenerators[] = {
    {"solid", SolidPanel},          {"gradient", GradientPanel}, {"button", Button},
    {"dialog", Dialog},             {"felt", Felt},              {"imagefont", ImageFont},
    {"glyphsheet", GlyphSheet},     {"menuitem", MenuItem},      {"menubar", MenuBarButton},
    {"checkbox", CheckBoxArt},      {"radio", RadioButtonArt},   {"tab", TabArt},
    {"arrow", MenuArrow},           {"checkmark", CheckMark},
    {"scrollarrow", ScrollArrow},   {"listthumb", ListThumb},    {"droplist", DropListArt},
    {"listframe", ListFrame},       {"highlight", RowHighlight}, {"spinframe", SpinFrame},
    {"ruler", SliderRuler},         {"pointer", SliderThumbArt},
    {"facepiece", FacePiece},       {"faceini", FaceIni},        {"faceui", FaceUi},
    {"celebration", CelebrationArt}, {"flyer", FlyerArt},
    {"icon", IconArt},
    {"mainbuttons", MainButtons},   {"mainhighlight", MainHighlight}, {"mainpanel", MainPanel},
    {"slideshow", Slideshow},       {"creditsroll", CreditsRoll},     {"creditsframe", CreditsFrame},
    {"goodbye", Goodbye},
    {"labelbutton", LabelButtonArt}, {"emblem", EmblemArt},
    {"tablesurface", TableSurface},
    {"choicebuttons", ChoiceButtons}, {"choicebox", ChoiceCheckBox}, {"turningcard", TurningCard},
    {"suit", SuitArt},              {"marker", MarkerArt},
    {"suitbuttons", SuitButtonsArt}, {"suitmarker", SuitMarkerArt}, {"direction", DirectionArt},
    {"solscore", SolScoreArt},      {"solgamebuttons", SolGameButtonsArt}, {"sollobby", SolLobbyArt},
    {"sollabels", SolLabelsArt},    {"solboard", SolBoardArt},     {"bowlsheet", BowlSheetArt},
    {"underwater", UnderwaterArt},
    {"animalcards", AnimalCards},   {"animalback", AnimalBack},   {"trollcard", TrollCard},
    {"cardglow", CardGlow},         {"hintswitch", HintSwitch},   {"sparkles", Sparkles},
    {"trollchange", TrollChange},   {"nameplate", NamePlate},
    {"wartable", WarTableArt},      {"warsoldier", WarSoldierArt},   {"warsandbags", WarSandbagsArt},
    {"warblast", WarBlastArt},      {"warmarcher", WarMarcherArt},
    {"memoryfaces", MemoryFaces},   {"memorybacks", MemoryBacks},   {"memorypeek", MemoryPeek},
    {"memoryblackout", MemoryBlackout}, {"memorybanner", MemoryBanner}, {"memorytitle", MemoryTitle},
    {"memorychoice", MemoryChoice},
    {"suitbutton", SuitButtonArt},
    {"pinmeldtiles", PinochleMeldTiles},
    {"cribboard", CribBoardArt},    {"cribpeg", CribPegArt},         {"cribmarker", CribMarkerArt},
    {"tarotveil", TarotVeilArt},
    {"skatscore", SkatScoreArt},    {"skatkey", SkatKeyArt},         {"skatbanner", SkatBannerArt},
    {"canastameld", CanastaMeldArt}, {"canastacels", CanastaCelsArt}, {"canastarack", CanastaRackArt},
    {"canastasign", CanastaSignArt}, {"pileoutline", PileOutlineArt},
    {"pokerchips", PokerChipsArt},  {"pokerpanel", PokerPanelArt},   {"pokerplaque", PokerPlaqueArt},
    {"pokertag", PokerTagArt},      {"pokerchipbutton", PokerChipButtonArt},
    {"choicedot", ChoiceDotArt},    {"pokerlabels", PokerLabelsArt},   {"pokerway", PokerWayArt},
};

}  // namespace

// Compares the whole text, case included, row by row. An unknown name gives null, so the caller
// must test the result before calling it.
Generator FindGenerator(const std::string& name)
{
    for (const Entry& entry : kGenerators)
        if (name == entry.name)
            return entry.generator;
    return nullptr;
}
