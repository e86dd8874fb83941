#pragma once
// Records what controls raise and receive, as strings, for tests that pin
// the order of events and messages:
//   "Edit1.OnEnter", "Edit1.OnKeyDown(65)", "Edit1:WM_SETFOCUS".
// And the table of event-firing conventions: each row an action and the
// events it must raise (nothing listed: nothing at all). Control tests add
// their own rows (Checked in code runs OnClick, ItemIndex runs nothing...).

#include "platform/controls/WinControl.h"

#include <functional>
#include <string>
#include <vector>

namespace testkit {

class EventLog {
public:
    void Add(std::string entry) { entries_.push_back(std::move(entry)); }
    const std::vector<std::string>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }
    // Entries that start with prefix, in order.
    std::vector<std::string> Only(const std::string& prefix) const;

    // Logs the standard events of the control under its Name: OnClick,
    // OnDblClick, OnMouseDown/Up ("(L x,y)"), OnResize, and for windowed
    // controls OnEnter, OnExit, OnKeyDown/OnKeyUp ("(key)"), OnKeyPress
    // ("(char code)"). Mouse moves are left out unless withMoves.
    void Watch(platform::TControl* c, bool withMoves = false);
    // Logs these messages as they reach the control's window procedure
    // ("Name:WM_SETFOCUS"), before it handles them.
    void WatchMessages(platform::TControl* c, const std::vector<platform::UINT>& msgs);

private:
    std::vector<std::string> entries_;
};

// The name of a message number for logs ("WM_KEYDOWN", "CM_ENTER", or the
// number).
std::string MessageName(platform::UINT msg);

struct EventConvention {
    std::string Name;
    std::function<void()> Action;
    std::vector<std::string> Expected;
};

// Runs each row with a cleared log and checks the events it raised.
void CheckEventConventions(EventLog& log, const std::vector<EventConvention>& rows);

} // namespace testkit
