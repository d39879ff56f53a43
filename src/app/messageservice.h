#pragma once

// Every message box of the program goes through this service: the windows show
// a QMessageBox, tests install a scripted answerer and read back what was said.

#include <QString>

namespace kv {

enum class MsgIcon { None, Information, Warning, Critical, Question };
// YesNoDefaultNo: a question whose Yes does harm when given by mistake; No is
// the button that Enter presses.
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore, YesNoDefaultNo };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MsgAnswer show(MsgIcon icon, const QString& title, const QString& text,
                           MsgButtons buttons = MsgButtons::Ok) = 0;
    virtual void beep() {}

    MsgAnswer info(const QString& title, const QString& text) { return show(MsgIcon::Information, title, text); }
    MsgAnswer warning(const QString& title, const QString& text) { return show(MsgIcon::Warning, title, text); }
    bool ask(const QString& title, const QString& text)
    {
        return show(MsgIcon::Question, title, text, MsgButtons::YesNo) == MsgAnswer::Yes;
    }
};

// Answers nothing and shows nothing: for work that runs without a screen.
class SilentMessageService : public MessageService {
public:
    MsgAnswer show(MsgIcon, const QString&, const QString&, MsgButtons buttons) override
    {
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel || buttons == MsgButtons::YesNoDefaultNo
            ? MsgAnswer::No
            : MsgAnswer::Ok;
    }
};

} // namespace kv
