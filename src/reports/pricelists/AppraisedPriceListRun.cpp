#include <QCoreApplication>

#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/IgnoringErrors.h"
#include "common/PrintFormat.h"
#include "common/PrinterSettings.h"
#include "common/SettingsRecord.h"
#include "common/TextBytes.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ReportFields.h"
#include "reports/pricelists/AppraisedPriceListPages.h"
#include "settings/SettingsLoader.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace price_page {

void Text(ReportPage &page, const QString &field, const QVariant &value) {
    Out_SetText(&page, SheetRef{}, printJob().giRptPrintMode, field, value);
}

void Prop(ReportPage &page, const QString &field, int property, const QVariant &value) {
    Out_SetProp(&page, SheetRef{}, printJob().giRptPrintMode, field, property, value);
}

void Font(ReportPage &page, int width, int height, const QString &face) {
    QString name = face.isEmpty() ? DefaultReportFont() : face;
    SetPrintFont(page, width, height, name);
}

void Right(ReportPage &page, int x, int y, const QString &text) {
    DrawTextBox(page, 0, y, x, 1, 2, text);
}

void Left(ReportPage &page, int x, int y, int width, const QString &text) {
    DrawTextBox(page, x, y, width, 1, 1, text);
}

QString Str(const Recordset &rs, const char *field) {
    try {
        return Nz_Str(rs.Value(QString::fromUtf8(field)));
    } catch (const DbError &) {
        return {};
    }
}

double Num(const Recordset &rs, const char *field) {
    try {
        return Nz_Num(rs.Value(QString::fromUtf8(field)));
    } catch (const DbError &) {
        return 0;
    }
}

QString Row(const char *base, int row) {
    return QString::fromUtf8(base) + QString::number(row);
}

} // namespace price_page

using namespace price_page;

namespace {

const QString kGothic = QStringLiteral("ＭＳ ゴシック");
const QString kMincho = QStringLiteral("ＭＳ 明朝");

// The full-width form of a header year: half-width blanks dropped, then widened.
QString WideYear(const QString &text) {
    QString t = text;
    t.remove(QLatin1Char(' '));
    return ToWide(t);
}

QString SubmissionDateText(const AppraisedPriceListOptions &o) {
    QString text = Trim(o.imText1[4]);
    const auto part = [&](double value, const QString &unit, bool era) {
        if (value == 0)
            return;
        text += (era ? EraYearText(qint32(value), QStringLiteral("##")) : VbFormat(value, QStringLiteral("##"))) + unit;
    };
    part(o.imNumber1[4], QStringLiteral("年"), true);
    part(o.imNumber1[5], QStringLiteral("月"), false);
    part(o.imNumber1[6], QStringLiteral("日"), false);
    return text.isEmpty() ? text : text + QStringLiteral(" 提出");
}

void ReadTitleRecord(PriceListPageDrawer &d) {
    if (!d.layout.officeName && !d.layout.prefectureCode)
        return;
    const QString path = LotFilePath(QStringLiteral("SI_01.MDB"));
    if (!FileExists(path))
        return;
    Database db;
    if (!DB_OpenReadOnly(db, path))
        return;
    ignoringErrors(QStringLiteral("SI_01.MDB"), [&] {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), 1);
        if (!rs.NoMatch()) {
            if (d.layout.officeName)
                d.office = RTrimBlanks(Str(rs, "名称"));
            if (d.layout.prefectureCode)
                d.prefectureCode = Val(RTrimBlanks(Str(rs, "県コード№")));
        }
        rs.Close();
    });
    DB_Close(db);
}

// Opens a municipality's table for the run; false (and nothing open) when it cannot be read.
bool OpenLotTable(Database &db, Recordset &rs, const QString &path) {
    if (!FileExists(path) || !DB_OpenReadOnly(db, path))
        return false;
    if (ignoringErrors(QStringLiteral("主テーブル"), [&] {
            rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
        }))
        return true;
    DB_Close(db);
    return false;
}

// The printed range: the whole list unless the row names pages; both ends kept inside the list.
void ClampPageRange(int pages, int &first, int &last) {
    if (first == 0 && last != 0)
        first = 1;
    if (first != 0 && last != 0) {
        if (last < first)
            last = first;
        first = std::min(first, pages);
        last = std::min(last, pages);
    } else {
        first = 1;
        last = pages;
    }
}

} // namespace

QString EraYearShiftText(const QString &era, int year, int month, int day, int addYears) {
    ClsDate date;
    date.SetEra(era);
    date.SetWarekiDate(VbFormat(year, QStringLiteral("00")) + VbFormat(month, QStringLiteral("00")) +
                       VbFormat(day, QStringLiteral("00")));
    date.GetSeireki();
    if (addYears != 0 && !date.SeirekiDate().isEmpty())
        date.SetSeirekiYYYY(date.SeirekiYYYY() + addYears);
    const QString western = date.SeirekiDate();
    return Format_Wareki(western, QStringLiteral("ggg")) + QLatin1Char(' ') +
           Format_Wareki(western, QStringLiteral("e")).rightJustified(2);
}

void PriceList_HeaderYears(ReportPage &page, int, const PriceListLayout &layout, const QString &eraName, int year) {
    const QString era = RTrimBlanks(eraName);
    const QString t = EraYearShiftText(era, year, 1, 1, layout.nextYear ? 1 : 0);
    Text(page, QStringLiteral("年度A"), WideYear(t));
    Text(page, QStringLiteral("年度C"), WideYear(t));
    const auto kisai = [&](const QString &text) {
        Text(page, QStringLiteral("記載年度1"), text);
        Text(page, QStringLiteral("記載年度2"), text);
    };
    if (layout.kisaiYears)
        kisai(t);
    if (layout.tochigiYears) {
        const QString t1 = EraYearShiftText(era, year, 1, 1, 1);
        Text(page, QStringLiteral("年度A1"), WideYear(t1));
        Text(page, QStringLiteral("年度C1"), WideYear(t1));
        kisai(t1);
    }
    if (year == 0)
        return;
    const QString u = WideYear(EraYearShiftText(era, year, 1, 1, layout.nextYear ? -2 : -3));
    Text(page, QStringLiteral("年度B"), u);
    Text(page, QStringLiteral("年度D"), u);
    if (layout.tochigiYears) {
        const QString u1 = WideYear(EraYearShiftText(era, year, 1, 1, -2));
        Text(page, QStringLiteral("年度B1"), u1);
        Text(page, QStringLiteral("年度D1"), u1);
    }
}

void DrawLotNumberCell(ReportPage &page, int x, int t, const QString &name, double no1, double no2,
                       const QString *abbreviation, int mode) {
    const QString lotName = RTrimBlanks(name);
    if (gtSettings().LotNumberAutoAlign == 1) {
        Left(page, x, t + 500, 3000, (QString(10, QLatin1Char(' ')) + name).right(10));
        return;
    }
    if (abbreviation) {
        Left(page, x, t + 250, 5000, *abbreviation);
        return;
    }
    const QString second = QStringLiteral(" － ");
    if (!lotName.isEmpty() && no1 != 0 && no2 != 0) {
        Left(page, x, t + 250, 3000, name);
        Right(page, x + 1200, t + 650, CStr(no1));
        Right(page, x + 2600, t + 650, second + VbFormat(no2, QStringLiteral("######")));
        return;
    }
    if (lotName.isEmpty() && no1 == 0 && no2 != 0) {
        Left(page, x, t + 500, 2000, ToWide(VbFormat(no2, QStringLiteral("######"))));
        return;
    }
    Left(page, x, mode == -1 && no1 == 0 && no2 == 0 ? t + 500 : t + 250, 3000, name);
    if (no1 != 0)
        Right(page, x + 1200, t + 650, CStr(no1));
    if (no2 != 0 || gtSettings().LotNumberZeroFill == 1)
        Right(page, x + 2600, t + 650, second + VbFormat(no2, QStringLiteral("#####0")));
}

QString LotNumberFieldText(const QString &name, double no1, double no2, const QString *abbreviation) {
    if (abbreviation)
        return ToWide(*abbreviation);
    QString text = name.isEmpty() ? QString() : name + QLatin1Char(' ');
    const QString sixDigits = QStringLiteral("######");
    if (no1 != 0 && no2 != 0) {
        text += VbFormat(no1, sixDigits) + QStringLiteral(" － ") + VbFormat(no2, sixDigits);
    } else if (no1 != 0) {
        if (gtSettings().LotNumberZeroFill == 1)
            text += VbFormat(no1, sixDigits) + QStringLiteral(" － ") + VbFormat(no2, QStringLiteral("#####0"));
        else
            text += ToWide(VbFormat(no1, sixDigits));
    } else if (no2 != 0) {
        if (!text.isEmpty())
            text += QStringLiteral(" － ");
        text += ToWide(VbFormat(no2, sixDigits));
    }
    return text;
}

bool AppraisedPriceListRun::H24_PriceListPages(PriceListRunArgs &args, const MemoPriceSource &memo) {
    using namespace price_work;
    ignoringErrors(QStringLiteral("LoadSettings"), [] { LoadSettings(); });
    const PriceListLayout *layout = FindPriceListLayout(args.layout);
    if (!layout)
        return true;

    m_work.SetMaxRows(0);
    m_work.SetMaxCols(Cols);
    if (memo.grid) {
        const GridModel &g = *memo.grid;
        for (int r = 1; r <= g.MaxRows(); ++r) {
            if (g.GetText(1, r) != u"1")
                continue;
            const int w = m_work.MaxRows() + 1;
            m_work.SetMaxRows(w);
            m_work.SetText(CityNo, w, CStr(memo.cityNo));
            m_work.SetText(City, w, memo.cityName);
            m_work.SetText(LotNo, w, g.GetText(3, r));
            m_work.SetText(LotNo1, w, CStr(Val(g.GetText(4, r))));
            m_work.SetText(LotNo2, w, CStr(Val(g.GetText(5, r))));
            m_work.SetText(ScreenRow, w, QString::number(r));
        }
    }
    const int n = m_work.MaxRows();
    if (n == 0) {
        MsgBox(args.cityName + QStringLiteral("の印刷対象データは存在しません！"), vbExclamation);
        return true;
    }
    SitePrintRunning running(m_progress);
    m_progress.meterMax = args.outputStyle == 0 ? 2 * n : n;
    m_progress.meterValue = 0;
    m_pages = (n - 1) / layout->rows + 1;

    PriceListPageDrawer d{*this, *layout, args};
    d.lots = n;
    ReadTitleRecord(d);
    if (layout->header & kHeadSubmission)
        d.submission = SubmissionDateText(m_options);

    Database regDb, memoDb;
    d.haveReg = OpenLotTable(regDb, d.reg, LotFilePath(RegisterDbFileName(long(args.cityNo))));
    d.haveMemo = OpenLotTable(memoDb, d.memo, LotFilePath(MemoPriceDbFileName(long(args.cityNo), MemoPriceDb::M)));
    struct Closer {
        PriceListPageDrawer &d;
        Database &reg, &memo;
        ~Closer() {
            d.reg.Close();
            d.memo.Close();
            if (d.haveReg)
                DB_Close(reg);
            if (d.haveMemo)
                DB_Close(memo);
        }
    } closer{d, regDb, memoDb};

    ClampPageRange(m_pages, args.firstPage, args.lastPage);
    if (!BeginPrintJob(args.mode, 0))
        return false;
    int scale = 0;
    PaperScaleFont(QString::fromLatin1(kAppraisedPriceListForm), d.paper, scale);
    for (int p = args.firstPage; p <= args.lastPage; ++p) {
        const bool ok = (args.outputStyle == 2 || d.pricePage(p)) && (args.outputStyle == 1 || d.recordPage(p));
        if (!ok) {
            // A missing form ends the run; what was drawn is still put out.
            if (d.drawnAny)
                EndPrintJob(args.mode, false, 1);
            else
                ResetPrintJob();
            return false;
        }
    }
    return EndPrintJob(args.mode, true, 1);
}

std::unique_ptr<ReportPage> PriceListPageDrawer::openPage(const char *form) {
    if (!form)
        return nullptr;
    const QString path = ReportFormPath(QString::fromUtf8(form));
    if (!FileExists(path))
        return nullptr;
    OpenPageArgs a;
    a.formPath = path;
    a.mode = args.mode;
    a.offsetX = 500;
    a.offsetY = 500;
    a.beginJob = true;
    a.paper = paper;
    a.formName = QString::fromLatin1(kAppraisedPriceListForm);
    std::unique_ptr<ReportPage> page = OpenReportPage(nullptr, a);
    if (page)
        drawnAny = true;
    return page;
}

void PriceListPageDrawer::header(ReportPage &page, int p, const char *title, const QString &inputTitle, bool city) {
    Text(page, QStringLiteral("頁"), p);
    if (city)
        Text(page, QStringLiteral("市区町村"), args.cityName);
    if (title)
        Text(page, QStringLiteral("タイトル"), QString::fromUtf8(title));
    if (options().check1[6]) {
        Prop(page, QStringLiteral("タイトル"), kPropVisible, false);
        Prop(page, QStringLiteral("入力タイトル"), kPropZenFontName, kMincho);
        Prop(page, QStringLiteral("入力タイトル"), kPropHanFontName, kMincho);
        Text(page, QStringLiteral("入力タイトル"), inputTitle);
    }
}

bool PriceListPageDrawer::takeLot(int k) {
    using namespace price_work;
    if (k > lots)
        return false;
    const GridModel &w = run.m_work;
    run.m_key = LotKey::FromInputs(Val(w.GetText(CityNo, k)), w.GetText(City, k), w.GetText(LotNo, k),
                                   Val(w.GetText(LotNo1, k)), Val(w.GetText(LotNo2, k)));
    return true;
}

bool PriceListPageDrawer::seek(Recordset &rs, bool open) {
    if (!open)
        return false;
    bool found = false;
    ignoringErrors([&] { found = SeekLot(rs, run.m_key); });
    return found;
}

QString PriceListPageDrawer::numberText(int k) {
    double number = 0;
    switch (options().option3) {
    case 0:
        number = k;
        break;
    case 1:
        number = Val(run.m_work.GetText(price_work::ScreenRow, k));
        break;
    case 2:
        number = Num(reg, "整理番号");
        break;
    default:
        return {};
    }
    return FormatPrintNum(number, QStringLiteral("####"));
}

void PriceListPageDrawer::advance() {
    ++run.m_progress.meterValue;
    if (run.m_progress.repaint)
        run.m_progress.repaint();
}

void PriceListPageDrawer::closePage(std::unique_ptr<ReportPage> &page) {
    if (page)
        CloseReportPage(page, args.mode);
    QCoreApplication::processEvents();
}

bool PriceListPageDrawer::pricePage(int p) {
    const AppraisedPriceListOptions &o = options();
    const bool rur = layout.rur, chiba = layout.chiba;
    std::unique_ptr<ReportPage> page = openPage(layout.priceForm);
    if (!page)
        return false;
    ReportPage &pg = *page;
    header(pg, p, layout.priceTitle, o.imText1[2], layout.header & kHeadCity);
    if (layout.header & kHeadBlock)
        Text(pg, QStringLiteral("分科会名"), args.block);
    if (layout.header & kHeadAssociation && !Trim(o.imText1[5]).isEmpty())
        Text(pg, QStringLiteral("分科会名"), Trim(o.imText1[5]));
    if (layout.header & kHeadAppraiser)
        Text(pg, QStringLiteral("担当不動産鑑定士"), args.appraiser);
    if (layout.header & kHeadOffice)
        Text(pg, QStringLiteral("担当不動産鑑定士"), office);
    if (layout.header & kHeadSubmission)
        Text(pg, QStringLiteral("提出年月日"), submission);
    if (layout.header & kHeadMinchoYears)
        for (const char *f : {"記載年度1", "記載年度2"}) {
            Prop(pg, QString::fromUtf8(f), kPropZenFontName, kMincho);
            Prop(pg, QString::fromUtf8(f), kPropHanFontName, kMincho);
        }
    PriceList_HeaderYears(pg, args.mode, layout, o.imText1[1], int(o.imNumber1[2]));
    if (layout.styleMark && prefectureCode == 8 && args.cityNo == 214)
        Left(pg, 2000, 1000, 3000, layout.code == 21 ? QStringLiteral("様式１－１") : QStringLiteral("様式１－２"));

    for (int i = 1; i <= layout.rows; ++i) {
        const int k = (p - 1) * layout.rows + i;
        if (!takeLot(k))
            continue;
        const int t = rowTop(i);
        Font(pg, 250, 300);
        if (chiba)
            Font(pg, 300, 300, kGothic);
        if (rur)
            Font(pg, 320, 320, kGothic);
        if (seek(reg, haveReg)) {
            if (layout.blockPerRow) {
                Text(pg, Row("分科会", i), args.block);
                Text(pg, Row("代表鑑定士", i), args.representative);
            }
            if (layout.numberRight)
                Right(pg, layout.numberRight, t + 500, numberText(k));
            const LotKey &key = run.m_key;
            const QString abbreviation = Str(reg, "略称");
            const bool abbrev = gtSettings().LotNumberAbbrev == 1;
            if (layout.lotLeft)
                DrawLotNumberCell(pg, layout.lotLeft, t, key.lotNo, key.lotNo1, key.lotNo2,
                                  abbrev ? &abbreviation : nullptr, abbrev ? 0 : -1);
            else
                Text(pg, Row("宅地番号", i),
                     LotNumberFieldText(key.lotNo, key.lotNo1, key.lotNo2, abbrev ? &abbreviation : nullptr));
            const QString address = Row("所在", i);
            const QString location = Str(reg, "所在地番");
            if (AnsiByteLen(location) > 90) {
                for (const auto &[prop, value] : {std::pair{kPropZenFontWidth, 220},
                                                  {kPropHanFontWidth, 110},
                                                  {kPropZenFontHeight, 220},
                                                  {kPropHanFontHeight, 220},
                                                  {kPropZenCharacterPitch, 220},
                                                  {kPropLinePitch, 210}})
                    Prop(pg, address, prop, value);
            }
            Text(pg, address, location);
            QString use;
            if (o.check1[3])
                use = Str(reg, "予備文字");
            else if (chiba)
                use = Str(reg, "環境その他1");
            else
                use = o.useDistrictPrintName(Str(reg, "用途区分"));
            Text(pg, Row("用途区分", i), use);
        }
        Font(pg, 300, 300);
        if (chiba)
            Font(pg, 320, 320, kGothic);
        if (rur)
            Font(pg, 340, 340, kGothic);
        if (seek(memo, haveMemo)) {
            const char *fields[] = {"今回標準価格A", "前回標準価格B", "今回鑑定価格C", "前回鑑定価格D", "率1", "率2"};
            for (size_t c = 0; c < 6; ++c)
                if (layout.price[c])
                    Right(pg, layout.price[c], t + 500,
                          FormatPrintNum(Num(memo, fields[c]),
                                         c < 4 ? QStringLiteral("###,###,###") : QStringLiteral("##0.0")));
            if (!o.check1[8] && layout.remarks)
                Text(pg, Row("意見", i), Str(memo, "代表不動産鑑定士意見"));
        }
        advance();
    }
    closePage(page);
    return true;
}

} // namespace doza
