#include "settings/SiblingMasters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <cstdio>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "platform/db/DbError.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/db/ForeignMdb.h"
#include "platform/db/JetSql.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "storage/MasterDbs.h"

namespace doza {

namespace {

constexpr int kLayoutKinds = 6;

// The fields of Create_MasterDB's layouts, in file order; the first one is the key (IDX1).
const QStringList &layoutFields(int kind) {
    static const QStringList fields[kLayoutKinds] = {
        {QStringLiteral("行番号"), QStringLiteral("コード"), QStringLiteral("内容")},
        {QStringLiteral("コード"), QStringLiteral("評価員"), QStringLiteral("TEL"), QStringLiteral("住所"),
         QStringLiteral("都道府県コード"), QStringLiteral("分科会コード"), QStringLiteral("鑑定士名カナ"),
         QStringLiteral("FAX"), QStringLiteral("自宅住所")},
        {QStringLiteral("行番号"), QStringLiteral("内容")},
        {QStringLiteral("内容")},
        {QStringLiteral("行番号"), QStringLiteral("コード"), QStringLiteral("内容"), QStringLiteral("印刷内容"),
         QStringLiteral("標準地番号"), QStringLiteral("基準地番号"), QStringLiteral("出力標準地番号")},
        {QStringLiteral("内容"), QStringLiteral("内容２")},
    };
    static const QStringList none;
    return kind >= 1 && kind <= kLayoutKinds ? fields[kind - 1] : none;
}

// Fields another program may leave out of a layout without the file being of another layout: the
// municipalities' output number is this system's own.
bool optionalField(const QString &folded) {
    return folded == FoldName(QStringLiteral("出力標準地番号"));
}

bool readOwnTable(const QString &path, const QString &table, std::vector<QVariantMap> &rows) {
    try {
        Database db = Database::OpenDatabase(path, false, true, PasswordOfCode(DB_CheckPassword(path)));
        if (!db.HasTable(table)) {
            db.Close();
            return false;
        }
        Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT * FROM [") + table + QStringLiteral("]"), RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QVariantMap row;
            for (int i = 0; i < rs.FieldCount(); ++i)
                row.insert(rs.Field(i).name, rs.Value(i));
            rows.push_back(std::move(row));
        }
        rs.Close();
        db.Close();
        return true;
    } catch (const DbError &) {
        rows.clear();
        return false;
    }
}

QString tempPathBeside(const QString &target) {
    const QFileInfo info(target);
    return info.absolutePath() + QStringLiteral("/~") + info.fileName() + QStringLiteral(".new");
}

} // namespace

QString SiblingFolderDefault() {
    return SiblingSystemRoot() + QStringLiteral("Vestrel/RoDezava");
}

bool ReadSiblingTable(const QString &path, const QString &table, std::vector<QVariantMap> &rows) {
    rows.clear();
    const QString file = ResolvePath(path);
    if (!QFileInfo(file).isFile())
        return false;
    if (IsAccessFile(file)) {
        if (foreignMdb().ReadTable(file, table, rows))
            return true;
        rows.clear();
        return false;
    }
    return readOwnTable(file, table, rows);
}

MasterLayout CaseCodeMasterLayout(int no) {
    static constexpr int itemLengths[] = {4, 8, 20, 20, 16, 20, 20, 30, 2};
    const int len = no >= 1 && no <= 9 ? itemLengths[no - 1] : 0;
    if (no == 3)
        return {5, len};
    if (no == 4)
        return {2, 0};
    if (no == 6 || no == 7)
        return {3, len};
    return {1, len};
}

QStringList MasterLayoutFields(const MasterLayout &layout) {
    return layoutFields(layout.kind);
}

QString SiblingCopyResult::note(const QString &fileName) const {
    switch (status) {
    case Status::Converted:
        break;
    case Status::Unreadable:
        return fileName + QStringLiteral(": 読み込めませんでした。");
    case Status::OtherLayout:
        return fileName + QStringLiteral(": 形式が異なるため取込みませんでした。");
    case Status::WriteFailed:
        return fileName + QStringLiteral(": 書き込めませんでした。");
    }
    QStringList parts;
    if (!droppedFields.isEmpty())
        parts << QStringLiteral("取込まなかった項目 ") + droppedFields.join(QStringLiteral(", "));
    if (droppedRows > 0)
        parts << QStringLiteral("取込まなかった行 %1件").arg(droppedRows);
    return parts.isEmpty() ? QString() : fileName + QStringLiteral(": ") + parts.join(QStringLiteral("、"));
}

SiblingCopyResult ConvertSiblingMaster(const QString &source, const QString &target, const MasterLayout &layout) {
    SiblingCopyResult result;
    const QStringList fields = MasterLayoutFields(layout);
    std::vector<QVariantMap> rows;
    if (fields.isEmpty() || !ReadSiblingTable(source, QStringLiteral("マスタ"), rows))
        return result;

    // The source's spelling of each layout field, and what it holds besides.
    QHash<QString, QString> spelling; // folded -> source name
    QStringList dropped;
    QSet<QString> wanted;
    for (const QString &f : fields)
        wanted.insert(FoldName(f));
    for (const QVariantMap &row : rows) {
        for (auto it = row.begin(); it != row.end(); ++it) {
            const QString folded = FoldName(it.key());
            if (wanted.contains(folded))
                spelling.insert(folded, it.key());
            else if (!dropped.contains(it.key()))
                dropped << it.key();
        }
    }
    if (!rows.empty()) {
        for (const QString &f : fields) {
            const QString folded = FoldName(f);
            if (!spelling.contains(folded) && !optionalField(folded)) {
                result.status = SiblingCopyResult::Status::OtherLayout;
                return result;
            }
        }
    }
    result.droppedFields = dropped;

    const QString resolved = ResolvePath(target);
    const QString temp = tempPathBeside(resolved);
    QFile::remove(temp);
    result.status = SiblingCopyResult::Status::WriteFailed;
    try {
        QDir().mkpath(QFileInfo(resolved).absolutePath());
        Database db;
        Create_MasterDB(layout.kind, layout.itemLength, temp, db);
        db = Database::OpenDatabase(temp, true, false);
        QString marks;
        for (int i = 0; i < fields.size(); ++i)
            marks += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
        const QString insert = QStringLiteral("INSERT INTO マスタ (") + fields.join(QStringLiteral(", ")) +
                               QStringLiteral(") VALUES (") + marks + QStringLiteral(")");
        const QString keyField = spelling.value(FoldName(fields.first()));
        QSet<QString> keys;
        db.BeginTrans();
        for (const QVariantMap &row : rows) {
            // The key is the file's primary index: a row without one, or with one already written, has no
            // place in the new file.
            const QVariant key = row.value(keyField);
            const QString keyText = key.isNull() ? QString() : FoldName(key.toString().trimmed());
            if (key.isNull() || keys.contains(keyText)) {
                ++result.droppedRows;
                continue;
            }
            keys.insert(keyText);
            QVariantList values;
            for (const QString &f : fields)
                values << row.value(spelling.value(FoldName(f)));
            db.Execute(insert, values);
            ++result.rows;
        }
        db.CommitTrans();
        db.Close();
        ReleaseKeptDatabase(resolved);
        if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(resolved).constData()) != 0) {
            QFile::remove(temp);
            result.rows = 0;
            return result;
        }
    } catch (const DbError &) {
        QFile::remove(temp);
        result.rows = 0;
        return result;
    }
    result.status = SiblingCopyResult::Status::Converted;
    return result;
}

} // namespace doza
