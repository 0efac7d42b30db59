/*
 * Converts another program's table values into the wording of the point card and runs an import
 * row by row, so that a database error at one point doesn't stop the rest. ForeignTable holds a
 * whole table in memory, and its typed readers all go through one lookup by field name.
 * ImportTickedRows puts a PointImportFrame around the caller's function, which loads a card, fills
 * it and saves it. The frame changes application-wide settings, so loading and saving belong
 * inside its lifetime.
 */
#include "cases/points/import/PointImportRules.h"

#include <QDateTime>

#include "cases/points/PointEntry.h"
#include "common/Context.h"
#include "common/EraMaster.h"
#include "common/ErrorBox.h"
#include "platform/db/DbError.h"
#include "platform/db/ForeignMdb.h"
#include "platform/db/JetSql.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "shell/AppContext.h"

namespace doza {

namespace {

bool isBlank(const QString &value) {
    return RTrimBlanks(value).isEmpty();
}

} // namespace

double ImportNumber(const QVariant &value) {
    return Nz_Num(value);
}

QString ImportSupplyRule(const QString &value) {
    // Both tests together form the condition: "無し" and a blank give "無", any other text gives "有".
    return value.contains(u'無') || isBlank(value) ? QStringLiteral("無") : QStringLiteral("有");
}

QString ImportPavingRule(const QString &value, bool blankIsPaved) {
    const QString v = RTrimBlanks(value);
    // Compares the whole trimmed text, because "未舗装" also contains "舗装". A value that matches
    // neither is returned with its trailing blanks.
    if (v == QStringLiteral("舗装") || (blankIsPaved && v.isEmpty()))
        return QStringLiteral("有");
    if (v == QStringLiteral("未舗装"))
        return QStringLiteral("無");
    return value;
}

QString ImportStationRule(const QString &value) {
    return isBlank(value) ? value : RTrimBlanks(value) + QStringLiteral("駅");
}

QString ImportAreaRule(const QString &value, const QString &useDistrict, bool yearlyForms) {
    struct Form {
        const char16_t *form;
        const char16_t *yearlyForm; // the other spelling the yearly files use
        const char16_t *area;
    };
    static const Form forms[] = {
        {u"（都）", u"都", u"非線引都市計画区域"},
        {u"「調区」", u"調区", u"市街化調整区域"},
        {u"準都計", u"「準都計」", u"準都市計画区域"},
        {u"都計外", u"「都計外」", u"都市計画区域外"},
    };
    // Short forms must match exactly, without trimming. "都" gives "非線引都市計画区域" only with
    // yearlyForms; otherwise it falls through to the use district test below.
    for (const Form &f : forms)
        if (value == QStringView(f.form) || (yearlyForms && value == QStringView(f.yearlyForm)))
            return QString::fromUtf16(f.area);
    return isBlank(useDistrict) ? value : QStringLiteral("市街化区域");
}

QString ImportFireRule(const QString &value) {
    if (isBlank(value))
        return value;
    // The order of these tests matters. "準防火地域" contains "防火" as well, so "準防" has to be tried
    // first, and "無" comes before both so that a text such as "防火指定無" gives "無".
    if (value.contains(u'無'))
        return QStringLiteral("無");
    if (value.contains(QStringLiteral("準防")))
        return QStringLiteral("準防火地域");
    if (value.contains(QStringLiteral("防火")))
        return QStringLiteral("防火地域");
    return value;
}

bool ForeignTable::Read(const QString &path, const QString &table) {
    // Cleared first so that the object can be read into again; a failed read clears the rows once
    // more, dropping whatever the reader had already added.
    m_rows.clear();
    m_names.clear();
    if (!foreignMdb().ReadTable(path, table, m_rows)) {
        m_rows.clear();
        return false;
    }
    // The rows of one table share their fields; a stand-in reader may leave some out of a row.
    QHash<QString, bool> seen;
    // Goes through every row, not just the first, to catch fields that some rows lack. If two
    // spellings fold to the same name, the one met last is kept for the folded lookup.
    for (const QVariantMap &row : m_rows)
        for (auto it = row.keyBegin(); it != row.keyEnd(); ++it)
            if (!seen.contains(*it)) {
                seen.insert(*it, true);
                m_names.insert(FoldName(*it), *it);
            }
    return true;
}

QVariant ForeignTable::value(int row, const QString &field) const {
    if (row < 0 || row >= size())
        return {};
    const QVariantMap &r = m_rows[size_t(row)];
    // The exact spelling is tried first and the folded one only after it: a request for 番号１ on
    // rows that hold 番号1 misses here and is found through m_names.
    const auto exact = r.constFind(field);
    if (exact != r.constEnd())
        return *exact;
    return r.value(m_names.value(FoldName(field)));
}

QString ForeignTable::text(int row, const QString &field) const {
    return Nz_Str(value(row, field));
}

double ForeignTable::number(int row, const QString &field) const {
    return Nz_Num(value(row, field));
}

QDate ForeignTable::date(int row, const QString &field) const {
    return ImportDate(value(row, field));
}

void ReportUnreadableSource(const QString &path) {
    // The error object only supplies the content of the box; nothing is thrown, so callers have to
    // return by themselves.
    ShowErrorBox(DbError::make(dberr::Unrecognised, path), path);
}

QDate ImportDate(const QVariant &value) {
    if (value.isNull() || !value.isValid())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    // Ten characters are the width of yyyy/mm/dd, so a time behind the date is cut off:
    // "2020/01/05 0:00:00" is read as "2020/01/05".
    const QString text = Trim(value.toString()).left(10);
    for (const char *layout : {"yyyy/M/d", "yyyy-M-d"}) {
        const QDate d = QDate::fromString(text, QString::fromLatin1(layout));
        if (d.isValid())
            return d;
    }
    return {};
}

void ClearPointTimeBreakdown(PointCard &card) {
    ClearPointTimeRows(card);
    KJN_RecalcCard(card, false);
}

void ImportPriceTime::Set(PointCard &card, const PointImportRow &row) {
    // Whatever the master returns is remembered, also for a name it doesn't know, so each name
    // costs one lookup as long as this object lives.
    auto code = m_codes.constFind(row.eraName);
    if (code == m_codes.constEnd())
        code = m_codes.insert(row.eraName, Mst001_CodeByName(row.eraName));
    card.number[3] = double(*code);
    card.text[1] = row.eraName;
    card.number[4] = row.eraYear;
    card.number[5] = row.month;
    card.number[6] = row.price;
}

bool LoadImportedPoint(PointCard &card, const QString &kind, const PointKey &key) {
    // The key must be on the card before loading, since KJN_LoadCard gets no key of its own.
    card.current = key;
    card.setKeyInputs(key);
    card.mdbPath = PointDbPath(kind);
    const bool stored = KJN_LoadCard(card, kind, true, 0);
    if (!stored) {
        KJN_ClearCard(card, kind);
        // The check box survives a clear; a new point must not inherit the last point's confirmation.
        card.confirmed = false;
        // Set again after the clear, so that the new point is saved under its own key whatever the
        // clear removed.
        card.current = key;
        card.setKeyInputs(key);
    }
    return stored;
}

// The initialisers save both settings before the body changes them. Frames that are nested restore
// correctly, as the inner one ends first.
PointImportFrame::PointImportFrame() : m_batchMode(workFile().gvBatchMode), m_answer(appContext().giMsg1Answer) {
    workFile().gvBatchMode = 1;
    appContext().giMsg1Answer = 2; // overwrite without asking
}

// Also runs when an exception leaves the import, so batch mode can't outlast it.
PointImportFrame::~PointImportFrame() {
    workFile().gvBatchMode = m_batchMode;
    appContext().giMsg1Answer = m_answer;
}

PointImportTally ImportTickedRows(const GridModel &list, const PointImportProgress &progress,
                                  const std::function<bool(const PointImportRow &)> &importRow) {
    PointImportTally tally;
    const std::vector<int> ticked = TickedImportRows(list);
    const int total = int(ticked.size());
    PointImportFrame frame;
    for (int i = 0; i < total; ++i) {
        // An empty function means no progress is wanted. Three ticked rows report 0, 1 and 2 of 3
        // here, and 3 of 3 after the loop.
        if (progress)
            progress(i, total);
        bool saved = false;
        // Only database errors are absorbed, with the row counted as skipped; any other exception
        // ends the import.
        try {
            saved = importRow(ReadPointImportRow(list, ticked[size_t(i)]));
        } catch (const DbError &) {
            // that point stays as it was
        }
        // Each ticked row adds to exactly one count, so the two add up to the number of ticked
        // rows.
        ++(saved ? tally.saved : tally.skipped);
    }
    if (progress)
        progress(total, total);
    return tally;
}

QString PointImportDoneMessage(const PointImportTally &tally, const QString &kind) {
    // With 3 saved points of "公示地" the line reads "3 件の公示地を取り込みました。"; the line about skipped rows
    // is added only when there are some.
    QString message = PointImportDoneText() + QStringLiteral("\r\n\r\n") +
                      QStringLiteral("%1 件の%2を取り込みました。").arg(tally.saved).arg(kind);
    if (tally.skipped > 0)
        message += QStringLiteral("\r\n") + QStringLiteral("%1 件は取り込めませんでした。").arg(tally.skipped);
    return message;
}

void HandImportedPointToMaster(const PointCard &card) {
    PointCard &master = pointMasterCard();
    // Read before the assignment, which overwrites every member of the master card, this option
    // included.
    const bool option = master.alwaysAssign;
    master = card;
    master.alwaysAssign = option;
}

} // namespace doza
