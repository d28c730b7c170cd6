# The main window: resize panels, the dialog's controls and record copy, the file list with
# its loader, the preview pane, the header and the artwork.
add_scalindo_test(ui_main_window_test
    ${CMAKE_CURRENT_LIST_DIR}/ResizePanelsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainDialogTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileListTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LookTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreviewPaneTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowLookTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DarkDesktopTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeyboardAccessTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GrownWindowTest.cpp
    QT LIBS ui)

# "Options...": its dialog and its outputs, the batch it drives, and its settings through
# scalindo-batch.
add_scalindo_test(ui_options_dialog_test ${CMAKE_CURRENT_LIST_DIR}/OptionsDialogTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OutputsPartTest.cpp QT LIBS ui cli)
target_compile_definitions(ui_options_dialog_test PRIVATE
    SCALINDO_BATCH_PATH="$<TARGET_FILE:scalindo-batch>")
add_dependencies(ui_options_dialog_test scalindo-batch)

# Starting from the desktop: the command line's files, --help and --version of the real
# program, the menu entry's names and picture types, and the language the locale picks.
add_scalindo_test(ui_startup_test ${CMAKE_CURRENT_LIST_DIR}/StartupTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TranslationTest.cpp QT LIBS ui)
target_compile_definitions(ui_startup_test PRIVATE
    SCALINDO_WINDOW_PATH="$<TARGET_FILE:scalindo>" SCALINDO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(ui_startup_test scalindo)
