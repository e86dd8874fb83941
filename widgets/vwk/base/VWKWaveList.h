#pragma once
// A container of sounds: each item carries one wave. Item data: the item
// block, with the media bit set when the wave is not empty; then the wave
// as a compressed block when the item is compressed, else as a 32-bit byte
// count and the wave file image.

#include "widgets/vwk/base/VWKCustomContainer.h"
#include "widgets/vwk/base/Vwkwave.h"
#include <memory>

namespace widgets {

class TVWKWaveListItem : public TVWKListItem {
    V_CLASS(TVWKWaveListItem, TVWKListItem)
public:
    explicit TVWKWaveListItem(TComponent* AOwner);
    ~TVWKWaveListItem() override;
    static void DefinePublished(platform::TPublisher<TVWKWaveListItem>& p);

    TVWKWave* Wave() const { return wave_.get(); }
    void SetWave(TVWKWave* Value);

    bool GetEmpty() const override;
    void FreeData() override;
    std::uint8_t WriteFlag() const override;
    void ReadData(TStream* Stream) override;
    void WriteData(TStream* Stream) override;
    void Assign(platform::TPersistent* Source) override;
    void DefineProperties(platform::TFiler* Filer) override;

private:
    std::unique_ptr<TVWKWave> wave_;
};

class TVWKWaveList : public TVWKCustomContainer {
    V_CLASS(TVWKWaveList, TVWKCustomContainer)
public:
    explicit TVWKWaveList(TComponent* AOwner);
    static void DefinePublished(platform::TPublisher<TVWKWaveList>& p);

    TVWKWaveListItem* GetArrayItem(int Index) const;
    TVWKWaveListItem* GetArrayNameItem(const AnsiString& Name) const;
};

// Reads wave item Index of a wave container file into Wave; whether it was
// read.
bool VWKWVLGetItem(const AnsiString& FileName, int Index, TVWKWave* Wave);

} // namespace widgets
