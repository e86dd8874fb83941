#pragma once
// TMaskEdit: the one-line edit held to an edit mask (EditMask.h). The
// window text is the edit text (literals and blank places shown); Text is
// that text without the edit format. Typing overwrites the next input place
// after the caret, skipping literals, and refuses what the place refuses;
// Backspace, Delete and Cut leave blank places. Leaving a modified field
// with a required place empty raises EDBEditError and keeps the focus;
// Escape gives back the text the field had when it was entered.
// Without a mask it is a plain edit.

#include "platform/controls/Edit.h"
#include "platform/controls/EditMask.h"
#include "platform/rtl/Exceptions.h"

namespace platform {

class EDBEditError : public Exception {
public:
    using Exception::Exception;
};

// What the user is told of an entry a field refuses to be left with.
inline constexpr const char* SMaskEditErr = "Valeur saisie incorrecte. Appuyez sur \xC9"
                                            "chap pour abandonner les modifications";

class TCustomMaskEdit : public TCustomEdit {
    V_CLASS(TCustomMaskEdit, TCustomEdit)
public:
    explicit TCustomMaskEdit(TComponent* AOwner);

    AnsiString EditMask() const { return mask_.Source(); }
    // A new mask keeps the text (refitted) and sets MaxLength to its places.
    void SetEditMask(const AnsiString& v);
    bool IsMasked() const { return mask_.IsMasked(); }
    const TEditMask& Mask() const { return mask_; }

    // The text with literals and blanks, as shown.
    AnsiString EditText() const { return TControl::Text(); }
    void SetEditText(const AnsiString& v);
    // The text without the edit format (blanks as spaces; literals only when
    // the mask keeps them). Setting it fills the mask.
    AnsiString Text() const;
    void SetText(const AnsiString& v);

    // Raises EDBEditError when the edit was modified and a required place is
    // empty; the caret goes to that place.
    virtual void ValidateEdit();

    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

protected:
    AnsiString DisplayText() const override;
    void UserInsert(AnsiString s) override;
    void UserDelete(bool forward) override;

private:
    AnsiString BlankRange(AnsiString t, int from, int to) const;

    TEditMask mask_;
    AnsiString enteredText_;
    bool reentering_ = false;
};

class TMaskEdit : public TCustomMaskEdit {
    V_CLASS(TMaskEdit, TCustomMaskEdit)
public:
    explicit TMaskEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner) {}
    static void DefinePublished(TPublisher<TMaskEdit>& p);
};

} // namespace platform
