#pragma once
// The container that holds one list of each kind, the global one of the
// application (VWKContainer), the component that stores the global lists in
// a form, and the identifiers by which a control names a global list in
// its form stream.

#include "platform/stream/Filer.h"
#include "widgets/vwk/base/VWKStringList.h"
#include "widgets/vwk/base/VWKWaveList.h"
#include "widgets/vwk/graphics/VWKBitmapList.h"
#include "widgets/vwk/graphics/VWKImageList.h"

#include <memory>

namespace widgets {

class TVWKContainer : public TVWKBaseController {
    V_CLASS(TVWKContainer, TVWKBaseController)
public:
    explicit TVWKContainer(TComponent* AOwner);
    ~TVWKContainer() override;

    TVWKBitmapList* BitmapList() const { return bitmapList_; }
    TVWKImageList* ImageList() const { return imageList_; }
    TVWKStringList* StringList() const { return stringList_; }
    TVWKWaveList* WaveList() const { return waveList_; }
    void SetBitmapList(TVWKBitmapList* Value) { bitmapList_->Assign(Value); }
    void SetImageList(TVWKImageList* Value) { imageList_->Assign(Value); }
    void SetStringList(TVWKStringList* Value) { stringList_->Assign(Value); }
    void SetWaveList(TVWKWaveList* Value) { waveList_->Assign(Value); }

    // While designing, a change of a list of a container other than the
    // global one is copied into the global container's list.
    void GetChange(platform::TObject* Sender) override;

private:
    TVWKBitmapList* bitmapList_;
    TVWKImageList* imageList_;
    TVWKStringList* stringList_;
    TVWKWaveList* waveList_;
};

// The application's container: made when the program starts, freed at its end.
extern TVWKContainer* VWKContainer;

// Whether List is the global bitmap or image list.
bool VWKIsGlobalIdent(const TVWKCustomImageList* List);
// "VWKBML30" for the global bitmap list, "VWKIML30" for the global image
// list, nothing otherwise.
void VWKWriteGlobalIdent(platform::TWriter* Writer, const TVWKCustomImageList* List);
// The global list named by the next string; nil for any other string.
TVWKCustomImageList* VWKReadGlobalIdent(platform::TReader* Reader);
bool VWKIsCollectionImageList(const TVWKCustomImageList* List);
bool VWKIsSingleItemImageList(const TVWKCustomImageList* List);

// Stores the global lists in a form: "BitmapList", "ImageList", "WaveList"
// and "StringList", each the list's container stream without table, each
// written only when that list is not empty.
class TVWKContainerCtrl : public TVWKCustomComponent {
    V_CLASS(TVWKContainerCtrl, TVWKCustomComponent)
public:
    explicit TVWKContainerCtrl(TComponent* AOwner);
    ~TVWKContainerCtrl() override;
    static void DefinePublished(platform::TPublisher<TVWKContainerCtrl>& p);

    // Its own container while designing, the global one otherwise.
    TVWKContainer* Container() const;
    void DefineProperties(platform::TFiler* Filer) override;
    void Notification(TComponent* AComponent, platform::TOperation Operation) override;
    void SetDesigningContainer(bool Designing);

private:
    std::unique_ptr<TVWKContainer> own_;
};

} // namespace widgets
