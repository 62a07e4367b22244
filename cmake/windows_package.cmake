# What a Windows user installs: the three programs in one folder with the one
# set of Qt and MinGW-w64 runtime DLLs they share, Qt's Windows platform plugin
# and Qt's Russian texts. `cpack` in the build folder writes an NSIS installer
# (a per-user install with Start-menu entries and an uninstaller) and a zip of
# the same folder, which runs from where it is unpacked, a USB stick too.

# The folder is a Qt prefix of its own: plugins/ and translations/ beside the
# programs. (Not written beside the programs of the build tree, which find
# Qt's where it was built.)
set(qt_conf ${CMAKE_CURRENT_BINARY_DIR}/package/qt.conf)
file(WRITE ${qt_conf} "[Paths]\nPrefix = .\n")

install(TARGETS ${RADIX_QUIZ_PROGRAM_TARGETS} RUNTIME DESTINATION .)
install(FILES ${qt_conf} DESTINATION .)

# The DLLs come with their symbols (libstdc++ ten times its stripped size):
# stripped copies go into the package, and the Qt build and the compiler's
# files stay as they are.
set(stripped_dlls)
function(install_stripped source destination)
    get_filename_component(name ${source} NAME)
    set(stripped ${CMAKE_CURRENT_BINARY_DIR}/stripped/${destination}/${name})
    add_custom_command(OUTPUT ${stripped}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/stripped/${destination}
        COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${stripped} ${source}
        DEPENDS ${source} VERBATIM)
    install(FILES ${stripped} DESTINATION ${destination})
    set(stripped_dlls ${stripped_dlls} ${stripped} PARENT_SCOPE)
endfunction()

foreach(qt_module Core Gui Widgets)
    get_target_property(module_dll Qt6::${qt_module} IMPORTED_LOCATION_RELEASE)
    install_stripped(${module_dll} .)
endforeach()
get_target_property(platform_plugin Qt6::QWindowsIntegrationPlugin IMPORTED_LOCATION_RELEASE)
install_stripped(${platform_plugin} plugins/platforms)

# The compiler's own runtime, which Qt's DLLs and the programs link.
include(${CMAKE_CURRENT_LIST_DIR}/mingw_runtime.cmake)
foreach(runtime_path IN LISTS MINGW_RUNTIME_DLLS)
    install_stripped(${runtime_path} .)
endforeach()
add_custom_target(stripped_dlls ALL DEPENDS ${stripped_dlls})

# Qt's texts (the message box's button, the answer box's context menu) in
# Russian; the translation is the build machine's, the same on every platform.
find_file(QT_RUSSIAN_TRANSLATION qtbase_ru.qm
          PATHS /usr/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${QT_RUSSIAN_TRANSLATION} DESTINATION translations)

include(${CMAKE_CURRENT_LIST_DIR}/windows_product.cmake)
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME radix-quiz)
set(CPACK_PACKAGE_VENDOR "${RADIX_QUIZ_VENDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Тренажёры по системам счисления")
set(CPACK_PACKAGE_FILE_NAME radix-quiz-${PROJECT_VERSION}-windows-x64)
# The folder's name is plain Latin, which every code page spells: Wine's
# shortcuts were seen to keep the target only in the ANSI code page, which a
# Cyrillic folder loses. The names the pupil sees are Russian.
set(CPACK_PACKAGE_INSTALL_DIRECTORY radix-quiz)
set(CPACK_RADIX_QUIZ_START_MENU_FOLDER "${RADIX_QUIZ_PRODUCT_NAME}")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY radix-quiz)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# One Start-menu entry for each program, named as in the Linux menus.
set(CPACK_PACKAGE_EXECUTABLES)
foreach(number IN LISTS RADIX_QUIZ_PROGRAM_NUMBERS)
    radix_quiz_menu_name(${number} menu_name)
    list(APPEND CPACK_PACKAGE_EXECUTABLES radix-quiz-${number} "${menu_name}")
endforeach()

# The installer: the project's own template (cmake/windows/NSIS.template.in),
# which installs for the current user alone and so needs no administrator.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/windows)
set(CPACK_NSIS_PACKAGE_NAME "${RADIX_QUIZ_PRODUCT_NAME}")
set(CPACK_NSIS_DISPLAY_NAME "${RADIX_QUIZ_PRODUCT_NAME}")
set(CPACK_NSIS_INSTALLED_ICON_NAME radix-quiz-1.exe)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_UNINSTALL_NAME uninstall)
# The Start-menu entries point at the programs at the top of the folder.
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)

# The zip holds the folder itself, named as the package: CPack's default for archives.
include(CPack)

# The MSI, for a school's deployment (cmake/windows/radix-quiz.wxs.in): for
# every user of the machine, beside the per-user installer above, which a
# pupil at home runs without an administrator. Built by wixl (msitools) from
# what the rules above install, into the build tree: radix-quiz-VERSION-windows-x64.msi.
# build_msi.sh runs them by name; the build needs them found.
find_program(WIXL wixl REQUIRED)
find_program(MSIBUILD msibuild REQUIRED)
set(trainer_icon_ico ${PROJECT_BINARY_DIR}/programs/trainer-icon-48.ico)
# One shortcut for each program in the .wxs, and the Russian name build_msi.sh
# gives it.
set(msi_shortcuts)
set(msi_shortcut_names)
foreach(number IN LISTS RADIX_QUIZ_PROGRAM_NUMBERS)
    radix_quiz_menu_name(${number} menu_name)
    string(APPEND msi_shortcuts "            <Shortcut Id=\"Shortcut${number}\" Name=\"radix-quiz-${number}\" "
        "Target=\"[INSTALLDIR]radix-quiz-${number}.exe\" WorkingDirectory=\"INSTALLDIR\"/>\n")
    string(APPEND msi_shortcut_names "Shortcut${number}\t${menu_name}\n")
endforeach()
set(msi_wxs ${CMAKE_CURRENT_BINARY_DIR}/msi/radix-quiz.wxs)
configure_file(${CMAKE_CURRENT_LIST_DIR}/windows/radix-quiz.wxs.in ${msi_wxs} @ONLY)
set(RADIX_QUIZ_BUILD_MSI ${CMAKE_CURRENT_BINARY_DIR}/msi/build_msi.sh CACHE INTERNAL "")
configure_file(${CMAKE_CURRENT_LIST_DIR}/windows/build_msi.sh.in ${RADIX_QUIZ_BUILD_MSI}
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(RADIX_QUIZ_MSI ${PROJECT_BINARY_DIR}/radix-quiz-${PROJECT_VERSION}-windows-x64.msi CACHE INTERNAL "")
add_custom_command(OUTPUT ${RADIX_QUIZ_MSI}
    COMMAND ${RADIX_QUIZ_BUILD_MSI} ${PROJECT_BINARY_DIR}
    DEPENDS radix_quiz_1 radix_quiz_2 radix_quiz_3 stripped_dlls ${stripped_dlls} ${qt_conf}
            ${QT_RUSSIAN_TRANSLATION} ${msi_wxs} ${RADIX_QUIZ_BUILD_MSI} ${trainer_icon_ico}
    COMMENT "Building the MSI with wixl"
    VERBATIM)
add_custom_target(msi ALL DEPENDS ${RADIX_QUIZ_MSI})
