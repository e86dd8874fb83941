#pragma once
// One shared look for many windowed controls that changes with each
// control's state. The controller holds named settings objects and a
// collection of states; a control asks it, whenever it paints, for its
// font, 3-D font, fill, bitmap effect, bevel, background colour and
// switches. The controller works out the control's state through the
// face-controller interfaces and answers the first settings object of the
// asked class in that state, or nothing (the control then uses its own).

#include "widgets/vwk/base/VWKCustomComponent.h"
#include "widgets/vwk/graphics/VWKCFCStateObject.h"

#include <memory>
#include <vector>

namespace platform {
class TFont;
}

namespace widgets {

class TVWK3DCaption;
class TVWKFillObject;
class TVWKBitmapEffectObject;
class TVWKBevel;

class TVWKFaceController : public TVWKCustomComponent {
    V_CLASS(TVWKFaceController, TVWKCustomComponent)
public:
    explicit TVWKFaceController(TComponent* AOwner);
    ~TVWKFaceController() override;
    static void DefinePublished(platform::TPublisher<TVWKFaceController>& p);

    TVWKCFCStateObjects* States() const { return states_.get(); }
    void SetStateObjects(TVWKCFCStateObjects* Value) { states_->Assign(Value); }
    TVWKCFCSettingObjects* SettingObjects() const { return objects_.get(); }
    void SetSettingObjects(TVWKCFCSettingObjects* Value) { objects_->Assign(Value); }

    // The control's conditions (defaults when it lacks the interfaces).
    bool controlFocused(platform::TObject* Control) const;
    bool controlMouseAbove(platform::TObject* Control) const;
    bool controlTransparent(platform::TObject* Control) const;
    bool controlBackCtlXP(platform::TObject* Control) const;
    bool controlBorderCtlXP(platform::TObject* Control) const;
    bool controlBorderCtl3D(platform::TObject* Control) const;
    platform::TColor controlBackColor(platform::TObject* Control) const;
    bool controlDisabled(platform::TObject* Control) const;
    bool controlPressed(platform::TObject* Control) const;
    bool controlModified(platform::TObject* Control) const;
    bool controlReadOnly(platform::TObject* Control) const;
    bool controlWrongData(platform::TObject* Control) const;

    // The state object of the control's current state; nil when none.
    TVWKCFCStateObject* findState(platform::TObject* Control) const;
    platform::TPersistent* GetStateObject(platform::TObject* Control, platform::TClass Class) const;
    platform::TFont* GetFont(platform::TObject* Control) const;
    TVWK3DCaption* GetFont3D(platform::TObject* Control) const;
    TVWKFillObject* GetFillObject(platform::TObject* Control) const;
    TVWKBitmapEffectObject* GetBackFX(platform::TObject* Control) const;
    TVWKBevel* GetBevel(platform::TObject* Control) const;
    bool GetTransparent(platform::TObject* Control) const;
    bool GetBorderCtlXP(platform::TObject* Control) const;
    platform::TColor GetBackColor(platform::TObject* Control) const;
    bool GetBackCtlXP(platform::TObject* Control) const { return controlBackCtlXP(Control); }
    bool GetBorderCtl3D(platform::TObject* Control) const { return controlBorderCtl3D(Control); }
    bool Paint(platform::TObject* Control) const;

    void RegisterControl(platform::TObject* Control) { controls_.push_back(Control); }
    void UnregisterControl(platform::TObject* Control);
    void UpdateControls();
    const std::vector<platform::TObject*>& Controls() const { return controls_; }

    int AddSettingObject(platform::TPersistent* Object);
    int AddSettingObject(TVWKCFCSettingObjectKind Kind);
    void RemoveSettingObject(platform::TPersistent* Object);

    void SaveSettingsToStream(platform::TStream* Stream);
    void LoadSettingsFromStream(platform::TStream* Stream);
    void SaveToFile(const AnsiString& FileName);
    void LoadFromFile(const AnsiString& FileName);

    void Assign(platform::TPersistent* Source) override;
    void Loaded() override;
    void DefineProperties(platform::TFiler* Filer) override;

private:
    std::unique_ptr<TVWKCFCSettingObjects> objects_;
    std::unique_ptr<TVWKCFCStateObjects> states_;
    std::vector<platform::TObject*> controls_;
};

} // namespace widgets
