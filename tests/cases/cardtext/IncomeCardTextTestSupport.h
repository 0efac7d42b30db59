#pragma once
// What the tests of the income cases' records share: a card filled with a distinct value in every place, the
// differences between two cards, and records made by hand.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <set>
#include <span>
#include <vector>

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/CaseCardStore.h"
#include "cases/cardtext/CardTextFrame.h"
#include "cases/cardtext/CaseCardText.h"
#include "common/TextFile.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "support/TestEnv.h"

using doza::U;

namespace doza::test {

// Inputs array(first .. last); for codes the array is null and `page` names the tab.
struct IncomeCardRange {
    const char *array;
    int first;
    int last;
    int page = 0;
};
// Grid cells rows first .. last of the columns of `cols`, of one kind.
enum class CellKind { Text, Number, Tick };
struct CellRange {
    const char *grid;
    int first;
    int last;
    unsigned cols;
    CellKind kind;
};

struct IncomeCardPlaces {
    std::span<const IncomeCardRange> texts;
    std::span<const IncomeCardRange> numbers;
    std::span<const IncomeCardRange> codes;
    std::span<const CellRange> cells;
};

// A distinct value in every place: texts "array-index", numbers from the array's last digit, codes by page,
// grid texts "cCrR", numbers 10 × row + column + .5, ticks "1" on odd rows and "0" on even ones.
inline void FillCard(CardBuffer &c, const IncomeCardPlaces &p) {
    for (const IncomeCardRange &r : p.texts)
        for (int i = r.first; i <= r.last; ++i)
            c.setText(r.array, i, QStringLiteral("%1-%2").arg(U(r.array).right(1)).arg(i));
    for (const IncomeCardRange &r : p.numbers)
        for (int i = r.first; i <= r.last; ++i)
            c.setNumber(r.array, i, U(r.array).right(1).toInt() * 1000 + i + 0.25);
    for (const IncomeCardRange &r : p.codes)
        for (int i = r.first; i <= r.last; ++i)
            c.setCode(i, r.page, r.page * 10000 + i);
    for (const CellRange &r : p.cells)
        for (int row = r.first; row <= r.last; ++row)
            for (int col = 1; col < 32; ++col)
                if (r.cols & (1u << col))
                    c.setCell(r.grid, col, row,
                              r.kind == CellKind::Text     ? QStringLiteral("c%1r%2").arg(col).arg(row)
                              : r.kind == CellKind::Number ? CellText(10 * row + col + 0.5)
                              : row % 2                    ? QStringLiteral("1")
                                                           : QStringLiteral("0"));
}

// The places where the two cards differ, as readable names.
inline QStringList CardDifferences(const CardBuffer &a, const CardBuffer &b, const IncomeCardPlaces &p) {
    QStringList out;
    for (const IncomeCardRange &r : p.texts)
        for (int i = r.first; i <= r.last; ++i)
            if (a.text(r.array, i) != b.text(r.array, i))
                out << QStringLiteral("%1(%2)").arg(U(r.array)).arg(i);
    for (const IncomeCardRange &r : p.numbers)
        for (int i = r.first; i <= r.last; ++i)
            if (a.number(r.array, i) != b.number(r.array, i))
                out << QStringLiteral("%1(%2)").arg(U(r.array)).arg(i);
    for (const IncomeCardRange &r : p.codes)
        for (int i = r.first; i <= r.last; ++i)
            if (a.code(i, r.page) != b.code(i, r.page))
                out << QStringLiteral("code(%1,%2)").arg(i).arg(r.page);
    for (const CellRange &r : p.cells)
        for (int row = r.first; row <= r.last; ++row)
            for (int col = 1; col < 32; ++col)
                if ((r.cols & (1u << col)) && a.cell(r.grid, col, row) != b.cell(r.grid, col, row))
                    out << QStringLiteral("%1[%2,%3]").arg(U(r.grid)).arg(col).arg(row);
    return out;
}

// A record made by hand: the key text, then item k as the bare number k (k = 2 .. count), so each place
// shows the position it was read from.
inline QString NumberedRecord(const QString &key, int count) {
    QStringList items{QLatin1Char('"') + key + QLatin1Char('"')};
    for (int k = 2; k <= count; ++k)
        items << QString::number(k);
    return items.join(u',') + QStringLiteral("\r\n");
}

// A card text file opened for reading, past its header.
struct CardTextReadBack {
    explicit CardTextReadBack(const QString &file) {
        EXPECT_TRUE(in.ReadOpenText(file));
        h = ReadCardTextHeader(in);
    }
    ClsTextFile in;
    CardTextHeader h;
};

// Runs `read`, which loads a record onto `card`: the kind's session says it is loading at every change, and no
// longer after.
template <class Read> void ExpectReadWhileLoading(CardBuffer &card, const CaseCardSession &session, Read read) {
    std::set<int> loading;
    card.setOnChanged([&](const CardAddress &) { loading.insert(session.loading); });
    read();
    card.setOnChanged({}); // the set is gone after the return
    EXPECT_EQ(loading, std::set<int>({1}));
    EXPECT_EQ(session.loading, 0);
}

// The rows listed from two records NumberedRecord made with the keys "K1" and "K2": both, the second in step.
inline void ExpectTwoNumberedRows(const std::vector<CaseCardListRow> &rows, const QString &what) {
    ASSERT_EQ(rows.size(), 2u) << qPrintable(what);
    EXPECT_EQ(rows[1].kanri1, U("K2")) << qPrintable(what);
    EXPECT_EQ(rows[1].kanri2, 2) << qPrintable(what);
}

// A test of one card text file in the test's folder.
class IncomeCardTextFileTest : public TestEnv {
protected:
    explicit IncomeCardTextFileTest(const char *name) : name_(QString::fromUtf8(name)) {}
    QString file() const { return path(name_); }
    // The lines of the file, decoded.
    QStringList lines() const { return FromCp932(readFile(name_)).split(QStringLiteral("\r\n")); }
    void writeRaw(const QString &text) const { writeFile(name_, ToCp932(text)); }
    // A file of the tag (the untagged header for "H10") with two records NumberedRecord makes, "K1" and "K2".
    void writeTwoNumbered(const char *tag, int count) const {
        const QString header = U(tag) == U("H10") ? U("2\r\n") : U("\"%1\",2\r\n").arg(U(tag));
        writeRaw(header + NumberedRecord(U("K1"), count) + NumberedRecord(U("K2"), count));
    }
    // The items of the one record `write` puts into a file of the current tag.
    template <class Write> QStringList writtenItems(Write write) const {
        ClsTextFile out;
        EXPECT_TRUE(out.WriteOpenText(file(), true));
        CardTextWriter(out).header(CardTextCurrentTag(), 1);
        write(out);
        out.CloseText();
        return lines()[1].split(u',');
    }

private:
    QString name_;
};

} // namespace doza::test
