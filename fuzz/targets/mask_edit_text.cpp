// Text pasted or set into a masked edit of each kind and read back: the
// insertion filter, the re-format, the mask language and the typed readers.
// The first byte chooses the kind, the second the number base, the third
// where the text goes in; up to a line feed the rest is the mask, after it
// the text.
#include "fuzz/support/FuzzSupport.h"
#include "widgets/vwk/controls/VWKMaskEdit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::NeedGui();
    fuzz::Input in(data, size);
    const auto kind = static_cast<widgets::TVWKMaskType>(in.Byte() % 10);
    const int base = 2 + in.Byte() % 35;
    const int at = 1 + in.Byte() % 32;
    std::size_t n = 0;
    const std::uint8_t* p = in.Rest(n);
    const platform::AnsiString rest(reinterpret_cast<const char*>(p), n);
    const std::size_t cut = rest.find('\n');
    const platform::AnsiString mask = cut == platform::AnsiString::npos ? platform::AnsiString() : rest.substr(0, cut);
    const platform::AnsiString text = cut == platform::AnsiString::npos ? rest : rest.substr(cut + 1);

    widgets::TVWKMaskEdit edit(nullptr);
    edit.SetNumberBase(base);
    edit.SetMask(mask);
    widgets::convertVCLMask2VWKMask(mask);
    edit.SetMaskType(kind);
    edit.SetSuffix(mask.substr(0, 2));
    fuzz::Refused([&] { edit.Insert(at, text); });
    fuzz::Refused([&] { edit.pSetText(text); });
    fuzz::Refused([&] { edit.AsInteger(); });
    fuzz::Refused([&] { edit.AsInt64(); });
    fuzz::Refused([&] { edit.AsCardinal(); });
    fuzz::Refused([&] { edit.AsFloat(); });
    fuzz::Refused([&] { edit.AsCurrency(); });
    fuzz::Refused([&] { edit.AsDate(); });
    fuzz::Refused([&] { edit.AsTime(); });
    edit.NeededEntered(text);
    edit.SetCursorPos(at);
    fuzz::Refused([&] { edit.ToDate(1); });
    fuzz::Refused([&] { edit.SetValue(static_cast<double>(text.size()) * 1.5 - 7); });
    fuzz::Refused([&] { widgets::VWKGetDecimalFloatValue(base, text); });
    return 0;
}
