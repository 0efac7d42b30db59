/*
 * Lists the lots of a chosen standard-lot file in a grid and imports them through one TopologyRun.
 * DISP_DATA fills the grid; CheckBeforeRun then creates the run, ImportLot passes it one lot at a
 * time, and AfterRun or Unloading releases it. The run is held in m_run, and the row count of the
 * listing limits what it reads, so the listing has to come first.
 */
#include "handover/othersystems/topology/ui/SI_OPT_5002.h"

#include <QLabel>
#include <QLineEdit>

#include "cases/drawingbackup/DrawingBackupSet.h"
#include "common/Paths.h"
#include "common/TextFile.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "handover/othersystems/ImportLotGrid.h"
#include "handover/othersystems/TopologySet.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"

namespace doza {

const QString SI_OPT_5002::kFormName = QStringLiteral("SI_OPT_5002");

namespace {

using namespace import_grid;

// The path access error of the original's numbering, for a file that exists but cannot be read.
constexpr long kFileAccessError = 75;

ImportFrameOptions topologyOptions() {
    ImportFrameOptions o;
    o.formName = SI_OPT_5002::kFormName;
    o.title = U("トポロジーデータ取込");
    o.expectedFiles = U("(標準宅地.txt　比準表.txt　要因名.txt 評価員.txt 文章登録.txt 収益価格.txt)");
    o.notes = {U("(注意)表題入力を先に入力してから取込開始してください。"),
               U("改行コードが含まれるデータは取り込めません。改行を削除して取り込んでください。")};
    o.sourcePrompt = U("標準宅地調書のファイルを指定してください。");
    o.fileFilter = 1;
    o.missingCaption = U("標準宅地調書のファイルを指定して下さい！");
    o.listOnChoice = true;
    o.keyWithShiku = true;
    o.redrawOffDuringRun = true;
    o.announceCount = true;
    return o;
}

} // namespace

SI_OPT_5002::SI_OPT_5002(QWidget *parent) : ImportFrame(topologyOptions(), parent) {}

SI_OPT_5002::~SI_OPT_5002() = default;

QString SI_OPT_5002::chosenPath() const {
    // Without the label the path is empty, which the listing treats like a file not yet chosen.
    return Label2 ? Label2->text() : QString();
}

void SI_OPT_5002::DISP_DATA() {
    // listOnce returns false only when the user asks for a retry after an error. Each pass starts
    // anew, with the title page read again and the count at 0.
    while (!listOnce()) {
    }
}

bool SI_OPT_5002::listOnce() {
    GridModel &grid = lots();
    int count = 0;
    // Shared by the normal end and by a listing given up after an error; in the second case the
    // count shows the rows reached so far.
    const auto finish = [&] {
        grid.SetReDraw(true);
        grid.SetActiveCell(1, 1);
        Text1->setText(VbFormat(count, QStringLiteral("###,###")) + U("　件　のデータを呼び出しました。"));
        Text1->repaint();
    };
    try {
        const TopologyTitle title = ReadTopologyTitle();
        const QString path = chosenPath();
        // This return comes before the grid is cleared, so the rows already listed stay.
        if (!FileExists(path)) {
            MsgBox(U("参照ボタンをクリックして、ファイルを指定してください。"), vbOKOnly);
            return true;
        }
        const QString city = RTrimBlanks(title.shiku);
        const QString appraiser = RTrimBlanks(title.appraiser);
        const QString cityNo = CStr(title.shikuNo);
        // A new listing replaces the rows, also one that reads nothing: the rows are those of the file named.
        grid.SetMaxRows(0);
        ClsTextFile text;
        if (!text.ReadOpenText(path))
            throw DbError{kFileAccessError, U("ファイルが読めません。") + path};
        grid.SetReDraw(false);
        // The first line holds the headings and makes no row.
        text.FileReadGetLine();
        while (!text.EOFText()) {
            const TopologyFileLine line(CutTopologyLine(text.FileReadGetLine()));
            // The grid grows before the row is filled, and count is both the number of lines read
            // and the current row, starting at 1.
            grid.SetMaxRows(++count);
            Text1->setText(U("ただ今、　") + VbFormat(count, QStringLiteral("#####")) + U("　件　呼出中・・・"));
            grid.SetText(Tick, count, QStringLiteral("0"));
            grid.SetText(Shiku, count, city);
            grid.SetText(SeiriNo, count, CStr(line.IdNumber()));
            grid.SetText(LotNo, count, line.Trimmed(U("画地番号")));
            grid.SetText(Appraiser, count, appraiser);
            grid.SetText(Location, count, line.Text(U("町丁目字")) + line.Trimmed(U("地番")));
            grid.SetText(CityCode, count, cityNo);
        }
        text.CloseText();
        finish();
        return true;
    } catch (const DbError &e) {
        // Drawing may have been switched off when the error came; it is turned on again before the
        // prompt appears.
        grid.SetReDraw(true);
        if (DrawingRetryPrompt(int(e.number), e.description, true, vbQuestion, U("複写エラー")))
            return false;
        finish();
        return true;
    }
}

bool SI_OPT_5002::CheckBeforeRun() {
    // The new run is constructed before the assignment destroys an earlier one, so two can exist
    // for a moment.
    m_run = std::make_unique<TopologyRun>();
    // The steps and lookups held by the form must be in place before Begin starts the run.
    m_run->steps = lotSteps;
    m_run->lookupsFor = lookupsFor;
    if (m_run->Begin(chosenPath(), lots().MaxRows()))
        return true;
    // A refused start leaves no run behind, and ImportLot does nothing without one.
    m_run.reset();
    return false;
}

void SI_OPT_5002::ImportLot(int, const LotKey &key) {
    if (!m_run)
        return;
    const QString lot = U("標準宅地「") + key.lotNo + U("」の取り込みに失敗しました。この宅地は取り込み前のままです。") +
                        U("\n") + U("ｴﾗｰ内容：");
    try {
        const TopologyRun::LotResult result = m_run->ImportLot(key, [this] {
            Text1->setText(U("ただ今、標準宅地調書") + U("取込中・・・"));
            Text1->repaint();
        });
        // A lot without a municipality or without a line in the file is only noted as left out; no
        // exception is thrown, unlike for a failed save.
        if (result != TopologyRun::LotResult::Imported)
            leaveOut(LeftOutReason(result == TopologyRun::LotResult::NoMunicipality, chosenPath()));
    } catch (const DbError &e) {
        // The run ends at this lot; the row keeps its tick.
        throw DbError(e.number, lot + e.description);
    } catch (const std::exception &e) {
        // Other errors have no database number, so they are passed on as a DbError with 0 and the
        // same lot text in front.
        throw DbError(0, lot + QString::fromUtf8(e.what()));
    }
}

void SI_OPT_5002::AfterRun(int) {
    // Destroying the run also removes its staging database.
    m_run.reset();
}

void SI_OPT_5002::Unloading() {
    // Covers a form closed while a run is still held; after AfterRun the pointer is already null
    // and this does nothing.
    m_run.reset();
}

void RegisterSI_OPT_5002() {
    RegisterFormFactory(SI_OPT_5002::kFormName, [] { return new SI_OPT_5002; });
}

} // namespace doza
