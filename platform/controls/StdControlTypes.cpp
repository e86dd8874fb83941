#include "platform/controls/StdControlTypes.h"

#include "platform/rtti/TypeInfo.h"

#include <cctype>

namespace platform {

void DefineStdControlTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    DefineEnum<TAlignment>("TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"});
    DefineEnum<TTextLayout>("TTextLayout", {"tlTop", "tlCenter", "tlBottom"});
    DefineEnum<TBevelCut>("TBevelCut", {"bvNone", "bvLowered", "bvRaised", "bvSpace"});
    // The same enumeration as a form's border style: all its names, so that
    // whichever is named last still reads the forms' descriptions.
    DefineEnum<TBorderStyle>("TBorderStyle",
                             {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"});
    DefineEnum<TCheckBoxState>("TCheckBoxState", {"cbUnchecked", "cbChecked", "cbGrayed"});
}

bool IsAccel(char Key, const AnsiString& Caption)
{
    const std::string& s = Caption;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != '&')
            continue;
        if (s[i + 1] == '&') {
            ++i;
            continue;
        }
        auto up = [](char c) { return std::toupper(static_cast<unsigned char>(c)); };
        return up(s[i + 1]) == up(Key);
    }
    return false;
}

} // namespace platform
