# The DLLs of the MinGW-w64 compiler's own runtime, which Qt's DLLs and the
# programs load, where the compiler keeps them: MINGW_RUNTIME_DLLS, their
# paths, and MINGW_RUNTIME_DLL_FOLDERS, the folders that hold them. The one
# place that asks the compiler; the package installs these files, and a
# cross build's Wine finds them in these folders.
include_guard(GLOBAL)
set(MINGW_RUNTIME_DLLS)
set(MINGW_RUNTIME_DLL_FOLDERS)
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
        message(FATAL_ERROR "The compiler does not know where ${runtime} is.")
    endif()
    list(APPEND MINGW_RUNTIME_DLLS ${runtime_path})
    get_filename_component(runtime_folder ${runtime_path} DIRECTORY)
    list(APPEND MINGW_RUNTIME_DLL_FOLDERS ${runtime_folder})
endforeach()
list(REMOVE_DUPLICATES MINGW_RUNTIME_DLL_FOLDERS)
