#include "approach/ui/SI_08.h"
#include "approach/ui/SI_08_Focus.h"
#include "approach/ui/SI_08_Internal.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <algorithm>

#include "approach/ApproachScreen.h"
#include "approach/CaseColumns.h"
#include "approach/PointApproach.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ReportingErrors.h"
#include "common/EraDate.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TextBytes.h"
#include "common/TitleInfo.h"
#include "controls/Twips.h"
#include "settings/ui/frmListBox.h"
#include "lots/LotKey.h"
#include "lots/RegisterEntryRules.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "common/SettingsRecord.h"

namespace doza {

using namespace si08;

namespace {

constexpr int kEraMaster = 1;

QString rightAligned(double v, int width) {
    return QString(CStr(v)).rightJustified(width, QLatin1Char(' '));
}

// The condition word inputs: official 35 to 40, benchmark 42 to 47.
int conditionHalf(int textIndex) {
    if (textIndex >= 35 && textIndex <= 40)
        return 1;
    if (textIndex >= 42 && textIndex <= 47)
        return 2;
    return 0;
}

} // namespace

// --- masters ---

void SI_08::mst_name(int index) {
    m_masterFile.clear();
    switch (PointMasterOf(index)) {
    case PointMaster::PointNumber:
        m_masterFile = LotCodePath(LotCodeCity, int(titleInfo().prefectureNo));
        break;
    case PointMaster::Era:
        m_masterFile = LotCodePath(kEraMaster, 0);
        break;
    case PointMaster::None:
        break;
    default:
        m_masterFile = LotMasterPath(PointChoiceMasterNo(index));
        break;
    }
}

int SI_08::SI_ListInNo(int index) const {
    return PointTextOfCode(index);
}

// --- focus ---

void SI_08::focusBox(bool number, int index) {
    const auto &boxes = number ? ImNumber1 : ImText1;
    QLineEdit *w = index >= 0 && index < int(boxes.size()) ? boxes[size_t(index)] : nullptr;
    // A hidden or disabled input cannot take the focus; the focus stays where it was.
    if (!w || !w->isEnabled() || !w->isVisibleTo(this))
        return;
    SSScroll1->ensureWidgetVisible(w);
    w->setFocus(Qt::OtherFocusReason);
    if (number)
        NumberFocused(index);
    else
        TextFocused(index);
}

void SI_08::SI_SetFocus(const QString &control, int index, int keyCode) {
    const bool fromNumber = control == kNumber;
    if (!fromNumber && control != kText)
        return;
    const PointFocus to = PointEnterNext(fromNumber, index, fromNumber ? screen().number(index) : 0, keyCode);
    if (to.kind == PointFocus::None)
        return;
    focusBox(to.kind == PointFocus::Number, to.index);
}

void SI_08::NumberFocused(int index) {
    m_valueOnEntry = screen().number(index);
    // Back in the box whose list it is, the list stays as it is: shown, or closed by the user.
    if (m_listOwner == index)
        return;
    hidePickList();
    if (m_pickList)
        m_pickList->SetPos(ImNumber1[size_t(index)], false, 0, 0, 0, 0, false);
    m_registration = -1;
    m_masterFile.clear();
    if (isReadOnly({kNumber, index}) || !m_pickList)
        return;
    mst_name(index);
    const PointMaster master = PointMasterOf(index);
    const int kind = PointHalfOfCode(index);
    bool code = false;
    switch (master) {
    case PointMaster::PointNumber:
    case PointMaster::TimeRows:
        if (linked(kind))
            return;
        code = master == PointMaster::PointNumber;
        break;
    case PointMaster::Era:
        code = true;
        break;
    case PointMaster::StandardRows:
        break;
    case PointMaster::AreaRows:
        if (gtSettings().SalesNoAreaList != 1)
            return;
        break;
    case PointMaster::None:
        return;
    }
    // A missing master shows no list; the input still takes typing.
    if (m_masterFile.isEmpty() || !FileExists(m_masterFile))
        return;
    // A master that cannot be read is told; no list is shown for it.
    if (!m_listRead.run(
            [&] {
                if (code)
                    LotCode_FillList(*m_pickList, m_masterFile,
                                     master == PointMaster::PointNumber ? PointWord(kind) : QString());
                else
                    LotMaster_FillList(*m_pickList, m_masterFile);
            },
            m_masterFile))
        return;
    m_pickList->SetListColors(code ? kCodeListBackColor : kChoiceListBackColor, kMasterListTextColor);
    m_listOwner = index;
    const int text = PointTextOfCode(index);
    const int width = text >= 0 && ImText1[size_t(text)] ? PixelsToTwips(ImText1[size_t(text)]->width()) : 0;
    m_pickList->ScreenWidth(this, width <= 3200 ? width + 800 : 3200);
    m_pickList->ScreenHeight(this, 3000);
    m_pickList->ShowForm(true);
}

void SI_08::TextFocused(int index) {
    if (m_listOwner == kConditionList + index)
        return;
    hidePickList();
    m_masterFile.clear();
    QLineEdit *box = index >= 0 && index < int(ImText1.size()) ? ImText1[size_t(index)] : nullptr;
    if (!m_pickList || !box)
        return;
    m_pickList->SetPos(box, false, 0, 0, 0, 0, true);
    const int kind = conditionHalf(index);
    if (kind == 0 || linked(kind))
        return;
    m_registration = -1;
    m_listOwner = kConditionList + index;
    m_pickList->Clear(QString());
    for (const char *word : {"街路", "交通接近", "環境", "画地", "行政", "その他"})
        m_pickList->AddItem(QString::fromUtf8(word));
    m_pickList->SetListColors(kCodeListBackColor, kMasterListTextColor);
    m_pickList->ScreenWidth(this, 1500);
    m_pickList->ScreenHeight(this, 1500);
    m_pickList->ShowForm(true);
}

void SI_08::TextLostFocus(int index) {
    if (m_registration < 0)
        return;
    const int box = m_registration;
    m_registration = -1;
    const int master = PointChoiceMasterNo(box);
    if (master == 0)
        return;
    const QString text = screen().text(index);
    // A master that cannot take the new name is told, not passed over as registered.
    reportingErrors([&] { LotMaster_AddItem(LotMasterPath(master), screen().number(box), text); },
                    LotMasterPath(master));
}

// --- keys ---

void SI_08::recompute() {
    ignoringErrors([&] { Keisan_SI_08(screen()); });
    syncFromRecord();
}

void SI_08::NumberEnter(int index) {
    recompute();
    const double value = screen().number(index);
    if (m_listOwner >= 0 && !m_masterFile.isEmpty() && value != m_valueOnEntry) {
        const int text = PointTextOfCode(index);
        QString name;
        // A master that cannot be read keeps the text shown (the user is told) rather than emptying it.
        const bool read = reportingErrors(
            [&] {
                switch (PointMasterOf(index)) {
                case PointMaster::Era:
                    name = LotCode_Lookup(m_masterFile, value, QStringLiteral("IDX2"));
                    break;
                case PointMaster::PointNumber:
                    name = LotCode_LookupPointName(m_masterFile, value, QStringLiteral("IDX2"),
                                                   PointWord(PointHalfOfCode(index)));
                    break;
                case PointMaster::None:
                    break;
                default:
                    name = LotMaster_Lookup(m_masterFile, value);
                    break;
                }
            },
            m_masterFile);
        if (read && text >= 0)
            screen().setText(text, name);
        m_valueOnEntry = value;
        syncFromRecord();
    }
    SI_SetFocus(kNumber, index, kEnterKey);
}

void SI_08::NumberPlusKey(int index) {
    if (m_pickList && m_pickList->isVisible() && m_pickList->ListBackColor() == kCodeListBackColor) {
        MsgBox(QStringLiteral("この項目は逆登録できません！"), vbExclamation | vbOKOnly);
        return;
    }
    if (screen().number(index) == 0)
        return;
    m_registration = index;
    SI_SetFocus(kNumber, index, kAddKey);
    // The move may have reset the registration through the target's focus handling.
    m_registration = index;
}

void SI_08::NumberPageKey(int, int keyCode) {
    if (m_listOwner < 0 || !m_pickList)
        return;
    QListWidget *list = m_pickList->List1();
    if (list->count() == 0)
        return;
    // Page Up walks toward the end of the list, Page Down toward its start.
    const int step = keyCode == 33 ? 25 : -25;
    list->setCurrentRow(std::clamp(list->currentRow() + step, 0, list->count() - 1));
}

void SI_08::TargetEnter(int) {
    ignoringErrors([&] { MokuhyoKakusa_SI_08(screen()); });
    syncFromRecord();
}

// A value typed and left by a click shows at once what the calculation makes of it, as Enter does: the
// computed boxes (時点, 標準化, 地域格差, 価格２) are rewritten from their rows.
void SI_08::NumberLeftTyped(const CardAddress &input) {
    if (input.array == u"ImNumber2")
        TargetEnter(input.index);
    else
        recompute();
}

// --- pick list ---

void SI_08::pr_fmListBox_ListEnter(const QString &item) {
    const int owner = m_listOwner;
    if (owner < 0 || item.isEmpty())
        return;
    if (owner == kCardListOfficial || owner == kCardListBenchmark) {
        takeCardLine(owner == kCardListOfficial ? 1 : 2, item);
        return;
    }
    if (owner >= kConditionList + 35 && owner <= kConditionList + 47) {
        const int box = owner - kConditionList;
        hidePickList();
        screen().setText(box, Trim(item));
        syncFromRecord();
        SI_SetFocus(kText, box, kEnterKey);
        recompute();
        return;
    }
    const PointMaster master = PointMasterOf(owner);
    const int text = PointTextOfCode(owner);
    // The entry names its code: rows without a name are not listed, so a position would miss.
    const double code = ListEntryCode(item);
    double found = 0;
    QString name;
    // A master that cannot be read leaves the code and its text as they were (the user is told).
    const bool read = reportingErrors(
        [&] {
            if (master == PointMaster::PointNumber) {
                name = LotCode_LookupPointName(m_masterFile, code, QStringLiteral("IDX2"),
                                               PointWord(PointHalfOfCode(owner)));
                found = mstLookup().gdMstCode;
            } else if (master == PointMaster::Era) {
                LotCode_LookupOut(m_masterFile, code, QStringLiteral("IDX2"), found, name);
            } else {
                name = LotMaster_Lookup(m_masterFile, code);
                found = name.isEmpty() ? 0 : code;
            }
        },
        m_masterFile);
    hidePickList();
    if (!read)
        return;
    screen().setNumber(owner, found);
    if (text >= 0)
        screen().setText(text, name);
    m_valueOnEntry = found;
    if (master == PointMaster::Era)
        recompute();
    syncFromRecord();
    SI_SetFocus(kNumber, owner, kEnterKey);
}

void SI_08::ShowCardList(int kind) {
    hidePickList();
    if (!m_pickList)
        return;
    m_pickList->Clear(QString());
    m_listOwner = kind == 1 ? kCardListOfficial : kCardListBenchmark;
    const QString path = LotFilePath(kind == 1 ? QStringLiteral("SI_KOUJI.MDB") : QStringLiteral("SI_KIJUN.MDB"));
    if (!FileExists(path)) {
        hidePickList();
        MsgBox(QStringLiteral("公示地・基準地カードが存在しません！"), vbExclamation | vbOKOnly);
        return;
    }
    // A card file that cannot be read is told (the opener's box, or the error box here), never listed as empty.
    bool opened = false;
    const bool read = reportingErrors(
        [&] {
            opened = WithOpenDatabase(path, [&](Database &db) {
                Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
                rs.SetIndex(QStringLiteral("IDX1"));
                if (!rs.IsBOF() || !rs.IsEOF())
                    rs.MoveFirst();
                while (!rs.IsEOF()) {
                    QString name = MidByAnsiBytes(Nz_Str(rs.Value(QStringLiteral("番号"))), 1, 24);
                    name += QString(24 - AnsiLen(name), QLatin1Char(' '));
                    m_pickList->AddItem(rightAligned(Nz_Num(rs.Value(QStringLiteral("番号№"))), 3) + QLatin1Char(' ') +
                                        name + QLatin1Char(' ') +
                                        rightAligned(Nz_Num(rs.Value(QStringLiteral("番号1"))), 4) + QLatin1Char('-') +
                                        rightAligned(Nz_Num(rs.Value(QStringLiteral("番号2"))), 6));
                    rs.MoveNext();
                }
                rs.Close();
            });
        },
        path);
    if (!read || !opened) {
        m_pickList->Clear(QString());
        return;
    }
    m_pickList->SetListColors(kCodeListBackColor, kMasterListTextColor);
    QWidget *beside = SSCommand2[kind];
    m_pickList->SetPos(beside, false, 0, 0, 7000, 4000, false);
    m_pickList->ScreenWidth(this, 7000);
    m_pickList->ScreenHeight(this, 2595);
    m_pickList->ShowForm(false);
}

void SI_08::takeCardLine(int kind, const QString &line) {
    const double no = Val(MidB_Ansi(line, 1, 3));
    const QString name = Trim(MidB_Ansi(line, 5, 24));
    const double no1 = Val(MidB_Ansi(line, 30, 4));
    const double no2 = Val(MidB_Ansi(line, 35, 6));
    const int n = kind == 1 ? 2 : 43, t = kind == 1 ? 1 : 18;
    if (no != 0 || !name.isEmpty() || no1 != 0 || no2 != 0) {
        screen().setNumber(n, no);
        screen().setText(t, name);
        screen().setNumber(n + 1, no1);
        screen().setNumber(n + 2, no2);
        ignoringErrors([&] { GetPoint_SI_08(screen(), kind, no, name, no1, no2); });
        ignoringErrors([&] { LoadHosei_KJN(CurrentCorrection(), kind, no, name, no1, no2); });
        recompute();
        Option1Click(LinkOption(kind));
    }
    hidePickList();
    focusBox(true, kind == 1 ? 11 : 52);
}

// --- other entries ---

void SI_08::Check1Click(int) {
    if (screen().loading == 1)
        return;
    recompute();
}

void SI_08::Check2Released() {
    SetEnteredMark(screen().checked(QStringLiteral("Check2"), 0));
}

void SI_08::ConditionCleared(int textIndex) {
    const int kind = conditionHalf(textIndex);
    if (kind == 0 || linked(kind))
        return;
    screen().setText(textIndex, QString());
    recompute();
}

void SI_08::CheckPointDates() {
    CardBuffer &c = screen().controls;
    for (int kind : {1, 2}) {
        const int h = kind - 1;
        const int eraText = kind == 1 ? 2 : 19, year = kind == 1 ? 6 : 47, month = kind == 1 ? 7 : 48;
        bool valid = false;
        ignoringErrors([&] {
            valid = IsValidWarekiDate(screen().text(eraText), qint32(screen().number(year)),
                                      qint32(screen().number(month)), 1, 1);
        });
        if (!valid)
            c.setText(QStringLiteral("MsgWareki"), h, QStringLiteral("注：価格時点が正しくありません！"));
        c.setVisible({QStringLiteral("MsgWareki"), h}, !valid);
        if (auto it = m_widgets.find({QStringLiteral("MsgWareki"), h}); it != m_widgets.end())
            it->second->setVisible(!valid);
    }
}

bool SI_08::numberPageKey(int index, int key) {
    if (m_listOwner < 0)
        return false;
    NumberPageKey(index, key == Qt::Key_PageUp ? 33 : 34);
    return true;
}

bool SI_08::eventFilter(QObject *watched, QEvent *event) {
    // A double click clears a condition word (either half of the pair).
    if (event->type() == QEvent::MouseButtonDblClick) {
        const int text = watchedInput(watched).text;
        if (text >= 0 && conditionHalf(text) != 0) {
            ConditionCleared(text);
            return true;
        }
    }
    return ApproachFrame::eventFilter(watched, event);
}

} // namespace doza
