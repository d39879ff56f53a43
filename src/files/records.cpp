/*
 * Converts between the older formats' fixed-length byte records and the in-memory LagPost,
 * KampPost and CupPost values, and between whole file images and arrays of them. Texts pass
 * through fraByte and tilByte one character at a time, and integers through i16 and putI16 at
 * fixed offsets. The file readers slice the bytes into records by 1-based record number, so
 * element 0 of each array is never read or written. Both readers refuse any byte count other than
 * records times record length.
 */
#include "files/records.h"

#include <QtEndian>

namespace kv {

namespace {

// 0x80..0x9F of Windows-1252; 0 marks the five bytes the code page leaves open.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Bytes 0x01..0x7F and 0xA0..0xFF become the character of the same value; only 0x80..0x9F go
// through the table.
char16_t fraByte(unsigned char b)
{
    if (b == 0)
        return u' ';
    if (b >= 0x80 && b < 0xA0 && cp1252High[b - 0x80] != 0)
        return cp1252High[b - 0x80];
    return b;
}

// A character read from one of the five open bytes, such as U+0081, is in neither straight range
// nor in the table (its slot holds 0), so it is written back as '?'. A blank read from a NUL is
// written back as 0x20.
char tilByte(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (int i = 0; i < 32; ++i) {
        if (cp1252High[i] != 0 && cp1252High[i] == u)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

// The two bytes are read as a signed value, so FF FF gives -1, not 65535.
int i16(const char* p)
{
    return qFromLittleEndian<qint16>(p);
}

// The value is cut to 16 bits: 40000 is stored as 40000 - 65536 = -25536 and reads back as that.
void putI16(QByteArray& out, int offset, int value)
{
    qToLittleEndian<qint16>(static_cast<qint16>(value), out.data() + offset);
}

// tilAnsi returns exactly width bytes, so the copy fills offset..offset+width-1; out must already
// reach that far.
void putText(QByteArray& out, int offset, const QString& text, int width)
{
    const QByteArray b = tilAnsi(text, width);
    std::copy(b.begin(), b.end(), out.begin() + offset);
}

} // namespace

// All width bytes are read with no stop at a NUL, and trailing blanks stay in the result.
QString fraAnsi(const char* data, int width)
{
    QString s(width, Qt::Uninitialized);
    for (int i = 0; i < width; ++i)
        s[i] = QChar(fraByte(static_cast<unsigned char>(data[i])));
    return s;
}

QByteArray tilAnsi(const QString& text, int width)
{
    // Longer text is cut at width and shorter text is padded with blanks: "Ab" at width 4 gives 41
    // 62 20 20.
    QByteArray out(width, ' ');
    const int n = std::min<int>(width, text.size());
    for (int i = 0; i < n; ++i)
        out[i] = tilByte(text.at(i));
    return out;
}

QString fastBredde(const QString& text, int width)
{
    return text.left(width).leftJustified(width, u' ');
}

// Number at 0, name at 2..31, seven integers at 32..45, then 12 and 10 text bytes at 46 and 58,
// ending exactly at byte 68.
LagPost lesLagPost(const char* r)
{
    LagPost p;
    p.Nr = i16(r);
    p.Lag = fraAnsi(r + 2, 30);
    p.Kamper = i16(r + 32);
    p.Seire = i16(r + 34);
    p.Uavgjort = i16(r + 36);
    p.Tap = i16(r + 38);
    p.HPoeng = i16(r + 40);
    p.BPoeng = i16(r + 42);
    p.Poeng = i16(r + 44);
    p.Klasse = fraAnsi(r + 46, 12);
    p.TypeSpill = fraAnsi(r + 58, 10);
    return p;
}

// Two integers, two 30-byte names at 4 and 34, then scores at 64 and 66: again 68 bytes. A cup
// record is the same shape without the leading integer, so it ends at 66.
KampPost lesKampPost(const char* r)
{
    KampPost p;
    p.ubrukt = i16(r);
    p.Pulje = i16(r + 2);
    p.HLag = fraAnsi(r + 4, 30);
    p.BLag = fraAnsi(r + 34, 30);
    p.HPoeng = i16(r + 64);
    p.BPoeng = i16(r + 66);
    return p;
}

CupPost lesCupPost(const char* r)
{
    CupPost p;
    p.Nr = i16(r);
    p.HLag = fraAnsi(r + 2, 30);
    p.BLag = fraAnsi(r + 32, 30);
    p.HPoeng = i16(r + 62);
    p.BPoeng = i16(r + 64);
    return p;
}

QByteArray skrivLagPost(const LagPost& p)
{
    QByteArray out(TurneringsfilPostlengde, ' ');
    putI16(out, 0, p.Nr);
    putText(out, 2, p.Lag, 30);
    putI16(out, 32, p.Kamper);
    putI16(out, 34, p.Seire);
    putI16(out, 36, p.Uavgjort);
    putI16(out, 38, p.Tap);
    putI16(out, 40, p.HPoeng);
    putI16(out, 42, p.BPoeng);
    putI16(out, 44, p.Poeng);
    putText(out, 46, p.Klasse, 12);
    putText(out, 58, p.TypeSpill, 10);
    return out;
}

QByteArray skrivKampPost(const KampPost& p)
{
    QByteArray out(TurneringsfilPostlengde, ' ');
    putI16(out, 0, p.ubrukt);
    putI16(out, 2, p.Pulje);
    putText(out, 4, p.HLag, 30);
    putText(out, 34, p.BLag, 30);
    putI16(out, 64, p.HPoeng);
    putI16(out, 66, p.BPoeng);
    return out;
}

QByteArray skrivCupPost(const CupPost& p)
{
    QByteArray out(CupfilPostlengde, ' ');
    putI16(out, 0, p.Nr);
    putText(out, 2, p.HLag, 30);
    putText(out, 32, p.BLag, 30);
    putI16(out, 62, p.HPoeng);
    putI16(out, 64, p.BPoeng);
    return out;
}

std::optional<Turneringsbilde> lesTurneringsfil(const QByteArray& bytes)
{
    // Only exactly 1099 x 68 = 74732 bytes are accepted.
    if (bytes.size() != TurneringsfilPoster * TurneringsfilPostlengde)
        return std::nullopt;
    Turneringsbilde b;
    // Record r starts at byte (r - 1) x 68; match k is record 500 + k, so match 1 starts at byte
    // 34000.
    auto record = [&](int r) { return bytes.constData() + (r - 1) * TurneringsfilPostlengde; };
    for (int r = 1; r <= 500; ++r)
        b.Lagposter[r] = lesLagPost(record(r));
    for (int k = 1; k <= 599; ++k)
        b.Kampposter[k] = lesKampPost(record(500 + k));
    return b;
}

QByteArray skrivTurneringsfil(const std::array<LagPost, AntallLagposter>& lag,
                              const std::array<KampPost, AntallKampposter>& kamper)
{
    QByteArray out;
    out.reserve(TurneringsfilPoster * TurneringsfilPostlengde);
    // 500 team records and 599 match records are appended in file order, giving 74732 bytes.
    for (int r = 1; r <= 500; ++r)
        out += skrivLagPost(lag[r]);
    for (int k = 1; k <= 599; ++k)
        out += skrivKampPost(kamper[k]);
    return out;
}

std::optional<std::array<CupPost, AntallCupposter>> lesCupfil(const QByteArray& bytes)
{
    // Only exactly 34 x 66 = 2244 bytes are accepted.
    if (bytes.size() != CupfilPoster * CupfilPostlengde)
        return std::nullopt;
    std::array<CupPost, AntallCupposter> poster;
    for (int r = 1; r <= CupfilPoster; ++r)
        poster[r] = lesCupPost(bytes.constData() + (r - 1) * CupfilPostlengde);
    return poster;
}

QByteArray skrivCupfil(const std::array<CupPost, AntallCupposter>& poster)
{
    QByteArray out;
    out.reserve(CupfilPoster * CupfilPostlengde);
    for (int r = 1; r <= CupfilPoster; ++r)
        out += skrivCupPost(poster[r]);
    return out;
}

} // namespace kv
