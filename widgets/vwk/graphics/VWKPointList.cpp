/*
 * Stores each point's two coordinates packed into the single pointer-sized entry of the underlying
 * list, so points need no separate storage. Reads unpack the entry. Every edit calls GetChange,
 * which fires OnChange only while no BeginUpdate is outstanding. The two offset helpers move
 * points in place.
 */
#include "widgets/vwk/graphics/VWKPointList.h"

#include <algorithm>
#include <cstdint>

namespace widgets {

using namespace platform;

static_assert(sizeof(void*) >= 8, "a list entry holds both coordinates");

namespace {

void* PackPoint(int x, int y)
{
    // x fills the low 32 bits and y the high 32 bits; the uint32 casts keep a negative x from
    // sign-extending into y's half, e.g. x = -1 gives a low half of all ones with y untouched.
    const std::uint64_t v = std::uint64_t(std::uint32_t(x)) | (std::uint64_t(std::uint32_t(y)) << 32);
    return reinterpret_cast<void*>(std::uintptr_t(v));
}

TPoint UnpackPoint(const void* p)
{
    const auto v = std::uint64_t(reinterpret_cast<std::uintptr_t>(p));
    // Casting each half back through int32 restores the sign, so (-1, 3) round-trips exactly.
    return {std::int32_t(std::uint32_t(v)), std::int32_t(std::uint32_t(v >> 32))};
}

} // namespace

TPoint TVWKPointList::GetPoint(int Index) const
{
    return UnpackPoint(Items(Index));
}

void TVWKPointList::PutPoint(int Index, TPoint P)
{
    if (Index >= 0 && Index < Count())
        Put(Index, PackPoint(P.X, P.Y));
    GetChange(this);
}

void TVWKPointList::AddPoint(int X, int Y)
{
    Add(PackPoint(X, Y));
    GetChange(this);
}

void TVWKPointList::DeletePoint(int Index)
{
    Delete(Index);
    GetChange(this);
}

void TVWKPointList::Clone(TVWKPointList* Dest) const
{
    if (!Dest)
        return;
    Dest->Clear();
    for (int i = 0; i < Count(); ++i)
        Dest->AddPoint(GetPoint(i));
}

void TVWKPointList::EndUpdate(bool Notify)
{
    // The count stops at zero, so an extra EndUpdate leaves it at zero instead of going negative.
    if (updateCount_ > 0)
        --updateCount_;
    if (Notify)
        GetChange(this);
}

void TVWKPointList::GetChange(TObject* Sender)
{
    // With two BeginUpdate calls and one EndUpdate(true) the count is still 1, so nothing fires.
    if (updateCount_ < 1 && OnChange)
        OnChange(Sender);
}

void VWKOffsetPointArray(TPoint* Points, int High, int Count, int dx, int dy)
{
    if (!Points)
        return;
    // Count is capped at the array's High + 1 entries; a zero or negative Count leaves the array
    // unchanged.
    const int n = std::min(Count, High + 1);
    for (int i = 0; i < n; ++i) {
        Points[i].X += dx;
        Points[i].Y += dy;
    }
}

void VWKOffsetPointList(TVWKPointList* List, int dx, int dy)
{
    if (!List)
        return;
    // Each PutPoint notifies, so OnChange fires once per point unless the caller brackets the loop
    // with BeginUpdate and EndUpdate.
    for (int i = 0; i < List->Count(); ++i) {
        TPoint p = List->GetPoint(i);
        List->PutPoint(i, {p.X + dx, p.Y + dy});
    }
}

} // namespace widgets
