/*
 * TSettingsHolder embeds seven drawing-settings objects by value and publishes each as a nested
 * object, so a description can read and write their properties. Its constructor routes every
 * object's OnChange to GetChange, which counts them in Changes, and its destructor unhooks them
 * again. TBaseSettingsHolder publishes its three base settings the same way but hooks no change
 * handler and counts nothing.
 */
#pragma once
// Components that own one of each settings object, for the tests that
// read and write them through a form description and count the changes
// their owner hears of: the drawing settings, and the base ones (sound,
// currency, date).

#include "platform/rtl/Component.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKCurrencySettings.h"
#include "widgets/vwk/base/VWKDateFormat.h"
#include "widgets/vwk/base/Vwkwave.h"
#include "widgets/vwk/graphics/VWKBevel.h"
#include "widgets/vwk/graphics/VWKButtonLayout.h"
#include "widgets/vwk/graphics/VWKFXCaption.h"
#include "widgets/vwk/graphics/VWKGlyphTextLayout.h"
#include "widgets/vwk/graphics/VWKShadow.h"
#include "widgets/vwk/graphics/VWKSimpleBevel.h"

namespace widgetstest {

class TSettingsHolder : public platform::TComponent {
    V_CLASS(TSettingsHolder, platform::TComponent)
public:
    explicit TSettingsHolder(platform::TComponent* owner) : platform::TComponent(owner)
    {
        // Objects() names the same seven members published below, so a change to any published
        // object raises Changes.
        for (widgets::TVWKObject* o : Objects())
            o->OnChange = platform::TNotifyEvent(this, &TSettingsHolder::GetChange);
    }
    ~TSettingsHolder() override
    {
        // Runs before the embedded members are destroyed, so no change raised from then on reaches
        // GetChange.
        for (widgets::TVWKObject* o : Objects())
            o->OnChange.Clear();
    }
    static void DefinePublished(platform::TPublisher<TSettingsHolder>& p)
    {
        using T = TSettingsHolder;
        p.Object("Bevel", [](T* t) { return &t->Bevel; })
            .Object("SimpleBevel", [](T* t) { return &t->SimpleBevel; })
            .Object("Caption3D", [](T* t) { return &t->Caption3D; })
            .Object("FontFX", [](T* t) { return &t->FontFX; })
            .Object("Shadow", [](T* t) { return &t->Shadow; })
            .Object("Alignment", [](T* t) { return &t->Alignment; })
            .Object("ButtonLayout", [](T* t) { return &t->ButtonLayout; });
    }
    static void Register() { platform::RegisterClass<TSettingsHolder>(); }

    // Counts every OnChange from any of the seven objects, one per notification, duplicates
    // included.
    void GetChange(platform::TObject*) { ++Changes; }

    widgets::TVWKBevel Bevel;
    widgets::TVWKSimpleBevel SimpleBevel;
    widgets::TVWK3DCaption Caption3D;
    widgets::TVWKFxCaption FontFX;
    widgets::TVWKShadow Shadow;
    widgets::TVWKGlyphTextLayout Alignment;
    widgets::TVWKButtonLayout ButtonLayout;
    int Changes = 0;

private:
    // Builds a fresh list on each call, so the constructor and destructor always hook and unhook
    // the same seven members.
    std::vector<widgets::TVWKObject*> Objects()
    {
        return {&Bevel, &SimpleBevel, &Caption3D, &FontFX, &Shadow, &Alignment, &ButtonLayout};
    }
};

class TBaseSettingsHolder : public platform::TComponent {
    V_CLASS(TBaseSettingsHolder, platform::TComponent)
public:
    using platform::TComponent::TComponent;
    static void DefinePublished(platform::TPublisher<TBaseSettingsHolder>& p)
    {
        using T = TBaseSettingsHolder;
        // The published names differ from the members: "CurrencySettings" reaches Currency and
        // "DateSettings" reaches Date.
        p.Object("Wave", [](T* t) { return &t->Wave; })
            .Object("CurrencySettings", [](T* t) { return &t->Currency; })
            .Object("DateSettings", [](T* t) { return &t->Date; });
    }

    widgets::TVWKWave Wave;
    widgets::TVWKCurrencySettings Currency;
    widgets::TVWKDateFormat Date;
};

} // namespace widgetstest
