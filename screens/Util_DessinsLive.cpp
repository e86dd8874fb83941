// The architecture screens in operation: each status page the supervision
// stores in display mode 10 sets the State and Value of the object types it
// feeds, and page 5 redraws the screen shown with them.
#include "core/screens/ArchitectureStates.h"
#include "platform/rtl/ScopeGuards.h"
#include "screens/Util_Dessins.h"
#include "shell/SupervisionForm.h"

namespace screens {

using namespace platform;

void TForm_Util_Dessins::RefreshByStatusKind(int kind)
{
    for (int type : core::TypesFedByPage(kind))
        RefreshTypeState(type);
    if (core::PageRebuildsPictures(kind))
        RedrawLivePictures();
}

void TForm_Util_Dessins::RefreshTypeState(int type)
{
    const core::StatusSource source = core::StatusSource::Live(',');
    if (core::RefreshedOnEveryScreen(type)) {
        for (int slot = 1; slot <= core::kDrawingScreenSlots; ++slot)
            core::RefreshObjectStates(type, store_->LiveObjects(slot, type), source);
    } else if (store_->InUse(currentScreen_)) {
        core::RefreshObjectStates(type, store_->LiveObjects(currentScreen_, type), source);
    }
    ShowObjectInfo(); // the text of the object under the mouse follows
}

void TForm_Util_Dessins::RebuildAllTypeImages()
{
    // The panel places its children and sizes its scroll range once, after
    // the whole plan, not at each of up to 851 pictures.
    pnl_UtilDessins_ZoneDessin->DisableAlign();
    const TScopeExit realign([this] { pnl_UtilDessins_ZoneDessin->EnableAlign(); });
    for (int type = 0; type < core::kDrawingTypeCount; ++type) {
        RebuildTypeImages(type);
        RememberLooks(type);
    }
    pictures_.clear();
}

void TForm_Util_Dessins::RememberLooks(int type)
{
    const auto objects = store_->Objects(currentScreen_, type);
    const auto& images = typeImages_[std::size_t(type)];
    auto& looks = drawnLooks_[std::size_t(type)];
    looks.clear();
    for (std::size_t i = 0; i < images.size() && i < objects.size(); ++i)
        looks.push_back({images[i], objects[i].State, objects[i].Value});
}

void TForm_Util_Dessins::RedrawLivePictures()
{
    for (int type = 0; type < core::kDrawingTypeCount; ++type) {
        const auto objects = store_->Objects(currentScreen_, type);
        const auto& images = typeImages_[std::size_t(type)];
        auto& looks = drawnLooks_[std::size_t(type)];
        bool current = images.size() == objects.size() && looks.size() == objects.size();
        for (std::size_t i = 0; current && i < looks.size(); ++i)
            current = looks[i].image == images[i];
        if (!current) {
            RebuildTypeImages(type);
            RememberLooks(type);
            continue;
        }
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const core::TObjet& o = objects[i];
            if (looks[i].state == o.State && looks[i].value == o.Value)
                continue;
            ShowPicture(images[i], o);
            looks[i] = {images[i], o.State, o.Value};
        }
    }
    pictures_.clear();
}

void TForm_Util_Dessins::AttachToEngine()
{
    if (shell::SupervisionForm)
        shell::SupervisionForm->LinkEngine().Sinks.architecture = this;
}

void TForm_Util_Dessins::DetachFromEngine()
{
    if (!shell::SupervisionForm)
        return;
    core::StatusSinks& sinks = shell::SupervisionForm->LinkEngine().Sinks;
    if (sinks.architecture == static_cast<core::ArchitectureScreens*>(this))
        sinks.architecture = nullptr;
}

} // namespace screens
