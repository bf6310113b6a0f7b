/*
 * Places one cel of a sprite on a plane, keeps the feature's rectangle matched to that cel, and
 * paints it at any whole scale. Changes of loop, cel, scale or sprite end in SetPosition, which
 * recomputes the rectangle from the placement point and invalidates the old and new areas; Draw
 * later paints the part inside an update rectangle. Before initialisation the setters mostly just
 * store values, and LoadView brings them into range once a sprite is there. Sprites come from one
 * replaceable source shared by the views and go back through it. The measuring methods read a
 * cel's opaque pixels through a temporary mask.
 */
#include "veklib/vekView.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "veklib/platform/FrameBuffer.h"
#include "base/Assert.h"
#include "veklib/platform/ResourceManager.h"
#include "veklib/platform/ResourceType.h"
#include "veklib/platform/TSprite.h"
#include "veklib/platform/TexFormat.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekEvent.h"
#include "veklib/vekPlane.h"
#include "veklib/vekRectArea.h"

namespace {

constexpr const char* kSource = "card\\veklib\\vekview";

// By default views take their sprites from the view's manager, else the application's.
ResourceManager* SpriteManager(ResourceManager* manager)
{
    if (manager)
        return manager;
    return application ? application->GetResourceManager() : nullptr;
}

TSprite* GetManagedSprite(ResourceManager* manager, i32 number, const char* name)
{
    manager = SpriteManager(manager);
    if (!manager)
        return nullptr;
    Resource* resource = number > 0 ? manager->GetResource(kResourceTypeTEX, static_cast<u32>(number))
                                    : manager->GetNamedResource(kResourceTypeTEX, name);
    // A resource of another type is handed back at once: the caller receives only null and would
    // have nothing to release.
    auto* sprite = dynamic_cast<TSprite*>(resource);
    if (!sprite && resource)
        manager->ReleaseResource(resource);
    return sprite;
}

// Finds the manager the same way as the getter, so it must be given the same manager argument for
// the sprite to return where it came from. With no manager left there is nothing to do.
void ReleaseManagedSprite(ResourceManager* manager, TSprite* sprite)
{
    if ((manager = SpriteManager(manager)))
        manager->ReleaseResource(sprite);
}

const vekSpriteSource kManagedSprites{&GetManagedSprite, &ReleaseManagedSprite};

// Views release through the source installed at that moment, not the one that gave them the
// sprite, so swap it while no view holds a sprite.
vekSpriteSource g_spriteSource = kManagedSprites;

i32 Clamp(i32 value, i32 low, i32 high) { return value < low ? low : (value > high ? high : value); }

// Rounds up for a value of zero or more and a positive divisor: 10 by 3 gives 12 / 3 = 4.
i32 CeilDiv(i32 value, i32 divisor) { return (value + divisor - 1) / divisor; }

// Copies a rectangle of pixels between frame buffers of 4 bytes a pixel, clipped to both.
void CopyPixels(const FrameBuffer& from, Rect source, FrameBuffer& to, Rect dest)
{
    if (!ClipBlitRects(dest, {0, 0, to.GetWidth(), to.GetHeight()}, source,
                       {0, 0, from.GetWidth(), from.GetHeight()}))
        return;
    // Copies row by row because the two buffers may have rows of different length; columns are
    // multiplied by 4 to get bytes.
    for (i32 y = 0; y < RectHeight(source); ++y)
        std::memcpy(to.GetRow(dest.top + y) + dest.left * 4, from.GetRow(source.top + y) + source.left * 4,
                    static_cast<size_t>(RectWidth(source)) * 4);
}

// Which pixels of a cel count as opaque (alpha 255), row by row: one byte a pixel.
class OpacityMask {
public:
    // Starts with nothing opaque, so rows or columns the cel does not supply, when it is smaller
    // than the asked size, stay transparent. Width and height must not be negative.
    OpacityMask(const TexCel& cel, i32 width, i32 height) : m_width(width), m_height(height)
    {
        m_bits.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        const i32 rows = std::min<i32>(height, static_cast<i32>(cel.rows.size()));
        const i32 celWidth = std::min<i32>(width, cel.width);
        for (i32 y = 0; y < rows; ++y) {
            u8* out = &m_bits[static_cast<size_t>(y) * static_cast<size_t>(width)];
            i32 x = 0;
            // The column x carries on from run to run, and the test against celWidth keeps a run
            // that is too long from writing past its row.
            ForEachTexRun(cel.rows[static_cast<size_t>(y)], celWidth, [&](const TexRun& run) {
                for (i32 i = 0; i < run.count && x < celWidth; ++i, ++x)
                    out[x] = IsOpaque(run, i) ? 1 : 0;
            });
        }
    }

    // Coordinates outside the mask answer false, so the scans may touch an edge without testing
    // for it.
    bool At(i32 x, i32 y) const
    {
        return x >= 0 && y >= 0 && x < m_width && y < m_height &&
               m_bits[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
    }
    // An empty range counts as opaque, which is what ends the narrowing in GetOpaqueRect once left
    // meets right.
    bool RowOpaque(i32 y, i32 left, i32 right) const
    {
        for (i32 x = left; x < right; ++x)
            if (!At(x, y))
                return false;
        return true;
    }
    bool ColumnOpaque(i32 x, i32 top, i32 bottom) const
    {
        for (i32 y = top; y < bottom; ++y)
            if (!At(x, y))
                return false;
        return true;
    }
    bool RowHasOpaque(i32 y) const
    {
        for (i32 x = 0; x < m_width; ++x)
            if (At(x, y))
                return true;
        return false;
    }
    bool ColumnHasOpaque(i32 x) const
    {
        for (i32 y = 0; y < m_height; ++y)
            if (At(x, y))
                return true;
        return false;
    }

private:
    // The same answer as the sprite's pixel query: palette and effect runs that carry no alpha
    // of their own count as opaque, alpha runs only at 255, direct colour never.
    static bool IsOpaque(const TexRun& run, i32 i)
    {
        switch (run.kind) {
        case kRunOpaque:
        case kRunRepeat:
        case kRunAdd:
        case kRunMultiply:
            return true;
        case kRunAlpha:
            // Alpha runs hold two bytes a pixel with the alpha second, so pixel 3 has its alpha in
            // payload[7].
            return run.payload[i * 2 + 1] == 255;
        default:
            return false;
        }
    }

    i32 m_width;
    i32 m_height;
    std::vector<u8> m_bits;
};

}  // namespace

// Only the getter decides whether a source is empty; one without a release function is accepted,
// and ReleaseSprite then just forgets the pointer.
void SetSpriteSource(const vekSpriteSource& source) { g_spriteSource = source.get ? source : kManagedSprites; }

const vekSpriteSource& GetSpriteSource() { return g_spriteSource; }

vekView::vekView() = default;

vekView::~vekView()
{
    // Invalidates while the rectangle is still there, so the area the view covered gets repainted
    // without it.
    if (m_bInitialised && IsVisible())
        Invalidate();
    ReleaseSprite();
}

void vekView::Init()
{
    vekFeature::Init();
    // A loop and cel stored before this point were taken unchecked; LoadView now clamps them to
    // what the sprite has.
    LoadView();
}

void vekView::InitView(i32 viewNumber, i32 x, i32 y, i32 priority, i32 id)
{
    SetView(viewNumber);
    InitAt(x, y, priority, id);
}

void vekView::InitViewByName(const char* name, i32 x, i32 y, i32 priority, i32 id)
{
    SetViewByName(name);
    InitAt(x, y, priority, id);
}

void vekView::SetView(i32 viewNumber)
{
    // Number and name exclude each other: LoadView goes by the number whenever it is not zero, and
    // the name is cleared so that it cannot linger as a second key.
    m_szViewName[0] = '\0';
    if (viewNumber == m_iView)
        return;
    m_iView = viewNumber;
    if (!m_bInitialised)
        return;
    Invalidate();
    if (viewNumber > 0)
        LoadView();
    if (IsVisible())
        Invalidate();
}

void vekView::SetViewByName(const char* name)
{
    // Zero makes LoadView look the sprite up by name.
    m_iView = 0;
    if (!name)
        name = "";
    const bool changed = std::strcmp(name, m_szViewName) != 0;
    std::strncpy(m_szViewName, name, sizeof m_szViewName - 1);
    // strncpy leaves no terminator when the name fills the space, so the last byte is set by hand;
    // names are cut at 259 characters.
    m_szViewName[sizeof m_szViewName - 1] = '\0';
    if (!changed || !m_bInitialised)
        return;
    Invalidate();
    LoadView();
    if (IsVisible())
        Invalidate();
}

// Before initialisation the loop is stored as given. Afterwards it is clamped and compared again,
// so asking for loop 9 while showing the last loop, 3, changes nothing and causes no redraw.
void vekView::SetLoop(i32 loop)
{
    if (loop == m_iLoop)
        return;
    if (!m_bInitialised) {
        m_iLoop = loop;
        if (m_poSprite)
            m_iLastCel = m_poSprite->GetNumCels(loop) - 1;
        return;
    }
    loop = Clamp(loop, 0, m_iLastLoop);
    if (loop == m_iLoop)
        return;
    Invalidate();
    m_iLoop = loop;
    if (m_poSprite) {
        m_iLastCel = m_poSprite->GetNumCels(loop) - 1;
        // The new loop's cels may be fewer or of another size: keep the cel in range and the
        // rectangle on the cel that is drawn.
        m_iCel = Clamp(m_iCel, 0, m_iLastCel);
        SetPosition(m_iX, m_iY);
    }
}

void vekView::SetCel(i32 cel)
{
    if (cel == m_iCel)
        return;
    if (!m_bInitialised) {
        m_iCel = cel;
        return;
    }
    cel = Clamp(cel, 0, m_iLastCel);
    if (cel == m_iCel)
        return;
    m_iCel = cel;
    // Passing the unchanged point is deliberate: cels differ in size and offset, so the rectangle
    // must be worked out anew, and the call also invalidates the old and new areas.
    SetPosition(m_iX, m_iY);
}

// The point given is the placement point, and the cel's scaled offset is added to get the corner:
// x 100 with offset -8 at scale 2 puts the left edge at 84. The area is invalidated before and
// after the change, or the old picture would stay on screen after a move.
void vekView::SetPosition(i32 x, i32 y)
{
    const bool redraw = m_bInitialised && IsVisible();
    if (redraw)
        Invalidate();
    m_iX = x;
    m_iY = y;
    if (m_poSprite) {
        // The size kept is the unscaled cel size; Draw multiplies it by the scale itself. The
        // calls name vekFeature because a plain SetPosition would call this override again.
        vekFeature::SetSize(m_poSprite->GetWidth(m_iLoop, m_iCel), m_poSprite->GetHeight(m_iLoop, m_iCel));
        vekFeature::SetPosition(x + GetCelX() * m_iScale, y + GetCelY() * m_iScale);
    } else {
        vekFeature::SetPosition(x, y);
    }
    if (redraw)
        Invalidate();
}

i32 vekView::GetCelX() const { return m_poSprite ? m_poSprite->GetXOffset(m_iLoop, m_iCel) : 0; }

i32 vekView::GetCelY() const { return m_poSprite ? m_poSprite->GetYOffset(m_iLoop, m_iCel) : 0; }

void vekView::Show()
{
    if (IsVisible())
        return;
    vekFeature::Show();
    if (m_bInitialised)
        Invalidate();
}

void vekView::Hide()
{
    if (IsHidden())
        return;
    // The view is hidden before its area is invalidated, so the repaint skips it and shows what
    // lies behind.
    vekFeature::Hide();
    if (m_bInitialised)
        Invalidate();
}

void vekView::SetLevel(u8 level)
{
    if (level == m_uLevel)
        return;
    // Level 0 makes Draw return early, so the view vanishes without being hidden and IsVisible is
    // unaffected.
    m_uLevel = level;
    if (m_bInitialised && IsVisible())
        Invalidate();
}

void vekView::SetScale(i32 scale)
{
    vekFeature::SetScale(scale);
    // Cel offsets are multiplied by the scale, so the corner moves even though the placement point
    // does not.
    SetPosition(m_iX, m_iY);
}

bool vekView::ContainsPoint(i32 x, i32 y)
{
    if (!vekFeature::ContainsPoint(x, y))
        return false;
    // The rectangle test comes first and rules out most points cheaply. Without pixel testing, or
    // without a sprite, the whole rectangle counts as hit.
    if (m_poSprite && m_bPixelHitTest)
        return m_poSprite->HitTest(m_iLoop, m_iCel, x - m_rRect.left, y - m_rRect.top, m_uHitLevel);
    return true;
}

bool vekView::ContainsEvent(vekEvent* event) { return ContainsPoint(event->x, event->y); }

void vekView::RemapColors(double factor, i32 second)
{
    if (m_poSprite)
        m_poSprite->RemapColors(static_cast<i32>(factor), second);
    if (m_bInitialised)
        Invalidate();
}

// Both the update rectangle and the view's are in plane coordinates; the plane's position is added
// only when pixels go to the window's frame buffer. Scales below 2 are drawn pixel for pixel,
// larger ones as blocks of s by s pixels.
void vekView::Draw(const Rect& update)
{
    if (!m_poSprite || !m_poPlane || IsHidden() || m_uLevel == 0)
        return;
    VWindow* window = m_poPlane->GetWindow();
    FrameBuffer* frame = window ? window->GetFrameBuffer() : nullptr;
    if (!frame)
        return;
    const Rect& r = m_rRect;
    const i32 s = m_iScale;
    const i32 px = m_poPlane->GetX();
    const i32 py = m_poPlane->GetY();
    if (s < 2) {
        const Rect dest = IntersectRects(r, update);
        if (IsRectEmpty(dest))
            return;
        // Moves the visible part into cel coordinates: a view at 10 to 50 updated from 30 on
        // starts reading at cel column 20.
        const Rect source{dest.left - r.left, dest.top - r.top, dest.right - r.left, dest.bottom - r.top};
        m_poSprite->Draw(m_iLoop, m_iCel, frame, OffsetRect(dest, px, py), source, m_uLevel, 1, 0);
        return;
    }
    const Rect dest = IntersectRects({r.left, r.top, r.left + RectWidth(r) * s, r.top + RectHeight(r) * s}, update);
    if (IsRectEmpty(dest))
        return;
    // The cel pixels whose blocks meet the update rectangle, and those blocks on the plane.
    const Rect source{(dest.left - r.left) / s, (dest.top - r.top) / s, CeilDiv(dest.right - r.left, s),
                          CeilDiv(dest.bottom - r.top, s)};
    // At scale 3 with the view at 10 and an update from 14 to 20, the source columns are 1 to 4
    // and their blocks span 13 to 22, which is wider than the update.
    const Rect blocks{r.left + source.left * s, r.top + source.top * s, r.left + source.right * s,
                          r.top + source.bottom * s};
    // Has the size of the source, not of the blocks, because the scale goes to the sprite's Draw
    // as a separate argument.
    const Rect unscaled{0, 0, RectWidth(source), RectHeight(source)};
    if (RectsEqual(blocks, dest)) {
        m_poSprite->Draw(m_iLoop, m_iCel, frame, OffsetRect(unscaled, dest.left + px, dest.top + py), source, m_uLevel,
                         s, 0);
        return;
    }
    // The update rectangle cuts blocks: draw them whole over a copy of the screen there and
    // bring back only the part inside the update rectangle, so nothing outside it changes.
    FrameBuffer scratch(RectWidth(blocks), RectHeight(blocks), 4, true);
    const Rect onWindow = OffsetRect(blocks, px, py);
    // The scratch buffer needs the current screen under it, since pixels the cel leaves clear or
    // only partly covers must show what was there before.
    CopyPixels(*frame, onWindow, scratch, {0, 0, RectWidth(blocks), RectHeight(blocks)});
    m_poSprite->Draw(m_iLoop, m_iCel, &scratch, unscaled, source, m_uLevel, s, 0);
    // Moves the update rectangle into the scratch buffer, whose corner is the blocks' corner: 14
    // to 20 with blocks from 13 becomes 1 to 7.
    const Rect inner = OffsetRect(dest, -blocks.left, -blocks.top);
    CopyPixels(scratch, inner, *frame, OffsetRect(dest, px, py));
}

// Clearing the pointer makes a second call harmless. The manager must still be the one the sprite
// was fetched with, so change it only while no sprite is held.
void vekView::ReleaseSprite()
{
    if (m_poSprite && g_spriteSource.release)
        g_spriteSource.release(m_poResMan, m_poSprite);
    m_poSprite = nullptr;
}

void vekView::LoadView()
{
    // The old sprite goes back first, so on every path out of here the view holds either a freshly
    // fetched sprite or none.
    ReleaseSprite();
    if (m_iView == 0 && m_szViewName[0] == '\0')
        return;
    if (g_spriteSource.get)
        m_poSprite = g_spriteSource.get(m_poResMan, m_iView, m_iView != 0 ? nullptr : m_szViewName);
    // A sprite without loops failed to load: the view keeps its last rectangle, loop and cel.
    if (m_poSprite && m_poSprite->GetNumLoops() <= 0)
        ReleaseSprite();
    if (m_poSprite) {
        m_iLastLoop = m_poSprite->GetNumLoops() - 1;
        m_iLoop = Clamp(m_iLoop, 0, m_iLastLoop);
        m_iLastCel = m_poSprite->GetNumCels(m_iLoop) - 1;
        m_iCel = Clamp(m_iCel, 0, m_iLastCel);
    }
    // Invalidates the old rectangle and, after SetPosition, the new one. SetPosition does this
    // itself only for an initialised, visible view.
    Invalidate();
    SetPosition(m_iX, m_iY);
    Invalidate();
}

// Margins count the rows and columns without an opaque pixel at each side. The full width and
// height are set first and remain the answer when there is no cel or nothing in it is opaque.
void vekView::GetTransparentMargins(i32* left, i32* top, i32* right, i32* bottom)
{
    const i32 w = GetWidth();
    const i32 h = GetHeight();
    *left = *right = w;
    *top = *bottom = h;
    const TexCel* cel = m_poSprite ? m_poSprite->GetCel(m_iLoop, m_iCel) : nullptr;
    if (!cel || w <= 0 || h <= 0)
        return;
    const OpacityMask mask(*cel, w, h);
    i32 t = 0;
    while (t < h && !mask.RowHasOpaque(t))
        ++t;
    if (t == h)
        return;
    i32 b = 0;
    // Needs no bound: an opaque row was found above, so this scan and the two column scans must
    // each meet an opaque pixel.
    while (!mask.RowHasOpaque(h - 1 - b))
        ++b;
    i32 l = 0;
    while (!mask.ColumnHasOpaque(l))
        ++l;
    i32 rr = 0;
    while (!mask.ColumnHasOpaque(w - 1 - rr))
        ++rr;
    *left = l;
    *top = t;
    *right = rr;
    *bottom = b;
}

// For a cel 10 wide with opaque columns 2 to 6, the margins are 2 and 3 and the rectangle runs
// from 2 to 7. With nothing opaque it comes out inverted, from width and height down to 0.
void vekView::GetInnerRect(Rect* rect)
{
    i32 left, top, right, bottom;
    GetTransparentMargins(&left, &top, &right, &bottom);
    *rect = {left, top, GetWidth() - right, GetHeight() - bottom};
}

// Shrinks the cel's area from the top, then the bottom, then the sides. The result stays all zero
// if a scan reaches the middle or no width is left.
void vekView::GetOpaqueRect(Rect* rect)
{
    *rect = {};
    const i32 w = GetWidth();
    const i32 h = GetHeight();
    const TexCel* cel = m_poSprite ? m_poSprite->GetCel(m_iLoop, m_iCel) : nullptr;
    if (!cel || w <= 0 || h <= 0)
        return;
    const OpacityMask mask(*cel, w, h);
    i32 left = 0, right = w, top = 0, bottom = h;

    // Rows that are not wholly opaque narrow the area diagonally: rounded corners are cut off.
    for (top = 0; top < h / 2; ++top) {
        // With corners that clear 3, 2 and 1 pixels in rows 0 to 2 of a cel 20 wide, rows 0 and 1
        // fail and narrow the range to 2 to 18; row 2 is opaque there, so top is 2.
        if (mask.RowOpaque(top, left, right))
            break;
        ++left;
        --right;
    }
    if (top >= h / 2) {
        Assert("y < iHeight / 2", kSource, __LINE__);
        return;
    }
    i32 y = bottom - 1;
    for (; y >= h / 2; y = bottom - 1) {
        if (mask.RowOpaque(y, left, right)) {
            bottom = y + 1;
            break;
        }
        // The top has already cut left columns off the corners, so the bottom narrows further only
        // once it is at least that many rows deep. With left 2, the last row (depth 1) is dropped
        // without narrowing.
        if (h - y >= left) {
            ++left;
            --right;
        }
        --bottom;
    }
    if (y < h / 2) {
        Assert("y >= iHeight / 2", kSource, __LINE__);
        return;
    }
    // The diagonal steps can use up the whole width of a narrow cel before a row passes.
    if (left >= right)
        return;
    // The sides may still have clear pixels between the accepted top and bottom rows, so columns
    // are dropped until one is opaque over the full remaining height.
    while (left < w / 2 && !mask.ColumnOpaque(left, top, bottom))
        ++left;
    if (left >= w / 2) {
        Assert("iLeft < iWidth / 2", kSource, __LINE__);
        return;
    }
    while (right >= w / 2 && !mask.ColumnOpaque(right, top, bottom))
        --right;
    if (right < w / 2) {
        Assert("iRight >= iWidth / 2", kSource, __LINE__);
        return;
    }
    *rect = {left, top, right, bottom};
}
