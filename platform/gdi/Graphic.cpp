/*
 * Gives pictures their shared behaviour. Changed marks the picture modified and fires OnChange.
 * Files are read and written through the subclass's stream methods, and the "Data" property
 * forwards to those same methods.
 */
#include "platform/gdi/Graphic.h"

#include "platform/rtl/Exceptions.h"
#include "platform/stream/Filer.h"
#include "platform/sys/FileWrite.h"

namespace platform {

void TGraphic::SetTransparent(bool v)
{
    if (v != transparent_) {
        transparent_ = v;
        Changed();
    }
}

void TGraphic::SetModified(bool v)
{
    // Setting true goes through Changed and fires OnChange; clearing the flag fires nothing.
    if (v)
        Changed();
    else
        modified_ = false;
}

void TGraphic::Changed()
{
    modified_ = true;
    OnChange(this);
}

void TGraphic::LoadFromFile(const AnsiString& fileName)
{
    TFileStream f(fileName, fmOpenRead);
    LoadFromStream(&f);
}

void TGraphic::SaveToFile(const AnsiString& fileName)
{
    // The picture is serialised to memory first, so an exception from SaveToStream leaves the file
    // untouched.
    TMemoryStream m;
    SaveToStream(&m);
    std::string err;
    // The error text is dropped; the exception carries only the file name.
    if (!WriteFileWhole(AnsiToUtf8(fileName), m.Bytes(), &err))
        throw EFCreateError(rtltext::SFCreateError, fileName.c_str());
}

void TGraphic::DefineProperties(TFiler* Filer)
{
    TPersistent::DefineProperties(Filer);
    Filer->DefineBinaryProperty(
        "Data", [this](TStream* s) { ReadData(s); }, [this](TStream* s) { WriteData(s); }, !Empty());
}

void TGraphic::ReadData(TStream* stream)
{
    LoadFromStream(stream);
}

void TGraphic::WriteData(TStream* stream)
{
    SaveToStream(stream);
}

} // namespace platform
