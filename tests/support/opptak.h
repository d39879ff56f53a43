#pragma once

// Comparing what a recorder kept (the operations of a printout, or anything
// else recorded in order) with what a test expects, both written as text lines
// one operation a line. On a mismatch the test fails with the first line that
// differs and a few lines around it on both sides.

#include <QString>
#include <QStringList>

namespace kvtest {

// Empty when the lists are equal; else a report: the first differing index,
// the count of each side when they differ in length, and the lines from
// kontekst before to kontekst after that index of both sides, the differing
// line marked.
QString linjeforskjell(const QStringList& faktisk, const QStringList& forventet, int kontekst = 3);

// Records a failure of the running test with that report; returns whether the
// lists were equal.
bool sammeLinjer(const QStringList& faktisk, const QStringList& forventet, const char* faktiskUttrykk,
                 const char* forventetUttrykk, const char* fil, int linje);

} // namespace kvtest

// Like QCOMPARE for recorded lines: fails the test, and returns from it, at the
// first line that differs.
#define KV_COMPARE_LINES(faktisk, forventet)                                                               \
    do {                                                                                                   \
        if (!kvtest::sammeLinjer((faktisk), (forventet), #faktisk, #forventet, __FILE__, __LINE__))        \
            return;                                                                                        \
    } while (false)
