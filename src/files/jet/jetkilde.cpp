/*
 * Reads Jet/Access files through libmdb and presents them as an ImportKilde. installerJetLeser
 * gives apneImportKilde a reader that opens the file and wraps the handle in JetKilde. From then
 * on JetKilde owns the handle and closes it in its destructor. The constructor sets how libmdb
 * writes dates and yes/no values as text, then reads the table catalogue that tabeller, finn and
 * rader all walk. rader binds one text buffer per column and fetches the table row by row. verdi
 * then turns each text back into a typed QVariant according to the column's type.
 */
#include "files/jet/jetkilde.h"

#include "files/importkilde.h"

#include <QDateTime>
#include <QFile>

#include <mdbtools.h>

namespace kv {

namespace {

class JetKilde : public ImportKilde {
public:
    explicit JetKilde(MdbHandle* mdb) : m_mdb(mdb)
    {
        // Dates come back in this pattern so that verdi can parse them with the matching Qt
        // format; changing one means changing the other.
        mdb_set_date_fmt(m_mdb, "%Y-%m-%d %H:%M:%S");
        // Yes/no values come back as numbers, which verdi compares with "1" and "-1".
        mdb_set_boolean_fmt_numbers(m_mdb);
        if (!mdb_read_catalog(m_mdb, MDB_TABLE)) {
            // A constructor that throws gets no destructor call, so the handle is closed here
            // before the throw.
            mdb_close(m_mdb);
            m_mdb = nullptr;
            throw DbException(DbError::CannotOpen, QStringLiteral("Cannot read the catalogue"));
        }
    }
    ~JetKilde() override
    {
        if (m_mdb)
            mdb_close(m_mdb);
    }

    QStringList tabeller() const override
    {
        QStringList out;
        for (unsigned i = 0; i < m_mdb->num_catalog; ++i) {
            auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(m_mdb->catalog, i));
            // Only user tables are listed, while finn matches any table by name, whatever its
            // kind.
            if (e->object_type == MDB_TABLE && mdb_is_user_table(e))
                out.append(QString::fromUtf8(e->object_name));
        }
        return out;
    }

    bool harTabell(const QString& tabell) const override { return finn(tabell) != nullptr; }

    Rows rader(const QString& tabell) const override
    {
        MdbCatalogEntry* e = finn(tabell);
        if (!e)
            throw DbException(DbError::TableMissing, QStringLiteral("Table not found: ") + tabell);
        MdbTableDef* t = mdb_read_table(e);
        if (!t)
            throw DbException(DbError::CannotOpen, QStringLiteral("Cannot read table ") + tabell);
        // Frees the table definition on every way out of rader, including the throws below.
        struct Frigjor {
            MdbTableDef* t;
            ~Frigjor() { mdb_free_tabledef(t); }
        } frigjor{t};
        if (!mdb_read_columns(t))
            throw DbException(DbError::CannotOpen, QStringLiteral("Cannot read the fields of ") + tabell);

        const unsigned n = t->num_cols;
        // A single list of column names is handed to every Row of the result.
        auto kolonner = std::make_shared<QStringList>();
        std::vector<int> typer(n);
        std::vector<QByteArray> buffere(n);
        std::vector<int> lengder(n);
        for (unsigned i = 0; i < n; ++i) {
            auto* c = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i));
            kolonner->append(QString::fromUtf8(c->name));
            typer[i] = c->col_type;
            // One byte more than libmdb's bind size leaves room for a closing zero after the
            // longest value.
            buffere[i] = QByteArray(static_cast<int>(m_mdb->bind_size) + 1, '\0');
            // libmdb numbers bound columns from 1, hence i + 1. After each fetch the buffer holds
            // the value's text and lengder[i] holds its length.
            mdb_bind_column(t, static_cast<int>(i) + 1, buffere[i].data(), &lengder[i]);
        }
        mdb_rewind_table(t);
        Rows out;
        while (mdb_fetch_row(t)) {
            QVariantList v;
            v.reserve(static_cast<int>(n));
            for (unsigned i = 0; i < n; ++i)
                v.append(verdi(typer[i], buffere[i].constData(), lengder[i]));
            out.emplace_back(kolonner, std::move(v));
        }
        return out;
    }

private:
    MdbCatalogEntry* finn(const QString& tabell) const
    {
        for (unsigned i = 0; i < m_mdb->num_catalog; ++i) {
            auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(m_mdb->catalog, i));
            if (e->object_type == MDB_TABLE && tabell.compare(QString::fromUtf8(e->object_name), Qt::CaseInsensitive) == 0)
                return e;
        }
        return nullptr;
    }

    static QVariant verdi(int type, const char* data, int len)
    {
        // A negative length is read as an empty value.
        const QByteArray b(data, std::max(0, len));
        switch (type) {
        case MDB_BOOL:
            // A yes/no field of these files holds no null; an empty value reads as no.
            return QVariant(b.trimmed() == "1" || b.trimmed() == "-1");
        default:
            break;
        }
        // A value with no text, such as a null field, becomes a null QVariant for every type
        // except yes/no.
        if (len <= 0)
            return {};
        const QString s = QString::fromUtf8(b);
        switch (type) {
        case MDB_BYTE:
        case MDB_INT:
        case MDB_LONGINT:
            // Text that is not a number reads as 0, as toLongLong returns.
            return QVariant(s.trimmed().toLongLong());
        case MDB_FLOAT:
        case MDB_DOUBLE:
        case MDB_MONEY:
        case MDB_NUMERIC:
            // A decimal comma is accepted, so "12,5" reads as 12.5.
            return QVariant(QString(s.trimmed()).replace(u',', u'.').toDouble());
        case MDB_DATETIME: {
            const QDateTime dt = QDateTime::fromString(s.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            // A date that does not fit the pattern set in the constructor is kept as text.
            return dt.isValid() ? QVariant(dt) : QVariant(s);
        }
        case MDB_TEXT:
        case MDB_MEMO:
            return QVariant(s);
        default:
            return {}; // pictures and other binary values are not imported
        }
    }

    MdbHandle* m_mdb;
};

} // namespace

void installerJetLeser()
{
    settJetLeser([](const QString& path) -> std::unique_ptr<ImportKilde> {
        // encodeName gives the path in the file system's own encoding for libmdb.
        MdbHandle* mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
        if (!mdb)
            throw DbException(DbError::CannotOpen, QStringLiteral("Cannot open: ") + path, DbCause::Unknown, path);
        return std::make_unique<JetKilde>(mdb);
    });
}

} // namespace kv
