#pragma once

// The display windows of the program: each opened, brought forward or closed
// here, so that the settings windows and the main window's commands reach them
// by what they are rather than by looking for them. The settings windows
// belong to the main window; the public displays belong to no window, so that
// they stay on their screen while the main window is minimised, and they go
// with this registry, which goes with the main window. A closed window is
// gone, and the next opening loads it afresh. A display that the organiser
// closes gives the keyboard back to the window that started it.

#include <QObject>
#include <QPointer>

#include <array>
#include <initializer_list>

class QLineEdit;
class QWidget;

namespace kv {

struct AppState;
struct Puljevalgsvar;
class Hovedmeny2;
class Klokke;
class MessageService;
class VisReklame;
class VisReklame_Admin;
class VisResultat1;
class VisResultat2;
class VisResultat3;
class VisResultat4;
class VisResultat_Admin;
class VisResultater;
class VisTabell;

enum class Visning {
    VisResultater,
    VisResultat1,
    VisResultat2,
    VisResultat3,
    VisResultat4,
    VisReklame,
    VisTabell,
    VisResultat_Admin,
    VisReklame_Admin,
};

class Visningsvinduer : public QObject {
    Q_OBJECT
public:
    // eier: the window that owns the display windows (the main window), or none.
    Visningsvinduer(AppState& state, MessageService& meldinger, Klokke& klokke, QWidget* eier);
    ~Visningsvinduer() override;

    // The main window whose work windows the starts close, when there is one.
    void settHovedmeny(Hovedmeny2* h) { m_hovedmeny = h; }

    // The open window, or nullptr.
    QWidget* apent(Visning v) const;
    VisResultater* visResultaterApent() const;
    VisResultat3* visResultat3Apent() const;
    VisResultat4* visResultat4Apent() const;
    VisReklame* visReklameApent() const;

    // Closes the open ones of these windows (each runs its own closing).
    void lukk(std::initializer_list<Visning> vinduer);

    // Shows the window, loading it when it is not open; an open one is brought
    // forward and activated.
    VisResultater* visResultater();
    VisResultat1* visResultat1();
    VisResultat2* visResultat2();
    VisResultat3* visResultat3();
    VisResultat4* visResultat4();
    VisReklame* visReklame();
    VisTabell* visTabell();
    VisResultat_Admin* visAdmin();
    VisReklame_Admin* visReklameAdmin();

    // The main window's work windows of these names close (the result entry,
    // the match setup, the team entry and the change window).
    void lukkArbeidsvinduer(std::initializer_list<const char*> navn);

    // The answer to a typed pool range: the field shows the range as read and
    // the answer's messages are said; a range that chooses no pool keeps the
    // focus in its field, so that it can be put right at once.
    void visPuljevalgsvar(QLineEdit* felt, const Puljevalgsvar& svar);

    AppState& state() { return m_state; }
    MessageService& meldinger() { return m_meldinger; }
    Klokke& klokke() { return m_klokke; }

private:
    template <class W> W* vis(Visning v);
    void visningLukket(Visning v);

    AppState& m_state;
    MessageService& m_meldinger;
    Klokke& m_klokke;
    QPointer<QWidget> m_eier;
    Hovedmeny2* m_hovedmeny = nullptr; // owns these windows
    std::array<QPointer<QWidget>, 9> m_vinduer;
    // The window that each open display was started from.
    std::array<QPointer<QWidget>, 9> m_startere;
};

} // namespace kv
