#pragma once
// Small declarations shared by the whole library: string types of the
// information properties, bounds-change states, dock positions, event
// types, the owned collection and the naming routine.

#include "platform/rtl/Collection.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Events.h"
#include "platform/rtl/Set.h"

#include <cstdint>

namespace platform {
class TStrings;
class TWinControl;
} // namespace platform

namespace widgets {

using platform::AnsiString;
using platform::TComponent;
using platform::TNotifyEvent;
using platform::TObject;
using platform::TPersistent;

// Type of the "About" properties.
using TVWKAboutVar = AnsiString;
using TVWKHTMLString = AnsiString;

enum TVWKBoundsChangeState : std::uint8_t { bcSize, bcPos };
using TVWKBoundsChangeStates = platform::TSet<TVWKBoundsChangeState>;

enum TVWKDockPosition : std::uint8_t { dpBottom, dpLeft, dpRight, dpTop };

using TVWKStandardEvent = platform::TEvent<TObject*, bool&>;
using TVWKFMDragDropEvent = platform::TEvent<TObject*, int, int, int, platform::TStrings*>;

// An owned collection that tells its owner.
class TVWKCollection : public platform::TOwnedCollection {
    V_CLASS(TVWKCollection, platform::TOwnedCollection)
public:
    using platform::TOwnedCollection::TOwnedCollection;
    TPersistent* Owner() const { return GetOwner(); }
};

// Prefix without a leading "T"/"t", followed by the first number from 1 on
// that gives a name no component of Owner bears (case-insensitively).
// Without an owner the number is 1.
AnsiString VWKUniqueName(const AnsiString& Prefix, TComponent* Owner);

// Makes Control's window when it has none (nil: nothing).
void VWKCreateHandle(platform::TWinControl* Control);

// Raises the error of a second dock label or button attached to Target.
[[noreturn]] void VWKRaiseDockError(TComponent* Component, TComponent* Target);

} // namespace widgets
