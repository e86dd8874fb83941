#pragma once
// The EIB/KNX page opened through its tab on an image the test prepares,
// with the hands a user needs on it: typing into a field, choosing a
// variable, a function or a data type by its text.
#include "eib/Inst_EIB.h"
#include "testkit/forms/PageRig.h"

#include <string>

namespace eibtest {

inline constexpr int kEibPage = 15;

// The hands are public: the tables of edits act through them.
class EibPage : public testkit::PageRig {
public:
    using testkit::PageRig::Choose;
    using testkit::PageRig::Click;
    using testkit::PageRig::Key;
    using testkit::PageRig::MoveTo;
    using testkit::PageRig::Type;

    eib::TForm_Inst_EIB* OpenPage()
    {
        page = Open<eib::TForm_Inst_EIB>(kEibPage);
        EXPECT_NE(page, nullptr);
        return page;
    }
    // The field focused, its text selected and replaced by what is typed,
    // then left by Tab: the entry is whole.
    template <class Edit>
    void TypeInto(Edit* field, const std::string& text)
    {
        field->SetFocus();
        field->SelectAll();
        Type(platform::Utf8ToAnsi(text));
        Leave();
    }
    void TypeAddress(const eib::TAddressFields& f, int main, int middle, int sub)
    {
        TypeInto(f.Field(0), std::to_string(main));
        TypeInto(f.Field(1), std::to_string(middle));
        TypeInto(f.Field(2), std::to_string(sub));
    }
    // The item of a list combo whose text starts with `prefix` (UTF-8), chosen with the keys.
    void ChooseText(platform::TCustomComboBox* combo, const std::string& prefix)
    {
        const int i = IndexOf(combo, prefix);
        ASSERT_GE(i, 0) << prefix;
        Choose(combo, i);
    }
    static int IndexOf(const platform::TCustomComboBox* combo, const std::string& prefix)
    {
        for (int i = 0; i < combo->Items()->Count(); ++i)
            if (platform::AnsiToUtf8(combo->Items()->Strings(i)).rfind(prefix, 0) == 0)
                return i;
        return -1;
    }
    static std::string Utf8(const platform::AnsiString& s) { return platform::AnsiToUtf8(s); }
    // Changes outside the page's bits and its cross-writes: a loop's used and
    // tamper-watch bits, a technical input's used, value and scale bits.
    testkit::ImageDiff Foreign() const
    {
        testkit::ImageDiff out;
        for (const testkit::ByteChange& c : NotOwned(core::ImageOwner::Eib)) {
            std::uint8_t allowed = 0;
            if (c.offset >= 1944 && c.offset < 1944 + 32 * 8 && (c.offset - 1944) % 8 == 0)
                allowed = 0x90;
            if (c.offset >= 2827 && c.offset < 2827 + 32 * 18 && (c.offset - 2827) % 18 == 0)
                allowed = 0x80;
            if (c.offset >= 2827 && c.offset < 2827 + 32 * 18 && (c.offset - 2827) % 18 == 2)
                allowed = 0x90;
            if ((c.before ^ c.after) & ~allowed)
                out.push_back(c);
        }
        return out;
    }

    eib::TForm_Inst_EIB* page = nullptr;
};

} // namespace eibtest
