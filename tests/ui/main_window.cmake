# The main window: resize panels, the dialog's controls and record copy, the file list with
# its loader, the preview pane, the header and the artwork.
add_scalindo_test(ui_main_window_test
    ${CMAKE_CURRENT_LIST_DIR}/ResizePanelsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainDialogTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileListTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LookTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreviewPaneTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowLookTest.cpp
    QT LIBS ui)
