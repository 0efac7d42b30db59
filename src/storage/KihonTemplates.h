#pragma once
// The template tree "Kihon" of the program folder, made from the creation routines: masters (empty but for
// the eras and prefectures), code lists, sentence masters and work-folder templates in the current layout,
// each stamped as current.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace doza {

// The subfolders of "Kihon" and the database files each holds.
struct KihonFolder {
    QString subfolder; // "Bun", "Bun_Si", "Code", "Code_Si", "Data/kihon", "Mst", "Mst_Si"
    QStringList files;
};
std::vector<KihonFolder> KihonLayout();

class StatusSink;

// Builds programFolder/Kihon. The tree is made beside it and renamed into place only when complete, so
// a failed build leaves no half tree behind. True when "Kihon" exists afterwards. `progress` (may be null)
// is told how many of the files are made, after each one.
bool BuildKihonTemplates(const QString &programFolder, StatusSink *progress = nullptr);

// The tree as the build makes it, packed (each distinct file once), so that a first start writes it out
// instead of making every database table by table. The pack names what it was made from (program version,
// municipality list, INI templates); a first start whose inputs differ makes the tree as before.
QByteArray PackKihonTree(const QString &kihonFolder);
// The pack the program carries (empty view: none); the view's bytes must outlive every first start.
void SetShippedKihon(QByteArrayView pack);
// A template file of the carried pack: its name within its subfolder and its bytes (held by the pack).
struct ShippedTemplate {
    QString name;
    QByteArrayView bytes;
};
// The files directly in `subfolder` of the tree ("Mst", "Data\\kihon"; any letter case) as the carried pack
// holds them; none when there is no pack made from this program's inputs.
std::optional<std::vector<ShippedTemplate>> ShippedTemplatesOf(const QString &subfolder);
// Whether a pack made from this program's inputs is carried, read from its head alone.
bool ShippedKihonCarried();
// Writes one file of the pack (`name` gives its kind: a database gets the engine's mode); `createFlag` is
// O_EXCL or O_TRUNC. False when it could not be written whole.
bool WriteShippedFile(const QByteArray &path, const QString &name, QByteArrayView bytes, int createFlag);
// The pack the build made, defined by the source the build generates for the program (and the test of it).
QByteArrayView ShippedKihonPack();

// Writes the INI templates of screens above this floor into the tree's data folder ("Kihon/Data/kihon") while
// it is built; installed at start-up (none: no such files).
void SetKihonIniTemplateWriter(std::function<void(const QString &dataFolder)> writer);
// Fills a unified code database of the tree's "Code" folder with the program's built-in list of its kind,
// so that a new installation looks codes up in filled lists; installed at start-up (none: they stay empty).
void SetKihonCodeFiller(std::function<void(const QString &path)> filler);
// The filler installed (none: empty).
const std::function<void(const QString &path)> &KihonCodeFiller();

} // namespace doza
