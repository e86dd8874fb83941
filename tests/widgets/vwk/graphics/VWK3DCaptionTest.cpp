// The 3-D caption, rotated caption and shadow settings: angle storage,
// silent start point, what Assign copies, summaries, streaming.
#include "testkit/widgets/SettingsHolder.h"

#include "platform/stream/FormResources.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TSettingsHolder;

TEST(VWK3DCaption, AFullTurnIsStoredAsNoRotation)
{
    TSettingsHolder h(nullptr);
    // A change of angle notifies the holder once.
    h.FontFX.SetAngle(90);
    EXPECT_EQ(h.Changes, 1);
    // 360 is stored as 0, which differs from 90 and so notifies.
    h.FontFX.SetAngle(360);
    EXPECT_EQ(h.FontFX.Angle(), 0);
    EXPECT_EQ(h.Changes, 2);
    // Setting 0 again changes nothing and adds no notice.
    h.FontFX.SetAngle(0);
    EXPECT_EQ(h.Changes, 2);
}

TEST(VWK3DCaption, StartPointIsStoredSilentlyBySetPosXY)
{
    TSettingsHolder h(nullptr);
    // SetPosXY stores the point without a notice, while SetPos with other values does notify.
    h.FontFX.SetPosXY(3, 17);
    EXPECT_EQ(h.FontFX.PosX(), 3);
    EXPECT_EQ(h.FontFX.PosY(), 17);
    EXPECT_EQ(h.Changes, 0);
    h.FontFX.SetPos(1, 18);
    EXPECT_EQ(h.Changes, 1);
}

TEST(VWK3DCaption, AssignLeavesTheOrientationAndNotifiesOnce)
{
    TVWKFxCaption src;
    src.SetStyle(tdRaisedShadow);
    src.SetDisabledStyle(dsNone);
    src.SetDepth(0, 2);
    src.SetDepth(1, 3);
    src.SetColor(0, clYellow);
    src.SetColor(1, clNavy);
    src.SetTracing(4);
    src.SetAngle(90);
    src.SetPosXY(1, 40);
    src.SetOrientation(toBottomRight);

    TSettingsHolder h(nullptr);
    // The orientation is set first and the count is then reset, so only the notices from Assign
    // are counted.
    h.FontFX.SetOrientation(toTopRight);
    h.Changes = 0;
    h.FontFX.Assign(&src);
    EXPECT_EQ(h.Changes, 1);
    // Orientation is not copied; the other values are, angle and start point included.
    EXPECT_EQ(h.FontFX.Orientation(), toTopRight);
    EXPECT_EQ(h.FontFX.Style(), tdRaisedShadow);
    EXPECT_EQ(h.FontFX.DisabledStyle(), dsNone);
    EXPECT_EQ(h.FontFX.LightDepth(), 2);
    EXPECT_EQ(h.FontFX.ShadowDepth(), 3);
    EXPECT_EQ(h.FontFX.LightColor(), clYellow);
    EXPECT_EQ(h.FontFX.ShadowColor(), clNavy);
    EXPECT_EQ(h.FontFX.Tracing(), 4);
    EXPECT_EQ(h.FontFX.Angle(), 90);
    EXPECT_EQ(h.FontFX.PosY(), 40);

    // A plain 3-D caption takes the seven shared values, not angle nor start point.
    h.Caption3D.Assign(&src);
    EXPECT_EQ(h.Caption3D.Style(), tdRaisedShadow);
    // Caption3D keeps its own orientation, toTopLeft.
    EXPECT_EQ(h.Caption3D.Orientation(), toTopLeft);
    TVWKFxCaption fx;
    fx.Assign(&h.Caption3D);
    EXPECT_EQ(fx.Style(), tdRaisedShadow);
    // Assigning from a plain 3-D caption leaves the angle at 0.
    EXPECT_EQ(fx.Angle(), 0);

    TVWKShadow other;
    other.SetStyle(hssTracing);
    other.SetDepth(9);
    h.Changes = 0;
    h.Shadow.Assign(&other);
    // The shadow also notifies only once for a whole Assign.
    EXPECT_EQ(h.Changes, 1);
    EXPECT_EQ(h.Shadow.Style(), hssTracing);
    EXPECT_EQ(h.Shadow.Depth(), 9);
    // A shadow takes only another shadow; assigning a 3-D caption throws EConvertError.
    EXPECT_THROW(h.Shadow.Assign(&h.Caption3D), EConvertError);
}

TEST(VWK3DCaption, Summaries)
{
    const char* const k3D[] = {"{Disabled}",      "{sunken}",        "{raised}",        "{sunken shadow}",
                               "{raised shadow}", "{PColor sunken}", "{PColor raised}", "{shadow}",
                               "{outline}",       "{extrude}",       "{extrude enh}"};
    TVWK3DCaption c;
    // The loop runs through every style from 0 to tdExtrudeEnh, 11 entries, and matches k3D by
    // index.
    for (int s = 0; s <= int(tdExtrudeEnh); ++s) {
        c.SetStyle(TVWKThreeDStyle(s));
        EXPECT_EQ(c.GetSetStr(), k3D[s]);
    }

    TVWKFxCaption fx;
    // A new effect caption summarises as Disabled.
    EXPECT_EQ(fx.GetSetStr(), "{Disabled}");
    fx.SetAngle(90);
    EXPECT_EQ(fx.GetSetStr(), "{ rot: 90\xB0}");
    fx.SetStyle(tdRaisedShadow);
    // With a style set, the style's summary and the rotation are joined by a comma.
    EXPECT_EQ(fx.GetSetStr(), "{raised shadow, rot: 90\xB0}");

    TVWKShadow s;
    // The default shadow is solid with a depth of 6.
    EXPECT_EQ(s.GetSetStr(), "{solid, 6}");
    s.SetStyle(hssTracing);
    s.SetDepth(12);
    EXPECT_EQ(s.GetSetStr(), "{tracing, 12}");
    s.SetStyle(hssNone);
    EXPECT_EQ(s.GetSetStr(), "{Disabled}");
}

TEST(VWK3DCaption, ReadsTheLabelsFontEffect)
{
    // Registration lets the form create TSettingsHolder by name.
    TSettingsHolder::Register();
    TSettingsHolder h(nullptr);
    ReadComponentText("object H: TSettingsHolder\n"
                      "  FontFX.DisabledStyle = dsNone\n"
                      "  FontFX.Orientation = toBottomRight\n"
                      "  FontFX.Style = tdRaisedShadow\n"
                      "  FontFX.Angle = 90\n"
                      "  FontFX.PosX = 1\n"
                      "  FontFX.PosY = 57\n"
                      "  Shadow.Style = hssTracing\n"
                      "end\n",
                      &h);
    EXPECT_EQ(h.FontFX.Style(), tdRaisedShadow);
    EXPECT_EQ(h.FontFX.Orientation(), toBottomRight);
    EXPECT_EQ(h.FontFX.Angle(), 90);
    EXPECT_EQ(h.FontFX.PosX(), 1);
    EXPECT_EQ(h.FontFX.PosY(), 57);
    EXPECT_EQ(h.Shadow.Style(), hssTracing);

    TSettingsHolder fresh(nullptr);
    fresh.SetName("F");
    // Every property of these objects has a default: nothing is written.
    EXPECT_EQ(WriteComponentText(&fresh).find("FontFX"), AnsiString::npos);
}
