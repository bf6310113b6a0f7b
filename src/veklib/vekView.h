#pragma once
#include "base/Types.h"
#include "veklib/vekFeature.h"

class ResourceManager;
class TSprite;

// Where views fetch their "TEX " sprites and hand them back. The resource manager answers once
// the application has one; tests and tools may install their own source.
struct vekSpriteSource {
    // number > 0: by number; otherwise by name. Null when nothing could be made.
    TSprite* (*get)(ResourceManager* manager, i32 number, const char* name) = nullptr;
    void (*release)(ResourceManager* manager, TSprite* sprite) = nullptr;
};
// An empty source puts the resource manager back.
void SetSpriteSource(const vekSpriteSource& source);
const vekSpriteSource& GetSpriteSource();

// A feature that shows one cel of one loop of a sprite, placed at a point of its plane: the
// rectangle is the cel's size at the placement point plus the cel's offsets times the scale.
class vekView : public vekFeature {
public:
    vekView();
    ~vekView() override;

    void Init() override;
    void SetPosition(i32 x, i32 y) override;
    void SetX(i32 x) override { SetPosition(x, GetY()); }
    void SetY(i32 y) override { SetPosition(GetX(), y); }
    void Hide() override;
    void Show() override;
    void SetScale(i32 scale) override;
    bool ContainsPoint(i32 x, i32 y) override;
    bool ContainsEvent(vekEvent* event) override;
    void Draw(const Rect& update) override;
    void RemapColors(double factor, i32 second) override;
    // Before Init the cel is stored as given; after it, clamped to the loop's cels.
    virtual void SetCel(i32 cel);

    void InitView(i32 viewNumber, i32 x, i32 y, i32 priority, i32 id);
    void InitViewByName(const char* name, i32 x, i32 y, i32 priority, i32 id);
    void SetView(i32 viewNumber);
    i32 GetView() const { return m_iView; }
    void SetViewByName(const char* name);
    const char* GetViewName() const { return m_szViewName; }
    void SetLoop(i32 loop);
    i32 GetLoop() const { return m_iLoop; }
    i32 GetLastLoop() const { return m_iLastLoop; }
    i32 GetCel() const { return m_iCel; }
    i32 GetLastCel() const { return m_iLastCel; }
    // The placement point, not the rectangle's corner.
    i32 GetX() const { return m_iX; }
    i32 GetY() const { return m_iY; }
    i32 GetCelX() const;
    i32 GetCelY() const;
    void SetLevel(u8 level);
    u8 GetLevel() const { return m_uLevel; }
    void SetPixelHitTest(bool on) { m_bPixelHitTest = on; }
    bool GetPixelHitTest() const { return m_bPixelHitTest; }
    void SetHitLevel(u8 level) { m_uHitLevel = level; }
    u8 GetHitLevel() const { return m_uHitLevel; }
    TSprite* GetSprite() const { return m_poSprite; }
    void SetResourceManager(ResourceManager* manager) { m_poResMan = manager; }
    ResourceManager* GetResourceManager() const { return m_poResMan; }

    // Measurements of the current cel's opaque pixels (alpha 255), relative to its corner.
    void GetTransparentMargins(i32* left, i32* top, i32* right, i32* bottom);
    void GetInnerRect(Rect* rect);
    // A rectangle in which every pixel is opaque; rounded or bevelled corners are cut off.
    void GetOpaqueRect(Rect* rect);

protected:
    void LoadView();
    void ReleaseSprite();

    ResourceManager* m_poResMan = nullptr;
    i32 m_iView = 0;
    char m_szViewName[260] = {};
    i32 m_iX = 0;
    i32 m_iY = 0;
    i32 m_iCel = 0;
    i32 m_iLastCel = 0;
    i32 m_iLoop = 0;
    i32 m_iLastLoop = 0;
    u8 m_uLevel = 255;
    bool m_bPixelHitTest = false;
    u8 m_uHitLevel = 255;
    TSprite* m_poSprite = nullptr;  // held through the sprite source
};
