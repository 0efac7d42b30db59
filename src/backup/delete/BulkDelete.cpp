#include "backup/delete/BulkDelete.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "cases/CaseDrawingStore.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "platform/fs/FsError.h"

namespace doza {

namespace {

QStringList L(std::initializer_list<const char16_t *> names) {
    QStringList out;
    for (const char16_t *n : names)
        out << QString::fromUtf16(n);
    return out;
}

const std::vector<BulkDeleteRow> &rows() {
    static const std::vector<BulkDeleteRow> table = {
        {u"■ 事例カード", {}, false},
        {u"取引事例マスタ", L({u"SI_T01.MDB", u"SI_DENTAKU.MDB"}), true},
        {u"収益（直接法）マスタ", L({u"SI_S01.MDB", u"SI_S01_H.MDB"}), false},
        {u"収益（間接法）マスタ", L({u"SI_S02.MDB"}), true},
        {u"賃貸事例マスタ", L({u"SI_S05.MDB"}), true},
        {u"造成事例マスタ", L({u"SI_Z01.MDB"}), true},
        {u"　時点修正率計算表", L({u"SI_JITEN.MDB", u"SI_JITEN2.MDB", u"KAN_JITEN.MDB"}), false},
        {u"公示地マスタ", L({u"SI_KOUJI.MDB"}), true},
        {u"基準地マスタ", L({u"SI_KIJUN.MDB"}), true},
        {u"事例地の図面設定及び図面ファイル", L({u"SI_MAP.MDB"}), true, 1},
        {u"■ 基本事項", {}, false},
        {u"設定事項", L({u"SI_SET_1.MDB"}), false},
        {u"表題入力", L({u"SI_01.MDB"}), false},
        {u"標準地登録", L({u"SI_???_H.MDB"}), false},
        {u"メモ価格入力", L({u"SI_???_M.MDB", u"SI_???_K.MDB", u"SI_???_S.MDB"}), false},
        {u"■ 評価書作成", {}, false},
        {u"評価宅地設定（親子）", L({u"SI_04.MDB"}), false},
        {u"  一時保存ファイル", L({u"SI_04_1.MDB"}), false},
        {u"１．取引事例比較法", L({u"SI_05.MDB"}), false},
        {u"２．収益還元法", L({u"SI_06.MDB"}), false},
        {u"３．原価法", L({u"SI_07.MDB"}), false},
        {u"４．規（比）準価格", L({u"SI_08.MDB"}), false},
        {u"　補正一覧", L({u"SI_HOSEI.MDB"}), false},
        {u"５．標準・鑑定評価額", L({u"SI_09.MDB"}), false},
        {u"６．（旧）要因別格差率", L({u"SI_11.MDB"}), false},
        {u"１４．親子格差補正一覧", L({u"SI_14.MDB"}), false},
        {u"　個性率", L({u"SI_12.MDB"}), false},
        {u"評価書表紙登録", L({u"SI_10.MDB"}), false},
        {u"評価書印刷", L({u"SI_PAGE.MDB"}), false},
        {u"価格一覧表", L({u"SI_00.MDB"}), false},
        {u"宅地調書の現況図設定及び現況図ファイル", L({u"GenkyoMap.mdb", u"GaikyoPic.ini"}), false, 0},
        {u"■ オプション書式", {}, false},
        {u"収益価格算定内訳一覧表", L({u"SI_OPT_2.MDB"}), false},
        {u"差し替え様式印刷", L({u"SI_OPT_005.MDB"}), false},
        {u"標準宅地の時点修正一覧表", L({u"SI_OPT_006.MDB"}), false},
        {u"地価公示・基準地補正率一覧表(主税局仕様)", L({u"SI_OPT_9.MDB"}), false},
        {u"地域格差バランス検討表（取引事例）", L({u"SI_OPT_10.MDB"}), false},
        {u"地域格差バランス検討表（間接事例）", L({u"SI_OPT_11.MDB"}), false},
        {u"■ 比準設定", {}, false},
        {u"比準表", L({u"SI_HJN.MDB"}), false},
        {u"要因項目設定（地域格差）", L({u"SI_YOU_1.MDB"}), false},
        {u"要因項目設定（個性率）", L({u"SI_YOU_2.MDB"}), false},
        {u"(旧)地域格差（比準項目）", L({u"SI_YOU_3.MDB"}), false},
        {u"地域格差（比準項目）", L({u"SI_YOU_4.MDB"}), false},
        {u"■ その他", {}, false},
        {u"コンバート前旧データ", L({u"SI_*_OLD.MDB", u"SI_*_BAK.MDB"}), true},
    };
    return table;
}

DeleteTally trash(const QString &path) {
    DeleteTally t;
    (ShellDelete(path, kShellDeleteFlags) == kShellOk ? t.moved : t.failed) = 1;
    return t;
}

QStringList filesOf(const QString &folder) {
    QStringList files;
    CollectFiles(folder, files, false, QString());
    return files;
}

} // namespace

std::span<const BulkDeleteRow> BulkDeleteRows() {
    return rows();
}

DeleteTally DeleteWorkFiles(const QString &folder, const QString &name) {
    DeleteTally tally;
    if (name.contains(u'?') || name.contains(u'*')) {
        const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(name),
                                       QRegularExpression::CaseInsensitiveOption);
        for (const QString &path : filesOf(folder))
            if (match.match(QFileInfo(path).fileName()).hasMatch())
                tally += trash(path);
        return tally;
    }
    const QString path = AddBackslash(folder) + name;
    if (FileExists(path))
        tally += trash(path);
    return tally;
}

DeleteTally Picture_Del(int kind, const QString &folder) {
    DeleteTally tally;
    const QString list = AddBackslash(folder) + (kind == 1 ? QStringLiteral("SI_MAP.MDB") : QStringLiteral("GenkyoMap.MDB"));
    if (!FileExists(list))
        return tally;
    const std::optional<QStringList> names = CaseDrawing_NamesOf(folder, kind == 1, kind != 1);
    if (!names) {
        // Without the names nothing can be told apart: nothing goes.
        ++tally.failed;
        return tally;
    }
    for (const QString &path : filesOf(folder)) {
        const QString upper = QFileInfo(path).fileName().toUpper();
        if (upper == u"SI_MAP.MDB" || upper == u"GENKYOMAP.MDB" || !names->contains(upper))
            continue;
        int imageKind = 0;
        try {
            imageKind = ImageFileKind(path);
        } catch (const FsError &) {
            continue;
        }
        if (imageKind != 0)
            tally += trash(path);
    }
    return tally;
}

} // namespace doza
