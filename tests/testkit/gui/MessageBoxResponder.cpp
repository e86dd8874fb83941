/*
 * A responder replaces the platform's message-box and dialog responders on construction and puts
 * the previous ones back on destruction. Each box or dialog is recorded first, then answered from
 * the front of its queue; destruction fails the test for any answer left queued.
 */
#include "testkit/gui/MessageBoxResponder.h"

#include <gtest/gtest.h>

namespace testkit {

using namespace platform;

MessageBoxResponder::MessageBoxResponder()
{
    // The lambdas capture this, which is why the responder cannot be copied.
    previous_ = SetMessageBoxResponder([this](const TMessageBoxRequest& r) { return Respond(r); });
    previousDialog_ = SetDialogResponder([this](const TDialogRequest& r) { return RespondDialog(r); });
}

MessageBoxResponder::~MessageBoxResponder()
{
    SetMessageBoxResponder(std::move(previous_));
    SetDialogResponder(std::move(previousDialog_));
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " queued message-box answer(s) not used";
    EXPECT_TRUE(dialogAnswers_.empty()) << dialogAnswers_.size() << " queued dialog answer(s) not used";
}

MessageBoxResponder& MessageBoxResponder::AnswerDialog(const TDialogAnswer& answer)
{
    dialogAnswers_.push_back(answer);
    return *this;
}

TDialogAnswer MessageBoxResponder::RespondDialog(const TDialogRequest& req)
{
    dialogs_.push_back(req);
    if (dialogAnswers_.empty()) {
        // An unexpected dialog fails the test and is cancelled.
        ADD_FAILURE() << "unexpected dialog \"" << AnsiToUtf8(req.Title) << "\"";
        return TDialogAnswer::Cancel();
    }
    TDialogAnswer a = dialogAnswers_.front();
    dialogAnswers_.pop_front();
    return a;
}

MessageBoxResponder& MessageBoxResponder::Answer(int id)
{
    answers_.push_back(id);
    return *this;
}

const TMessageBoxRequest& MessageBoxResponder::Last() const
{
    // With nothing asked, the test fails and a default-constructed request is returned.
    static const TMessageBoxRequest none;
    if (asked_.empty()) {
        ADD_FAILURE() << "no message box was shown";
        return none;
    }
    return asked_.back();
}

int MessageBoxResponder::Respond(const TMessageBoxRequest& req)
{
    asked_.push_back(req);
    if (answers_.empty()) {
        if (!quiet_)
            ADD_FAILURE() << "unexpected message box \"" << AnsiToUtf8(req.Caption) << "\": " << AnsiToUtf8(req.Text);
        // Quiet mode answers with the default button; otherwise the Escape button, or the default
        // when Escape has no id.
        return quiet_ || req.EscapeId == 0 ? req.DefaultId : req.EscapeId;
    }
    int id = answers_.front();
    answers_.pop_front();
    // An answer the box does not offer fails the test but is still returned.
    EXPECT_TRUE(req.HasButton(id)) << "answer " << id << " is not a button of \"" << AnsiToUtf8(req.Text) << "\"";
    return id;
}

void InstallFailingMessageBoxResponder()
{
    SetMessageBoxResponder([](const TMessageBoxRequest& req) {
        ADD_FAILURE() << "message box shown with no responder: \"" << AnsiToUtf8(req.Caption)
                      << "\": " << AnsiToUtf8(req.Text);
        // The same fallback as a responder without queued answers.
        return req.EscapeId == 0 ? req.DefaultId : req.EscapeId;
    });
    SetDialogResponder([](const TDialogRequest& req) {
        ADD_FAILURE() << "dialog shown with no responder: \"" << AnsiToUtf8(req.Title) << "\"";
        return TDialogAnswer::Cancel();
    });
}

} // namespace testkit
