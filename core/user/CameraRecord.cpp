/*
 * Locates camera records and credentials in the configuration image by 0-based index, reads their
 * address, model, ports and login text, and writes ports, address and login back through the image
 * helpers.
 */
#include "core/user/CameraRecord.h"

#include "core/image/ImageTexts.h"

#include <stdexcept>

namespace core {

namespace {

// Indexes run 0 to kCameras - 1; any other index throws out_of_range instead of pointing outside
// the tables.
std::size_t Checked(int index)
{
    if (index < 0 || index >= kCameras)
        throw std::out_of_range("camera index");
    return static_cast<std::size_t>(index);
}

std::size_t CredentialsOffset(int index)
{
    return kCameraCredentials + kCameraCredentialSize * Checked(index);
}

platform::AnsiString FieldText(const std::uint8_t* field)
{
    std::size_t n = 0;
    // The text ends at the first zero byte or at the field's full size, so a field with no zero
    // byte is taken whole.
    while (n < kCameraFieldSize && field[n] != 0)
        ++n;
    return platform::AnsiString(reinterpret_cast<const char*>(field), n);
}

} // namespace

const std::uint8_t* CameraRecordIn(const std::uint8_t* image, int index)
{
    return image + kCameraRecords + kCameraRecordSize * Checked(index);
}

const std::uint8_t* CameraCredentialsIn(const std::uint8_t* image, int index)
{
    return image + CredentialsOffset(index);
}

Ipv4Octets CameraLanAddress(const std::uint8_t* record)
{
    const std::uint8_t* a = record + camera::kAddress;
    return {a[0], a[1], a[2], a[3]};
}

bool CameraConfigured(const std::uint8_t* record)
{
    // A camera counts as configured when any byte of its address is non-zero.
    return CameraLanAddress(record) != Ipv4Octets{};
}

bool CameraIsPtz(const std::uint8_t* record)
{
    return record[0] == camera::kPtzModel;
}

std::uint16_t CameraPort(const std::uint8_t* record, std::size_t which)
{
    // Big-endian: bytes 0x1F 0x90 give port 8080.
    return static_cast<std::uint16_t>(record[which] << 8 | record[which + 1]);
}

CameraLogin ReadCameraLogin(const std::uint8_t* image, int index)
{
    const std::uint8_t* field = CameraCredentialsIn(image, index);
    // The password field follows the user field straight after it.
    return CameraLogin{FieldText(field), FieldText(field + kCameraFieldSize)};
}

std::uint16_t CameraPortOffset(int index, std::size_t which)
{
    return static_cast<std::uint16_t>(kCameraRecords + kCameraRecordSize * Checked(index) + which);
}

RecordView CameraRecord(int index)
{
    // TableRecord counts from 1, so index 0 is record 1.
    return TableRecord(kCameraRecords, kCameraRecordSize, kCameras, index + 1);
}

void SetCameraPort(int index, std::size_t which, std::uint16_t port)
{
    SetImagePort(CameraPortOffset(index, which), port);
}

void ClearCameraAddress(int index)
{
    std::uint8_t* a = CameraRecord(index).At(camera::kAddress);
    for (std::size_t j = 0; j < kAddressSize; ++j)
        a[j] = 0;
}

void SetCameraUser(int index, const platform::AnsiString& text)
{
    SetImageText(CredentialsOffset(index), kCameraFieldSize, text);
}

void SetCameraPassword(int index, const platform::AnsiString& text)
{
    // Written at the same place ReadCameraLogin reads the password, just after the user field.
    SetImageText(CredentialsOffset(index) + kCameraFieldSize, kCameraFieldSize, text);
}

} // namespace core
