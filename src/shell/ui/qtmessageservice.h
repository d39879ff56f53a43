#pragma once

#include "app/messageservice.h"

class QWidget;

namespace kv {

// Shows messages as QMessageBox over the given parent window.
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
