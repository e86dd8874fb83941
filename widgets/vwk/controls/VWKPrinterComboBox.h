#pragma once
// A combo box of the print system's printers, sorted, that can start on
// the current printer and make the chosen one current.

#include "platform/rtl/Set.h"
#include "widgets/vwk/controls/VWKCustomComboBox.h"

namespace widgets {

enum class TVWKPrinterCBOption : std::uint8_t { poDisplaySymbol, poActivatePrinter, poStartWithActive };
using enum TVWKPrinterCBOption;
using TVWKPrinterCBOptions = platform::TSet<TVWKPrinterCBOption>;

class TVWKPrinterComboBox : public TVWKCustomComboBox {
    V_CLASS(TVWKPrinterComboBox, TVWKCustomComboBox)
public:
    explicit TVWKPrinterComboBox(platform::TComponent* AOwner);
    static void DefinePublished(platform::TPublisher<TVWKPrinterComboBox>& p);

    TVWKPrinterCBOptions Options() const { return options_; }
    void SetOptions(TVWKPrinterCBOptions Value);
    AnsiString SelectedPrinter() const { return Text(); }
    // The first printer of that name, whatever its case, or none.
    void SetSelectedPrinter(const AnsiString& Value);
    // The list of printers again (and the current one chosen with
    // poStartWithActive).
    void Init() { InitPrinterList(); }
    void InitPrinterList();

    void Loaded() override;
    void Dispatch(platform::TMessage& Message) override;

protected:
    void Selected() override;
    void DrawItem(int Index, const platform::TRect& Rect, platform::TOwnerDrawState State) override;

private:
    void InitHeight();

    TVWKPrinterCBOptions options_{poDisplaySymbol};
};

} // namespace widgets
