/*
 * Prints the picture pages of one site, choosing the forms from the layout number SHOSIKI in the
 * work file's INI. PrintPicturePages prints a single-form layout itself and passes the pages of a
 * longer layout to the multi or pair procedure. These routes meet in RunPicturePage, which opens
 * the form, reads the drawing record, register and title row into a PageData, and then calls a
 * fill function. The reads must come first, because the fill functions take numbers, location and
 * pictures from PageData. Field and picture steps fail separately, so one bad value costs only its
 * own place on the page.
 */
#include "reports/appraisal/PicturePages.h"

#include <QFileInfo>
#include <array>
#include <functional>
#include <optional>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/PrinterSettings.h"
#include "common/RecordHelpers.h"
#include "exchange/DrawingRecords.h"
#include "lots/LotKey.h"
#include "maps/DrawingDb.h"
#include "platform/db/Recordset.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"
#include "reports/appraisal/PicturePlacement.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ReportFields.h"
#include "settings/PicturePageOptions.h"
#include "common/SettingsRecord.h"
#include "storage/FolderSettings.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// Every step of a page runs on its own: a failing one is skipped quietly and the page goes on.
void Quietly(const std::function<void()> &step) {
    // Only exceptions derived from std::exception are swallowed; whatever the step had already
    // stored before the throw stays in place.
    try {
        step();
    } catch (const std::exception &) {
    }
}

QString IniText(const QString &key) {
    return ReadIni(kPicIniSection, key, PicIniPath(workFile().glFileNo));
}

// Val turns text that does not start with a number into 0, so a missing or blank key reads as 0,
// and the cast drops decimals.
long IniWhole(const QString &key) {
    return long(Val(IniText(key)));
}

// The title page's row 1, when the file and the row exist.
struct TitleRow {
    double prefectureNo = 0;
    QString era;
    double year = 0;
    QString qualification, name, address, office;
};

// The result is empty when the database cannot be read, row 1 is absent or a field read throws;
// callers must test it before use.
std::optional<TitleRow> ReadTitleRow() {
    std::optional<TitleRow> row;
    Quietly([&] {
        WithOpenDatabase(LotFilePath(QStringLiteral("SI_01.MDB")), [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            // Seek on a table recordset works through the current index, so the index has to be
            // set first.
            rs.SetIndex(QStringLiteral("IDX1"));
            rs.Seek(QStringLiteral("="), 1);
            if (!rs.NoMatch()) {
                TitleRow t;
                t.prefectureNo = Nz_Num(rs.Value(QStringLiteral("県コード№")));
                t.era = Nz_Str(rs.Value(QStringLiteral("価格時点")));
                t.year = Nz_Num(rs.Value(QStringLiteral("価格年")));
                t.qualification = Nz_Str(rs.Value(QStringLiteral("資格")));
                t.name = Nz_Str(rs.Value(QStringLiteral("氏名")));
                t.address = Nz_Str(rs.Value(QStringLiteral("住所")));
                t.office = Nz_Str(rs.Value(QStringLiteral("名称")));
                // Assigned only after every field has been read, so a failure halfway gives no row
                // instead of a half-filled one.
                row = t;
            }
            rs.Close();
        });
    });
    return row;
}

// 調査日 of the site's cover row: right-trimmed, cut after its first "日", half-width. None without row.
std::optional<QString> ReadSurveyDate(const LotKey &key) {
    // Two outcomes differ here: no row leaves the optional unset and the page field untouched,
    // while a row whose text has no "日" gives an empty text that is written to the field.
    std::optional<QString> date;
    Quietly([&] {
        WithOpenDatabase(LotFilePath(QStringLiteral("SI_10.MDB")), [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            if (SeekLot(rs, key)) {
                const QString text = RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("調査日"))));
                const int day = text.indexOf(U(u"日"));
                // The cut keeps the "日" itself: "令和５年７月１日（土）" is cut to "令和５年７月１日" and then
                // narrowed.
                date = day < 0 ? QString() : ToNarrow(text.left(day + 1));
            }
            rs.Close();
        });
    });
    return date;
}

// The register record's fields the picture pages print.
struct RegisterFields {
    QString abbreviation, spare, area, zoning;
    double fileNo = 0;
};

// The database is chosen by the key's shikuNo. Fields are stored one at a time, so a failure
// halfway keeps those already read and leaves the rest empty or 0.
RegisterFields ReadRegister(const LotKey &key) {
    RegisterFields r;
    Quietly([&] {
        WithOpenDatabase(RegisterDbPath(key.shikuNo), [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            if (SeekLot(rs, key)) {
                // A register table without the column gives an empty text here, so the columns
                // after it are still read.
                auto text = [&](const char16_t *name) {
                    const QString field = U(name);
                    return rs.FieldIndex(field) < 0 ? QString() : Nz_Str(rs.Value(field));
                };
                r.abbreviation = text(u"略称");
                r.spare = text(u"予備文字");
                r.area = text(u"区域");
                r.zoning = text(u"用途地域");
                if (rs.FieldIndex(U(u"整理番号")) >= 0)
                    r.fileNo = Nz_Num(rs.Value(U(u"整理番号")));
            }
            rs.Close();
        });
    });
    return r;
}

// Decides how much of the register RunPicturePage loads and when the abbreviation is kept; the
// fill functions depend on that choice.
enum class Procedure { Single, Multi, Pair };

// What one page is filled from.
struct PageData {
    // Held by reference, so the call must outlive the PageData; RunPicturePage keeps both within
    // one synchronous call.
    const PicturePageCall &call;
    ReportPage *page = nullptr;
    LotKey key;
    ClsTHyotaku record;
    // True once the drawing record has been read by its key. Pictures and the area are left out
    // while it is false.
    bool found = false;
    RegisterFields reg;
    QString location;
    bool useAbbreviation = false; // 略称で印刷する

    explicit PageData(const PicturePageCall &c) : call(c) {}

    // Every field write is guarded by itself, so a form lacking one field still receives the
    // others.
    void set(const QString &field, const QVariant &value) const {
        Quietly([&] { Out_SetText(page, SheetRef{}, call.mode, field, value); });
    }
    // Skipping an empty text leaves whatever the form holds in that field, whereas set() would
    // write the empty text over it.
    void setIfAny(const QString &field, const QString &text) const {
        if (!text.isEmpty())
            set(field, text);
    }
    void prop(const QString &field, int property, const QVariant &value) const {
        Quietly([&] { Out_SetProp(page, SheetRef{}, call.mode, field, property, value); });
    }
    // Record columns are addressed with a leading "[", so 所在地番 is asked for as "[所在地番". A failing
    // lookup counts as empty.
    QString column(const char16_t *title) const {
        try {
            return record.COLDATA(U(u"[") + U(title)).toString();
        } catch (const std::exception &) {
            return {};
        }
    }
    double number(const char16_t *title) const {
        try {
            return Nz_Num(record.COLDATA(U(u"[") + U(title)));
        } catch (const std::exception &) {
            return 0;
        }
    }

    // 標宅番号１[-標宅番号２][-標宅番号３], or the abbreviation when asked.
    QString numberText(bool abbreviation) const {
        // The abbreviation is returned even when it is empty; there is no fall back to the number.
        if (abbreviation)
            return reg.abbreviation;
        QString text = column(u"標宅番号１");
        // Zero parts are dropped with their hyphen: "5", 3, 0 gives "5-3" and "5", 0, 2 gives
        // "5-2".
        for (const char16_t *part : {u"標宅番号２", u"標宅番号３"}) {
            const double n = number(part);
            if (n == 0)
                continue;
            // With an empty first part the text starts directly with the next number, without a
            // leading hyphen.
            if (!text.isEmpty())
                text += QLatin1Char('-');
            text += CStr(n);
        }
        return text;
    }
    // The number rule of the single pages: one field in the old format, else the split number fields.
    void putNumber(bool abbreviation) const {
        // HYOTAKUNO_OLD_CHK of 1 writes the joined text from the drawing record into one field.
        // Otherwise the split fields are filled from the caller's key, so they do not depend on
        // the drawing record.
        if (IniWhole(QStringLiteral("HYOTAKUNO_OLD_CHK")) == 1) {
            set(U(u"標宅番号"), numberText(abbreviation));
            return;
        }
        Quietly([&] {
            PutLotNumberFields(page, key.lotNo, key.lotNo1, key.lotNo2, 0,
                               abbreviation ? std::optional<QString>(reg.abbreviation) : std::nullopt);
        });
    }

    void putLocation() const { setIfAny(U(u"所在"), location); }
    void putCommon() const {
        putLocation();
        setIfAny(U(u"住居"), Trim(column(u"住居表示")));
        setIfAny(U(u"所有"), Trim(column(u"所有者名")));
        // A site without a drawing row has no area to print.
        if (found)
            setIfAny(U(u"地積"), VbFormat(number(u"地積"), QStringLiteral("##,##0.00")));
    }
    void putTitle(const QString &field, const QString &key) const { set(field, IniText(key)); }
    void putTitleIfAny(const QString &field, const QString &key) const { setIfAny(field, IniText(key)); }
    // The numbers are the picture slots of the drawing record. A slot whose path is blank or
    // unreadable is passed over, and a picture that fails to place does not stop the next one.
    void placePictures(std::initializer_list<int> numbers) const {
        if (!found)
            return;
        for (int n : numbers) {
            QString stored;
            try {
                stored = record.COLDATA(QStringLiteral("[画像ﾊﾟｽ%1").arg(n)).toString();
            } catch (const std::exception &) {
                continue;
            }
            if (Trim(stored).isEmpty())
                continue;
            Quietly([&] { PlacePicture(*page, record, n); });
        }
    }
    void putSurveyDate() const {
        if (const auto date = ReadSurveyDate(key))
            set(U(u"調査年月日"), *date);
    }
};

// Steps shared by every picture page: open the form, read the records, fill, close.
void RunPicturePage(const PicturePageCall &call, const QString &formFile, Procedure procedure,
                    const std::function<void(PageData &)> &fill) {
    // A missing form file ends the page before anything is opened, so it adds no blank sheet to
    // the job.
    const QString formPath = ReportFormPath(formFile);
    if (!QFileInfo(formPath).isFile())
        return;
    QString paper = QStringLiteral("A4");
    int scale = 100;
    Quietly([&] { PaperScaleFont(call.dialogName, paper, scale); });
    // A4 stands both when the settings lookup throws before changing the text and when it yields
    // an empty paper name.
    if (paper.isEmpty())
        paper = QStringLiteral("A4");

    OpenPageArgs args;
    args.formPath = formPath;
    args.mode = call.mode;
    args.duplex = call.duplex ? 1 : 0;
    args.pageValue = 0;
    args.textOption = -1;
    args.beginJob = true;
    args.paper = paper;
    args.formName = call.dialogName;
    std::unique_ptr<ReportPage> page = OpenReportPage(nullptr, args);
    if (!page)
        return;
    QString face = DefaultReportFont();
    SetPrintFont(*page, 300, 300, face);

    PageData data(call);
    data.page = page.get();
    data.key = LotKey{call.shikuNo, call.shiku, call.lotNo, call.lotNo1, call.lotNo2};
    data.useAbbreviation = gtSettings().LotNumberAbbrev == 1;

    // The drawing database is created on first use, with its folder made beforehand. If any step
    // here throws, found stays false and the page is printed without pictures.
    Quietly([&] {
        const QString drawingDb = LotFilePath(QStringLiteral("GenkyoMap.mdb"));
        if (!FileExists(drawingDb)) {
            MakeFolderTree(WorkFolderPath());
            GenkyoDB_Create(drawingDb);
        }
        const QStringList keys = ClsTHyotaku::KeyNames();
        // Names and values are paired by index, so LotKey::Values must keep the order of
        // ClsTHyotaku::KeyNames and be at least as long. The key columns must be set before
        // ReadKey1 searches by them.
        const QVariantList values = data.key.Values();
        for (int i = 0; i < keys.size(); ++i)
            data.record.SetCOLDATA(keys[i], values[i]);
        WithOpenDatabase(drawingDb, [&](Database &db) { data.found = data.record.ReadKey1(db, keys); });
    });

    // Single keeps the abbreviation whatever the setting, because layout 11 prints it as the ID.
    // Multi loads the register but blanks the abbreviation when the setting is off. Pair takes
    // only the abbreviation, and only when the setting is on, so its other register fields stay
    // empty.
    switch (procedure) {
    case Procedure::Single:
        data.reg = ReadRegister(data.key);
        break;
    case Procedure::Multi:
        data.reg = ReadRegister(data.key);
        if (!data.useAbbreviation)
            data.reg.abbreviation.clear();
        break;
    case Procedure::Pair:
        if (data.useAbbreviation)
            data.reg.abbreviation = ReadRegister(data.key).abbreviation;
        break;
    }

    // Runs after the drawing record is read because the location is built from its 所在地番. Without a
    // title row the prefecture number is passed as 0.
    Quietly([&] {
        const std::optional<TitleRow> title = ReadTitleRow();
        data.location = CodeItem2Text(call.cityNameOption, title ? title->prefectureNo : 0, call.shikuNo,
                                      Trim(data.column(u"所在地番")));
    });

    // The guard around the fill lets the page be closed even when the fill throws a standard
    // exception.
    Quietly([&] { fill(data); });
    CloseReportPage(page, call.mode);
}

// Fills the one form of a single layout; FillPairPage also uses it for pages 8 and 9. A new layout
// needs a case here and a row in kLayoutForms.
void FillSinglePage(PageData &d, int layout) {
    const bool taxUse = IniWhole(QStringLiteral("KAZEI_YOTO_CHK")) != 0;
    // A nonzero KAZEI_YOTO_CHK takes the use from the register's 予備文字 instead of the drawing
    // record's 用途地区.
    auto useText = [&] { return taxUse ? d.reg.spare : d.column(u"用途地区"); };
    auto number = [&] { d.putNumber(d.useAbbreviation); };
    switch (layout) {
    case 1:
        number();
        d.set(U(u"用途区分名"), useText());
        d.placePictures({1, 2, 3, 4});
        break;
    case 2: {
        const QString title = IniText(QStringLiteral("TITLE"));
        // Only this layout has a built-in heading; the others that print TITLE write it even when
        // it is empty.
        d.set(U(u"タイトル"), title.isEmpty() ? U(u"現況写真") : title);
        d.putTitle(U(u"図面タイトル1"), QStringLiteral("TITLE_ZU1"));
        d.putTitle(U(u"図面タイトル2"), QStringLiteral("TITLE_ZU2"));
        number();
        d.putCommon();
        d.placePictures({1, 2});
        break;
    }
    case 3: {
        number();
        d.putLocation();
        d.setIfAny(U(u"用途区分名"), Trim(useText()));
        d.setIfAny(U(u"所有"), Trim(d.column(u"所有者名")));
        if (d.found)
            d.setIfAny(U(u"地積"), VbFormat(d.number(u"地積"), QStringLiteral("##,##0.00")));
        // The format gives an empty text for 0, so a scale of 2500 prints as "1/2,500" and an
        // unset one leaves the field alone.
        const QString scale = VbFormat(d.number(u"縮尺"), QStringLiteral("##,###"));
        if (!scale.isEmpty())
            d.set(U(u"縮尺"), QStringLiteral("1/") + scale);
        const QString mapPage = VbFormat(d.number(u"住宅地図"), QStringLiteral("##,###"));
        if (!mapPage.isEmpty()) {
            d.set(QStringLiteral("Page"), mapPage);
        } else {
            // Without a map page number the label is hidden together with the number, so no bare
            // label remains on the form.
            d.prop(U(u"住宅地図"), kPropVisible, false);
            d.prop(QStringLiteral("Page"), kPropVisible, false);
        }
        d.placePictures({1, 2, 3});
        break;
    }
    case 4:
    case 9:
        d.putTitle(U(u"タイトル"), QStringLiteral("TITLE"));
        d.putTitle(U(u"図面タイトル3"), QStringLiteral("TITLE_ZU3"));
        d.putTitle(U(u"図面タイトル4"), QStringLiteral("TITLE_ZU4"));
        number();
        // Both layouts show pictures 3 and 4 with their captions; layout 4 adds address, owner and
        // area to the location.
        if (layout == 4)
            d.putCommon();
        else
            d.putLocation();
        d.placePictures({3, 4});
        break;
    case 5:
        number();
        d.putCommon();
        d.placePictures({3, 4});
        break;
    case 6:
        number();
        d.setIfAny(U(u"市区町村"), Trim(d.column(u"市区町村")));
        d.placePictures({1, 2, 3});
        break;
    case 7:
        number();
        d.putLocation();
        d.placePictures({1, 2});
        break;
    case 8:
        d.putTitle(U(u"タイトル"), QStringLiteral("TITLE"));
        // The form's caption fields are numbered 3 and 4, but they receive captions 1 and 2 to go
        // with pictures 1 and 2 placed below.
        d.putTitle(U(u"図面タイトル3"), QStringLiteral("TITLE_ZU1"));
        d.putTitle(U(u"図面タイトル4"), QStringLiteral("TITLE_ZU2"));
        number();
        d.putLocation();
        d.placePictures({1, 2});
        break;
    case 11:
        // The abbreviation has its own field here, so the number is printed as a number whatever
        // the abbreviation setting says.
        d.set(U(u"ID番号"), d.reg.abbreviation);
        d.putNumber(false);
        d.putLocation();
        d.placePictures({1, 2});
        break;
    case 14:
    case 15:
    case 16:
        if (layout == 14)
            d.putTitle(U(u"タイトル"), QStringLiteral("TITLE"));
        number();
        d.putCommon();
        // Layout 15 holds two pictures, 14 and 16 one; of the three only 14 prints a heading.
        if (layout == 15)
            d.placePictures({1, 2});
        else
            d.placePictures({1});
        break;
    case 25:
    case 28:
        number();
        d.putLocation();
        d.putSurveyDate();
        // Without a title row the appraiser fields are not touched at all.
        if (const auto t = ReadTitleRow()) {
            d.set(U(u"資格"), RTrimBlanks(t->qualification));
            d.set(U(u"氏名"), RTrimBlanks(t->name));
            d.set(U(u"鑑定業者住所"), RTrimBlanks(t->address));
            d.set(U(u"鑑定業者名称"), RTrimBlanks(t->office));
        }
        d.placePictures({1, 2});
        break;
    default:
        // A layout that is not offered prints the form as it is.
        break;
    }
}

// Pages 12 and 17 shrink a long location or address so that it stays in its box.
void SetLongText(const PageData &d, const QString &field, const QString &text) {
    // The limit is in bytes, where a full-width character takes two: 34 of them make 68 and keep
    // the form's font, 35 make 70 and are shrunk.
    if (AnsiByteLength(text) >= 69) {
        d.prop(field, kPropZenFontWidth, 200);
        d.prop(field, kPropZenFontHeight, 200);
        d.prop(field, kPropZenCharacterPitch, 250);
    }
    d.set(field, text);
}

// Fills one page of a layout that spans several forms. Unlike putNumber, the number goes into the
// single field 標宅番号 without looking at HYOTAKUNO_OLD_CHK.
void FillMultiPage(PageData &d, int pageNo) {
    auto number = [&] { d.set(U(u"標宅番号"), d.numberText(d.useAbbreviation)); };
    switch (pageNo) {
    case 12:
    case 17: {
        QString title = pageNo == 17 ? IniText(QStringLiteral("TITLE")) : QString();
        // Page 12 always builds its heading, page 17 only when TITLE is empty. The year is one
        // after the title row's: "令和" and 5 give "令和6年度標準地（宅地）の図面". Without a title row the
        // heading is empty.
        if (title.isEmpty()) {
            if (const auto t = ReadTitleRow())
                title =
                    RTrimBlanks(t->era) + VbFormat(t->year + 1, QStringLiteral("##")) + U(u"年度標準地（宅地）の図面");
        }
        // The font is set for full-width and half-width characters separately, because the heading
        // mixes kanji with digits.
        d.prop(U(u"タイトル"), kPropZenFontName, U(u"ＭＳ 明朝"));
        d.prop(U(u"タイトル"), kPropHanFontName, U(u"ＭＳ 明朝"));
        d.set(U(u"タイトル"), title);
        // A file number of 0, also the value when the register has no row, prints as an empty
        // text.
        d.set(U(u"ID番号"), VbFormat(d.reg.fileNo, QStringLiteral("######")));
        number();
        if (!d.location.isEmpty())
            SetLongText(d, U(u"所在"), d.location);
        const QString address = Trim(d.column(u"住居表示"));
        if (!address.isEmpty())
            SetLongText(d, U(u"住居表示"), address);
        if (pageNo == 12)
            d.placePictures({1, 2});
        else
            d.placePictures({1});
        break;
    }
    case 13:
    case 18:
    case 22:
    case 23:
        number();
        d.putLocation();
        // Picture slots by page: 13 continues page 12 with 3 and 4, 18 continues page 17 with 2
        // and 3, and 23 continues page 22 with 3.
        if (pageNo == 13)
            d.placePictures({3, 4});
        else if (pageNo == 18)
            d.placePictures({2, 3});
        else if (pageNo == 22)
            d.placePictures({1, 2});
        else
            d.placePictures({3});
        break;
    case 19:
    case 20:
    case 21: {
        // Pages 19, 20 and 21 give n = 1, 2 and 3, which selects the heading field, the INI key
        // and the picture together.
        const int n = pageNo - 18;
        d.putTitleIfAny(U(u"タイトル") + QString::number(n), QStringLiteral("TITLE_ZU%1").arg(n));
        number();
        d.putCommon();
        d.placePictures({n});
        break;
    }
    case 24: {
        d.putTitle(U(u"タイトル"), QStringLiteral("TITLE"));
        for (int n = 1; n <= 3; ++n)
            d.putTitleIfAny(U(u"図面タイトル") + QString::number(n), QStringLiteral("TITLE_ZU%1").arg(n));
        number();
        d.putCommon();
        // The register's 用途地域 comes first and 区域 stands in when it is empty; if both are empty the
        // field is left as it is.
        const QString use = !d.reg.zoning.isEmpty() ? d.reg.zoning : d.reg.area;
        d.setIfAny(U(u"用途地区"), use);
        d.placePictures({1, 2, 3});
        break;
    }
    case 26:
    case 27:
        number();
        d.putSurveyDate();
        if (pageNo == 26)
            d.placePictures({1, 2});
        else
            d.placePictures({3, 4});
        break;
    default:
        break;
    }
}

// Pages 8 and 9 share the single-layout code, which for them reads nothing from the register but
// the abbreviation, the one field the pair procedure loads.
void FillPairPage(PageData &d, int pageNo) {
    switch (pageNo) {
    case 8:
    case 9:
        FillSinglePage(d, pageNo);
        break;
    case 29:
    case 30: {
        // Page 29 takes captions and pictures 1 and 2, page 30 takes 3 and 4.
        const int first = pageNo == 29 ? 1 : 3;
        for (int n = first; n <= first + 1; ++n)
            d.putTitle(U(u"図面タイトル") + QString::number(n), QStringLiteral("TITLE_ZU%1").arg(n));
        d.putNumber(d.useAbbreviation);
        d.putCommon();
        d.placePictures({first, first + 1});
        break;
    }
    default:
        break;
    }
}

// One row shape for two tables: the number is a page number in kPageForms and a layout number in
// kLayoutForms.
struct PageForm {
    int page;
    const char16_t *form;
};
// Every number PicturePageNumbers returns needs a row here, otherwise that page is silently left
// out.
constexpr PageForm kPageForms[] = {
    {8, u"その他５.crf"},    {9, u"その他６.crf"},    {12, u"その他９.crf"},   {13, u"その他１０.crf"},
    {17, u"その他１４.crf"}, {18, u"その他１５.crf"}, {19, u"その他１６.crf"}, {20, u"その他１７.crf"},
    {21, u"その他１８.crf"}, {22, u"その他１９.crf"}, {23, u"その他２０.crf"}, {24, u"その他２１.crf"},
    {26, u"その他２３.crf"}, {27, u"その他２４.crf"}, {29, u"その他２６.crf"}, {30, u"その他２７.crf"},
};

// Layouts with a page list, such as 10 or 12, are absent because PrintPicturePages handles them
// before it asks for a layout form.
constexpr PageForm kLayoutForms[] = {
    {1, u"標宅２.crf"},      {2, u"現況写真.crf"},    {3, u"位置図.crf"},      {4, u"その他１.crf"},
    {5, u"その他２.crf"},    {6, u"その他３.crf"},    {7, u"その他４.crf"},    {8, u"その他５.crf"},
    {9, u"その他６.crf"},    {11, u"その他８.crf"},   {14, u"その他１１.crf"}, {15, u"その他１２.crf"},
    {16, u"その他１３.crf"}, {25, u"その他２２.crf"}, {28, u"その他２５.crf"},
};

} // namespace

// A missing or zero SHOSIKI means layout 1.
int PicturePageLayout() {
    const long layout = IniWhole(QStringLiteral("SHOSIKI"));
    return layout == 0 ? 1 : int(layout);
}

// An empty result tells the caller that the layout is a single form. The order of the numbers is
// the order of printing.
std::vector<int> PicturePageNumbers(int layout) {
    switch (layout) {
    case 10:
        return {8, 9};
    case 12:
        return {12, 13};
    case 17:
        return {17, 18};
    case 19:
        return {19, 20, 21};
    case 22:
        return {22, 23};
    case 24:
        return {24};
    case 26:
        return {26, 27};
    case 29:
        return {29, 30};
    default:
        return {};
    }
}

QString PictureLayoutForm(int layout) {
    for (const auto &f : kLayoutForms)
        if (f.page == layout)
            return U(f.form);
    // An unknown layout gets the form of layout 1, but FillSinglePage has no case for its number
    // and so writes no fields.
    return U(u"標宅２.crf");
}

QString PicturePageForm(int pageNo) {
    for (const auto &f : kPageForms)
        if (f.page == pageNo)
            return U(f.form);
    // The empty name is the signal for the callers below to skip the page.
    return {};
}

// Entry point for one site. The layout is read anew on each call, so a changed INI takes effect
// from the next site.
void PrintPicturePages(const PicturePageCall &call) {
    if (call.printPictures == 0 || call.mode == kPrintWorkbook)
        return;
    const int layout = PicturePageLayout();
    const std::vector<int> pages = PicturePageNumbers(layout);
    if (!pages.empty()) {
        for (int pageNo : pages) {
            // Layouts 10 and 29 go through the pair procedure; the difference lies in the register
            // fields loaded and in the way the number is written.
            if (layout == 10 || layout == 29)
                PrintPairPicturePage(call, pageNo);
            else
                PrintMultiPicturePage(call, pageNo);
        }
        return;
    }
    RunPicturePage(call, PictureLayoutForm(layout), Procedure::Single, [&](PageData &d) { FillSinglePage(d, layout); });
}

// Copies only the dialog name and the site key; the caller still sets mode, duplex and the print
// switches before passing the call on.
PicturePageCall PicturePageCallOf(const QString &dialogName, const LotKey &key) {
    PicturePageCall call;
    call.dialogName = dialogName;
    call.shikuNo = key.shikuNo;
    call.shiku = key.shiku;
    call.lotNo = key.lotNo;
    call.lotNo1 = key.lotNo1;
    call.lotNo2 = key.lotNo2;
    return call;
}

void PrintMultiPicturePage(const PicturePageCall &call, int pageNo) {
    if (call.printPictures == 0)
        return;
    const QString form = PicturePageForm(pageNo);
    if (form.isEmpty())
        return;
    RunPicturePage(call, form, Procedure::Multi, [&](PageData &d) { FillMultiPage(d, pageNo); });
}

void PrintPairPicturePage(const PicturePageCall &call, int pageNo) {
    if (call.printPictures == 0)
        return;
    const QString form = PicturePageForm(pageNo);
    if (form.isEmpty())
        return;
    RunPicturePage(call, form, Procedure::Pair, [&](PageData &d) { FillPairPage(d, pageNo); });
}

// Styles 3 and 5 share one drawer and 6 has its own; every other value, unknown ones included,
// falls to the H21 record.
LotRecordDrawer LotRecordDrawerOf(int printStyle) {
    if (printStyle == 3 || printStyle == 5)
        return LotRecordDrawer::H24Form4;
    if (printStyle == 6)
        return LotRecordDrawer::H24Form4Nouchi;
    return LotRecordDrawer::H21LotRecord;
}

} // namespace doza
