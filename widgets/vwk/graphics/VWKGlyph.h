#pragma once
// The pictures of a button: one bitmap, possibly a horizontal strip of up
// to five square cells (up, disabled, mouse-over, option set, down). The
// picture of each button state is made on first use, the ones the strip
// lacks generated (a disabled look, a grey look for the explorer style),
// and kept in masked image lists shared through the process's glyph cache:
// all glyphs whose cells have one size share one list.

#include "widgets/vwk/graphics/VWKButtonBase.h"
#include "widgets/vwk/graphics/VWKImageList.h"
#include "widgets/vwk/graphics/VwkgraphText.h"

#include <array>
#include <memory>
#include <vector>

namespace widgets {

class TVWK3DCaption;
class TVWKGlyphTextLayout;
struct TVWKGlyphTextRects;

enum class TVWKGlyphStyle : std::uint8_t { gsStandard, gsExplorer };
using enum TVWKGlyphStyle;

// A masked image list of one cell size whose freed slots are used again
// before it grows.
class TVWKGlyphList : public TVWKImageListItem {
    V_CLASS(TVWKGlyphList, TVWKImageListItem)
public:
    TVWKGlyphList(int Width, int Height);

    // The lowest free slot, marked used; a new cell when all are used.
    int AllocateIndex();
    int Add(TBitmap* Image, TBitmap* Mask);
    int AddMasked(TBitmap* Image, TColor TransparentColor);
    // Frees a used slot; its picture stays until the slot is taken again.
    void Delete(int Index);
    int UsedCount() const { return usedCount_; }

private:
    std::vector<bool> used_;
    int usedCount_ = 0;
};

class TVWKGlyphCache {
public:
    TVWKGlyphCache() = default;
    ~TVWKGlyphCache();
    TVWKGlyphCache(const TVWKGlyphCache&) = delete;
    TVWKGlyphCache& operator=(const TVWKGlyphCache&) = delete;

    // The list of that cell size, made (masked) when there is none.
    TVWKGlyphList* GetList(int Width, int Height);
    // Frees the list only when none of its slots is used; nil is ignored.
    void FreeList(TVWKGlyphList* List);
    bool Empty() const { return lists_.empty(); }
    int Count() const { return int(lists_.size()); }

private:
    std::vector<std::unique_ptr<TVWKGlyphList>> lists_;
};

// The process's cache: made by the first glyph object (or the first picture
// made), freed by a glyph object's destructor once it holds no list.
extern TVWKGlyphCache* VWKGlyphCache;

class TVWKGlyph : public platform::TObject {
    V_CLASS(TVWKGlyph, platform::TObject)
public:
    TVWKGlyph();
    ~TVWKGlyph() override;

    TBitmap* Glyph() const { return glyph_.get(); }
    void SetGlyph(TBitmap* Value);
    std::uint8_t NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(std::uint8_t Value);
    TVWKGlyphStyle Style() const { return style_; }
    void SetStyle(TVWKGlyphStyle Value);
    TColor TransparentColor() const { return transparentColor_; }
    TVWKGlyphList* GlyphList() const { return glyphList_; }
    // The slot of a state's picture, -1 while it is not made.
    int StateImage(TVWKButtonState State) const { return stateImages_[std::size_t(State)]; }

    // Releases every picture.
    void Init();
    // The slot of the state's picture in GlyphList, made when needed; -1
    // for an empty glyph.
    int GetButtonGlyph(TVWKButtonState State);
    // Dest sized to the state's picture and a copy of it; untouched when
    // there is none.
    void GetStateBitmap(TVWKButtonState State, TBitmap* Dest);
    TVWKGlyphTextRects DrawButtonGlyphAndText(TCanvas* Canvas, const AnsiString& Text, TVWK3DCaption* Caption,
                                              const TRect& Rect, TVWKButtonState State, TVWKGlyphTextLayout* Layout,
                                              bool WordBreak, bool ShowAccelChar, bool TransparentGlyph,
                                              TVWKDrawTextStyles Styles, unsigned Flags);

    platform::TNotifyEvent OnChange;

private:
    void GetGlyphChange(platform::TObject* Sender);
    int PictureIndex(TVWKButtonState State) const;

    std::unique_ptr<TBitmap> glyph_;
    std::uint8_t numGlyphs_ = 1;
    TVWKGlyphStyle style_ = gsStandard;
    TColor transparentColor_ = platform::clDefault;
    TVWKGlyphList* glyphList_ = nullptr;
    std::array<int, 9> stateImages_;
};

} // namespace widgets
