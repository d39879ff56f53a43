/*
 * Builds one page of a result display from the chosen pools. gaSide lists the chosen pools in
 * ascending order in puljeliste, counts them and takes the highest as sistePulje. It then hands
 * the page to the routine for its window variant. Each routine fixes the start position and fills
 * the fields in order with the next listed pools that have rows. It then sets nyPosisjon for the
 * next page, which is 1 when the list ran out.
 */
#include "display/sidevandring.h"

namespace kv {

int antallFelt(Sidevariant v)
{
    switch (v) {
    case Sidevariant::VisResultater:
    case Sidevariant::VisResultat3:
        return 6;
    case Sidevariant::VisResultat4:
    case Sidevariant::VisResultat2:
        return 4;
    case Sidevariant::VisResultat1:
        return 3;
    }
    // Reached only for a value outside the listed variants, which then gets no fields.
    return 0;
}

namespace {

// The list entry at a position; 0 past the last chosen pool and past entry 50.
int oppslag(const Side& s, int posisjon)
{
    // Entries after antallValgte are zero from the array's initialisation, so 0 marks the end of
    // the list.
    return posisjon >= 1 && posisjon <= 50 ? s.puljeliste[posisjon] : 0;
}

bool harRader(const PuljeFlagg& medRader, int pulje)
{
    return pulje >= 0 && pulje <= 50 && medRader[pulje];
}

// Six grids; the start compared with the highest chosen pool number.
void seksTabeller(Side& s, const PuljeFlagg& medRader, int pos)
{
    int pulje;
    if (pos > 1) {
        pulje = oppslag(s, pos);
    } else {
        pulje = oppslag(s, 1);
        pos = 1;
    }
    // Compares a position with a pool number. Example: with pools 3 and 7 chosen, position 9
    // exceeds 7, so the page starts again at the first pool.
    if (pos > s.sistePulje) {
        pulje = oppslag(s, 1);
        pos = 1;
    }
    s.startPosisjon = pos;
    s.startPulje = pulje;
    for (Sidefelt& f : s.felt) {
        while (!harRader(medRader, pulje)) {
            ++pos;
            if (pulje > s.sistePulje) {
                s.nyPosisjon = pos;
                return;
            }
            pulje = oppslag(s, pos);
            // A zero entry means the list ended during the search: the next page starts at the
            // first pool and the remaining grids stay hidden.
            if (pulje == 0) {
                s.nyPosisjon = 1;
                return;
            }
        }
        f = {Feltvisning::Pulje, pulje, pos};
        ++pos;
        pulje = oppslag(s, pos);
        if (pulje == 0) {
            s.nyPosisjon = 1;
            return;
        }
    }
    s.nyPosisjon = pos;
}

// Six grids or four panels; the start compared with the end of the list.
// Fields not filled stay hidden.
void tilListeslutt(Side& s, const PuljeFlagg& medRader, int pos)
{
    // Positions of 1 and below and any past antallValgte start at the first pool.
    if (pos <= 1 || pos > s.antallValgte)
        pos = 1;
    int pulje = oppslag(s, pos);
    s.startPosisjon = pos;
    s.startPulje = pulje;
    for (Sidefelt& f : s.felt) {
        while (!harRader(medRader, pulje)) {
            ++pos;
            if (pos > s.antallValgte) {
                s.nyPosisjon = 1;
                return;
            }
            pulje = oppslag(s, pos);
        }
        f = {Feltvisning::Pulje, pulje, pos};
        ++pos;
        // Running past the last chosen pool right after a filled field sends the next page to
        // position 1; the remaining fields keep their default hidden state.
        if (pos > s.antallValgte) {
            s.nyPosisjon = 1;
            return;
        }
        pulje = oppslag(s, pos);
    }
    s.nyPosisjon = pos;
}

// The start of the panels with match results: the highest chosen pool number.
int panelstart(Side& s, int pos)
{
    if (pos <= 1 || pos > s.sistePulje)
        pos = 1;
    s.startPosisjon = pos;
    s.startPulje = oppslag(s, pos);
    return pos;
}

bool listeslutt(const Side& s, int pos)
{
    return pos > 50 || oppslag(s, pos) == 0;
}

void trePaneler(Side& s, const PuljeFlagg& medRader, int pos)
{
    pos = panelstart(s, pos);
    int pulje = s.startPulje;
    for (Sidefelt& f : s.felt) {
        // The panel is titled before the search and retitled at each step, so a search that ends
        // the list leaves it titled with the last pool it looked at.
        f = {Feltvisning::Tittel, pulje, pos};
        while (!harRader(medRader, pulje)) {
            ++pos;
            if (listeslutt(s, pos)) {
                s.nyPosisjon = 1;
                return;
            }
            pulje = oppslag(s, pos);
            f = {Feltvisning::Tittel, pulje, pos};
        }
        f.visning = Feltvisning::Pulje;
        ++pos;
        if (listeslutt(s, pos)) {
            s.nyPosisjon = 1;
            return;
        }
        pulje = oppslag(s, pos);
    }
    s.nyPosisjon = pos;
}

void firePanelerMedResultater(Side& s, const PuljeFlagg& medRader, int pos)
{
    pos = panelstart(s, pos);
    int pulje = s.startPulje;
    // Every panel starts as an empty frame, so a search that runs out leaves this panel and the
    // ones after it as frames.
    for (Sidefelt& f : s.felt)
        f = {Feltvisning::TomRamme, 0, 0};
    for (std::size_t i = 0; i < s.felt.size(); ++i) {
        while (!harRader(medRader, pulje)) {
            ++pos;
            if (listeslutt(s, pos)) {
                s.nyPosisjon = 1;
                return;
            }
            pulje = oppslag(s, pos);
        }
        s.felt[i] = {Feltvisning::Pulje, pulje, pos};
        ++pos;
        if (listeslutt(s, pos)) {
            // After a filled panel, the end of the list turns the following panels back to the
            // default hidden state.
            for (std::size_t j = i + 1; j < s.felt.size(); ++j)
                s.felt[j] = {};
            s.nyPosisjon = 1;
            return;
        }
        pulje = oppslag(s, pos);
    }
    s.nyPosisjon = pos;
}

} // namespace

Side gaSide(Sidevariant v, const PuljeFlagg& valgte, const PuljeFlagg& medRader, int posisjon, int sistePulje)
{
    Side s;
    s.felt.resize(std::size_t(antallFelt(v)));
    s.sistePulje = sistePulje;
    for (int p = 1; p <= 50; ++p) {
        if (valgte[p]) {
            // Pre-increment puts the first chosen pool at index 1 and leaves index 0 unused. The
            // loop runs in ascending order, so the last pool it assigns is the highest one, and it
            // replaces the sistePulje passed in.
            s.puljeliste[++s.antallValgte] = p;
            s.sistePulje = p;
        }
    }
    switch (v) {
    case Sidevariant::VisResultater:
        seksTabeller(s, medRader, posisjon);
        break;
    case Sidevariant::VisResultat3:
    case Sidevariant::VisResultat4:
        tilListeslutt(s, medRader, posisjon);
        break;
    case Sidevariant::VisResultat1:
        trePaneler(s, medRader, posisjon);
        break;
    case Sidevariant::VisResultat2:
        firePanelerMedResultater(s, medRader, posisjon);
        break;
    }
    return s;
}

} // namespace kv
