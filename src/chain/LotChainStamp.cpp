#include "chain/LotChainStamp.h"

#include <QFile>
#include <QHash>
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <algorithm>
#include <vector>

#include "common/CaseDbLocation.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "platform/db/Database.h"
#include "platform/fs/FsPath.h"

namespace doza {

namespace {

// A file of a folder the chain reads, as it lies.
struct FileState {
    QByteArray name;
    FileStamp stamp;
    bool operator==(const FileState &) const = default;
};

// What a chain reads of a folder: its databases and profile files (not the trace logs written beside them).
bool ChainCanRead(const char *name) {
    const size_t n = std::strlen(name);
    return n > 4 && name[n - 4] == '.' &&
           (::strcasecmp(name + n - 3, "mdb") == 0 || ::strcasecmp(name + n - 3, "ini") == 0);
}

void ReadFolder(const QString &folder, std::vector<FileState> &into) {
    if (folder.isEmpty())
        return;
    const QByteArray path = QFile::encodeName(folder);
    DIR *dir = ::opendir(path.constData());
    FileState marker;
    marker.name = path; // the folder itself, present or not
    into.push_back(marker);
    if (!dir)
        return;
    const int fd = ::dirfd(dir);
    std::vector<FileState> files;
    while (const dirent *e = ::readdir(dir)) {
        if (!ChainCanRead(e->d_name))
            continue;
        struct stat st {};
        if (::fstatat(fd, e->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode))
            continue;
        FileState f;
        f.name = e->d_name;
        f.stamp = StampOf(st);
        files.push_back(std::move(f));
    }
    ::closedir(dir);
    // The listing's order is the file system's: sorted, two listings of the same files compare equal.
    std::sort(files.begin(), files.end(), [](const FileState &a, const FileState &b) { return a.name < b.name; });
    into.insert(into.end(), files.begin(), files.end());
}

struct Inputs {
    quint64 writes = 0;
    SettingsRecord settings;
    TitleInfo title;
    std::vector<FileState> files;
    bool operator==(const Inputs &) const = default;
};

Inputs CurrentInputs() {
    Inputs in;
    in.writes = Database::WriteSerial();
    in.settings = gtSettings();
    in.title = titleInfo();
    const QString work = LotWorkFolder();
    ReadFolder(work, in.files);
    const QString cases = JireiDB_Folder();
    if (cases != work)
        ReadFolder(cases, in.files);
    return in;
}

struct Stamps {
    Inputs seen;       // the inputs as last looked at
    quint64 epoch = 1; // moves with them
    QHash<LotKey, quint64> ran; // the epoch of each lot's last run
};

Stamps &stamps() {
    static Stamps s;
    return s;
}

// The epoch of the inputs as they are now.
quint64 CurrentEpoch() {
    Stamps &s = stamps();
    Inputs now = CurrentInputs();
    if (!(now == s.seen)) {
        s.seen = std::move(now);
        ++s.epoch;
        s.ran.clear(); // no lot is up to date with inputs never seen before
    }
    return s.epoch;
}

} // namespace

bool LotChainUpToDate(const LotKey &key) {
    if (key.IsEmpty())
        return false;
    const quint64 epoch = CurrentEpoch();
    const auto it = stamps().ran.constFind(key);
    return it != stamps().ran.constEnd() && *it == epoch;
}

void NoteLotChainRun(const LotKey &key) {
    if (key.IsEmpty())
        return;
    const quint64 epoch = CurrentEpoch();
    stamps().ran.insert(key, epoch);
}

} // namespace doza
