/*
 * Moves the image and the customer block between memory and a file, and keeps the reference sum
 * and CustomerDetailsEdited in step with it. ConfigurationChanged then reports only edits made
 * since the last New, Open or successful save. Each path that adopts a configuration takes the sum
 * only after all its bytes are in place. WriteConfigurationFile only copies out and touches no
 * state.
 */
#include "core/files/ConfigurationFile.h"

#include "core/image/EibRegion.h"
#include "core/image/ImageDefaults.h"
#include "core/image/ImageSum.h"
#include "core/image/NamesCopy.h"
#include "platform/sys/FileRead.h"
#include "platform/sys/FileWrite.h"

#include <cstring>
#include <vector>

namespace core {

std::string CurrentFileName;
std::uint8_t Untitled = 1;

namespace {

platform::AnsiString FileText(const char* utf8Prefix, const std::string& path)
{
    // The status text is the prefix, then the path, then a closing bracket, each converted to
    // CP1252.
    return platform::Utf8ToAnsi(utf8Prefix) + platform::Utf8ToAnsi(path) + "]";
}

} // namespace

void NewConfiguration()
{
    std::memset(ConfigurationImage, 0, kImageSize);
    // The default mode bits go in after the zeroing and before the reference sum, so that the sum
    // counts them.
    for (int k = 1; k <= kEibDomoticOutputs; ++k)
        *EibOutputRecord(k).At(eibout::Mode.byte) |= kEibDefaultOutputMode;
    std::memset(CustomerDetails, 0, kCustomerDetailsSize);
    SetImageDefaults();
    Untitled = 1;
    // The sum is taken after the defaults, so a fresh configuration counts as unchanged.
    StoreImageSum();
    CustomerDetailsEdited = 0;
    RefreshDisplayNames();
}

FileOutcome OpenConfiguration(const std::string& path)
{
    // Read whole into a scratch buffer first: a short or unreadable file must
    // not leave a half-read image behind.
    std::vector<std::uint8_t> bytes;
    // Only the first 14926 bytes are copied. Anything shorter is refused before the image is
    // touched.
    if (!platform::ReadFileHead(path, kConfigurationFileSize, bytes) || bytes.size() < kConfigurationFileSize)
        return {false, FileText("Impossible de lire le fichier [", path)};

    std::memcpy(ConfigurationImage, bytes.data(), kImageSize);
    std::memcpy(CustomerDetails, bytes.data() + kImageSize, kCustomerDetailsSize);
    CurrentFileName = path;
    // The sum is taken from the loaded bytes, so a configuration just opened counts as unchanged.
    StoreImageSum();
    CustomerDetailsEdited = 0;
    Untitled = 0;
    RefreshDisplayNames();
    return {true, FileText("Succès de la lecture du fichier [", path)};
}

FileOutcome WriteConfigurationFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes(kConfigurationFileSize);
    std::memcpy(bytes.data(), ConfigurationImage, kImageSize);
    std::memcpy(bytes.data() + kImageSize, CustomerDetails, kCustomerDetailsSize);
    if (!platform::WriteFileWhole(path, bytes))
        return {false, FileText("Impossible d'écrire le fichier [", path)};
    // A successful write carries no status text.
    return {true, {}};
}

FileOutcome SaveConfiguration(const std::string& path)
{
    FileOutcome outcome = WriteConfigurationFile(path);
    // State changes only on success, so after a failed save the configuration still counts as
    // changed and Save keeps its previous target.
    if (outcome.ok) {
        StoreImageSum();
        CustomerDetailsEdited = 0;
        CurrentFileName = path;
        Untitled = 0;
    }
    return outcome;
}

bool ConfigurationChanged()
{
    return ImageChangedSinceStored() || CustomerDetailsEdited != 0;
}

} // namespace core
