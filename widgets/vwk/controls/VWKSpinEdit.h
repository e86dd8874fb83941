#pragma once
// The integer spin edits the forms place: the whole-number steps and range
// as integer properties, AutoSize and AutoSelect on from the start, and the
// border style of older form streams read into the bevel.

#include "widgets/vwk/controls/VWKCustomExtSpinEdit.h"

namespace widgets {

class TVWKCustomSpinEdit : public TVWKCustomExtSpinEdit {
    V_CLASS(TVWKCustomSpinEdit, TVWKCustomExtSpinEdit)
public:
    explicit TVWKCustomSpinEdit(TComponent* AOwner);
    static void DefinePublished(platform::TPublisher<TVWKCustomSpinEdit>& p);

    // Index 0 LineSize (the step), 1 PageSize (the large step), 2 MinValue,
    // 3 MaxValue, each read truncated; 4 Value: the text as an integer,
    // written by commit.
    int GetSpinValue(int Index);
    void SetSpinValue(int Index, int Value);
    int Value() { return GetSpinValue(4); }
    void SetIntValue(int Value) { SetSpinValue(4, Value); }

    void DefineProperties(platform::TFiler* Filer) override;

private:
    void ReadBorderStyle(platform::TReader* Reader);
};

class TVWKSpinEdit : public TVWKCustomSpinEdit {
    V_CLASS(TVWKSpinEdit, TVWKCustomSpinEdit)
public:
    using TVWKCustomSpinEdit::TVWKCustomSpinEdit;
    static void DefinePublished(platform::TPublisher<TVWKSpinEdit>& p);
};

} // namespace widgets
