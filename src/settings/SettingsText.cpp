#include "settings/SettingsText.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <optional>

#include "common/Paths.h"
#include "common/SequentialText.h"
#include "common/ShellOps.h"
#include "common/UncarriedTexts.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "settings/SettingsItems.h"
#include "settings/SettingsPresets.h"
#include "storage/FolderSettings.h"

namespace doza {

namespace {

// Calls f(grid, row, column, kind) for every stored grid cell in the file's order.
template <typename F> void ForEachStoredCell(F f) {
    for (int g = 1; g <= kSettingsGrids; ++g) {
        const SettingsGrid &grid = SettingsGridOf(g);
        for (int r = 1; r <= grid.rows; ++r)
            for (int c = 1; c <= grid.columns; ++c)
                if (const GridCellKind kind = GridCellKindOf(g, r, c); kind != GridCellKind::Label)
                    f(g, r, c, kind);
    }
}

QString WorkCopyPath() {
    return WorkFolderPath() + kSettingsTextFileName;
}

// Copies the file unless the target is the file itself (the work folder chosen as the other end).
bool CopyUnlessSame(const QString &source, const QString &target) {
    const QString a = QFileInfo(source).canonicalFilePath();
    if (!a.isEmpty() && a == QFileInfo(target).canonicalFilePath())
        return true;
    return CopyFileAsk(source, target, false);
}

} // namespace

QByteArray SettingsTextBytes(const SettingsForm &form) {
    const QString crlf = QStringLiteral("\r\n");
    QString out = SequentialQuoted(kSettingsTextTag) + QStringLiteral(",1") + crlf;
    QStringList values;
    values << QStringLiteral("1") << SequentialQuoted(form.Text(0)) << SequentialQuoted(form.Text(1))
           << SequentialQuoted(form.ComboText());
    for (int i = 0; i <= 122; ++i)
        values << SequentialNumber(form.Check(i));
    for (int i = 0; i <= 89; ++i)
        values << (form.Option(i) ? QStringLiteral("1") : QStringLiteral("0"));
    ForEachStoredCell([&](int g, int r, int c, GridCellKind kind) {
        values << (kind == GridCellKind::Text ? SequentialQuoted(form.GridText(g, r, c))
                                              : SequentialNumber(form.GridNumber(g, r, c)));
    });
    values << (form.Option(90) ? QStringLiteral("1") : QStringLiteral("0"));
    for (int i = 123; i <= 128; ++i)
        values << SequentialNumber(form.Check(i));
    for (const QString &v : values)
        out += v + QLatin1Char(',');
    out += crlf;
    return ToCp932(out);
}

void ReadSettingsTextBytes(SettingsForm &form, const QByteArray &bytes) {
    SequentialItemReader in(FromCp932(bytes));
    const QString tag = in.text().value_or(QString());
    // The number after the tag and the first value of the second line say nothing.
    if (!in.number() || !in.number())
        return;
    for (int i = 0; i < kSettingsTexts; ++i) {
        const auto t = in.text();
        if (!t)
            return;
        form.SetText(i, *t);
    }
    const auto combo = in.text();
    if (!combo)
        return;
    form.SelectComboText(*combo);
    for (int i = 0; i <= 122; ++i) {
        const auto v = in.number();
        if (!v)
            return;
        form.SetCheck(i, ToSettingsInteger(*v));
    }
    for (int i = 0; i <= 89; ++i) {
        const auto v = in.number();
        if (!v)
            return;
        form.SetOption(i, *v == 1);
    }
    bool ended = false;
    ForEachStoredCell([&](int g, int r, int c, GridCellKind kind) {
        if (ended)
            return;
        const auto t = in.text();
        if (!t) {
            ended = true;
            return;
        }
        if (kind == GridCellKind::Text)
            form.SetGridText(g, r, c, *t);
        else
            form.SetGridNumber(g, r, c, t->toDouble());
    });
    if (ended || tag == kSettingsTextTag2024)
        return;
    if (const auto v = in.number())
        form.SetOption(90, *v == 1);
    else
        return;
    if (QString::compare(tag, kSettingsTextTag2024b, Qt::CaseSensitive) < 0)
        return;
    for (int i = 123; i <= 126; ++i) {
        const auto v = in.number();
        if (!v)
            return;
        form.SetCheck(i, ToSettingsInteger(*v));
    }
    if (QString::compare(tag, kSettingsTextTag, Qt::CaseSensitive) < 0)
        return;
    for (int i = 127; i <= 128; ++i) {
        const auto v = in.number();
        if (!v)
            return;
        form.SetCheck(i, ToSettingsInteger(*v));
    }
}

bool ExportSettingsText(const SettingsForm &form, const QString &folder) {
    if (folder.isEmpty())
        return false;
    if (!FolderExists(folder)) {
        MsgBox(QStringLiteral("[") + folder + QStringLiteral("]が存在しません！"), vbExclamation);
        return false;
    }
    // A text CP932 cannot hold would go in as "?": it is named and nothing is written.
    UncarriedTexts uncarried;
    const QString settings = QStringLiteral("設定");
    uncarried.checkCharacters(settings, QStringLiteral("Text1(0)"), form.Text(0));
    uncarried.checkCharacters(settings, QStringLiteral("Text1(1)"), form.Text(1));
    uncarried.checkCharacters(settings, QStringLiteral("Combo1"), form.ComboText());
    ForEachStoredCell([&](int g, int r, int c, GridCellKind kind) {
        if (kind == GridCellKind::Text)
            uncarried.checkCharacters(settings + QStringLiteral("・表") + QString::number(g),
                                      QString::number(r) + QStringLiteral("行") + QString::number(c) +
                                          QStringLiteral("列"),
                                      form.GridText(g, r, c));
    });
    if (!uncarried.isEmpty()) {
        MsgBox(uncarried.message(kSettingsTextFileName), vbExclamation);
        return false;
    }
    const QString existing = ResolvePath(WorkCopyPath());
    const QString local = FileExists(existing) ? existing : WorkCopyPath();
    QFile file(local);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        MsgBox(QStringLiteral("[") + local + QStringLiteral("]に書き込めません！"), vbExclamation);
        return false;
    }
    const QByteArray bytes = SettingsTextBytes(form);
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written) {
        MsgBox(QStringLiteral("[") + local + QStringLiteral("]に書き込めません！"), vbExclamation);
        return false;
    }
    const QString target = AddBackslash(folder) + kSettingsTextFileName;
    const QString targetExisting = ResolvePath(target);
    return CopyUnlessSame(local, FileExists(targetExisting) ? targetExisting : target);
}

bool ImportSettingsText(SettingsForm &form, const QString &folder) {
    const QString source = ResolvePath(AddBackslash(folder) + kSettingsTextFileName);
    if (folder.isEmpty() || !FileExists(source))
        return false;
    const QString existing = ResolvePath(WorkCopyPath());
    const QString local = FileExists(existing) ? existing : WorkCopyPath();
    if (!CopyUnlessSame(source, local))
        return false;
    QFile file(ResolvePath(WorkCopyPath()));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();
    SetSettingsDefaults(form, std::nullopt, kStandardStyle2027);
    ReadSettingsTextBytes(form, bytes);
    return true;
}

} // namespace doza
