#pragma once
// The one-line edit restricted to one kind of input: whole numbers in a
// number base, non-negative whole numbers, decimal numbers, money amounts,
// dates edited field by field, times, text shaped by a character mask, or
// free text. For its kind it filters typed and inserted characters,
// re-formats the text after every change, converts between the text and a
// value, checks the input when the focus leaves and reports failures through
// OnValidationError; numbers can carry a fixed suffix.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "widgets/vwk/base/VWKCurrencySettings.h"
#include "widgets/vwk/base/VWKDateFormat.h"
#include "widgets/vwk/controls/VWKCustomEdit.h"
#include "widgets/vwk/controls/VWKMaskEditNumbers.h"

#include <memory>

namespace widgets {

enum class TVWKMaskType : std::uint8_t {
    meInteger,
    meWord,
    meFloat,
    meFloatFixed,
    meFloatNumber,
    meCurrency,
    meDate,
    meTime,
    meMask,
    meNone
};
using enum TVWKMaskType;

enum class TVWKNumberType : std::uint8_t { ntInteger, ntFloat, ntFloatFixed, ntFloatNumber, ntCurrency };
using enum TVWKNumberType;

// Decides the mask item "r": the edit, Ok (false beforehand), the character
// and its position.
using TVWKOnUserRule = platform::TEvent<platform::TObject*, bool&, char, int>;

// A typed reader was asked for a kind the edit does not hold.
class EVWKWrongDataType : public platform::Exception {
public:
    using platform::Exception::Exception;
};

class TVWKCustomMaskEdit : public TVWKCustomEdit {
    V_CLASS(TVWKCustomMaskEdit, TVWKCustomEdit)
public:
    explicit TVWKCustomMaskEdit(TComponent* AOwner);
    ~TVWKCustomMaskEdit() override;
    static void DefinePublished(platform::TPublisher<TVWKCustomMaskEdit>& p);

    // ---- Properties
    TVWKMaskType MaskType() const { return maskType_; }
    // A different kind gives the text the kind's initial value.
    void SetMaskType(TVWKMaskType Value);
    const AnsiString& Mask() const { return mask_; }
    void SetMask(const AnsiString& Value);
    TVWKNumberBase NumberBase() const { return numberBase_; }
    // Kept within 2 .. 36; ignored by the fixed, number and money kinds.
    void SetNumberBase(TVWKNumberBase Value);
    char BlankChar() const { return blankChar_; }
    void SetBlankChar(char Value);
    int Decimals() const { return decimals_; }
    // Kept within 0 .. 18, the fraction digits a fixed text can show.
    void SetDecimals(int Value);
    const AnsiString& Suffix() const { return suffix_; }
    void SetSuffix(const AnsiString& Value);
    bool ForceMaskCheck() const { return forceMaskCheck_; }
    void SetForceMaskCheck(bool Value) { forceMaskCheck_ = Value; }
    TVWKCurrencySettings* CurrencySettings() const { return currency_.get(); }
    void SetCurrencySettings(TVWKCurrencySettings* Value) { currency_->Assign(Value); }
    TVWKDateFormat* DateSettings() const { return date_.get(); }
    void SetDateSettings(TVWKDateFormat* Value) { date_->Assign(Value); }
    char DecimalSep() const { return decimalSep_; }
    void SetDecimalSep(char Value) { decimalSep_ = Value; }
    // Index 1 the lower bound, 2 the upper bound (the spin edits' MinValue
    // and MaxValue); a bound moved past the other takes it along.
    double GetDouble(int Index) const;
    void SetDouble(int Index, double Value);

    // ---- Text and values
    // Each raises EVWKWrongDataType for another kind; a text that does not
    // convert runs DoValidationError and reads as 0.
    int AsInteger();
    std::int64_t AsInt64();
    std::uint32_t AsCardinal();
    double AsFloat();
    double AsCurrency();
    platform::TDateTime AsDate();
    platform::TDateTime AsTime();
    AnsiString AsString() const { return GetPureText(); }
    // The text for X in the kind's form, followed by the shown suffix.
    void SetValue(double X);

    // Suffix, or nothing for the kinds that show none.
    AnsiString GetSuffix() const;
    // The text without the shown suffix.
    AnsiString GetPureText() const;
    void SetTextWithSuffix(const AnsiString& Text) { pSetText(Text + GetSuffix()); }

    int NextEditChar();
    int PrevEditChar();
    // Steps the date field under the caret.
    void ToDate(int Step);
    // Runs the focus-loss checks, then gives the focus back.
    void ForceMaskValidation();
    // A lone "-" is removed.
    void CheckNumberRange();

    // ---- Mask language (positions 1-based)
    AnsiString literalChars() const;
    // The rule of position N: the mask character of its item ("\" for a
    // literal), 0 when nothing is allowed there.
    char inputCharsAllowedAt(int N) const;
    // The literal of a literal position, else the item's character.
    char getCharAt(int N) const;
    bool isLiteral(int N) const;
    bool RealCharAllowedAt(int N, char C);
    bool CharAllowedAt(int N, char C) { return RealCharAllowedAt(N, C) || C == blankChar_; }
    // The first required position whose character is missing; 0 when none.
    int NeededEntered(const AnsiString& Text);
    bool checkText(const AnsiString& Text);
    // Characters from the decimal separator to the end (separator
    // included); 0 without one.
    int GetDecimalTextLen() const;

    TNotifyEvent OnValidationError;
    TVWKOnUserRule OnUserRule;

    void DefineProperties(platform::TFiler* Filer) override;
    void Loaded() override;
    void Dispatch(platform::TMessage& Message) override;
    void GetCommandKey(platform::WORD& Key, platform::TShiftState Shift) override;
    void CutToClipboard() override;
    void PasteFromClipboard() override;
    void ClearSelection() override;

protected:
    virtual void DoValidationError();
    void ChangedText(int At) override;
    void BeforeChangeText() override;
    void FinishedSetSelText() override;
    void HandleInsertText(int Position, AnsiString& Text) override;
    void HandleReplaceText(int Position, const AnsiString& Removed) override;
    void CursorPosChanged() override;
    int CalcMousePos(platform::TPoint P) override;
    bool DoMouseWheel(platform::TShiftState Shift, int WheelDelta, platform::TPoint MousePos) override;

private:
    struct MaskItem {
        char Rule = 0; // the item's mask character; '\\' for a literal
        char Literal = 0;
        bool Required = false;
        bool IsLiteral = false;
    };
    std::vector<MaskItem> MaskItems() const;

    bool IsFloatKind() const { return maskType_ >= meFloat && maskType_ <= meFloatNumber; }
    char CharAt(int Position) const;
    // The length of the suffix the text ends with; 0 when it shows none.
    int SuffixLength() const;
    // The selection ends before the suffix.
    bool OutsideSuffix() const;
    void TypedChar(platform::TMessage& Message);
    // What typing accepts for the kind; dates are typed by DateKey.
    bool AcceptsTyped(char C);
    void TypeDecimalSep();
    bool RefusedInsertion(int Position, const AnsiString& Text);
    void InitialText();
    void Reformat();
    void ReformatFloat(bool Fixed);
    void ReformatDate();
    // The text read as a decimal number; Ok false after DoValidationError.
    double FloatOf(const AnsiString& Text, bool& Ok);
    AnsiString FloatText(double X) const;
    int ThousandsBeforeCaret() const;
    // Sets Count positions from From back to the mask's empty text.
    void MaskBlank(int From, int Count, int Caret);
    // Clips the selection to end before a shown suffix; false when nothing
    // is left to delete.
    bool ClipSelectionToSuffix(bool ForDelete);
    void FocusLostChecks();
    void TakeFocusBack(int Select);
    void FocusReturns();
    double StreamedValue();
    void ReadStreamedValue(double V);
    // Runs Read, answering 0 after DoValidationError when it raises.
    template <class R, class F>
    R Checked(F Read);
    void RequireKind(bool Ok, const char* Message) const;

    // ---- Dates
    void DateKey(char Key);
    void SelectDateField();
    void SetDateText(const AnsiString& Text);
    void DateSettingsFormatChange(TObject*) {}
    void SettingsChanged(TObject* Sender) { GetChange(Sender); }

    std::unique_ptr<TVWKCurrencySettings> currency_;
    std::unique_ptr<TVWKDateFormat> date_;
    AnsiString mask_;
    AnsiString suffix_;
    AnsiString previousText_;
    TVWKMaskType maskType_ = meMask;
    TVWKNumberBase numberBase_ = 10;
    int decimals_ = 1;
    double lower_ = -1.0;
    double upper_ = -1.0;
    int dateKeys_ = 0;
    int typedMonth_ = 0;
    int thousandsBefore_ = 0;
    char blankChar_ = '_';
    char decimalSep_;
    bool forceMaskCheck_ = false;
    bool reformatting_ = false;
    bool dateSelecting_ = false;
    bool refocus_ = false;
    int refocusSelect_ = 0;
};

// Publishes the names of the masked edit classes with their defaults and
// stored rules; any other name goes to the edit engine and the control root.
void PublishMaskEdit(platform::TPublisher<TVWKCustomMaskEdit>& p, std::initializer_list<const char*> names);
template <class T>
void PublishMaskEdit(platform::TPublisher<T>& p, std::initializer_list<const char*> names)
{
    platform::TPublisher<TVWKCustomMaskEdit> root = p.template Base<TVWKCustomMaskEdit>();
    PublishMaskEdit(root, names);
}

} // namespace widgets
