/*
 * Builds the electronic result report window: a format choice, two pool counts and two buttons.
 * Its make button passes the picked format and the two count texts to Lag_Elektronisk_Rapport. Its
 * close button closes the work window the widget sits in.
 */
#include "referees/ui/rapportdommer.h"

#include "shell/ui/vinduhjelp.h"
#include "app/appstate.h"
#include "referees/resultatrapport.h"
#include "shell/ui/guarded.h"
#include "shell/ui/ventepeker.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv {

Rapport_Dommer::Rapport_Dommer(AppState& state, MessageService& meldinger, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_meldinger(meldinger)
{
    setObjectName(QStringLiteral("Rapport_Dommer"));
    setWindowTitle(QStringLiteral("Resultat Rapport"));

    auto* overskrift = new QLabel(QStringLiteral("Elektroniske Resultat rapporter"), this);
    overskrift->setObjectName(QStringLiteral("Label1"));
    QFont f = overskrift->font();
    // The heading is bold and one and a half times the default font size.
    f.setPointSizeF(f.pointSizeF() * 1.5);
    f.setBold(true);
    overskrift->setFont(f);

    auto* format = new QGroupBox(QStringLiteral("Velg rapportformat:"), this);
    SSOption1 = new QRadioButton(QStringLiteral("Word/RTF"), format);
    SSOption1->setObjectName(QStringLiteral("SSOption1"));
    SSOption2 = new QRadioButton(QStringLiteral("HTML"), format);
    SSOption2->setObjectName(QStringLiteral("SSOption2"));
    // RTF is picked at the start. Both radio buttons share the group box as parent, so picking one
    // clears the other.
    SSOption1->setChecked(true);
    auto* valg = new QVBoxLayout(format);
    valg->addWidget(SSOption1);
    valg->addWidget(SSOption2);

    Text1 = new QLineEdit(QStringLiteral("16"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(QStringLiteral("4"), this);
    Text2->setObjectName(QStringLiteral("Text2"));
    // Each count field takes at most two characters, so the counts run to 99 at most. Nothing here
    // checks that the text is a number.
    for (QLineEdit* t : {Text1, Text2}) {
        t->setMaxLength(2);
        t->setFixedWidth(50);
    }
    auto* tall = new QFormLayout;
    tall->addRow(QStringLiteral("Antall Puljer i bruk:"), Text1);
    tall->addRow(QStringLiteral("Antall Puljer pr side:"), Text2);
    Text1->setAccessibleName(QStringLiteral("Antall Puljer i bruk:"));
    Text2->setAccessibleName(QStringLiteral("Antall Puljer pr side:"));

    SSCommand1 = new QPushButton(QStringLiteral("Lag Elektronisk Rapport"), this);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
    SSCommand2 = new QPushButton(QStringLiteral("Avslutt"), this);
    SSCommand2->setObjectName(QStringLiteral("SSCommand2"));

    auto* midt = new QHBoxLayout;
    midt->addWidget(format);
    midt->addLayout(tall);
    auto* knapper = new QHBoxLayout;
    knapper->addWidget(SSCommand1);
    knapper->addWidget(SSCommand2);
    auto* hoved = new QVBoxLayout(this);
    hoved->addWidget(overskrift);
    hoved->addLayout(midt);
    hoved->addLayout(knapper);
    hoved->addStretch(1);

    // Only the make button goes through guarded with the state and message service. The close
    // button only closes the window.
    connect(SSCommand1, &QPushButton::clicked, this, guarded(m_state, m_meldinger, [this] { SSCommand1_Click(); }));
    connect(SSCommand2, &QPushButton::clicked, this, [this] {
        lukkArbeidsvindu(this);
    });
}

void Rapport_Dommer::SSCommand1_Click()
{
    // The wait cursor lasts until this method returns, so it covers all of the report writing.
    Ventepeker vent;
    // The pool counts are passed as the raw text in the fields, for example "16" and "4" by
    // default.
    Lag_Elektronisk_Rapport(m_state, m_meldinger, SSOption1->isChecked() ? Rapportformat::Rtf : Rapportformat::Html,
                            Text1->text(), Text2->text());
}

} // namespace kv
