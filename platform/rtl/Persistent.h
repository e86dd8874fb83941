#pragma once
// Objects that can be copied into one another (Assign) and streamed.

#include "platform/rtl/Object.h"

namespace platform {

class TFiler;

class TPersistent : public TObject {
    V_CLASS(TPersistent, TObject)
public:
    // Copies Source into this object. The default asks Source to copy itself
    // (AssignTo) and raises EConvertError when neither side knows how.
    virtual void Assign(TPersistent* Source);
    // The name by which the object is known in its form ("Button1.Font").
    virtual AnsiString GetNamePath() const;
    // The object this one belongs to (the component of a sub-object, the
    // owner of a collection); nil by default.
    virtual TPersistent* GetOwner() const { return nullptr; }

    // Lets the class stream values that are no published property
    // (TFiler::DefineProperty, DefineBinaryProperty). Empty by default.
    virtual void DefineProperties(TFiler* Filer);

protected:
    virtual void AssignTo(TPersistent* Dest);
    [[noreturn]] void AssignError(const TPersistent* Source);
};

} // namespace platform
