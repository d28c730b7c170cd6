#include "app/CMainApp.h"
#include "ui/DesktopFontScale.h"

int main(int argc, char** argv) {
    scalindo::ui::ApplyDesktopFontScale(argc, argv);
    scalindo::CMainApp app(argc, argv);
    return app.run();
}
