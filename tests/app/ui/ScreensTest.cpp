#include <gtest/gtest.h>

#include "app/ui/Screens.h"
#include "controls/FormHelpers.h"

namespace doza {

// The program reaches its screens only through the registry: each built screen must be in it by its name.
TEST(Screens, EveryBuiltScreenIsRegisteredByName) {
    RegisterScreens();
    for (const char *name :
         {"SI_FILE", "SI_MENU1", "SI_Ver", "FrmCaselibLogin", "KAN_Cursol", "frmFileOpen", "KAN_SET", "SI_mst1",
          "KAN_SETFOLDER", "SI_04", "SI_02_Hyo", "SI_02_Conv", "SI_prn_02", "SI_prn_02_2", "frmDlgFileRemake", "SI_OPT_006_T",
          "SI_IMP_XLS", "SI_EXP_XLS", "SI_OPT_5003", "SI_OPT_5001", "SI_OPT_5002"})
        EXPECT_TRUE(HasFormFactory(QString::fromUtf8(name))) << name;
}

} // namespace doza
