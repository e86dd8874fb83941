#pragma once
// Answers the program's message boxes and standard dialogs (open, save,
// colour, input) in tests, and records what each asked.
//
//   testkit::MessageBoxResponder boxes;
//   boxes.Answer(IDYES);
//   form->SaveClick();
//   ASSERT_EQ(boxes.Asked().size(), 1u);
//   EXPECT_EQ(boxes.Asked()[0].Caption, "Veltrix");
//
//   boxes.ChooseFile("/tmp/x/a.zrk");          // the next file dialog
//   form->FileOpenBtnClick(nullptr);
//   EXPECT_EQ(boxes.Dialogs()[0].Title, "...");
//
// A box that finds no queued answer fails the test and is answered as
// Escape would (or by its default button when Escape does nothing); a
// dialog without one fails the test and is cancelled.

#include "platform/dialogs/DialogRequest.h"
#include "platform/host/MessageBox.h"

#include <deque>
#include <vector>

namespace testkit {

class MessageBoxResponder {
public:
    MessageBoxResponder();
    ~MessageBoxResponder();
    MessageBoxResponder(const MessageBoxResponder&) = delete;
    MessageBoxResponder& operator=(const MessageBoxResponder&) = delete;

    // Queues the answer to the next box (IDOK, IDYES, ...). An answer the box
    // does not offer fails the test.
    MessageBoxResponder& Answer(int id);
    // Answers every box without a queued answer with its default button,
    // without failing.
    void AnswerDefaultsQuietly(bool on = true) { quiet_ = on; }

    const std::vector<platform::TMessageBoxRequest>& Asked() const { return asked_; }
    const platform::TMessageBoxRequest& Last() const;
    void Clear() { asked_.clear(); }
    std::size_t PendingAnswers() const { return answers_.size(); }

    // Queues the answer to the next dialog (in the order dialogs come).
    MessageBoxResponder& AnswerDialog(const platform::TDialogAnswer& answer);
    MessageBoxResponder& ChooseFile(const platform::AnsiString& path)
    {
        return AnswerDialog(platform::TDialogAnswer::File(path));
    }
    MessageBoxResponder& CancelDialog() { return AnswerDialog(platform::TDialogAnswer::Cancel()); }
    // Every dialog shown, in order.
    const std::vector<platform::TDialogRequest>& Dialogs() const { return dialogs_; }
    std::size_t PendingDialogAnswers() const { return dialogAnswers_.size(); }

private:
    int Respond(const platform::TMessageBoxRequest& req);
    platform::TDialogAnswer RespondDialog(const platform::TDialogRequest& req);

    std::deque<int> answers_;
    std::vector<platform::TMessageBoxRequest> asked_;
    platform::TMessageBoxResponder previous_;
    std::deque<platform::TDialogAnswer> dialogAnswers_;
    std::vector<platform::TDialogRequest> dialogs_;
    platform::TDialogResponder previousDialog_;
    bool quiet_ = false;
};

// Installed for the whole run of a GUI test program: a box or dialog that no
// test's responder answers fails that test instead of waiting for a click.
void InstallFailingMessageBoxResponder();

} // namespace testkit
