#pragma once

// The drive, folder and file lists of the program's own file windows. Drives
// are the file system's roots and the mounted removable volumes; a folder list
// shows the folder with its parents above and its subfolders below; a file
// list shows the files of a folder that match a pattern, without regard to case.

#include <QComboBox>
#include <QListWidget>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

class MessageService;

class Stasjonsliste : public QComboBox {
    Q_OBJECT
public:
    explicit Stasjonsliste(QWidget* parent = nullptr);

    // The drives offered: "/" and the mounted volumes under /media, /mnt and /run/media.
    static QStringList stasjoner();
    // Selects the drive that holds folder, without a signal.
    void settStasjonFor(const QString& mappe);
    QString stasjon() const;

signals:
    // The user chose another drive.
    void stasjonValgt(const QString& rot);
};

class Mappeliste : public QListWidget {
    Q_OBJECT
public:
    explicit Mappeliste(QWidget* parent = nullptr);

    QString mappe() const { return m_mappe; }
    // Moves to folder and lists it again; false (nothing changes) when the
    // folder cannot be read.
    bool settMappe(const QString& mappe);
    void oppdater();

signals:
    void mappeEndret(const QString& mappe);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void apneValgt();
    QString m_mappe;
};

class Filliste : public QListWidget {
    Q_OBJECT
public:
    explicit Filliste(QWidget* parent = nullptr);

    QString mappe() const { return m_mappe; }
    void settMappe(const QString& mappe);
    QString monster() const { return m_monster; }
    // One pattern or several separated by ";" ("*.bcd", "Vinter*").
    void settMonster(const QString& monster);
    QString valgtFil() const;
    void oppdater();

    static bool passer(const QString& filnavn, const QString& monster);

signals:
    // The list moved to another folder.
    void mappeEndret(const QString& mappe);

private:
    QString m_mappe;
    QString m_monster = QStringLiteral("*.*");
};

// The controls that the open and save-as windows share: the name box, the path,
// the file, folder and drive lists and the OK/Cancel pair (index 0 and 1), made
// as children of owner with their names and tied together: the folder list leads,
// the path, file list and drive follow it, and a file picked by click or arrow
// key goes into the name box.
struct Filvelger {
    QLineEdit* TextBox;
    QLabel* PathSpec;
    Filliste* FileListBox;
    Mappeliste* DirsBox;
    Stasjonsliste* DriveDropDown;
    QPushButton* SSCommand1[2];
};
Filvelger lagFilvelger(QWidget* owner);

// The open windows' layout of those controls on owner: the name box and the path
// above the file and folder lists, OK/Cancel below the files and the drive list
// below the folders.
QGridLayout* leggFilvelger(QWidget* owner, const Filvelger& f);

// A drive chosen in the drive list: the folder list moves to its root, or the
// failure is shown and the drive list goes back to the current folder's drive.
void velgStasjon(Mappeliste* mapper, Stasjonsliste* stasjoner, MessageService& msg, const QString& rot);

// A folder path as the windows keep it: absolute, without a trailing separator
// (except the root).
QString rensMappe(const QString& mappe);

} // namespace kv
