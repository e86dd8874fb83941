/*
 * TStrings builds searching, name=value access, text and comma-text conversion, moving and
 * streaming on a few primitives (Get, GetObject, Put, PutObject, Insert, Delete, Clear, GetCount)
 * that TStringList supplies with a vector of string/object pairs, optionally kept sorted for
 * binary search. BeginUpdate and EndUpdate nest with a counter; while it is above zero TStringList
 * holds its OnChanging/OnChange notifications, so bulk operations open a TUpdateScope to give one
 * pair in all.
 */
#include "platform/rtl/Strings.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ScopeGuards.h"
#include "platform/rtl/Stream.h"

#include <algorithm>

namespace platform {

// ---- TStrings

void TStrings::Error(const char* msg, int data) const
{
    throw EStringListError(msg, data);
}

void TStrings::Put(int index, const AnsiString& s)
{
    TObject* obj = GetObject(index);
    Delete(index);
    InsertObject(index, s, obj);
}

int TStrings::Add(const AnsiString& s)
{
    int i = GetCount();
    Insert(i, s);
    return i;
}

int TStrings::AddObject(const AnsiString& s, TObject* obj)
{
    int i = Add(s);
    PutObject(i, obj);
    return i;
}

void TStrings::AddStrings(const TStrings* strings)
{
    // The update scope makes a bulk add give one change notification, and closes the bracket even
    // if an add throws.
    TUpdateScope update(*this);
    for (int i = 0; i < strings->Count(); ++i)
        AddObject(strings->Get(i), strings->GetObject(i));
}

void TStrings::InsertObject(int index, const AnsiString& s, TObject* obj)
{
    Insert(index, s);
    PutObject(index, obj);
}

void TStrings::Exchange(int a, int b)
{
    TUpdateScope update(*this);
    AnsiString sa = Get(a);
    TObject* oa = GetObject(a);
    Put(a, Get(b));
    PutObject(a, GetObject(b));
    Put(b, sa);
    PutObject(b, oa);
}

void TStrings::Move(int from, int to)
{
    if (from == to)
        return;
    TUpdateScope update(*this);
    AnsiString s = Get(from);
    TObject* obj = GetObject(from);
    Delete(from);
    // to is an index in the list after the item was removed: Move(0, 2) on [A, B, C] deletes A to
    // get [B, C], then inserts at 2, giving [B, C, A].
    InsertObject(to, s, obj);
}

int TStrings::IndexOf(const AnsiString& s) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (AnsiCompareText(Get(i), s) == 0)
            return i;
    return -1;
}

int TStrings::IndexOfName(const AnsiString& name) const
{
    for (int i = 0; i < GetCount(); ++i) {
        AnsiString s = Get(i);
        // Only the text before the first '=' is the name; a line with no '=' never matches.
        size_t p = s.find('=');
        if (p != AnsiString::npos && AnsiCompareText(s.substr(0, p), name) == 0)
            return i;
    }
    return -1;
}

int TStrings::IndexOfObject(const TObject* obj) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetObject(i) == obj)
            return i;
    return -1;
}

bool TStrings::Equals(const TStrings* other) const
{
    if (GetCount() != other->GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i)
        if (Get(i) != other->Get(i))
            return false;
    return true;
}

void TStrings::Assign(TPersistent* Source)
{
    if (auto* src = dynamic_cast<TStrings*>(Source)) {
        // Assigning a list to itself returns early, since Clear would empty the source before it
        // is copied.
        if (src == this)
            return;
        TUpdateScope update(*this);
        Clear();
        AddStrings(src);
        return;
    }
    TPersistent::Assign(Source);
}

void TStrings::BeginUpdate()
{
    // Only the step from 0 to 1 reports the start, so nested brackets give a single pair of
    // SetUpdateState calls.
    if (updateCount_ == 0)
        SetUpdateState(true);
    ++updateCount_;
}

void TStrings::EndUpdate()
{
    if (updateCount_ > 0 && --updateCount_ == 0)
        SetUpdateState(false);
}

AnsiString TStrings::Names(int index) const
{
    AnsiString s = Get(index);
    size_t p = s.find('=');
    return p == AnsiString::npos ? AnsiString() : s.substr(0, p);
}

AnsiString TStrings::Values(const AnsiString& name) const
{
    int i = IndexOfName(name);
    if (i < 0)
        return AnsiString();
    AnsiString s = Get(i);
    // The value is everything after the first '=': for "a=b=c" the name is a and the value b=c.
    return s.substr(s.find('=') + 1);
}

void TStrings::SetValues(const AnsiString& name, const AnsiString& value)
{
    int i = IndexOfName(name);
    // An empty value removes the entry instead of storing "name="; an empty value for a missing
    // name does nothing.
    if (!value.empty()) {
        if (i < 0)
            Add(name + "=" + value);
        else
            Put(i, name + "=" + value);
    } else if (i >= 0) {
        Delete(i);
    }
}

AnsiString TStrings::Text() const
{
    AnsiString r;
    for (int i = 0; i < GetCount(); ++i) {
        r += Get(i);
        r += "\r\n";
    }
    return r;
}

void TStrings::SetText(const AnsiString& text)
{
    TUpdateScope update(*this);
    Clear();
    size_t i = 0, n = text.size();
    while (i < n) {
        size_t start = i;
        while (i < n && text[i] != '\r' && text[i] != '\n')
            ++i;
        Add(text.substr(start, i - start));
        // CR, LF or CR LF each end one line, so "a\r\n\nb" gives a, an empty line and b; a final
        // break adds no empty last line.
        if (i < n && text[i] == '\r')
            ++i;
        if (i < n && text[i] == '\n')
            ++i;
    }
}

AnsiString TStrings::CommaText() const
{
    int count = GetCount();
    // A single empty string is written as "" so it reads back as one item rather than none.
    if (count == 1 && Get(0).empty())
        return "\"\"";
    AnsiString r;
    for (int i = 0; i < count; ++i) {
        AnsiString s = Get(i);
        bool quote = false;
        for (char c : s)
            if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == ',')
                quote = true;
        if (quote) {
            AnsiString q = "\"";
            for (char c : s) {
                q += c;
                if (c == '"')
                    q += '"';
            }
            s = q + "\"";
        }
        if (i > 0)
            r += ',';
        r += s;
    }
    return r;
}

void TStrings::SetCommaText(const AnsiString& text)
{
    auto blank = [](char c) { return c != '\0' && static_cast<unsigned char>(c) <= ' '; };
    TUpdateScope update(*this);
    Clear();
    size_t i = 0, n = text.size();
    while (i < n && blank(text[i]))
        ++i;
    while (i < n) {
        AnsiString s;
        // A quoted item runs to the closing quote, with "" standing for one quote, and keeps
        // commas and spaces.
        if (text[i] == '"') {
            ++i;
            while (i < n) {
                if (text[i] == '"') {
                    if (i + 1 < n && text[i + 1] == '"') {
                        s += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                s += text[i++];
            }
        } else {
            size_t start = i;
            // An unquoted item stops at the first space, control char or comma, so "a b" gives two
            // items, a and b.
            while (i<n&& static_cast<unsigned char>(text[i])> ' ' && text[i] != ',')
                ++i;
            s = text.substr(start, i - start);
        }
        Add(s);
        while (i < n && blank(text[i]))
            ++i;
        // One comma and the blanks after it are skipped; a comma right after that starts an empty
        // item, so "a,,b" gives a, an empty item, b.
        if (i < n && text[i] == ',') {
            do
                ++i;
            while (i < n && blank(text[i]));
        }
    }
}

void TStrings::LoadFromStream(TStream* stream)
{
    std::int64_t n = stream->Size() - stream->Position();
    SetText(stream->ReadBytes(n));
}

void TStrings::SaveToStream(TStream* stream) const
{
    stream->WriteBytes(Text());
}

void TStrings::LoadFromFile(const AnsiString& fileName)
{
    TFileStream f(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(&f);
}

void TStrings::SaveToFile(const AnsiString& fileName) const
{
    TFileStream f(fileName, fmCreate);
    SaveToStream(&f);
}

// ---- TStringList

TStringList::~TStringList()
{
    OnChange = nullptr;
    OnChanging = nullptr;
    // With ownsObjects_ set, the list deletes its attached objects here and in Delete and Clear.
    if (ownsObjects_)
        for (auto& it : items_)
            delete it.obj;
}

void TStringList::Check(int index) const
{
    if (index < 0 || index >= GetCount())
        Error(rtltext::SListIndexError, index);
}

void TStringList::Changed()
{
    if (UpdateCount() == 0 && OnChange)
        OnChange(this);
}

void TStringList::Changing()
{
    if (UpdateCount() == 0 && OnChanging)
        OnChanging(this);
}

void TStringList::SetUpdateState(bool updating)
{
    // BeginUpdate calls this before raising the counter and EndUpdate after lowering it to 0, so
    // the guards in Changing and Changed pass and a bracket gives exactly one OnChanging and one
    // OnChange.
    if (updating)
        Changing();
    else
        Changed();
}

AnsiString TStringList::Get(int index) const
{
    Check(index);
    return items_[static_cast<size_t>(index)].s;
}

TObject* TStringList::GetObject(int index) const
{
    Check(index);
    return items_[static_cast<size_t>(index)].obj;
}

void TStringList::Put(int index, const AnsiString& s)
{
    // A sorted list rejects Put and Insert, as a chosen position could break the order; Add places
    // items by Find instead.
    if (sorted_)
        Error(rtltext::SSortedListError, 0);
    Check(index);
    Changing();
    items_[static_cast<size_t>(index)].s = s;
    Changed();
}

void TStringList::PutObject(int index, TObject* obj)
{
    Check(index);
    Changing();
    items_[static_cast<size_t>(index)].obj = obj;
    Changed();
}

void TStringList::InsertItem(int index, const AnsiString& s, TObject* obj)
{
    Changing();
    items_.insert(items_.begin() + index, Item{s, obj});
    Changed();
}

void TStringList::Insert(int index, const AnsiString& s)
{
    if (sorted_)
        Error(rtltext::SSortedListError, 0);
    if (index < 0 || index > GetCount())
        Error(rtltext::SListIndexError, index);
    InsertItem(index, s, nullptr);
}

int TStringList::Add(const AnsiString& s)
{
    return AddObject(s, nullptr);
}

int TStringList::AddObject(const AnsiString& s, TObject* obj)
{
    int index;
    if (!sorted_) {
        // Find sets index to the insertion point even when nothing matches, which keeps the list
        // sorted.
        index = GetCount();
    } else if (Find(s, index)) {
        switch (duplicates_) {
        case dupIgnore: return index;
        case dupError: Error(rtltext::SDuplicateString, 0);
        case dupAccept: break;
        }
    }
    InsertItem(index, s, obj);
    return index;
}

void TStringList::Delete(int index)
{
    Check(index);
    Changing();
    TObject* obj = items_[static_cast<size_t>(index)].obj;
    items_.erase(items_.begin() + index);
    if (ownsObjects_)
        delete obj;
    Changed();
}

void TStringList::Clear()
{
    if (items_.empty())
        return;
    Changing();
    std::vector<Item> old;
    old.swap(items_);
    if (ownsObjects_)
        for (auto& it : old)
            delete it.obj;
    Changed();
}

void TStringList::Exchange(int a, int b)
{
    Check(a);
    Check(b);
    Changing();
    std::swap(items_[static_cast<size_t>(a)], items_[static_cast<size_t>(b)]);
    Changed();
}

int TStringList::CompareStrings(const AnsiString& a, const AnsiString& b) const
{
    return caseSensitive_ ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

bool TStringList::Find(const AnsiString& s, int& index) const
{
    // Without dupAccept the search stops at the first equal item it probes ([b, b, b] gives 1);
    // with dupAccept it goes on left to the first equal item (0). With no match, index is the
    // insertion point: c in [a, d] gives 1.
    int lo = 0, hi = GetCount() - 1;
    bool found = false;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int c = CompareStrings(items_[static_cast<size_t>(mid)].s, s);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                if (duplicates_ != dupAccept)
                    lo = mid;
            }
        }
    }
    index = lo;
    return found;
}

int TStringList::IndexOf(const AnsiString& s) const
{
    if (!sorted_) {
        for (int i = 0; i < GetCount(); ++i)
            if (CompareStrings(items_[static_cast<size_t>(i)].s, s) == 0)
                return i;
        return -1;
    }
    int index;
    return Find(s, index) ? index : -1;
}

void TStringList::Sort()
{
    CustomSort([](TStringList* list, int a, int b) {
        return list->CompareStrings(list->items_[static_cast<size_t>(a)].s, list->items_[static_cast<size_t>(b)].s);
    });
}

void TStringList::CustomSort(const TStringListSortCompare& compare)
{
    if (GetCount() < 2)
        return;
    Changing();
    // Sort a permutation with the caller's index comparison, then apply it.
    std::vector<int> order(items_.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    // stable_sort keeps equal items in their existing order; the comparison reads the unchanged
    // items_ by index, so the permutation is sorted before any item moves.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(this, a, b) < 0; });
    std::vector<Item> sorted;
    sorted.reserve(items_.size());
    for (int i : order)
        sorted.push_back(items_[static_cast<size_t>(i)]);
    items_.swap(sorted);
    Changed();
}

void TStringList::SetSorted(bool v)
{
    if (sorted_ == v)
        return;
    if (v)
        Sort();
    sorted_ = v;
}

void TStringList::SetCaseSensitive(bool v)
{
    if (caseSensitive_ == v)
        return;
    caseSensitive_ = v;
    // A sorted list is re-sorted under the new case rule, since Find relies on the order matching
    // CompareStrings.
    if (sorted_)
        Sort();
}

} // namespace platform
