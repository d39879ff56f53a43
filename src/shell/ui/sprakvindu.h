#pragma once

// The language window: offers the five interface languages, one of which is
// chosen (nothing else can be typed), and writes the choice into the settings
// file so that it holds at the next start.

#include <QDialog>

class QComboBox;
class QPushButton;

namespace kv {

struct AppState;
class MessageService;

class frmSprak : public QDialog {
    Q_OBJECT
public:
    // settingsFile: the settings file that keeps the language.
    frmSprak(AppState& state, MessageService& meldinger, const QString& settingsFile, QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;
    QPushButton* C_OK = nullptr;
    QPushButton* C_Avbryt = nullptr;

signals:
    // Sprak has been changed.
    void sprakValgt();

private:
    void ok();
    AppState& m_state;
    MessageService& m_meldinger;
    QString m_fil;
};

} // namespace kv
