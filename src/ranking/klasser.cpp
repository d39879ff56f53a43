/*
 * Holds the fixed table of the 29 ranking classes and the five class groups as function-local
 * statics, built on first call and shared by reference. Lookups go by class number: rankingklasse
 * indexes the table at klasseNr - 1, and gruppeFor scans the group ranges, which together cover
 * 1..29 without overlap. gruppe indexes the group array by the enum's value, so the array's order
 * must match the enum's.
 */
#include "ranking/klasser.h"

namespace kv {

const std::array<Rankingklasse, AntallRankingklasser>& rankingklasser()
{
    // Entry i sits at index i - 1, so rankingklasse relies on KlasseNr running 1..29 in order with
    // no gaps.
    static const std::array<Rankingklasse, AntallRankingklasser> klasser{{
        {1, "BOCCIA", "SENIOR", "Klasse 1 (BC1)", "1. Klasse 1 (BC1)", "1. Boccia/Senior Klasse 1 (BC1)"},
        {2, "BOCCIA", "SENIOR", "Klasse 1 (BC2)", "2. Klasse 1 (BC2)", "2. Boccia/Senior Klasse 1 (BC2)"},
        {3, "BOCCIA", "SENIOR", "Klasse 1 Renne (BC3)", "3. Klasse 1 renne (BC3)", "3. Boccia/Senior Klasse 1 renne (BC3)"},
        {4, "BOCCIA", "SENIOR", "Klasse 1 (BC4)", "4. Klasse 1 (BC4)", "4. Boccia/Senior Klasse 1 (BC4)"},
        {5, "BOCCIA", "SENIOR", "Klasse 2", "5. Klasse 2", "5. Boccia/Senior Klasse 2"},
        {6, "BOCCIA", "SENIOR", "Klasse 3", "6. Klasse 3", "6. Boccia/Senior Klasse 3"},
        {7, "BOCCIA", "SENIOR", "Klasse 3 S", "7. Klasse 3 S", "7. Boccia/Senior Klasse 3 S"},
        {8, "BOCCIA", "SENIOR", "Klasse 4", "8. Klasse 4", "8. Boccia/Senior Klasse 4"},
        {9, "BOCCIA", "SENIOR", "Klasse 5", "9. Klasse 5", "9. Boccia/Senior Klasse 5"},
        {10, "BOCCIA", "SENIOR", "Klasse Åpen", "10. Klasse Åpen", "10. Boccia/Senior Klasse Åpen"},
        {11, "BOCCIA", "JUNIOR", "Klasse 1 (BC1)", "11. Klasse 1 (BC1)", "11. Boccia/Junior Klasse 1 (BC1)"},
        {12, "BOCCIA", "JUNIOR", "Klasse 1 (BC2)", "12. Klasse 1 (BC2)", "12. Boccia/Junior Klasse 1 (BC2)"},
        {13, "BOCCIA", "JUNIOR", "Klasse 1 Renne (BC3)", "13. Klasse 1 renne (BC3)", "13. Boccia/Junior Klasse 1 renne (BC3)"},
        {14, "BOCCIA", "JUNIOR", "Klasse 1 (BC4)", "14. Klasse 1 (BC4)", "14. Boccia/Junior Klasse 1 (BC4)"},
        {15, "BOCCIA", "JUNIOR", "Klasse 2", "15. Klasse 2", "15. Boccia/Junior Klasse 2"},
        {16, "BOCCIA", "JUNIOR", "Klasse 3", "16. Klasse 3", "16. Boccia/Junior Klasse 3"},
        {17, "BOCCIA", "JUNIOR", "Klasse 3 S", "17. Klasse 3 S", "17. Boccia/Junior Klasse 3 S"},
        {18, "BOCCIA", "JUNIOR", "Klasse 4", "18. Klasse 4", "18. Boccia/Junior Klasse 4"},
        {19, "BOCCIA", "JUNIOR", "Klasse 5", "19. Klasse 5", "19. Boccia/Junior Klasse 5"},
        {20, "BOCCIA", "JUNIOR", "Klasse Åpen", "20. Klasse Åpen", "20. Boccia/Junior Klasse Åpen"},
        {21, "CURLING", "HERRER", "Klasse 1", "21. Klasse 1 Herrer", "21. Curling/Herrer Klasse 1"},
        {22, "CURLING", "HERRER", "Klasse 2", "22. Klasse 2 Herrer", "22. Curling/Herrer Klasse 2"},
        {23, "CURLING", "HERRER", "Klasse 3", "23. Klasse 3 Herrer", "23. Curling/Herrer Klasse 3"},
        {24, "CURLING", "HERRER", "Klasse Åpen", "24. Klasse åpen Herrer", "24. Curling/Herrer Klasse Åpen"},
        {25, "CURLING", "DAMER", "Klasse 1", "25. Klasse 1 Damer", "25. Curling/Damer Klasse 1"},
        {26, "CURLING", "DAMER", "Klasse 2", "26. Klasse 2 Damer", "26. Curling/Damer Klasse 2"},
        {27, "CURLING", "DAMER", "Klasse 3", "27. Klasse 3 Damer", "27. Curling/Damer Klasse 3"},
        {28, "CURLING", "DAMER", "Klasse Åpen", "28. Klasse åpen Damer", "28. Curling/Damer Klasse Åpen"},
        // The long list names the junior curling class "Klasse 5"; the class box and the database say Junior.
        {29, "CURLING", "JUNIOR", "Klasse Junior", "29. Klasse Junior", "29. Curling/Junior Klasse 5"},
    }};
    // This returns a reference to the static, and the const char* fields point at string literals,
    // so the texts live for the whole program.
    return klasser;
}

const Rankingklasse* rankingklasse(int klasseNr)
{
    // The range check keeps the index klasseNr - 1 inside the array. For example, 0 or 30 give
    // nullptr, and 29 gives index 28, the junior curling class.
    if (klasseNr < 1 || klasseNr > AntallRankingklasser)
        return nullptr;
    return &rankingklasser()[klasseNr - 1];
}

const std::array<Gruppeomfang, 5>& klassegrupper()
{
    // Ranges are inclusive and follow the class table: 1-10 and 11-20 are boccia, while 21-24,
    // 25-28 and 29 are curling.
    static const std::array<Gruppeomfang, 5> grupper{{
        {Klassegruppe::BocciaSenior, 1, 10, "BOCCIA"},
        {Klassegruppe::BocciaJunior, 11, 20, "BOCCIA"},
        {Klassegruppe::CurlingHerrer, 21, 24, "CURLING"},
        {Klassegruppe::CurlingDamer, 25, 28, "CURLING"},
        {Klassegruppe::CurlingJunior, 29, 29, "CURLING"},
    }};
    return grupper;
}

const Gruppeomfang& gruppe(Klassegruppe g)
{
    // The enum values 0..4 are the array positions; for example, CurlingDamer (3) gives the 25-28
    // range.
    return klassegrupper()[static_cast<int>(g)];
}

Klassegruppe gruppeFor(int klasseNr)
{
    // The first match wins, and the ranges do not overlap; for example, 27 falls only in 25-28 and
    // gives CurlingDamer.
    for (const Gruppeomfang& g : klassegrupper())
        if (klasseNr >= g.fra && klasseNr <= g.til)
            return g.gruppe;
    // Numbers outside every range, such as the selection class 99, fall back to the first group.
    return Klassegruppe::BocciaSenior;
}

} // namespace kv
