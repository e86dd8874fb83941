#pragma once
// The edit-mask language of the masked edits. A mask has up to three fields
// separated by ";": the picture, whether the literals are kept in the text
// ("0": no; anything else or nothing: yes) and the character shown in empty
// places (default "_"). In the picture:
//   0 digit, required         9 digit, optional      # digit, "+" or "-", optional
//   L letter, required        l letter, optional
//   A letter or digit, req.   a letter or digit, optional
//   C any character, req.     c any character, optional
//   > upper-cases what follows, < lower-cases it, <> ends either
//   ! empty optional places go to the left of the text instead of the right
//   \ makes the next character a literal; _ stands for a literal blank
//   anything else is a literal.
// The edit text has one character per place: the literal, the character
// entered, or the blank character where nothing is entered.

#include "platform/sys/Cp1252.h"

#include <vector>

namespace platform {

class TEditMask {
public:
    TEditMask() = default;
    explicit TEditMask(const AnsiString& Mask);

    const AnsiString& Source() const { return source_; }
    bool IsMasked() const { return !places_.empty(); }
    // Whether Text keeps the literals.
    bool SaveLiterals() const { return saveLiterals_; }
    char Blank() const { return blank_; }
    // Places of the edit text.
    int Length() const { return static_cast<int>(places_.size()); }
    bool IsLiteral(int Pos) const;
    bool IsRequired(int Pos) const;
    // The literal at Pos (0 for an input place or outside the mask).
    char Literal(int Pos) const;
    // C as the place at Pos stores it (its case rule applied), or 0 when the
    // place refuses it (literals and places outside the mask refuse all).
    char Accept(int Pos, char C) const;

    // The first input place at or after Pos (Length() when none).
    int NextInput(int Pos) const;
    // The last input place at or before Pos (-1 when none).
    int PrevInput(int Pos) const;

    // The edit text with nothing entered: literals and blanks.
    AnsiString EmptyText() const;
    // The edit text of Value set as Text: characters in place order (with or
    // without the literals, as SaveLiterals says); a character that its place
    // refuses, and a space, leave the place blank.
    AnsiString Fill(const AnsiString& Value) const;
    // Edit text given place by place (literals included), made to fit.
    AnsiString Conform(const AnsiString& EditText) const;
    // Text of an edit text: blanks become spaces, the literals are dropped
    // unless SaveLiterals.
    AnsiString Strip(const AnsiString& EditText) const;
    // The first required place left blank or holding a character it refuses
    // (-1 when the edit text is complete).
    int FirstMissing(const AnsiString& EditText) const;

private:
    enum Kind : unsigned char { Literal_, Digit, DigitOrSign, Letter, AlphaNum, AnyChar };
    enum CaseRule : unsigned char { NoCase, Upper, Lower };
    struct Place {
        Kind kind;
        bool required;
        CaseRule caseRule;
        char literal;
    };
    bool IsBlankAt(int Pos, char C) const { return C == blank_ || (C == ' ' && !IsLiteral(Pos)); }

    AnsiString source_;
    std::vector<Place> places_;
    bool saveLiterals_ = true;
    char blank_ = '_';
    bool leadingBlanks_ = false;
};

// Whether C is a letter of the CP1252 code page.
bool IsAnsiLetter(char C);

} // namespace platform
