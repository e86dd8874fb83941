// Container files and streams byte for byte, their round trips, and the
// refusal of corrupt ones; the list operations that the controls rely on.
#include "testkit/TempDir.h"

#include "platform/rtl/Exceptions.h"
#include "widgets/vwk/base/VWKStringList.h"
#include "widgets/vwk/base/VWKWaveList.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace platform;
using namespace widgets;

namespace {

// Reads the whole file as raw bytes so the tests can compare exact file contents.
std::string ReadAll(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Writes the bytes unchanged, letting a test plant a hand-made or damaged file.
void WriteAll(const std::string& path, const std::string& bytes)
{
    std::ofstream f(path, std::ios::binary);
    f << bytes;
}

// Copies everything the memory stream holds into a string for byte comparison.
std::string Bytes(TMemoryStream& s)
{
    return std::string(s.Bytes().begin(), s.Bytes().end());
}

// Three items: a description and one string; an ident and no strings; nothing.
void FillThree(TVWKStringList& list)
{
    // Add returns the new item's index, and GetArrayItem gives the typed string item at that
    // index.
    auto* a = list.GetArrayItem(list.Add());
    a->SetDescription("One");
    a->GetList()->Add("a");
    list.GetArrayItem(list.Add())->SetIdent(7);
    list.Add();
}

// Expected file for FillThree's list. The pieces are 9, 4, 12, 12, 5 and 1 bytes long, so the item
// blocks start at 9 + 4 + 12 = 25, then 25 + 12 = 37, then 37 + 5 = 42: the offsets
// VWKListGetFileType reports.
const std::string kThreeItems = std::string("\x08VWKSLL30", 9) + std::string("\x03\0\0\0", 4) +
                                std::string("\x19\0\0\0"
                                            "\x25\0\0\0"
                                            "\x2A\0\0\0",
                                            12) +
                                std::string("\x0A\x03One\x03\0\0\0a\r\n", 12) + std::string("\x04\x07\0\0\0", 5) +
                                std::string("\0", 1);

} // namespace

TEST(VWKContainer, EmptyContainerFileIsIdentifierAndZeroCount)
{
    testkit::TempDir dir;
    const std::string path = dir.File("empty.sll");
    TVWKStringList list(nullptr);
    list.SaveToFile(path.c_str());
    // An empty list is saved as the 9-byte identifier plus a 4-byte count, 13 bytes in all.
    EXPECT_EQ(ReadAll(path), std::string("\x08VWKSLL30\0\0\0\0", 13));

    TVWKStringList back(nullptr);
    // This extra item must be gone after the load, so a count of 0 shows that loading replaces the
    // content instead of appending to it.
    back.Add();
    back.LoadFromFile(path.c_str());
    EXPECT_EQ(back.GetCount(), 0);
}

TEST(VWKContainer, ThreeItemsWithPositionTableRoundTrip)
{
    testkit::TempDir dir;
    const std::string path = dir.File("three.sll");
    TVWKStringList list(nullptr);
    FillThree(list);
    list.SaveToFile(path.c_str());
    ASSERT_EQ(ReadAll(path), kThreeItems);

    TVWKStringList back(nullptr);
    back.LoadFromFile(path.c_str());
    ASSERT_EQ(back.GetCount(), 3);
    EXPECT_EQ(back.GetArrayItem(0)->Description(), "One");
    EXPECT_EQ(back.GetArrayItem(0)->GetList()->Text(), "a\r\n");
    EXPECT_EQ(back.GetArrayItem(1)->Ident(), 7);
    EXPECT_TRUE(back.GetArrayItem(1)->GetEmpty());
    EXPECT_EQ(back.GetArrayItem(2)->Description(), "");

    // The table lets one item be read on its own.
    int count = 0;
    TVWKPositionList positions;
    // Only the header is read: the kind comes from the identifier, and count and positions come
    // from the count and the table.
    EXPECT_EQ(VWKListGetFileType(path.c_str(), count, &positions), icStringList);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(positions, (TVWKPositionList{25, 37, 42}));
    TVWKStringListItem one(nullptr);
    // Item 1 is read straight from its table offset into a standalone item, without loading the
    // whole list.
    EXPECT_TRUE(VWKListGetItemFromFile(path.c_str(), icStringList, nullptr, &one, 1));
    EXPECT_EQ(one.Ident(), 7);
    // Index 3 is one past the last of the three items.
    EXPECT_THROW(VWKListGetItemFromFile(path.c_str(), icStringList, nullptr, &one, 3), EListError);

    // The stream form has no table.
    TMemoryStream s;
    list.SaveToStream(&s);
    // The stream holds the 4 count bytes (file bytes 9 to 12) and then the item blocks from offset
    // 25, with neither identifier nor table.
    EXPECT_EQ(Bytes(s), kThreeItems.substr(9, 4) + kThreeItems.substr(25));
    s.SetPosition(0);
    TVWKStringList fromStream(nullptr);
    fromStream.LoadFromStream(&s);
    EXPECT_EQ(fromStream.GetCount(), 3);
    EXPECT_EQ(fromStream.GetArrayItem(0)->GetList()->Text(), "a\r\n");
}

TEST(VWKContainer, CompressedStringItemRoundTrip)
{
    TVWKStringList list(nullptr);
    auto* item = list.GetArrayItem(list.Add());
    item->SetCompressed(true);
    for (int i = 0; i < 50; ++i)
        item->GetList()->Add("ligne de texte");
    TMemoryStream s;
    list.SaveToStream(&s);
    // Byte 4 is the first byte after the 4-byte count, so it starts the only item's block.
    EXPECT_EQ(s.Bytes()[4], 0x09); // compressed, media
    s.SetPosition(0);
    TVWKStringList back(nullptr);
    back.LoadFromStream(&s);
    EXPECT_TRUE(back.GetArrayItem(0)->Compressed());
    EXPECT_EQ(back.GetArrayItem(0)->GetList()->Text(), item->GetList()->Text());
}

TEST(VWKContainer, CorruptStreamsAreRefusedAndTheListStays)
{
    // These are the stream bytes of the round trip; one row cuts off their last byte.
    const std::string stream = kThreeItems.substr(9, 4) + kThreeItems.substr(25);
    struct Row {
        const char* Name;
        std::string Bytes;
    };
    const Row rows[] = {
        {"count cut short", std::string("\x03\0", 2)},
        {"negative count", std::string("\xFF\xFF\xFF\xFF", 4)},
        {"count beyond the data", std::string("\x00\x00\x01\x00\x00", 5)},
        {"stream ends inside the last item", stream.substr(0, stream.size() - 1)},
        {"description longer than the data", std::string("\x01\0\0\0\x02\xF0"
                                                         "abc",
                                                         9)},
        {"text block longer than the data", std::string("\x01\0\0\0\x08\xFF\xFF\x00\x00"
                                                        "a",
                                                        10)},
        {"ident cut short", std::string("\x01\0\0\0\x04\x07\0", 7)},
    };
    // Each row gets a fresh list with one item "kept" and a change counter.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        TVWKStringList list(nullptr);
        list.GetArrayItem(list.Add())->SetDescription("kept");
        int changes = 0;
        list.OnChange = [&](TObject*) { ++changes; };
        TStringStream s(r.Bytes);
        // Every row must throw EReadError, and the checks after it show that the partial read
        // neither replaced the item nor fired OnChange.
        EXPECT_THROW(list.LoadFromStream(&s), EReadError);
        ASSERT_EQ(list.GetCount(), 1);
        EXPECT_EQ(list.GetArrayItem(0)->Description(), "kept");
        EXPECT_EQ(changes, 0);
    }
}

TEST(VWKContainer, FilesOfAnotherKindOrWithBadTablesAreRefused)
{
    testkit::TempDir dir;
    const std::string sll = dir.File("three.sll");
    WriteAll(sll, kThreeItems);

    TVWKWaveList waves(nullptr);
    try {
        // A string list file given to a wave list is refused with a message naming the path and
        // the list class.
        waves.LoadFromFile(sll.c_str());
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Impossible d'ouvrir le fichier " + AnsiString(sll) + ": TVWKWaveList");
    }
    TVWKWaveListItem item(nullptr);
    // Reading a single item also checks the kind, here icWave against a string list file.
    EXPECT_THROW(VWKListGetItemFromFile(sll.c_str(), icWave, nullptr, &item, 0), Exception);

    // A position outside the file.
    std::string bad = kThreeItems;
    // Offset 13 follows the 9-byte identifier and the 4-byte count, so this overwrites a byte of
    // the first table entry.
    bad[13] = '\x7F';
    const std::string badPath = dir.File("bad.sll");
    WriteAll(badPath, bad);
    TVWKStringListItem one(nullptr);
    EXPECT_THROW(VWKListGetItemFromFile(badPath.c_str(), icStringList, nullptr, &one, 0), EReadError);
    // A table that the file cannot hold.
    WriteAll(badPath, std::string("\x08VWKSLL30\x09\0\0\0\0\0\0\0", 17));
    int count = 0;
    TVWKPositionList positions;
    // A bad table throws EReadError, whereas an unknown identifier below is reported as icInvalid
    // without throwing.
    EXPECT_THROW(VWKListGetFileType(badPath.c_str(), count, &positions), EReadError);
    // Not a container at all.
    WriteAll(badPath, "hello");
    EXPECT_EQ(VWKListGetFileType(badPath.c_str(), count, &positions), icInvalid);
}

TEST(VWKContainer, EmptyWaveItemWritesItsBlockAloneAndTheFileReadsBack)
{
    testkit::TempDir dir;
    const std::string path = dir.File("w.wvl");
    TVWKWaveList list(nullptr);
    list.Add();
    list.GetArrayItem(list.Add())->SetDescription("second");
    list.SaveToFile(path.c_str());
    const std::string bytes = ReadAll(path);
    EXPECT_EQ(bytes.substr(0, 9), std::string("\x08VWKWVL30", 9));
    // Offset 21 skips the identifier, the count and two 4-byte table entries. What is left is the
    // empty first item's one-byte block, followed by the second item's block.
    EXPECT_EQ(bytes.substr(21), std::string("\0\x02\x06second", 9));

    TVWKWaveList back(nullptr);
    back.LoadFromFile(path.c_str());
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_TRUE(back.GetArrayItem(0)->GetEmpty());
    EXPECT_EQ(back.GetArrayItem(1)->Description(), "second");
    TVWKWave wave;
    // Reading one wave by index goes through the table, past the empty item's single byte.
    EXPECT_TRUE(VWKWVLGetItem(path.c_str(), 1, &wave));
}

TEST(VWKContainer, ListOperations)
{
    TVWKStringList list(nullptr);
    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };
    for (const char* d : {"x", "y", "x"})
        list.GetArrayItem(list.Add())->SetDescription(d);
    // Each round of Add and SetDescription fires the handler once, giving three calls for three
    // rounds.
    EXPECT_EQ(changes, 3);
    // The first of the two "x" items is returned, and the name comparison is case-sensitive.
    EXPECT_EQ(list.GetItemByName("x"), list.GetItem(0));
    EXPECT_EQ(list.GetItemByName("X"), nullptr);
    list.Move(0, 2);
    EXPECT_EQ(list.GetArrayItem(2)->Description(), "x");
    // After Move, the item's own index agrees with its slot.
    EXPECT_EQ(list.GetItem(2)->GetIndex(), 2);
    list.Delete(0);
    EXPECT_EQ(list.GetCount(), 2);
    // Index 5 is beyond the two remaining items.
    EXPECT_THROW(list.Delete(5), EListError);

    // An item freed from outside leaves the list.
    delete list.GetItem(0);
    EXPECT_EQ(list.GetCount(), 1);

    // An item's change reaches the container's handler with the item.
    TObject* sender = nullptr;
    list.OnChange = [&](TObject* s) { sender = s; };
    // Calling Change on the item raises the container's OnChange, with the item as sender.
    list.GetItem(0)->Change();
    EXPECT_EQ(sender, list.GetItem(0));

    // Assigning a platform string list copies the strings only.
    TStringList strings;
    strings.Add("p");
    auto* item = list.GetArrayItem(0);
    item->SetIdent(9);
    // Only the text lines are replaced; the ident set just before and the description "x" stay.
    item->Assign(&strings);
    EXPECT_EQ(item->GetList()->Text(), "p\r\n");
    EXPECT_EQ(item->Ident(), 9);
    EXPECT_EQ(item->Description(), "x");

    // Copies between containers of unrelated kinds are refused.
    TVWKWaveList waves(nullptr);
    EXPECT_THROW(waves.Assign(&list), EConvertError);
    TVWKStringList copy(nullptr);
    copy.Assign(&list);
    ASSERT_EQ(copy.GetCount(), 1);
    EXPECT_EQ(copy.GetArrayItem(0)->GetList()->Text(), "p\r\n");
    // The copied items are owned by the new container, not by the source.
    EXPECT_EQ(copy.GetItem(0)->Owner(), &copy);
}

TEST(VWKContainer, Suffixes)
{
    // Each kind has a container suffix and an item suffix. icGeneric has the wildcard item suffix,
    // and icInvalid has no suffix at all.
    EXPECT_EQ(VWKICGetSuffix(icBitmap, true), ".bml");
    EXPECT_EQ(VWKICGetItemSuffix(icBitmap, false), "bmp");
    EXPECT_EQ(VWKICGetItemSuffix(icGeneric, true), ".*");
    EXPECT_EQ(VWKICGetSuffix(icInvalid, true), "");
}
