/*
 * Declares the enums and event signatures used by the drag, dock, resize, reading-order and
 * input-method properties of controls, and TSizeConstraints. TSizeConstraints is a persistent
 * object whose four limits are read through getters, written through setters that share one
 * private Set, and copied by Assign. OnChange reports those changes to whoever owns the
 * constraints.
 */
#pragma once
// Kinds that the control roots keep for their descendants' published
// properties: dragging and docking modes, reading order, input method mode,
// and the size constraints.

#include "platform/gdi/Geometry.h"
#include "platform/rtl/Events.h"
#include "platform/rtl/Persistent.h"

namespace platform {

enum TDragMode { dmManual, dmAutomatic };
enum TDragKind { dkDrag, dkDock };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
enum TImeMode {
    imDisable,
    imClose,
    imOpen,
    imDontCare,
    imSAlpha,
    imAlpha,
    imHira,
    imSKata,
    imKata,
    imChinese,
    imSHanguel,
    imHanguel
};

// Forward declarations are enough because the events below take these types only by pointer or by
// reference to pointer.
class TDragObject;
class TDragDockObject;
class TControl;
class TWinControl;

using TDragDropEvent = TEvent<TObject*, TObject*, int, int>;
using TDragOverEvent = TEvent<TObject*, TObject*, int, int, TDragState, bool&>;
using TEndDragEvent = TEvent<TObject*, TObject*, int, int>;
using TStartDragEvent = TEvent<TObject*, TDragObject*&>;
using TStartDockEvent = TEvent<TObject*, TDragDockObject*&>;
using TDockDropEvent = TEvent<TObject*, TDragDockObject*, int, int>;
using TDockOverEvent = TEvent<TObject*, TDragDockObject*, int, int, TDragState, bool&>;
using TGetSiteInfoEvent = TEvent<TObject*, TControl*, TRect&, TPoint, bool&>;
using TUnDockEvent = TEvent<TObject*, TControl*, TWinControl*, bool&>;
using TCanResizeEvent = TEvent<TObject*, int&, int&, bool&>;
using TConstrainedResizeEvent = TEvent<TObject*, int&, int&, int&, int&>;

// Smallest and largest size of a control (0: no limit).
class TSizeConstraints : public TPersistent {
    V_CLASS(TSizeConstraints, TPersistent)
public:
    TSizeConstraints() = default;
    int MaxHeight() const { return maxHeight_; }
    int MaxWidth() const { return maxWidth_; }
    int MinHeight() const { return minHeight_; }
    int MinWidth() const { return minWidth_; }
    void SetMaxHeight(int v) { Set(maxHeight_, v); }
    void SetMaxWidth(int v) { Set(maxWidth_, v); }
    void SetMinHeight(int v) { Set(minHeight_, v); }
    void SetMinWidth(int v) { Set(minWidth_, v); }
    void Assign(TPersistent* Source) override;
    // Brings a size within the limits.
    void Apply(int& width, int& height) const;

    // Raised with this object as sender after a setter stores a different value, and after every
    // Assign from another TSizeConstraints.
    TNotifyEvent OnChange;

private:
    // Shared by the four setters: it clamps to zero or more and raises OnChange only when the
    // stored value actually differs.
    void Set(int& field, int v);
    // All limits start at zero, so a fresh object makes Apply only lift a negative size to 0.
    int maxHeight_ = 0, maxWidth_ = 0, minHeight_ = 0, minWidth_ = 0;
};

} // namespace platform
