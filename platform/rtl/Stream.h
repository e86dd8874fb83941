#pragma once
// Byte streams: memory, file and string streams, with little-endian helpers
// for the stored formats. ReadBuffer and WriteBuffer raise EReadError and
// EWriteError when the whole count cannot be moved.

#include "platform/rtl/Object.h"

#include <cstdint>
#include <vector>

namespace platform {

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
    V_CLASS(TStream, TObject)
public:
    // Moves at most count bytes; returns how many moved.
    virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
    virtual std::int64_t Write(const void* buffer, std::int64_t count) = 0;
    virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;

    std::int64_t Position() { return Seek(0, soCurrent); }
    void SetPosition(std::int64_t pos) { Seek(pos, soBeginning); }
    virtual std::int64_t Size();
    virtual void SetSize(std::int64_t newSize);

    void ReadBuffer(void* buffer, std::int64_t count);
    void WriteBuffer(const void* buffer, std::int64_t count);
    // Copies count bytes from source (all of it from its start when 0).
    std::int64_t CopyFrom(TStream* source, std::int64_t count);

    // Little-endian values.
    std::uint8_t ReadU8();
    std::int8_t ReadI8() { return static_cast<std::int8_t>(ReadU8()); }
    std::uint16_t ReadU16();
    std::int16_t ReadI16() { return static_cast<std::int16_t>(ReadU16()); }
    std::uint32_t ReadU32();
    std::int32_t ReadI32() { return static_cast<std::int32_t>(ReadU32()); }
    std::int64_t ReadI64();
    double ReadDouble();
    void WriteU8(std::uint8_t v) { WriteBuffer(&v, 1); }
    void WriteI8(std::int8_t v) { WriteU8(static_cast<std::uint8_t>(v)); }
    void WriteU16(std::uint16_t v);
    void WriteI16(std::int16_t v) { WriteU16(static_cast<std::uint16_t>(v)); }
    void WriteU32(std::uint32_t v);
    void WriteI32(std::int32_t v) { WriteU32(static_cast<std::uint32_t>(v)); }
    void WriteI64(std::int64_t v);
    void WriteDouble(double v);
    // A string of at most 255 bytes behind a one-byte length.
    AnsiString ReadShortString();
    void WriteShortString(const AnsiString& s);
    AnsiString ReadBytes(std::int64_t count);
    void WriteBytes(const AnsiString& s) { WriteBuffer(s.data(), static_cast<std::int64_t>(s.size())); }
};

// The whole content in memory.
class TMemoryStream : public TStream {
    V_CLASS(TMemoryStream, TStream)
public:
    TMemoryStream() = default;
    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t Size() override { return static_cast<std::int64_t>(data_.size()); }
    void SetSize(std::int64_t newSize) override;

    void Clear();
    unsigned char* Memory() { return data_.data(); }
    const std::vector<unsigned char>& Bytes() const { return data_; }
    AnsiString DataString() const { return AnsiString(data_.begin(), data_.end()); }
    void LoadFromStream(TStream* stream);
    void SaveToStream(TStream* stream);
    void LoadFromFile(const AnsiString& fileName);
    void SaveToFile(const AnsiString& fileName);

private:
    std::vector<unsigned char> data_;
    std::int64_t pos_ = 0;
};

// A memory stream filled from, or read out as, a string.
class TStringStream : public TMemoryStream {
    V_CLASS(TStringStream, TMemoryStream)
public:
    explicit TStringStream(const AnsiString& s = AnsiString());
};

// File modes: one of fmCreate, fmOpenRead, fmOpenWrite, fmOpenReadWrite,
// optionally or-ed with a share mode (accepted, not enforced on Linux).
enum : unsigned {
    fmOpenRead = 0x0000,
    fmOpenWrite = 0x0001,
    fmOpenReadWrite = 0x0002,
    fmShareCompat = 0x0000,
    fmShareExclusive = 0x0010,
    fmShareDenyWrite = 0x0020,
    fmShareDenyRead = 0x0030,
    fmShareDenyNone = 0x0040,
    fmCreate = 0xFFFF,
};

// A file on disk. The name is CP1252, as the program's texts; it is turned
// into UTF-8 for the file system. Failures raise EFOpenError or
// EFCreateError with the file name.
class TFileStream : public TStream {
    V_CLASS(TFileStream, TStream)
public:
    TFileStream(const AnsiString& fileName, unsigned mode);
    ~TFileStream() override;
    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    void SetSize(std::int64_t newSize) override;
    const AnsiString& FileName() const { return fileName_; }

private:
    AnsiString fileName_;
    int fd_ = -1;
};

} // namespace platform
