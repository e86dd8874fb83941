#pragma once
// A rig for the tests of one installation page: the page opened through its
// tab and closed again, text typed into an edit as a user does, and texts
// written in UTF-8 for comparison with the page's CP1252.
#include "testkit/forms/PageRig.h"

namespace install_test {

inline platform::AnsiString U(const char* utf8)
{
    return platform::Utf8ToAnsi(utf8);
}

template <class F, int Page>
class OnePage : public testkit::PageRig {
public:
    // The hands, for the tables of cases.
    using PageRig::Click;
    using PageRig::MoveTo;
    using PageRig::ScrollTo;

protected:
    F* OpenPage()
    {
        page = Open<F>(Page);
        EXPECT_NE(page, nullptr);
        return page;
    }
    void ClosePage()
    {
        page->Close();
        platform::Application->ProcessMessages();
        page = nullptr;
    }

    F* page = nullptr;
};

} // namespace install_test
