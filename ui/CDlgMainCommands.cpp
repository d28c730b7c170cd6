// The commands whose dialogs come with the batch, the settings files and the About box.
// Each starts from the current record; until those dialogs exist they do nothing.
#include "ui/CDlgMain.h"

namespace scalindo::ui {

void CDlgMain::OnConvert() {}

void CDlgMain::OnSaveSetting() {}

void CDlgMain::OnLoadSetting() {}

void CDlgMain::OnAbout() {}

}  // namespace scalindo::ui
