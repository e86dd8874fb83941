/*
 * Replaces the platform's popup tracking with a queue of scripted answers. The constructor
 * installs Respond as the popup responder and keeps the one it replaced; the destructor puts that
 * one back. Each popup shown is first flattened into a ShownPopup record. It is then answered from
 * the front of the queue, either with the item FindMenuItem locates or with null for a dismissal.
 * Answers must be queued before the action that opens the popup. A popup met with an empty queue
 * fails the current test, and so do answers left unused at destruction.
 */
#include "testkit/gui/PopupMenuResponder.h"

#include <gtest/gtest.h>

namespace testkit {

using namespace platform;

namespace {

// Walks depth first, recording each visible item just before its own sub-items, so a hidden item
// also hides its whole branch.
void collect(TMenuItem* parent, int depth, std::vector<ShownMenuItem>& out)
{
    for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem* m = parent->Items(i);
        if (!m->Visible())
            continue;
        ShownMenuItem s;
        s.Depth = depth;
        s.Name = m->Name();
        s.Caption = m->Caption();
        s.Enabled = m->Enabled();
        s.Checked = m->Checked();
        s.Separator = m->IsLine();
        s.HasItems = m->Count() > 0;
        out.push_back(s);
        collect(m, depth + 1, out);
    }
}

// An item matches by Name, compared case-insensitively and only when it has one, or by caption
// with "&" stripped from both sides; a separator can match only by Name.
bool matches(const TMenuItem* m, const AnsiString& part)
{
    return (!m->Name().empty() && SameText(m->Name(), part)) ||
           (!m->IsLine() && StripHotkey(m->Caption()) == StripHotkey(part));
}

// Checks an item, then searches inside it before moving to its next sibling, so a match nested
// under an earlier item wins over a later sibling with the same caption.
TMenuItem* findDeep(TMenuItem* parent, const AnsiString& part)
{
    for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem* m = parent->Items(i);
        if (matches(m, part))
            return m;
        if (TMenuItem* found = findDeep(m, part))
            return found;
    }
    return nullptr;
}

std::string describe(const TPopupMenu* menu)
{
    return menu->Name().empty() ? std::string("popup") : AnsiToUtf8(menu->Name());
}

} // namespace

std::vector<std::string> ShownPopup::Lines() const
{
    std::vector<std::string> out;
    for (const ShownMenuItem& s : Items) {
        std::string line(static_cast<std::size_t>(2 * s.Depth), ' ');
        if (s.Separator) {
            out.push_back(line + "-");
            continue;
        }
        if (s.Checked)
            line += "* ";
        line += s.Enabled ? s.Caption : "(" + s.Caption + ")";
        if (s.HasItems)
            line += " >";
        out.push_back(line);
    }
    return out;
}

TMenuItem* FindMenuItem(TMenuItem* root, const AnsiString& choice)
{
    if (!root)
        return nullptr;
    // Without a slash the name is searched at every depth; with slashes each part must match a
    // direct child of the item the previous part reached, so "A/B" gives nil when B sits deeper
    // than A's own items.
    if (choice.find('/') == AnsiString::npos)
        return findDeep(root, choice);
    TMenuItem* at = root;
    std::size_t start = 0;
    while (at) {
        const std::size_t slash = choice.find('/', start);
        const AnsiString part = choice.substr(start, slash == AnsiString::npos ? AnsiString::npos : slash - start);
        TMenuItem* next = nullptr;
        // Only the first matching child is taken at each step; no match ends the walk with nil.
        for (int i = 0; i < at->Count() && !next; ++i)
            if (matches(at->Items(i), part))
                next = at->Items(i);
        at = next;
        if (slash == AnsiString::npos)
            break;
        start = slash + 1;
    }
    return at;
}

PopupMenuResponder::PopupMenuResponder()
{
    // previous_ keeps the responder that was installed, such as the failing one, so it is back in
    // force once this object goes.
    previous_ = SetPopupMenuResponder([this](TPopupMenu* m, TPoint p) { return Respond(m, p); });
}

PopupMenuResponder::~PopupMenuResponder()
{
    SetPopupMenuResponder(std::move(previous_));
    // Reported after restoring, so unused answers fail the test even though the responder is
    // already gone.
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " queued popup answer(s) not used";
}

PopupMenuResponder& PopupMenuResponder::Choose(const AnsiString& item)
{
    answers_.push_back({false, item});
    return *this;
}

PopupMenuResponder& PopupMenuResponder::Dismiss()
{
    answers_.push_back({true, {}});
    return *this;
}

const ShownPopup& PopupMenuResponder::Last() const
{
    // Returned after the failure so a caller can keep reading fields without a crash.
    static const ShownPopup none;
    if (shown_.empty()) {
        ADD_FAILURE() << "no popup menu was shown";
        return none;
    }
    return shown_.back();
}

TMenuItem* PopupMenuResponder::Respond(TPopupMenu* menu, TPoint pos)
{
    ShownPopup shown;
    shown.MenuName = menu->Name();
    shown.Pos = pos;
    shown.PopupComponent = menu->PopupComponent();
    collect(menu->Items(), 0, shown.Items);
    // Recorded before the queue is checked, so Last() also shows a popup that had no answer.
    shown_.push_back(shown);
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected popup menu " << describe(menu);
        return nullptr;
    }
    Answer a = answers_.front();
    answers_.pop_front();
    if (a.Dismiss)
        return nullptr;
    TMenuItem* item = FindMenuItem(menu->Items(), a.Item);
    if (!item)
        ADD_FAILURE() << "popup menu " << describe(menu) << " has no item \"" << AnsiToUtf8(a.Item) << "\"";
    return item;
}

void InstallFailingPopupMenuResponder()
{
    SetPopupMenuResponder([](TPopupMenu* menu, TPoint) -> TMenuItem* {
        ADD_FAILURE() << "popup menu " << describe(menu) << " shown with no responder";
        return nullptr;
    });
}

} // namespace testkit
