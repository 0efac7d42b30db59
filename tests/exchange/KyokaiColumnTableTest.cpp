#include <gtest/gtest.h>

#include <QByteArrayView>
#include <QSet>
#include <QStringList>

#include "exchange/KyokaiFmt.h"
#include "platform/text/TextLiterals.h"

namespace doza {
extern const unsigned char kKyokaiColumnsTsv[];
extern const std::size_t kKyokaiColumnsTsvSize;
} // namespace doza

using namespace doza;

namespace {

// One row of the independent copy of the columns of the four files.
struct KyokaiExpectedColumn {
    int layout = 0;
    int column = 0;
    QString fieldName, colName, longName, fieldType;
    int length = 0, length2 = 0, sign = 0;
    bool keyFlag = false;
    QString maxValue, minValue;
    int smallNum = 0, naviNo = 0;
};

int kyokaiTsvInt(const QString &field) {
    bool ok = false;
    const int n = field.toInt(&ok);
    EXPECT_TRUE(ok) << field.toStdString();
    return n;
}

std::vector<KyokaiExpectedColumn> kyokaiExpectedColumns() {
    const QString text = QString::fromUtf8(
        QByteArrayView(reinterpret_cast<const char *>(kKyokaiColumnsTsv), qsizetype(kKyokaiColumnsTsvSize)));
    std::vector<KyokaiExpectedColumn> rows;
    for (const QString &line : text.split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList f = line.split(u'\t');
        EXPECT_EQ(f.size(), 14) << line.toStdString();
        if (f.size() != 14)
            continue;
        KyokaiExpectedColumn r;
        r.layout = kyokaiTsvInt(f[0]);
        r.column = kyokaiTsvInt(f[1]);
        r.fieldName = f[2];
        r.colName = f[3];
        r.longName = f[4];
        r.fieldType = f[5];
        r.length = kyokaiTsvInt(f[6]);
        r.length2 = kyokaiTsvInt(f[7]);
        r.sign = kyokaiTsvInt(f[8]);
        r.keyFlag = kyokaiTsvInt(f[9]) != 0;
        r.maxValue = f[10];
        r.minValue = f[11];
        r.smallNum = kyokaiTsvInt(f[12]);
        r.naviNo = kyokaiTsvInt(f[13]);
        rows.push_back(r);
    }
    return rows;
}

} // namespace

// Every column of the four files, field by field, against a copy made apart from the program's table; then each
// column is found again by its key, its name and its long name.
TEST(KyokaiColumnTable, EveryColumnMatchesTheIndependentCopy) {
    const std::vector<KyokaiExpectedColumn> rows = kyokaiExpectedColumns();
    struct Layout {
        int layout;
        const char *file;
        int count;
        int first, last;
    };
    for (const Layout l : {Layout{10, "HYOUTAKU_10.TXT", 46, 1, 46}, Layout{20, "HYOUTAKU_20.TXT", 204, 1, 204},
                           Layout{30, "HYOUTAKU_30.TXT", 150, 1, 150}, Layout{40, "HYOUTAKU_40.TXT", 81, 1, 81}}) {
        SCOPED_TRACE(l.file);
        ClsKyokaiFmt rec;
        // Another layout first: nothing of it may remain.
        ASSERT_TRUE(rec.InitClass(QString::fromLatin1(l.layout == 40 ? "HYOUTAKU_10.TXT" : "HYOUTAKU_40.TXT"), 1));
        ASSERT_TRUE(rec.InitClass(QString::fromLatin1(l.file), 3));
        ASSERT_EQ(rec.DataCnt(), l.count);
        QSet<int> seen;
        for (const KyokaiExpectedColumn &e : rows) {
            if (e.layout != l.layout)
                continue;
            SCOPED_TRACE(QStringLiteral("column %1 %2").arg(e.column).arg(e.colName).toStdString());
            EXPECT_TRUE(e.column >= l.first && e.column <= l.last);
            EXPECT_FALSE(seen.contains(e.column)) << "listed twice";
            seen.insert(e.column);
            const ColumnDef *col = rec.Column(e.column);
            ASSERT_NE(col, nullptr);
            EXPECT_EQ(rec.FieldName(e.column).toStdString(), e.fieldName.toStdString());
            EXPECT_EQ(rec.ColName(e.column).toStdString(), e.colName.toStdString());
            EXPECT_EQ(rec.LongName(e.column).toStdString(), e.longName.toStdString());
            EXPECT_EQ(rec.FieldType(e.column).toStdString(), e.fieldType.toStdString());
            EXPECT_EQ(rec.Length(e.column), e.length);
            EXPECT_EQ(col->Length2, e.length2);
            EXPECT_EQ(col->TypeSign, e.sign);
            EXPECT_EQ(col->ZeroFill, e.keyFlag);
            EXPECT_EQ(col->ColTitle.toStdString(), e.colName.toStdString());
            EXPECT_EQ(rec.MaxValue(e.column).toStdString(), e.maxValue.toStdString());
            EXPECT_EQ(rec.MinValue(e.column).toStdString(), e.minValue.toStdString());
            EXPECT_EQ(rec.SmallNum(e.column), e.smallNum);
            EXPECT_EQ(rec.NaviNo(e.column), e.naviNo);
            EXPECT_FALSE(col->NullPut);
            EXPECT_FALSE(col->Value.isValid()) << "no value before one is stored";
            for (const QString &key : {e.fieldName, e.colName, e.longName})
                EXPECT_EQ(rec.Column(key), col) << key.toStdString();
        }
        EXPECT_EQ(seen.size(), l.last - l.first + 1) << "every column of the range is listed";
    }
}

TEST(KyokaiColumnTable, CaseBlocksSitBetweenTheirNeighbours) {
    ClsKyokaiFmt rec;
    ASSERT_TRUE(rec.InitClass(QStringLiteral("HYOUTAKU_20.TXT"), 3));
    EXPECT_EQ(rec.ColName(17), U("原価・不適用理由"));
    EXPECT_EQ(rec.ColName(147), U("収益還元・算定方法区分"));
}

// Widths count full-width characters: a longer text keeps twice the width in Shift-JIS bytes, so half-width
// text keeps twice as many characters as the width.
TEST(KyokaiColumnTable, LongTextsAreCutToTwiceTheirWidthInBytes) {
    struct Case {
        const char *file;
        const char16_t *name;
        int column;
        int width;
    };
    const Case cases[] = {
        {"HYOUTAKU_20.TXT", u"ａ取引事例番号１", 18, 20}, {"HYOUTAKU_20.TXT", u"ｃ取引事例番号１", 104, 20},
        {"HYOUTAKU_30.TXT", u"公示地・地域名", 12, 6},    {"HYOUTAKU_30.TXT", u"基準地・地域名", 66, 6},
        {"HYOUTAKU_30.TXT", u"個別・内訳補足", 150, 40},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        ClsKyokaiFmt rec;
        ASSERT_TRUE(rec.InitClass(QString::fromLatin1(c.file), 3));
        rec.ClearData();
        const auto written = [&](const QString &value) {
            rec.SetCOLDATA(U(c.name), value);
            return rec.RecordLine().split(u',').value(c.column - 1);
        };
        EXPECT_EQ(written(QString(c.width + 1, QChar(0x3042))), u'"' + QString(c.width, QChar(0x3042)) + u'"');
        EXPECT_EQ(written(QString(2 * c.width + 5, u'x')), u'"' + QString(2 * c.width, u'x') + u'"');
        // Not longer than the width in characters: kept whole.
        EXPECT_EQ(written(QString(c.width, QChar(0x3042))), u'"' + QString(c.width, QChar(0x3042)) + u'"');
    }
}
