#pragma once

// A printer list and print dialog for tests: no printers unless given, and a
// dialog that answers from a script (Cancel when the script is empty) and
// records the file each time proposed.

#include "shell/ui/printerservice.h"

#include <QStringList>

#include <deque>

namespace kvtest {

struct Skrivervalg {
    enum class Svar { Avbryt, Godta, TilFil };
    Svar svar = Svar::Avbryt;
    QString fil; // for TilFil
};

class ScriptedPrinters : public kv::PrinterService {
public:
    QStringList printers() const override { return skrivere; }
    QString defaultPrinter() const override { return standard; }
    bool choose(QPrinter& printer, QWidget* parent) override;

    // Accept the dialog as proposed; print to this file instead; cancel.
    void godta() { script.push_back({Skrivervalg::Svar::Godta, {}}); }
    void tilFil(const QString& fil) { script.push_back({Skrivervalg::Svar::TilFil, fil}); }
    void avbryt() { script.push_back({Skrivervalg::Svar::Avbryt, {}}); }

    QStringList skrivere;
    QString standard;
    std::deque<Skrivervalg> script;
    // The output file the dialog showed each time it opened (empty for a printer).
    QStringList foreslaatt;
};

} // namespace kvtest
