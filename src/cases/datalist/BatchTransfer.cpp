// 賃貸へ転送 and 間接へ転送: one mapping read in either direction.
#include "cases/datalist/BatchTransfer.h"

#include <QFileInfo>

#include "cases/CardBatchRun.h"
#include "cases/CaseCardSession.h"
#include "cases/CaseCardStore.h"
#include "cases/IndirectCard.h"
#include "cases/RentalCard.h"
#include "cases/datalist/BatchCommon.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/RecordHelpers.h"
#include "common/TextBytes.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/RentalCaseDb.h"
#include "platform/text/TextLiterals.h"

namespace doza::batch {

namespace {

// 賃貸事例１ ← 間接法１; the first seven are written into 間接法１ unchanged, the later ones cut to its fields.
constexpr TransferField kFields[] = {
    {"KEY和暦", "KEY和暦"},
    {"事例番号", "事例番号"},
    {"評価員", "評価員"},
    {"分科会", "分科会"},
    {"調査和暦", "調査和暦"},
    {"郵便検索", "郵便検索"},
    {"郵便番号", "郵便番号"},
    {"所在地番", "所在地番"},
    {"住居表示", "住居表示"},
    {"ビルアパート名", "所有者"},
    {"付近目標物", "付近の目標物"},
    {"土地の種別", "土地の種別"},
    {"水道", "水道"},
    {"ガス", "ガス"},
    {"下水道", "下水道"},
    {"事情の有無", "事情の有無"},
    {"事情の内容", "事情の内容"},
    {"建物用途", "用途"},
    {"構造", "構造"},
    {"その他構造", "その他構造"},
    {"建築和暦", "建築和暦"},
    {"駅前区分", "街路駅前区分"},
    {"接面状況", "接面状況"},
    {"最寄り駅線", "最寄り駅線"},
    {"最寄り駅", "最寄り駅"},
    {"最寄り駅方位", "最寄り駅方位"},
    {"最寄りバス停", "最寄りバス停"},
    {"最寄りバス停方位", "最寄りバス停方位"},
    {"周辺利用状況", "隣接不動産"},
    {"区域区分", "区域区分"},
    {"用途地域", "主たる用途地域"},
    {"付近標準地", "付近標準地"},
    {"付近基準地", "付近基準地"},
};
constexpr int kFieldsAsTheyAre = 7;

// (rental page, index) ← (indirect page, index), `count` consecutive indexes. Page 3's rents (3, 0) and (3, 1)
// have no source: the rental card computes them from its per-㎡ rents whenever it loads the case.
constexpr TransferRows kValueRows[] = {
    {1, 1, 1, 1, 7},
    {1, 15, 4, 6},
    {1, 16, 4, 5},
    {1, 17, 4, 809, 1, true},
    {1, 21, 4, 812, 1, true},
    {1, 23, 4, 813, 1, true},
    {1, 25, 1, 14},
    {2, 0, 1, 12, 2},
    {2, 2, 1, 11},
    {2, 3, 1, 8, 2},
    {2, 5, 3, 0, 3},
    {2, 8, 2, 0},
    {2, 9, 2, 2},
    {2, 10, 2, 4},
    {2, 11, 3, 18, 4},
    {2, 15, 1, 15, 8},
    {3, 2, 8, 3, 4},
};
constexpr TransferRows kCodeRows[] = {
    {1, 1, 1, 1, 5}, {1, 7, 1, 30}, {1, 12, 1, 10}, {1, 24, 2, 21, 3}, {1, 28, 1, 17}, {2, 2, 1, 12},
    {2, 4, 1, 11},   {2, 6, 2, 2},  {2, 7, 3, 4},   {2, 10, 2, 10},    {2, 12, 2, 13}, {2, 15, 3, 13, 2},
};

// The rows a transfer writes into the target: page and the range of 値番号.
struct WrittenRange {
    int page, first, last;
};
constexpr WrittenRange kRentalValues[] = {{1, 1, 25}, {2, 0, 22}, {3, 0, 5}};
constexpr WrittenRange kRentalCodes[] = {{1, 1, 29}, {2, 0, 18}};
constexpr WrittenRange kIndirectValues[] = {{1, 1, 22}, {2, 0, 9}, {3, 0, 23}, {4, 0, 22}, {8, 0, 12}};
constexpr WrittenRange kIndirectCodes[] = {{1, 1, 30}, {2, 0, 24}, {3, 0, 25}};

// A new rental header's texts that the mapping does not set.
constexpr const char *kRentalEmptyTexts[] = {
    "階層１",     "階層２",   "方位",       "間取り",   "賃貸和暦", "契約用途", "契約用途他", "契約賃貸",
    "契約賃貸他", "契約内装", "契約内装他", "自然環境", "設備他",   "品等",     "建築区分",   "特記事項"};

Recordset OpenIdx1(Database &db, const QString &table) {
    Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    return rs;
}

// The source (page, index) of a target row, when the mapping has one.
std::optional<std::pair<int, int>> SourceOf(std::span<const TransferRows> rows, TransferTo to, int page, int index) {
    for (const TransferRows &r : rows) {
        if (to == TransferTo::Indirect && r.toRentalOnly)
            continue;
        const int tp = to == TransferTo::Rental ? r.rentalPage : r.indirectPage;
        const int ti = to == TransferTo::Rental ? r.rentalIndex : r.indirectIndex;
        if (page == tp && index >= ti && index < ti + r.count) {
            const int sp = to == TransferTo::Rental ? r.indirectPage : r.rentalPage;
            const int si = to == TransferTo::Rental ? r.indirectIndex : r.rentalIndex;
            return std::pair{sp, si + index - ti};
        }
    }
    return std::nullopt;
}

// Every written row of one table: the mapped source item, else a found row's own 値 or 0 for an added row.
template <class Read>
void WriteRows(Recordset &rows, const CaseKey &key, std::span<const WrittenRange> ranges,
               std::span<const TransferRows> mapping, TransferTo to, Read &&read) {
    for (const WrittenRange &range : ranges)
        for (int index = range.first; index <= range.last; ++index) {
            if (const auto source = SourceOf(mapping, to, range.page, index))
                SetCaseRow(rows, key, range.page, index, read(source->first, source->second), true);
            else if (!CaseRowValue(rows, key, range.page, index))
                SetCaseRow(rows, key, range.page, index, 0, true);
        }
}

// InitRecordFields: texts and memos whose default is the empty text get it, every other field whose default
// reads as 0 gets 0.
void InitRecordFields(Database &db, Recordset &rs, const QString &table) {
    for (const FieldDef &f : db.GetTableDef(table).fields) {
        const bool text = f.type == DbType::Text || f.type == DbType::Memo;
        const QString def = f.defaultValue.isNull() ? QString() : f.defaultValue.toString();
        if (text && def.isEmpty())
            rs.SetValue(f.name, QString());
        else if (!text && Val(def) == 0)
            rs.SetValue(f.name, 0.0);
    }
}

// SetFieldValue: a text the leading part that fits the field in Shift-JIS bytes, any other field the number.
void SetFieldValue(Recordset &rs, const QString &field, const QVariant &value) {
    const int ordinal = rs.FieldIndex(field);
    if (ordinal < 0)
        return;
    const FieldInfo &info = rs.Field(ordinal);
    const QString text = Nz_Str(value);
    if (info.type == DbType::Text)
        rs.SetValue(field, MidByAnsiBytes(text, 1, info.size));
    else if (info.type == DbType::Memo)
        rs.SetValue(field, text);
    else
        rs.SetValue(field, Val(text));
}

void WriteHeader(Database &target, TransferTo to, const CaseKey &key, const CardBuffer &source) {
    const bool rental = to == TransferTo::Rental;
    const CardKind &from = rental ? IndirectCardKind() : RentalCardKind();
    const QString table = rental ? U("賃貸事例１") : U("間接法１");
    Recordset head = OpenIdx1(target, table);
    head.Seek(QStringLiteral("="), key.kanri1, key.kanri2);
    if (head.NoMatch()) {
        head.AddNew();
        if (rental)
            for (const char *f : kRentalEmptyTexts)
                head.SetValue(U(f), QString());
        else
            InitRecordFields(target, head, table);
    } else {
        head.Edit();
    }
    head.SetValue(QStringLiteral("管理１"), key.kanri1);
    head.SetValue(QStringLiteral("管理２"), key.kanri2);
    for (int i = 0; i < int(std::size(kFields)); ++i) {
        const QString field = U(rental ? kFields[i].rental : kFields[i].indirect);
        const std::optional<QVariant> value =
            CardFieldValue(from, source, U(rental ? kFields[i].indirect : kFields[i].rental));
        if (!value)
            continue;
        if (rental || i < kFieldsAsTheyAre)
            head.SetValue(field, *value);
        else
            SetFieldValue(head, field, *value);
    }
    head.Update();
}

QString TargetPath(TransferTo to) {
    return (to == TransferTo::Rental ? rentalCardSession() : indirectCardSession()).OwnPath();
}

// The target file, created empty by its kind's routine when missing; false when it cannot be opened (the opener
// has told the user).
bool OpenTarget(Database &target, TransferTo to) {
    const QString path = TargetPath(to);
    if (!QFileInfo::exists(path)) {
        Database made;
        if (to == TransferTo::Rental)
            Create_ChintaiDB(QStringLiteral("SI_S05"), 0, path, made);
        else
            Create_ShuekiDB(QStringLiteral("SI_S02"), path, made);
        if (made.IsOpen())
            made.Close();
    }
    return DB_Open(target, path);
}

// The source case on its card: the key on the card, state 1 (the card's previous content is not saved), the
// load; false when the case is not stored.
bool LoadSource(CaseCardSession &session, const CaseKey &key, bool pictures) {
    bool found = false;
    WithOpenDatabase(session.OwnPath(), [&](Database &db) { found = CaseExists(db, session.kind(), key); });
    if (!found)
        return false;
    CardBuffer &card = session.card;
    card.setText(QString::fromUtf8(session.kind().keyTextArray), 0, key.kanri1);
    card.setNumber(QString::fromUtf8(session.kind().keyNumberArray), 0, key.kanri2);
    session.cardState = 1;
    CaseLoadOptions options;
    options.noQuestion = true;
    options.showPictures = pictures;
    session.Load(card, options);
    return true;
}

// The list's panel stands aside while a transfer runs: no meter and no stop; only the end message is shown.
class WithoutPanel : public ListProgress {
public:
    explicit WithoutPanel(DataListState &state) : m_state(state), m_panel(state.progress) { state.progress = this; }
    ~WithoutPanel() override { m_state.progress = m_panel; }
    WithoutPanel(const WithoutPanel &) = delete;
    WithoutPanel &operator=(const WithoutPanel &) = delete;
    void end(const QString &message) override { MsgBox(message, vbInformation); }

private:
    DataListState &m_state;
    ListProgress *m_panel;
};

void Transfer(DataListState &s, TransferTo to) {
    const bool rental = to == TransferTo::Rental;
    if (CallerForm(s) != (rental ? u"SI_S02" : u"SI_S05") || s.kindName != (rental ? u"間接法" : u"賃貸"))
        return;
    Database target;
    try {
        if (!OpenTarget(target, to))
            return;
    } catch (const DbError &e) {
        // A target the engine cannot read or make is told, not passed over in silence; the ticks stay.
        ShowErrorBox(e, TargetPath(to));
        return;
    }
    CaseCardSession &session = rental ? indirectCardSession() : rentalCardSession();
    CardBatchRun keepOpen;
    WithoutPanel noPanel(s);
    WalkTicked(s, QString(), QStringLiteral("転送は終了しました。"), [&](int, const ListRowKey &key) {
        if (key.IsEmpty())
            return RowOutcome::Skipped;
        const CaseKey caseKey = ToCaseKey(key);
        // The rental card is loaded as when a case is shown: derived rents recomputed, drawings shown.
        if (!LoadSource(session, caseKey, !rental))
            return RowOutcome::Skipped;
        target.BeginTrans();
        try {
            TransferCase(target, to, caseKey, session.card);
            target.CommitTrans();
        } catch (...) {
            target.Rollback();
            return RowOutcome::Failed;
        }
        return RowOutcome::Changed;
    });
    DB_Close(target);
}

} // namespace

void TransferCase(Database &target, TransferTo to, const CaseKey &key, const CardBuffer &source) {
    const bool rental = to == TransferTo::Rental;
    const CardKind &from = rental ? IndirectCardKind() : RentalCardKind();
    WriteHeader(target, to, key, source);
    Recordset values = OpenIdx1(target, rental ? U("賃貸事例２") : U("間接法２"));
    WriteRows(values, key,
              rental ? std::span<const WrittenRange>(kRentalValues) : std::span<const WrittenRange>(kIndirectValues),
              kValueRows, to, [&](int page, int index) { return CardValueRow(from, source, page, index).value_or(0); });
    // 基本利率 of a new indirect-method case.
    if (!rental && !CaseRowValue(values, key, 5, 0))
        SetCaseRow(values, key, 5, 0, 5, true);
    Recordset codes = OpenIdx1(target, rental ? U("賃貸事例３") : U("間接法３"));
    WriteRows(codes, key,
              rental ? std::span<const WrittenRange>(kRentalCodes) : std::span<const WrittenRange>(kIndirectCodes),
              kCodeRows, to, [&](int page, int index) { return source.code(index, page); });
}

void DATA_CNV_S05(DataListState &s) {
    Transfer(s, TransferTo::Rental);
}

void DATA_CNV_S02(DataListState &s) {
    Transfer(s, TransferTo::Indirect);
}

std::span<const TransferField> TransferFields() {
    return kFields;
}
std::span<const TransferRows> TransferValueRows() {
    return kValueRows;
}
std::span<const TransferRows> TransferCodeRows() {
    return kCodeRows;
}

void RegisterTransferCommands() {
    // Registered commands run whole: each transfer asks its own question.
    RegisterListCommand(QStringLiteral("ID_賃貸事例ﾏｽﾀへ転送"), [](DataListState &s) {
        if (MsgBox(QStringLiteral("印欄にチェックの入っているデータを、賃貸事例に転送しても良いですか？"), vbYesNo) ==
            vbYes)
            DATA_CNV_S05(s);
    });
    RegisterListCommand(QStringLiteral("ID_間接事例ﾏｽﾀへ転送"), [](DataListState &s) {
        if (MsgBox(QStringLiteral("印欄にチェックの入っているデータを、間接法事例に転送しても良いですか？"), vbYesNo) ==
            vbYes)
            DATA_CNV_S02(s);
    });
}

} // namespace doza::batch
