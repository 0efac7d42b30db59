#include "cases/datalist/ListRows.h"

#include <algorithm>

#include "cases/datalist/ListSheets.h"
#include "cases/search/CaseDates.h"
#include "cases/search/CaseListLayout.h"
#include "cases/search/CaseStream.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza::datalist {

namespace {

// Bound values per statement stay under the engine's limit of 999.
constexpr int kMaxParams = 900;
constexpr int kItemKey = 100000; // 頁番号 × kItemKey + 値番号

const QString kKeyNames[] = {QStringLiteral("k1"), QStringLiteral("k2"), QStringLiteral("k3"), QStringLiteral("k4")};

} // namespace

// ---- ListCase

QString ListCase::text(int f) const {
    return m_header ? Nz_Str(m_header[f]) : QString();
}

double ListCase::number(int f) const {
    return m_header ? Nz_Num(m_header[f]) : 0;
}

QString ListCase::textByName(const QString &name) const {
    const auto it = m_shape->byName.constFind(name);
    return it == m_shape->byName.cend() ? QString() : text(*it);
}

std::optional<double> ListCase::V(int page, int item) const {
    const int s = m_shape->vSlots.at(page, item);
    if (s < 0 || !m_hasV[s])
        return std::nullopt;
    return m_v[s];
}

std::optional<double> ListCase::T(int page, int item) const {
    const int s = m_shape->tSlots.at(page, item);
    if (s < 0 || !m_hasT[s])
        return std::nullopt;
    return m_t[s];
}

// ---- ListRowReader

ListRowReader::ListRowReader(Database &db, const QString &header, const QString &values, const QString &codes,
                             const ListReadPlan &plan)
    : m_db(db), m_header(header), m_values(values), m_codes(codes), m_plan(plan), m_shape(plan),
      m_block(kMaxParams / (plan.keyFields + 1)) {
    const TableDef def = db.GetTableDef(header);
    QStringList select;
    for (int f = 0; f < int(plan.fields.size()); ++f) {
        const QString name = QString::fromUtf16(plan.fields[f]);
        select << (def.field(name) ? QStringLiteral("h.[%1]").arg(name) : QStringLiteral("NULL"));
    }
    m_headerSelect = select.join(QStringLiteral(", "));
}

ListCaseShape::ListCaseShape(const ListReadPlan &plan) : vSlots(plan.values), tSlots(plan.codes) {
    for (int f = 0; f < int(plan.fields.size()); ++f)
        byName.insert(QString::fromUtf16(plan.fields[f]), f);
}

ListSlots::ListSlots(std::span<const ListItemRef> items) {
    for (const ListItemRef &r : items) {
        m_pages = std::max(m_pages, r.page + 1);
        m_width = std::max(m_width, r.item + 1);
    }
    m_slot.assign(size_t(m_pages) * size_t(m_width), -1);
    for (int i = 0; i < int(items.size()); ++i)
        m_slot[size_t(items[i].page * m_width + items[i].item)] = i;
}

QString ListRowReader::keyRows(int count) const {
    QString one = QStringLiteral("SELECT ? AS rn");
    for (int k = 0; k < m_plan.keyFields; ++k)
        one += QStringLiteral(", ? AS ") + kKeyNames[k];
    QStringList rows{one};
    QString more = QStringLiteral("SELECT ?");
    for (int k = 0; k < m_plan.keyFields; ++k)
        more += QStringLiteral(", ?");
    for (int i = 1; i < count; ++i)
        rows << more;
    return QLatin1Char('(') + rows.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") AS k");
}

QVariantList ListRowReader::keyParams(std::span<const ListRowKey> block) const {
    QVariantList params;
    params.reserve(int(block.size()) * (m_plan.keyFields + 1));
    for (size_t i = 0; i < block.size(); ++i) {
        const ListRowKey &key = block[i];
        params << qlonglong(i);
        if (m_plan.keyFields == 2)
            params << key.text << key.n1;
        else
            params << key.cityNo << key.text << key.n1 << key.n2;
    }
    return params;
}

void ListRowReader::readBlock(std::span<const ListRowKey> block) {
    const int n = int(block.size());
    const int nf = int(m_plan.fields.size());
    m_fields.assign(size_t(n) * size_t(nf), QVariant());
    m_found.assign(size_t(n), 0);
    QString on;
    for (int k = 0; k < m_plan.keyFields; ++k)
        on += (k ? QStringLiteral(" AND h.[") : QStringLiteral("h.[")) + QString::fromUtf16(m_plan.fields[k]) +
              QStringLiteral("] = k.") + kKeyNames[k];
    const QVariantList params = keyParams(block);
    Recordset rs = m_db.OpenRecordset(QStringLiteral("SELECT k.rn, %1 FROM %2 INNER JOIN [%3] AS h ON %4")
                                          .arg(m_headerSelect, keyRows(n), m_header, on),
                                      RecordsetType::Snapshot, params);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const int i = int(Nz_Num(rs.Value(0)));
        if (i < 0 || i >= n || m_found[size_t(i)])
            continue; // a point key may have several rows: the first one counts, as a seek finds it
        m_found[size_t(i)] = 1;
        for (int f = 0; f < nf; ++f)
            m_fields[size_t(i) * size_t(nf) + size_t(f)] = rs.Value(f + 1);
    }
    readItems(m_values, m_plan.values, m_shape.vSlots, block, m_v, m_hasV);
    readItems(m_codes, m_plan.codes, m_shape.tSlots, block, m_t, m_hasT);
}

void ListRowReader::readItems(const QString &table, std::span<const ListItemRef> items, const ListSlots &slots,
                              std::span<const ListRowKey> block, std::vector<double> &out, std::vector<char> &has) {
    const size_t ni = items.size();
    out.assign(block.size() * ni, 0);
    has.assign(block.size() * ni, 0);
    if (ni == 0)
        return;
    QStringList wanted;
    for (const ListItemRef &r : items)
        wanted << QString::number(qint64(r.page) * kItemKey + r.item);
    const QString sql =
        QStringLiteral("SELECT k.rn, v.頁番号, v.値番号, v.値 FROM %1 INNER JOIN [%2] AS v ON v.管理１ = k.k1 AND "
                       "v.管理２ = k.k2 WHERE v.頁番号 * %3 + v.値番号 IN (%4)")
            .arg(keyRows(int(block.size())), table, QString::number(kItemKey), wanted.join(u','));
    Recordset rs = m_db.OpenRecordset(sql, RecordsetType::Snapshot, keyParams(block));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const int i = int(Nz_Num(rs.Value(0)));
        const int s = slots.at(int(Nz_Num(rs.Value(1))), int(Nz_Num(rs.Value(2))));
        if (i < 0 || i >= int(block.size()) || s < 0)
            continue;
        out[size_t(i) * ni + size_t(s)] = Nz_Num(rs.Value(3));
        has[size_t(i) * ni + size_t(s)] = 1;
    }
}

ListCase ListRowReader::caseAt(int i) const {
    ListCase c;
    c.m_shape = &m_shape;
    if (m_found[size_t(i)])
        c.m_header = m_fields.data() + size_t(i) * m_plan.fields.size();
    const size_t nv = m_plan.values.size(), nt = m_plan.codes.size();
    c.m_v = m_v.data() + size_t(i) * nv;
    c.m_hasV = m_hasV.data() + size_t(i) * nv;
    c.m_t = m_t.data() + size_t(i) * nt;
    c.m_hasT = m_hasT.data() + size_t(i) * nt;
    return c;
}

// ---- ListRowWriter

void ListRowWriter::text(int col, const QString &value) {
    m_sheet.SetText(col, m_row, value);
}

void ListRowWriter::number(int col, double value) {
    m_sheet.SetText(col, m_row, CStr(value));
}

void ListRowWriter::check(int col, bool ticked) {
    m_sheet.SetText(col, m_row, ticked ? QStringLiteral("1") : QStringLiteral("0"));
}

void WriteFieldCols(ListRowWriter &w, const ListCase &c, std::span<const ListFieldCol> cols) {
    for (const ListFieldCol &f : cols)
        w.text(f.col, c.text(f.field));
}

void WriteItemCols(ListRowWriter &w, const ListCase &c, std::span<const ListItemCol> cols) {
    for (const ListItemCol &i : cols)
        w.number(i.col, c.V(i.page, i.item));
}

// ---- ListMasterNames

ListMasterNames::Names ListMasterNames::load(const QString &file, const QString &field) {
    Names names;
    const QString path = ResolvePath(AddBackslash(folders().gszCaseMasterPath) + file);
    WithOpenDatabase(path, [&](Database &db) {
        try {
            Recordset rs =
                db.OpenRecordset(QStringLiteral("SELECT コード, [%1] FROM マスタ").arg(field), RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                const qint64 code = qint64(Nz_Num(rs.Value(0)));
                if (!names.contains(code))
                    names.insert(code, Nz_Str(rs.Value(1)));
            }
        } catch (const DbError &e) {
            names.clear(); // a master without the table or the field names nothing, and says so once for the fill
            ShowErrorBox(e, path);
        }
    });
    return names;
}

QString ListMasterNames::prefecture(double code) {
    if (!m_prefs)
        m_prefs = load(QStringLiteral("MST_002.MDB"), QStringLiteral("内容"));
    return m_prefs->value(qint64(code));
}

QString ListMasterNames::municipality(double prefCode, double cityCode) {
    const qint64 pref = qint64(prefCode);
    auto it = m_cities.find(pref);
    if (it == m_cities.end())
        it = m_cities.insert(
            pref, load(QStringLiteral("MST_003_") + VbFormat(prefCode, QStringLiteral("00")) + QStringLiteral(".MDB"),
                       QStringLiteral("印刷内容")));
    return it->value(qint64(cityCode));
}

// ---- text helpers

QString ListKanriText(const QString &kanri1, double kanri2) {
    return kanri1 + QStringLiteral("－") + CStr(kanri2);
}

QString ListCoordinate(double value) {
    return VbFormat(value, QStringLiteral("#0.0000000"));
}

QString ListPad(const QString &text, int n) {
    return PadText(text, n);
}

QString ListZeros(double value, int digits) {
    return ZeroPadded(value, digits);
}

void ListSortKeys(ListRowWriter &w, int first, const QString &kanri1, double kanri2, const QString &jirei,
                  double jireiNo, double city, const QString &location) {
    const QString kanri = ListPad(kanri1, 40) + ListZeros(kanri2, 6);
    const QString place = ListZeros(city, 3) + ListPad(location, 60);
    w.text(first, kanri + place);
    w.text(first + 1, ListPad(jirei, 20) + ListZeros(jireiNo, 6) + place);
    w.text(first + 2, place + kanri);
}

QString ListLocation(const ListCase &c, const QString &location) {
    return Mst_PrintText(true, c.V0(1, 2), c.V0(1, 3), location);
}

QString ListEraDate(const ListCase &c, const CaseDateItems &d) {
    return CaseDateText(CaseItemSource{[&](const QString &f) { return c.textByName(f); },
                                       [&](int p, int i) { return c.V(p, i); },
                                       [&](int p, int i) { return c.T(p, i); }},
                        d);
}

// ---- the rows of a kind's table

namespace {

QString SecretText(double publicFlag, bool quoted) {
    if (publicFlag == 9)
        return QStringLiteral("秘");
    if (quoted && publicFlag == 1)
        return QStringLiteral("Ｑ");
    return QString();
}

void WriteTableRow(ListRowWriter &w, const ListCase &c, const ListRowTable &t, ListMasterNames &names) {
    WriteFieldCols(w, c, t.texts);
    WriteItemCols(w, c, t.items);
    if (t.plan.keyFields != 2) {
        t.own(w, c);
        return;
    }
    const ListRowFields &f = t.fields;
    const ListRowCols &col = t.cols;
    const QString kanri1 = c.text(kKanri1Field);
    const double kanri2 = c.number(kKanri2Field);
    w.text(2, kanri1);
    w.number(3, kanri2);
    if (f.secret >= 0)
        w.text(4, SecretText(c.number(f.secret), f.quoted));
    QString location;
    if (f.location >= 0) {
        location = ListLocation(c, f.lot >= 0 ? c.text(f.location) + c.text(f.lot) : c.text(f.location));
        w.text(col.location, location);
    }
    if (col.survey)
        w.text(col.survey, ListEraDate(c, kSurveyDate));
    const double city = c.V0(1, 3);
    if (col.coordinates) {
        if (const auto lat = c.V(t.latitude.page, t.latitude.item))
            w.text(col.coordinates, ListCoordinate(*lat));
        if (const auto lon = c.V(t.longitude.page, t.longitude.item))
            w.text(col.coordinates + 1, ListCoordinate(*lon));
        const double pref = c.V0(1, 2);
        if (const QString name = names.prefecture(pref); !name.isEmpty())
            w.text(col.coordinates + 2, name);
        if (const QString name = names.municipality(pref, city); !name.isEmpty())
            w.text(col.coordinates + 3, name);
    }
    if (t.own)
        t.own(w, c);
    if (col.kanriText)
        w.text(col.kanriText, ListKanriText(kanri1, kanri2));
    if (col.sort)
        ListSortKeys(w, col.sort, kanri1, kanri2, c.text(f.jireiNo), c.V0(1, 4), city, location);
    if (col.code)
        w.number(col.code, c.T(1, 3));
}

} // namespace

void FillListRows(ListFill &fill, const ListRowTable &table) {
    ListRowReader reader(fill.db, fill.header, fill.values, fill.codes, table.plan);
    reader.run(fill.keys, [&](int i, const ListCase &c) {
        if (!c.hasHeader())
            return;
        ListRowWriter w(fill.sheet, fill.firstRow + i);
        WriteTableRow(w, c, table, fill.names);
    });
}

// ---- the rows of a single pass

void ListStreamRows::begin(GridModel &list) {
    m_redraw = list.ReDraw();
    list.SetReDraw(false);
}

void ListStreamRows::end(GridModel &list) {
    list.SetReDraw(m_redraw);
}

void ListStreamRows::row(GridModel &list, const CaseStream &c, CaseReader &, int row) {
    const ListReadPlan &plan = m_table.plan;
    if (m_fieldAt.empty()) {
        for (const char16_t *f : plan.fields)
            m_fieldAt.push_back(c.fieldIndex(QString::fromUtf16(f)));
        m_fields.resize(plan.fields.size());
        m_v.resize(plan.values.size());
        m_hasV.resize(plan.values.size());
        m_t.resize(plan.codes.size());
        m_hasT.resize(plan.codes.size());
    }
    for (size_t f = 0; f < m_fieldAt.size(); ++f)
        m_fields[f] = c.field(m_fieldAt[f]);
    const auto take = [](const CaseItems &items, std::span<const ListItemRef> refs, std::vector<double> &out,
                         std::vector<char> &has) {
        for (size_t i = 0; i < refs.size(); ++i) {
            const std::optional<double> v = items.at(refs[i].page, refs[i].item);
            has[i] = v.has_value();
            out[i] = v.value_or(0);
        }
    };
    take(c.values(), plan.values, m_v, m_hasV);
    take(c.codes(), plan.codes, m_t, m_hasT);
    ListCase lc;
    lc.m_shape = &m_shape;
    lc.m_header = m_fields.data();
    lc.m_v = m_v.data();
    lc.m_hasV = m_hasV.data();
    lc.m_t = m_t.data();
    lc.m_hasT = m_hasT.data();
    ListRowWriter w(list, row);
    WriteTableRow(w, lc, m_table, m_names);
}

// ---- the filler of the state's kind

void Jirei_Data_Disp(const DataListState &state, Database &db, GridModel &sheet, int firstRow,
                     std::span<const ListRowKey> keys) {
    if (!state.kind || keys.empty())
        return;
    const ListSheetKind *kind = ListSheetKindOf(state.kind);
    if (!kind)
        return;
    const auto pick = [](const QString &set, const char *own) { return set.isEmpty() ? QString::fromUtf8(own) : set; };
    ListFill f{db,
               sheet,
               firstRow,
               keys,
               pick(state.header, state.kind->header),
               pick(state.values, state.kind->values),
               pick(state.codes, state.kind->codes),
               {}};
    // One repaint after the fill instead of one per cell.
    const bool redraw = sheet.ReDraw();
    sheet.SetReDraw(false);
    struct Restore {
        GridModel &s;
        bool on;
        ~Restore() { s.SetReDraw(on); }
    } restore{sheet, redraw};
    kind->fill(f);
}

} // namespace doza::datalist
