/*
 * Builds byte images of fixed-length record files in memory, so tests can write older-format files
 * without the program's writers. RecordBytes holds a space-filled buffer of records times length
 * bytes. Its methods address that buffer by a 1-based record number and a 0-based byte offset, and
 * save writes the whole buffer out. BcaFile sizes the buffer to 1099 records of 68 bytes and puts
 * the header in record 1. Match k goes to record 500 + k, so the first match is record 501.
 */
#pragma once

// Builds files of the older formats byte by byte from their record layouts,
// independently of the program's own writers.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace kvtest {

class RecordBytes {
public:
    RecordBytes(int records, int length) : m_length(length), m_bytes(records * length, ' ') {}

    void i16(int record, int offset, int value)
    {
        char* p = at(record, offset);
        // Little-endian: 300 (0x012C) becomes the byte 0x2C and then 0x01.
        p[0] = static_cast<char>(value & 0xFF);
        p[1] = static_cast<char>((value >> 8) & 0xFF);
    }
    // Latin-1 is Windows-1252 for the letters the tests use (æ ø å é).
    void text(int record, int offset, const QString& s, int width)
    {
        QByteArray b = s.toLatin1().left(width);
        // A longer string is cut and a shorter one is padded with spaces, so the field always
        // fills exactly width bytes.
        b = b.leftJustified(width, ' ');
        std::copy(b.begin(), b.end(), at(record, offset));
    }
    void raw(int record, int offset, const QByteArray& b) { std::copy(b.begin(), b.end(), at(record, offset)); }

    const QByteArray& bytes() const { return m_bytes; }
    bool save(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(m_bytes) == m_bytes.size();
    }

private:
    // Record 1 starts at byte 0. With length 68, offset 2 of record 3 is byte 2 * 68 + 2 = 138.
    char* at(int record, int offset) { return m_bytes.data() + (record - 1) * m_length + offset; }
    int m_length;
    QByteArray m_bytes;
};

// An older tournament file: 1099 records of 68 bytes.
class BcaFile : public RecordBytes {
public:
    BcaFile() : RecordBytes(1099, 68) { header(1, "Vintercup", 2, 3, 3); }

    void header(int version, const QString& name, int pools, int teams, int points)
    {
        i16(1, 0, version);
        text(1, 2, name, 30);
        i16(1, 32, pools);
        i16(1, 34, teams);
        i16(1, 38, points);
    }
    void team(int record, int nr, const QString& name, std::array<int, 7> counts)
    {
        i16(record, 0, nr);
        text(record, 2, name, 30);
        for (int i = 0; i < 7; ++i)
            i16(record, 32 + 2 * i, counts[i]);
    }
    void spare(int record, const QString& klasse, const QString& typeSpill)
    {
        text(record, 46, klasse, 12);
        text(record, 58, typeSpill, 10);
    }
    void mainText(int record, const QString& lag) { text(record, 2, lag, 30); }
    void match(int k, int pulje, const QString& h, const QString& b, int hp, int bp)
    {
        const int r = 500 + k;
        i16(r, 2, pulje);
        text(r, 4, h, 30);
        text(r, 34, b, 30);
        i16(r, 64, hp);
        i16(r, 66, bp);
    }
};

} // namespace kvtest
