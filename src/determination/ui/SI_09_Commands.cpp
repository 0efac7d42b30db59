// The determination screen's commands: the tool dispatcher, the screen tabs, the text and web buttons, the
// commands over the marked lots, the breakdown grid's buttons, menu and pick lists, and the individuality-rate
// screen.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <map>
#include <optional>

#include "shell/LotCallUp.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "approach/ApproachScreen.h"
#include "common/Context.h"
#include "common/ErrorBox.h"
#include "common/IgnoringErrors.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/RecordHelpers.h"
#include "common/ReportingErrors.h"
#include "common/ShellOps.h"
#include "common/TitleInfo.h"
#include "determination/DecisionCommands.h"
#include "determination/TableDisplay.h"
#include "determination/ui/SI_09.h"
#include "grid/GridModel.h"
#include "grid/ui/Clipboard.h"
#include "grid/ui/SpreadWidget.h"
#include "settings/ui/frmListBox.h"
#include "lots/DecisionRecord.h"
#include "lots/IndividualityRecord.h"
#include "lots/LotNavigation.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_09");
const QString kText = QStringLiteral("ImText1");
const QString kButton = QStringLiteral("SSCommand2");
constexpr QRgb kListBack = qRgb(0, 128, 128);

bool ask(const QString &question) {
    return MsgBox(question, vbQuestion | vbOKCancel) == vbOK;
}

bool gridsLoading() {
    return approachContext().gbGridLoading || decisionEntry().block.loading;
}

} // namespace

// --- the dispatcher ---

void SI_09::DoToolCommand(const QString &id) {
    hidePickList();
    if (QAction *a = tool(id); a && !a->isEnabled())
        return;
    if (id == u"ID_戻る") {
        // Saved here and once more when the form unloads.
        saveLot();
        close();
        return;
    }
    if (sharedTool(id))
        return;
    if (const QString symbol = DecisionPriceSymbol(id); !symbol.isEmpty()) {
        insertSymbol(symbol);
        return;
    }
    const LotKey key = screen().KeyFromBoxes();
    if (id == u"ID_コピー" || id == u"ID_切り取り" || id == u"ID_貼り付け") {
        QWidget *active =
            m_symbolTarget >= 0 ? static_cast<QWidget *>(Texts[m_symbolTarget]) : QApplication::focusWidget();
        if (id == u"ID_コピー")
            Clip_Copy(active);
        else if (id == u"ID_切り取り")
            Clip_Cut(active);
        else {
            Clip_Paste(active);
            if (auto *box = qobject_cast<QPlainTextEdit *>(active))
                noteAgainAfterMenu(box);
        }
    } else if (id == u"ID_画面クリア") {
        if (ask(QStringLiteral("画面をクリアしても良いですか？"))) {
            ignoringErrors([&] { clearRecord(1); });
            GridModel &line = entry().priceLine;
            for (int col = 6; col <= 9; ++col)
                line.SetText(col, 3, QString());
            if (!ShownLotIsTopLevel())
                Disp_OyakoLock(false);
            syncFromRecord();
        }
    } else if (id == u"ID_印刷") {
        if (ScreenAvailable(QStringLiteral("SI_prn_01")))
            leaveFor(QStringLiteral("SI_prn_01"), {kFormName, key.lotNo, key.lotNo1, key.lotNo2, false});
    } else if (id == u"ID_印欄一括画面クリア") {
        ClearMarkedLots();
    } else if (id == u"ID_設定事項") {
        if (ChangeSettings(8) && !ShownLotIsTopLevel())
            Disp_OyakoLock(false);
    } else if (id == u"ID_メモ価格取込") {
        Memo_Import();
    } else if (id == u"ID_一括再計算") {
        BatchRecalc();
    } else if (id == u"ID_一括内訳代入") {
        BatchBreakdownText();
    } else if (id == u"ID_比準表表示") {
        DISP_HJN();
    } else if (id == u"ID_格差クリア") {
        if (ask(QStringLiteral("格差をクリアしても良いですか？")))
            onEntry([](DecisionEntry &e) { ClearDecisionDifferences(e); });
    } else if (id == u"ID_再計算") {
        if (ask(QStringLiteral("比準格差を再計算します。よろしいですか？")))
            onEntry([](DecisionEntry &e) { RecalcDecisionDifferences(e); });
    } else if (id == u"ID_比準格差複写") {
        if (ask(QStringLiteral("「比準格差」を「地域格差」へ複写します。よろしいですか？")))
            onEntry([](DecisionEntry &e) {
                doza::Copy_Vovov(e);
                TotalDecisionRates(e, 1);
            });
    }
}

void SI_09::MenuTabClick(int index) {
    MenuTabClicked(index, {.ownTab = 4, .skipDisabled = true, .keyAfterSave = true});
}

// --- the text buttons ---

void SI_09::SSCommand2Click(int index) {
    hidePickList();
    if (!screen().controls.enabled({kButton, index}) || !SSCommand2[index]->isEnabled())
        return;
    // Buttons by text: master, clear, preview (-1 none).
    struct Buttons {
        int text, master, clear, preview;
    };
    static constexpr Buttons kButtons[] = {{5, 6, 9, 10}, {1, 0, 1, 7}, {2, 2, 3, 8}, {3, 4, 5, -1}};
    for (const Buttons &b : kButtons) {
        const int set = DecisionTextSet(b.text);
        const DecisionTextLimits &l = m_limits[size_t(set)];
        if (index == b.master) {
            openSentencePicker(DecisionSentenceMaster(set), b.text, l.maxLength);
            syncFromRecord();
            TextChanged(set);
        } else if (index == b.clear) {
            if (MsgBox(QStringLiteral("文章をクリアしても良いですか？"), vbQuestion | vbOKCancel) == vbOK) {
                screen().setText(b.text, QString());
                syncFromRecord();
                TextChanged(set);
            }
        } else if (index == b.preview) {
            saveLot();
            openScreen(QStringLiteral("SI_Bun_Prev"),
                       {QVariant::fromValue<QObject *>(this), b.text, screen().text(b.text), l.fontSize, l.widthTwips,
                        l.heightTwips},
                       true);
        } else {
            continue;
        }
        return;
    }
}

void SI_09::Command1Click(int index) {
    hidePickList();
    static const char *const questions[] = {
        "その他の内訳の内容をクリアしても良いですか",
        "その他の内訳の内容をクリアして、画地条件の内訳を代入しても良いですか",
        "その他の内訳の内容をクリアして、｢格差なし｣を代入しても良いですか",
    };
    if (index < 0 || index > 2 || MsgBox(QString::fromUtf8(questions[index]), vbQuestion | vbYesNo) != vbYes)
        return;
    if (index == 1) {
        breakdownText();
        return;
    }
    screen().setText(4, index == 0 ? QString() : QStringLiteral("格差なし"));
    syncFromRecord();
    TextChanged(4);
}

void SI_09::breakdownText() {
    bool put = false;
    onEntry([&](DecisionEntry &e) { put = Uchiwake_Set(e); });
    if (!put)
        MsgBox(QStringLiteral("代入する内訳はありませんでした。"), vbExclamation | vbOKOnly);
    TextChanged(4);
}

// --- web pages ---

void SI_09::RosenkaClick() {
    hidePickList();
    ignoringErrors([] { ShellOpen(RoutePricePageUrl()); });
}

void SI_09::LandPriceMapClick() {
    hidePickList();
    ignoringErrors([&] {
        LotKey key = screen().screenKey;
        key.shikuNo = titleInfo().gdShikuNo;
        key.shiku = titleInfo().gszCityName;
        double latitude = 0, longitude = 0;
        if (!FileExists(RegisterDbPath(key.shikuNo)) || !ReadLotPosition(key, latitude, longitude))
            return;
        if (latitude == 0 || longitude == 0) {
            MsgBox(QStringLiteral("標準宅地調書にて、対象地の緯度経度を指定してください。"), vbInformation | vbOKOnly);
            return;
        }
        ShellOpen(LandPriceMapUrl(latitude, longitude));
    });
}

// --- the marked lots ---

void SI_09::ClearMarkedLots() {
    if (markedRows() == 0) {
        MsgBox(QStringLiteral("クリアするデータに印をつけてください！"), vbExclamation | vbOKOnly);
        return;
    }
    if (!ask(QStringLiteral("印のついているデータをクリアします。\r\nよろしいですか？")))
        return;
    const int active = lotList().ActiveRow();
    // A lot whose save failed keeps its mark and its "●" and is not counted.
    int count = 0;
    for (int row = 1; row <= lotList().MaxRows(); ++row) {
        if (lotList().GetText(kLotColMark, row) != u"1")
            continue;
        showListRow(row);
        ignoringErrors([&] { clearRecord(1); });
        if (!saveShownLot())
            continue;
        lotList().SetText(kLotColEntered, row, QString());
        lotList().SetText(kLotColMark, row, QStringLiteral("0"));
        ++count;
    }
    if (active >= 1 && active <= lotList().MaxRows()) {
        showListRow(active);
        Disp_OyakoLock(ShownLotIsTopLevel());
    }
    if (count > 0)
        MsgBox(QString::number(count) + QStringLiteral("件のデータをクリアしました。"), vbInformation | vbOKOnly);
    else
        MsgBox(QStringLiteral("対象のデータに印を付けてください。"), vbExclamation | vbOKOnly);
}

bool SI_09::saveShownLot() {
    return saveLot();
}

template <class Prepare, class Step>
void SI_09::runMarkedBatch(const QString &question, const QString &done, const QString &none, Prepare &&prepare,
                           Step &&step) {
    int count = 0;
    bool asked = false;
    for (int row = 1; row <= lotList().MaxRows(); ++row) {
        if (lotList().GetText(kLotColMark, row) != u"1")
            continue;
        if (!asked) {
            if (!ask(question) || !prepare())
                return;
            asked = true;
        }
        ShowLotRow(row);
        step();
        if (saveShownLot())
            ++count;
    }
    if (!asked)
        MsgBox(none, vbExclamation | vbOKOnly);
    else
        MsgBox(QString::number(count) + done, vbInformation | vbOKOnly);
}

namespace {
const QString kNoneMarked =
    QStringLiteral("データが選択されていません！\r\n左の標準宅地リストの印にチェックをつけて下さい。");
}

void SI_09::BatchRecalc() {
    runMarkedBatch(
        QStringLiteral("チェックが入っている宅地を再計算します。\r\nよろしいですか？"),
        QStringLiteral("件のデータを再計算しました！"), kNoneMarked, [] { return true; }, [this] { CalcPrices(); });
}

void SI_09::BatchBreakdownText() {
    runMarkedBatch(
        QStringLiteral("個性率の内訳を文章代入します。\r\nよろしいですか？"),
        QStringLiteral("件のデータを処理しました！"), kNoneMarked, [] { return true; },
        [this] {
            const double rate = Nz_Num(entry().block.tokyoFactors.GetText(6, 1));
            if (rate != 0 && rate != 100) {
                breakdownText();
            } else {
                screen().setText(4, QStringLiteral("格差なし"));
                syncFromRecord();
            }
        });
}

void SI_09::Memo_Import() {
    // The prices of the marked lots are read in one opening of the memo file before the run: loading a lot
    // reads the same file for its price line.
    std::map<int, std::optional<double>> byRow;
    runMarkedBatch(
        QStringLiteral("チェックが入っている宅地に、メモ価格の[標準価格]を取り込みます。\r\nよろしいですか？"),
        QStringLiteral("件のメモ価格データを取り込みました！"),
        QStringLiteral("データが選択されていません！\r\n\r\nメニューバーの［編集］－［全ＯＮ］機能か\r\n"
                       "手動にて左の標準宅地リストの印欄に、チェックをつけて下さい。"),
        [&] {
            if (!FileExists(MemoStandardPricePath())) {
                MsgBox(QStringLiteral("メモ価格ファイルが存在しません。"), vbExclamation | vbOKOnly);
                return false;
            }
            std::vector<int> rows;
            std::vector<LotKey> keys;
            for (int row = 1; row <= lotList().MaxRows(); ++row) {
                if (lotList().GetText(kLotColMark, row) != u"1")
                    continue;
                LotKey key{titleInfo().gdShikuNo, titleInfo().gszCityName};
                keyOfRow(row, key.lotNo, key.lotNo1, key.lotNo2);
                rows.push_back(row);
                keys.push_back(key);
            }
            std::vector<std::optional<double>> prices;
            bool read = false;
            // A memo file that cannot be read is told, not passed over as holding no prices.
            if (!reportingErrors([&] { read = ReadMemoStandardPrices(keys, prices); }, MemoStandardPricePath()))
                return false;
            for (size_t i = 0; i < rows.size() && i < prices.size(); ++i)
                byRow[rows[i]] = prices[i];
            return read;
        },
        [&] {
            const auto it = byRow.find(lotList().ActiveRow());
            if (it == byRow.end() || !it->second)
                return;
            screen().setNumber(2, *it->second);
            CalcPrices();
        });
}

// --- the breakdown grid ---

void SI_09::BreakdownCellChanged(int col, int row) {
    if (gridsLoading() || row < 5)
        return;
    onEntry([&](DecisionEntry &e) { DecisionBreakdownEdited(e, col, row); });
}

void SI_09::BreakdownButton(int col, int row) {
    if (gridsLoading() || col != 10)
        return;
    if (row == 2) {
        if (ask(QStringLiteral("現在の宅地の格差を再計算します。よろしいですか？")))
            onEntry([](DecisionEntry &e) { RecalcDecisionDifferences(e); });
    } else if (row == 3) {
        if (ask(QStringLiteral("現在の宅地の「比準格差」を「地域格差」へ複写します。よろしいですか？")))
            Copy_Vovov(col);
    }
}

void SI_09::BreakdownCellEntered(int col, int row) {
    if (QMenu *m = menu(QStringLiteral("格差")))
        m->menuAction()->setEnabled(col > 4 && row > 4);
    if ((col == 5 || col == 7) && row >= 6 && row <= 14)
        List_Disp_Kakuti(col, row);
    else
        hidePickList();
}

void SI_09::Copy_Vovov(int) {
    onEntry([](DecisionEntry &e) { doza::Copy_Vovov(e); });
}

void SI_09::TokyoRowsChanged() {
    if (gridsLoading())
        return;
    onEntry([](DecisionEntry &e) {
        TotalDecisionRates(e, 1);
        TotalDecisionRates(e, 2);
    });
}

void SI_09::TokyoFactorsChanged() {
    if (gridsLoading())
        return;
    onEntry([](DecisionEntry &e) {
        DecisionLookup(e);
        TotalDecisionRates(e, 2);
        TotalDecisionRates(e, 1);
    });
}

void SI_09::DISP_HJN() {
    onEntry([this](DecisionEntry &e) {
        TableDisplayCall call{DecisionLookupTarget(e), Val(e.block.useDistrictNo), this,
                              [&e](int) { TotalDecisionRates(e, 1); }};
        doza::DISP_HJN(call);
    });
}

// --- pick lists ---

void SI_09::showPickList(SpreadWidget *grid, int col, int row, const QStringList &lines, int widthTwips,
                         int heightTwips, int id) {
    m_pickList->ClearList();
    for (const QString &line : lines)
        m_pickList->AddItem(line);
    m_pickList->SetListColors(kListBack, m_pickList->ListTextColor());
    m_pickList->SizeAndPlaceAtCell(this, heightTwips, widthTwips, grid, true, col, row);
    m_pickList->ShowForm(false);
    m_pickId = id;
}

void SI_09::List_Disp_Kakuti(int col, int row) {
    if (!(col == 5 || col == 7) || row < 6 || row > 14)
        return;
    hidePickList();
    QStringList lines;
    // A factor sheet or comparison table that cannot be read is told; no list is shown.
    if (!reportingErrors([&] {
            lines = ConditionPickList(Trim(entry().block.breakdown.GetText(2, row)), entry().block.useDistrict,
                                      gtSettings().AdoptedTableName);
        }))
        return;
    if (!lines.isEmpty())
        showPickList(vaSpread2, col, row, lines, 2500, 3000, kPickCondition);
}

void SI_09::List_Disp(int col, int row) {
    hidePickList();
    const GridModel &t = entry().block.tokyoRows;
    if (row < 1 || row > t.MaxRows())
        return;
    if (col == 1)
        showPickList(vaSpread4, col, row, TokyoGroupList(), 1000, 2000, kPickGroup);
    else if (col == 3)
        showPickList(vaSpread4, col, row, TokyoItemList(t.GetText(1, row)), 2500, 3000, kPickItem);
}

void SI_09::pr_fmListBox_ListEnter(const QString &line) {
    if (line.isEmpty())
        return;
    IndividualityBlock &b = entry().block;
    if (m_pickId == kPickCondition) {
        b.breakdown.SetText(b.breakdown.ActiveCol(), b.breakdown.ActiveRow(), Trim(line));
    } else if (m_pickId == kPickGroup || m_pickId == kPickItem) {
        b.tokyoRows.SetText(m_pickId == kPickGroup ? 1 : 3, b.tokyoRows.ActiveRow(), Trim(line));
    } else {
        return;
    }
    m_pickId = kPickNone;
    onEntry([](DecisionEntry &e) { TotalDecisionRates(e, 1); });
}

// --- the individuality-rate screen ---

void SI_09::OpenIndividualityScreen() {
    hidePickList();
    // The individuality screen reads the breakdown from its file: the shown lot is saved first.
    saveLot();
    const LotKey key = screen().KeyFromBoxes();
    ApproachContext &c = approachContext();
    c.si12LotNo = key.lotNo;
    c.si12LotNo1 = key.lotNo1;
    c.si12LotNo2 = key.lotNo2;
    goDialogCaller() = this;
    openScreen(QStringLiteral("SI_12"), {}, false);
}

void SI_09::TakeIndividualityRate(double rate) {
    DecisionEntry &e = entry();
    DecisionFromControls(screen().controls, e);
    try {
        // The individuality screen has saved the breakdown; the grid shows it again before the prices follow.
        {
            GridLoadingScope loading;
            LoadIndividualityRecord(e.block, e.text[0], e.number[0], e.number[1]);
        }
        TotalDecisionRates(e, 1);
        TotalDecisionRates(e, 2);
        e.number[3] = rate;
        CalcRoutePriceRatio(e);
    } catch (const DbError &err) {
        ShowErrorBox(err);
        // The breakdown is read in part: leaving the lot must not write it over the stored one.
        m_lotUnread = true;
    }
    DecisionToControls(e, screen().controls);
    syncFromRecord();
}

} // namespace doza
