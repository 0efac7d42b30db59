/*
 * Fills the case factor fields of one slot from that case's card. DrawCaseFactorBlock opens a
 * CaseCardReader, which must find the card before its texts and figures are read, and hands it
 * with a SlotWriter to the drawing routine of the current summary style. The Tokyo and standard
 * styles have their own field sets; the items common to all styles follow in every case. Texts
 * come from the card row the reader is positioned on, figures from a second table by page and
 * value number. Database errors end inside this code and do not reach the caller.
 */
#include "reports/pages/CaseFactorBlock.h"

#include "common/RecordHelpers.h"
#include "platform/text/TextLiterals.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"
#include "common/PrintFormat.h"
#include "reports/PrintTexts.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Writes the block's fields of one slot: the label followed by the slot number.
struct SlotWriter {
    // A reference, so a writer must not outlive the page context it was made for.
    PageContext &ctx;
    int slot;

    QString name(const QString &label) const { return label + QString::number(slot); }
    void put(const QString &label, const QString &text) const {
        Out_SetText(ctx.page, ctx.sheet, ctx.mode, name(label), text);
    }
    // Takes the complete field name, unlike put, because the standard style's names carry the slot
    // in the middle, as in "取引接面道路1_2". The font is fitted to the same text that is then written.
    void putFitted(const QString &field, const QString &text) const {
        H24_FitFieldFont(ctx.page, ctx.sheet, ctx.mode, field, text);
        Out_SetText(ctx.page, ctx.sheet, ctx.mode, field, text);
    }
    void prop(const QString &label, int property, const QVariant &value) const {
        Out_SetProp(ctx.page, ctx.sheet, ctx.mode, name(label), property, value);
    }
};

// Writes the Tokyo style's separate field for each item, where the standard style packs several
// into one line. Most figures are printed even when 0; the places that suppress a zero test for it
// themselves or use FormatPrintNum.
void DrawTokyoItems(const SlotWriter &w, CaseCardReader &card) {
    w.put(U(u"類型"), OtherOrText(card.Text(U(u"類型")), card.Text(U(u"その他類型"))));
    w.put(U(u"形状"), card.Text(U(u"形状")));
    w.put(U(u"接道状況"), card.Text(U(u"接面状況")));
    w.put(U(u"接面方位"), card.Number(U(u"街路接面道路")) == 1 ? U(u"接面道路なし") : card.Text(U(u"街路方位")));
    const QString front = card.Text(U(u"街路駅前区分"));
    // The word その他 says nothing about the road, so only the width is printed for it. Other words
    // stand before the width, and a zero width leaves the word alone.
    w.put(U(u"幅員"),
          (front.contains(U(u"その他")) ? QString() : front) + FormatPrintNum(card.Value(2, 0), QStringLiteral("0.0")));
    w.put(U(u"種別"), card.Text(U(u"街路種類")));
    w.put(U(u"系統"), card.Text(U(u"系統連続性")));
    // Only the front width drops its zero; these figures print 0 as their formats give it.
    w.put(U(u"間口"), VbFormat(card.Value(3, 3), QStringLiteral("0.0")));
    w.put(U(u"奥行"), VbFormat(card.Value(3, 4), QStringLiteral("0.0")));
    // The front road has the plain label, so the card's side roads 1 to 3 move up to labels 2 to
    // 4. The slot number follows: side road 1 in slot 2 goes to "接面方位22". Their widths are values
    // 8 to 10 of card page 3.
    for (int k = 1; k <= 3; ++k)
        w.put(U(u"接面方位") + QString::number(k + 1), card.Text(U(u"接面方位") + QString::number(k)));
    for (int k = 1; k <= 3; ++k)
        w.put(U(u"幅員") + QString::number(k + 1), VbFormat(card.Value(3, 7 + k), QStringLiteral("0.0")));
    w.put(U(u"高低差"), CaseSlopeTextCompact(card.RawText(U(u"高低差")), card.Value(3, 5), card.Value(3, 6)));
    const double scale = card.Number(U(u"規模区分"));
    // The scale code chooses between two stored areas, value 0 for code 1 and value 1 for code 2.
    // Other codes pass 0 to the area text.
    w.put(U(u"地積"), H24_CaseAreaText(scale == 1 ? card.Value(3, 0) : scale == 2 ? card.Value(3, 1) : 0, false));
    w.put(U(u"私道"), H24_CaseAreaText(card.Value(3, 2), false));
    w.put(U(u"ｾｯﾄﾊﾞｯｸ"), card.Text(U(u"セットバック")));
    w.put(U(u"ｾｯﾄﾊﾞｯｸ地積"), VbFormat(card.Value(3, 11), QStringLiteral("#,##0.00")));

    const QString line = card.Text(U(u"最寄り駅線"));
    const QString station = card.Text(U(u"最寄り駅"));
    // The units 線 and 駅 are added only to a name that exists, so a card without a station does not
    // print a bare suffix.
    w.put(U(u"最寄駅"),
          (line.isEmpty() ? QString() : line + U(u"線")) + (station.isEmpty() ? QString() : station + U(u"駅")));
    const QString near = card.Text(U(u"最寄り駅近接区分"));
    // A proximity word takes the place of the straight distance, and the road distance is then not
    // written at all. It counts only with a station name; without one the distances are tried
    // instead.
    if (!station.isEmpty() && (near == U(u"近接") || near == U(u"接面") || near == U(u"駅前広場接面"))) {
        // The longest of the three words gets its own character width, set before the text is
        // written.
        if (near == U(u"駅前広場接面")) {
            w.prop(U(u"直線距離"), kPropZenFontWidth, 210);
            w.prop(U(u"直線距離"), kPropDefaultPitch, true);
        }
        w.prop(U(u"直線距離"), kPropAlignment, kAlignCentre);
        w.put(U(u"直線距離"), near);
    } else {
        const double straight = card.Value(2, 3);
        const double road = card.Value(2, 2);
        // A zero distance is printed only when a station is named. With neither a station nor a
        // distance the field is left as the form has it.
        if (straight != 0 || !station.isEmpty())
            w.put(U(u"直線距離"), VbFormat(straight, QStringLiteral("#,##0")));
        if (road != 0 || !station.isEmpty())
            w.put(U(u"道路距離"), VbFormat(road, QStringLiteral("#,##0")));
    }

    w.put(U(u"用途地域"), card.Text(U(u"主たる用途地域")));
    w.put(U(u"防火規制"), card.Text(U(u"防火地域")));
    w.put(U(u"指定建蔽率"), FormatPrintNum(card.Value(3, 18), QStringLiteral("#")));
    w.put(U(u"基準建蔽率"), FormatPrintNum(card.Value(3, 19), QStringLiteral("#")));
    w.put(U(u"指定容積率"), FormatPrintNum(card.Value(3, 20), QStringLiteral("#")));
    // A nonzero value 26 takes precedence over the ordinary standard ratio in value 21: with 160
    // and 200 stored, 160 is printed.
    const double special = card.Value(3, 26);
    w.put(U(u"基準容積率"), FormatPrintNum(special != 0 ? special : card.Value(3, 21), QStringLiteral("#")));
    const double specified = card.Value(2, 1);
    if (specified != 0)
        w.put(U(u"特定道路"), VbFormat(specified, QStringLiteral("0.0")));

    QStringList districts;
    for (int k = 1; k <= 3; ++k) {
        const QString n = QString::number(k);
        // Each district has two neighbouring figures on page 3, class and height: values 12 and 13
        // for k = 1, 14 and 15 for k = 2, 16 and 17 for k = 3. Empty lines are dropped, so the
        // joined text has no gaps.
        const QString text =
            CaseZoningLine(card.Text(U(u"地域地区") + n), card.Text(U(u"その他の時") + n), card.Value(3, 10 + 2 * k),
                           card.Text(U(u"地域地区高度") + n), card.Value(3, 11 + 2 * k), false, QStringLiteral(" m"));
        if (!text.isEmpty())
            districts << text;
    }
    w.put(U(u"その他地域等"), districts.join(kCrLf));

    // These names have no slot number: they belong to the page, so they bypass the writer's prop,
    // which would append one.
    for (const char16_t *line : {u"Line取引1", u"Line取引2", u"Line取引3"})
        Out_SetProp(w.ctx.page, w.ctx.sheet, w.ctx.mode, U(line), kPropVisible, false);
}

void DrawStandardItems(const SlotWriter &w, CaseCardReader &card) {
    const QString base = QString::number(w.slot);
    w.put(U(u"取引類型"), SecondIfSet(card.Text(U(u"類型")), card.Text(U(u"その他類型"))));
    w.put(U(u"取引形状"), card.Text(U(u"形状")));

    // Frontage lines.
    const QString road = U(u"取引接面道路") + base + QStringLiteral("_");
    // A lot without a road gets this one line; the side roads and the contact text are not written
    // in that case.
    if (card.Number(U(u"街路接面道路")) == 1) {
        w.putFitted(road + QStringLiteral("1"), U(u"接面道路なし"));
    } else {
        const QString front = card.Text(U(u"街路駅前区分"));
        const double width = card.Value(2, 0);
        const QString bearing = card.Text(U(u"街路方位"));
        const QString paving = card.Text(U(u"舗装の状態"));
        QStringList lines;
        // The station-front word replaces width and street type. その他 gives way to a known width,
        // but is still printed when the width is 0, so the line does not lose its only
        // information.
        if (!front.isEmpty() && (front != U(u"その他") || width == 0))
            lines << bearing + front + UnpavedText(paving);
        else
            lines << bearing + DistanceText_Case(width) + UnpavedText(paving) + card.Text(U(u"街路種類"));
        for (int k = 1; k <= 3; ++k) {
            const QString n = QString::number(k);
            lines << card.Text(U(u"接面方位") + n) + DistanceText_Case(card.Value(3, 7 + k)) +
                         UnpavedText(card.Text(U(u"接面舗装") + n));
        }
        // The list holds four entries, the front road and three sides. The first three are written
        // even when empty, which clears their fields.
        for (int i = 0; i < 3; ++i)
            w.putFitted(road + QString::number(i + 1), lines[i]);
        if (!lines[3].isEmpty())
            w.putFitted(road + QStringLiteral("4"), lines[3]);
        // The contact text moves up when there is no third side road: it goes to field 4 then, and
        // to field 5 when field 4 is taken by that road.
        Out_SetText(w.ctx.page, w.ctx.sheet, w.ctx.mode,
                    road + (lines[3].isEmpty() ? QStringLiteral("4") : QStringLiteral("5")),
                    DropMiddleLotText(card.Text(U(u"接面状況"))));
    }

    // Traffic.
    const QString bus = card.Text(U(u"最寄りバス停"));
    const QString station = card.Text(U(u"最寄り駅"));
    const QString twoLines = kCrLf + kCrLf;
    // With the setting on, the bus stop is printed even for a case that has a station. Otherwise
    // it serves only as a substitute when the station is empty and a stop is known.
    if (gtSettings().SalesSupplementAlwaysBusStop != 0 || (station.isEmpty() && !bus.isEmpty())) {
        const QString direction = card.Text(U(u"最寄りバス停方位"));
        const QString name =
            AppendUnitText(bus, U(u"停留所")) + (direction.isEmpty() ? QString() : direction + U(u"方"));
        const QString distance = DistanceText_Case(card.Value(2, 4));
        // Two line breaks leave an empty line between name and distance. Without a name the
        // distance stands alone and does not start with blank lines.
        w.put(U(u"取引交通施設"), Trim(name).isEmpty() ? distance : name + twoLines + distance);
    } else if (!station.isEmpty()) {
        const QString direction = card.Text(U(u"最寄り駅方位"));
        QString text = station + U(u"駅") + (direction.isEmpty() ? QString() : direction + U(u"方")) + twoLines +
                       DistanceText_Case(card.Value(2, 2));
        const QString near = card.Text(U(u"最寄り駅近接区分"));
        text = Trim(text).isEmpty() ? near : text + twoLines + near;
        w.put(U(u"取引交通施設"), text);
    }

    // Zoning lines, packed upwards.
    QStringList zoning;
    zoning << Trim(CityPlanAreaAbbrev(card.Text(U(u"区域区分"))) + DropNoneText(card.Text(U(u"主たる用途地域"))));
    zoning << RatioPairText(QString(), card.Value(3, 18), card.Value(3, 20), card.Value(3, 19), card.Value(3, 21));
    zoning << DropNoneText(card.Text(U(u"防火地域")));
    QString park = card.Text(U(u"自然公園法"));
    zoning << Trim(NaturalParkAbbrev(park));
    // Two districts are taken here, not three as in the Tokyo style: with the four entries above
    // they make up the six fields available.
    for (int k = 1; k <= 2; ++k) {
        const QString n = QString::number(k);
        zoning << CaseZoningLine(card.Text(U(u"地域地区") + n), card.Text(U(u"その他の時") + n),
                                 card.Value(3, 10 + 2 * k), card.Text(U(u"地域地区高度") + n),
                                 card.Value(3, 11 + 2 * k), true, QStringLiteral("m"));
    }
    // A null QString equals an empty one, so this removes every empty entry and moves the later
    // ones up. If only the third and fourth are empty, the fifth lands in field 3, and the loop
    // below blanks fields 5 and 6.
    zoning.removeAll(QString());
    const QString law = U(u"取引法令規制") + base + QStringLiteral("_");
    for (int i = 0; i < 6; ++i)
        w.putFitted(law + QString::number(i + 1), i < zoning.size() ? zoning[i] : QString());
}

void DrawCommonItems(const SlotWriter &w, CaseCardReader &card) {
    const SettingsRecord &s = gtSettings();
    w.put(U(u"取引事情内容"), NormalOrText(card.Text(U(u"事情の内容")), card.Text(U(u"限定価格")),
                                           card.Text(U(u"その他事情")), card.Text(U(u"事情の有無"))));
    w.put(U(u"取引月率変動率"), SignedText(card.Value(4, 3), 1, QStringLiteral("0.00")));
    // The order is tied to the card: the groups match values 8 to 13 of page 4, so 街路 is value 8
    // and その他 value 13. Reordering the names would print figures under the wrong heading.
    const char16_t *groups[] = {u"街路", u"交通", u"環境", u"画地", u"行政", u"その他"};
    const int minus = s.SalesPrintMinusTriangle != 0 ? 1 : 0;
    const int plus = s.SalesPrintPlusSign != 0 ? 1 : 0;
    // Inverted against its setting: switching on SalesSupplementNoPointZero passes 0, while the
    // two flags above pass 1 when their settings are on.
    const int oneDecimal = s.SalesSupplementNoPointZero != 0 ? 0 : 1;
    for (int i = 0; i < 6; ++i)
        w.put(U(u"取引-標準-") + U(groups[i]), SignedNumText(card.Value(4, 8 + i), minus, plus, oneDecimal, true));
}

} // namespace

CaseCardReader::~CaseCardReader() {
    // Each recordset has its own try, so a failed close of the first does not keep the second
    // open. An exception leaving a destructor would end the program.
    for (Recordset *rs : {&m_card, &m_values}) {
        try {
            if (rs->IsOpen())
                rs->Close();
        } catch (const DbError &) {
            // closing a read-only recordset never stops the page
        }
    }
}

// False means there is nothing to read: no key, no database or no such card. After a failed seek
// the tables are already open, and the destructor closes them.
bool CaseCardReader::Open(const QString &kanri1, double kanri2) {
    m_kanri1 = RTrimBlanks(kanri1);
    m_kanri2 = kanri2;
    if (Trim(m_kanri1).isEmpty() && kanri2 == 0)
        return false;
    Database db = ReportDb(QStringLiteral("SI_T01.MDB"));
    if (!db.IsOpen())
        return false;
    m_card = db.OpenRecordset(U(u"取引宅地１"), RecordsetType::Table);
    m_values = db.OpenRecordset(U(u"取引宅地２"), RecordsetType::Table);
    m_card.SetIndex(QStringLiteral("IDX1"));
    m_card.Seek(QStringLiteral("="), m_kanri1, m_kanri2);
    return !m_card.NoMatch();
}

// Reads the row found by Open, so it may be used only after Open returned true. The spaces are
// kept here; Text is the trimmed form.
QString CaseCardReader::RawText(const QString &field) const {
    return Nz_Str(FieldValueNz(m_card, field));
}

QString CaseCardReader::Text(const QString &field) const {
    return Trim(RawText(field));
}

double CaseCardReader::Number(const QString &field) const {
    return Nz_Num(FieldValueNz(m_card, field));
}

double CaseCardReader::Value(double pageNo, double valueNo) {
    return H24_CaseValue(m_values, m_kanri1, m_kanri2, pageNo, valueNo);
}

QString CaseSlopeTextCompact(const QString &slope, double lower, double upper) {
    // Removes ASCII spaces only; full-width ones stay in the text.
    return SlopeText(slope, lower, upper, -1).remove(QLatin1Char(' '));
}

QString CaseZoningLine(const QString &district, const QString &otherDistrict, double classNo, const QString &height,
                       double heightValue, bool exactNone, const QString &metres) {
    QString text = OtherOrText(district, otherDistrict);
    // The parts are joined without separators and zero figures are left out: district 高度地区, class
    // 2, no height text, height 20 and metres "m" give "高度地区2種20m".
    if (classNo != 0)
        text += FormatPrintNum(classNo, QStringLiteral("#")) + U(u"種");
    // With exactNone only the exact word 無 is dropped, so 指定無 is still printed. Without it, a
    // height text containing 無 anywhere is dropped.
    if (exactNone ? height != U(u"無") : !height.contains(U(u"無")))
        text += height;
    if (heightValue != 0)
        text += CStr(heightValue) + metres;
    return text;
}

void DrawCaseFactorBlock(PageContext &ctx, const QString &kanri1, double kanri2, int slot) {
    try {
        CaseCardReader card;
        if (!card.Open(kanri1, kanri2))
            return;
        const SlotWriter w{ctx, slot};
        // A style other than these two draws only the common items.
        const int style = gtSettings().SummaryStyleNo;
        if (style == kStyleTokyo)
            DrawTokyoItems(w, card);
        else if (style == kStyleStandard)
            DrawStandardItems(w, card);
        DrawCommonItems(w, card);
    } catch (const DbError &) {
        // a damaged card leaves the rest of the slot as the form has it
    }
}

} // namespace doza
