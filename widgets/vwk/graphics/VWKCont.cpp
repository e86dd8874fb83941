/*
 * Implements the container that owns one bitmap, image, string and wave list, the string
 * identifiers that let a form stream refer to the global bitmap or image list, and the component
 * that streams the global lists. Each list reports changes to its container's GetChange, which, at
 * design time, copies the change into the global VWKContainer before passing it on to the base
 * controller. TVWKContainerCtrl resolves its container on every call: its own while designing,
 * else the global one. It writes each list of that container as a binary form property.
 */
#include "widgets/vwk/graphics/VWKCont.h"

namespace widgets {

using namespace platform;

// Made and freed by the widget library's start-up (VwkStartUp).
TVWKContainer* VWKContainer = nullptr;

namespace {

constexpr const char* kBitmapIdent = "VWKBML30";
constexpr const char* kImageIdent = "VWKIML30";

} // namespace

// ---- TVWKContainer

TVWKContainer::TVWKContainer(TComponent* AOwner)
    : TVWKBaseController(AOwner), bitmapList_(new TVWKBitmapList(this)), imageList_(new TVWKImageList(this)),
      stringList_(new TVWKStringList(this)), waveList_(new TVWKWaveList(this))
{
    // Every list of this container reports its changes through GetChange.
    for (TVWKCustomContainer* c :
         std::initializer_list<TVWKCustomContainer*>{bitmapList_, imageList_, stringList_, waveList_})
        c->OnChange = TNotifyEvent(this, &TVWKContainer::GetChange);
}

TVWKContainer::~TVWKContainer()
{
    // The handlers are detached first, so that no list notifies this container while it is being
    // destroyed.
    for (TVWKCustomContainer* c :
         std::initializer_list<TVWKCustomContainer*>{bitmapList_, imageList_, stringList_, waveList_})
        c->OnChange.Clear();
    BeforeDestruction();
}

void TVWKContainer::GetChange(TObject* Sender)
{
    // Copying happens only at design time and only from a container other than the global one;
    // while VWKContainer is null nothing is copied. Each setter copies with Assign into the global
    // container's list of the same kind.
    if (ComponentState().Contains(csDesigning) && this != VWKContainer && VWKContainer) {
        if (Sender == bitmapList_)
            VWKContainer->SetBitmapList(bitmapList_);
        else if (Sender == imageList_)
            VWKContainer->SetImageList(imageList_);
        else if (Sender == stringList_)
            VWKContainer->SetStringList(stringList_);
        else if (Sender == waveList_)
            VWKContainer->SetWaveList(waveList_);
    }
    // The base controller sees every change, whether or not it was copied.
    TVWKBaseController::GetChange(Sender);
}

// ---- global identifiers

bool VWKIsGlobalIdent(const TVWKCustomImageList* List)
{
    // False for a null list, or while no global container exists; string and wave lists never
    // count.
    return List && VWKContainer && (List == VWKContainer->BitmapList() || List == VWKContainer->ImageList());
}

void VWKWriteGlobalIdent(TWriter* Writer, const TVWKCustomImageList* List)
{
    // For any other list nothing is written, so the stream holds no identifier for it.
    if (!VWKContainer || !List)
        return;
    if (List == VWKContainer->BitmapList())
        Writer->WriteString(kBitmapIdent);
    else if (List == VWKContainer->ImageList())
        Writer->WriteString(kImageIdent);
}

TVWKCustomImageList* VWKReadGlobalIdent(TReader* Reader)
{
    // The string is read before the container check, so the reader always consumes it and stays in
    // step with the stream even when no global container exists.
    const AnsiString s = Reader->ReadString();
    if (!VWKContainer)
        return nullptr;
    if (s == kBitmapIdent)
        return VWKContainer->BitmapList();
    if (s == kImageIdent)
        return VWKContainer->ImageList();
    return nullptr;
}

bool VWKIsCollectionImageList(const TVWKCustomImageList* List)
{
    // Any non-null list counts.
    return List != nullptr;
}

bool VWKIsSingleItemImageList(const TVWKCustomImageList* List)
{
    // True only for a TVWKBitmapList or a class derived from it; false for null.
    return dynamic_cast<const TVWKBitmapList*>(List) != nullptr;
}

// ---- TVWKContainerCtrl

TVWKContainerCtrl::TVWKContainerCtrl(TComponent* AOwner) : TVWKCustomComponent(AOwner)
{
    // A controller created by a designing owner gets its own container at once.
    if (AOwner && AOwner->ComponentState().Contains(csDesigning))
        SetDesigningContainer(true);
}

TVWKContainerCtrl::~TVWKContainerCtrl()
{
    BeforeDestruction();
}

void TVWKContainerCtrl::DefinePublished(TPublisher<TVWKContainerCtrl>& p)
{
    p.Str(
        "About", [](TVWKContainerCtrl* c) { return c->About; },
        [](TVWKContainerCtrl* c, const AnsiString& v) { c->About = v; });
}

void TVWKContainerCtrl::SetDesigningContainer(bool Designing)
{
    // Asking again for a designing container keeps the existing one; turning designing off frees
    // it, and Container() then falls back to the global one.
    if (Designing && !own_)
        own_ = std::make_unique<TVWKContainer>(nullptr);
    else if (!Designing)
        own_.reset();
}

TVWKContainer* TVWKContainerCtrl::Container() const
{
    return own_ ? own_.get() : VWKContainer;
}

void TVWKContainerCtrl::DefineProperties(TFiler* Filer)
{
    TVWKCustomComponent::DefineProperties(Filer);
    TVWKContainer* c = Container();
    // With no container at all, only the base properties are defined.
    if (!c)
        return;
    // The class names without their first four letters.
    TVWKCustomContainer* lists[] = {c->BitmapList(), c->ImageList(), c->WaveList(), c->StringList()};
    // Each property is named from the class name, e.g. "TVWKBitmapList" gives "BitmapList";
    // reading calls LoadFromStream, writing SaveToStream, and an empty list is not written.
    for (TVWKCustomContainer* list : lists)
        Filer->DefineBinaryProperty(
            list->ClassName().substr(4), [list](TStream* s) { list->LoadFromStream(s); },
            [list](TStream* s) { list->SaveToStream(s); }, !list->GetEmpty());
}

void TVWKContainerCtrl::Notification(TComponent* AComponent, TOperation Operation)
{
    TVWKCustomComponent::Notification(AComponent, Operation);
    // When this controller itself is removed in the designer, all four global lists are emptied;
    // with no global container nothing happens.
    if (Operation == opRemove && AComponent == this && ComponentState().Contains(csDesigning) && VWKContainer) {
        VWKContainer->BitmapList()->Clear();
        VWKContainer->ImageList()->Clear();
        VWKContainer->WaveList()->Clear();
        VWKContainer->StringList()->Clear();
    }
}

} // namespace widgets
