#include "testkit/gui/MessageBoxResponder.h"

#include <gtest/gtest.h>

namespace testkit {

using namespace platform;

MessageBoxResponder::MessageBoxResponder()
{
    previous_ = SetMessageBoxResponder([this](const TMessageBoxRequest& r) { return Respond(r); });
}

MessageBoxResponder::~MessageBoxResponder()
{
    SetMessageBoxResponder(std::move(previous_));
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " queued message-box answer(s) not used";
}

MessageBoxResponder& MessageBoxResponder::Answer(int id)
{
    answers_.push_back(id);
    return *this;
}

const TMessageBoxRequest& MessageBoxResponder::Last() const
{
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
            ADD_FAILURE() << "unexpected message box \"" << AnsiToUtf8(req.Caption) << "\": "
                          << AnsiToUtf8(req.Text);
        return quiet_ || req.EscapeId == 0 ? req.DefaultId : req.EscapeId;
    }
    int id = answers_.front();
    answers_.pop_front();
    EXPECT_TRUE(req.HasButton(id)) << "answer " << id << " is not a button of \"" << AnsiToUtf8(req.Text) << "\"";
    return id;
}

void InstallFailingMessageBoxResponder()
{
    SetMessageBoxResponder([](const TMessageBoxRequest& req) {
        ADD_FAILURE() << "message box shown with no responder: \"" << AnsiToUtf8(req.Caption)
                      << "\": " << AnsiToUtf8(req.Text);
        return req.EscapeId == 0 ? req.DefaultId : req.EscapeId;
    });
}

} // namespace testkit
