#pragma once
// A masked edit and a second edit to leave it for, in a window of their
// own, with the texts the edit's changes reported.
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/MaskEdit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace testctl {

struct MaskEditFixture : ::testing::Test {
    TWinControl root{nullptr};
    TMaskEdit* ed = nullptr;
    TMaskEdit* other = nullptr;
    std::unique_ptr<testkit::OffscreenWindow> win;
    std::vector<std::string> changes;

    void SetUp() override
    {
        root.SetName("root");
        root.SetBounds(0, 0, 300, 100);
        ed = Make<TMaskEdit>(&root, &root, "ed", 10, 10, 150, 21);
        other = Make<TMaskEdit>(&root, &root, "other", 10, 40, 150, 21);
        win = std::make_unique<testkit::OffscreenWindow>(&root);
        ed->OnChange = [this](TObject*) { changes.push_back(ed->EditText()); };
    }
    void TearDown() override { win.reset(); }
    void Start(const char* mask, const char* text, int caret)
    {
        ed->SetEditMask(mask);
        ed->SetText(text);
        ed->SetFocus();
        ed->SetSelStart(caret);
        ed->SetModified(false);
        changes.clear();
    }
};

} // namespace testctl
