#pragma once

// The printers of the system and the system print dialog, behind one interface:
// the program asks it which printers there are and lets the user choose on the
// program's printer; tests install one with no printers and a scripted dialog.

#include <QStringList>

class QPrinter;
class QWidget;

namespace kv {

class PrinterService {
public:
    virtual ~PrinterService() = default;
    // The names of the installed printers.
    virtual QStringList printers() const = 0;
    // The system's default printer, empty when there is none.
    virtual QString defaultPrinter() const = 0;
    // The print dialog on the printer, its print-to-file (PDF) choice offered:
    // true when the user printed, with the printer set as chosen; false on Cancel.
    virtual bool choose(QPrinter& printer, QWidget* parent) = 0;
    // Whether the dialog itself has the user confirm a PDF file that exists
    // before it accepts, so that the program does not ask a second time.
    virtual bool confirmsReplace() const { return false; }
};

// The system's printers and the system print dialog.
class SystemPrinters : public PrinterService {
public:
    QStringList printers() const override;
    QString defaultPrinter() const override;
    bool choose(QPrinter& printer, QWidget* parent) override;
    // Qt's print dialog asks before it accepts a file that exists.
    bool confirmsReplace() const override { return true; }
};

} // namespace kv
