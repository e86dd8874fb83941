/*
 * Checks the system-information helpers in two ways. Fixed tables and formatters are given known
 * answers. The probes are only held to relations that any host satisfies, such as available memory
 * never exceeding the total. The catalogue test also drives GetSystemInfoString through the
 * application's version and organisation, so it changes the QCoreApplication state and then puts
 * the version back.
 */
#include "widgets/vwk/support/Vwksysin.h"

#include "widgets/vwk/support/VwksysinCatalogue.h"
#include "widgets/vwk/support/VwksysinLocale.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

using namespace widgets;

TEST(Vwksysin, FiguresAndTexts)
{
    // The minor number becomes the digits after the point, so 4 and 10 give 4.1 and 6 and 123 give
    // 6.123, rather than adding 10/100.
    EXPECT_DOUBLE_EQ(VWKSIVersionNumber(4, 10), 4.1);
    EXPECT_DOUBLE_EQ(VWKSIVersionNumber(5, 0), 5.0);
    EXPECT_DOUBLE_EQ(VWKSIVersionNumber(4, 90), 4.9);
    EXPECT_DOUBLE_EQ(VWKSIVersionNumber(5, 1), 5.1);
    EXPECT_DOUBLE_EQ(VWKSIVersionNumber(6, 123), 6.123);

    // Codes outside the table, both 0 and 7 here, fall back to the "(inconnu)" text.
    EXPECT_EQ(VWKSIDriveTypeStr(7), "(inconnu)");
    EXPECT_EQ(VWKSIDriveTypeStr(0), "(inconnu)");
    EXPECT_EQ(VWKSIDriveTypeStr(3), "fixed drive");
    EXPECT_EQ(VWKSIPlatformText(2), "Windows NT");
    EXPECT_EQ(VWKSIPlatformStr(), "(inconnu)");
    EXPECT_EQ(VWKSIProcessorTypeText(586), "Intel Pentium");
    EXPECT_EQ(VWKSIProcessorTypeText(3000), "Mips R3000");
    // An unknown processor code comes back as its own number in text.
    EXPECT_EQ(VWKSIProcessorTypeText(8664), "8664");
    // An unknown index gives an empty string, not the fallback text.
    EXPECT_EQ(VWKGetLocalInfo(99), "");
    EXPECT_EQ(VWKGetLocalInfo(0), "1");
    EXPECT_EQ(VWKGetLocalInfo(15), ",");
}

TEST(Vwksysin, AnswersFromThisSystem)
{
    const TMemoryStatusEx m = VWKSIMemoryStatus();
    EXPECT_GT(m.ullTotalPhys, 0u);
    EXPECT_LE(m.ullAvailPhys, m.ullTotalPhys);
    EXPECT_LE(m.dwMemoryLoad, 100u);
    EXPECT_GE(m.ullTotalPageFile, m.ullTotalPhys);
    EXPECT_LT(m.ullAvailVirtual, m.ullTotalVirtual);
    EXPECT_GE(VWKSIProcessorCount(), 1);

    const TVWKDriveInfo root = VWKSIDriveInfo("/");
    EXPECT_GE(root.DriveType, 3u);
    EXPECT_GT(root.Size, 0u);
    EXPECT_LE(root.Free, root.Size);
    // A path that does not exist still answers, with type 1 and zero size, rather than failing.
    EXPECT_EQ(VWKSIDriveInfo("/no/such/folder").DriveType, 1u);
    EXPECT_EQ(VWKSIDriveInfo("/no/such/folder").Size, 0u);
    platform::TStringList drives;
    VWKSIDriveList(&drives);
    EXPECT_EQ(drives[0], "/");

    const AnsiString temp = VWKSITempFile();
    ASSERT_FALSE(temp.empty());
    // rfind with a start of 0 can only match at position 0, so this is a prefix test. The temp
    // file must lie in the temp path and its name must start with "tmp".
    EXPECT_EQ(temp.rfind(VWKSITempPath() + "tmp", 0), 0u);
    // The file must already exist on disk. It is removed straight after so the test leaves nothing
    // behind.
    EXPECT_EQ(::access(temp.c_str(), F_OK), 0);
    std::remove(temp.c_str());

    EXPECT_NE(VWKSIUserName(), "");
    EXPECT_NE(VWKSIComputerName(), "");
    EXPECT_EQ(VWKSIRegisteredOwner(), "(inconnu)");
    EXPECT_GT(VWKSIMajorVersionNr(), 0);
    EXPECT_FALSE(VWKSIFontSmoothing());
    EXPECT_EQ(VWKSIGetCPUSpeed(), 0);
    EXPECT_EQ(VWKSIFreeGDIRes(), 100);
    EXPECT_GE(VWKSIColorDepth(), 8);
    // The full border width equals the fixed border plus the sizing border minus one, which
    // suggests the two share one pixel.
    EXPECT_EQ(VWKNCBORDERWIDTH(), VWKNCFIXBORDERWIDTH() + VWKNCSIZEBORDERWIDTH() - 1);

    platform::TStringList env;
    ::setenv("VWK_PROBE", "x=y", 1);
    VWKSIEnvironment(&env);
    EXPECT_GE(env.IndexOf("VWK_PROBE=x=y"), 0);
}

TEST(Vwksysin, CatalogueAndVersionTexts)
{
    // For these types the second argument makes no difference: 0 and 1 give the same text.
    for (auto type : {itProcessorCont32, itColorDepth, itMemLoaded32, itUser, itCPUSpeed})
        EXPECT_EQ(GetSystemInfoString(type, 0, ""), GetSystemInfoString(type, 1, ""));
    EXPECT_EQ(GetSystemInfoString(itProcessorCont32, 1000, ""), "0");
    EXPECT_EQ(GetSystemInfoString(itDOSVersion, 1, ""), "Win32");
    EXPECT_EQ(GetSystemInfoString(itNumLock, 1, ""), "Off");
    EXPECT_EQ(GetSystemInfoString(itCPUSpeed, 1, ""), "0");
    EXPECT_EQ(GetSystemInfoString(itCurrentDateTime, 1, "yyyy").size(), 4u);

    EXPECT_EQ(VWKSIInfoToString(itUser), "Username");
    EXPECT_EQ(VWKSIInfoToString(itFileVersionBuild), "Version");
    EXPECT_EQ(VWKSIInfoToString(itCPUSpeed), "CPU Speed");
    // A type value outside the named enumerators can still have a name. 45 has none and gives an
    // empty string.
    EXPECT_EQ(VWKSIInfoToString(TVWKInfoType(0x80 | 9)), "Colordepth (in bits)");
    EXPECT_EQ(VWKSIInfoToString(TVWKInfoType(45)), "");

    // The short form keeps two parts, and the build form puts the last two in brackets. A lone "7"
    // is padded to four parts.
    EXPECT_EQ(VWKSIFileVersionText("1.2.3.4", viFileVersion), "1.2");
    EXPECT_EQ(VWKSIFileVersionText("1.2.3.4", viFileVersionFull), "1.2.3.4");
    EXPECT_EQ(VWKSIFileVersionText("1.2.3.4", viFileVersionBuild), "1.2 (Build 3.4)");
    EXPECT_EQ(VWKSIFileVersionText("7", viFileVersionFull), "7.0.0.0");

    const QString savedVersion = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion("");
    EXPECT_EQ(VWKSIVersionInfo(viName), "");
    QCoreApplication::setApplicationVersion("3.1.0.12");
    // The organisation is set as UTF-8. It must come back with each accented letter as a single
    // byte.
    QCoreApplication::setOrganizationName("Soci\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(GetSystemInfoString(itProgCompany, 1, ""), "Soci\xE9t\xE9");
    EXPECT_EQ(GetSystemInfoString(itFileVersionBuild, 1, ""), "3.1 (Build 0.12)");
    EXPECT_EQ(GetSystemInfoString(itProgVersion, 1, ""), "3.1.0.12");
    EXPECT_EQ(GetSystemInfoString(itProgCopyright, 1, ""), "");
    QCoreApplication::setApplicationVersion(savedVersion);
    QCoreApplication::setOrganizationName("");
}
