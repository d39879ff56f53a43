#pragma once

// A printout on the main window's printer: one canvas for the run, whose
// output is sent or written when the run ends.
//
// Before a printout the printer is made ready: a printer that is not there (none
// installed, none chosen, the chosen one gone), or a PDF file without a name or
// one a printout of this session has already written, opens the print dialog on
// the program's printer with the printout's own PDF file proposed. The printer
// chosen there stays the program's printer. An existing file is replaced only
// when the user says so; where a PDF was written is shown in the status bar.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPrinter;

namespace kv {

class Canvas;
class Hovedmeny2;

// Makes the main window's printer ready for the printout named utskrift (the
// part of its proposed file name after the tournament, e.g. "Kamprekkefølge
// pulje 3"). valgt: the user has just chosen the printer in the print dialog,
// so only an existing file is asked about. False when the user cancelled:
// nothing is printed or said.
bool klargjorSkriver(Hovedmeny2& h, const QString& utskrift, bool valgt = false);

// For a window that always lets the user choose before it prints: dialog on
// the main window's printer, a PDF file without a name or one a printout has
// already written first replaced by the printout's proposed file; then the
// file confirmed as klargjorSkriver does. False when the user cancelled.
bool velgSkriver(Hovedmeny2& h, const QString& utskrift, const std::function<bool(QPrinter&)>& dialog);

// The PDF file the main window's printer is to write, and its last change
// before the printout (invalid when it does not exist); empty for a printer.
struct Utskriftsspor {
    QString fil;
    QDateTime endret;
};
Utskriftsspor utskriftsspor(Hovedmeny2& h);

// After a printout ended on the main window's printer: a PDF file it wrote is
// remembered and its path shown in the status bar.
void utskriftFerdig(Hovedmeny2& h, const Utskriftsspor& foer);

// Where the last printout was written, in the main window's status bar until
// the next one ("Utskriftsfil", a label that stays when tips pass over the bar).
void visUtskriftsfil(Hovedmeny2& h, const QStringList& filer);
QString utskriftsfilTekst(const Hovedmeny2& h);

// For a window that ends its canvas itself: the printer made ready for the
// printout named utskrift, and a canvas over it whose close() also remembers
// and shows the PDF file it wrote. Null when the user cancelled.
std::shared_ptr<Canvas> skriverjobb(Hovedmeny2& h, const QString& utskrift);

// Makes the printer ready for the printout named navn (unless klar: the window
// has just done so with velgSkriver), then runs utskrift on a canvas over it
// with the wait cursor shown and ends the output. A printer fault that comes
// out of ending the output is shown with feilmelding; the printout reports its
// own faults. Returns whether the printout ran.
bool skrivPaaSkriver(Hovedmeny2& h, const QString& navn, const std::function<void(Canvas&)>& utskrift,
                     const QString& feilmelding, bool klar = false);

} // namespace kv
