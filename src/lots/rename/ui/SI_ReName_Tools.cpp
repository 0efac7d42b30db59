// The entry tools of the conversion screen: replacement conditions, a prefix, automatic renumbering of a block,
// the use-district symbol, and the pick lists and Enter order of the condition inputs. They change only the
// new-values grid; nothing is stored before 変換開始.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "controls/FocusOrder.h"
#include "controls/ListHelpers.h"
#include "controls/Twips.h"
#include "lots/LotKey.h"
#include "lots/rename/ui/SI_ReName.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "settings/CodeMasters.h"

namespace doza {

namespace {

// One line of the condition frames: the old-value input, the new-value input and the grid column.
struct CondItem {
    const char *label;
    // Selects the array that both input indexes point into: ImNumber1 when true, ImText1 when
    // false. The same index can therefore occur in both kinds of item.
    bool number;
    int oldInput;
    int newInput;
    // Column number in both grids; the old grid is compared and the new grid written at the same
    // column.
    int col;
};
// The order matters to buildConditionPanel, which puts a name beside its number only when the
// number item stands directly before it with the same label. The first item reads its condition
// from ImNumber1[0], its replacement from ImNumber1[7], and works on column 2.
constexpr CondItem kCond[] = {
    {"市区町村", true, 0, 7, 2},
    {"市区町村", false, 0, 6, 3},
    {"標準宅地番号", true, 1, 8, 4},
    {"標準宅地番号", false, 1, 7, 5},
    {"標準宅地番号１", true, 2, 9, 6},
    {"標準宅地番号２", true, 3, 10, 7},
    {"略称", false, 2, 8, 8},
    {"整理番号", true, 14, 15, 9},
    {"用途区分", true, 4, 11, 10},
    {"用途区分", false, 3, 9, 11},
    {"分科会", true, 5, 12, 12},
    {"分科会", false, 4, 10, 13},
    {"担当鑑定評価員", true, 6, 13, 14},
    {"担当鑑定評価員", false, 5, 11, 15},
};

// Blank input counts as 0, and 0 in turn means "not specified" wherever the condition tools read a
// number.
double numberOf(const QLineEdit *box) {
    return Val(box->text().trimmed());
}

// These are the inputs for which mst_name returns a LotCodePath. The two lists must stay in step,
// because the answer decides which family of fill and lookup functions opens that path.
bool isCodeMaster(int index) {
    return index == 0 || index == 7 || index == 16 || index == 17 || index == 18 || index == 5 || index == 12 ||
           index == 6 || index == 13;
}

} // namespace

// Builds both condition frames from kCond, so a new item there appears on both sides. CSCmdBtn1[0]
// and [1] are only moved into the panel here and must have been created before the call.
QWidget *SI_ReName::buildConditionPanel() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("SSPanel1_1"));
    auto *box = new QVBoxLayout(panel);
    auto *frames = new QHBoxLayout;
    const char *titles[] = {"対象データ（変更前）", "変更"};
    for (int side = 0; side < 2; ++side) {
        auto *frame = new QGroupBox(U(titles[side]), panel);
        auto *grid = new QGridLayout(frame);
        int line = 0;
        for (size_t i = 0; i < std::size(kCond); ++i) {
            const CondItem &item = kCond[i];
            const int input = side == 0 ? item.oldInput : item.newInput;
            // A number and its name share one line.
            if (item.number) {
                ++line;
                grid->addWidget(new QLabel(U(item.label), frame), line, 0);
                grid->addWidget(numberBox(frame, input), line, 1);
            } else {
                // 略称 follows a number with a different label, so it is not paired and gets a line
                // of its own; 市区町村 as a name stays on the line its number opened.
                const bool paired = i > 0 && kCond[i - 1].number && U(kCond[i - 1].label) == U(item.label);
                if (!paired) {
                    ++line;
                    grid->addWidget(new QLabel(U(item.label), frame), line, 0);
                }
                grid->addWidget(textBox(frame, input, 2600), line, 2);
            }
        }
        cmdClear[size_t(side)] = new QPushButton(U("条件クリア"), frame);
        cmdClear[size_t(side)]->setObjectName(QStringLiteral("cmdClear_%1").arg(side));
        cmdClear[size_t(side)]->setAutoDefault(false);
        connect(cmdClear[size_t(side)], &QPushButton::clicked, this, [this, side] { cmdClear_Click(side); });
        grid->addWidget(cmdClear[size_t(side)], ++line, 0);
        if (side == 1) {
            CSCmdBtn1[1]->setParent(frame);
            grid->addWidget(CSCmdBtn1[1], line, 2, Qt::AlignRight);
        }
        frames->addWidget(frame);
    }
    box->addLayout(frames);
    auto *add = new QGroupBox(U("追加"), panel);
    auto *line = new QHBoxLayout(add);
    line->addWidget(new QLabel(U("標準宅地番号の頭に"), add));
    line->addWidget(textBox(add, 15, 1500));
    line->addWidget(new QLabel(U("を追加"), add));
    CSCmdBtn1[0]->setParent(add);
    line->addWidget(CSCmdBtn1[0]);
    auto *note = new QLabel(U("※大幅に標準宅地番号が変更になった場合は、一度変更前の標準宅地番号の頭に「旧」を追加して"
                              "変換してから、新しい標準宅地番号を設定してください。"),
                            add);
    note->setWordWrap(true);
    line->addWidget(note, 1);
    box->addWidget(add);
    box->addStretch();
    return panel;
}

// Index 0 empties the old-value side, any other index the new-value side. Numbers go back to "0",
// which the tools read as no condition. The prefix box ImText1[15] is not in kCond and keeps its
// text.
void SI_ReName::cmdClear_Click(int index) {
    for (const CondItem &item : kCond) {
        const int input = index == 0 ? item.oldInput : item.newInput;
        if (item.number)
            ImNumber1[size_t(input)]->setText(QStringLiteral("0"));
        else
            ImText1[size_t(input)]->clear();
    }
}

// All filled conditions must hold together; a 0 or an empty text is skipped, so with nothing
// filled in every row matches. Only the old grid is read, which means values already assigned to
// the new grid do not change which rows match.
bool SI_ReName::Cond_Match(int row) const {
    if (row < 1 || row > oldGrid.MaxRows())
        return false;
    for (const CondItem &item : kCond) {
        if (item.number) {
            const double v = numberOf(ImNumber1[size_t(item.oldInput)]);
            if (v != 0 && Val(oldGrid.GetText(item.col, row)) != v)
                return false;
        } else {
            const QString t = ImText1[size_t(item.oldInput)]->text();
            if (!t.isEmpty() && oldGrid.DisplayText(item.col, row) != t)
                return false;
        }
    }
    return true;
}

// Copies the filled replacement inputs into one row of the new grid. A 0 or an empty text leaves
// the cell as it is, so this tool cannot set a number to 0 or blank out a name.
void SI_ReName::Cond_Apply(int row) {
    newGrid.SetText(1, row, QStringLiteral("1"));
    for (const CondItem &item : kCond) {
        QString value;
        if (item.number) {
            const double v = numberOf(ImNumber1[size_t(item.newInput)]);
            if (v == 0)
                continue;
            value = CStr(v);
        } else {
            value = ImText1[size_t(item.newInput)]->text();
            if (value.isEmpty())
                continue;
        }
        newGrid.SetText(item.col, row, value);
        MarkChanged(item.col, row);
    }
}

void SI_ReName::Cond_Assign() {
    if (oldGrid.MaxRows() == 0) {
        MsgBox(U("データが表示されていないか、存在しません。"), vbExclamation);
        return;
    }
    // Checked before the loop because Cond_Apply ticks its row first, whether or not a value
    // follows; without this test matching rows would be ticked with nothing changed.
    const bool anyNew = std::any_of(std::begin(kCond), std::end(kCond), [this](const CondItem &item) {
        return item.number ? numberOf(ImNumber1[size_t(item.newInput)]) != 0
                           : !ImText1[size_t(item.newInput)]->text().isEmpty();
    });
    if (!anyNew) {
        MsgBox(U("変更後キーが指定されていません。"), vbExclamation);
        return;
    }
    int count = 0;
    for (int r = 1; r <= oldGrid.MaxRows(); ++r)
        if (Cond_Match(r)) {
            // The row matched in the old grid is written at the same row number in the new one, so
            // both grids must list the lots in the same order.
            Cond_Apply(r);
            ++count;
        }
    if (count > 0)
        SSCommand1_Click(0);
    else
        MsgBox(U("該当データはありません。"), vbInformation);
}

// Puts the prefix before the lot number of each row that meets the old-value conditions, or of all
// rows when none are filled in.
void SI_ReName::Prefix_Assign() {
    if (oldGrid.MaxRows() == 0) {
        MsgBox(U("データが表示されていないか、存在しません。"), vbExclamation);
        return;
    }
    const QString prefix = ImText1[15]->text();
    if (prefix.isEmpty()) {
        MsgBox(U("頭文字が入力されていません。"), vbExclamation);
        return;
    }
    int count = 0;
    for (int r = 1; r <= oldGrid.MaxRows(); ++r)
        if (Cond_Match(r)) {
            // Built from the stored number, not from the new cell, so a second run replaces the
            // first: 旧 with 1001 gives 旧1001 both times. A number assigned earlier in the new cell
            // is overwritten.
            newGrid.SetText(5, r, prefix + oldGrid.GetText(5, r));
            MarkChanged(5, r);
            ++count;
        }
    if (count > 0)
        SSCommand1_Click(0);
    else
        MsgBox(U("該当データはありません。"), vbInformation);
}

// Numbers a one-column block of the new grid upwards from its first cell. That cell supplies the
// start value and is itself left unchanged and unmarked.
void SI_ReName::Auto_Renumber() {
    GridBlock b = newGrid.SelBlock();
    if (b.col < 1 || b.row < 1) {
        // No block: the active cell alone.
        b = GridBlock(newGrid.ActiveCol(), newGrid.ActiveRow());
    }
    const int col1 = std::min(b.col, b.col2), col2 = std::max(b.col, b.col2);
    if (col1 != col2) {
        MsgBox(U("複数の列を選択できません! 番号の列のみ範囲指定をしてください。"), vbInformation);
        return;
    }
    // Min and max accept a block dragged upwards, and the limits keep it inside the data rows. In
    // an empty grid row1 is 1 and row2 is 0, so the function ends before asking anything.
    const int row1 = std::max(1, std::min(b.row, b.row2));
    const int row2 = std::min(newGrid.MaxRows(), std::max(b.row, b.row2));
    if (col1 < 1 || row1 > row2)
        return;
    const QRegularExpressionMatch lead =
        QRegularExpression(QStringLiteral("^\\s*(\\d+)")).match(newGrid.GetText(col1, row1));
    // Only the leading digits count: a first cell of 12-3 starts at 12 and the next rows get 13,
    // 14 and so on. Without leading digits the start is 0 and the second row gets 1.
    double value = lead.hasMatch() ? lead.captured(1).toDouble() : 0;
    if (MsgBox(U("「") + VbFormat(value, U("######")) + U("」から自動的に番号を振りなおしてもよいですか？"),
               vbOKCancel) != vbOK)
        return;
    for (int r = row1 + 1; r <= row2; ++r) {
        value += 1;
        // Values stop at six digits. From 999998 the next row gets 999999 and the rows after it
        // keep what they had.
        if (value > 999999)
            break;
        newGrid.SetText(col1, r, CStr(value));
        MarkChanged(col1, r);
    }
}

// The use name must match an entry exactly. For any other text the result is empty, which
// Youto_Insert takes as a reason to skip the row.
QString SI_ReName::Youto_Symbol(const QString &use) {
    static const struct {
        const char *use, *symbol;
    } kSymbols[] = {{"高度商業", "Ｂ"}, {"普通商業", "Ｃ"}, {"併用住宅", "Ｄ"}, {"普通住宅", "Ｅ"}, {"中小工場", "Ｇ"},
                    {"大工場", "Ｈ"},   {"集団", "Ｊ"},     {"村落", "Ｍ"},     {"観光", "Ｋ"}};
    for (const auto &s : kSymbols)
        if (use == U(s.use))
            return U(s.symbol);
    return {};
}

void SI_ReName::Youto_Insert() {
    if (MsgBox(U("標準宅地番号５文字目に用途記号を挿入します。") + U("\r\n") + U("よろしいですか？"),
               vbYesNo + vbQuestion) != vbYes)
        return;
    int count = 0;
    for (int r = 1; r <= oldGrid.MaxRows(); ++r) {
        // Number and use are both read from the old grid, so repeating the tool does not insert
        // the symbol twice.
        const QString stored = oldGrid.GetText(5, r);
        const QString symbol = Youto_Symbol(oldGrid.GetText(16, r));
        if (stored.isEmpty() || symbol.isEmpty())
            continue;
        // Old ticks are cleared once, at the first row that qualifies and before MarkChanged ticks
        // it. Afterwards only the rows set here are ticked, and if no row qualifies the user's
        // ticks remain.
        if (count == 0)
            SetAllTicks(false);
        // With 普通商業, 1234567 becomes 1234Ｃ567, while a number of four characters or fewer gets the
        // symbol at its end. The result is cut to 20 characters, so a stored number of 20 loses
        // its last one.
        newGrid.SetText(5, r, (stored.left(4) + symbol + stored.mid(4)).left(20));
        MarkChanged(5, r);
        ++count;
    }
    if (count > 0)
        MsgBox(QString::number(count) + U("件の標準宅地番号をセットしました！") + U("\r\n\r\n") +
                   U("変更後の標準宅地番号を確認して[変換開始]をクリックしてください！"),
               vbInformation);
    else
        MsgBox(U("該当する標準宅地はありませんでした！"), vbInformation);
}

// Gives the master file behind a number input, or an empty string for inputs without a pick list,
// such as 2, 3, 14 and 15. NumberFocused relies on the empty result to offer no list.
QString SI_ReName::mst_name(int index) const {
    const int pref = int(titleInfo().prefectureNo);
    switch (index) {
    case 0:
    case 7:
    case 16:
    case 17:
    case 18:
        return LotCodePath(LotCodeCity, pref);
    case 5:
    case 12:
        return LotCodePath(LotCodeBlock, pref);
    case 6:
    case 13:
        return LotCodePath(LotCodeAppraiser, pref);
    case 1:
    case 8:
        return LotMasterPath(1);
    case 4:
    case 11:
        return LotMasterPath(2);
    default:
        return {};
    }
}

// Maps a number input to the text input that shows its name, for example 7 to ImText1[6]. The
// result is -1 when the number has no name beside it, and textBeside turns that into a null
// pointer.
int SI_ReName::SI_ListInNo(int index) {
    static const int kPairs[][2] = {{0, 0},  {1, 1},   {4, 3},   {5, 4},   {6, 5},   {7, 6},  {8, 7},
                                    {11, 9}, {12, 10}, {13, 11}, {16, 12}, {17, 13}, {18, 14}};
    for (const auto &p : kPairs)
        if (p[0] == index)
            return p[1];
    return -1;
}

QLineEdit *SI_ReName::textBeside(int index) const {
    const int t = SI_ListInNo(index);
    return t < 0 ? nullptr : ImText1[size_t(t)];
}

void SI_ReName::showList(int left, int top, int width, int height, long color) {
    List1->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
    List1->setStyleSheet(QStringLiteral("background-color: %1; color: white;").arg(VbColor(color).name()));
    List1->show();
    // The list shares the window with the panels, so it is raised to keep them from covering it.
    List1->raise();
}

void SI_ReName::NumberFocused(int index) {
    List1->hide();
    // The text at focus time is kept so that NumberEntered can tell whether the user changed the
    // number.
    m_tags[size_t(index)] = ImNumber1[size_t(index)]->text();
    // Cleared before the early return below; otherwise the previous input would still own the list
    // and could receive a choice.
    m_listOwner = -1;
    m_listPath = mst_name(index);
    // A missing master offers no list (the fillers would complain about it).
    if (m_listPath.isEmpty() || !FileExists(m_listPath))
        return;
    long color = 0x808000; // RGB 0, 128, 128
    if (isCodeMaster(index)) {
        LotCode_FillList(m_listBox, m_listPath);
    } else {
        LotMaster_FillList(m_listBox, m_listPath);
        if (index == 1 || index == 8)
            color = 0x800000; // RGB 0, 0, 128
    }
    m_listOwner = index;
    showList(7600, 600, 4000, 6300, color);
}

void SI_ReName::TextFocused(int index) {
    List1->hide();
    if (index != 1 && index != 7)
        return;
    // The offset of 100 keeps text inputs apart from number inputs, whose indexes end at 18.
    // ListChosen subtracts it again.
    m_listOwner = 100 + index;
    Load_Name();
    if (List1->count() > 0)
        showList(7600, 405, 4000, 6500, 0x800000);
}

// Fills the list with the distinct lot numbers of the current register. If the file is missing or
// does not open, the list stays empty and TextFocused does not show it.
void SI_ReName::Load_Name() {
    List1->clear();
    const QString path = RegisterDbPath(titleInfo().gdShikuNo);
    if (!FileExists(path))
        return;
    Database db;
    if (!DB_OpenReadOnly(db, path))
        return;
    // Closes the database on every way out. It is declared before the recordset, so the recordset
    // is destroyed first, while the database is still open.
    struct Closer {
        Database &db;
        ~Closer() { DB_Close(db); }
    } closer{db};
    Recordset rs = db.OpenRecordset(U("SELECT DISTINCT 標準宅地番号 FROM 主テーブル ORDER BY 標準宅地番号"),
                                    RecordsetType::Snapshot);
    for (; !rs.IsEOF(); rs.MoveNext())
        List1->addItem(Nz_Str(rs.Value(0)));
}

void SI_ReName::NumberEntered(int index) {
    QLineEdit *box = ImNumber1[size_t(index)];
    // The name is looked up only if this input owns the list and its number was changed. Pressing
    // Enter on an unchanged number thus keeps a name typed by hand.
    if (m_listOwner == index && !m_listPath.isEmpty() && box->text() != m_tags[size_t(index)]) {
        const double value = numberOf(box);
        const QString name = isCodeMaster(index) ? LotCode_Lookup(m_listPath, value, QStringLiteral("IDX2"))
                                                 : LotMaster_Lookup(m_listPath, value);
        if (QLineEdit *text = textBeside(index))
            text->setText(name);
    }
    SI_SetFocus(QStringLiteral("ImNumber1"), index);
}

void SI_ReName::ListChosen(int row) {
    List1->hide();
    // Held in a local because NumberFocused and TextFocused reassign m_listOwner, and the focus
    // moves on at the end of this function.
    const int owner = m_listOwner;
    if (row < 0 || owner == -1 || row >= List1->count())
        return;
    if (owner >= 100) {
        ImText1[size_t(owner - 100)]->setText(List1->item(row)->text());
        SI_SetFocus(QStringLiteral("ImText1"), owner - 100);
        return;
    }
    const int n = ListRecordNo(List1, row);
    double code = 0;
    QString name;
    if (isCodeMaster(owner)) {
        // The list entry gives a record number, not the code itself, so IDX1 is searched here and
        // returns code and name; NumberEntered starts from a typed code and uses IDX2. For the
        // other masters the record number is the code.
        LotCode_LookupOut(m_listPath, n, QStringLiteral("IDX1"), code, name);
    } else {
        code = n;
        name = LotMaster_Lookup(m_listPath, n);
    }
    ImNumber1[size_t(owner)]->setText(CStr(code));
    if (QLineEdit *text = textBeside(owner))
        text->setText(name);
    SI_SetFocus(QStringLiteral("ImNumber1"), owner);
}

// Moves the focus on from a condition input. Number inputs from 16 and text inputs from 11 have no
// entry, and for them the focus stays where it is.
void SI_ReName::SI_SetFocus(const QString &name, int index) {
    // Number inputs: (next when the value is not 0, next otherwise); -1 names the button 一覧表へ代入.
    static const int kNumberNext[16][2] = {{1, -100},  {2, -101},  {3, 3},    {-102, -102}, {5, -103},    {6, -104},
                                           {7, -105},  {8, -106},  {9, -107}, {10, 10},     {-108, -108}, {12, -109},
                                           {13, -110}, {-1, -111}, {4, 4},    {11, 11}};
    // Text inputs lead to a number input whatever they contain: from ImText1[0] the focus goes to
    // ImNumber1[1].
    static const int kTextNext[11] = {1, 2, 14, 5, 6, 7, 8, 9, 15, 12, 13};
    QWidget *from = nullptr;
    int to = 0;
    if (name == u"ImNumber1" && index >= 0 && index < 16) {
        from = ImNumber1[size_t(index)];
        // A filled number skips its name, a 0 leads to it. From input 5 a value of 12 goes to
        // ImNumber1[6], while 0 gives -104.
        to = kNumberNext[index][numberOf(ImNumber1[size_t(index)]) != 0 ? 0 : 1];
    } else if (name == u"ImText1" && index >= 0 && index <= 10) {
        from = ImText1[size_t(index)];
        to = kTextNext[index];
    } else {
        return;
    }
    // Values from -100 down stand for text inputs: -104 becomes -100 + 104 = 4, so ImText1[4]. The
    // -1 test has to be kept apart, since -1 is neither a text code nor a valid index.
    QWidget *target = to == -1     ? static_cast<QWidget *>(CSCmdBtn1[1])
                      : to <= -100 ? static_cast<QWidget *>(ImText1[size_t(-100 - to)])
                                   : static_cast<QWidget *>(ImNumber1[size_t(to)]);
    SetFocusPair(from, target);
}

} // namespace doza
