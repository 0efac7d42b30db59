#pragma once
// The storage check before the main window opens: the configured folders exist, the catalogue and the
// masters are in this edition's layout, and the templates shipped with the program have reached the
// configured folders.
namespace doza {

class StatusSink;

// Whether the check fills the public masters (eras, prefectures, municipalities, unified codes) that earlier
// versions installed empty, or leaves that to FillEmptyPublicMasters.
enum class PublicMasterFill { WithTheCheck, Later };

// `splash` shows the progress of the template installation (may be nullptr).
void CheckStorageAtStartup(StatusSink *splash = nullptr, PublicMasterFill fill = PublicMasterFill::WithTheCheck);

// The public masters installed empty get their rows; those of the user are kept.
void FillEmptyPublicMasters();

} // namespace doza
