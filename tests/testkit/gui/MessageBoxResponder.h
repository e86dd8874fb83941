#pragma once
// Answers the program's message boxes in tests and records what each asked.
//
//   testkit::MessageBoxResponder boxes;
//   boxes.Answer(IDYES);
//   form->SaveClick();
//   ASSERT_EQ(boxes.Asked().size(), 1u);
//   EXPECT_EQ(boxes.Asked()[0].Caption, "Veltrix");
//
// A box that finds no queued answer fails the test and is answered as
// Escape would (or by its default button when Escape does nothing).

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

private:
    int Respond(const platform::TMessageBoxRequest& req);

    std::deque<int> answers_;
    std::vector<platform::TMessageBoxRequest> asked_;
    platform::TMessageBoxResponder previous_;
    bool quiet_ = false;
};

// Installed for the whole run of a GUI test program: a box that no test's
// responder answers fails that test instead of waiting for a click.
void InstallFailingMessageBoxResponder();

} // namespace testkit
