#pragma once
// A list of points, each held in one entry of the list. Coordinates keep
// their full signed range: a shape drawn partly left of or above its
// canvas keeps its negative coordinates instead of wrapping round.

#include "platform/gdi/Geometry.h"
#include "platform/rtl/Events.h"
#include "platform/rtl/List.h"

namespace widgets {

using platform::TNotifyEvent;
using platform::TObject;
using platform::TPoint;

class TVWKPointList : public platform::TList {
    V_CLASS(TVWKPointList, platform::TList)
public:
    TVWKPointList() = default;

    // EListError unless Index is below Count.
    TPoint GetPoint(int Index) const;
    // Replaces the point when Index is below Count (else nothing); notifies.
    void PutPoint(int Index, TPoint P);
    void AddPoint(int X, int Y);
    void AddPoint(TPoint P) { AddPoint(P.X, P.Y); }
    void DeletePoint(int Index);
    // Dest becomes a copy of this list (each point added notifies Dest).
    void Clone(TVWKPointList* Dest) const;

    void BeginUpdate() { ++updateCount_; }
    void EndUpdate(bool Notify);
    void GetChange(TObject* Sender);

    TNotifyEvent OnChange;

private:
    int updateCount_ = 0;
};

// Adds (dx, dy) to the first Count points of an array of High + 1 points.
void VWKOffsetPointArray(TPoint* Points, int High, int Count, int dx, int dy);
// Adds (dx, dy) to every point of a list (nil: nothing).
void VWKOffsetPointList(TVWKPointList* List, int dx, int dy);

} // namespace widgets
