// The face controller's choice of state, what it answers per state, the
// naming of its settings objects and the re-linking by name.
#include "widgets/vwk/graphics/VWKFaceController.h"

#include "platform/gdi/Font.h"
#include "platform/stream/Filer.h"
#include "testkit/TempDir.h"
#include "widgets/vwk/base/intfVWKFaceController.h"
#include "widgets/vwk/base/intfVWKFaceControllerEditable.h"
#include "widgets/vwk/base/intfVWKFaceControllerPressable.h"
#include "widgets/vwk/graphics/VWKFillObject.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;

namespace {

// A control whose interface answers come straight from public fields; transparency and the 3D
// border are fixed at true and the XP answers at false.
class TFakeControl : public TObject,
                     public IVWKFaceController,
                     public IVWKFaceControllerEditable,
                     public IVWKFaceControllerPressable {
public:
    bool Focused = false, MouseAbove = false, Enabled = true, Pressed = false, Modified = false, ReadOnly = false,
         Invalid = false;
    TColor BackColor = clAqua;

    bool fcGetFocused() override { return Focused; }
    bool fcGetMouseAbove() override { return MouseAbove; }
    bool fcGetTransparent() override { return true; }
    bool fcGetBackCtlXP() override { return false; }
    bool fcGetBorderCtlXP() override { return false; }
    bool fcGetBorderCtl3D() override { return true; }
    bool fcGetEnabled() override { return Enabled; }
    TColor fcGetBackColor() override { return BackColor; }
    bool fcGetModified() override { return Modified; }
    bool fcGetReadOnly() override { return ReadOnly; }
    bool fcGetInvalidData() override { return Invalid; }
    bool fcGetPressed() override { return Pressed; }
};

} // namespace

TEST(VWKFaceController, StateSelection)
{
    struct Row {
        bool Disabled, WrongData, Focused, ReadOnly, MouseAbove, Pressed, Modified;
        const char* State;
    };
    // The rows are in priority order: each sets the flags of later states too, yet expects its own
    // state, so Disabled wins over Error, Error over Focused, and so on down to Normal.
    const Row rows[] = {
        {true, false, true, false, true, false, false, "Disabled"},
        {false, true, true, false, false, false, false, "Error"},
        {false, false, true, false, true, false, false, "Focused"},
        {false, false, false, true, true, false, false, "ReadOnly"},
        {false, false, false, false, true, true, true, "Hot"},
        {false, false, false, false, false, true, true, "Pressed"},
        {false, false, false, false, false, false, true, "Modified"},
        {false, false, false, false, false, false, false, "Normal"},
    };
    TVWKFaceController fc(nullptr);
    // The controller gets one state object for each available state, so findState can find a match
    // for each row.
    for (int i = 0; i < VWKCFCGetAvailableStatesCount(); ++i)
        fc.States()->Add()->setKind(VWKCFCGetAvailableState(i));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.State);
        TFakeControl c;
        c.Enabled = !r.Disabled;
        c.Invalid = r.WrongData;
        c.Focused = r.Focused;
        c.ReadOnly = r.ReadOnly;
        c.MouseAbove = r.MouseAbove;
        c.Pressed = r.Pressed;
        c.Modified = r.Modified;
        // The pure lookup from flags and the controller's lookup from the control must give the
        // same state.
        EXPECT_EQ(VWKCFCGetStateDescription(VWKCFCFindState(r.Disabled, r.WrongData, r.Focused, r.ReadOnly,
                                                            r.MouseAbove, r.Pressed, r.Modified)),
                  r.State);
        TVWKCFCStateObject* s = fc.findState(&c);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(VWKCFCGetStateDescription(s->getKind()), r.State);
    }
    // A control without the interfaces is "Normal".
    TObject plain;
    // A plain TObject has none of the interfaces and is treated as Normal.
    EXPECT_EQ(VWKCFCGetStateDescription(fc.findState(&plain)->getKind()), "Normal");
    // "hot" in lower case is not matched as "Hot"; it yields the same pattern as "Normal".
    EXPECT_EQ(VWKCFCGetStateByDescription("hot"), VWKCFCGetStateByDescription("Normal"));
    // A pattern that matches no state has an empty description.
    EXPECT_EQ(VWKCFCGetStateDescription(TVWKStatePattern{9, 9, 9, 9, 9, 9, 9}), "");
}

TEST(VWKFaceController, AnswersPerState)
{
    TVWKFaceController fc(nullptr);
    TFakeControl c;
    // No state item for the control's state: its own values.
    EXPECT_EQ(fc.GetFont(&c), nullptr);
    // With no state items, the answers come from the control itself; a plain object gets
    // clBackground.
    EXPECT_EQ(fc.GetBackColor(&c), clAqua);
    EXPECT_TRUE(fc.GetTransparent(&c));
    TObject plain;
    EXPECT_EQ(fc.GetBackColor(&plain), clBackground);

    const int f1 = fc.AddSettingObject(cfcFont);
    const int f2 = fc.AddSettingObject(cfcFont);
    const int colour = fc.AddSettingObject(cfcColor);
    const int fill = fc.AddSettingObject(cfcFillObject);
    TVWKCFCSettingObjects* objects = fc.SettingObjects();
    // Names are the class name plus a running number.
    EXPECT_EQ(objects->GetObjName(f1), "TFont0");
    EXPECT_EQ(objects->GetObjName(f2), "TFont1");
    objects->SetObjName(f2, "TFont0");
    // A rename to a name already in use appends a 0.
    EXPECT_EQ(objects->GetObjName(f2), "TFont00");
    EXPECT_EQ(fc.AddSettingObject(static_cast<TPersistent*>(nullptr)), -1);

    TVWKCFCStateObject* normal = fc.States()->Add();
    normal->setKind(VWKCFCGetStateByDescription("Normal"));
    // A state holds one object per class through Add.
    EXPECT_TRUE(normal->Add(objects->GetItem(f1), false));
    // The state already holds a font, so a second font is refused.
    EXPECT_FALSE(normal->Add(objects->GetItem(f2), false));
    EXPECT_TRUE(normal->Add(objects->GetItem(colour), false));
    EXPECT_TRUE(normal->Add(objects->GetItem(fill), false));
    TVWKFillObject foreign;
    // A fill object that is not one of the controller's setting objects is refused.
    EXPECT_FALSE(normal->Add(&foreign, true));
    // Two fonts listed by name: the first answers.
    normal->Settings()->AddObject("TFont00", objects->GetItem(f2));
    static_cast<TVWKColorObject*>(objects->GetItem(colour))->SetColor(clMaroon);
    // Of the two fonts, the one listed first answers.
    EXPECT_EQ(fc.GetFont(&c), objects->GetItem(f1));
    EXPECT_EQ(fc.GetBackColor(&c), clMaroon);
    EXPECT_EQ(fc.GetFillObject(&c), objects->GetItem(fill));
    EXPECT_EQ(fc.GetBevel(&c), nullptr);
    // The colour is second in the state's list, after the first font.
    EXPECT_EQ(normal->IndexOfSetting(cfcColor), 1);
    EXPECT_FALSE(fc.Paint(&c));

    // Removing an object drops it from the states that name it.
    fc.RemoveSettingObject(objects->GetItem(f1));
    EXPECT_EQ(normal->Settings()->IndexOf("TFont0"), -1);
    EXPECT_EQ(fc.GetFont(&c), objects->GetItem(objects->IndexOf("TFont00")));
}

TEST(VWKFaceController, StreamedAndRelinkedByName)
{
    // The class is registered before a stream that names it is read.
    RegisterClass<TVWKFaceController>();
    TVWKFaceController fc(nullptr);
    fc.SetName("FC");
    const int colour = fc.AddSettingObject(cfcColor);
    auto* c = static_cast<TVWKColorObject*>(fc.SettingObjects()->GetItem(colour));
    c->SetColor(clTeal);
    const int settings = fc.AddSettingObject(cfcCtlSettings);
    static_cast<TVWKCtlSettings*>(fc.SettingObjects()->GetItem(settings))->SetBoolean(1, false);
    TVWKCFCStateObject* hot = fc.States()->Add();
    hot->setKind(VWKCFCGetStateByDescription("Hot"));
    hot->Add(c, false);
    hot->Add(fc.SettingObjects()->GetItem(settings), false);

    TMemoryStream s;
    {
        TWriter w(&s);
        w.WriteRootComponent(&fc);
    }
    s.SetPosition(0);
    TVWKFaceController back(nullptr);
    TReader r(&s);
    r.ReadRootComponent(&back);
    ASSERT_EQ(back.SettingObjects()->GetCount(), 2);
    ASSERT_EQ(back.States()->Count(), 1);
    TVWKCFCStateObject* state = back.States()->GetItem(0);
    EXPECT_EQ(VWKCFCGetStateDescription(state->getKind()), "Hot");
    ASSERT_EQ(state->Settings()->Count(), 2);
    // The names found their objects again.
    EXPECT_EQ(state->Settings()->Objects(0), back.SettingObjects()->GetItem(0));
    TFakeControl control;
    control.MouseAbove = true;
    // MouseAbove alone selects the Hot state, which supplies the teal colour.
    EXPECT_EQ(back.GetBackColor(&control), clTeal);
    EXPECT_FALSE(back.GetBorderCtlXP(&control));
    EXPECT_EQ(static_cast<TVWKColorObject*>(back.SettingObjects()->GetItem(0))->GetSetStr(), "clTeal");

    // A copy of the controller has objects of its own.
    TVWKFaceController copy(nullptr);
    copy.Assign(&back);
    // Assign gives the copy new setting objects, and the copy's states point to them, not to the
    // source's.
    EXPECT_NE(copy.SettingObjects()->GetItem(0), back.SettingObjects()->GetItem(0));
    EXPECT_EQ(copy.States()->GetItem(0)->Settings()->Objects(0), copy.SettingObjects()->GetItem(0));
}

TEST(VWKFaceController, FileRoundTrip)
{
    testkit::TempDir dir;
    const std::string path = dir.File("face.cfc");
    TVWKFaceController fc(nullptr);
    const int colour = fc.AddSettingObject(cfcColor);
    static_cast<TVWKColorObject*>(fc.SettingObjects()->GetItem(colour))->SetColor(clOlive);
    TVWKCFCStateObject* s = fc.States()->Add();
    s->setKind(VWKCFCGetStateByDescription("Focused"));
    s->Add(fc.SettingObjects()->GetItem(colour), false);
    fc.SaveToFile(path.c_str());

    TVWKFaceController back(nullptr);
    back.LoadFromFile(path.c_str());
    ASSERT_EQ(back.States()->Count(), 1);
    TFakeControl control;
    control.Focused = true;
    EXPECT_EQ(back.GetBackColor(&control), clOlive);
    // Loading a file that does not exist throws EFOpenError.
    EXPECT_THROW(back.LoadFromFile(dir.File("missing.cfc").c_str()), EFOpenError);
}
