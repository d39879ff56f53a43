/*
 * Builds the language dialog: a combo of the language list, preselected from the shared state's
 * current language, with OK and cancel buttons. OK copies the chosen text into AppState, writes it
 * to the settings file given at construction, and warns through the message service when writing
 * fails. It then emits sprakValgt and accepts. Cancel rejects without touching the state or the
 * file.
 */
#include "shell/ui/sprakvindu.h"

#include "app/appstate.h"
#include "shell/innstillinger.h"
#include "app/language.h"
#include "app/messageservice.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

frmSprak::frmSprak(AppState& state, MessageService& meldinger, const QString& settingsFile, QWidget* parent)
    : QDialog(parent), m_state(state), m_meldinger(meldinger), m_fil(settingsFile)
{
    setObjectName(QStringLiteral("frmSprak"));
    setWindowTitle(QStringLiteral("Språk / Language"));
    setMinimumWidth(300);
    auto* label = new QLabel(QStringLiteral("Velg språk / Choose language:"), this);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems(languages());
    // A language outside the five (one written into the settings file) shows no choice.
    Combo1->setCurrentIndex(languages().indexOf(m_state.Sprak));
    // The label's text doubles as the combo's accessible name, so a screen reader announces the
    // same prompt that is shown.
    Combo1->setAccessibleName(label->text());
    label->setBuddy(Combo1);
    C_OK = new QPushButton(QStringLiteral("OK"), this);
    C_OK->setObjectName(QStringLiteral("C_OK"));
    // As the dialog's default button, OK is pressed by Enter while the combo has the focus.
    C_OK->setDefault(true);
    C_Avbryt = new QPushButton(QStringLiteral("Avbryt / Cancel"), this);
    C_Avbryt->setObjectName(QStringLiteral("C_Avbryt"));
    auto* knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(C_OK);
    knapper->addWidget(C_Avbryt);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(label);
    lay->addWidget(Combo1);
    lay->addLayout(knapper);
    connect(C_OK, &QPushButton::clicked, this, &frmSprak::ok);
    connect(C_Avbryt, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSprak::ok()
{
    const QString valgt = Combo1->currentText();
    // Text is empty when no entry is current (index -1, as for an unknown language). That case is
    // handled as cancel, so Sprak is never set to an empty string.
    if (valgt.isEmpty()) {
        reject();
        return;
    }
    m_state.Sprak = valgt;
    // A failed write still keeps the choice for this run: Sprak is already changed and the signal
    // still fires. Only the next start falls back to what the file holds.
    if (!skrivSprak(m_fil, valgt))
        m_meldinger.show(MsgIcon::Warning, QStringLiteral("Kvelmora"),
                         QStringLiteral("Kunne ikke lagre språkvalget i ") + m_fil);
    emit sprakValgt();
    accept();
}

} // namespace kv
