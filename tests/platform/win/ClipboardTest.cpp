// The clipboard holds Unicode; the program puts and gets CP1252.
#include "platform/win/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace platform;

TEST(Clipboard, TextCrossesTheEdgeInCp1252)
{
    // The bytes 0xE9 and 0x80 are CP1252's é and €. The clipboard must hold them as Unicode, and
    // reading back must give the same bytes.
    ClipboardSetText("Temp\xE9rature \x80 5");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Température € 5"));
    EXPECT_EQ(ClipboardGetText(), "Temp\xE9rature \x80 5");

    // Of "zażółć", only ó exists in CP1252 (0xF3); each other Polish letter comes back as one '?'.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("zażółć"));
    EXPECT_EQ(ClipboardGetText(), "za?\xF3??") << "what CP1252 lacks becomes '?'";
    ClipboardClear();
    EXPECT_FALSE(ClipboardHasText());
}
