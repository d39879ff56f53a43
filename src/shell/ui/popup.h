#pragma once

// The information pop-up: a small window with one text panel `Melding` and a
// close button, shown modeless over the main window.

#include <QWidget>

class QLabel;
class QPushButton;

namespace kv {

class POPUP : public QWidget {
    Q_OBJECT
public:
    explicit POPUP(const QString& sprak, QWidget* parent = nullptr);
    void settSprak(const QString& sprak);
    void visTekst(const QString& tekst);
    QLabel* Melding = nullptr;
    QPushButton* C_Lukk = nullptr;
};

} // namespace kv
