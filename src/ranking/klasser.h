#pragma once

// The 29 ranking classes and their five groups. The first three text columns
// are the defaults of a class's Ranking_KlData row (the same rows the opening
// of a tournament writes); the last two are the class's entry in the class
// boxes and short lists and in the long list of its sport. Each column keeps
// its letter case as it stands ("Klasse 1 Renne (BC3)" beside "Klasse 1 renne").

#include <QString>

#include <array>

namespace kv {

struct Rankingklasse {
    int KlasseNr;
    const char* TypeSpill;  // "BOCCIA" or "CURLING"
    const char* KlasseType; // "SENIOR", "JUNIOR", "HERRER" or "DAMER"
    const char* KlasseNavn; // the default class name
    const char* kortTekst;  // class-box and short-list text
    const char* langTekst;  // long-list text

    QString typeSpill() const { return QString::fromUtf8(TypeSpill); }
    QString klasseType() const { return QString::fromUtf8(KlasseType); }
    QString klasseNavn() const { return QString::fromUtf8(KlasseNavn); }
    QString kort() const { return QString::fromUtf8(kortTekst); }
    QString lang() const { return QString::fromUtf8(langTekst); }
};

constexpr int AntallRankingklasser = 29;
// The rows of Ranking with this class number are the selection list.
constexpr int Utvalgsklasse = 99;

const std::array<Rankingklasse, AntallRankingklasser>& rankingklasser();
// The class of that number, or nullptr outside 1..29.
const Rankingklasse* rankingklasse(int klasseNr);

// The five groups, each with its class box (Combo1(index)) and group option.
enum class Klassegruppe { BocciaSenior = 0, BocciaJunior = 1, CurlingHerrer = 2, CurlingDamer = 3, CurlingJunior = 4 };

struct Gruppeomfang {
    Klassegruppe gruppe;
    int fra, til;        // the group's classes
    const char* sport;   // the sport box's text for the group
};

const std::array<Gruppeomfang, 5>& klassegrupper();
const Gruppeomfang& gruppe(Klassegruppe g);
// The group of a class; classes outside 1..29 count as Boccia senior.
Klassegruppe gruppeFor(int klasseNr);

} // namespace kv
