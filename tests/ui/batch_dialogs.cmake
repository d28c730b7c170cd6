# The checks before a batch, the progress and overwrite dialogs, the settings-file commands
# and the About box.
add_scalindo_test(validate_convert_test ${CMAKE_CURRENT_LIST_DIR}/ValidateConvertTest.cpp
    LIBS engine)
add_scalindo_test(dlg_convert_test ${CMAKE_CURRENT_LIST_DIR}/DlgConvertTest.cpp QT LIBS ui)
add_scalindo_test(batch_small_dialogs_test
    ${CMAKE_CURRENT_LIST_DIR}/DlgOverwriteTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AboutBoxTest.cpp
    QT LIBS ui)
add_scalindo_test(settings_commands_test ${CMAKE_CURRENT_LIST_DIR}/SettingsCommandsTest.cpp
    QT LIBS ui)
add_scalindo_test(main_commands_test ${CMAKE_CURRENT_LIST_DIR}/MainCommandsTest.cpp QT LIBS ui)
add_scalindo_test(front_end_parity_test ${CMAKE_CURRENT_LIST_DIR}/FrontEndParityTest.cpp QT
    LIBS ui cli)

# Smaller commands: the offered output folder, the file dialogs' folder, "Open Directory"
# without a file manager, the preview's loading sign, the quality field, the Details list.
add_scalindo_test(small_commands_test ${CMAKE_CURRENT_LIST_DIR}/SmallCommandsTest.cpp QT LIBS ui)
