#pragma once
// The colour edit: a browse edit whose text is a colour name ("clRed", or
// a number), chosen through the platform's colour dialog and shown with a
// bar in that colour beside, under or instead of the text. Its text
// changes only through the dialog, SelectedColor and Text (it is read-only
// to typing). The labelled one carries a bound label.

#include "platform/dialogs/ColorDialog.h"
#include "widgets/vwk/controls/VWKCustomBrowseEdit.h"
#include "widgets/vwk/controls/VWKLabeled.h"

#include <cstdint>
#include <memory>

namespace widgets {

enum class TVWKColorEditPaint : std::uint8_t { ceText, ceColoredText, ceTextColor, ceColorText, ceColor };
using enum TVWKColorEditPaint;

class TVWKColorEdit : public TVWKCustomBrowseEdit {
    V_CLASS(TVWKColorEdit, TVWKCustomBrowseEdit)
public:
    explicit TVWKColorEdit(TComponent* AOwner);
    ~TVWKColorEdit() override;
    static void DefinePublished(platform::TPublisher<TVWKColorEdit>& p);

    platform::TColorDialogOptions Options() const { return options_; }
    void SetOptions(platform::TColorDialogOptions Value) { options_ = Value; }
    platform::TStrings* CustomColors() const { return customColors_.get(); }
    void SetCustomColors(platform::TStrings* Value) { customColors_->Assign(Value); }
    // Index 0 ColorBarWidth, 1 ColorBarHeight (-1: the paint area's height).
    int GetInteger(int Index) const { return Index == 0 ? barWidth_ : barHeight_; }
    void SetInteger(int Index, int Value);
    int ColorBarWidth() const { return barWidth_; }
    int ColorBarHeight() const { return barHeight_; }
    TVWKColorEditPaint PaintStyle() const { return paintStyle_; }
    void SetPaintStyle(TVWKColorEditPaint Value);
    // The text's colour; a text that names no colour becomes "clRed".
    platform::TColor GetSelColor();
    // The text becomes the colour's name.
    void SetColor(platform::TColor Value);
    // Read-only to typing is how it works, not a state to show: its border
    // never takes the read-only look.
    void GetXPBevelParams(AnsiString& ClassName, int& Part, int& State) override;

protected:
    void DoBrowse() override;
    void DrawText(int Position) override;
    void ModifyTextRect() override;

private:
    platform::TColorDialogOptions options_;
    std::unique_ptr<platform::TStringList> customColors_;
    int barWidth_ = 30;
    int barHeight_ = -1;
    TVWKColorEditPaint paintStyle_ = ceText;
};

class TVWKLabeledColorEdit : public TVWKLabeled<TVWKColorEdit> {
    V_CLASS(TVWKLabeledColorEdit, TVWKColorEdit)
public:
    using TVWKLabeled::TVWKLabeled;
    static void DefinePublished(platform::TPublisher<TVWKLabeledColorEdit>& p) { PublishLabel(p); }
};

} // namespace widgets
