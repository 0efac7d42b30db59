#include "settings/CodeMasters.h"

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/RecordHelpers.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbLike.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/ListKeepers.h"
#include "storage/LotMasterDbs.h"

namespace doza {

namespace {

const QString kMainTable = QStringLiteral("主テーブル");
const QString kCodeField = QStringLiteral("コード");
const QString kNameField = QStringLiteral("項目1");
const QString kPublicPoint = QStringLiteral("公示地");
const QString kBenchmarkPoint = QStringLiteral("基準地");

bool isBlank(const QString &text) {
    return Trim(text).isEmpty();
}

// A field of the current row, read as the empty text or 0 when the file's layout lacks it.
QVariant optionalValue(const Recordset &rs, const QString &field) {
    return rs.FieldIndex(field) < 0 ? QVariant() : rs.Value(field);
}

// The field whose text a list entry shows for the kind name.
QString entryField(const QString &kindName) {
    if (kindName == kPublicPoint)
        return QStringLiteral("項目3");
    if (kindName == kBenchmarkPoint)
        return QStringLiteral("項目4");
    return kNameField;
}

// Opens the file and seeks key on the index; calls found(rs) on a row whose name is not blank.
template <class Found> void seekNamedRow(const QString &pathIn, double key, const QString &indexName, Found found) {
    const QString path = ResolvePath(pathIn);
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(kMainTable, RecordsetType::Table);
        rs.SetIndex(indexName);
        rs.Seek(QStringLiteral("="), key);
        if (!rs.NoMatch() && !isBlank(Nz_Str(rs.Value(kNameField))))
            found(rs);
        rs.Close();
    });
}

void handPrintText(const Recordset &rs, int flag, QString *printText) {
    if (flag != 1 || !printText)
        return;
    const QString text = Nz_Str(optionalValue(rs, QStringLiteral("項目3")));
    if (!RTrimBlanks(text).isEmpty())
        *printText = text;
}

void fillCodeList(PickListTarget *window, ListBoxOwner *owner, const QString &pathIn, const QString &kindName) {
    const QString path = ResolvePath(pathIn);
    if (!FileExists(path)) {
        MsgBox(QStringLiteral("対象のファイルが存在しません！"), vbExclamation | vbOKOnly);
        if (window)
            window->Hide();
        else
            owner->HideList();
        return;
    }
    PickListState &shared = pickList();
    const bool appraisers = VbLike(pathIn.toLower(), QStringLiteral("*sicd_4*.mdb"));
    if (window) {
        window->SetMstInfo(pathIn, shared.giPickListType, shared.giPickListWidth);
        window->Clear(QStringLiteral("固定コード"));
        window->SetListColors(kCodeListBackColor, kMasterListTextColor);
    } else {
        owner->ClearList();
        owner->SetListBackColor(kCodeListBackColor);
    }

    int entries = 0;
    if (!WithOpenDatabase(path, [&](Database &db) {
            const bool bunkaFilter = window && appraisers && window->BunkaFilterChecked() && window->BunkaCode() != 0;
            const double bunka = bunkaFilter ? window->BunkaCode() : 0;
            const QString shown = entryField(kindName);
            Recordset rs =
                db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル ORDER BY 行番号"), RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                if (bunkaFilter && Nz_Num(optionalValue(rs, QStringLiteral("項目5"))) != bunka)
                    continue;
                if (isBlank(Nz_Str(rs.Value(kNameField))))
                    continue;
                const QString entry = CodeListEntry(Nz_Num(rs.Value(kCodeField)), Nz_Str(optionalValue(rs, shown)));
                const auto rowNo = qint32(Nz_Num(rs.Value(QStringLiteral("行番号"))));
                ++entries;
                if (window)
                    window->AddKeyedItem(entry, rowNo);
                else
                    owner->AddListItem(entry, rowNo);
            }
            rs.Close();
        }))
        return;

    shared.giPickListMasterKind = 0;
    shared.gszPickListFile.clear();
    shared.gszPickListNo = QStringLiteral("0");
    if (owner && entries == 0)
        owner->ShowEmptyHint(EmptyListHint(pathIn));
    if (window) {
        window->SetMstButtomEnablead();
        if (appraisers)
            window->ShowBunkaPanel();
    }
}

} // namespace

QString LotCodeKindName(int kind) {
    switch (kind) {
    case LotCodeEra:
        return QStringLiteral("和暦");
    case LotCodePrefecture:
        return QStringLiteral("県コード");
    case LotCodeCity:
        return QStringLiteral("市区町村");
    case LotCodeAppraiser:
        return QStringLiteral("鑑定評価員");
    case LotCodeBlock:
        return QStringLiteral("ブロック名");
    default:
        return QString();
    }
}

int LotCodeEditorRows(int kind) {
    switch (kind) {
    case LotCodeEra:
        return 10;
    case LotCodePrefecture:
    case LotCodeBlock:
        return 50;
    case LotCodeCity:
        return 200;
    case LotCodeAppraiser:
        return 500;
    default:
        return 0;
    }
}

QString LotCodeFileName(int kind, int prefCode) {
    if (kind == LotCodeEra || kind == LotCodePrefecture)
        return QStringLiteral("sicd_%1.MDB").arg(kind, 3, 10, QLatin1Char('0'));
    if (kind >= LotCodeCity && kind <= LotCodeBlock)
        return QStringLiteral("sicd_%1%2.MDB").arg(kind).arg(prefCode, 2, 10, QLatin1Char('0'));
    return QString();
}

QString LotCodePath(int kind, int prefCode) {
    const QString name = LotCodeFileName(kind, prefCode);
    return name.isEmpty() ? QString() : ResolvePath(AddBackslash(folders().gszLotCodePath) + name);
}

QString EnsureLotCode(int kind, int prefCode) {
    const QString path = LotCodePath(kind, prefCode);
    pickList().gszMdbPath = path;
    if (!path.isEmpty() && !FileExists(path)) {
        Database db;
        CreateDb_LotCode(kind, path, db);
    }
    return path;
}

std::vector<LotCodeGridColumn> LotCodeGridColumns(int kind) {
    switch (kind) {
    case LotCodeEra:
    case LotCodePrefecture:
    case LotCodeBlock:
        return {{1, "コード", true}, {2, "項目1", false}};
    case LotCodeCity:
        return {
            {1, "コード", true}, {2, "項目1", false}, {3, "項目2", false}, {4, "項目3", false}, {5, "項目4", false}};
    case LotCodeAppraiser:
        return {{1, "コード", true}, {2, "項目1", false}, {3, "項目2", false}, {4, "項目3", false}, {5, "項目8", false},
                {6, "項目6", false}, {7, "項目4", true},  {8, "項目5", true},  {9, "項目7", false}};
    default:
        return {};
    }
}

QString LotCode_Lookup(const QString &path, double key, const QString &indexName, int flag, QString *printText) {
    MasterLookupContext &pair = mstLookup();
    pair = MasterLookupContext{};
    seekNamedRow(path, key, indexName, [&](const Recordset &rs) {
        pair.gszMstItem = Trim(Nz_Str(rs.Value(kNameField)));
        pair.gdMstCode = Nz_Num(rs.Value(kCodeField));
        handPrintText(rs, flag, printText);
    });
    return pair.gszMstItem;
}

QString LotCode_LookupOut(const QString &path, double key, const QString &indexName, double &code, QString &text,
                          int flag, QString *printText) {
    code = 0;
    text.clear();
    seekNamedRow(path, key, indexName, [&](const Recordset &rs) {
        text = Trim(Nz_Str(rs.Value(kNameField)));
        code = Nz_Num(rs.Value(kCodeField));
        handPrintText(rs, flag, printText);
    });
    return text;
}

QString LotCode_LookupPointName(const QString &path, double key, const QString &indexName, const QString &kindName) {
    MasterLookupContext &pair = mstLookup();
    pair = MasterLookupContext{};
    seekNamedRow(path, key, indexName, [&](const Recordset &rs) {
        pair.gdMstCode = Nz_Num(rs.Value(kCodeField));
        if (kindName == kPublicPoint || kindName == kBenchmarkPoint)
            pair.gszMstItem = Trim(Nz_Str(optionalValue(rs, entryField(kindName))));
    });
    return pair.gszMstItem;
}

QString CodeListEntry(double code, const QString &text) {
    return (QStringLiteral("     ") + VbFormat(code, QStringLiteral("####0"))).right(5) + QLatin1Char('|') + text;
}

void LotCode_FillList(PickListTarget &window, const QString &path, const QString &kindName) {
    fillCodeList(&window, nullptr, path, kindName);
}

void LotCode_FillList(ListBoxOwner &owner, const QString &path, const QString &kindName) {
    fillCodeList(nullptr, &owner, path, kindName);
}

void LotCode_SaveGrid(int kind, int prefCode, const QList<QStringList> &rows, bool skipUncoded) {
    const std::vector<LotCodeGridColumn> columns = LotCodeGridColumns(kind);
    if (columns.empty())
        return;
    const QString path = EnsureLotCode(kind, prefCode);
    Database db;
    if (!DB_Open(db, path))
        return;
    try {
        db.BeginTrans();
        Recordset rs = db.OpenRecordset(kMainTable, RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        for (int i = 1; i <= rows.size(); ++i) {
            const QStringList &cells = rows[i - 1];
            if (skipUncoded && Val(cells.value(0)) == 0)
                continue;
            rs.Seek(QStringLiteral("="), double(i));
            if (rs.NoMatch())
                rs.AddNew();
            else
                rs.Edit();
            rs.SetValue(QStringLiteral("行番号"), double(i));
            for (const LotCodeGridColumn &c : columns) {
                const QString cell = cells.value(c.column - 1);
                QVariant value = cell;
                if (c.column == 1)
                    value = isBlank(cell) ? QVariant() : QVariant(Val(cell));
                else if (c.numeric)
                    value = Val(cell);
                rs.SetValue(QString::fromUtf8(c.field), value);
            }
            rs.Update();
        }
        rs.Close();
        db.CommitTrans();
    } catch (...) {
        if (db.TransactionDepth() > 0)
            db.Rollback();
        DB_Close(db);
        throw;
    }
    DB_Close(db);
}

QString CaseMaster_GetNaiyou2(const QString &pathIn, const QString &text) {
    const QString path = ResolvePath(pathIn);
    if (!FileExists(path))
        return QString();
    Database db;
    QString result;
    try {
        if (DB_Open(db, path)) {
            // The text is bound, never written into the SQL: it comes from what the user typed.
            Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM マスタ WHERE 内容 = ? ORDER BY 内容"),
                                            RecordsetType::Snapshot, {text});
            if (!rs.IsEOF())
                result = Nz_Str(rs.Value(QStringLiteral("内容2")));
            rs.Close();
        }
    } catch (...) {
        result.clear();
    }
    DB_Close(db);
    return result;
}

} // namespace doza
