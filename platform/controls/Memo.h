#pragma once
// TMemo: the edit of several lines. The text keeps its lines apart with
// CR LF, and SelStart counts over the whole text with each line break as
// two characters. Lines is a string-list view of the text: changing it
// changes the text (raising OnChange) and leaves the caret after the change,
// scrolled into view, so that lines appended to a log stay in sight.
// WordWrap folds long lines at word ends for display only; Lines keeps the
// lines as typed. Scroll bars follow ScrollBars; the horizontal one scrolls
// only unwrapped text.

#include "platform/controls/Edit.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/TextMeasure.h"
#include "platform/rtl/Strings.h"

#include <memory>
#include <unordered_map>

namespace platform {

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TCustomMemo;

// The lines of a memo, read and written through its text.
class TMemoStrings : public TStrings {
    V_CLASS(TMemoStrings, TStrings)
public:
    explicit TMemoStrings(TCustomMemo* Memo) : memo_(Memo) {}
    AnsiString Get(int index) const override;
    int GetCount() const override;
    void Put(int index, const AnsiString& s) override;
    void Insert(int index, const AnsiString& s) override;
    void Delete(int index) override;
    void Clear() override;
    AnsiString Text() const override;
    void SetText(const AnsiString& text) override;

private:
    TCustomMemo* memo_;
};

class TCustomMemo : public TCustomEdit {
    V_CLASS(TCustomMemo, TCustomEdit)
public:
    explicit TCustomMemo(TComponent* AOwner);
    ~TCustomMemo() override;

    TStrings* Lines() const { return lines_.get(); }
    void SetLines(TStrings* v) { lines_->Assign(v); }
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle v);
    bool WantReturns() const { return wantReturns_; }
    void SetWantReturns(bool v) { wantReturns_ = v; }
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool v) { wantTabs_ = v; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);

    // The first display line in view, and how many lines fit.
    int TopLine() const { return topLine_; }
    void SetTopLine(int v);
    int VisibleLines() const;
    // Display lines (wrapped lines counted apart).
    int DisplayLineCount();
    // The caret as (column, line) of the text's lines.
    TPoint CaretPos() const;

    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

protected:
    bool IsMultiLine() const override { return true; }
    void UpdateCaret() override;
    int IndexAt(int x, int y) override;
    int MoveTarget(WORD key, TShiftState shift, int caret) override;
    void CharEdit(char c) override;
    void Paint() override;
    void AdjustSize() override {}
    void Resize() override;
    bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
    bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;

private:
    friend class TMemoStrings;
    // One display line: where it starts in the text and how many characters
    // it shows (its line break left out).
    struct Row {
        int start;
        int length;
    };
    // Replaces part of the text from code, the caret after the new part.
    void CodeReplace(int from, int count, const AnsiString& s);
    // How one line of the text is shown: its width and where it folds.
    struct LineLayout {
        int width;
        std::vector<int> breaks;
    };
    // Start of each line of the text, and its length without the break.
    const std::vector<Row>& HardLines() const;
    const std::vector<Row>& Rows();
    const LineLayout& LayoutOf(const AnsiString& line, int room, TTextMeter& meter);
    int RowOf(int index);
    int RowHeight() const;
    TRect TextRect() const;
    int RowX(const Row& r, int index);
    int RowIndexAtX(const Row& r, int x);
    void UpdateScrollBars();
    void ScrollHorz(int pos);
    // Puts the caret where it is in the view (out of sight when scrolled off).
    void PlaceCaret();

    std::unique_ptr<TMemoStrings> lines_;
    std::unique_ptr<TScrollBar> vert_;
    std::unique_ptr<TScrollBar> horz_;
    TScrollStyle scrollBars_ = ssNone;
    bool wantReturns_ = true;
    bool wantTabs_ = false;
    bool wordWrap_ = true;
    int topLine_ = 0;
    int scrollX_ = 0;
    std::vector<Row> rows_;
    bool rowsValid_ = false;
    mutable std::vector<Row> hard_;
    mutable bool hardValid_ = false;
    std::unordered_map<AnsiString, LineLayout> layouts_;
    int layoutRoom_ = -1;
    int widest_ = 0;
};

class TMemo : public TCustomMemo {
    V_CLASS(TMemo, TCustomMemo)
public:
    explicit TMemo(TComponent* AOwner) : TCustomMemo(AOwner) {}
    static void DefinePublished(TPublisher<TMemo>& p);
};

// Names TScrollStyle for the streaming.
void DefineMemoTypes();

} // namespace platform
