#include "settings/CodeMasterEditor.h"

#include <QHash>
#include <algorithm>
#include <numeric>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/JetSql.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FileAttr.h"
#include "platform/fs/FsPath.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"
#include "settings/CodeMasters.h"
#include "settings/SiblingMasters.h"
#include "storage/FolderSettings.h"

namespace doza {

namespace {

const QString kIniSection = QStringLiteral("RoDezavaｼｽﾃﾑﾊﾟｽ");
const QString kIniKey = QStringLiteral("ImRoDezavaTxtPath");

QVariant optionalValue(const Recordset &rs, const QString &field) {
    return rs.FieldIndex(field) < 0 ? QVariant() : rs.Value(field);
}

// A number as the grid shows it, empty for 0.
QString numberText(const QVariant &value) {
    const double v = Nz_Num(value);
    return v == 0 ? QString() : CStr(v);
}

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

std::vector<LotCodeEditorColumn> LotCodeEditorColumns(int kind) {
    const LotCodeEditorColumn code{u"ｺｰﾄﾞ", 5, 5, false};
    switch (kind) {
    case LotCodeEra:
        return {code, {u"項目", 4, 4, false}};
    case LotCodePrefecture:
        return {code, {u"項目", 8, 8, false}};
    case LotCodeCity:
        return {code,
                {u"項目", 20, 20, false},
                {u"印刷内容", 30, 30, false},
                {u"標準地番号", 20, 20, false},
                {u"基準地番号", 20, 20, false}};
    case LotCodeAppraiser:
        return {code,
                {u"鑑定評価員", 20, 20, false},
                {u"ＴＥＬ", 12, 12, true},
                {u"住所", 60, 60, true},
                {u"自宅住所", 60, 45.6, true},
                {u"鑑定士名ｶﾅ", 20, 15.2, false},
                {u"都道府県コード", 4, 3.04, false},
                {u"分科会コード", 4, 3.04, false},
                {u"ＦＡＸ", 15, 15, true}};
    case LotCodeBlock:
        return {code, {u"項目", 16, 16, false}};
    default:
        return {};
    }
}

CodeGridRows EmptyLotCodeRows(int kind) {
    const int cols = int(LotCodeEditorColumns(kind).size());
    return CodeGridRows(LotCodeEditorRows(kind), QStringList(cols, QString()));
}

QString LotCodeBasePath(int kind, int prefCode) {
    EnsureKihonTree();
    return ResolvePath(AddBackslash(AppPath()) + QStringLiteral("KIHON/CODE_SI/") + LotCodeFileName(kind, prefCode));
}

bool LotCode_ReadRows(int kind, int prefCode, int mode, CodeGridRows &rows) {
    const std::vector<LotCodeGridColumn> columns = LotCodeGridColumns(kind);
    if (columns.empty())
        return false;
    QString path = EnsureLotCode(kind, prefCode);
    if (mode == -1) {
        path = LotCodeBasePath(kind, prefCode);
        if (!FileExists(path))
            return false;
        // Installed copies may come read-only.
        SetAttr(path, vbNormal);
    }
    CodeGridRows read = EmptyLotCodeRows(kind);
    if (!WithOpenDatabase(path, [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル"), RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                const double rowNo = Nz_Num(rs.Value(QStringLiteral("行番号")));
                if (rowNo < 1 || rowNo > read.size() || rowNo != int(rowNo))
                    continue;
                QStringList &cells = read[int(rowNo) - 1];
                for (const LotCodeGridColumn &c : columns) {
                    const QVariant v = optionalValue(rs, QString::fromUtf8(c.field));
                    cells[c.column - 1] = c.numeric ? numberText(v) : Nz_Str(v);
                }
            }
            rs.Close();
        }))
        return false;
    rows = read;
    return true;
}

QString RoDezavaMasterPath(const QString &folder, int kind, int prefCode) {
    return ResolvePath(AddBackslash(NativeSeparators(folder)) + QStringLiteral("MST/MST_") +
                       QStringLiteral("%1").arg(kind, 3, 10, QLatin1Char('0')) + QLatin1Char('_') +
                       twoDigits(prefCode) + QStringLiteral(".mdb"));
}

CodeGridRows ReadRoDezavaMaster(const QString &path, int kind) {
    CodeGridRows rows = EmptyLotCodeRows(kind);
    if (kind != LotCodeCity && kind != LotCodeAppraiser)
        return rows;
    // The appraisal system's own files are Access files; ours (and converted ones) are read by our engine.
    std::vector<QVariantMap> records;
    if (!ReadSiblingTable(path, QStringLiteral("マスタ"), records))
        return rows;
    QHash<QString, QString> names; // folded -> spelling, so that 内容１ and 内容1 are one field
    for (const QVariantMap &record : records) {
        for (auto it = record.begin(); it != record.end(); ++it)
            names.insert(FoldName(it.key()), it.key());
    }
    int next = 0;
    for (const QVariantMap &record : records) {
        const auto value = [&](const char16_t *field) {
            return record.value(names.value(FoldName(QString::fromUtf16(field))));
        };
        const auto text = [&](const char16_t *field) { return Nz_Str(value(field)); };
        const QVariant code = value(u"コード");
        if (kind == LotCodeCity) {
            const double rowNo = Nz_Num(value(u"行番号"));
            if (rowNo < 1 || rowNo > rows.size() || rowNo != int(rowNo))
                continue;
            rows[int(rowNo) - 1] = {numberText(code), text(u"内容"), text(u"印刷内容"), text(u"標準地番号"),
                                    text(u"基準地番号")};
        } else {
            const QString formatted = VbFormat(Nz_Num(code), QStringLiteral("#####"));
            if (Val(formatted) == 0 || next >= rows.size())
                continue;
            rows[next++] = {formatted,
                            text(u"評価員"),
                            text(u"TEL"),
                            text(u"住所"),
                            text(u"自宅住所"),
                            text(u"鑑定士名カナ"),
                            text(u"都道府県コード"),
                            text(u"分科会コード"),
                            text(u"FAX")};
        }
    }
    return rows;
}

void SortCodeRows(CodeGridRows &rows, int first, int last, const std::vector<CodeRowSortKey> &keys) {
    first = std::max(first, 1);
    last = std::min(last, int(rows.size()));
    if (last <= first || keys.empty())
        return;
    const int n = last - first + 1;
    struct Key {
        bool empty = true;
        double number = 0;
        QByteArray bytes;
    };
    std::vector<std::vector<Key>> cells(size_t(n), std::vector<Key>(keys.size()));
    for (int i = 0; i < n; ++i) {
        const QStringList &row = rows[first - 1 + i];
        for (size_t k = 0; k < keys.size(); ++k) {
            const QString text = row.value(keys[k].column - 1);
            Key &key = cells[size_t(i)][k];
            key.empty = Trim(text).isEmpty();
            if (keys[k].numeric)
                key.number = Val(text);
            else
                key.bytes = ToCp932(text);
        }
    }
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (size_t k = 0; k < keys.size(); ++k) {
            const Key &x = cells[size_t(a)][k];
            const Key &y = cells[size_t(b)][k];
            if (x.empty || y.empty) {
                if (x.empty != y.empty)
                    return y.empty;
                continue;
            }
            int c = 0;
            if (keys[k].numeric)
                c = x.number < y.number ? -1 : (x.number > y.number ? 1 : 0);
            else
                c = x.bytes < y.bytes ? -1 : (y.bytes < x.bytes ? 1 : 0);
            if (keys[k].descending)
                c = -c;
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    const CodeGridRows old = rows.mid(first - 1, n);
    for (int i = 0; i < n; ++i)
        rows[first - 1 + i] = old[order[size_t(i)]];
}

QString LotCodeBackupPattern(int kind) {
    if (kind >= LotCodeCity && kind <= LotCodeBlock)
        return QStringLiteral("sicd_%1??.MDB").arg(kind);
    return LotCodeFileName(kind, 0);
}

QString LoadRoDezavaFolder() {
    const QString folder = ReadIni(kIniSection, kIniKey);
    return folder.isEmpty() ? SiblingFolderDefault() : folder;
}

void SaveRoDezavaFolder(const QString &folder) {
    WriteIni(kIniSection, kIniKey, QString(), folder);
}

int &giCodeMasterKind() {
    static int kind = 0;
    return kind;
}

} // namespace doza
