/*
 * Lists the lots of a chosen file in a grid and imports single lots into the register on request.
 * DISP_DATA repeats listOnce until a pass is finished or given up; the pass reads the title page
 * for the municipality and appraiser and adds one grid row per record. ImportLot later reads the
 * chosen file again through ImportKagakuLot instead of using the grid's texts, so a lot gone from
 * the file since the listing is reported through leaveOut. Text1 shows the progress of both.
 */
#include "handover/othersystems/kagaku/ui/SI_OPT_5003.h"

#include <QLabel>
#include <QLineEdit>

#include "cases/drawingbackup/DrawingBackupSet.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "handover/othersystems/ImportLotGrid.h"
#include "handover/othersystems/QuotedLine.h"
#include "handover/othersystems/kagaku/KagakuCsv.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"

namespace doza {

const QString SI_OPT_5003::kFormName = QStringLiteral("SI_OPT_5003");

namespace {

using namespace import_grid;

// The path access error of the original's numbering, for a file that exists but cannot be read.
constexpr long kFileAccessError = 75;

ImportFrameOptions kagakuOptions() {
    ImportFrameOptions o;
    o.formName = SI_OPT_5003::kFormName;
    o.title = U("システム科学データ取込");
    o.expectedFiles = U("(標準宅地調書情報.csv)");
    o.notes = {U("(注意)表題入力を先に入力してから取込開始してください。")};
    o.sourcePrompt = U("標準宅地調書のファイルを指定してください。");
    o.fileFilter = 2;
    o.missingCaption = U("ファイル名を指定して下さい！");
    o.activateVisitedRow = true;
    return o;
}

} // namespace

SI_OPT_5003::SI_OPT_5003(QWidget *parent) : ImportFrame(kagakuOptions(), parent) {}

// Without Label2 the path is empty.
QString SI_OPT_5003::chosenPath() const {
    return Label2 ? Label2->text() : QString();
}

// Repeats the whole pass as long as listOnce returns false, which happens after a DbError when
// DrawingRetryPrompt returns true.
void SI_OPT_5003::DISP_DATA() {
    while (!listOnce()) {
    }
}

bool SI_OPT_5003::listOnce() {
    GridModel &grid = lots();
    int count = 0;
    // Shared by the normal end and by a listing given up after an error. In the second case the
    // count is that of the rows listed before the error.
    const auto finish = [&] {
        grid.SetActiveCell(1, 1);
        Text1->setText(VbFormat(count, QStringLiteral("###,###")) + U("　件　のデータを呼び出しました。"));
        Text1->repaint();
    };
    try {
        TitleInfo title;
        ReadTitleInfo(LotWorkFolder(), title);
        const QString path = chosenPath();
        // Leaves before the grid is cleared, so an earlier listing stays visible when no file is
        // chosen.
        if (!FileExists(path)) {
            MsgBox(U("参照ボタンをクリックして、ファイルを指定してください。"), vbOKOnly);
            return true;
        }
        const QString city = RTrimBlanks(title.gszCityName);
        const QString appraiser = RTrimBlanks(title.gszTantoShimei);
        const QString cityNo = CStr(title.gdShikuNo);
        // A new listing replaces the rows, also with a file that holds none.
        grid.SetMaxRows(0);
        const bool opened = ForEachKagakuRecord(path, [&](int no, const QStringList &fields) {
            count = no;
            // The row has to exist before its cells are filled. Record numbers rise by one from 1,
            // so the number serves directly as the row.
            grid.SetMaxRows(count);
            Text1->setText(U("ただ今、　") + VbFormat(count, QStringLiteral("#####")) + U("　件　呼出中・・・"));
            Text1->repaint();
            grid.SetText(Tick, count, QStringLiteral("0"));
            grid.SetText(Shiku, count, city);
            // The lot number is cut by KagakuField, the same way ImportKagakuLot cuts it when it
            // looks for the lot; the two must stay alike for a listed lot to be found again.
            grid.SetText(LotNo, count, KagakuField(fields, 1));
            grid.SetText(Appraiser, count, appraiser);
            grid.SetText(Location, count, FieldOr(fields, 2));
            grid.SetText(CityCode, count, cityNo);
            return true;
        });
        // Thrown as a DbError so that the handler below offers the same retry as for a database
        // failure.
        if (!opened)
            throw DbError{kFileAccessError, U("ファイルが読めません。") + path};
        finish();
        return true;
    } catch (const DbError &e) {
        if (DrawingRetryPrompt(int(e.number), e.description, true, vbQuestion, U("複写エラー")))
            return false;
        finish();
        return true;
    }
}

void SI_OPT_5003::ImportLot(int, const LotKey &key) {
    // The callback runs once the record is found and before the save is opened, so the message
    // does not appear for a lot that is left out.
    const KagakuLotResult result = ImportKagakuLot(chosenPath(), key.shikuNo, key.lotNo, [this] {
        Text1->setText(U("ただ今、標準宅地調書") + U("取込中・・・"));
        Text1->repaint();
    });
    if (result != KagakuLotResult::Imported)
        leaveOut(LeftOutReason(result == KagakuLotResult::NoMunicipality, chosenPath()));
}

void RegisterSI_OPT_5003() {
    RegisterFormFactory(SI_OPT_5003::kFormName, [] { return new SI_OPT_5003; });
}

} // namespace doza
