#pragma once
// TApplication: the program's application object (the global Application).
// It keeps the title that captions the program's boxes, runs the message
// loop (Qt's events, the clock's timers and our posted messages), hands
// every exception that reaches the loop to HandleException, keeps the hint
// timing, and knows the main form: the first form made by CreateForm, whose
// closing ends the program.

#include "platform/gdi/Geometry.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Events.h"
#include "platform/win/Window.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

namespace platform {

class TForm;
class TControl;
class THintWindow;

using TExceptionEvent = TEvent<TObject*, std::exception_ptr>;
// A hook of the application window's messages: it sees each message before
// the application does; setting Handled ends the message there.
using TWindowHook = TEvent<TMessage&, bool&>;

class TApplication : public TComponent, public IWindowTarget {
    V_CLASS(TApplication, TComponent)
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    // Prepares the loop (the Qt application must exist for a visible program).
    void Initialize();
    AnsiString Title() const;
    void SetTitle(const AnsiString& Value);

    // Makes a form of class T owned by the application into Reference
    // (set before its OnCreate runs); the first one becomes the main form.
    template <class T>
    void CreateForm(T*& Reference)
    {
        CreateFormInstance(T::StaticClass(), [&Reference](TComponent* c) { Reference = static_cast<T*>(c); });
    }
    TForm* MainForm() const { return mainForm_; }
    // The main form's closing ends Run.
    void SetMainForm(TForm* Form);

    // Shows the main form and handles messages until Terminate (closing the
    // main form terminates).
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
    // Off frees the hint window; on again makes one of HintWindowClass.
    void SetShowHint(bool Value);
    // The class of the hint window (THintWindow or a descendant); a new
    // class serves from the next hint window made.
    TClass HintWindowClass() const { return hintWindowClass_; }
    void SetHintWindowClass(TClass Value);
    int HintPause() const { return hintPause_; }
    void SetHintPause(int Value) { hintPause_ = Value; }
    int HintHidePause() const { return hintHidePause_; }
    void SetHintHidePause(int Value) { hintHidePause_ = Value; }
    int HintShortPause() const { return hintShortPause_; }
    void SetHintShortPause(int Value) { hintShortPause_ = Value; }
    // Hides the hint now showing (and forgets the control it was for).
    void CancelHint();
    // The hint window (made when a hint first shows) and the control whose
    // hint it shows.
    THintWindow* HintWindow() const { return hintWindow_; }
    TControl* HintControl() const { return hintControl_; }
    // Told of every mouse message a control receives.
    void HintMouseMessage(TControl* Control, const TMessage& Message);

    // The window that stands for the program as a whole (made on first
    // use); the messages sent or posted to it go to WndProc.
    HWND Handle();
    // Hooks see the application window's messages first, the last one
    // hooked first; one that sets Handled ends the message there. A hook
    // is known again by its object and method.
    void HookMainWindow(const TWindowHook& Hook);
    void UnhookMainWindow(const TWindowHook& Hook);
    void WndProc(TMessage& Message);
    void WindowMessage(TMessage& Message) override { WndProc(Message); }

    void Notification(TComponent* AComponent, TOperation Operation) override;

    // Frees what the application owns (its forms and hint window); done
    // when the Qt application ends, or by the program before.
    void DestroyForms();
    // Arranges for DestroyForms to run when the Qt application ends.
    void WatchQtApplication();

private:
    void CreateFormInstance(TClass FormClass, const std::function<void(TComponent*)>& SetReference);
    TForm* mainForm_ = nullptr;
    HWND handle_ = 0;
    struct THookEntry {
        TWindowHook Hook;
        std::uint64_t Id;
    };
    std::vector<THookEntry> windowHooks_; // the newest first
    std::uint64_t lastHookId_ = 0;
    bool terminated_ = false;
    bool running_ = false;
    enum class THintStep { Show, Hide };
    void StartHintTimer(int Delay, THintStep Step);
    void StopHintTimer();
    void ActivateHint();
    void HideHint();
    void MakeHintWindow();

    bool showHint_ = true;
    TControl* hintControl_ = nullptr;
    THintWindow* hintWindow_ = nullptr;
    TClass hintWindowClass_ = nullptr; // null: THintWindow
    std::uint64_t hintTimer_ = 0;
    TPoint lastMousePos_;     // screen
    bool hintActive_ = false; // a hint showed a moment ago: the next one comes quicker
    int hintPause_ = 500;
    int hintHidePause_ = 2500;
    int hintShortPause_ = 50;
};

extern TApplication* Application;

} // namespace platform
