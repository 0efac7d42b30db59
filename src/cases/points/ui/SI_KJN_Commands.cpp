// The point master's commands: the toolbar and menus, clearing and deleting, the nearest-facility search of
// the item grid and the previous-year report of an official point.
#include "cases/points/ui/SI_KJN.h"

#include <QAction>
#include <QLineEdit>

#include "cases/calc/JitenPeriod.h"
#include "cases/points/PointEntryCommands.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/IgnoringErrors.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "maps/ui/PointSearch.h"
#include "platform/msgbox/MsgBox.h"
#include "shell/ScreenSwitcher.h"

namespace doza {

namespace {

bool isPointKind(const QString &kind) {
    return kind == u"公示地" || kind == u"基準地";
}

} // namespace

void SI_KJN::ZpfToolCommand(const QString &id) {
    if (QAction *action = tool(id); action && !action->isEnabled())
        return;
    HideListForm();
    const bool point = isPointKind(m_kind);
    // Before a screen of the masters' copy and restore opens: who calls, in this system's format.
    auto callerAndFormat = [this] {
        gszCallerName() = m_kind == u"公示地" ? QStringLiteral("SI_KOUJI") : QStringLiteral("SI_KIJUN");
        caseStore().giCaseFileFormat = 0;
    };
    auto openModal = [&](const QString &screen, const QVariantList &args) {
        if (point)
            OpenScreen({screen, args, QStringLiteral("Disp"), false, true});
    };
    if (id == u"ID_終了") {
        // Typed data that no save can store: the user may stay and key a point in first.
        if (!card().current.IsEmpty() || leavePoint(true))
            close();
    } else if (id == u"ID_前の事例" || id == u"ID_次の事例") {
        const int direction = id == u"ID_前の事例" ? 1 : 2;
        if (!leavePoint(false))
            return;
        if (m_listGrid->MaxRows() > 0)
            ZpfSpdMove(direction);
        else
            loadPoint(direction);
    } else if (id == u"ID_保存") {
        // Without a point nothing can be stored: the user is told instead of seeing nothing happen.
        if (card().current.IsEmpty() && m_typed)
            MsgBox(unsavedPointMessage(), vbExclamation);
        else
            savePoint();
    } else if (id == u"ID_公基準地カード印刷") {
        if (savePoint())
            openModal(QStringLiteral("SI_KJN_P01"), {m_kind, 1});
    } else if (id == u"ID_【総務省書式】公示地・基準地補正率印刷") {
        if (!savePoint())
            return;
        if (card().keyInputs().IsEmpty())
            MsgBox(QStringLiteral("印刷するデータを呼び出してください。\n"), vbInformation);
        else
            openModal(QStringLiteral("SI_KJN_P02"), {m_kind, 1, true, QString()});
    } else if (id == u"ID_クリア") {
        if (!savePoint())
            return;
        if (MsgBox(QStringLiteral("画面をクリアしても良いですか？"), vbOKCancel | vbQuestion) == vbOK) {
            clearShownPoint();
            ZpfSearchReDisp(false);
            m_numbers[0]->setFocus();
        }
    } else if (id == u"ID_ﾃﾞｰﾀ削除") {
        deletePoint();
    } else if (id == u"ID_FD復元" || id == u"ID_旧型式FD復元" || id == u"ID_データ授受" ||
               id == u"ID_公・基準地データ管理システムデータ読込" || id == u"ID_ｼｽﾃﾑﾃﾞｰﾀ読込") {
        if (!leavePoint(false))
            return;
        // The run rewrites the point file: nothing of the card may go back over what it wrote.
        clearShownPoint();
        if (id != u"ID_ｼｽﾃﾑﾃﾞｰﾀ読込")
            callerAndFormat();
        caseStore().giCaseFileFormat = 0;
        if (id == u"ID_FD復元")
            openModal(QStringLiteral("SI_TXT_REST_Zip"), {0});
        else if (id == u"ID_旧型式FD復元")
            openModal(QStringLiteral("SI_TXT_REST"), {0});
        else if (id == u"ID_データ授受")
            openModal(QStringLiteral("SI_CRD_REST"), {});
        else if (id == u"ID_ｼｽﾃﾑﾃﾞｰﾀ読込")
            openModal(QStringLiteral("SI_KOUKI_1"), {m_kind});
        else
            openModal(QStringLiteral("SI_KOUKI_0"), {m_kind});
        caseStore().giCaseFileFormat = 0;
        ZpfSearchReDisp(true);
    } else if (id == u"ID_公・基準地カード文字列置換") {
        if (!leavePoint(false))
            return;
        clearShownPoint();
        caseStore().giCaseFileFormat = 0;
        openModal(QStringLiteral("SI_KOUKI_Conv"), {m_kind});
        if (!point)
            ZpfSearchReDisp(true);
    } else if (id == u"ID_一覧") {
        if (point)
            openDataList(false);
        ZpfSearchReDisp(true);
    } else if (id == u"ID_一覧表示" || id == u"ID_一覧非表示") {
        const bool open = id == u"ID_一覧表示";
        ZpfSpdPaneOpen(open);
        tool(QStringLiteral("ID_一覧表示"))->setVisible(!open);
        tool(QStringLiteral("ID_一覧非表示"))->setVisible(open);
    } else if (id == u"ID_地図表示") {
        if (!savePoint())
            return;
        // The map window of the point's kind, modally.
        if (point && ScreenAvailable(QStringLiteral("FrmMapDisp")))
            OpenScreen({QStringLiteral("FrmMapDisp"),
                        {QVariant::fromValue<QObject *>(this), m_kind == u"公示地" ? 1 : 2},
                        QStringLiteral("Disp"),
                        false,
                        true});
    } else if (id == u"ID_最寄り検索") {
        NearestSearch();
    }
    // ID_印刷所在一覧, ID_評価書より読込 (disabled) and the menu headers do nothing.
}

// The key inputs, the key globals and the screen emptied, without saving.
void SI_KJN::clearShownPoint() {
    PointCard &c = card();
    DATA_CLA();
    c.setKeyInputs({});
    c.current = {};
    m_typed = false;
    shown();
}

void SI_KJN::deletePoint() {
    PointCard &c = card();
    if (c.current.IsEmpty())
        return;
    const QString question = m_kind == u"基準地" ? QStringLiteral("この基準地を削除しても良いですか？")
                                                 : QStringLiteral("この公示地を削除しても良いですか？");
    if (MsgBox(question, vbYesNo | vbQuestion) != vbYes)
        return;
    ignoringErrors([&] { KJN_DeletePoint(m_kind, c.current); });
    // The key globals go before the list is refilled, so no load saves the deleted point back.
    c.current = {};
    c.setKeyInputs({});
    ZpfSearchReDisp(false);
    clearShownPoint();
    ZpfSpdRowDisp(m_listGrid->ActiveRow());
}

void SI_KJN::NearestSearch() {
    GridModel &g = *m_itemGrid;
    const int row = g.ActiveRow();
    if (g.ActiveCol() != 2 || row < 1 || row > kPointRows)
        return;
    const QString item = g.GetText(1, row).trimmed();
    if (PointRowGroup(row).isEmpty() || item.isEmpty())
        return;
    const PointCard &c = card();
    if (c.number[41] == 0 || c.number[42] == 0) {
        MsgBox(QStringLiteral("緯度経度が指定されていません！"), vbExclamation);
        return;
    }
    PointSearchQuery q;
    q.kind = PointDistanceKind(item);
    q.prefecture = titleInfo().prefectureNo;
    q.city = c.number[0];
    q.address = c.text[20];
    q.latitude = c.number[41];
    q.longitude = c.number[42];
    q.facilityMode = 2;
    if (const std::optional<PointSearchChoice> choice = ShowPointSearch(q)) {
        card().row[row] = PointNearestValue(item, choice->name, choice->line, choice->roadDistance);
        writeAll();
        card().row[row] = g.GetText(2, row); // as the cell keeps it
    }
    gridCellMoved(g.ActiveCol(), row);
}

void SI_KJN::PrevYearReport() {
    const PointCard &c = card();
    if (c.number[3] == 0 || c.number[4] == 0) {
        MsgBox(QStringLiteral("公示地の価格年が指定されていません！"), vbExclamation);
        return;
    }
    if (c.text[0].isEmpty() && c.number[1] == 0 && c.number[2] == 0) {
        MsgBox(QStringLiteral("公示地番号が指定されていません！"), vbExclamation);
        return;
    }
    OpenPrevYearReport(int(c.number[3] + c.number[4]), int(titleInfo().prefectureNo), int(c.number[0]),
                       int(c.number[1]), int(c.number[2]));
}

} // namespace doza
