#include "settings/textmasters/SiblingCopy.h"

#include <QDir>
#include <QRegularExpression>
#include <optional>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "settings/SiblingMasters.h"
#include "settings/textmasters/CaseTextMasters.h"

namespace doza {

namespace {

const char *const kExcludedPrefixes[] = {"MST_001", "MST_002", "MST_003", "MST_004",
                                         "MST_005", "MST_006", "MST_007", "YUU_"};
const QString kProgram = QStringLiteral("RoDezava.exe");
const QString kMasterFolder = QStringLiteral("mst");

// The retry prompt of the file steps: true when the user wants the step again.
bool askRetry(const DbError &error) {
    Beep();
    const QString text = QStringLiteral("エラー番号") + QString::number(error.number) +
                         QStringLiteral("が発生しました。\n\nエラー内容：") + error.description +
                         QStringLiteral("\n\n 継続しますか？");
    return MsgBox(text, vbOKCancel | vbQuestion, QStringLiteral("オープンエラー")) == vbOK;
}

// Runs the step until it succeeds or the user gives up; false when given up.
template <class Step> bool withRetry(Step &&step) {
    for (;;) {
        try {
            step();
            return true;
        } catch (const DbError &e) {
            if (!askRetry(e))
                return false;
        }
    }
}

// The layout a file of the sibling's master folder is taken over with: the case text masters "mst_NNN" and
// the case code masters the copy keeps ("mst_008_PP", "mst_009_PP"); none for any other file.
std::optional<MasterLayout> layoutOf(const QString &fileName) {
    static const QRegularExpression name(QStringLiteral("^mst_(\\d{3})(_\\d{2})?\\.mdb$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = name.match(fileName);
    if (!m.hasMatch())
        return std::nullopt;
    const int no = m.captured(1).toInt();
    if (m.captured(2).isEmpty()) {
        if (const CaseTextMasterDef *def = CaseTextMaster(no))
            return MasterLayout{CaseTextMasterHasKana(no) ? 6 : 4, def->width};
    } else if (no == 8 || no == 9) {
        return CaseCodeMasterLayout(no);
    }
    return std::nullopt;
}

} // namespace

bool IsExcludedFromSiblingCopy(const QString &fileName) {
    for (const char *prefix : kExcludedPrefixes)
        if (fileName.startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
            return true;
    return false;
}

SiblingFolderCheck CheckSiblingFolder(const QString &folder) {
    const QString base = AddBackslash(folder);
    if (!FileExists(ResolvePath(base + kProgram)))
        return SiblingFolderCheck::NoProgram;
    if (!IsDirectory(ResolvePath(base + kMasterFolder)))
        return SiblingFolderCheck::NoMasters;
    return SiblingFolderCheck::Installed;
}

SiblingCopyRun CopySiblingMasters(const QString &folder) {
    SiblingCopyRun run;
    const QString source = ResolvePath(AddBackslash(folder) + kMasterFolder);
    const QString target = folders().gszCaseMasterPath;
    if (!FolderExists(target))
        MakeFolderTree2(target);
    const QStringList names = QDir(source).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        if (IsExcludedFromSiblingCopy(name))
            continue;
        const std::optional<MasterLayout> layout = layoutOf(name);
        if (!layout) {
            run.notes << name + QStringLiteral(": 事例マスタではないため取込みませんでした。");
            continue;
        }
        // An existing master of that name in whatever letter case it has is replaced.
        const QString into = ResolvePath(AddBackslash(target) + name);
        SiblingCopyResult result;
        const bool done = withRetry([&] {
            // Another handle on the master would go on writing into the replaced file.
            if (FileExists(into) && IsDatabaseHeldOpen(into))
                throw DbError::make(3051, into);
            result = ConvertSiblingMaster(AddBackslash(source) + name, into, *layout);
        });
        if (!done) {
            run.cancelled = true;
            return run;
        }
        if (result.ok())
            run.copied << name;
        const QString note = result.note(name);
        if (!note.isEmpty())
            run.notes << note;
    }
    if (!withRetry([] { mst219_put(); }))
        run.cancelled = true;
    return run;
}

} // namespace doza
