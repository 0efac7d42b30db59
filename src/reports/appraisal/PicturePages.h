#pragma once
// The picture pages of a standard site (photos, location map, other drawings), printed behind its record
// page from the work folder's drawing database "GenkyoMap.mdb" in the layout chosen in "GaikyoPic.ini".
#include <QString>
#include <vector>

namespace doza {

struct LotKey;

// The arguments every picture page takes. dialogName is the calling print dialog's form name: its printer
// settings ("QvPrinter.ini") give the paper. The five key parts name the site. cityNameOption not 0 puts
// the municipality's name in front of the location; printPictures 0 prints nothing. mode is the print mode
// (0 printer, 1 preview, 2 PDF, 3 workbook); duplex is handed to the page.
struct PicturePageCall {
    QString dialogName;
    double shikuNo = 0;
    QString shiku;
    QString lotNo;
    double lotNo1 = 0;
    double lotNo2 = 0;
    int cityNameOption = 0;
    int printPictures = 1;
    int mode = 0;
    bool duplex = false;
};

// The call for that site from that dialog; the options keep their defaults.
PicturePageCall PicturePageCallOf(const QString &dialogName, const LotKey &key);

// Every picture page of the site in the work file's layout; nothing in mode 3 or without printPictures.
void PrintPicturePages(const PicturePageCall &call);

// One page of a multi-page layout, by its page number: 12, 13, 17 to 24, 26 and 27.
void PrintMultiPicturePage(const PicturePageCall &call, int pageNo);
// One page of the two-page layouts 10 (pages 8, 9) and 29 (pages 29, 30).
void PrintPairPicturePage(const PicturePageCall &call, int pageNo);

// The layout number of the open work file ("GaikyoPic.ini" [DATA] SHOSIKI): 1 when empty, 0 or unreadable.
int PicturePageLayout();
// The page numbers of a multi-page layout in print order; empty for a single-page layout.
std::vector<int> PicturePageNumbers(int layout);
// The form file of a single-page layout ("標宅２.crf" for a number not offered) and of a page number.
QString PictureLayoutForm(int layout);
QString PicturePageForm(int pageNo);

// The record page's drawer that fits the settings' record style.
enum class LotRecordDrawer { H24Form4, H24Form4Nouchi, H21LotRecord };
LotRecordDrawer LotRecordDrawerOf(int printStyle);

} // namespace doza
