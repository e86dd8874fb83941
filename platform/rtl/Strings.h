#pragma once
// String lists: TStrings (the abstract list every control's Items/Lines is)
// and TStringList (the stored one, optionally sorted). Each line may carry an
// object pointer. Lines are CP1252; Text joins them with CR LF.

#include "platform/rtl/Events.h"
#include "platform/rtl/Persistent.h"

#include <functional>
#include <vector>

namespace platform {

class TStream;

class TStrings : public TPersistent {
    V_CLASS(TStrings, TPersistent)
public:
    // The list proper.
    virtual AnsiString Get(int index) const = 0;
    virtual int GetCount() const = 0;
    virtual TObject* GetObject(int index) const { return nullptr; }
    virtual void Put(int index, const AnsiString& s);
    virtual void PutObject(int index, TObject* obj) {}
    virtual void Insert(int index, const AnsiString& s) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    int Count() const { return GetCount(); }
    AnsiString Strings(int index) const { return Get(index); }
    AnsiString operator[](int index) const { return Get(index); }
    void SetStrings(int index, const AnsiString& s) { Put(index, s); }
    TObject* Objects(int index) const { return GetObject(index); }
    void SetObjects(int index, TObject* obj) { PutObject(index, obj); }

    virtual int Add(const AnsiString& s);
    virtual int AddObject(const AnsiString& s, TObject* obj);
    void Append(const AnsiString& s) { Add(s); }
    virtual void AddStrings(const TStrings* strings);
    void InsertObject(int index, const AnsiString& s, TObject* obj);
    virtual void Exchange(int a, int b);
    virtual void Move(int from, int to);
    virtual int IndexOf(const AnsiString& s) const;
    int IndexOfName(const AnsiString& name) const;
    int IndexOfObject(const TObject* obj) const;
    bool Equals(const TStrings* other) const;

    void Assign(TPersistent* Source) override;
    void DefineProperties(TFiler* Filer) override;

    // Groups changes so that listeners hear of them once.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }

    // "name=value" lines.
    AnsiString Names(int index) const;
    AnsiString Values(const AnsiString& name) const;
    void SetValues(const AnsiString& name, const AnsiString& value);

    // Lines joined by CR LF, each line ended by it; setting splits on CR LF,
    // LF or CR.
    virtual AnsiString Text() const;
    virtual void SetText(const AnsiString& text);
    // Comma-separated, lines with blanks, commas or quotes double-quoted;
    // setting also splits at unquoted blanks.
    AnsiString CommaText() const;
    void SetCommaText(const AnsiString& text);

    virtual void LoadFromStream(TStream* stream);
    virtual void SaveToStream(TStream* stream) const;
    void LoadFromFile(const AnsiString& fileName);
    void SaveToFile(const AnsiString& fileName) const;

protected:
    // Told when an update bracket opens (true) and closes (false).
    virtual void SetUpdateState(bool updating) {}
    [[noreturn]] void Error(const char* msg, int data) const;

private:
    int updateCount_ = 0;
};

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList;
using TStringListSortCompare = std::function<int(TStringList* list, int a, int b)>;

class TStringList : public TStrings {
    V_CLASS(TStringList, TStrings)
public:
    TStringList() = default;
    ~TStringList() override;

    AnsiString Get(int index) const override;
    int GetCount() const override { return static_cast<int>(items_.size()); }
    TObject* GetObject(int index) const override;
    void Put(int index, const AnsiString& s) override;
    void PutObject(int index, TObject* obj) override;
    void Insert(int index, const AnsiString& s) override;
    void Delete(int index) override;
    void Clear() override;
    int Add(const AnsiString& s) override;
    int AddObject(const AnsiString& s, TObject* obj) override;
    void Exchange(int a, int b) override;
    int IndexOf(const AnsiString& s) const override;

    // Binary search in a sorted list: true when found, index of the match
    // or of the place where s would go.
    virtual bool Find(const AnsiString& s, int& index) const;
    virtual void Sort();
    virtual void CustomSort(const TStringListSortCompare& compare);

    bool Sorted() const { return sorted_; }
    void SetSorted(bool v);
    TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(TDuplicates v) { duplicates_ = v; }
    // Comparisons ignore case (CP1252 letters, accents sorted with their base
    // letter) unless this is set.
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool v);
    // The list frees the objects of its lines when they are deleted.
    bool OwnsObjects() const { return ownsObjects_; }
    void SetOwnsObjects(bool v) { ownsObjects_ = v; }

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    virtual void Changed();
    virtual void Changing();
    void SetUpdateState(bool updating) override;
    int CompareStrings(const AnsiString& a, const AnsiString& b) const;
    void InsertItem(int index, const AnsiString& s, TObject* obj);

private:
    struct Item {
        AnsiString s;
        TObject* obj = nullptr;
    };
    void Check(int index) const;
    std::vector<Item> items_;
    bool sorted_ = false;
    bool caseSensitive_ = false;
    bool ownsObjects_ = false;
    TDuplicates duplicates_ = dupIgnore;
};

} // namespace platform
