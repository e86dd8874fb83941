#pragma once
// Answers the program's popup menus in tests instead of tracking them on
// screen, and records what each showed.
//
//   testkit::PopupMenuResponder popups;
//   popups.Choose("Cycle 4");              // caption, name or path
//   win.Click(image, 5, 5, mbRight);       // the control's popup opens
//   Application->ProcessMessages();        // the chosen OnClick runs
//   EXPECT_EQ(popups.Last().Lines(), (std::vector<std::string>{...}));
//
// A choice names an item by its Name, by its caption without the "&"
// marks, or by a path of those joined by "/" ("D\xE9rogation/Absence"). The
// named item is answered even when it is disabled (the menu then runs
// nothing, as it would for the user). A popup with no queued answer, or
// whose answer names no item, fails the test and is dismissed.

#include "platform/controls/Menus.h"

#include <deque>
#include <string>
#include <vector>

namespace testkit {

struct ShownMenuItem {
    int Depth = 0; // 0 for the popup's own items, 1 for their sub-items...
    platform::AnsiString Name;
    platform::AnsiString Caption; // as the item has it, with its "&"
    bool Enabled = true;
    bool Checked = false;
    bool Separator = false;
    bool HasItems = false;
};

struct ShownPopup {
    platform::AnsiString MenuName;
    platform::TPoint Pos;
    platform::TComponent* PopupComponent = nullptr;
    std::vector<ShownMenuItem> Items; // visible items, depth first
    // One line per visible item, indented two spaces per depth: "-" for a
    // separator, the caption in brackets when disabled, "* " before a
    // checked one, " >" after one with sub-items:
    //   "(Cumulus [Salle de bain])", "-", "* &Hiver", "D\xE9rogation >".
    std::vector<std::string> Lines() const;
};

class PopupMenuResponder {
public:
    PopupMenuResponder();
    ~PopupMenuResponder();
    PopupMenuResponder(const PopupMenuResponder&) = delete;
    PopupMenuResponder& operator=(const PopupMenuResponder&) = delete;

    // Queues the answer to the next popup: the item to choose.
    PopupMenuResponder& Choose(const platform::AnsiString& item);
    // Queues a dismissal (a click outside, Escape).
    PopupMenuResponder& Dismiss();

    const std::vector<ShownPopup>& Shown() const { return shown_; }
    const ShownPopup& Last() const;
    std::size_t PendingAnswers() const { return answers_.size(); }

private:
    platform::TMenuItem* Respond(platform::TPopupMenu* menu, platform::TPoint pos);

    struct Answer {
        bool Dismiss = false;
        platform::AnsiString Item;
    };
    std::deque<Answer> answers_;
    std::vector<ShownPopup> shown_;
    platform::TPopupMenuResponder previous_;
};

// The item of a menu named by a choice (see above), or nil.
platform::TMenuItem* FindMenuItem(platform::TMenuItem* root, const platform::AnsiString& choice);

// Installed for the whole run of a GUI test program: a popup that no test
// answers fails that test and is dismissed instead of waiting for a click.
void InstallFailingPopupMenuResponder();

} // namespace testkit
