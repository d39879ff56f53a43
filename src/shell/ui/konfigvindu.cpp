/*
 * A dialog that shows the flags of state.konfig as check boxes and writes each flag back the
 * moment its box toggles. visVerdier loads every control from the state with m_viser set; the
 * constructor calls it and each showEvent calls it again. The points-for-a-win options store
 * through velgPoengForSeier only when m_viser is clear. The cup-play box and the large-tool-bar
 * box also emit endret. Ferdig runs Konfig_Ferdig and then closes the window as a work window,
 * both inside one guarded call.
 */
#include "shell/ui/konfigvindu.h"

#include "shell/ui/vinduhjelp.h"
#include "app/appstate.h"
#include "shell/konfig.h"
#include "shell/ui/guarded.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv {

Konfig::Konfig(AppState& state, MessageService& meldinger, QWidget* parent)
    : QDialog(parent), m_state(state), m_meldinger(meldinger)
{
    setObjectName(QStringLiteral("Konfig"));
    setWindowTitle(QStringLiteral("Konfigurasjon"));
    // Each check box gets the given objectName and uses its own text as its accessible name.
    auto boks = [this](const char* navn, const char* tekst) {
        auto* c = new QCheckBox(QString::fromUtf8(tekst), this);
        c->setObjectName(QString::fromUtf8(navn));
        c->setAccessibleName(c->text());
        return c;
    };
    Check1 = boks("Check1", "Marker dersom vertikale piler for resultat-innlegging ønskes.");
    Check3 = boks("Check3", "Mulighet for CupSpill og MellomSpill/SluttSpill");
    Check4 = boks("Check4", "Mulighet for import av rankinglister fra Forbundet");
    Check6 = boks("Check6", "Mulighet for å vise reklame/infotekst på ekstern skjerm");
    O_Printerfontsize = boks("O_Printerfontsize", "Marker dersom det IKKE er tillatt å endre Font-størrelse ved utskrift");
    C_DommerPaakrevd = boks("C_DommerPaakrevd", "Marker dersom dommer må angis for hvert resultat");
    C_StorVerktoylinje = boks("C_StorVerktoylinje", "Marker dersom stor verktøylinje ønskes");

    Frame1 = new QGroupBox(QStringLiteral("Poeng for seier"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option1 = new QRadioButton(QStringLiteral("2 poeng"), Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("3 poeng"), Frame1);
    Option2->setObjectName(QStringLiteral("Option2"));
    auto* fl = new QHBoxLayout(Frame1);
    fl->addWidget(Option1);
    fl->addWidget(Option2);
    // The points for a win are set from the tournament and by a conversion; the
    // frame is not offered to the user.
    Frame1->setVisible(false);

    C_Ferdig = new QPushButton(QStringLiteral("&Ferdig"), this);
    C_Ferdig->setObjectName(QStringLiteral("C_Ferdig"));
    C_Ferdig->setDefault(true);

    auto* lay = new QVBoxLayout(this);
    // The casts give the braced list one element type, QWidget*, so it can form an initializer
    // list.
    for (QWidget* w : {static_cast<QWidget*>(Check1), static_cast<QWidget*>(Check3), static_cast<QWidget*>(Check4),
                       static_cast<QWidget*>(Check6), static_cast<QWidget*>(O_Printerfontsize),
                       static_cast<QWidget*>(C_DommerPaakrevd), static_cast<QWidget*>(C_StorVerktoylinje),
                       static_cast<QWidget*>(Frame1)})
        lay->addWidget(w);
    lay->addSpacing(8);
    lay->addWidget(C_Ferdig, 0, Qt::AlignRight);

    // The first fill runs before the connections below exist, so it writes nothing back into the
    // state.
    visVerdier();

    // The lambdas capture k by reference, so they write into state.konfig itself, not into a copy.
    auto& k = m_state.konfig;
    connect(Check1, &QCheckBox::toggled, this, [&k](bool on) { k.vertikalePiler = on; });
    connect(Check3, &QCheckBox::toggled, this, [this, &k](bool on) { k.cupspill = on; emit endret(); });
    connect(Check4, &QCheckBox::toggled, this, [&k](bool on) { k.rankingImport = on; });
    connect(Check6, &QCheckBox::toggled, this, [&k](bool on) { k.reklameEksternSkjerm = on; });
    // Unlike the other boxes, the fixed-font-size flag is stored through settFastSkriftstorrelse
    // on the whole state, not by a direct field write.
    connect(O_Printerfontsize, &QCheckBox::toggled, this, [this](bool on) { settFastSkriftstorrelse(m_state, on); });
    connect(C_DommerPaakrevd, &QCheckBox::toggled, this, [&k](bool on) { k.DommerPaakrevd = on; });
    connect(C_StorVerktoylinje, &QCheckBox::toggled, this, [this, &k](bool on) { k.storVerktoylinje = on; emit endret(); });
    // Choosing an option, also from code, stores it; showing the window does not.
    // An option that could not be stored goes back to the one in force.
    for (auto [valg, poeng] : {std::pair{Option1, 2}, std::pair{Option2, 3}})
        connect(valg, &QRadioButton::toggled, this, [this, poeng = poeng](bool on) {
            // Both radio buttons emit toggled on a change, the old one with false, so only the one
            // turned on acts. For example, with SeierPoeng 2, clicking Option2 fails inside
            // runGuarded: visVerdier then checks Option1 again, and that toggled(true) is ignored
            // because m_viser is set.
            if (on && !m_viser && !runGuarded(m_state, m_meldinger, [&] { velgPoengForSeier(m_state, poeng); }))
                visVerdier();
        });
    // Konfig_Ferdig runs first, so the window closes only after it has returned.
    connect(C_Ferdig, &QPushButton::clicked, this, guarded(m_state, m_meldinger, [this] {
                Konfig_Ferdig(m_state);
                lukkArbeidsvindu(this);
            }));
}

void Konfig::visVerdier()
{
    // m_viser tells the points options that the change comes from the fill and not from the user.
    m_viser = true;
    const auto& k = m_state.konfig;
    Check1->setChecked(k.vertikalePiler);
    Check3->setChecked(k.cupspill);
    Check4->setChecked(k.rankingImport);
    Check6->setChecked(k.reklameEksternSkjerm);
    O_Printerfontsize->setChecked(k.fastSkriftstorrelse);
    C_DommerPaakrevd->setChecked(k.DommerPaakrevd);
    C_StorVerktoylinje->setChecked(k.storVerktoylinje);
    (m_state.SeierPoeng == 2 ? Option1 : Option2)->setChecked(true);
    m_viser = false;
}

void Konfig::showEvent(QShowEvent* e)
{
    // Refilled on every show, so the window shows state.konfig as it is now, not as it was when
    // last shown.
    visVerdier();
    QDialog::showEvent(e);
}

} // namespace kv
