#include "reports/pricelists/ChitenPriceList.h"

#include <vector>

#include "common/Paths.h"
#include "common/PrintFormat.h"
#include "common/PrinterSettings.h"
#include "common/SettingsRecord.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

using namespace chiten_list;

constexpr int kSlots = 6;
constexpr int kFirstLabel = 106, kLastLabel = 117;
constexpr int kPageOffsetY = 500;
constexpr int kFontSize = 300;

double Number(const GridModel &list, int column, int row) {
    return Nz_Num(list.GetText(column, row));
}

// Writes the number by the pattern; a 0 leaves the field as the form has it.
void PutNumber(ReportPage &page, const QString &field, double value, const QString &pattern) {
    if (value != 0)
        SetObjText(page, field, VbFormat(value, pattern));
}

void FillSlot(ReportPage &page, const GridModel &list, int row, int slot, const ChitenPriceListTitle &title) {
    const QString s = QString::number(slot);
    SetObjText(page, QStringLiteral("時点") + s,
               title.eraName + QStringLiteral(" ") + VbFormat(title.eraYear, QStringLiteral("##")) +
                   QStringLiteral("年1月1日時点"));
    PutNumber(page, QStringLiteral("用途区分") + s, Number(list, UseDistrict, row), QStringLiteral("00"));
    PutNumber(page, QStringLiteral("標準宅地番号") + s, Number(list, LotNo, row), QStringLiteral("000"));
    const std::pair<const char *, int> texts[] = {{"町名", Town}, {"丁目", Chome}, {"地番", Banchi}, {"号", Go}};
    for (const auto &[field, column] : texts)
        SetObjText(page, QString::fromUtf8(field) + s, list.GetText(column, row));
    if (const double kind = Number(list, Kind, row); kind != 0)
        SetObjText(page, QStringLiteral("種類") + s, QString::number(kind));
    PutNumber(page, QStringLiteral("鑑定価格") + s, Number(list, AppraisedPrice, row), QStringLiteral("###,###,###"));
    PutNumber(page, QStringLiteral("標準価格") + s, Number(list, StandardPrice, row), QStringLiteral("###,###,###"));
    const std::pair<const char *, int> metres[] = {{"奥行", Depth}, {"間口", Frontage}};
    for (const auto &[field, column] : metres)
        if (const double v = Number(list, column, row); v != 0)
            SetObjText(page, QString::fromUtf8(field) + s, ChitenFrontDepthText(v));
}

} // namespace

QString ChitenFrontDepthText(double metres) {
    const SettingsRecord &s = gtSettings();
    if (s.FrontDepthDecimals != 1)
        return FormatDecimalText(metres, 0);
    const bool standardStyle = s.PrintStyleNo == 0 || s.PrintStyleNo == 5;
    return VbFormat(metres, standardStyle && s.StandardFrontDepth2Dec == 1 ? QStringLiteral("###0.00")
                                                                           : QStringLiteral("###0.0"));
}

void H21_ChitenPriceList(const GridModel &list, const ChitenPriceListTitle &title, int mode) {
    printJob().giPageCount = 0;
    const QString form = ReportFormPath(QStringLiteral("SI_opt_13_CHITEN.crf"));
    std::vector<int> ticked;
    for (int row = 1; row <= list.DataRowCnt(); ++row)
        if (Number(list, Tick, row) == 1)
            ticked.push_back(row);
    if (!FileExists(form) || ticked.empty())
        return;
    PrinterSettingsRunScope settingsScope;
    BeginPrintJob(mode, 0);
    QString paper;
    int size = 0;
    PaperScaleFont(title.screenName, paper, size);
    const QString heading =
        title.expectedPrices ? QStringLiteral("鑑定見込価格一覧表") : QStringLiteral("鑑定価格一覧表");
    const int pages = (int(ticked.size()) + kSlots - 1) / kSlots;
    size_t next = 0;
    for (int pageNo = 1; pageNo <= pages; ++pageNo) {
        OpenPageArgs args;
        args.formPath = form;
        args.mode = mode;
        args.offsetX = 0;
        args.offsetY = kPageOffsetY;
        args.duplex = title.duplex ? 1 : 0;
        args.beginJob = true;
        args.paper = paper;
        args.formName = title.screenName;
        std::unique_ptr<ReportPage> page = OpenReportPage(nullptr, args);
        if (!page) {
            ResetPrintJob();
            return;
        }
        QString face;
        SetPrintFont(*page, kFontSize, kFontSize, face);
        if (title.expectedPrices)
            for (int i = kFirstLabel; i <= kLastLabel; ++i)
                if (ReportObject *label = page->object(QStringLiteral("Label%1").arg(i)))
                    label->text = QStringLiteral("見　込　") + label->text;
        SetObjText(*page, QStringLiteral("タイトル"), heading);
        for (int slot = 1; slot <= kSlots && next < ticked.size(); ++slot, ++next) {
            const int row = ticked[next];
            if (slot == 1) {
                SetObjText(*page, QStringLiteral("評価員番号"), VbFormat(title.appraiserCode, QStringLiteral("0000")));
                if (!title.nameByHand)
                    SetObjText(*page, QStringLiteral("評価員氏名"), title.appraiserName);
                SetObjText(*page, QStringLiteral("事務所"), list.GetText(Ward, row));
                SetObjText(*page, QStringLiteral("頁"), QString::number(pageNo));
            }
            FillSlot(*page, list, row, slot, title);
        }
        CloseReportPage(page, mode);
    }
    EndPrintJob(mode, true, 1);
}

} // namespace doza
