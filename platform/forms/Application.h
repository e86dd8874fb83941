#pragma once
// TApplication: the program's application object (the global Application).
// It keeps the title that captions the program's boxes, runs the message
// loop (Qt's events, the clock's timers and our posted messages), hands
// every exception that reaches the loop to HandleException, keeps the hint
// timing, and knows the main form: the first form made by CreateForm, whose
// closing ends the program.

#include "platform/rtl/Component.h"
#include "platform/rtl/Events.h"

#include <exception>

namespace platform {

class TForm;

using TExceptionEvent = TEvent<TObject*, std::exception_ptr>;

class TApplication : public TComponent {
    V_CLASS(TApplication, TComponent)
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    // Prepares the loop (the Qt application must exist for a visible program).
    void Initialize();
    AnsiString Title() const;
    void SetTitle(const AnsiString& Value);

    TForm* MainForm() const { return mainForm_; }
    // The main form's closing ends Run.
    void SetMainForm(TForm* Form);

    // Shows the main form and handles messages until Terminate.
    void Run();
    // Waits for something to happen (an event, a due timer, a posted
    // message) and handles it. Under the virtual clock of the tests, an idle
    // wait moves time on to the next timer instead of sleeping.
    void HandleMessage();
    // Handles what is waiting, without waiting.
    void ProcessMessages();
    // Ends Run (and every modal loop) once the current message is handled;
    // Terminated reads true from then until Run returns.
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Run has started (and not yet ended).
    bool Running() const { return running_; }

    // Shows the exception (or passes it to OnException); the program goes on.
    void HandleException(TObject* Sender, std::exception_ptr E = std::current_exception());
    void ShowException(std::exception_ptr E);
    TExceptionEvent OnException;

    // Hints: the delay before a control's hint shows, how long it stays,
    // the delay when moving from one hinted control to the next.
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool Value);
    int HintPause() const { return hintPause_; }
    void SetHintPause(int Value) { hintPause_ = Value; }
    int HintHidePause() const { return hintHidePause_; }
    void SetHintHidePause(int Value) { hintHidePause_ = Value; }
    int HintShortPause() const { return hintShortPause_; }
    void SetHintShortPause(int Value) { hintShortPause_ = Value; }
    // Hides the hint now showing (and forgets the control it was for).
    void CancelHint();

    // Frees what the application owns (its forms); the program calls it
    // before the Qt application goes.
    void DestroyForms();

private:
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    bool running_ = false;
    bool showHint_ = true;
    int hintPause_ = 500;
    int hintHidePause_ = 2500;
    int hintShortPause_ = 50;
};

extern TApplication* Application;

} // namespace platform
