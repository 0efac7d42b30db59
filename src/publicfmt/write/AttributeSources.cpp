/*
 * Turns the rows of one transaction case into the columns of a shared 292-column record. The
 * constructor looks up the column paths and field names once and keeps their numbers, so that Fill
 * works by index for each case. Fill runs the first column table, then the correction block, then
 * the second table. One source, the time point, reads dates back from the record instead of the
 * rows, so the order of filling matters. The rows are borrowed for the length of one Fill call.
 */
#include "publicfmt/write/AttributeSources.h"

#include <QStringList>

#include <array>
#include <vector>

#include "cases/CaseKey.h"
#include "cases/CaseRows.h"
#include "cases/transaction/AllocationRemarks.h"
#include "common/EraDate.h"
#include "common/EraMaster.h"
#include "exchange/PubFmt2027.h"
#include "maps/MapCoords.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "publicfmt/PubNames.h"
#include "publicfmt/write/AttributeColumns.h"
#include "settings/unifiedcodes/UniCodeLists.h"

namespace doza {

namespace {

constexpr int kDetailItems = 12;
constexpr int kLineWidth = 200; // bytes of one line of the long notes

// The column of a path in the record's layout; -1 when the layout has none (a path mistyped here).
int columnOf(const ClsPubFmt2027 &record, const QString &path) {
    // Column numbers count from 1, so the entry at index 0 is column 1. This reads the layout, so
    // the record must be initialised before the first call.
    const std::vector<PubFmtColumn> &columns = record.Columns();
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].longName == path)
            return int(i) + 1;
    // The assertion speaks only in debug builds; otherwise -1 goes back and set() passes over that
    // column.
    Q_ASSERT_X(false, "AttributeRecordFiller", "a column path the layout lacks");
    return -1;
}

// Trailing blanks are cut before the comparison, so a padded field still matches. The answer
// decides the value page, the correction fields and the code list together.
bool isProspectiveLand(const QString &landKind) {
    const QString kind = RTrimBlanks(landKind);
    return kind == U("宅地見込地") || kind == U("宅地見込地（森林）");
}

// A table source resolved for the run: its column and the header field's column in the table.
struct ResolvedColumn {
    // Points into the table behind the span the constructor walked, so that table must outlive the
    // filler.
    const AttrColumn *def;
    int column;
    int field; // -1: none or not in the table
};

// The value pages of the time correction and standardization: page 4 for lots, page 5 for prospective land.
struct CorrectionItems {
    // The members below are item numbers within this page: the corrected price of a lot is page 4
    // item 7, that of prospective land page 5 item 6.
    int page;
    int timeRate, monthRate, standardRate, correctedPrice;
    std::array<int, 6> conditionSums; // street, access, environment, lot, administrative, other; -1 written as 0
};
constexpr CorrectionItems kLotItems{4, 4, 3, 6, 7, {8, 9, 10, 11, 12, 13}};
constexpr CorrectionItems kProspectiveItems{5, 4, 3, 5, 6, {-1, -1, -1, 7, 8, 9}};

// The correction-row fields of one detail item, for lots and for prospective land.
struct DetailFields {
    // Index 0 is for lots and 1 for prospective land, the same numbers as `kind` in
    // fillCorrection.
    int content[2], condition[2], wording[2];
};

} // namespace

struct AttributeRecordFiller::Impl {
    ClsPubFmt2027 &record;
    PubCodeLists codes;
    bool bothForLeasehold;
    std::vector<ResolvedColumn> first, second;
    // Entry 0 holds "0" only to make the index equal the column number; set() never writes it.
    std::vector<QString> keys; // "1" … "292": the record's keys by column number
    int landKindField, vacantLandRuikeiField;
    int contractDate, causeDate; // columns 107 and 108, read back by the time point
    // Columns 110 to 157.
    int timeRate, monthRate, slashFlag, slashRate, standardRate, correctedPrice;
    std::array<int, 6> conditionSums{};
    std::array<std::array<int, 3>, kDetailItems> detailColumns{}; // code, wording, rate
    int slashField;
    std::array<DetailFields, kDetailItems> detailFields{};
    ClsDate dates;
    CityPrintNames cities;

    // The case being filled.
    const AttributeCaseRows *rows = nullptr;
    int linesField = -1; // the field whose lines are held in `lines`
    QStringList lines;

    Impl(ClsPubFmt2027 &rec, const PubCodeLists &c, bool both) : record(rec), codes(c), bothForLeasehold(both) {}

    void set(int column, const QVariant &value) {
        if (column > 0)
            record.SetCOLDATA(keys[size_t(column)], value);
    }

    // A field the table lacks (-1), or one beyond the end of a short row, reads as an empty value
    // instead of reaching outside the row.
    QVariant headerValue(int field) const {
        const std::vector<QVariant> &v = rows->header.values;
        return field < 0 || size_t(field) >= v.size() ? QVariant() : v[size_t(field)];
    }
    QString headerText(int field) const { return Nz_Str(headerValue(field)); }
    QString correctionText(int field) const {
        if (!rows->correction || field < 0 || size_t(field) >= rows->correction->values.size())
            return QString();
        return Nz_Str(rows->correction->values[size_t(field)]);
    }
    // A case without a correction row gives 0 here, so its slash field counts as not struck out.
    double correctionNumber(int field) const {
        if (!rows->correction || field < 0 || size_t(field) >= rows->correction->values.size())
            return 0;
        return Nz_Num(rows->correction->values[size_t(field)]);
    }
    // A missing page or item becomes 0 and can't be told from a stored 0 afterwards.
    static double valueIn(const CaseValueRows &t, double page, double item) {
        const QVariant *v = t.valueOf(page, item);
        return v ? Nz_Num(*v) : 0;
    }
    double v(double page, double item) const { return valueIn(rows->values, page, item); }
    double w(double page, double item) const { return valueIn(rows->codes, page, item); }

    const QString &lineOf(int field, int line) {
        if (field != linesField) {
            lines = GET_BUN(RTrimBlanks(headerText(field)), kLineWidth);
            linesField = field;
        }
        static const QString none;
        return line >= 1 && line <= lines.size() ? lines.at(line - 1) : none;
    }

    // What a, b and c mean depends on the source: page and item for Value, Code and Coordinate, a
    // list number in a for Uni and Pub, items of page 1 for the era sources, and the line number
    // in a for Lines.
    QVariant valueOf(const ResolvedColumn &c) {
        const AttrColumn &d = *c.def;
        switch (d.src) {
        case AttrSrc::KeyText:
            return rows->key.kanri1;
        case AttrSrc::KeyNumber:
            return rows->key.kanri2;
        case AttrSrc::Text:
            return headerText(c.field);
        case AttrSrc::TrimmedText:
            return RTrimBlanks(headerText(c.field));
        case AttrSrc::JoinedText:
            // A Null stays a text: a plain text column holding Null cannot be written.
            return headerText(c.field).remove(QStringLiteral("\r\n"));
        case AttrSrc::HeaderNumber:
            return Nz_Num(headerValue(c.field));
        case AttrSrc::Value:
            return v(d.a, d.b);
        case AttrSrc::Code:
            return w(d.a, d.b);
        case AttrSrc::Uni:
            return UniNameToCode(codes.uni, d.a, headerText(c.field), QString(), d.b == 1);
        case AttrSrc::Pub:
            return PubNameToCode(codes.pub, d.a, headerText(c.field));
        case AttrSrc::EraDate:
            return EraDateNumber(dates, headerText(c.field), v(1, d.a), v(1, d.b), v(1, d.c));
        case AttrSrc::EraYear:
            return EraYearNumber(dates, headerText(c.field), v(1, d.a));
        case AttrSrc::Coordinate:
            return Val(Map_DegToE7(CStr(v(d.a, d.b))));
        case AttrSrc::CityName:
            return cities(v(1, 2), v(1, 3));
        case AttrSrc::VacantLand:
            // Item 13 is both part of the test and the value written; when the test says no, the
            // column gets 0.
            return NeedSarachiHosei(v(1, 12), v(1, 13), headerText(c.field), bothForLeasehold) ? v(1, 13) : 0.0;
        case AttrSrc::Circumstance:
            // The stored number is a difference from 100: -5 is written as 95, and a missing item
            // as 100.
            return 100 + v(1, 27);
        case AttrSrc::TimePoint: {
            // Both dates are read back from the record, so their columns must already hold this
            // case's values, or the dates of the case before would be used. A contract date of 0
            // gives way to the cause date.
            const double contract = Nz_Num(record.COLDATA(keys[size_t(contractDate)]));
            return contract > 0 ? contract : Nz_Num(record.COLDATA(keys[size_t(causeDate)]));
        }
        case AttrSrc::Lines:
            return lineOf(c.field, d.a);
        case AttrSrc::Fixed:
            // For this source `field` holds the text to write, not a field name, which is why the
            // constructor doesn't look it up.
            return QString::fromUtf16(d.field);
        }
        return QVariant();
    }

    void fillTable(const std::vector<ResolvedColumn> &columns) {
        for (const ResolvedColumn &c : columns)
            set(c.column, valueOf(c));
    }

    // Columns 110 to 157: the time correction and standardization of the lot or prospective-land page.
    void fillCorrection() {
        const bool prospective = isProspectiveLand(headerText(landKindField));
        const CorrectionItems &items = prospective ? kProspectiveItems : kLotItems;
        const double page = items.page;
        set(timeRate, v(page, items.timeRate));
        set(monthRate, v(page, items.monthRate));
        // Prospective land and a struck-out slash both give flag 0 and rate 100. Only a lot that
        // is not struck out gets flag 1 and its own rate, so page 4 can be fixed there.
        const bool struckOut = correctionNumber(slashField) == 1;
        set(slashFlag, prospective || struckOut ? 0.0 : 1.0);
        set(slashRate, prospective || struckOut ? 100.0 : v(4, 5));
        set(standardRate, v(page, items.standardRate));
        for (size_t i = 0; i < items.conditionSums.size(); ++i)
            set(conditionSums[i], items.conditionSums[i] < 0 ? 0.0 : v(page, items.conditionSums[i]));
        const int kind = prospective ? 1 : 0;
        const int list = prospective ? 1200 : 1000;
        // The rate of detail k is item 100 * k + 5 of the chosen page: 105 for the first, 1205 for
        // the twelfth.
        for (int k = 1; k <= kDetailItems; ++k) {
            const DetailFields &f = detailFields[size_t(k - 1)];
            const std::array<int, 3> &col = detailColumns[size_t(k - 1)];
            set(col[0], UniNameToCode(codes.uni, list, correctionText(f.content[kind]), correctionText(f.condition[kind])));
            set(col[1], correctionText(f.wording[kind]));
            set(col[2], v(page, 100 * k + 5));
        }
        set(correctedPrice, v(page, items.correctedPrice));
    }
};

AttributeRecordFiller::AttributeRecordFiller(ClsPubFmt2027 &record, const PubCodeLists &codes,
                                             const CaseRowTable &header, const CaseRowTable &correction,
                                             bool bothForLeasehold)
    : d(std::make_unique<Impl>(record, codes, bothForLeasehold)) {
    // Must come before the lookups below, which search the record's columns. A record that already
    // has 292 columns is not initialised again.
    if (record.DataCnt() != 292)
        record.InitClass(0, 3);
    for (int i = 0; i <= record.DataCnt(); ++i)
        d->keys.push_back(QString::number(i));
    const auto resolve = [&](std::span<const AttrColumn> defs, std::vector<ResolvedColumn> &out) {
        for (const AttrColumn &def : defs) {
            const bool headerField = def.field && def.src != AttrSrc::Fixed;
            out.push_back({&def, columnOf(record, QString::fromUtf16(def.path)),
                           headerField ? header.column(QString::fromUtf16(def.field)) : -1});
        }
    };
    resolve(AttributeColumnsFirst(), d->first);
    resolve(AttributeColumnsSecond(), d->second);
    d->landKindField = header.column(U("土地の種別"));
    d->contractDate = columnOf(record, U("[取引時点][契約日]"));
    d->causeDate = columnOf(record, U("[取引時点][登記原因日]"));

    d->timeRate = columnOf(record, U("[時点修正率]"));
    d->monthRate = columnOf(record, U("[月率変動率]"));
    d->slashFlag = columnOf(record, U("[建付減価][建付スラッシュ区分]"));
    d->slashRate = columnOf(record, U("[建付減価][補正率]"));
    d->standardRate = columnOf(record, U("[標準化補正率]"));
    // The same order as conditionSums in CorrectionItems; the two are paired by index.
    const char *const sums[] = {"街路条件計", "交通接近条件計", "環境条件計", "画地条件計", "行政条件計", "その他条件計"};
    for (size_t i = 0; i < std::size(sums); ++i)
        d->conditionSums[i] = columnOf(record, U("[標準化補正率][") + U(sums[i]) + U("]"));
    d->correctedPrice = columnOf(record, U("[補正後価格]"));
    d->slashField = correction.column(U("建付スラッシュ"));
    for (int k = 1; k <= kDetailItems; ++k) {
        // The record's paths number the details with two digits, the correction table's fields
        // without padding: detail 3 is "03" in the path and "3" in the field name.
        const QString nn = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        const QString item = U("[標準化補正率][詳細項目") + nn;
        d->detailColumns[size_t(k - 1)] = {columnOf(record, item + U("コード]")), columnOf(record, item + U("文言]")),
                                           columnOf(record, item + U("率]"))};
        const QString n = QString::number(k);
        DetailFields &f = d->detailFields[size_t(k - 1)];
        f.content[0] = correction.column(U("標準内容") + n);
        f.condition[0] = correction.column(U("標準条件") + n);
        f.wording[0] = correction.column(U("標準その他内容") + n);
        f.content[1] = correction.column(U("見込地標準内容") + n);
        f.condition[1] = correction.column(U("見込地標準条件") + n);
        f.wording[1] = correction.column(U("見込地標準その他内容") + n);
    }
}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
AttributeRecordFiller::~AttributeRecordFiller() = default;

void AttributeRecordFiller::Fill(const AttributeCaseRows &rows) {
    d->rows = &rows;
    // Field numbers are the same from case to case, so without this reset the note lines of the
    // previous case would be taken for the new one's.
    d->linesField = -1;
    d->fillTable(d->first);
    d->fillCorrection();
    d->fillTable(d->second);
    d->rows = nullptr;
}

} // namespace doza
