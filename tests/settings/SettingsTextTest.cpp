#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "settings/SettingsItems.h"
#include "settings/SettingsPresets.h"
#include "settings/SettingsTestSupport.h"
#include "settings/SettingsText.h"
#include "platform/text/TextLiterals.h"

using namespace doza;
using namespace doza::test;

namespace settings_text_test {

const QStringList kTables = {QStringLiteral("2027標準"), QStringLiteral("別表A")};

SettingsForm NewForm() {
    SettingsForm f;
    f.SetComboItems(kTables);
    return f;
}

// Tokyo values with every kind of control moved off the standard.
SettingsForm VariedForm() {
    SettingsForm f = NewForm();
    SetSettingsDefaults(f, std::nullopt, kTokyoStyle2027);
    f.SelectComboText(U("別表A"));
    f.SetText(0, U("許諾第7号"));
    f.SetText(1, U("意見書"));
    f.SetCheck(0, 0);
    f.SetCheck(122, 1);
    f.SetCheck(125, 1);
    f.SetCheck(128, 1);
    f.SetOption(90, true);
    f.SetOption(89, true);
    f.SetGridText(4, 2, 2, U("整数"));
    f.SetGridNumber(3, 12, 6, 7);
    return f;
}

QStringList Values(const QByteArray &bytes, int line) {
    return FromCp932(bytes).split(QStringLiteral("\r\n"))[line].split(QLatin1Char(','));
}

// The bytes with the tag replaced and the second line cut to its first n values.
QByteArray OlderFile(const QByteArray &bytes, const QString &tag, int n) {
    QStringList line2 = Values(bytes, 1).mid(0, n);
    return ToCp932(QLatin1Char('"') + tag + QStringLiteral("\",1\r\n") + line2.join(QLatin1Char(',')) +
                   QStringLiteral(",\r\n"));
}

class SettingsText : public SettingsWorkFile {};

TEST_F(SettingsText, FileLayoutAndRoundTrip) {
    const SettingsForm sent = VariedForm();
    const QByteArray bytes = SettingsTextBytes(sent);
    const QString text = FromCp932(bytes);
    ASSERT_TRUE(text.startsWith(U("\"固定2027\",1\r\n")));
    ASSERT_TRUE(text.endsWith(QStringLiteral(",\r\n")));
    const QStringList values = Values(bytes, 1);
    ASSERT_EQ(values.size(), 330); // 329 values and the empty one after the last comma
    EXPECT_EQ(values[0], QStringLiteral("1"));
    EXPECT_EQ(values[1], U("\"許諾第7号\""));
    EXPECT_EQ(values[3], U("\"別表A\""));
    EXPECT_EQ(values[4], QStringLiteral("0"));                 // Check1(0)
    EXPECT_EQ(values[126], QStringLiteral("1"));               // Check1(122)
    EXPECT_EQ(values[127 + 27], QStringLiteral("1"));          // Option1(27), the Tokyo summary style
    EXPECT_EQ(values[217], U("\"積\""));                       // SS1(1) row 1 column 1
    EXPECT_EQ(values[217 + 9 + 18], U("\"切り捨て\""));        // SS1(3) row 1 column 2
    EXPECT_EQ(values[217 + 9 + 18 + 5], QStringLiteral("0"));  // SS1(3) row 2 column 2
    EXPECT_EQ(values[217 + 9 + 18 + 59], QStringLiteral("7")); // SS1(3) row 12 column 6
    EXPECT_EQ(values[322], QStringLiteral("1"));               // Option1(90)
    EXPECT_EQ(values[328], QStringLiteral("1"));               // Check1(128)

    SettingsForm got = NewForm();
    SetSettingsDefaults(got, std::nullopt, kStandardStyle2027);
    ReadSettingsTextBytes(got, bytes);
    EXPECT_TRUE(got == sent);
}

TEST_F(SettingsText, OlderTagsStopEarlier) {
    const QByteArray bytes = SettingsTextBytes(VariedForm());
    struct Case {
        const char *tag;
        int values;
        bool option90, check125, check128;
    } cases[] = {
        {"固定2024", 322, false, false, false},
        {"固定2024_2", 327, true, true, false},
        {"固定2027", 329, true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        SettingsForm got = NewForm();
        SetSettingsDefaults(got, std::nullopt, kStandardStyle2027);
        ReadSettingsTextBytes(got, OlderFile(bytes, U(c.tag), c.values));
        EXPECT_EQ(got.Text(1), U("意見書"));
        EXPECT_EQ(got.GridNumber(3, 12, 6), 7);
        EXPECT_EQ(got.Option(90), c.option90);
        EXPECT_EQ(got.Check(125), c.check125 ? 1 : 0);
        EXPECT_EQ(got.Check(128), c.check128 ? 1 : 0);
    }
}

TEST_F(SettingsText, ShortFileSetsWhatItHolds) {
    const QByteArray bytes = SettingsTextBytes(VariedForm());
    SettingsForm got = NewForm();
    ReadSettingsTextBytes(got, OlderFile(bytes, U("固定2027"), 10));
    EXPECT_EQ(got.Text(0), U("許諾第7号"));
    EXPECT_EQ(got.ComboText(), U("別表A"));
    EXPECT_EQ(got.Check(122), 0);
}

TEST_F(SettingsText, ExportWritesWorkCopyAndTarget) {
    const QString target = path(QStringLiteral("USB"));
    QDir().mkpath(target);
    writeFile(QStringLiteral("USB/SI_SET_1.TXT"), "old");
    const SettingsForm form = VariedForm();
    EXPECT_TRUE(ExportSettingsText(form, target));
    EXPECT_EQ(readFile(QStringLiteral("USB/SI_SET_1.TXT")), SettingsTextBytes(form));
    EXPECT_EQ(readFile(QStringLiteral("DATA/0001/SI_SET_1.TXT")), SettingsTextBytes(form));
    // The work folder itself as the other end: written once, no copy onto itself.
    MsgBoxResponder boxes;
    EXPECT_TRUE(ExportSettingsText(NewForm(), work()));
    SettingsForm back = VariedForm();
    EXPECT_TRUE(ImportSettingsText(back, work()));
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(readFile(QStringLiteral("DATA/0001/SI_SET_1.TXT")), SettingsTextBytes(NewForm()));
}

// A text CP932 cannot hold is named with its place and neither copy is written.
TEST_F(SettingsText, ExportNamesATextCp932CannotHoldAndWritesNothing) {
    const QString target = path(QStringLiteral("USB"));
    QDir().mkpath(target);
    writeFile(QStringLiteral("USB/SI_SET_1.TXT"), "old");
    SettingsForm form = VariedForm();
    form.SetGridText(4, 2, 2, U("\xF0\xA0\xAE\xB7"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("設定・表4　2行2列：Shift-JISで書けない文字"));
    ExportSettingsText(form, target);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(readFile(QStringLiteral("USB/SI_SET_1.TXT")), "old");
    EXPECT_FALSE(QFile::exists(work() + QStringLiteral("/SI_SET_1.TXT")));
}

TEST_F(SettingsText, ExportToNoFolder) {
    ExportSettingsText(VariedForm(), QString());
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("が存在しません！"));
        ExportSettingsText(VariedForm(), path(QStringLiteral("nowhere")));
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].buttons & 0x70, vbExclamation);
    }
    EXPECT_FALSE(QFile::exists(work() + QStringLiteral("/SI_SET_1.TXT")));
}

TEST_F(SettingsText, ImportLaysFileOverStandardPreset) {
    QDir().mkpath(path(QStringLiteral("USB")));
    SettingsForm sent = VariedForm();
    sent.SetComboItems({U("他の表")});
    sent.SelectComboText(U("他の表"));
    writeFile(QStringLiteral("USB/si_set_1.txt"), SettingsTextBytes(sent));

    SettingsForm got = NewForm();
    got.SelectComboText(U("別表A"));
    got.SetOption(92, true); // not in the file: the preset's choice comes back
    ImportSettingsText(got, path(QStringLiteral("USB")));
    EXPECT_TRUE(got.Option(91));
    EXPECT_FALSE(got.HasComboSelection());
    EXPECT_EQ(got.Text(0), U("許諾第7号"));
    EXPECT_TRUE(got.Option(27));
    EXPECT_EQ(readFile(QStringLiteral("DATA/0001/SI_SET_1.TXT")), SettingsTextBytes(sent));
}

TEST_F(SettingsText, ImportWithoutFileChangesNothing) {
    QDir().mkpath(path(QStringLiteral("USB")));
    SettingsForm got = VariedForm();
    ImportSettingsText(got, path(QStringLiteral("USB")));
    EXPECT_TRUE(got == VariedForm());
}

} // namespace settings_text_test
