#pragma once

#include "app/messageservice.h"

class QWidget;

namespace kv {

// Shows messages as QMessageBox over the window that has the keyboard (the
// given parent when none has it), which gets the keyboard back afterwards.
class QtMessageService : public MessageService {
public:
    explicit QtMessageService(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    MsgAnswer show(MsgIcon icon, const QString& title, const QString& text, MsgButtons buttons) override;
    void beep() override;

private:
    QWidget* m_parent;
};

} // namespace kv
