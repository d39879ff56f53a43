#pragma once

// A fault of the printer or of the output file, raised by a drawing surface.
// The numbers are those the printouts react to; keep them stable.

#include <QByteArray>
#include <QString>

#include <exception>

namespace kv {

class PrinterError : public std::exception {
public:
    static constexpr int Fault = 482;         // the printer failed, or the job was cancelled
    static constexpr int NotAvailable = 484;  // no printer, or no usable printer driver or output file

    PrinterError(int number, QString message)
        : m_number(number), m_message(std::move(message)), m_what(m_message.toUtf8())
    {
    }
    int number() const { return m_number; }
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_message;
    QByteArray m_what;
};

} // namespace kv
