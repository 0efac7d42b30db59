#include "app/ui/Screens.h"

#include <QString>

#include "app/ui/KAN_Cursol.h"
#include "app/ui/SI_00.h"
#include "app/ui/SI_01.h"
#include "app/ui/SI_FILE.h"
#include "app/ui/SI_MENU1.h"
#include "app/ui/SI_Ver.h"
#include "app/ui/frmFileOpen.h"
#include "factors/FactorLookups.h"
#include "appraisal/bulk/ui/SI_ALL.h"
#include "backup/datacopy/ui/SI_DAT_COPY.h"
#include "backup/delete/ui/SI_DEL.h"
#include "backup/wizards/ui/SI_CRD_REST.h"
#include "backup/wizards/ui/SI_WizCRD.h"
#include "backup/transfer/ui/KAN_CRD_COPY.h"
#include "backup/transfer/ui/KAN_CRD_REST.h"
#include "appraisal/checks/ui/SI_UT_001.h"
#include "appraisal/checks/ui/SI_UT_002.h"
#include "appraisal/memo/ui/SI_03.h"
#include "appraisal/memo/ui/SI_03_san.h"
#include "appraisal/pricelist/ui/SI_13.h"
#include "appraisal/review/ui/SI_UT_003.h"
#include "appraisal/sentences/ui/SI_BUN2.h"
#include "appraisal/sentences/ui/SI_Bun_Prev.h"
#include "appraisal/tables/ui/KAN_HIJUN_FD.h"
#include "backup/copy/ui/SI_TXT_COPY.h"
#include "cases/drawingbackup/ui/DrawingCopyForm.h"
#include "cases/drawingbackup/ui/DrawingRestForm.h"
#include "backup/restore/ui/SI_TXT_REST.h"
#include "backup/hicalc/ui/KAN_HI_TXT_REST.h"
#include "backup/sets/ui/KAN_BAKREST.h"
#include "appraisal/tables/ui/SI_HJN_0.h"
#include "appraisal/tables/ui/SI_HJN_1.h"
#include "appraisal/tables/ui/SI_HJN_3.h"
#include "appraisal/tables/ui/SI_WizHijun.h"
#include "appraisal/tables/ui/SI_WizHijunAll.h"
#include "appraisal/tables/ui/SI_YOU.h"
#include "appraisal/tables/ui/SI_YOU_0.h"
#include "appraisal/tables/ui/SI_YOU_P01.h"
#include "approach/ui/SI_05.h"
#include "approach/ui/SI_06.h"
#include "approach/ui/SI_07.h"
#include "approach/ui/SI_08.h"
#include "approach/ui/ApproachMapCallers.h"
#include "cases/charges/ui/KAN_Kousokouka.h"
#include "cases/convert/ConvertSources.h"
#include "cases/convert/ui/ConvertDialogForms.h"
#include "cases/datalist/BatchCommands.h"
#include "cases/datalist/BatchValues.h"
#include "cases/datalist/ui/KAN_JireiIchiran.h"
#include "cases/ui/CaseMapCallers.h"
#include "cases/rates/wizard/ui/KAN_WizHendo.h"
#include "reports/rates/CheckList2027.h"
#include "cases/development/ui/SI_Z01.h"
#include "cases/direct/ui/SI_S01.h"
#include "cases/indirect/ui/SI_S02.h"
#include "cases/points/ui/SI_KJN.h"
#include "handover/association/ui/CSVout11.h"
#include "handover/csv/ui/FrmCsvExp.h"
#include "handover/lottext/ui/SI_OPT_5006.h"
#include "handover/apoffice/ui/SI_OPT_5001.h"
#include "handover/csv/ui/FrmCsvImp_S.h"
#include "handover/othersystems/kagaku/ui/SI_OPT_5003.h"
#include "lots/postal/ui/FrmPost.h"
#include "handover/csv/ui/FrmCsvImp.h"
#include "handover/ops/ui/SI_OPT_5004.h"
#include "handover/othersystems/topology/ui/SI_OPT_5002.h"
#include "handover/citylists/ui/CSVout.h"
#include "handover/prefecture/ui/SI_EXP_XLS.h"
#include "handover/prefecture/ui/SI_IMP_XLS.h"
#include "handover/report_text/ui/SI_WizVovov.h"
#include "handover/report_text/ui/SI_WizVovovExport.h"
#include "handover/report_text/ui/SI_WizVovovInport.h"
#include "handover/set/ui/SI_FD_2027.h"
#include "handover/set/ui/SI_FD_2027_PNOTE.h"
#include "handover/set/ui/SI_FD_H27.h"
#include "maps/ui/frmPointMap1.h"
#include "lots/drawings/ui/frmPicEntry.h"
#include "lots/preparation/ui/SI_WizFile.h"
#include "settings/DefaultInfo.h"
#include "reports/points/ui/SI_KJN_P01.h"
#include "reports/points/ui/SI_KJN_P02.h"
#include "reports/pricelists/ui/SI_OPT_14.h"
#include "reports/pricelists/ui/SI_prn_03.h"
#include "reports/pricelists/ui/SI_prn_04.h"
#include "cases/points/ui/SI_KOUKI_0.h"
#include "cases/points/ui/SI_KOUKI_1.h"
#include "cases/points/ui/SI_KOUKI_Conv.h"
#include "cases/direct/ui/SI_S01_H.h"
#include "cases/rental/ui/SI_CHIN3Mst.h"
#include "cases/rental/ui/SI_CHINTAI.h"
#include "cases/rental/ui/SI_S05.h"
#include "cases/rates/ui/KAN_HENDO.h"
#include "cases/transaction/ui/SI_T01.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "determination/ui/SI_09.h"
#include "determination/ui/SI_11.h"
#include "determination/ui/SI_12.h"
#include "determination/ui/SI_14.h"
#include "determination/ui/SI_HOSEI.h"
#include "determination/ui/SI_HOSEI_OYAKO.h"
#include "settings/ui/frmListBox.h"
#include "lots/ui/LotMapCallers.h"
#include "lots/ui/SI_02.h"
#include "lots/ui/SI_02_0.h"
#include "lots/ui/SI_02_Conv.h"
#include "lots/ui/SI_02_Hyo.h"
#include "lots/ui/SI_02_IK.h"
#include "lots/ui/SI_02_Select.h"
#include "lots/rename/ui/SI_ReName.h"
#include "handover/tokyo/ui/SI_OPT_13_CHITEN.h"
#include "handover/tokyo/ui/SI_OPT_13_INPUT.h"
#include "handover/tokyo/ui/SI_OPT_13_INPUT_HYOKA.h"
#include "handover/tokyo/ui/SI_OPT_13_Key.h"
#include "handover/tokyo/ui/SI_OPT_13_OUTPUT.h"
#include "lots/ui/SI_04.h"
#include "maps/ui/FrmMapDisp.h"
#include "cases/mapcapture/ui/FrmMapCapture.h"
#include "reports/appraisal/ui/FrmNo.h"
#include "reports/appraisal/ui/SI_10.h"
#include "reports/appraisal/ui/SI_10_BESSI.h"
#include "reports/appraisal/ui/SI_prn_01.h"
#include "reports/appraisal/ui/SI_prn_02.h"
#include "reports/appraisal/ui/SI_prn_02_2.h"
#include "reports/arealists/ui/SI_OPT_003.h"
#include "reports/arealists/ui/SI_OPT_007.h"
#include "reports/arealists/ui/SI_OPT_008.h"
#include "reports/arealists/ui/SI_OPT_010.h"
#include "reports/arealists/ui/SI_OPT_011.h"
#include "reports/lists/ui/SI_OPT_002.h"
#include "reports/lists/ui/SI_OPT_002_EXP.h"
#include "reports/lists/ui/SI_OPT_002_IMP.h"
#include "reports/lists/ui/SI_OPT_002_SET.h"
#include "reports/lists/ui/SI_OPT_005.h"
#include "reports/lists/ui/SI_OPT_006.h"
#include "reports/lists/ui/SI_OPT_006_T.h"
#include "reports/lists/ui/SI_OPT_009.h"
#include "reports/lists/ui/SI_OPT_009_1.h"
#include "maps/ui/FrmPointMap_Z.h"
#include "maps/ui/frmMapSetting.h"
#include "maps/ui/FrmDlgScanOpt.h"
#include "reports/cards/lists/ui/Qv_SI_S01_P02.h"
#include "reports/cards/lists/ui/Qv_SI_S02_P02.h"
#include "reports/cards/lists/ui/Qv_SI_S05_P02.h"
#include "reports/cards/lists/ui/Qv_SI_T01_P02.h"
#include "reports/cards/s01/ui/Qv_SI_S01_P01.h"
#include "reports/cards/s02/ui/Qv_SI_S02_P01.h"
#include "reports/cards/s05/ui/Qv_SI_S05_P01.h"
#include "reports/cards/t01/ui/Qv_SI_T01_P01.h"
#include "reports/development/ui/Qv_SI_Z01_P01.h"
#include "reports/development/ui/Qv_SI_Z01_P02.h"
#include "reports/output/OutputConditions.h"
#include "reports/output/ui/FrmExcelOut.h"
#include "reports/output/ui/FrmOutputExcel.h"
#include "reports/output/ui/FrmOutputPdf_SI_H24.h"
#include "reports/output/ui/PageSinks.h"
#include "reports/ui/MapImagePrint.h"
#include "reports/pages/ReportPages.h"
#include "cases/analysis/ui/KAN_JireiBunseki.h"
#include "cases/analysis/ui/KAN_JufukuLIST.h"
#include "cases/renumber/ui/KAN_JireiKeyChange.h"
#include "publicfmt/ui/FrmKenShiSelect.h"
#include "publicfmt/ui/KAN_WizPub01.h"
#include "publicfmt/ui/KAN_WizPub03.h"
#include "publicfmt/ui/KAN_WizPub2027.h"
#include "publicfmt/ui/SI_WizEturan.h"
#include "cases/drawings/ui/KAN_MAP.h"
#include "backup/browser/ui/KAN_EXP.h"
#include "backup/rowcopy/ui/KAN_COPY.h"
#include "merge/ui/CaseImport.h"
#include "merge/ui/LotMergeInstall.h"
#include "merge/ui/SI_Import.h"
#include "cases/select/ui/KAN_JireiSearch.h"
#include "settings/ui/KAN_CODE1.h"
#include "settings/ui/KAN_CODE2.h"
#include "settings/ui/KAN_MST0.h"
#include "settings/ui/KAN_MST2.h"
#include "settings/ui/KAN_WizMST1.h"
#include "settings/ui/kan_mcopy.h"
#include "settings/ui/KAN_MST1.h"
#include "settings/ui/KAN_SET.h"
#include "settings/ui/SI_SET_1.h"
#include "settings/ui/SI_code1.h"
#include "settings/ui/SI_mst1.h"
#include "settings/ui/SettingsDialogHooks.h"
#include "shell/AppContext.h"
#include "shell/ui/FrmCaselibLogin.h"
#include "shell/ui/msg1.h"
#include "storage/MasterLookups.h"
#include "storage/ui/KAN_SETFOLDER.h"
#include "backup/ui/frmDlgFileRemake.h"
#include "settings/ChoiceMasters.h"
#include "settings/DefaultInfo.h"

namespace doza {

namespace {

template <typename Form> void add(const char *name) {
    RegisterFormFactory(QString::fromUtf8(name), [] { return new Form; });
}

} // namespace

void InstallSettingsDialogHooks() {
    SettingsDialogHooks &hooks = settingsDialogHooks();
    hooks.mapFunctionsOn = [] { return !appContext().gszMapSwitch.isEmpty(); };
    hooks.tokyoBureauEdition = IsTokyoBureauEdition;
    hooks.startOverwriteRun = [] { appContext().giMsg1Answer = 0; };
    hooks.askOverwrite = [](QWidget *parent, const QString &text) {
        appContext().gszMsg1Text = text;
        msg1 question(parent);
        return question.Disp();
    };
}

void RegisterScreens() {
    // What the map window reads from its calling screens.
    RegisterLotMapCallers();
    RegisterCaseMapCallers();
    RegisterApproachMapCallers();
    InstallReportPages();
    RegisterWorkFileListForm();
    RegisterSI_MENU1();
    RegisterSI_01();
    RegisterSI_00();
    RegisterSI_02();
    RegisterSI_T01();
    RegisterKAN_HENDO();
    RegisterSI_S01();
    RegisterSI_S02();
    RegisterSI_Z01();
    RegisterSI_S05();
    RegisterSI_CHINTAI();
    RegisterSI_CHIN3Mst();
    RegisterSI_S01_H();
    RegisterKAN_JireiIchiran();
    RegisterKAN_WizHendo();
    InstallRateCheckLists();
    RegisterBatchCommands();
    RegisterConvertCommands();
    RegisterSI_KJN();
    RegisterfrmPointMap1([] { return defaultInfo().gaSetteiPrefCode[0]; },
                         [](const QString &path, int width) { return MasterPickLines(path, 2, width); });
    RegisterSI_KJN_P01();
    RegisterSI_KJN_P02();
    RegisterSI_KOUKI_0();
    RegisterSI_KOUKI_1();
    RegisterSI_KOUKI_Conv();
    RegisterSI_CRD_REST();
    RegisterSI_WizCRD();
    RegisterKAN_CRD_COPY();
    RegisterKAN_CRD_REST();
    RegisterSI_DEL();
    RegisterSI_DAT_COPY();
    RegisterConvertDialogs();
    RegisterChargesScreens();
    RegisterQv_SI_Z01_P01();
    RegisterQv_SI_Z01_P02();
    RegisterQv_SI_T01_P01();
    RegisterQv_SI_S01_P01();
    RegisterQv_SI_S02_P01();
    RegisterQv_SI_S05_P01();
    RegisterQv_SI_T01_P02();
    RegisterQv_SI_S01_P02();
    RegisterQv_SI_S02_P02();
    RegisterQv_SI_S05_P02();
    RegisterSI_OPT_003();
    RegisterSI_OPT_007();
    RegisterSI_OPT_008();
    RegisterSI_OPT_010();
    RegisterSI_OPT_011();
    RegisterSI_OPT_002();
    RegisterSI_OPT_002_SET();
    RegisterSI_OPT_002_EXP();
    RegisterSI_OPT_002_IMP();
    RegisterSI_OPT_005();
    RegisterSI_OPT_006();
    RegisterSI_OPT_006_T();
    RegisterSI_OPT_009();
    RegisterSI_OPT_009_1();
    RegisterSI_OPT_14();
    RegisterSI_prn_03();
    RegisterSI_prn_04();
    RegisterSI_OPT_14_prn();
    RegisterSI_05();
    RegisterFrmMapDisp();
    RegisterFrmMapCapture();
    RegisterSI_06();
    RegisterSI_07();
    RegisterSI_08();
    RegisterSI_09();
    RegisterSI_11();
    RegisterSI_12();
    RegisterSI_HOSEI();
    RegisterSI_14();
    RegisterSI_prn_01();
    RegisterSI_HOSEI_OYAKO();
    RegisterSI_SET_1();
    InstallSettingsDialogHooks();
    RegisterSI_code1();
    RegisterSI_BUN2();
    RegisterSI_Bun_Prev();
    add<SI_Ver>("SI_Ver");
    add<FrmCaselibLogin>("FrmCaselibLogin");
    add<KAN_Cursol>("KAN_Cursol");
    add<frmFileOpen>("frmFileOpen");
    RegisterfrmPicEntry([](QWidget *owner, int mode, const QString &start, const QString &pattern,
                           const QString &caption) { return frmFileOpen(owner).ShowForm(mode, start, pattern, caption); });
    add<KAN_SET>("KAN_SET");
    RegisterKAN_MST1();
    RegisterKAN_MST0();
    RegisterKAN_WizMST1();
    RegisterKAN_MST2();
    Registerkan_mcopy();
    RegisterKAN_CODE1();
    RegisterKAN_CODE2();
    RegisterKAN_JireiSearch();
    RegisterKAN_JireiKeyChange();
    RegisterCSVout11();
    RegisterSI_IMP_XLS();
    RegisterSI_EXP_XLS();
    RegisterKAN_WizPub01();
    RegisterKAN_WizPub03();
    RegisterKAN_WizPub2027();
    RegisterFrmKenShiSelect();
    RegisterSI_WizEturan();
    RegisterKAN_MAP();
    RegisterKAN_JireiBunseki();
    RegisterKAN_JufukuLIST();
    RegisterKAN_EXP();
    RegisterKAN_COPY();
    RegisterSI_Import();
    RegisterSI_WizFile();
    RegisterSI_ReName();
    RegisterTokyoPriceListScreen();
    RegisterTokyoKeyCheckScreen();
    RegisterTokyoItemImportScreen();
    RegisterTokyoDistributedScreen();
    RegisterTokyoOutputScreen();
    // The merges behind the merge screen's buttons.
    InstallLotMerge();
    InstallCaseMerges();
    add<SI_mst1>("SI_mst1");
    add<KAN_SETFOLDER>("KAN_SETFOLDER");
    RegisterfrmDlgFileRemake();
    add<SI_02_0>("SI_02_0");
    add<SI_02_IK>("SI_02_IK");
    add<SI_02_Select>("SI_02_Select");
    RegisterSI_03();
    RegisterSI_13();
    RegisterSI_ALL();
    RegisterSI_04();
    RegisterSI_UT_001();
    RegisterSI_UT_002();
    RegisterSI_10();
    RegisterSI_02_Hyo();
    RegisterSI_02_Conv();
    RegisterSI_HJN_1();
    RegisterSI_WizHijun();
    RegisterSI_HJN_3();
    RegisterSI_WizHijunAll();
    RegisterKAN_HIJUN_FD();
    RegisterDrawingCopyForms();
    RegisterSI_TXT_COPY();
    RegisterDrawingRestForms();
    RegisterSI_TXT_REST();
    RegisterKAN_HI_TXT_REST();
    RegisterKAN_BAKREST();
    RegisterSI_HJN_0();
    RegisterSI_YOU_0();
    RegisterSI_YOU_P01();
    RegisterSI_YOU();
    RegisterPageSinks();
    InstallMapPrinting();
    add<FrmOutputPdf_SI_H24>("FrmOutputPdf_SI_H24");
    add<FrmOutputExcel>("FrmOutputExcel");
    add<FrmNo>("FrmNo");
    add<SI_prn_02>("SI_prn_02");
    add<SI_prn_02_2>("SI_prn_02_2");
    add<SI_10_BESSI>("SI_10_BESSI");
    RegisterFrmExcelOut();
    FrmExcelOut::SetOutputAsker([](QObject *owner, int mode) {
        const PdfOutputConditions a = AskPdfOutputConditions(owner, mode);
        return DataOutputAnswer{a.result, a.pu_sHyokainNo, a.pu_sPdfFolderPath};
    });
    frmListBox::SetHeadingFiller([](PickListTarget &list, const QString &youtoKuiki, const QString &item) {
        Get_HjnChoiceList(list, youtoKuiki, item);
    });
    SI_03::SetReturnToMenu([] { SI_MENU1::Disp(); });
    ReturnToMenu(SI_13::kFormName) = [] { SI_MENU1::Disp(); };
    ReturnToMenu(SI_OPT_003::kFormName) = [] { SI_MENU1::Disp(); };
    ReturnToMenu(QStringLiteral("SI_OPT_008")) = [] { SI_MENU1::Disp(); };
    ReturnToMenu(QStringLiteral("SI_OPT_010")) = [] { SI_MENU1::Disp(); };
    ReturnToMenu(QStringLiteral("SI_OPT_011")) = [] { SI_MENU1::Disp(); };
    ReturnToMenu(QStringLiteral("SI_OPT_13_INPUT")) = [] { SI_MENU1::Disp(); };
    ReturnToMenu(QStringLiteral("SI_OPT_002")) = [] { SI_MENU1::Disp(); };
    ReturnToMenu(QStringLiteral("SI_OPT_005")) = [] { SI_MENU1::Disp(); };
    ReturnToMenu(QStringLiteral("SI_OPT_006")) = [] { SI_MENU1::Disp(); };
    ReturnToMenu(QStringLiteral("SI_OPT_009")) = [] { SI_MENU1::Disp(); };
    SI_04::SetReturnToMenu([] { SI_MENU1::Disp(); });
    SI_10::SetReturnToMenu([] { SI_MENU1::Disp(); });
    SI_UT_001::SetReturnToMenu([] { SI_MENU1::Disp(); });
    SI_UT_002::SetReturnToMenu([] { SI_MENU1::Disp(); });
    RegisterSI_UT_003();
    ReturnToMenu(SI_UT_003::kFormName) = [] { SI_MENU1::Disp(); };
    RegisterSI_03_san();
    RegisterfrmMapSetting();
    RegisterFrmDlgScanOpt();
    RegisterFrmPointMap_Z();
    RegisterCSVout();
    RegisterSI_WizVovov();
    RegisterSI_WizVovovExport();
    RegisterSI_WizVovovInport();
    RegisterSI_FD_2027();
    RegisterSI_FD_H27();
    RegisterSI_FD_2027_PNOTE();
    RegisterSI_OPT_5006();
    RegisterFrmCsvExp();
    RegisterSI_OPT_5003();
    RegisterFrmPost();
    RegisterFrmCsvImp_S();
    RegisterFrmCsvImp();
    RegisterSI_OPT_5004();
    RegisterSI_OPT_5001();
    RegisterSI_OPT_5002();
    SetPointMapWindowHooks({
        [](PickListTarget &list, const QString &path, int mode, int width) {
            QString master = path;
            Mst_FillPickListInto(list, QStringLiteral("FrmPointMap_Z"), master, qint16(mode), qint16(width));
        },
        [](PickListTarget &list, const QString &path) { LotMaster_FillList(list, path); },
        [](const QString &path, int width, const QString &text) {
            pickList().gszMdbPath = path;
            Mst_AddText(width, text);
        },
        [] { return defaultInfo().gaSetteiPrefCode[0]; },
    });
}

} // namespace doza
