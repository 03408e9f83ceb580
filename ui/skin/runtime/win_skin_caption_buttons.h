#pragma once
// What reacts to the mouse in a skinned frame's non-client area: the caption
// buttons, and (through the same base) the items of a skinned menu bar.
#include <windows.h>

#include "ui/skin/data/skin_objects.h"
#include "ui/skin/win32/gdi_canvas.h"

class TWinSkinForm;

// ButtonState of a non-client object.
enum TNCButtonState : int { nbNormal = 1, nbPressed = 2, nbHot = 3 };

// Something in the non-client area that reacts to the mouse.
class TNCObject {
public:
    explicit TNCObject(TWinSkinForm& owner) : Owner(owner) {}
    virtual ~TNCObject() = default;
    TNCObject(const TNCObject&) = delete;
    TNCObject& operator=(const TNCObject&) = delete;

    virtual void MouseDown(POINT p);
    virtual void MouseUp(POINT p);
    virtual void MouseMove(POINT p);
    virtual void MouseLeave();
    virtual void Repaint() = 0;
    virtual bool IsCaptionButton() const { return false; }

    TWinSkinForm& Owner;
    TSkinRect BoundsRect;  // window coordinates
    bool Visible = false;
    int ButtonState = nbNormal;
    bool Enabled = true;
};

// One caption button. It keeps its own copy of the skin's definition, so a
// skin reload or another frame never changes it under its feet.
class TWinSysButton : public TNCObject {
public:
    TWinSysButton(TWinSkinForm& owner, const TDataSkinSysButton& def) : TNCObject(owner), Def(def) {}
    void MouseUp(POINT p) override;
    void Repaint() override;
    bool IsCaptionButton() const override { return true; }
    // Draws one cell into a canvas in window coordinates (the caption work bitmap).
    void DrawTo(TDibCanvas& canvas, int cell);

    TDataSkinSysButton Def;
};
