#pragma once
// What the file chooser lists and answers, apart from its window.
#include <QString>
#include <QStringList>

namespace doza {

// Flags of the file chooser's call.
enum FileChooserFlag {
    kChooseMulti = 1,
    kChooseCaption = 4,
    kChooseStartFolder = 8,
    kChoosePattern = 16,
    kChooseLockPattern = 32,
    kChooseFolderOnClick = 128,
    kChooseFolderOnly = 256,
    kChooseNoFolderLists = 512,
};

// Names of the files of the folder that match one of the patterns (joined by ";", letter case ignored), in
// ascending order; hidden files are listed.
QStringList ChooserMatchingFiles(const QString &folder, const QString &patterns);
// The folder as a prefix of chosen names: a final separator is added unless the path is a root.
QString ChooserFolderPrefix(const QString &folder);
// The chosen files as full paths joined by "|".
QString ChooserJoinChoice(const QString &folder, const QStringList &names);

} // namespace doza
