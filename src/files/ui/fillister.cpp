/*
 * Builds the drive, folder and file pickers of the file windows and wires them so the folder list
 * leads. A folder change in Mappeliste emits mappeEndret, which sets the path label and moves
 * Filliste. Filliste's own mappeEndret moves the folder list back and selects the matching drive.
 * The round trip ends because neither settMappe signals again for an unchanged folder. Every path
 * passes through rensMappe, so the lists and the drive roots compare paths in one spelling.
 */
#include "files/ui/fillister.h"

#include "app/messageservice.h"
#include "shell/ui/vinduhjelp.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QStyle>

#include <cerrno>
#include <cstring>
#include <dirent.h>

namespace kv {

QString rensMappe(const QString& mappe)
{
    // An empty path stays empty rather than becoming the current folder, so Mappeliste::settMappe
    // can refuse it.
    if (mappe.isEmpty())
        return QString();
    // A relative path is made absolute against the current folder and cleaned: "/home/a/../b//"
    // becomes "/home/b". The root keeps its "/".
    QString p = QDir::cleanPath(QDir(mappe).absolutePath());
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    return p;
}

// ---- drives

Stasjonsliste::Stasjonsliste(QWidget* parent) : QComboBox(parent)
{
    addItems(stasjoner());
    // activated fires only for a choice made by the user, not for setCurrentIndex, so
    // settStasjonFor never causes stasjonValgt.
    connect(this, &QComboBox::activated, this, [this](int i) { emit stasjonValgt(itemText(i)); });
}

QStringList Stasjonsliste::stasjoner()
{
    QStringList out;
    for (const QFileInfo& d : QDir::drives())
        out.append(rensMappe(d.absoluteFilePath()));
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        const QString rot = rensMappe(v.rootPath());
        const bool flyttbar = rot.startsWith(QLatin1String("/media/")) || rot.startsWith(QLatin1String("/mnt/"))
                              || rot.startsWith(QLatin1String("/run/media/"));
        if (flyttbar && v.isValid() && !out.contains(rot))
            out.append(rot);
    }
    return out;
}

void Stasjonsliste::settStasjonFor(const QString& mappe)
{
    const QString m = rensMappe(mappe);
    // The longest root holding the folder wins. For "/media/u/stick/x" both "/" and
    // "/media/u/stick" match, and the second is chosen. "/media/u/sticky" does not match
    // "/media/u/stick", since a separator must follow the root. With no match the index stays -1
    // and no drive is shown.
    int best = -1, lengde = -1;
    for (int i = 0; i < count(); ++i) {
        const QString rot = itemText(i);
        const bool under = m == rot || m.startsWith(rot.endsWith(u'/') ? rot : rot + u'/');
        if (under && rot.size() > lengde) {
            best = i;
            lengde = rot.size();
        }
    }
    const QSignalBlocker b(this);
    setCurrentIndex(best);
}

QString Stasjonsliste::stasjon() const
{
    return currentText();
}

// ---- folders

Mappeliste::Mappeliste(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A click only marks a folder; a double click (or Enter) opens it.
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { settMappe(i->data(Qt::UserRole).toString()); });
}

void Mappeliste::keyPressEvent(QKeyEvent* e)
{
    // Enter opens the marked folder and is not passed to the base class; other keys keep the
    // list's own handling.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        apneValgt();
        return;
    }
    QListWidget::keyPressEvent(e);
}

void Mappeliste::apneValgt()
{
    if (QListWidgetItem* i = currentItem())
        settMappe(i->data(Qt::UserRole).toString());
}

bool Mappeliste::settMappe(const QString& mappe)
{
    const QString m = rensMappe(mappe);
    const QDir d(m);
    if (m.isEmpty() || !d.exists() || !d.isReadable())
        return false;
    // Choosing the current folder again still relists it but sends no signal; this is what ends
    // the round trip with Filliste.
    const bool endret = m != m_mappe;
    m_mappe = m;
    oppdater();
    if (endret)
        emit mappeEndret(m_mappe);
    return true;
}

void Mappeliste::oppdater()
{
    clear();
    if (m_mappe.isEmpty())
        return;
    const QIcon apen = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon lukket = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The folder and its parents, the root first.
    QStringList kjede;
    // Walks up with cdUp, prepending each path, so "/home/u" gives "/", "/home", "/home/u"; it
    // stops at the root or when cdUp fails.
    for (QDir d(m_mappe);; ) {
        kjede.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    int niva = 0;
    QListWidgetItem* gjeldende = nullptr;
    for (const QString& p : kjede) {
        const QString navn = p == QLatin1String("/") ? p : QFileInfo(p).fileName();
        // Each level adds two blanks, so the chain of "/home/u" is indented 0, 2 and 4 and its
        // subfolders 6. The full path goes in UserRole because the shown text carries the indent.
        auto* i = new QListWidgetItem(apen, QString(2 * niva, u' ') + navn, this);
        i->setData(Qt::UserRole, p);
        gjeldende = i;
        ++niva;
    }
    QDir d(m_mappe);
    // QDir::Hidden is not set, so hidden folders are left out along with "." and "..".
    d.setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    d.setSorting(QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& f : d.entryInfoList()) {
        auto* i = new QListWidgetItem(lukket, QString(2 * niva, u' ') + f.fileName(), this);
        i->setData(Qt::UserRole, f.absoluteFilePath());
    }
    // The last chain item, the folder itself, is made current, so Enter on it simply relists it.
    setCurrentItem(gjeldende);
}

// ---- files

Filliste::Filliste(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

bool Filliste::passer(const QString& filnavn, const QString& monster)
{
    // A name box left empty lists every file, as no pattern at all does.
    if (monster.trimmed().isEmpty())
        return true;
    // Each ';'-separated part is tried in turn: "*.bcd;Vinter*" takes "a.BCD" and "VINTER.txt". A
    // pattern of only separators and blanks, such as " ; ", matches nothing.
    for (const QString& m : monster.split(u';', Qt::SkipEmptyParts)) {
        const QString t = m.trimmed();
        if (t.isEmpty())
            continue;
        // "*.*" takes names without a dot too: it stands for every file.
        if (t == QLatin1String("*.*") || t == QLatin1String("*"))
            return true;
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(
                                        t, QRegularExpression::UnanchoredWildcardConversion),
                                    QRegularExpression::CaseInsensitiveOption);
        // Anchoring makes the pattern cover the whole name, so "*.bcd" does not take "a.bcd.bak".
        const QRegularExpression hel(QRegularExpression::anchoredPattern(re.pattern()), re.patternOptions());
        if (hel.match(filnavn).hasMatch())
            return true;
    }
    return false;
}

void Filliste::settMappe(const QString& mappe)
{
    const QString m = rensMappe(mappe);
    // An unchanged folder is neither relisted nor signalled.
    if (m == m_mappe)
        return;
    m_mappe = m;
    oppdater();
    emit mappeEndret(m_mappe);
}

void Filliste::settMonster(const QString& monster)
{
    m_monster = monster;
    oppdater();
}

QString Filliste::valgtFil() const
{
    const QListWidgetItem* i = currentItem();
    // After each relist the current row is -1, so this stays empty until the user picks a file.
    return i && i->isSelected() ? i->text() : QString();
}

void Filliste::oppdater()
{
    clear();
    if (m_mappe.isEmpty())
        return;
    QDir d(m_mappe);
    // With QDir::Hidden and the dot test below, files hidden by an attribute are listed but names
    // beginning with '.' never are.
    d.setFilter(QDir::Files | QDir::Hidden);
    d.setSorting(QDir::Name | QDir::IgnoreCase);
    for (const QString& f : d.entryList()) {
        if (!f.startsWith(u'.') && passer(f, m_monster))
            addItem(f);
    }
    setCurrentRow(-1);
}

Filvelger lagFilvelger(QWidget* owner)
{
    // The widgets are children of owner. The lambdas copy f, that is its pointers, and use owner
    // as context, so the connections end with it.
    Filvelger f{};
    f.TextBox = new QLineEdit(owner);
    f.TextBox->setObjectName(QStringLiteral("TextBox"));
    f.TextBox->setAccessibleName(QStringLiteral("Filnavn"));
    f.PathSpec = new QLabel(owner);
    f.PathSpec->setObjectName(QStringLiteral("PathSpec"));
    f.FileListBox = new Filliste(owner);
    f.FileListBox->setObjectName(QStringLiteral("FileListBox"));
    f.FileListBox->setAccessibleName(QStringLiteral("Filer"));
    f.DirsBox = new Mappeliste(owner);
    f.DirsBox->setObjectName(QStringLiteral("DirsBox"));
    f.DirsBox->setAccessibleName(QStringLiteral("Kataloger"));
    f.DriveDropDown = new Stasjonsliste(owner);
    f.DriveDropDown->setObjectName(QStringLiteral("DriveDropDown"));
    f.DriveDropDown->setAccessibleName(QStringLiteral("Stasjoner"));
    for (int i = 0; i < 2; ++i) {
        f.SSCommand1[i] = new QPushButton(owner);
        f.SSCommand1[i]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
    }
    f.SSCommand1[0]->setDefault(true);

    QObject::connect(f.DirsBox, &Mappeliste::mappeEndret, owner, [f](const QString& m) {
        f.PathSpec->setText(m);
        f.FileListBox->settMappe(m);
    });
    QObject::connect(f.FileListBox, &Filliste::mappeEndret, owner, [f](const QString& m) {
        f.DirsBox->settMappe(m);
        f.DriveDropDown->settStasjonFor(m);
    });
    QObject::connect(f.FileListBox, &QListWidget::itemClicked, owner,
                     [f](QListWidgetItem* i) { f.TextBox->setText(i->text()); });
    // A file picked with the arrow keys is taken as a click is.
    QObject::connect(f.FileListBox, &QListWidget::itemSelectionChanged, owner, [f] {
        // A cleared selection gives an empty name and leaves the name box as it is.
        const QString valgt = f.FileListBox->valgtFil();
        if (!valgt.isEmpty())
            f.TextBox->setText(valgt);
    });
    return f;
}

QGridLayout* leggFilvelger(QWidget* owner, const Filvelger& f)
{
    auto* grid = new QGridLayout(owner);
    grid->addWidget(f.TextBox, 0, 0);
    grid->addWidget(f.PathSpec, 0, 1);
    grid->addWidget(f.FileListBox, 1, 0);
    grid->addWidget(f.DirsBox, 1, 1);
    auto* knapper = new QHBoxLayout;
    knapper->addWidget(f.SSCommand1[0]);
    knapper->addWidget(f.SSCommand1[1]);
    grid->addLayout(knapper, 2, 0);
    grid->addWidget(f.DriveDropDown, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Tab goes in the order the window is read, row by row: the name, the
    // files and folders, the buttons and the drives below them.
    tabRekke({f.TextBox, f.FileListBox, f.DirsBox, f.SSCommand1[0], f.SSCommand1[1], f.DriveDropDown});
    return grid;
}

void velgStasjon(Mappeliste* mapper, Stasjonsliste* stasjoner, MessageService& msg, const QString& rot)
{
    int feil = 0;
    // The folder is opened only to learn why it may be unreadable. errno from a failed opendir is
    // kept, or EIO if errno is 0.
    if (DIR* d = ::opendir(QFile::encodeName(rot).constData()))
        ::closedir(d);
    else
        feil = errno ? errno : EIO;
    // If the root opens but settMappe still refuses it, EIO's text is shown. The drive list then
    // goes back to the drive of the folder still listed.
    if (feil != 0 || !mapper->settMappe(rot)) {
        // The platform's description of the error, in a plain box.
        msg.show(MsgIcon::None, QString(), QString::fromLocal8Bit(std::strerror(feil ? feil : EIO)));
        stasjoner->settStasjonFor(mapper->mappe());
        return;
    }
    stasjoner->settStasjonFor(rot);
}

} // namespace kv
