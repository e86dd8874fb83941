#pragma once
// The library's label with a plain 3-D caption effect that can also be a
// link: a click opens a web or mail address, the label counting its clicks
// and showing visited links in their own colour. TVWKSimpleLabel only
// publishes.

#include "widgets/vwk/controls/VWKBaseLabel.h"
#include "widgets/vwk/graphics/VWK3DCaption.h"

namespace widgets {

enum class TVWKJumpModes : std::uint8_t { jmInternet, jmApplication, jmNone, jmCustom };
using enum TVWKJumpModes;

class TVWKCustomSimpleLabel : public TVWKBaseLabel {
    V_CLASS(TVWKCustomSimpleLabel, TVWKBaseLabel)
public:
    explicit TVWKCustomSimpleLabel(TComponent* AOwner);
    ~TVWKCustomSimpleLabel() override;

    TVWK3DCaption* Font3D() const { return font3D_.get(); }
    // Copies Value into the label's own caption effect.
    void SetFont3D(TVWK3DCaption* Value) { font3D_->Assign(Value); }
    const AnsiString& Jump() const { return jump_; }
    void SetJump(const AnsiString& Value) { jump_ = Value; }
    TColor ActiveColor() const { return activeColor_; }
    void SetActiveColor(TColor Value) { activeColor_ = Value; }
    TColor InActiveColor() const { return inActiveColor_; }
    void SetInActiveColor(TColor Value);
    bool JumpUnderline() const { return jumpUnderline_; }
    void SetJumpUnderline(bool Value);
    TVWKJumpModes JumpMode() const { return jumpMode_; }
    // A link mode starts unvisited with the hand cursor; jmNone makes a
    // plain black label.
    void SetJumpMode(TVWKJumpModes Value);
    bool IsLink() const { return jumpMode_ != jmNone; }

    // A click from code: a link counts it and takes ActiveColor first.
    void Execute();
    int GetCounter() const { return counter_; }
    // No clicks counted, the unvisited colour and the link's underline.
    void ResetCounter();
    // The address a link opens: Jump unless blank, else the caption (a
    // mail address when it holds an at sign and MailTo).
    AnsiString LinkTarget(bool MailTo) const;

    void Click() override;
    void CorrectBounds() override;
    void DefineProperties(platform::TFiler* Filer) override;
    void Loaded() override;

protected:
    // A label takes an action's values only in jmCustom.
    void ActionChange(TObject* Sender, bool CheckDefaults) override;
    void DrawLabel(const AnsiString& Text) override;
    void MouseDown(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;
    void MouseUp(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;

private:
    void Font3DChanged(TObject* Sender) { FontChange(Sender); }
    void SetUnderline(bool On);

    std::unique_ptr<TVWK3DCaption> font3D_;
    AnsiString jump_;
    TColor activeColor_ = 0x800080;
    TColor inActiveColor_ = 0xFF0000;
    bool jumpUnderline_ = true;
    TVWKJumpModes jumpMode_ = jmNone;
    int counter_ = 0;
    // Read from the obsolete stream property "UseAsJump".
    bool useAsJump_ = false;
};

class TVWKSimpleLabel : public TVWKCustomSimpleLabel {
    V_CLASS(TVWKSimpleLabel, TVWKCustomSimpleLabel)
public:
    using TVWKCustomSimpleLabel::TVWKCustomSimpleLabel;
    static void DefinePublished(platform::TPublisher<TVWKSimpleLabel>& p);
};

} // namespace widgets
