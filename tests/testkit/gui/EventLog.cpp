/*
 * Records control events and messages as strings in one list. Watch replaces a control's event
 * handlers with lambdas that append "Name.Event(...)" entries. WatchMessages wraps the window
 * procedure so chosen message numbers are logged before the message goes on to the procedure that
 * was there before. MessageName turns numbers into the names those entries carry, and
 * CheckEventConventions clears the log before each row's action and compares the whole list. Every
 * lambda captures this, so the log must outlive any event or message the watched controls still
 * get.
 */
#include "testkit/gui/EventLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace testkit {

using namespace platform;

// rfind from position 0 matches only at the start, so this keeps entries beginning with prefix; an
// empty prefix keeps every entry.
std::vector<std::string> EventLog::Only(const std::string& prefix) const
{
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.rfind(prefix, 0) == 0)
            out.push_back(e);
    return out;
}

namespace {

// Any button other than left or right is shown as "M".
const char* buttonName(TMouseButton b)
{
    return b == mbLeft ? "L" : b == mbRight ? "R" : "M";
}

// For the right button with ssDouble at 3,4 this gives "(R dbl 3,4)".
std::string pointText(TMouseButton b, TShiftState s, int x, int y)
{
    std::string t = std::string("(") + buttonName(b);
    if (s.Contains(ssDouble))
        t += " dbl";
    return t + " " + std::to_string(x) + "," + std::to_string(y) + ")";
}

} // namespace

// The name is read once here, so renaming the control later does not change its entries. Each
// assignment replaces the handler the control had, so a test's own handler set earlier no longer
// runs.
void EventLog::Watch(TControl* c, bool withMoves)
{
    const std::string n = c->Name();
    c->OnClick = [this, n](TObject*) { Add(n + ".OnClick"); };
    c->OnDblClick = [this, n](TObject*) { Add(n + ".OnDblClick"); };
    c->OnResize = [this, n](TObject*) { Add(n + ".OnResize"); };
    c->OnMouseDown = [this, n](TObject*, TMouseButton b, TShiftState s, int x, int y) {
        Add(n + ".OnMouseDown" + pointText(b, s, x, y));
    };
    c->OnMouseUp = [this, n](TObject*, TMouseButton b, TShiftState s, int x, int y) {
        Add(n + ".OnMouseUp" + pointText(b, s, x, y));
    };
    // Without withMoves the control's existing OnMouseMove handler is left as it was.
    if (withMoves)
        c->OnMouseMove = [this, n](TObject*, TShiftState, int x, int y) {
            Add(n + ".OnMouseMove(" + std::to_string(x) + "," + std::to_string(y) + ")");
        };
    // Controls that are not windowed get only the common events above.
    if (auto* w = dynamic_cast<TWinControl*>(c)) {
        w->OnEnter = [this, n](TObject*) { Add(n + ".OnEnter"); };
        w->OnExit = [this, n](TObject*) { Add(n + ".OnExit"); };
        // Key codes are logged as decimal numbers, so A is "(65)".
        w->OnKeyDown = [this, n](TObject*, WORD& k, TShiftState) { Add(n + ".OnKeyDown(" + std::to_string(k) + ")"); };
        w->OnKeyUp = [this, n](TObject*, WORD& k, TShiftState) { Add(n + ".OnKeyUp(" + std::to_string(k) + ")"); };
        w->OnKeyPress = [this, n](TObject*, char& ch) {
            // The cast makes characters above 127 log as 128 to 255 instead of negative numbers.
            Add(n + ".OnKeyPress(" + std::to_string(static_cast<unsigned char>(ch)) + ")");
        };
    }
}

// Wrapping the current procedure chains calls, so watching the same control twice logs a message
// found in both lists twice.
void EventLog::WatchMessages(TControl* c, const std::vector<UINT>& msgs)
{
    const std::string n = c->Name();
    auto previous = c->WindowProc;
    c->WindowProc = [this, n, msgs, previous](TMessage& m) {
        if (std::find(msgs.begin(), msgs.end(), m.Msg) != msgs.end())
            Add(n + ":" + MessageName(m.Msg));
        // The entry is added before the message is handled, so entries from handlers it triggers
        // come after it.
        previous(m);
    };
}

// The table is built on the first call; a number not in it is returned as its decimal text.
std::string MessageName(UINT msg)
{
    static const std::map<UINT, const char*> names = {
        {WM_SETFOCUS, "WM_SETFOCUS"},
        {WM_KILLFOCUS, "WM_KILLFOCUS"},
        {WM_KEYDOWN, "WM_KEYDOWN"},
        {WM_KEYUP, "WM_KEYUP"},
        {WM_CHAR, "WM_CHAR"},
        {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
        {WM_SYSKEYUP, "WM_SYSKEYUP"},
        {WM_SYSCHAR, "WM_SYSCHAR"},
        {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
        {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
        {WM_LBUTTONUP, "WM_LBUTTONUP"},
        {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
        {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
        {WM_RBUTTONUP, "WM_RBUTTONUP"},
        {WM_MOUSEWHEEL, "WM_MOUSEWHEEL"},
        {WM_CONTEXTMENU, "WM_CONTEXTMENU"},
        {WM_PAINT, "WM_PAINT"},
        {WM_ERASEBKGND, "WM_ERASEBKGND"},
        {WM_NCPAINT, "WM_NCPAINT"},
        {WM_SIZE, "WM_SIZE"},
        {WM_MOVE, "WM_MOVE"},
        {WM_TIMER, "WM_TIMER"},
        {WM_HSCROLL, "WM_HSCROLL"},
        {WM_VSCROLL, "WM_VSCROLL"},
        {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"},
        {CM_ENTER, "CM_ENTER"},
        {CM_EXIT, "CM_EXIT"},
        {CM_MOUSEENTER, "CM_MOUSEENTER"},
        {CM_MOUSELEAVE, "CM_MOUSELEAVE"},
        {CM_DIALOGKEY, "CM_DIALOGKEY"},
        {CM_DIALOGCHAR, "CM_DIALOGCHAR"},
        {CM_COLORCHANGED, "CM_COLORCHANGED"},
        {CM_FONTCHANGED, "CM_FONTCHANGED"},
        {CM_PARENTCOLORCHANGED, "CM_PARENTCOLORCHANGED"},
        {CM_PARENTFONTCHANGED, "CM_PARENTFONTCHANGED"},
        {CM_VISIBLECHANGED, "CM_VISIBLECHANGED"},
        {CM_ENABLEDCHANGED, "CM_ENABLEDCHANGED"},
        {CM_TEXTCHANGED, "CM_TEXTCHANGED"},
        {CM_SHOWHINTCHANGED, "CM_SHOWHINTCHANGED"},
        {CM_PARENTSHOWHINTCHANGED, "CM_PARENTSHOWHINTCHANGED"},
        {CN_KEYDOWN, "CN_KEYDOWN"},
        {CN_CHAR, "CN_CHAR"},
    };
    auto it = names.find(msg);
    return it == names.end() ? std::to_string(msg) : it->second;
}

// Rows share one log: clearing it first keeps earlier rows' events out, and an empty Expected
// demands that the action raised nothing at all, in exact order otherwise.
void CheckEventConventions(EventLog& log, const std::vector<EventConvention>& rows)
{
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        log.Clear();
        row.Action();
        EXPECT_EQ(log.Entries(), row.Expected);
    }
}

} // namespace testkit
