#pragma once

// The building blocks of the display windows: controls placed by their design
// positions in twips, optionally scaled with the window, and the standings and
// result grids with a fixed heading row and a fixed first column.

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QTableWidget>

#include <vector>

namespace kv {

// Pixels of a length in twips on a screen of 15 twips to the pixel.
int px(double twips);

// The design places of a window's controls. Applied at design size, each
// control stands where the window design puts it; scaled, positions and sizes
// follow the window's width and height and the fonts the smaller of the two.
class Twipsoppsett {
public:
    explicit Twipsoppsett(QSize designTwips) : m_design(designTwips) { }

    // punkt: the control's design font size (0 keeps its font).
    void legg(QWidget* w, const QRect& twips, double punkt = 0);
    // Gives a control another design place (a second layout).
    void flytt(QWidget* w, const QRect& twips);
    QRect designplass(const QWidget* w) const;
    QSize designstorrelse() const { return {px(m_design.width()), px(m_design.height())}; }
    // The area that scaling fits to the window (a layout that takes up less
    // than the window's design fills the window all the same).
    void settDesign(QSize twips) { m_design = twips; }

    void bruk(const QSize& flate, bool skaler);
    double skala() const { return m_skala; }

private:
    struct Post {
        QPointer<QWidget> w;
        QRect twips;
        double punkt = 0;
    };
    std::vector<Post> m_poster;
    QSize m_design;
    double m_skala = 1.0;
};

// A grid as the displays use it: row 0 the heading row, column 0 fixed, the
// columns' design widths in twips. Rows are added as cells; nothing scrolls.
class Visningsgrid : public QTableWidget {
    Q_OBJECT
public:
    struct Kolonne {
        int twips;
        Qt::Alignment justering;
        bool merke = false; // a column of head-to-head marks (merkekolonne)
    };
    // The narrow last column of the standings, which holds a team's
    // head-to-head mark ("*" where the mutual win ranks two level teams, "-"
    // where they drew) or nothing. A mark stands centred across its cell and
    // needs only its own width, the grid line beside it and a pixel
    // (Merkeluft), not a text's margins. The column asks that room for every
    // mark it may hold, whether one stands in it or not, so that a mark never
    // changes the grid's font.
    static Kolonne merkekolonne(int twips) { return {twips, Qt::AlignHCenter, true}; }
    Visningsgrid(const QString& navn, std::vector<Kolonne> kolonner, QWidget* parent);

    // Cells, text, the fixed cells with their text, and the grid lines.
    void settFarger(const QColor& celle, const QColor& tekst, const QColor& fast, const QColor& fastTekst,
                    const QColor& linjer);
    // The columns fill the grid's width in the proportions of their design widths.
    void settTilpass(bool tilpass);
    void settKolonner(std::vector<Kolonne> kolonner);
    // Rows of a fixed height in pixels (0: by the font).
    void settRadhoyde(int piksler);
    // The grid fills its area: its columns share the width, its rows the
    // height, in the largest font at which every row and every text fits.
    // The font follows each change of size and each refill.
    void settFyllFlate(bool fyll);
    bool fyllerFlate() const { return m_fyll; }
    // Chooses the font and row height for the rows the grid now holds.
    void fyllFlaten();
    // What a row, a cell and a mark need beyond their text.
    static constexpr int Radluft = 3;
    static constexpr int Cellluft = 8;
    static constexpr int Merkeluft = 2;

    // Empties the grid down to its heading row, whose cells are emptied too.
    void tomTilOverskrift();
    void settOverskrift(int kolonne, const QString& tekst);
    QString overskrift(int kolonne) const;
    void leggTilRad(const QStringList& celler);
    QString celle(int rad, int kolonne) const;
    // The rows below the heading.
    int datarader() const { return rowCount() - 1; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void settCelle(int rad, int kolonne, const QString& tekst);
    void tilpass();
    int radhoyde() const;
    void planleggFylling();

    std::vector<Kolonne> m_kolonner;
    int m_radhoyde = 0;
    bool m_tilpass = false;
    bool m_farget = false;
    bool m_fyll = false;
    bool m_fyller = false;
    bool m_planlagt = false;
    QColor m_celle, m_tekst, m_fast, m_fastTekst;
};

} // namespace kv
