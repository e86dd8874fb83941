#pragma once
// A container of string lists: each item carries one list of strings.
// Item data: the item block, with the media bit set when the list holds at
// least one string; then the text (each string followed by CR LF) as a
// compressed block when the item is compressed, else as a 32-bit byte count
// and the bytes.

#include "platform/rtl/Strings.h"
#include "widgets/vwk/base/VWKCustomContainer.h"
#include <memory>

namespace widgets {

class TVWKStringListItem : public TVWKListItem {
    V_CLASS(TVWKStringListItem, TVWKListItem)
public:
    explicit TVWKStringListItem(TComponent* AOwner);
    ~TVWKStringListItem() override;
    static void DefinePublished(platform::TPublisher<TVWKStringListItem>& p);

    platform::TStrings* GetList() const { return items_.get(); }
    void SetList(platform::TStrings* Value);

    bool GetEmpty() const override;
    void FreeData() override;
    std::uint8_t WriteFlag() const override;
    void ReadData(TStream* Stream) override;
    void WriteData(TStream* Stream) override;
    // From any string list: the strings only; from another item: the item
    // fields and the strings.
    void Assign(platform::TPersistent* Source) override;
    void DefineProperties(platform::TFiler* Filer) override;

private:
    std::unique_ptr<platform::TStringList> items_;
};

class TVWKStringList : public TVWKCustomContainer {
    V_CLASS(TVWKStringList, TVWKCustomContainer)
public:
    explicit TVWKStringList(TComponent* AOwner);
    static void DefinePublished(platform::TPublisher<TVWKStringList>& p);

    TVWKStringListItem* GetArrayItem(int Index) const;
    TVWKStringListItem* GetArrayNameItem(const AnsiString& Name) const;
};

} // namespace widgets
