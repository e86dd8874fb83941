/*
 * TStream builds whole-buffer transfers, size, copying and little-endian number and string
 * encoding on three virtuals (Read, Write, Seek) that subclasses supply. TMemoryStream keeps the
 * bytes in a vector with its own position, and TFileStream maps the calls to a POSIX file
 * descriptor. ReadBuffer and WriteBuffer turn a short transfer into an exception, so the typed
 * readers and writers never return partial data.
 */
#include "platform/rtl/Stream.h"

#include "platform/rtl/Exceptions.h"
#include "platform/sys/IoRetry.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

std::int64_t TStream::Size()
{
    // Size is found by seeking to the end and back, so the position is left as it was.
    std::int64_t pos = Seek(0, soCurrent);
    std::int64_t size = Seek(0, soEnd);
    Seek(pos, soBeginning);
    return size;
}

void TStream::SetSize(std::int64_t) {}

void TStream::ReadBuffer(void* buffer, std::int64_t count)
{
    if (count > 0 && Read(buffer, count) != count)
        throw EReadError(rtltext::SReadError);
}

void TStream::WriteBuffer(const void* buffer, std::int64_t count)
{
    if (count > 0 && Write(buffer, count) != count)
        throw EWriteError(rtltext::SWriteError);
}

std::int64_t TStream::CopyFrom(TStream* source, std::int64_t count)
{
    // A count of 0 means the whole source: it is rewound and its full size copied, whatever its
    // position was.
    if (count == 0) {
        source->SetPosition(0);
        count = source->Size();
    }
    std::int64_t result = count;
    // Copies in chunks of up to 64 KiB; 100000 bytes go as 65536 then 34464.
    unsigned char buf[65536];
    while (count > 0) {
        std::int64_t n = std::min<std::int64_t>(count, sizeof buf);
        source->ReadBuffer(buf, n);
        WriteBuffer(buf, n);
        count -= n;
    }
    return result;
}

std::uint8_t TStream::ReadU8()
{
    std::uint8_t b;
    ReadBuffer(&b, 1);
    return b;
}

std::uint16_t TStream::ReadU16()
{
    unsigned char b[2];
    ReadBuffer(b, 2);
    // Bytes are least significant first: 0x34, 0x12 reads as 0x1234.
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t TStream::ReadU32()
{
    unsigned char b[4];
    ReadBuffer(b, 4);
    return std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) | (std::uint32_t(b[3]) << 24);
}

std::int64_t TStream::ReadI64()
{
    std::uint64_t lo = ReadU32();
    std::uint64_t hi = ReadU32();
    return static_cast<std::int64_t>(lo | (hi << 32));
}

double TStream::ReadDouble()
{
    std::int64_t bits = ReadI64();
    double d;
    // The double's 8 bytes are carried unchanged through the integer, so the stored form is its
    // bit pattern.
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

void TStream::WriteU16(std::uint16_t v)
{
    unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    WriteBuffer(b, 2);
}

void TStream::WriteU32(std::uint32_t v)
{
    unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    WriteBuffer(b, 4);
}

void TStream::WriteI64(std::int64_t v)
{
    auto u = static_cast<std::uint64_t>(v);
    WriteU32(static_cast<std::uint32_t>(u));
    WriteU32(static_cast<std::uint32_t>(u >> 32));
}

void TStream::WriteDouble(double v)
{
    std::int64_t bits;
    std::memcpy(&bits, &v, sizeof v);
    WriteI64(bits);
}

AnsiString TStream::ReadShortString()
{
    return ReadBytes(ReadU8());
}

void TStream::WriteShortString(const AnsiString& s)
{
    // Longer strings are cut to their first 255 bytes so the length fits the one-byte prefix.
    size_t n = std::min<size_t>(s.size(), 255);
    WriteU8(static_cast<std::uint8_t>(n));
    WriteBuffer(s.data(), static_cast<std::int64_t>(n));
}

AnsiString TStream::ReadBytes(std::int64_t count)
{
    if (count <= 0)
        return AnsiString();
    // Never trust a length read from a stream with a large allocation.
    std::int64_t left = Size() - Position();
    if (count > left)
        throw EReadError(rtltext::SReadError);
    AnsiString s(static_cast<size_t>(count), '\0');
    ReadBuffer(s.data(), count);
    return s;
}

// ---- TMemoryStream

std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count)
{
    // Reading at or past the end returns 0; otherwise the count is clipped to what is left, so
    // asking 10 bytes with 4 left returns 4.
    if (count <= 0 || pos_ >= Size())
        return 0;
    std::int64_t n = std::min(count, Size() - pos_);
    std::memcpy(buffer, data_.data() + pos_, static_cast<size_t>(n));
    pos_ += n;
    return n;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count)
{
    if (count <= 0)
        return 0;
    // Writing past the end enlarges the vector, filling any gap with zero bytes, since Seek may
    // have put the position beyond the size.
    if (pos_ + count > Size())
        data_.resize(static_cast<size_t>(pos_ + count));
    std::memcpy(data_.data() + pos_, buffer, static_cast<size_t>(count));
    pos_ += count;
    return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin)
{
    switch (origin) {
    case soBeginning: pos_ = offset; break;
    case soCurrent: pos_ += offset; break;
    case soEnd: pos_ = Size() + offset; break;
    }
    // The position is clamped at 0 below but not at the size above, so a later Write can extend
    // the data from there.
    if (pos_ < 0)
        pos_ = 0;
    return pos_;
}

void TMemoryStream::SetSize(std::int64_t newSize)
{
    if (newSize < 0)
        newSize = 0;
    data_.resize(static_cast<size_t>(newSize));
    if (pos_ > newSize)
        pos_ = newSize;
}

void TMemoryStream::Clear()
{
    data_.clear();
    pos_ = 0;
}

void TMemoryStream::LoadFromStream(TStream* stream)
{
    stream->SetPosition(0);
    std::int64_t n = stream->Size();
    // The source is read into a separate vector and swapped in only after ReadBuffer succeeded, so
    // a failed read leaves the current content.
    std::vector<unsigned char> tmp(static_cast<size_t>(n));
    stream->ReadBuffer(tmp.data(), n);
    data_.swap(tmp);
    pos_ = 0;
}

void TMemoryStream::SaveToStream(TStream* stream)
{
    stream->WriteBuffer(data_.data(), Size());
}

void TMemoryStream::LoadFromFile(const AnsiString& fileName)
{
    TFileStream f(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(&f);
}

void TMemoryStream::SaveToFile(const AnsiString& fileName)
{
    TFileStream f(fileName, fmCreate);
    SaveToStream(&f);
}

TStringStream::TStringStream(const AnsiString& s)
{
    // The string is written, then the position is rewound so reads start at its first byte.
    WriteBytes(s);
    SetPosition(0);
}

// ---- TFileStream

TFileStream::TFileStream(const AnsiString& fileName, unsigned mode) : fileName_(fileName)
{
    std::string path = AnsiToUtf8(fileName);
    // fmCreate is tested as a whole value before the low two bits are read as an access mode; it
    // creates or truncates the file for reading and writing.
    if (mode == fmCreate) {
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd_ < 0)
            throw EFCreateError(rtltext::SFCreateError, fileName.c_str());
        return;
    }
    int flags = O_CLOEXEC;
    // Only the low two bits choose the access mode; share bits are ignored, and the value 3 opens
    // read-only.
    switch (mode & 3) {
    case fmOpenWrite: flags |= O_WRONLY; break;
    case fmOpenReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
    }
    fd_ = ::open(path.c_str(), flags);
    if (fd_ < 0)
        throw EFOpenError(rtltext::SFOpenError, fileName.c_str());
}

TFileStream::~TFileStream()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::int64_t TFileStream::Read(void* buffer, std::int64_t count)
{
    if (count <= 0)
        return 0;
    auto* p = static_cast<unsigned char*>(buffer);
    const auto size = static_cast<std::size_t>(count);
    // The callback reads from the offset already done into the rest of the buffer; the done count
    // is returned for ReadBuffer to compare with the request.
    return std::int64_t(TransferAll(size, [&](std::size_t done) { return ::read(fd_, p + done, size - done); }).done);
}

std::int64_t TFileStream::Write(const void* buffer, std::int64_t count)
{
    if (count <= 0)
        return 0;
    auto* p = static_cast<const unsigned char*>(buffer);
    const auto size = static_cast<std::size_t>(count);
    return std::int64_t(TransferAll(size, [&](std::size_t done) { return ::write(fd_, p + done, size - done); }).done);
}

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin)
{
    int whence = origin == soBeginning ? SEEK_SET : origin == soCurrent ? SEEK_CUR : SEEK_END;
    off_t r = ::lseek(fd_, static_cast<off_t>(offset), whence);
    return r < 0 ? -1 : static_cast<std::int64_t>(r);
}

void TFileStream::SetSize(std::int64_t newSize)
{
    if (::ftruncate(fd_, static_cast<off_t>(newSize)) != 0)
        throw EStreamError(rtltext::SWriteError);
    // Truncating below the current position moves the position to the new end.
    if (Position() > newSize)
        Seek(newSize, soBeginning);
}

} // namespace platform
