/*
 * Fills the record page of a lot from its register rows, on a form chosen by the print style.
 * H21_LotRecord reloads the settings, opens the form through H21_DrawPage and, inside the
 * callback, reads the register and hands it to the section functions wrapped in a RecordSheet. The
 * sections branch on the style because the forms differ in fields, and one of them takes drawn
 * marks where the others take text. The lookup functions at the end turn stored words into mark
 * boxes, layout numbers, field numbers and sentences without touching the page. The recordsets are
 * closed before the database they came from.
 */
#include "reports/pages/H21RecordPage.h"

#include "common/PrintFormat.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "platform/db/Database.h"
#include "platform/text/Cp932.h"
#include "platform/text/StrConv.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"
#include "reports/output/PageDrawing.h"
#include "reports/pages/H21Frame.h"
#include "reports/pages/PageFrame.h"
#include "reports/pages/RecordPageParts.h"

namespace doza {

namespace {

using record::RegisterRows;

// The sections write on the open page from the lot's register rows.
struct RecordSheet {
    // References to objects owned by the caller: a RecordSheet is valid just inside the draw
    // callback, while the register's recordsets are open.
    H21Page &p;
    const RegisterRows &reg;
    const PageDrawCall &call;
    int style;

    QString text(const char16_t *column) const { return reg.text(U(column)); }
    double number(const char16_t *column) const { return reg.number(U(column)); }
    void put(const QString &field, const QString &value) const { p.set(field, value); }
    void put(const char16_t *field, const QString &value) const { p.set(U(field), value); }
    // The column's value as stored.
    void stored(const char16_t *field, const char16_t *column) const { put(field, text(column)); }
    // A remark of サブテーブル; a lot without a row there keeps the form's text.
    void remark(const char16_t *field) const {
        // Tests the recordset, not the text: an open サブテーブル with an empty remark still overwrites
        // the form's text.
        if (reg.sub.IsOpen())
            put(field, reg.subText(U(field)));
    }
    void prop(const char16_t *field, int property, const QVariant &value) const {
        Out_SetProp(p.page, SheetRef{}, p.mode, U(field), property, value);
    }
    // The width counts from the object's own start, so the left edge stays put. A page without the
    // object is left unchanged.
    void width(const char16_t *field, int width) const {
        if (ReportObject *o = p.page ? p.page->object(U(field)) : nullptr)
            o->endX = o->startX + width;
    }
    // The thin solid pen of the marks and the lines of the "H21rur様式" form.
    void pen() const {
        if (!p.page)
            return;
        SetLineStyleUnlessExcel(*p.page, 1, 20, 0);
        SetFillPattern(*p.page, 0);
    }
    // An empty box draws nothing, so a stored word without a mark on the form leaves its row
    // unmarked.
    void circle(const std::optional<H21MarkBox> &b) const {
        if (b && p.page)
            DrawEllipse(*p.page, b->x1, b->y1, b->x2, b->y2);
    }
    void line(int x1, int y, int x2) const {
        pen();
        if (p.page)
            DrawLine(*p.page, x1, y, x2, y);
    }
};

// Page number, lot number, location, owner, area and neighbourhood.
void putHeader(const RecordSheet &r) {
    const SettingsRecord &s = gtSettings();
    record::PutFileNumber(RecordFieldWriter{r.p.page, SheetRef{}, r.p.mode}, r.call, r.reg);
    {
        // Stays unset, rather than empty, while the abbreviation setting is off.
        std::optional<QString> abbreviation;
        if (s.LotNumberAbbrev == 1)
            abbreviation = r.text(u"略称");
        // The number arrangement of the record page is its own, whatever page was drawn before it.
        LotNumberScope scope(0, r.p.mode);
        PutLotNumberFields(r.p.page, r.p.key.lotNo, r.p.key.lotNo1, r.p.key.lotNo2, 0, abbreviation);
    }
    r.prop(u"都市ガスタイトル", kPropZenFontName, U(u"ＭＳ 明朝"));
    r.put(u"都市ガスタイトル", s.GasTitleShort == 1 ? U(u"ガス") : U(u"都市ガス"));
    r.put(u"所在", CityLocationText(r.call.locationFlag, r.number(u"市区町村№"), r.text(u"所在地番")));
    // The "H21rur様式" form gets a line through the address and owner places instead of values.
    // Yokohama gets the address but neither an owner nor a line.
    if (r.style == kH21PrintRur)
        r.line(15500, 3500, 19700);
    else
        r.stored(u"住居", u"住居表示");
    if (r.style == kH21PrintRur)
        r.line(20200, 3500, 24500);
    else if (r.style != kH21PrintYokohama)
        r.stored(u"所有", u"所有者名");
    r.put(u"地積", AreaText(r.number(u"地積")));
    r.stored(u"近隣", u"近隣地域");
}

void putStreet(const RecordSheet &r) {
    const QString width = record::RoadWidthText(r.number(u"道路幅員"), r.text(u"道路方位"), true);
    // An empty width text leaves the form's own content in the field.
    if (!width.isEmpty())
        r.put(u"幅員", width);
    if (r.style == kH21PrintRur) {
        r.pen();
        r.circle(H21_PavementMark(r.text(u"道路舗装")));
        r.pen();
        r.circle(H21_RoadKindMark(r.text(u"道路種別")));
    } else {
        r.stored(u"舗装", u"道路舗装");
        r.stored(u"道路", u"道路種別");
    }
    r.stored(u"路線", u"路線名");
    if (r.call.roadContinuity)
        r.stored(u"系統", u"道路系統");
    r.remark(u"街路その他");
}

const struct Destination {
    // Register columns first (name, distance by road, straight distance), then the page fields for
    // the name and the distance. Both distance branches of putTransport walk this table.
    const char16_t *name, *road, *straight, *nameField, *distanceField;
} kDestinations[] = {
    {u"最寄駅", u"最寄駅m", u"最寄駅直線距離m", u"駅", u"駅距離"},
    {u"最寄バス停", u"最寄バス停m", u"最寄バス停直線距離m", u"バス停", u"バス停距離"},
    {u"圏域中心", u"圏域中心m", u"圏域中心直線距離m", u"圏域", u"圏域距離"},
    {u"商業中心", u"商業中心m", u"商業中心直線距離m", u"商業", u"商業距離"},
    {u"幹線道路", u"幹線道路m", u"幹線道路直線距離m", u"幹線", u"幹線距離"},
};

const struct {
    const char16_t *field, *text;
} kDistanceLabels[] = {
    {u"バス停ラベル", u"バス停"},   {u"圏域ラベル", u"より"},   {u"商業ラベル", u"より"},
    {u"幹線ラベル", u"(幹線道路)"}, {u"幹線ラベル２", u"より"},
};

// Transport and access, supply and environment (every print style but "H21宮崎県様式").
void putTransport(const RecordSheet &r) {
    const SettingsRecord &s = gtSettings();
    // Three cases in order of precedence: straight distances in the standard style, then road
    // distances for a call with roadContinuity, and otherwise just cleared labels, with no names,
    // distances or traffic remark written. The first case does not touch the labels.
    if (r.style == kH21PrintStandard && s.InputStraightDistance == 1) {
        for (const Destination &d : kDestinations) {
            r.stored(d.nameField, d.name);
            // The setting hides a stored road distance by passing 0 in its place.
            const double road = s.TokyoNoRoadDistance == 1 ? 0 : r.number(d.road);
            r.put(d.distanceField, H21_DistancePairText(r.number(d.straight), road));
        }
        r.remark(u"交通その他");
    } else if (r.call.roadContinuity) {
        const QString prefix = s.ApproxBeforeDistance == 1 ? U(u"約 ") : QString();
        for (const auto &l : kDistanceLabels)
            r.put(l.field, U(l.text));
        for (const Destination &d : kDestinations) {
            r.stored(d.nameField, d.name);
            double metres = r.number(d.road);
            // The near texts never carry the prefix.
            r.put(d.distanceField, DistanceText(metres, 0, prefix));
        }
        r.remark(u"交通その他");
    } else {
        for (const auto &l : kDistanceLabels)
            r.put(l.field, QString());
    }

    if (r.style == kH21PrintRur) {
        // Neighbouring boxes share an edge (9850, 11600), so moving one column means changing two
        // entries. The mark is withheld for the word 無 alone; a blank column is marked too.
        const struct {
            const char16_t *column;
            int x1, x2;
        } supply[] = {{u"上水道", 8000, 9850}, {u"都市ガス", 9850, 11600}, {u"下水道", 11600, 13600}};
        r.pen();
        for (const auto &c : supply)
            if (RTrimBlanks(r.text(c.column)) != u"無")
                r.circle(H21MarkBox{c.x1, 14400, c.x2, 14900});
    } else {
        r.stored(u"上水", u"上水道");
        r.stored(u"下水", u"下水道");
        r.stored(u"ガス", u"都市ガス");
    }
    r.stored(u"公害", u"公害嫌悪");
    r.stored(u"施設名", u"施設名");
    r.stored(u"自然", u"自然的状態");
    r.stored(u"営業", u"営業種別");
    r.stored(u"区画", u"土地区画");
    r.remark(u"環境その他");
}

// Labels of the "H21宮崎県様式" grid per layout (residential A, B, C, commercial, industrial); null: not written.
const struct UseLayout {
    const char16_t *title;
    // A label's position decides which register column feeds its row in putUseLayout, so labels
    // cannot be reordered freely. A null entry skips the row with its values.
    const char16_t *traffic[4];
    const char16_t *busLabel;
    const char16_t *environment[3];
} kUseLayouts[] = {
    {u"（住宅－Ａ）",
     {u"最寄駅への距離", u"最寄バス停への距離", u"中心部への距離", u"商店・学校等への接近性"},
     u"バス停",
     {u"日照・通風の状態", u"地　　勢", u"店舗の連担性"}},
    {u"（住宅－Ｂ）",
     {u"最寄駅への距離", u"最寄バス停への距離", u"中心部への距離", u"商店・学校等への接近性"},
     u"バス停",
     {u"日照・通風の状態", u"地　　勢", u"配置及び利用の状態"}},
    {u"（住宅－Ｃ）",
     {u"最寄駅への距離", u"最寄バス停への距離", u"幹線道路への接近性", u"商店・学校等への接近性"},
     u"バス停",
     {u"日照・通風の状態", u"地　　勢", u"集落の規模"}},
    {u"（商業地）",
     {u"最寄駅への距離", u"最寄バス停への距離", u"商業中心への距離", nullptr},
     u"バス停",
     {u"営業の種別", u"商況の程度", u"背後地（購買力）"}},
    {u"（工業地）",
     {u"最寄駅への距離", u"幹線道路への接近性", u"都心への距離", nullptr},
     nullptr,
     {u"立地特性", u"地盤・地勢", u"事業の種別"}},
};

QString plainDistance(double metres) {
    return DistanceText(metres);
}

void putUseLayout(const RecordSheet &r) {
    const int layout = H21_UseLayoutOf(r.text(u"用途区分"));
    // A use category without a layout leaves this whole part of the form unfilled, supply and
    // remarks included.
    if (layout == 0)
        return;
    // Layout numbers start at 1, the table at 0: 村落 gives layout 3 and so entry 2, residential C.
    const UseLayout &l = kUseLayouts[layout - 1];
    r.put(u"様式", U(l.title));
    const struct {
        const char16_t *name, *distance;
    } rows[] = {{u"最寄駅", u"最寄駅m"},
                {u"最寄バス停", u"最寄バス停m"},
                {u"圏域中心", u"圏域中心m"},
                {u"商業中心", u"商業中心m"}};
    // For i = 1 the label goes to 交通2, the name to 交通2-1 and the distance to 交通2-2. The names and
    // distances come from the same four columns in every layout; just the labels change.
    for (int i = 0; i < 4; ++i) {
        if (!l.traffic[i])
            continue; // the layout has no such row
        const QString row = U(u"交通") + QString::number(i + 1);
        r.put(row, U(l.traffic[i]));
        r.put(row + U(u"-1"), r.text(rows[i].name));
        r.put(row + U(u"-2"), plainDistance(r.number(rows[i].distance)));
        if (i == 1 && l.busLabel)
            r.put(U(u"交通2-3"), U(l.busLabel));
    }
    r.remark(u"交通その他");
    r.stored(u"上水", u"上水道");
    r.stored(u"下水", u"下水道");
    r.stored(u"ガス", u"都市ガス");
    // Matched by position with the three environment labels, so 公害嫌悪 fills row 1 whatever its
    // label says.
    const char16_t *values[] = {u"公害嫌悪", u"自然的状態", u"営業種別"};
    for (int i = 0; i < 3; ++i) {
        const QString row = U(u"環境") + QString::number(i + 1);
        r.put(row, U(l.environment[i]));
        r.put(row + U(u"-1"), r.text(values[i]));
    }
    r.remark(u"環境その他");
}

void putFrontDepth(const RecordSheet &r, bool subject) {
    // The subject lot uses the prefix 対象 for both column and field. The standard lot reads 標準間口
    // and 標準奥行 but writes to plain 間口 and 奥行.
    const QString source = subject ? U(u"対象") : U(u"標準");
    const QString field = subject ? U(u"対象") : QString();
    const double frontage = r.reg.number(source + U(u"間口"));
    const double depth = r.reg.number(source + U(u"奥行"));
    QString frontText, depthText;
    record::FrontDepthTexts(frontage, depth, r.reg.number(source + U(u"規模")), subject, frontText, depthText, true);
    // The stored number decides, not the text, and each side is judged alone: a lot with a
    // frontage but no depth fills one field and leaves the other as the form has it.
    if (frontage != 0)
        r.put(field + U(u"間口"), frontText);
    if (depth != 0)
        r.put(field + U(u"奥行"), depthText);
}

QString heightText(const RecordSheet &r, const QString &lot) {
    return HeightDiffText(r.reg.text(lot + U(u"高低差区分")), r.reg.number(lot + U(u"高低差1")),
                          r.reg.number(lot + U(u"高低差2")), r.reg.text(lot + U(u"高低差")));
}

// Zoning and the standard lot of the neighbourhood.
void putZoning(const RecordSheet &r) {
    r.stored(u"区域", u"区域");
    r.stored(u"用途", u"用途地域");
    const auto ratio = [&](const char16_t *field, const char16_t *column) {
        r.put(field, FormatPrintNum(r.number(column), QStringLiteral("####")));
    };
    ratio(u"建ぺい", u"指定建ぺい率");
    ratio(u"容積指定", u"指定容積率");
    ratio(u"容積基準", u"基準容積率");
    r.stored(u"防火", u"防火規制");
    r.remark(u"行政その他");
    const double size = r.number(u"標準規模");
    if (size != 0)
        r.put(u"規模", record::StandardAreaText(size, true));
    r.stored(u"形状", u"標準形状");
    putFrontDepth(r, false);
    if (r.style != kH21PrintYokohama)
        r.put(u"高低", heightText(r, U(u"標準")));
    r.stored(u"接面", u"標準接面関係");
    r.remark(u"標準その他");
    if (r.style == kH21PrintRur) {
        // The use is marked by a cross in a numbered field: 優良住宅地 is number 7, so × goes to
        // 標準的使用７, with a full-width digit. An unlisted use has no cross.
        const int n = H21_StandardUseNumber(RTrimBlanks(r.text(u"標準標準的使用")));
        if (n != 0)
            r.put(U(u"標準的使用") + ToWide(QString::number(n)), U(u"×"));
    } else {
        r.stored(u"標準的", u"標準標準的使用");
    }
}

// A field's value with its null kept (null too for a missing field or row): a null skips the field it fills.
QVariant rawValue(const Recordset &rs, const char16_t *field) {
    // Looking up the index first lets a register table without this column read as null instead of
    // failing. Other read errors end the same way, so the page goes on.
    if (!rs.IsOpen() || rs.FieldIndex(U(field)) < 0)
        return QVariant();
    try {
        return rs.Value(U(field));
    } catch (...) {
        return QVariant();
    }
}

// The subject lot, its remarks, current and highest and best use.
void putSubject(const RecordSheet &r) {
    const SettingsRecord &s = gtSettings();
    // Null keeps the form's content; a stored 0 is still passed on and written.
    if (!rawValue(r.reg.main, u"対象規模").isNull())
        r.put(u"対象規模", AreaText2(r.number(u"対象規模")));
    putFrontDepth(r, true);
    if (r.style != kH21PrintYokohama)
        r.put(u"対象高低", heightText(r, U(u"対象")));
    const QString shape = r.text(u"対象形状");
    if (!RTrimBlanks(shape).isEmpty())
        r.put(u"対象形状", shape);
    r.stored(u"対象接面", u"対象接面関係");

    // Read with its null kept because it serves twice: as a district name for the sentence in the
    // "H21rur様式" style, and as the remark itself in the styles other than Yokohama.
    const QVariant special = rawValue(r.reg.sub, u"対象その他特記");
    if (r.style == kH21PrintRur) {
        // The text has to be one of the known district names; with other text the sentence is
        // empty and the field is left alone.
        const QString sentence = H21_RurDistrictSentence(Trim(Nz_Str(special)));
        if (!sentence.isEmpty())
            r.put(u"対象その他", sentence);
    } else {
        r.remark(u"対象その他");
    }
    if (r.style != kH21PrintYokohama) {
        // The field is narrowed even when there is no remark to put into it.
        const bool narrow = s.OldRemarks25 == 1;
        if (narrow)
            r.width(u"特記", 8300);
        if (!special.isNull()) {
            const QString remark = Nz_Str(special);
            if (r.style == kH21PrintRur) {
                // This style stays with the one field however long the remark is; the length test
                // below is for the other forms.
                r.put(u"特記", remark);
            } else if (Cp932ByteLength(RTrimBlanks(remark)) > 150) {
                if (narrow)
                    r.width(u"特記長い", 8300);
                r.put(u"特記長い", remark);
            } else {
                r.put(u"特記", remark);
            }
        }
    }
    r.put(u"現況", record::CurrentUseText(r.reg));
    const QString best = r.text(u"対象最有効使用");
    // 15 double-byte characters are 30 bytes and keep the form's font; a 16th makes 32 and
    // switches to the sizes set here, with the half-width font at half the full-width size. They
    // are set before the text is put.
    if (r.style == kH21PrintRur && Cp932ByteLength(best) > 30) {
        for (int prop : {kPropZenFontWidth, kPropZenFontHeight, kPropZenCharacterPitch})
            r.prop(u"最有効", prop, 180);
        for (int prop : {kPropHanFontWidth, kPropHanFontHeight})
            r.prop(u"最有効", prop, 90);
    }
    r.put(u"最有効", best);
}

void Install(const char *name, PageDrawer drawer) {
    if (!PageDrawerOf(QString::fromLatin1(name)))
        SetPageDrawer(QString::fromLatin1(name), std::move(drawer));
}

} // namespace

QString H21_RecordFormFile(int printStyle) {
    // Styles not named here, the standard one among them, share the default form.
    switch (printStyle) {
    case kH21PrintMiyazaki:
        return U(u"SI_02_M.crf");
    case kH21PrintRur:
        return U(u"SI_02_K.crf");
    case kH21PrintYokohama:
        return U(u"SI_02_Y.crf");
    default:
        return U(u"SI_02_1.crf");
    }
}

std::optional<H21MarkBox> H21_PavementMark(const QString &pavement) {
    // Widening lets half-width input match the table. A hyphen typed for the long vowel sign
    // becomes －, which the second spellings of コンクリート and カラー are there to catch.
    const QString v = ToWide(RTrimBlanks(pavement));
    const struct {
        const char16_t *a, *b;
        int x1, x2;
    } marks[] = {
        {u"有", u"アスファルト", 7900, 9250}, {u"コンクリート", u"コンクリ－ト", 9250, 10650},
        {u"カラー", u"カラ－", 10650, 11700}, {u"砂利敷", u"砂利敷", 12700, 13950},
        {u"無", u"未舗装", 13950, 15200},
    };
    for (const auto &m : marks)
        if (v == m.a || v == m.b)
            return H21MarkBox{m.x1, 7600, m.x2, 8100};
    return std::nullopt;
}

std::optional<H21MarkBox> H21_RoadKindMark(const QString &roadKind) {
    // Unlike the pavement, the road kind is not widened, so it has to match the table exactly once
    // trailing blanks are gone.
    const QString v = RTrimBlanks(roadKind);
    const struct {
        const char16_t *kind;
        int x1, x2;
    } marks[] = {{u"国道", 7250, 8400},       {u"県道", 8400, 9600},   {u"市道", 9600, 10800},
                 {u"区画街路", 10800, 12600}, {u"私道", 12600, 13800}, {u"道路", 13800, 15000}};
    for (const auto &m : marks)
        if (v == m.kind)
            return H21MarkBox{m.x1, 8300, m.x2, 8800};
    return std::nullopt;
}

QString H21_DistancePairText(double straight, double road) {
    // Full-width and half-width blanks are both removed, so the two distances sit close together
    // in one field.
    const auto text = [](double metres) {
        QString t = DistanceText(metres);
        t.remove(u'　');
        t.remove(u' ');
        return t;
    };
    // Texts of 1.2km and 1.5km give 1.2km(1.5km). Without the straight text the brackets stand
    // alone, and with neither the result is empty. Narrowing at the end covers digits and units
    // too.
    const QString first = text(straight), second = text(road);
    QString pair;
    if (!first.isEmpty())
        pair = first;
    if (!second.isEmpty())
        pair += U(u"(") + second + U(u")");
    return ToNarrow(pair);
}

int H21_UseLayoutOf(const QString &useCategory) {
    const QString v = RTrimBlanks(useCategory);
    // The numbers are positions in kUseLayouts counted from 1; a new layout needs an entry in both
    // tables. An unlisted category gives 0, which putUseLayout takes as nothing to write.
    const struct {
        const char16_t *category;
        int layout;
    } layouts[] = {{u"併住", 1}, {u"高住", 2}, {u"普住", 2}, {u"集団", 2}, {u"村落", 3}, {u"農住", 3},
                   {u"繁華", 4}, {u"高商", 4}, {u"普商", 4}, {u"大工", 5}, {u"中工", 5}, {u"家内", 5}};
    for (const auto &l : layouts)
        if (v == l.category)
            return l.layout;
    return 0;
}

int H21_StandardUseNumber(const QString &standardUse) {
    // The place in this list is the number in the form's field name, so new uses may be added at
    // the end but the order must not change.
    const char16_t *uses[] = {u"高度商業地",     u"準高度商業地", u"普通商業地", u"近隣商業地",
                              u"郊外路線商業地", u"混在住宅地",   u"優良住宅地", u"標準住宅地",
                              u"中小工場地",     u"大工場地",     u"農家集落地"};
    for (int i = 0; i < int(std::size(uses)); ++i)
        if (standardUse == uses[i])
            return i + 1;
    return 0;
}

QString H21_RurDistrictSentence(const QString &district) {
    // The number text drops a needless fraction: 普通住宅地区 gives 12.5 and 16, 集団地区 gives 15 and 20.
    // The whole name must match, including the Ⅱ of 高度商業地区Ⅱ.
    const struct {
        const char16_t *name;
        double frontage, depth;
    } districts[] = {{u"繁華街地区", 10, 16},     {u"高度商業地区Ⅱ", 15, 18}, {u"普通商業地区", 15, 18},
                     {u"併用住宅地区", 15, 18},   {u"高級住宅地区", 15, 20},  {u"普通住宅地区", 12.5, 16},
                     {u"中小工場地区", 37.5, 40}, {u"集団地区", 15, 20}};
    for (const auto &d : districts)
        if (district == d.name)
            return U(u"※対象地上に間口 ") + QString::number(d.frontage) + U(u"ｍ、奥行 ") + QString::number(d.depth) +
                   U(u"ｍの整形中間画地を標準宅地として選定した。");
    return QString();
}

void H21_LotRecord(const PageDrawCall &call) {
    // Must come before the style is read. The style is then copied once, so the form file and the
    // sections work with the same value.
    record::ReloadSettings();
    const SettingsRecord &s = gtSettings();
    const int style = s.PrintStyleNo;
    // A copy, so that the sections still get the original call with its page number through
    // RecordSheet.
    PageDrawCall frame = call;
    frame.pageNo.reset(); // the record page numbers itself in "整理"
    // The current page kind is passed on unchanged; H21_Form1, by contrast, sets its own.
    H21_DrawPage(frame, giPageKind(), H21_RecordFormFile(style), [&](H21Page &p) {
        Database db;
        {
            // The inner block ends the life of the register rows before the database is closed
            // below.
            RegisterRows reg;
            if (!record::ReadRegister(call.key, db, reg)) {
                p.drop = true; // no register: nothing of the page is output
                return;
            }
            // A register that can be read but has no row for this lot still outputs the form,
            // without the lot's values.
            if (reg.found) {
                const RecordSheet r{p, reg, call, style};
                putHeader(r);
                putStreet(r);
                if (style == kH21PrintMiyazaki)
                    putUseLayout(r);
                else
                    putTransport(r);
                putZoning(r);
                putSubject(r);
            }
            reg.main.Close();
            reg.sub.Close();
        }
        Dbc_Close(db);
        // Depends on the settings alone, so the label changes even when the lot was not found.
        if (s.SummaryStyleNo == kH21SumStandard && s.OpinionTitle == 1)
            p.set(QStringLiteral("Label9"), U(u"仮換地番号※"));
    });
}

void InstallH21RecordPage() {
    // The registered name differs from the function's, and the name is what a lookup uses.
    Install("H21_LotRecordPage", H21_LotRecord);
}

} // namespace doza
