#pragma once
// The topology six-file text set as the other system hands it over: the standard-lot file with its 219-field
// heading line and the comparison table (64-field heading), factor names (28), appraisers (8), sentences (12)
// and income prices (28), each with a heading line of its own width. Shared by the tests and the bench, so it
// needs nothing but Qt and the text layers.
#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <map>
#include <stdexcept>

#include "handover/lottext/StandardLotText.h"
#include "platform/text/Cp932.h"

namespace doza::test {

// A heading line of `count` fields.
inline QString TopoHeader(int count) {
    QStringList h;
    for (int i = 0; i < count; ++i)
        h << QStringLiteral("h%1").arg(i);
    return h.join(u',');
}

// One standard-lot line of `width` quoted fields: the headings given, every other field empty.
using TopoValues = std::map<QString, QString>;
inline QString TopoLine(const TopoValues &values, int width = kStandardLotFullColumns) {
    QStringList fields;
    const QStringList &headings = StandardLotHeadings();
    for (int c = 0; c < width; ++c) {
        const auto it = values.find(headings.value(c));
        fields << QStringLiteral("\"") + (it == values.end() ? QString() : it->second) + QStringLiteral("\"");
    }
    return fields.join(u',');
}

// A comparison-table line: slot title, district, kind, then label, code and data per grade, padded to 64.
struct TopoGrade {
    QString label, code;
};
inline QString TopoComparisonLine(const QString &slot, const QString &district, const QList<TopoGrade> &grades) {
    QStringList f{slot, district, QStringLiteral("種別")};
    for (int i = 0; i < 20; ++i) {
        if (i < grades.size())
            f << grades[i].label << grades[i].code << QString::number(100 - i);
        else
            f << QString() << QString() << QString();
    }
    f << QStringLiteral("9");
    return f.join(u',');
}

// A factor-name line: the district and its 27 slots; `slots` maps a slot's place (0 = 街路条件１ ... 26 =
// 交通接近条件９, the file's order) to the factor it holds.
inline QString TopoFactorLine(const QString &district, const QMap<int, QString> &slots) {
    QStringList f{district};
    for (int i = 0; i < 27; ++i)
        f << slots.value(i);
    return f.join(u',');
}

// A text in double quotes, so it may hold commas (these files carry no quote inside a text).
inline QString TopoQuoted(const QString &text) {
    return QStringLiteral("\"") + text + QStringLiteral("\"");
}

// An appraiser line: number, prefecture, name, office, telephone, facsimile, address, qualification.
inline QString TopoAppraiserLine(int no, int pref, const QString &name, const QString &office,
                                 const QString &address, int qualification) {
    return QStringList{QString::number(no), QString::number(pref), TopoQuoted(name), TopoQuoted(office),
                       QStringLiteral("t"), QStringLiteral("f"), TopoQuoted(address), QString::number(qualification)}
        .join(u',');
}

// A sentence record of twelve items; the reasons are quoted, so they may hold commas.
struct TopoSentence {
    QString lotNo, average, price, comparisonReason, costReason, standardReason, appraisedReason, market;
};
inline QString TopoSentenceRecord(const TopoSentence &s) {
    return QStringList{s.lotNo, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), s.average, s.price,
                       TopoQuoted(s.comparisonReason), TopoQuoted(s.costReason), TopoQuoted(s.standardReason),
                       QStringLiteral("9999"), TopoQuoted(s.appraisedReason), TopoQuoted(s.market)}
        .join(u',');
}

// An income line of 28 fields with the given ones set (by their place in the file).
inline QString TopoIncomeLine(const QMap<int, QString> &fields) {
    QStringList f;
    for (int i = 0; i < 28; ++i)
        f << fields.value(i);
    return f.join(u',');
}

// Shift-JIS lines ended by CR LF.
inline void WriteTopoFile(const QString &path, const QStringList &lines) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(("cannot write " + path).toStdString());
    f.write(ToCp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

// The data lines of each file of a set; every file gets its heading line of the right width.
struct TopoSet {
    QString prefix = QStringLiteral("市");
    QStringList standard, comparison, factors, appraisers, sentences, income;
};

// Writes the five files besides the standard-lot file into `folder`.
inline void WriteTopoOtherFiles(const QString &folder, const TopoSet &set) {
    QDir().mkpath(folder);
    const auto write = [&](const char16_t *name, const QString &heading, const QStringList &lines) {
        WriteTopoFile(folder + u'/' + set.prefix + QString::fromUtf16(name), QStringList{heading} + lines);
    };
    write(u"比準表.txt", TopoHeader(64), set.comparison);
    write(u"要因名.txt", TopoHeader(28), set.factors);
    write(u"評価員.txt", TopoHeader(8), set.appraisers);
    write(u"文書登録.txt", TopoHeader(12), set.sentences);
    write(u"収益価格.txt", TopoHeader(28), set.income);
}

// Writes all six files into `folder`; the path of the standard-lot file.
inline QString WriteTopoSet(const QString &folder, const TopoSet &set) {
    WriteTopoOtherFiles(folder, set);
    const QString standard = folder + u'/' + set.prefix + QStringLiteral("標準宅地.txt");
    WriteTopoFile(standard, QStringList{StandardLotHeadingLine(kStandardLotFullColumns)} + set.standard);
    return standard;
}

} // namespace doza::test
