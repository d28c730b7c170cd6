#include "app/CMainApp.h"

int main(int argc, char** argv) {
    scalindo::CMainApp app(argc, argv);
    return app.run();
}
