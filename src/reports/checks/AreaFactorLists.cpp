/*
 * Finds adopted cases that several work rows compare with the same point and prints those groups
 * whose area-factor ratios spread too far. CollectAreaFactorRows() copies the comparisons from the
 * lot databases into T_WORK and the repeated case and point pairs into T_ERR.
 * BuildAreaFactorList() then loads one group at a time into the run's scratch grid, has each ratio
 * column judged, and passes marked groups to PrintGroup(). The scratch columns are the contract
 * between these steps: 1 to 3 the lot, 4 to 9 the marks, 10 to 15 the ratios, 16 to 21 the case's
 * values, 22 to 27 the point's.
 */
#include "reports/checks/AreaFactorLists.h"

#include <cmath>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TextBytes.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "platform/text/VbText.h"
#include "reports/SiteTexts.h"
#include "reports/checks/ReviewOptions.h"
#include "reports/pages/AreaDiffMatrix.h"
#include "storage/SchemaText.h"

namespace doza {

namespace {

// What lists 2 and 3 differ in.
struct PointKind {
    QString form;
    QString mark;        // leading mark of the point's fields in SI_08: 公 or 基
    int gridColumn;      // the point's difference column in SI_08's grid
    QString headTitle;   // "公示地：" or "基準地："
    // Numbers handed to run.limits.threshold(), not the limits themselves.
    int limit1, limit2;  // the review screen's inputs
    bool stopOnPageFail; // list 2 ends when a page or a scratch row cannot be made; list 3 goes on
};

const PointKind kOfficial{
    QStringLiteral("SI_Chk_2.crf"), QStringLiteral("公"), 33, QStringLiteral("公示地："), 11, 12, true};
const PointKind kBenchmark{
    QStringLiteral("SI_Chk_3.crf"), QStringLiteral("基"), 37, QStringLiteral("基準地："), 13, 14, false};

// Condition rows of the area-factor grid: 街路, 交通, 環境, 行政, その他.
constexpr int kConditionRows[5] = {3, 19, 36, 55, 73};
// Runs parallel to kConditionRows: entry 0 names F_JGAIRO and F_DGAIRO and is read from grid row
// 3. LineCells() keeps the same order, so a change here touches all three.
const char16_t *const kConditionWords[5] = {u"GAIRO", u"KOTSU", u"KANKYO", u"GYOSEI", u"ETC"};

// Pads to two digits as the form's object names need it: 7 gives "07", 12 gives "12".
QString Two(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
}

// Fixed point of four decimals, as the work tables' currency columns hold a value.
qint64 TenThousandths(double v) {
    // 12.34567 becomes 123457; halves round away from zero. As integers, limits and spreads
    // compare without floating-point residue.
    return qint64(std::llround(v * 10000.0));
}

// T_WORK and T_ERR share this layout, which lets the grouping statement copy fields between them
// by one list of names.
QString AreaFactorWorkLayout(const QString &table) {
    QString t = QStringLiteral("table %1\n").arg(table);
    for (const char *f : {"F_KEN_CODE", "F_SHIKUCHO_CODE", "F_BUNKA_CODE", "F_HYOKAIN_CODE", "F_JNUMBER1"})
        t += QStringLiteral("%1 | Text(255) | | allowed\n").arg(QLatin1String(f));
    t += QStringLiteral("F_JNUMBER2 | Long | 0 |\nF_NUMBER1 | Text(255) | | allowed\nF_NUMBER2 | Long | 0 |\n"
                        "F_NUMBER3 | Long | 0 |\nF_DNUMBER1 | Text(255) | | allowed\nF_DNUMBER2 | Long | 0 |\n"
                        "F_DNUMBER3 | Long | 0 |\n");
    // J fields hold the case's values and D fields the point's: YOUIN the overall index, then one
    // field for each condition word.
    for (const QChar side : {u'J', u'D'}) {
        t += QStringLiteral("F_%1YOUIN | Currency | 0 |\n").arg(side);
        for (const char16_t *w : kConditionWords)
            t += QStringLiteral("F_%1%2 | Currency | 0 |\n").arg(side).arg(QString::fromUtf16(w));
    }
    return t;
}

// Serves as select list, grouping and sort order alike. The lot number is left out on purpose of
// the grouping, since rows of different lots have to fall together; the office codes lead, so
// groups of one office follow each other.
const QString kGroupFields = QStringLiteral(
    "F_KEN_CODE, F_BUNKA_CODE, F_HYOKAIN_CODE, F_JNUMBER1, F_JNUMBER2, F_DNUMBER1, F_DNUMBER2, F_DNUMBER3");

// Swallows DbError only; other exceptions travel on. A return inside the step leaves just that
// step, so within a loop it works like continue.
template <class Step> void Quietly(Step &&step) {
    try {
        step();
    } catch (const DbError &) {
    }
}

// The rows of the lots that compare an adopted case with the kind's point, and the groups of two or more.
void CollectAreaFactorRows(Database &work, const PointKind &kind) {
    const QString p08 = LotFilePath(QStringLiteral("SI_08.MDB")), p05 = LotFilePath(QStringLiteral("SI_05.MDB")),
                  p04 = LotFilePath(QStringLiteral("SI_04.MDB"));
    // All three files are needed; if one is missing T_WORK stays empty, no group forms and the
    // list gets no page.
    if (!FileExists(p08) || !FileExists(p05) || !FileExists(p04))
        return;
    {
        Database si08, si05, si04;
        // Closes the three databases on every way out, early returns included. The recordsets live
        // in the inner step and are gone by then.
        struct Closer {
            Database &a, &b, &c;
            ~Closer() {
                Dbc_CloseAndRelease(a);
                Dbc_CloseAndRelease(b);
                Dbc_CloseAndRelease(c);
            }
        } closer{si08, si05, si04};
        if (!DB_Open(si08, p08) || !DB_Open(si05, p05) || !DB_Open(si04, p04))
            return;
        // Three nested levels limit the damage of a DbError: the innermost loses one case, the
        // next one lot, and this one the rest of the scan. Rows already written are still grouped
        // below.
        Quietly([&] {
            Recordset points = si08.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            Recordset cases = si05.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            Recordset pointCells = si08.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
            Recordset caseCells = si05.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
            pointCells.SetIndex(QStringLiteral("IDX1"));
            caseCells.SetIndex(QStringLiteral("IDX1"));
            Recordset out = work.OpenRecordset(QStringLiteral("T_WORK"), RecordsetType::Table);
            const QString &m = kind.mark;
            for (; !points.IsEOF(); points.MoveNext()) {
                Quietly([&] {
                    const LotKey lot = LotKeyOfRow(points);
                    if (!OyaKo_Check(si04, lot))
                        return;
                    const QString pointNo = Nz_Str(points.Value(m + QStringLiteral("番号")));
                    const double pointNo1 = Nz_Num(points.Value(m + QStringLiteral("番号１")));
                    const double pointNo2 = Nz_Num(points.Value(m + QStringLiteral("番号２")));
                    // A lot counts as having no point only when all three parts of the number are
                    // empty or zero.
                    if (pointNo.isEmpty() && pointNo1 == 0 && pointNo2 == 0)
                        return;
                    if (!SeekLot(cases, lot))
                        return;
                    double pointIndex = Nz_Num(points.Value(m + QStringLiteral("地域格差")));
                    // A missing index counts as 100, which also keeps the total's divisor from
                    // being zero: a case at 105 against a missing point index gives 105 / 100 =
                    // 1.05.
                    if (pointIndex == 0)
                        pointIndex = 100;
                    // A lot has three case slots, and each used slot writes a row of its own, so
                    // one lot can add up to three rows.
                    for (int n = 1; n <= 3; ++n) {
                        Quietly([&] {
                            const QString kanri = Nz_Str(cases.Value(QStringLiteral("管理%1").arg(n)));
                            const double bango = Nz_Num(cases.Value(QStringLiteral("番号%1").arg(n)));
                            if (kanri.isEmpty() && bango == 0)
                                return;
                            double caseIndex = Nz_Num(cases.Value(QStringLiteral("地域格差%1").arg(n)));
                            if (caseIndex == 0)
                                caseIndex = 100;
                            // The row is stored by Update() alone; a DbError before that drops the
                            // whole row, not just one value.
                            out.AddNew();
                            Dbc_ClearFields(out);
                            out.SetValue(QStringLiteral("F_NUMBER1"), lot.lotNo);
                            out.SetValue(QStringLiteral("F_NUMBER2"), qint64(lot.lotNo1));
                            out.SetValue(QStringLiteral("F_NUMBER3"), qint64(lot.lotNo2));
                            out.SetValue(QStringLiteral("F_DNUMBER1"), pointNo);
                            out.SetValue(QStringLiteral("F_DNUMBER2"), qint64(pointNo1));
                            out.SetValue(QStringLiteral("F_DNUMBER3"), qint64(pointNo2));
                            out.SetValue(QStringLiteral("F_JNUMBER1"), kanri);
                            out.SetValue(QStringLiteral("F_JNUMBER2"), qint64(bango));
                            out.SetValue(QStringLiteral("F_JYOUIN"), caseIndex);
                            out.SetValue(QStringLiteral("F_DYOUIN"), pointIndex);
                            // The cases sit in grid columns 5, 9 and 13 for n = 1, 2 and 3, while
                            // the point has one fixed column for its kind.
                            for (int c = 0; c < 5; ++c) {
                                const QString w = QString::fromUtf16(kConditionWords[c]);
                                out.SetValue(QStringLiteral("F_J") + w,
                                             AreaGridValue(caseCells, lot, 4 * n + 1, kConditionRows[c]));
                                out.SetValue(QStringLiteral("F_D") + w,
                                             AreaGridValue(pointCells, lot, kind.gridColumn, kConditionRows[c]));
                            }
                            out.Update();
                        });
                    }
                });
            }
        });
    }
    Quietly([&] {
        // Count(*) counts work rows, so the same case in two slots of one lot also makes a group.
        // Rows whose point has only its numeric parts are in T_WORK but form no group, because
        // F_DNUMBER1 must not be empty.
        work.Execute(QStringLiteral("INSERT INTO T_ERR (%1) SELECT %1 FROM T_WORK WHERE F_DNUMBER1 <> '' "
                                    "GROUP BY %1 HAVING Count(*) >= 2")
                         .arg(kGroupFields));
    });
}

// One scratch row from a work row: the lot, the two indexes with their conditions, and the ratios.
void LoadAreaFactorRow(GridModel &scratch, const Recordset &rs, int row) {
    scratch.SetText(1, row, Nz_Str(rs.Value(QStringLiteral("F_NUMBER1"))));
    scratch.SetText(2, row, QString::number(qint64(Nz_Num(rs.Value(QStringLiteral("F_NUMBER2"))))));
    scratch.SetText(3, row, QString::number(qint64(Nz_Num(rs.Value(QStringLiteral("F_NUMBER3"))))));
    // Index 0 is the overall index, 1 to 5 the conditions in the order of kConditionWords.
    double j[6], d[6];
    j[0] = Nz_Num(rs.Value(QStringLiteral("F_JYOUIN")));
    d[0] = Nz_Num(rs.Value(QStringLiteral("F_DYOUIN")));
    for (int c = 0; c < 5; ++c) {
        const QString w = QString::fromUtf16(kConditionWords[c]);
        j[c + 1] = Nz_Num(rs.Value(QStringLiteral("F_J") + w));
        d[c + 1] = Nz_Num(rs.Value(QStringLiteral("F_D") + w));
    }
    for (int c = 0; c < 6; ++c) {
        // The total compares the indexes, each condition its points added to 100.
        const double num = c == 0 ? j[0] : 100 + j[c], den = c == 0 ? d[0] : 100 + d[c];
        // Condition points 3 against -2 give 103 / 98, stored as "1.05"; a divisor of 0 gives a
        // ratio of 0. The judgement later reads this rounded text, so it works on the same two
        // decimals that are printed.
        scratch.SetText(10 + c, row, AreaFactorRatioText(den == 0 ? 0 : num / den));
        scratch.SetText(16 + c, row, QString::number(j[c], 'f', 4));
        scratch.SetText(22 + c, row, QString::number(d[c], 'f', 4));
    }
}

double CellNumber(const GridModel &scratch, int column, int row) {
    QString t = scratch.GetText(column, row);
    t.remove(u',');
    return t.toDouble();
}

// A null page or an object the form does not have is passed over silently, so callers need no
// checks of their own.
void SetText(ReportPage *page, const QString &name, const QString &text) {
    if (ReportObject *o = page ? page->object(name) : nullptr)
        o->text = text;
}

void SetVisible(ReportPage *page, const QString &name, bool visible) {
    if (ReportObject *o = page ? page->object(name) : nullptr)
        o->visible = visible;
}

// Entry c belongs to scratch column 4 + c, so "JYouin" at 12 shows column 16. drawFrame() also
// relies on the order: column rule cc stands to the left of entry cc - 1.
const QStringList &LineCells() {
    static const QStringList cells = {
        QStringLiteral("Result1_"), QStringLiteral("Result2_"), QStringLiteral("Result3_"), QStringLiteral("Result4_"),
        QStringLiteral("Result5_"), QStringLiteral("Result6_"), QStringLiteral("YouinHi"),  QStringLiteral("GairoHi"),
        QStringLiteral("KotsuHi"),  QStringLiteral("KankyoHi"), QStringLiteral("GyoseiHi"), QStringLiteral("ETCHi"),
        QStringLiteral("JYouin"),   QStringLiteral("JGairo"),   QStringLiteral("JKotsu"),   QStringLiteral("JKankyo"),
        QStringLiteral("JGyosei"),  QStringLiteral("JETC"),     QStringLiteral("DYouin"),   QStringLiteral("DGairo"),
        QStringLiteral("DKotsu"),   QStringLiteral("DKankyo"),  QStringLiteral("DGyosei"),  QStringLiteral("DETC")};
    return cells;
}

// The list's page state: the current page is the last of the list, the line counter its next free line.
class AreaFactorPages {
public:
    AreaFactorPages(CheckListRun &run, const PointKind &kind, double limit1, double limit2)
        : m_run(run), m_kind(kind), m_limit1(limit1), m_limit2(limit2) {}

    // block numbers the group within the page and picks its head, box and column rules; both
    // counters restart with each page.
    int line = 1, block = 1;

    void newPage(const CheckPageHeader &head) {
        // Reset before the page is requested, so the counters are valid even if it cannot be
        // opened. List 3 then goes on counting lines without drawing them until the next newPage()
        // tries again.
        line = block = 1;
        ReportPage *page = m_run.pages.NewCheckPage(m_kind.form, head);
        m_pageOpen = page != nullptr;
        if (!page) {
            if (m_kind.stopOnPageFail)
                throw DbError(3011, QStringLiteral("帳票定義ファイルが開けません: %1").arg(m_kind.form));
            return;
        }
        SetText(page, QStringLiteral("Settei01"), VbFormat(m_limit1, QStringLiteral("###,##0.0")) + u'%');
        SetText(page, QStringLiteral("Settei02"), VbFormat(m_limit2, QStringLiteral("###,##0.0")) + u'%');
        // The rules and boxes start hidden, and drawFrame() shows just those that the printed
        // groups use.
        for (int n = 1; n <= kAreaFactorLinesPerPage; ++n) {
            SetVisible(page, QStringLiteral("YokoLine01_") + Two(n), false);
            SetVisible(page, QStringLiteral("YokoLine02_") + Two(n), false);
            SetVisible(page, QStringLiteral("Box") + Two(n), false);
            for (int cc = 1; cc <= 24; ++cc)
                SetVisible(page, QStringLiteral("TateLine%1_%2").arg(Two(cc), Two(n)), false);
        }
    }

    // None while the page that should be current could not be opened: its lines are then left out.
    ReportPage *page() { return m_pageOpen ? m_run.pages.current() : nullptr; }

    // Rewrites the header of the current page in place, which fits only while no line stands on
    // it.
    void setHead(const CheckPageHeader &head) {
        if (page())
            m_run.pages.SetCheckHeaderFields(head);
    }

    // Drops the current page when it is this list's own and no line came on it.
    void dropEmptyLastPage() {
        // The m_pageOpen test matters: after a failed newPage() the run's current page would be an
        // earlier one with lines on it.
        if (m_pageOpen && line == 1)
            m_run.pages.DropLastPage();
    }

    void drawHead(const QString &kanri, long bango, const QString &pointNo, long pointNo1, long pointNo2) {
        ReportPage *p = page();
        if (!p)
            return;
        const QString kk = Two(block);
        int y = 6400;
        if (line > 1)
            if (const ReportObject *above = p->object(QStringLiteral("Number1_") + Two(line - 1)))
                y = above->startY + 600;
        struct Head {
            const char *name;
            QString text;
            int x;
            bool narrow = false;
        };
        // A case name of more than 14 bytes gets narrower characters. A first point number of 0
        // prints as blank, a second one of 0 as "0".
        const Head heads[] = {
            {"JireiTitle", QStringLiteral("事例番号："), 1200},
            {"JNumber1_", kanri, 3800, AnsiByteLen(kanri) > 14},
            {"JHyphen", QStringLiteral("－"), 6900},
            {"JNumber2_", QString::number(bango), 7300},
            {"TaishoTitle", m_kind.headTitle, 9500},
            {"TNumber1_", pointNo, 12000},
            {"TNumber2_", pointNo1 == 0 ? QString() : VbFormat(pointNo1, QStringLiteral("##")), 15000},
            {"THyphen", QStringLiteral("－"), 15600},
            {"TNumber3_", QString::number(pointNo2), 16000}};
        for (const Head &h : heads) {
            ReportObject *o = p->object(QLatin1String(h.name) + kk);
            if (!o)
                continue;
            o->text = h.text;
            if (h.narrow)
                o->font.zenWidth = 260;
            // The size is taken before the start moves, so the object keeps its width and height
            // at the new place.
            const int w = o->width(), ht = o->height();
            o->startX = h.x, o->endX = h.x + w;
            o->startY = y, o->endY = y + ht;
        }
    }

    void drawLine(const GridModel &scratch, int row) {
        ReportPage *p = page();
        if (!p)
            return;
        const QString jj = Two(line);
        SetText(p, QStringLiteral("Number1_") + jj,
                LotNumberText(scratch.GetText(1, row), std::trunc(CellNumber(scratch, 2, row)),
                              CellNumber(scratch, 3, row)));
        const QStringList &cells = LineCells();
        // The marks are stored in scratch row 1 only and apply to the whole group; later lines get
        // empty text in these columns.
        for (int c = 0; c < 6; ++c)
            SetText(p, cells[c] + jj, row == 1 ? scratch.GetText(4 + c, 1) : QString());
        // The ratios print with two decimals, the values of the case and the point below with one.
        for (int c = 6; c < 12; ++c)
            SetText(p, cells[c] + jj, VbFormat(CellNumber(scratch, 4 + c, row), QStringLiteral("###,##0.00")));
        for (int c = 12; c < 24; ++c)
            SetText(p, cells[c] + jj, VbFormat(CellNumber(scratch, 4 + c, row), QStringLiteral("###,##0.0")));
    }

    // The group's box, its column rules and the row rules between its lines, as far as the current line.
    void drawFrame(int first) {
        ReportPage *p = page();
        if (!p)
            return;
        const QString kk = Two(block);
        for (int l = first; l < line; ++l) {
            SetVisible(p, QStringLiteral("YokoLine01_") + Two(l), true);
            SetVisible(p, QStringLiteral("YokoLine02_") + Two(l), true);
        }
        ReportObject *box = p->object(QStringLiteral("Box") + kk);
        const ReportObject *top = p->object(QStringLiteral("Number1_") + Two(first));
        const ReportObject *last = p->object(QStringLiteral("Number1_") + Two(line));
        if (!box || !top || !last)
            return;
        box->visible = true;
        box->startX = 1100;
        box->startY = top->startY - 100;
        box->endX = 28900;
        box->endY = last->startY + last->height() + 100;
        const QStringList &cells = LineCells();
        // Each column rule runs the full height of the box, 100 to the left of its cell.
        for (int cc = 1; cc <= 24; ++cc) {
            ReportObject *rule = p->object(QStringLiteral("TateLine%1_%2").arg(Two(cc), kk));
            const ReportObject *cell = p->object(cells[cc - 1] + Two(line));
            if (!rule || !cell)
                continue;
            rule->visible = true;
            rule->startX = rule->endX = cell->startX - 100;
            rule->startY = box->startY;
            rule->endY = box->endY;
        }
        // Read after the loop above has placed them: rule 1 ends the lot number column and rule 7
        // starts the ratio columns, so the two row rules stop on either side of the marks.
        const ReportObject *rule01 = p->object(QStringLiteral("TateLine01_") + kk);
        const ReportObject *rule07 = p->object(QStringLiteral("TateLine07_") + kk);
        for (int l = first; l < line; ++l) {
            const ReportObject *cell = p->object(QStringLiteral("Number1_") + Two(l));
            if (!cell)
                continue;
            const int y = cell->startY + cell->height() + 100;
            // The six mark columns stay one undivided cell.
            if (ReportObject *left = p->object(QStringLiteral("YokoLine01_") + Two(l)); left && rule01) {
                left->startX = box->startX, left->endX = rule01->startX;
                left->startY = left->endY = y;
            }
            if (ReportObject *right = p->object(QStringLiteral("YokoLine02_") + Two(l)); right && rule07) {
                right->startX = rule07->startX, right->endX = box->endX;
                right->startY = right->endY = y;
            }
        }
    }

private:
    CheckListRun &m_run;
    // Held by reference, so the kind has to outlive the pages; kOfficial and kBenchmark last as
    // long as the program.
    const PointKind &m_kind;
    double m_limit1, m_limit2;
    bool m_pageOpen = false;
};

void PrintGroup(AreaFactorPages &pages, const CheckPageHeader &head, const GridModel &scratch, const Recordset &group) {
    // Keeps a group's head from starting too low on the page; the group then begins on a fresh
    // one.
    if (pages.line > kAreaFactorLastHeadLine)
        pages.newPage(head);
    pages.drawHead(
        Nz_Str(group.Value(QStringLiteral("F_JNUMBER1"))), long(Nz_Num(group.Value(QStringLiteral("F_JNUMBER2")))),
        Nz_Str(group.Value(QStringLiteral("F_DNUMBER1"))), long(Nz_Num(group.Value(QStringLiteral("F_DNUMBER2")))),
        long(Nz_Num(group.Value(QStringLiteral("F_DNUMBER3")))));
    // On the first line of a page the head stands above the box; elsewhere it takes a line of its own.
    if (pages.line > 1)
        ++pages.line;
    int first = pages.line;
    for (int row = 1; row <= scratch.MaxRows(); ++row) {
        pages.drawLine(scratch, row);
        pages.drawFrame(first);
        if (++pages.line > kAreaFactorLinesPerPage) {
            pages.newPage(head);
            first = 1;
        }
    }
    ++pages.block;
}

void BuildAreaFactorList(CheckListRun &run, const PointKind &kind) {
    GridModel &scratch = run.scratch;
    scratch.SetMaxCols(kAreaFactorColumns);
    // The limits are held with four decimals.
    const double limit1 = double(TenThousandths(run.limits.threshold(kind.limit1))) / 10000.0;
    const double limit2 = double(TenThousandths(run.limits.threshold(kind.limit2))) / 10000.0;
    CheckWorkDb work;
    if (!work.prepare())
        return;
    CreateTablesFromSchema(work.db(), AreaFactorWorkLayout(QStringLiteral("T_WORK")));
    CreateTablesFromSchema(work.db(), AreaFactorWorkLayout(QStringLiteral("T_ERR")));
    CollectAreaFactorRows(work.db(), kind);

    Recordset groups = work.db().OpenRecordset(QStringLiteral("SELECT * FROM T_ERR ORDER BY %1").arg(kGroupFields),
                                               RecordsetType::Snapshot);
    // Leaves before any page is opened, so a list without repeated pairs adds nothing to the run.
    if (groups.IsEOF())
        return;
    CheckPageHeader head;
    LoadCheckTitleHeader(head);
    AreaFactorPages pages(run, kind, limit1, limit2);
    pages.newPage(head);
    for (; !groups.IsEOF(); groups.MoveNext()) {
        const QString ken = Nz_Str(groups.Value(QStringLiteral("F_KEN_CODE")));
        const QString bunka = Nz_Str(groups.Value(QStringLiteral("F_BUNKA_CODE")));
        const QString hyokain = Nz_Str(groups.Value(QStringLiteral("F_HYOKAIN_CODE")));
        // A change of BunkaNo or HyokainNo starts a new page; KenNo is carried along but does not
        // break the page by itself.
        if (bunka != head.BunkaNo || hyokain != head.HyokainNo) {
            head.KenNo = ken, head.BunkaNo = bunka, head.HyokainNo = hyokain;
            // A page without lines, such as the first one opened before the loop, is relabelled
            // instead of being left blank.
            if (pages.line == 1)
                pages.setHead(head);
            else
                pages.newPage(head);
        }
        scratch.SetMaxRows(0);
        // Reads back the rows of one group. The eight parameters have to stay in the order of the
        // placeholders and cover the same fields as kGroupFields, or rows of other groups would
        // mix in.
        const auto load = [&] {
            Recordset rows = work.db().OpenRecordset(
                QStringLiteral("SELECT * FROM T_WORK WHERE F_KEN_CODE = ? AND F_BUNKA_CODE = ? AND F_HYOKAIN_CODE = ? "
                               "AND F_JNUMBER1 = ? AND F_JNUMBER2 = ? AND F_DNUMBER1 = ? AND F_DNUMBER2 = ? "
                               "AND F_DNUMBER3 = ?"),
                RecordsetType::Snapshot,
                {ken, bunka, hyokain, groups.Value(QStringLiteral("F_JNUMBER1")),
                 groups.Value(QStringLiteral("F_JNUMBER2")), groups.Value(QStringLiteral("F_DNUMBER1")),
                 groups.Value(QStringLiteral("F_DNUMBER2")), groups.Value(QStringLiteral("F_DNUMBER3"))});
            for (; !rows.IsEOF(); rows.MoveNext()) {
                const int row = scratch.MaxRows() + 1;
                scratch.SetMaxRows(row);
                LoadAreaFactorRow(scratch, rows, row);
            }
        };
        // For list 2 a DbError ends the whole list; for list 3 the rows loaded before it are kept
        // and judged.
        if (kind.stopOnPageFail)
            load();
        else
            Quietly(load);
        if (scratch.MaxRows() < 1)
            continue;
        bool marked = false;
        // All six columns are judged even after a mark is found, because each mark is printed in
        // its own column.
        for (int c = 0; c < 6; ++c) {
            const QString mark = JudgeAreaFactorColumn(scratch, 10 + c, limit1, limit2);
            scratch.SetText(4 + c, 1, mark);
            marked = marked || !mark.isEmpty();
        }
        // A group without a mark in any column is left out of the list.
        if (marked)
            PrintGroup(pages, head, scratch, groups);
    }
    // The last page opened for a line that never came.
    pages.dropEmptyLastPage();
}

} // namespace

QString AreaFactorRatioText(double ratio) {
    // Rounds twice, first to four decimals and then to two: 1.00496 becomes 10050, then 101, and
    // prints as "1.01", where a single rounding would give 1.00.
    const qint64 q = TenThousandths(ratio);
    // Integer division cuts toward zero, so the half is added with the sign of the value.
    const qint64 h = (q >= 0 ? q + 50 : q - 50) / 100;
    return VbFormat(double(h) / 100.0, QStringLiteral("###,##0.00"));
}

QString JudgeAreaFactorColumn(const GridModel &scratch, int column, double limit1, double limit2) {
    // The ratios in hundredths, so that the spread in percent is exact.
    qint64 smallest = 0, largest = 0;
    for (int row = 1; row <= scratch.MaxRows(); ++row) {
        const qint64 v = std::llround(CellNumber(scratch, column, row) * 100.0);
        if (smallest == 0)
            smallest = v;
        if (largest == 0)
            largest = v;
        smallest = std::min(smallest, v);
        largest = std::max(largest, v);
    }
    // Ratios 0.95 and 1.08 are 95 and 108 here, a spread of 13 percent held as 130000, the same
    // scale as l1 and l2.
    const qint64 spread = (largest - smallest) * 10000; // percent in ten-thousandths
    const qint64 l1 = TenThousandths(limit1), l2 = TenThousandths(limit2);
    // Ratios on both sides of 1.00 are held to both limits: with limits 10 and 15, a spread of 13
    // gives ○ and one of 16 gives ◎. A ratio of exactly 1.00 does not count as a side.
    if (smallest < 100 && largest > 100) {
        if (spread <= l1)
            return QString();
        return spread <= l2 ? QStringLiteral("○") : QStringLiteral("◎");
    }
    // Ratios that do not cross 1.00 are held to the second limit alone: 1.02 and 1.20 spread by
    // 18, which is over 15 and gives △.
    return spread > l2 ? QStringLiteral("△") : QString();
}

// Returns true even when the list was cut short, so the result does not tell whether pages were
// built.
bool MakeList_AreaFactorRepresentative(CheckListRun &run) {
    try {
        BuildAreaFactorList(run, kOfficial);
    } catch (const std::exception &) {
        // The pages built so far stay; CheckWorkDb closes and removes the work database.
    }
    return true;
}

bool MakeList_AreaFactorDesignated(CheckListRun &run) {
    // A page that cannot be opened does not end this list, but a std::exception while the work
    // tables are created or the groups are read does; pages made before it stay in the run.
    try {
        BuildAreaFactorList(run, kBenchmark);
    } catch (const std::exception &) {
    }
    return true;
}

} // namespace doza
